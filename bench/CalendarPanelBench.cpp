// The calendar panel with a year of reminders as the window shows them: the panel's own search
// of the shown period, every entry added to its day and the view painted, all in one turn of
// the event loop, so the figure is also the longest time the window does not answer. The raw
// side reads the same entries through SQLite's C API, and both give the count of entries.
// A month, a week and a day of a year of 5,000 reminders.
//
// Argument: the entry count (5000 when none); one count a process, as the library session is.
#include "LibrarySession.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "StatementCounter.h"

#include <Database.h>

#include <Application.h>
#include <CalendarList.h>
#include <DayItems.h>
#include <DayView.h>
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

const QString kCalendarAppKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0");
const QDate kCalendarMonth(2026, 6, 1);
const QDate kCalendarMonday(2026, 6, 8);

std::string calendarEntriesText(int entries)
{
    return QLocale(QLocale::English).toString(entries).toStdString() + " entries";
}

class CalendarPanelRun
{
public:
    explicit CalendarPanelRun(int entries)
        : m_session(1000, QStringLiteral("calendar-panel-%1.box").arg(entries)), m_entries(entries)
    {
        std::printf("The calendar panel against raw SQLite, a year of %s in 2026\n",
                    calendarEntriesText(entries).c_str());
        remindYear();
        const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
        m_panel.setObjectName(QStringLiteral("pnlCalendar_CalendarList"));
        m_panel.setEdition(4);
        m_panel.setServer(&m_session.application());
        m_panel.setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
        m_panel.setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
        m_panel.setAppKey(kCalendarAppKey);
        m_panel.resize(1000, 700);
        m_panel.CreatePanel();
        m_panel.show();
        QCoreApplication::processEvents();
    }

    void runAll()
    {
        month();
        week();
        day();
    }

private:
    // Reminders spread over the year's days, each at an hour of the working day.
    void remindYear()
    {
        m_session.raw().exec("BEGIN");
        m_session.raw().exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(m_entries) +
            ") INSERT INTO calendar (name, \"date\", \"time\", reminder_yn, \"datetime\") "
            "SELECT 'Reminder ' || i, date('2026-01-01', '+' || (i % 365) || ' days') || "
            "' 00:00:00', printf('1899-12-30 %02d:00:00', 8 + i % 10), 1, "
            "date('2026-01-01', '+' || (i % 365) || ' days') || "
            "printf(' %02d:00:00', 8 + i % 10) FROM n");
        m_session.raw().exec("COMMIT");
    }

    Line line(const std::string& work) const
    {
        Line made;
        made.work = work;
        made.size = calendarEntriesText(m_entries) + " a year";
        made.goal = "< 100 ms";
        made.note = "one turn of the event loop: the window's longest block";
        return made;
    }

    // The panel's own statement, each value of every column read as the layer copies it.
    long long rawCount(const QDate& first, const QDate& last)
    {
        const std::string statement =
            "SELECT * FROM search_calendar WHERE deleted_yn = 0 AND \"date\" >= '" +
            first.toString(Qt::ISODate).toStdString() + " 00:00:00' AND \"date\" <= '" +
            last.toString(Qt::ISODate).toStdString() + " 00:00:00' ORDER BY \"date\", \"time\"";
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
            m_panel.ShowMonth(kCalendarMonth.addDays(14));
            MonthView* view = m_panel.monthView();
            paint(view);
            long long shown = 0;
            for (int day = 0; day < kCalendarMonth.daysInMonth(); ++day)
                shown +=
                    view->DateItems(QDateTime(kCalendarMonth.addDays(day), QTime(0, 0)))->Count();
            return Ids{shown};
        };
        Side raw;
        raw.work = [this] {
            return Ids{
                rawCount(kCalendarMonth, kCalendarMonth.addDays(kCalendarMonth.daysInMonth() - 1))};
        };
        PairedRun run(line("calendar panel: month shown, search to paint"));
        run.setStatements(statementsOf([this] { m_panel.ShowMonth(kCalendarMonth.addDays(14)); }),
                          1);
        run.run(layer, raw);
    }

    void week()
    {
        // The week's first day follows the settings: shown once, untimed, for the raw side.
        m_panel.ShowWeek(kCalendarMonday);
        const QDate first = m_panel.weekView()->FirstDay().date();
        Side layer;
        layer.work = [this] {
            m_panel.ShowWeek(kCalendarMonday);
            WeekView* view = m_panel.weekView();
            paint(view);
            long long shown = 0;
            for (int weekday = 1; weekday <= 7; ++weekday)
                shown += view->DateItems(weekday)->Count();
            return Ids{shown};
        };
        Side raw;
        raw.work = [this, first] { return Ids{rawCount(first, first.addDays(6))}; };
        PairedRun run(line("calendar panel: week shown, search to paint"));
        run.setStatements(statementsOf([this] { m_panel.ShowWeek(kCalendarMonday); }), 1);
        run.run(layer, raw);
    }

    void day()
    {
        Side layer;
        layer.work = [this] {
            m_panel.ShowDay(kCalendarMonday);
            DayView* view = m_panel.dayView();
            paint(view);
            return Ids{static_cast<long long>(view->Items()->Count() + view->Events()->Count())};
        };
        Side raw;
        raw.work = [this] { return Ids{rawCount(kCalendarMonday, kCalendarMonday)}; };
        PairedRun run(line("calendar panel: day shown, search to paint"));
        run.setStatements(statementsOf([this] { m_panel.ShowDay(kCalendarMonday); }), 1);
        run.run(layer, raw);
    }

    LibrarySession m_session;
    int m_entries;
    CalendarList m_panel;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int entries = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    if (entries <= 0)
        Bench::fail("the entry count must be a positive number");
    Bench::CalendarPanelRun run(entries);
    run.runAll();
    return 0;
}
