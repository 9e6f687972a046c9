// The meal plan list's month and week calendars as the window shows them: the panel's own
// search of the planned days, every entry added to its day and the view painted, all in one
// turn of the event loop, so the figure is also the longest time the window does not answer.
// The raw side reads the same planned days through SQLite's C API, and both give the count of
// entries. A month (and its first week) of 10,000 and of 100,000 planned days.
//
// Argument: the entry count (100000 when none); one count a process, as the library session is.
#include "LibrarySession.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "StatementCounter.h"

#include <Database.h>

#include <Application.h>
#include <DayItems.h>
#include <MealPlanList.h>
#include <MonthView.h>
#include <WeekView.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>

namespace Bench {
namespace {

const QString kAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");
const QDate kMonth(2026, 1, 1);
const QDate kMonday(2026, 1, 5);

std::string entriesText(int entries)
{
    return QLocale(QLocale::English).toString(entries).toStdString() + " entries";
}

class CalendarRun
{
public:
    explicit CalendarRun(int entries)
        : m_session(1000, QStringLiteral("mealplan-calendar-%1.box").arg(entries)),
          m_entries(entries)
    {
        std::printf("Meal plan calendars against raw SQLite, %s in January 2026\n",
                    entriesText(entries).c_str());
        planDays();
        const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
        m_list.setObjectName(QStringLiteral("pnlMealPlans_MealPlanList"));
        m_list.setEdition(4);
        m_list.setServer(&m_session.application());
        m_list.setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
        m_list.setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
        m_list.setAppKey(kAppKey);
        m_list.resize(1000, 700);
        m_list.CreatePanel();
        m_list.show();
        QCoreApplication::processEvents();
    }

    void runAll()
    {
        month();
        week();
    }

private:
    // One plan a planned day, its days spread over the month as a busy kitchen's are.
    void planDays()
    {
        m_session.raw().exec("BEGIN");
        m_session.raw().exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(m_entries) +
            ") INSERT INTO mealplans (name, plan_date) SELECT 'Plan ' || i, "
            "printf('2026-01-%02d 00:00:00', 1 + i % 31) FROM n");
        m_session.raw().exec(
            "INSERT INTO calendar (parent_table, parent_id, \"date\") SELECT 'mealplans', id, "
            "plan_date FROM mealplans WHERE name LIKE 'Plan %'");
        m_session.raw().exec("COMMIT");
    }

    Line line(const std::string& work) const
    {
        Line made;
        made.work = work;
        made.size = entriesText(m_entries);
        made.goal = m_entries <= 10000 ? "< 100 ms" : "< 1 s";
        made.note = "one turn of the event loop: the window's longest block";
        return made;
    }

    // The panel's own statement: every column of the view, each value read as the layer
    // copies it.
    long long rawCount(const QDate& first, const QDate& last)
    {
        const std::string statement =
            "SELECT * FROM search_mealplans WHERE completed_yn = 0 AND "
            "\"mealplans.deleted_yn\" = 0 AND \"calendar.deleted_yn\" = 0 AND \"date\" >= '" +
            first.toString(Qt::ISODate).toStdString() + " 00:00:00' AND \"date\" <= '" +
            last.toString(Qt::ISODate).toStdString() + " 00:00:00'";
        RawDatabase::Statement select(m_session.raw(), statement);
        sqlite3_stmt* rows = select.get();
        const int columns = sqlite3_column_count(rows);
        long long read = 0;
        while (select.step()) {
            for (int column = 0; column < columns; ++column) {
                if (sqlite3_column_type(rows, column) == SQLITE_TEXT)
                    keep(sqlite3_column_text(rows, column));
                else
                    keep(reinterpret_cast<const void*>(sqlite3_column_int64(rows, column)));
            }
            ++read;
        }
        return read;
    }

    // The statements one showing of a view starts.
    int statementsOf(const std::function<void()>& show)
    {
        StatementCounter counter(m_session.database().Connection()->handle());
        show();
        return counter.count();
    }

    template <typename View> static void paint(View* view)
    {
        const QPixmap picture = view->grab();
        keep(&picture);
    }

    void month()
    {
        Side layer;
        layer.work = [this] {
            m_list.ShowMonth(kMonth.addDays(14));
            MonthView* view = m_list.monthView();
            paint(view);
            long long shown = 0;
            for (int day = 0; day < kMonth.daysInMonth(); ++day)
                shown += view->DateItems(QDateTime(kMonth.addDays(day), QTime(0, 0)))->Count();
            return Ids{shown};
        };
        Side raw;
        raw.work = [this] {
            return Ids{rawCount(kMonth, kMonth.addDays(kMonth.daysInMonth() - 1))};
        };
        PairedRun run(line("meal plan list: month calendar shown, search to paint"));
        run.setStatements(statementsOf([this] { m_list.ShowMonth(kMonth.addDays(14)); }), 1);
        run.run(layer, raw);
    }

    void week()
    {
        // The week's first day follows the settings: shown once, untimed, for the raw side.
        m_list.ShowWeek(kMonday);
        const QDate first = m_list.weekView()->FirstDay().date();
        Side layer;
        layer.work = [this] {
            m_list.ShowWeek(kMonday);
            WeekView* view = m_list.weekView();
            paint(view);
            long long shown = 0;
            for (int weekday = 1; weekday <= 7; ++weekday)
                shown += view->DateItems(weekday)->Count();
            return Ids{shown};
        };
        Side raw;
        raw.work = [this, first] { return Ids{rawCount(first, first.addDays(6))}; };
        PairedRun run(line("meal plan list: week calendar shown, search to paint"));
        run.setStatements(statementsOf([this] { m_list.ShowWeek(kMonday); }), 1);
        run.run(layer, raw);
    }

    LibrarySession m_session;
    int m_entries;
    MealPlanList m_list;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int entries = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    if (entries <= 0)
        Bench::fail("the entry count must be a positive number");
    Bench::CalendarRun run(entries);
    run.runAll();
    return 0;
}
