#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class Animation;
class ExplorerBarItem;
class Neobar;
class QFrame;
class QLabel;
class QPainter;
class vbalExplorerBarCtl;
namespace kvcmctl1 {
class Hyperlink;
}

namespace Panels {

class ListPanel;

// A link of a list panel's task pane: it runs its action, or shows its menu beside it. A task
// of an optional wizard shows only while that wizard is installed, and runs it.
struct ListTask
{
    QString key;
    qint32 textId = 0;
    QString menu;
    std::function<void()> action;
    qint32 wizard = 0;
    QString wizardClass = QString();
    // A text of data (a record's name) shown instead of the text of `textId`.
    QString text = QString();
};

// A bar of the task pane; the first one shows expanded.
struct ListTaskBar
{
    QString key;
    qint32 titleId = 0;
    std::vector<ListTask> tasks;
};

// What every list panel shows round its list, at the places of the list panels' design: the
// title bar over the task pane on the left, a rule beside it, the title link and the view
// line over the list, a frame round the grid, and the progress clip and busy pointer of a
// running search. The panel adds its own controls and places them after layOut.
class ListChrome : public QObject
{
    Q_OBJECT

public:
    // The grid's design top, under the view line.
    static constexpr int kGridTop = 52;

    ListChrome(ListPanel& panel, qint32 titleId);
    ~ListChrome() override;

    void setTasks(const std::vector<ListTaskBar>& bars);
    // The title link opens this menu under it.
    void setTitleMenu(const QString& menu);
    void setTaskEnabled(const QString& bar, const QString& task, bool enabled);
    // The chrome and the list's width follow the panel's size.
    void layOut();
    // The grid's top: under the quick-find strip while it shows, else its design place.
    void placeGrid();
    // A list without a view line: the strip and the grid start higher, at `top`.
    void setListTop(int top);
    void paintFrame(QPainter& painter) const;
    // A search runs: the list empties, the busy pointer and the progress clip show.
    void showBusy();
    void hideBusy();

    vbalExplorerBarCtl* taskPane() const { return m_tasks; }
    kvcmctl1::Hyperlink* titleLink() const { return m_title; }
    Animation* progress() const { return m_progress; }

private:
    void taskClicked(ExplorerBarItem* item);
    void runTask(const ListTask& task, const QString& bar, ExplorerBarItem& item);
    void showTitleMenu();

    ListPanel& m_panel;
    Neobar* m_titleBar;
    QLabel* m_titleBarLabel;
    vbalExplorerBarCtl* m_tasks;
    QFrame* m_rule;
    kvcmctl1::Hyperlink* m_title;
    Animation* m_progress;
    std::vector<ListTaskBar> m_bars;
    QString m_titleMenu;
    int m_listTop = kGridTop;
    bool m_busy = false;
};

} // namespace Panels
