#pragma once

#include "PairedRun.h"

#include <QDate>
#include <functional>
#include <string>

class MonthView;
class QWidget;
class WeekView;

namespace Bench {

class LibrarySession;

// What the calendar benchmarks share: a view shown by its panel's own search, every entry added
// to its day and the view painted, against the raw side reading every value of the rows the
// panel's statement gives for the same days; both give the count of entries, and each line
// counts the statements one showing starts.
class CalendarShowing
{
public:
    // The panel's own statement for the days from `first` to `last`.
    using Statement = std::function<std::string(const QDate& first, const QDate& last)>;

    CalendarShowing(LibrarySession& session, Statement statement);

    // "5,000 entries".
    static std::string entriesText(int entries);
    // Paints the view whole, as the window does once the event loop turns.
    static void paint(QWidget* view);

    // The month starting at `month`, shown as a click on its middle day shows it, by a panel
    // with ShowMonth and monthView.
    template <typename Panel> void month(const Line& line, const QDate& month, Panel& panel)
    {
        showMonth(line, month, [&panel](const QDate& day) {
            panel.ShowMonth(day);
            return panel.monthView();
        });
    }
    // The week of `day`, by a panel with ShowWeek and weekView; its first day follows the
    // settings.
    template <typename Panel> void week(const Line& line, const QDate& day, Panel& panel)
    {
        showWeek(line, [&panel, day] {
            panel.ShowWeek(day);
            return panel.weekView();
        });
    }
    // Any view: `showPaintCount` is the timed work, `show` the showing whose statements count,
    // and the raw side reads the days from `first` to `last`.
    void view(const Line& line, const std::function<long long()>& showPaintCount,
              const std::function<void()>& show, const QDate& first, const QDate& last);

private:
    void showMonth(const Line& line, const QDate& month,
                   const std::function<MonthView*(const QDate&)>& show);
    void showWeek(const Line& line, const std::function<WeekView*()>& show);
    long long rawEntries(const QDate& first, const QDate& last);
    int statementsOf(const std::function<void()>& show);

    LibrarySession& m_session;
    Statement m_statement;
};

} // namespace Bench
