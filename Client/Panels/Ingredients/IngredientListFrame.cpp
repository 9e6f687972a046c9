// The ingredient list's frame: the kit's chrome with the list-type tasks, the command buttons
// at their design places, and how they follow the panel's size.
#include "IngredientList.h"

#include "DesignedControls.h"
#include "LibraryContext.h"
#include "ListChrome.h"
#include "basMenu.h"

#include <Animation.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <LifeGuard.h>
#include <vbalCommandBar.h>

#include <QPainter>
#include <QTableView>

namespace {

using Panels::DesignedControls::place;

void setTop(QWidget* widget, int top)
{
    widget->move(widget->x(), top);
}

} // namespace

void IngredientList::buildFrame()
{
    m_chrome = new Panels::ListChrome(*this, 4087);
    m_cmdGoTo = place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 452, 153, 21), 1031);
    m_cmdNew = place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(323, 452, 77, 21), 11026);
    m_cmdEdit = place<kvcmctl1::FlatButton>(this, "cmdEdit", QRect(407, 452, 77, 21), 11023);
    m_cmdDelete = place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(491, 452, 77, 21), 11024);
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdEdit->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    m_chrome->progress()->raise();
}

// One bar of list types; choosing the type shown already changes nothing.
void IngredientList::buildTasks()
{
    const auto chooseType = [this](int type) {
        return [this, type] {
            if (m_listType != type)
                ShowListType(type);
        };
    };
    m_chrome->setTasks({{QStringLiteral("barView"),
                         11009,
                         {{QStringLiteral("itmIngredients"), 4087, {}, chooseType(AllTypes)},
                          {QStringLiteral("itmDrinks"), 4335, {}, chooseType(Drinks)},
                          {QStringLiteral("itmMeals"), 4336, {}, chooseType(Meals)}}}});
}

vbalExplorerBarCtl* IngredientList::taskPane() const
{
    return m_chrome->taskPane();
}

kvcmctl1::Hyperlink* IngredientList::titleLink() const
{
    return m_chrome->titleLink();
}

Animation* IngredientList::progress() const
{
    return m_chrome->progress();
}

void IngredientList::showTitleMenu()
{
    kvcmctl1::Hyperlink* title = titleLink();
    if (vbalCommandBar* menu = services().hostMenu())
        Panels::basMenu::ShowPopupAt(this, menu, title->x(), title->y() + title->height(),
                                     QStringLiteral("popIngredientListTitle"));
}

void IngredientList::showViewMenu()
{
    if (vbalCommandBar* menu = services().hostMenu())
        Panels::basMenu::ShowPopupAt(this, menu, viewLine()->x(),
                                     viewLine()->y() + viewLine()->height(),
                                     QStringLiteral("popIngredientListView"));
}

void IngredientList::placeGrid()
{
    m_chrome->placeGrid();
    layOut();
}

// The buttons hang from the bottom edge; the list fills the room above them, and the view's
// columns share its width.
void IngredientList::layOut()
{
    QTableView* list = grid();
    m_chrome->layOut();
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (QWidget* button : {static_cast<QWidget*>(m_cmdGoTo), static_cast<QWidget*>(m_cmdNew),
                            static_cast<QWidget*>(m_cmdEdit), static_cast<QWidget*>(m_cmdDelete)})
        setTop(button, buttonTop);
    const int listHeight = buttonTop - list->y() - 10;
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    if (PanelCreated())
        ShowView(m_show);
    update();
}

void IngredientList::resizeEvent(QResizeEvent* event)
{
    Panels::ListPanel::resizeEvent(event);
    layOut();
}

void IngredientList::paintEvent(QPaintEvent* event)
{
    Panels::ListPanel::paintEvent(event);
    QPainter painter(this);
    m_chrome->paintFrame(painter);
}

void IngredientList::showEvent(QShowEvent* event)
{
    Panels::ListPanel::showEvent(event);
    const Platform::LifeGuard guard(this);
    if (!guard.yield(QEventLoop::ExcludeUserInputEvents))
        return;
    raiseHelp(1183);
    if (guard.alive())
        grid()->setFocus();
}

void IngredientList::hideEvent(QHideEvent* event)
{
    Panels::ListPanel::hideEvent(event);
    if (PanelCreated())
        saveSettings();
}

void IngredientList::searchStarting()
{
    m_chrome->showBusy();
    m_ingredient.reset();
    enableCommands();
}

void IngredientList::searchStopped()
{
    m_chrome->hideBusy();
}
