#pragma once

#include <QObject>
#include <memory>

class MealPlanEditing;
class MonthView;
class QDateTime;
namespace TW3Lib {
class Search;
}

// The calendar strip under the plan's lines: three consecutive months with the days that hold
// a plan in bold, the list of one day's plans, and the date link that names that day. A plan
// of the list or the link takes the editor.
class MealPlanStrip : public QObject
{
    Q_OBJECT

public:
    explicit MealPlanStrip(MealPlanEditing& editing);
    ~MealPlanStrip() override;

    // The plans of the day month view `index` shows, one row each.
    void FillDayPlans(int index);
    // The months paged by an arrow of view `index`; the others follow.
    void ArrowClicked(int index, int arrow);
    void DayClicked(int index);
    // The days with plans marked in every view.
    void SearchCalendarPlans();
    // View 0 on the month of `first`, the others on the two months after it.
    void showMonthsFrom(const QDateTime& first);
    // What every refresh of the editor shows of the strip.
    void refresh();

private:
    void markCalendarPlan(MonthView& view, TW3Lib::Search& search, qint32 position);
    void openDayPlan(int row);
    void openLinkedPlan();

    MealPlanEditing& m_editing;
    // The running search and the month view it fills.
    std::unique_ptr<TW3Lib::Search> m_calendarSearch;
    int m_fillMonthIndex = 0;
};
