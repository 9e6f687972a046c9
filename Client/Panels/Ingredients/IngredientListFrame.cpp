// The ingredient list's own part of the kit's frame: the list-type tasks and the command
// buttons under the list, which follow the panel's size.
#include "IngredientList.h"

#include "DesignedControls.h"

#include <Animation.h>
#include <FlatButton.h>

#include <QTableView>

namespace {

using Panels::DesignedControls::place;

} // namespace

void IngredientList::placeButtons()
{
    m_cmdGoTo = place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 452, 153, 21), 1031);
    m_cmdNew = place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(323, 452, 77, 21), 11026);
    m_cmdEdit = place<kvcmctl1::FlatButton>(this, "cmdEdit", QRect(407, 452, 77, 21), 11023);
    m_cmdDelete = place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(491, 452, 77, 21), 11024);
    m_cmdGoTo->setEnabledProperty(false);
    m_cmdEdit->setEnabledProperty(false);
    m_cmdDelete->setEnabledProperty(false);
    progress()->raise();
}

// One bar of list types; choosing the type shown already changes nothing.
std::vector<Panels::ListTaskBar> IngredientList::taskBars()
{
    const auto chooseType = [this](int type) {
        return [this, type] {
            if (m_listType != type)
                ShowListType(type);
        };
    };
    return {{QStringLiteral("barView"),
             11009,
             {{QStringLiteral("itmIngredients"), 4087, {}, chooseType(AllTypes)},
              {QStringLiteral("itmDrinks"), 4335, {}, chooseType(Drinks)},
              {QStringLiteral("itmMeals"), 4336, {}, chooseType(Meals)}}}};
}

void IngredientList::createContent()
{
    Panels::ListPanel::createContent();
    layOutList();
}

void IngredientList::Resize()
{
    Panels::ListPanel::Resize();
    layOutList();
}

void IngredientList::ShowQuickFind(bool showHelp)
{
    Panels::ListPanel::ShowQuickFind(showHelp);
    layOutList();
}

void IngredientList::layOutList()
{
    const int buttonTop = height() - m_cmdNew->height() - 10;
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdEdit, m_cmdDelete})
        button->move(button->x(), buttonTop);
    QTableView* list = grid();
    const int listHeight = buttonTop - list->y() - 10;
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    update();
}

void IngredientList::resizeEvent(QResizeEvent* event)
{
    Panels::ListPanel::resizeEvent(event);
    layOutList();
}

void IngredientList::hideEvent(QHideEvent* event)
{
    Panels::ListPanel::hideEvent(event);
    if (PanelCreated())
        saveSettings();
}

// The ingredient of the row chosen before goes with the rows.
void IngredientList::searchStarting()
{
    m_ingredient.reset();
    Panels::ListPanel::searchStarting();
}
