/*
 * Builds the fixed controls round a list panel's grid, fills the task pane from declared bars and
 * turns a click there into a wizard, an action or a menu. The constructor puts everything at its
 * design place; layOut then follows the panel's size, while placeGrid sets the grid's top.
 * setTasks keeps a filtered copy of the bars, and clicks are looked up in that copy by key.
 * showBusy and hideBusy share one flag, so a search pushes and pops the override cursor once.
 */
#include "ListChrome.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "ListPanel.h"
#include "ResultsModel.h"
#include "basMenu.h"
#include "basPanels.h"

#include <Animation.h>
#include <Application.h>
#include <EmptyGrid.h>
#include <ExplorerBar.h>
#include <ExplorerBarItem.h>
#include <ExplorerBarItems.h>
#include <ExplorerBars.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Neobar.h>
#include <QuickFind.h>
#include <Swallowed.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTableView>

namespace Panels {

namespace {

using DesignedControls::place;

constexpr qint32 kListFrameColour = qint32(0x8000000C); // the application workspace
constexpr qint32 kListTitleColour = 9916710;
constexpr qint32 kListLinkColour = 11886889;
constexpr int kProgressClip = 601;

// A size a control cannot take (below 0) is passed over; the other steps still run.
void setChromeWidth(QWidget* widget, int width)
{
    if (width >= 0)
        widget->resize(width, widget->height());
}

void setChromeHeight(QWidget* widget, int height)
{
    if (height >= 0)
        widget->resize(widget->width(), height);
}

} // namespace

// The label is made as a child of the title bar, so m_titleBar has to stay declared before
// m_titleBarLabel: members are initialised in the order of their declaration.
ListChrome::ListChrome(ListPanel& panel, qint32 titleId)
    : QObject(&panel), m_panel(panel),
      m_titleBar(place<Neobar>(&panel, "neoTitle", QRect(0, 0, 156, 38))),
      m_titleBarLabel(place<QLabel>(m_titleBar, "lblNeoTitle", QRect(40, 12, 113, 17), titleId)),
      m_tasks(place<vbalExplorerBarCtl>(&panel, "expTasks", QRect(0, 40, 153, 501))),
      m_rule(DesignedControls::rule(&panel, "LinTask", QRect(156, 0, 1, 512))),
      m_title(place<kvcmctl1::Hyperlink>(&panel, "lnkTitle", QRect(163, 4, 99, 25), titleId)),
      m_progress(place<Animation>(&panel, "anmProgress", QRect(340, 136, 149, 61)))
{
    m_titleBar->setDrawBorderRectangle(false);
    QFont bold = m_titleBarLabel->font();
    bold.setBold(true);
    m_titleBarLabel->setFont(bold);
    m_titleBarLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_tasks->setLeftMargin(6);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(15.75);
    m_title->setFontProperty(titleFont);
    m_title->setForeColor(kListTitleColour);
    m_title->setLinkColor(kListTitleColour);
    m_title->setShowButton(true);
    m_title->setShowSeparator(true);
    // The view line, the quick-find strip and the grid are placed here, not by the base.
    panel.releaseListArea();
    kvcmctl1::Hyperlink* view = panel.viewLine();
    view->move(163, 32);
    view->setLinkColor(kListLinkColour);
    view->setShowButton(true);
    view->setShowSeparator(true);
    // Strip and grid start at the same top; placeGrid moves the grid below the strip when the
    // strip shows.
    panel.quickFind()->setGeometry(163, kGridTop, 493, panel.quickFind()->height());
    panel.grid()->setGeometry(164, kGridTop, 489, 205);
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->hide();
    connect(m_tasks, &vbalExplorerBarCtl::ItemClick, this, &ListChrome::taskClicked);
}

// The controls go with the panel; only the pointer is the program's to give back.
ListChrome::~ListChrome()
{
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

void ListChrome::setTasks(const std::vector<ListTaskBar>& bars)
{
    TW3Lib::Application* application = m_panel.library().application();
    m_bars = bars;
    for (ListTaskBar& bar : m_bars)
        std::erase_if(bar.tasks, [application](const ListTask& task) {
            // Without an application each task that names a wizard is dropped, while tasks with
            // wizard 0 stay. A bar that loses all its tasks is still shown.
            return task.wizard && !(application && application->HasWizard(task.wizard));
        });
    const PanelServices services = m_panel.services();
    // Nothing between here and the matching call at the end may return early, or the pane's redraw
    // stays off.
    m_tasks->setRedraw(false);
    m_tasks->Bars()->Clear();
    for (const ListTaskBar& declared : m_bars) {
        ExplorerBar* bar = m_tasks->Bars()->Add(declared.key, services.text(declared.titleId));
        if (!bar)
            continue;
        for (const ListTask& task : declared.tasks) {
            ExplorerBarItem* item = bar->Items()->Add(
                task.key, task.text.isEmpty() ? services.text(task.textId) : task.text, -1,
                QString(), ExplorerBarItem::Link, kListLinkColour, true);
            // The popup look follows the menu alone, but runTask comes to the menu only when the
            // task has neither a wizard class nor an action.
            if (item)
                item->setIsPopup(!task.menu.isEmpty());
        }
    }
    if (!m_bars.empty()) {
        if (ExplorerBar* first = m_tasks->Bars()->Item(m_bars.front().key)) {
            first->setIsSpecial(false);
            first->setState(ExplorerBar::Expanded);
        }
    }
    m_tasks->setRedraw(true);
}

// An unknown bar or task is passed over, so a caller need not know whether setTasks dropped the
// task. setTasks makes the items anew, so a state set here has to be set again after it.
void ListChrome::setTaskEnabled(const QString& bar, const QString& task, bool enabled)
{
    ExplorerBar* found = m_tasks->Bars()->Item(bar);
    ExplorerBarItem* item = found ? found->Items()->Item(task) : nullptr;
    if (!item)
        return;
    m_tasks->setRedraw(false);
    item->setEnabled(enabled);
    m_tasks->setRedraw(true);
}

// Only the key is compared, bar after bar, and the first match runs. Task keys must therefore
// differ across the whole pane, not just within their bar.
void ListChrome::taskClicked(ExplorerBarItem* item)
{
    if (!item)
        return;
    if (TW3Lib::Application* application = m_panel.library().application())
        application->PlaySound(8);
    for (const ListTaskBar& declared : m_bars) {
        for (const ListTask& task : declared.tasks) {
            if (task.key != item->Key())
                continue;
            Platform::guardCommand("a task of a list panel", "a task ends quietly on an error",
                                   [&] { runTask(task, declared.key, *item); });
            return;
        }
    }
}

void ListChrome::runTask(const ListTask& task, const QString& bar, ExplorerBarItem& item)
{
    if (!task.wizardClass.isEmpty()) {
        m_panel.runWizard(task.wizardClass);
        return;
    }
    if (task.action) {
        task.action();
        return;
    }
    ExplorerBar* shown = m_tasks->Bars()->Item(bar);
    vbalCommandBar* menu = m_panel.services().hostMenu();
    if (!menu)
        return;
    // The tops of pane, bar and item add up to a height in the panel: a pane at 38, a bar at 10
    // and an item at 30 give 38 + 10 + 30 + 18 = 96. The menu opens at the pane's right edge.
    const int y = m_tasks->y() + (shown ? shown->Top() : 0) + item.Top() + 18;
    basMenu::ShowPopupAt(&m_panel, menu, m_tasks->width(), y, task.menu);
}

void ListChrome::setTitleMenu(const QString& menu)
{
    m_titleMenu = menu;
    // A second call only changes the menu's name; without the unique connection one click would
    // open the menu twice.
    connect(m_title, &kvcmctl1::Hyperlink::Click, this, &ListChrome::showTitleMenu,
            Qt::UniqueConnection);
}

void ListChrome::showTitleMenu()
{
    if (vbalCommandBar* menu = m_panel.services().hostMenu())
        basMenu::ShowPopupAt(&m_panel, menu, m_title->x(), m_title->y() + m_title->height(),
                             m_titleMenu);
}

void ListChrome::placeGrid()
{
    kvcmctl1::QuickFind* strip = m_panel.quickFind();
    // isHidden asks for the strip's own state, so the answer also holds before the panel is on
    // screen. A strip at 52 that is 24 high puts the grid at 52 + 24 + 4 = 80.
    const int top = strip->isHidden() ? m_listTop : strip->y() + strip->height() + 4;
    m_panel.grid()->move(m_panel.grid()->x(), top);
}

void ListChrome::setListTop(int top)
{
    // Kept for later calls of placeGrid, which return the grid to this top whenever the strip is
    // hidden.
    m_listTop = top;
    m_panel.viewLine()->hide();
    kvcmctl1::QuickFind* strip = m_panel.quickFind();
    strip->move(strip->x(), top - 1);
    placeGrid();
}

// The list's width is set before the strip and the clip are placed, as both are worked out from
// it. In a panel 800 wide with the grid at 164, the list gets 800 - 164 - 9 = 627, the strip 629,
// and a clip 149 wide goes to 239 + 164 = 403. The grid's height is left alone.
void ListChrome::layOut()
{
    QTableView* list = m_panel.grid();
    m_rule->move(m_tasks->width(), m_rule->y());
    setChromeWidth(m_titleBar, m_tasks->width());
    setChromeWidth(list, m_panel.width() - list->x() - 9);
    setChromeWidth(m_panel.quickFind(), list->width() + 2);
    m_progress->move((list->width() - m_progress->width()) / 2 + list->x(), m_progress->y());
    setChromeHeight(m_rule, m_panel.height());
    m_tasks->move(m_tasks->x(), m_titleBar->height());
    setChromeHeight(m_tasks, m_panel.height() - m_titleBar->height());
}

// A frame one pixel outside the list.
void ListChrome::paintFrame(QPainter& painter) const
{
    basPanels::DrawControlFrame(&painter, kListFrameColour, m_panel.grid(), false, 0, 0, 0, 0);
}

void ListChrome::showBusy()
{
    // Qt stacks override cursors and hideBusy takes off one, so a second showBusy during a search
    // must not push another.
    if (!m_busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busy = true;
    }
    m_panel.model()->setResults(nullptr);
    // The list is not known to be empty until the search has ended.
    m_panel.emptyNotice()->hide();
    Resource::Helper* helper = m_panel.library().helper();
    const QString clip =
        helper ? helper->LoadCustomFromDLL(QString::number(kProgressClip), Resource::Helper::resAVI)
               : QString();
    // The clip is optional: with no helper, no file or a file that does not open, the search shows
    // the busy pointer alone.
    if (!clip.isEmpty() && QFileInfo::exists(clip) && m_progress->Open(clip)) {
        m_progress->show();
        m_progress->raise();
        m_progress->Play();
    }
}

void ListChrome::hideBusy()
{
    m_progress->Stop();
    m_progress->hide();
    // A call without a showBusy before it leaves alone an override cursor that other code has set.
    if (m_busy) {
        m_busy = false;
        QApplication::restoreOverrideCursor();
    }
}

} // namespace Panels
