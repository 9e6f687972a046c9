// The meal plan list's month and week calendars as the window shows them: the panel's own
// search of the planned days, every entry added to its day and the view painted, all in one
// turn of the event loop, so the figure is also the longest time the window does not answer.
// The raw side reads the same planned days through SQLite's C API, and both give the count of
// entries. A month (and its first week) of 10,000 and of 100,000 planned days.
//
// Argument: the entry count (100000 when none); one count a process, as the library session is.
#include "CalendarShowing.h"
#include "LibrarySession.h"
#include "PairedRun.h"
#include "PanelOpening.h"
#include "RawDatabase.h"

#include <MealPlanList.h>

#include <QApplication>
#include <cstdio>
#include <string>

namespace Bench {
namespace {

const QDate kMonth(2026, 1, 1);
const QDate kMonday(2026, 1, 5);

// The panel's own statement.
std::string mealPlanSearch(const QDate& first, const QDate& last)
{
    return "SELECT * FROM search_mealplans WHERE completed_yn = 0 AND "
           "\"mealplans.deleted_yn\" = 0 AND \"calendar.deleted_yn\" = 0 AND \"date\" >= '" +
           first.toString(Qt::ISODate).toStdString() + " 00:00:00' AND \"date\" <= '" +
           last.toString(Qt::ISODate).toStdString() + " 00:00:00'";
}

class CalendarRun
{
public:
    explicit CalendarRun(int entries)
        : m_session(1000, QStringLiteral("mealplan-calendar-%1.box").arg(entries)),
          m_entries(entries), m_showing(m_session, mealPlanSearch)
    {
        std::printf("Meal plan calendars against raw SQLite, %s in January 2026\n",
                    CalendarShowing::entriesText(entries).c_str());
        planDays();
        m_list.setObjectName(QStringLiteral("pnlMealPlans_MealPlanList"));
        openPanel(m_list, m_session);
        QCoreApplication::processEvents();
    }

    void runAll()
    {
        m_showing.month(line("meal plan list: month calendar shown, search to paint"), kMonth,
                        m_list);
        m_showing.week(line("meal plan list: week calendar shown, search to paint"), kMonday,
                       m_list);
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
        made.size = CalendarShowing::entriesText(m_entries);
        made.goal = m_entries <= 10000 ? "< 100 ms" : "< 1 s";
        made.note = "one turn of the event loop: the window's longest block";
        return made;
    }

    LibrarySession m_session;
    int m_entries;
    CalendarShowing m_showing;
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
