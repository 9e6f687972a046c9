// The calendar panel with a year of reminders as the window shows them: the panel's own search
// of the shown period, every entry added to its day and the view painted, all in one turn of
// the event loop, so the figure is also the longest time the window does not answer. The raw
// side reads the same entries through SQLite's C API, and both give the count of entries.
// A month, a week and a day of a year of 5,000 reminders.
//
// Argument: the entry count (5000 when none); one count a process, as the library session is.
#include "CalendarShowing.h"
#include "LibrarySession.h"
#include "PairedRun.h"
#include "PanelOpening.h"
#include "RawDatabase.h"

#include <CalendarList.h>
#include <DayItems.h>
#include <DayView.h>

#include <QApplication>
#include <cstdio>
#include <string>

namespace Bench {
namespace {

const QDate kCalendarMonth(2026, 6, 1);
const QDate kCalendarMonday(2026, 6, 8);

// The panel's own statement.
std::string calendarSearch(const QDate& first, const QDate& last)
{
    return "SELECT * FROM search_calendar WHERE deleted_yn = 0 AND \"date\" >= '" +
           first.toString(Qt::ISODate).toStdString() + " 00:00:00' AND \"date\" <= '" +
           last.toString(Qt::ISODate).toStdString() + " 00:00:00' ORDER BY \"date\", \"time\"";
}

class CalendarPanelRun
{
public:
    explicit CalendarPanelRun(int entries)
        : m_session(1000, QStringLiteral("calendar-panel-%1.box").arg(entries)), m_entries(entries),
          m_showing(m_session, calendarSearch)
    {
        std::printf("The calendar panel against raw SQLite, a year of %s in 2026\n",
                    CalendarShowing::entriesText(entries).c_str());
        remindYear();
        m_panel.setObjectName(QStringLiteral("pnlCalendar_CalendarList"));
        openPanel(m_panel, m_session);
        QCoreApplication::processEvents();
    }

    void runAll()
    {
        m_showing.month(line("calendar panel: month shown, search to paint"), kCalendarMonth,
                        m_panel);
        m_showing.week(line("calendar panel: week shown, search to paint"), kCalendarMonday,
                       m_panel);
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
        made.size = CalendarShowing::entriesText(m_entries) + " a year";
        made.goal = "< 100 ms";
        made.note = "one turn of the event loop: the window's longest block";
        return made;
    }

    void day()
    {
        m_showing.view(
            line("calendar panel: day shown, search to paint"),
            [this] {
                m_panel.ShowDay(kCalendarMonday);
                DayView* view = m_panel.dayView();
                CalendarShowing::paint(view);
                return static_cast<long long>(view->Items()->Count() + view->Events()->Count());
            },
            [this] { m_panel.ShowDay(kCalendarMonday); }, kCalendarMonday, kCalendarMonday);
    }

    LibrarySession m_session;
    int m_entries;
    CalendarShowing m_showing;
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
