#pragma once

#include "SidePane.h"

#include <QDateTime>
#include <memory>

class MonthView;
class QLabel;
class vbalGrid;

namespace TW3Lib {
class Search;
}

// The help pane's to-do list: a month calendar with the calendar entries of the month last
// reached with its arrows (none before the first arrow), completed ones struck through and
// greyed, today's bold; below it a box for today and one for a chosen date.
class ToDo : public Panels::SidePane
{
    Q_OBJECT

public:
    explicit ToDo(QWidget* parent = nullptr);
    ~ToDo() override;

    MonthView* month() const { return m_mvwMonth; }

    Q_INVOKABLE void Refresh();
    // The entries dated from the first to the last day, into the month shown.
    void LoadMonthEntries(const QDateTime& firstDay, const QDateTime& lastDay);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool createContent() override;

private:
    QLabel* makeGroupTitle(const char* name, const char* textId);
    vbalGrid* makeStepGrid(const char* name);
    void arrowClicked(int arrow);
    void searchStarted();
    void entryFound(qint32 position);
    void searchEnded();

    QLabel* m_lblMonth;
    QLabel* m_lblToday;
    QLabel* m_lblDate;
    MonthView* m_mvwMonth;
    vbalGrid* m_grdToday;
    vbalGrid* m_grdDate;
    QDateTime m_shownDate;
    std::unique_ptr<TW3Lib::Search> m_calendar;
};
