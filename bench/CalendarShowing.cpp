/*
 * Runs one timed comparison per calendar view: the library side shows, paints and counts the
 * entries, the raw side steps through the rows of the panel's statement for the same days. The
 * month and week paths each work out their first and last day and wrap the panel's call, then hand
 * over to the shared path, which counts statements and starts the paired run. Both sides must
 * cover the same days, or their counts differ.
 */
#include "CalendarShowing.h"

#include "LibrarySession.h"
#include "RawDatabase.h"
#include "StatementCounter.h"

#include <Database.h>

#include <DayItems.h>
#include <MonthView.h>
#include <WeekView.h>

#include <QLocale>
#include <QPixmap>
#include <sqlite3.h>
#include <utility>

namespace Bench {

CalendarShowing::CalendarShowing(LibrarySession& session, Statement statement)
    : m_session(session), m_statement(std::move(statement))
{
}

std::string CalendarShowing::entriesText(int entries)
{
    // The fixed English locale keeps the comma grouping whatever the machine's settings: 5000
    // gives "5,000 entries".
    return QLocale(QLocale::English).toString(entries).toStdString() + " entries";
}

void CalendarShowing::paint(QWidget* view)
{
    // Grabbing renders the widget at once, so the painting falls inside the timed work instead of
    // waiting for a later paint event.
    const QPixmap picture = view->grab();
    keep(&picture);
}

void CalendarShowing::showMonth(const Line& line, const QDate& month,
                                const std::function<MonthView*(const QDate&)>& show)
{
    // For 1 June this is 15 June, and the raw side's range ends on 30 June.
    const QDate middle = month.addDays(14);
    view(
        line,
        [&show, &month, middle] {
            MonthView* view = show(middle);
            paint(view);
            long long shown = 0;
            // Counts the month's own days only, since the raw range stops at them too.
            for (int day = 0; day < month.daysInMonth(); ++day)
                shown += view->DateItems(QDateTime(month.addDays(day), QTime(0, 0)))->Count();
            return shown;
        },
        [&show, middle] { show(middle); }, month, month.addDays(month.daysInMonth() - 1));
}

void CalendarShowing::showWeek(const Line& line, const std::function<WeekView*()>& show)
{
    // Shown once, untimed, for the raw side's days.
    const QDate first = show()->FirstDay().date();
    view(
        line,
        [&show] {
            WeekView* view = show();
            paint(view);
            long long shown = 0;
            for (int weekday = 1; weekday <= 7; ++weekday)
                shown += view->DateItems(weekday)->Count();
            return shown;
        },
        [&show] { show(); }, first, first.addDays(6));
}

void CalendarShowing::view(const Line& line, const std::function<long long()>& showPaintCount,
                           const std::function<void()>& show, const QDate& first, const QDate& last)
{
    Side layer;
    layer.work = [&showPaintCount] { return Ids{showPaintCount()}; };
    Side raw;
    raw.work = [this, first, last] { return Ids{rawEntries(first, last)}; };
    PairedRun run(line);
    // This showing runs before the paired run starts; the raw side has its single SELECT.
    run.setStatements(statementsOf(show), 1);
    run.run(layer, raw);
}

// Each value of every column read as the layer copies it.
long long CalendarShowing::rawEntries(const QDate& first, const QDate& last)
{
    RawDatabase::Statement select(m_session.raw(), m_statement(first, last));
    sqlite3_stmt* rows = select.get();
    const int columns = sqlite3_column_count(rows);
    long long read = 0;
    while (select.step()) {
        for (int column = 0; column < columns; ++column) {
            // The type is asked before the value is read, as reading may convert it. NULL takes
            // the integer branch and reads as 0.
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
int CalendarShowing::statementsOf(const std::function<void()>& show)
{
    StatementCounter counter(m_session.database().Connection()->handle());
    show();
    return counter.count();
}

} // namespace Bench
