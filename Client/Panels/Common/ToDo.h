#pragma once

#include "PanelBinding.h"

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
class ToDo : public Panels::PanelBinding
{
    Q_OBJECT
    Q_PROPERTY(bool PanelCreated READ PanelCreated)

public:
    explicit ToDo(QWidget* parent = nullptr);
    ~ToDo() override;

    bool PanelCreated() const { return m_created; }
    MonthView* month() const { return m_mvwMonth; }

    Q_INVOKABLE void CreatePanel();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void Redraw() {}
    Q_INVOKABLE void Dispose() {}
    // The entries dated from the first to the last day, into the month shown.
    void LoadMonthEntries(const QDateTime& firstDay, const QDateTime& lastDay);

Q_SIGNALS:
    void Done();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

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
    bool m_created = false;
};
