// The meal plan list's own controls round the kit's frame: the command buttons under the list
// at their design places, and how they and the calendars follow the size.
#include "MealPlanList.h"

#include "DesignedControls.h"
#include "ListChrome.h"

#include <FlatButton.h>

#include <QTableView>

namespace {

using Panels::DesignedControls::place;

constexpr int kButtonGap = 10;

} // namespace

void MealPlanList::buildButtons()
{
    m_cmdGoTo = place<kvcmctl1::FlatButton>(this, "cmdGoTo", QRect(163, 420, 153, 21), 9144);
    m_cmdNew = place<kvcmctl1::FlatButton>(this, "cmdNew", QRect(323, 420, 77, 21), 11026);
    m_cmdDelete = place<kvcmctl1::FlatButton>(this, "cmdDelete", QRect(407, 420, 77, 21), 11024);
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdDelete})
        button->setEnabledProperty(false);
    connect(m_cmdGoTo, &kvcmctl1::FlatButton::Click, this, &MealPlanList::GoTo);
    connect(m_cmdNew, &kvcmctl1::FlatButton::Click, this, &MealPlanList::NewPlan);
    connect(m_cmdDelete, &kvcmctl1::FlatButton::Click, this, &MealPlanList::DeletePlan);
}

// The buttons hang from the bottom edge; the list ends above them.
void MealPlanList::layOutButtons()
{
    if (!m_cmdGoTo)
        return;
    const int top = height() - m_cmdGoTo->height() - kButtonGap;
    for (kvcmctl1::FlatButton* button : {m_cmdGoTo, m_cmdNew, m_cmdDelete})
        button->move(button->x(), top);
    QTableView* list = grid();
    const int listHeight = top - list->y() - kButtonGap;
    if (listHeight >= 0)
        list->resize(list->width(), listHeight);
    layOutCalendars();
}

void MealPlanList::listLaidOut()
{
    layOutButtons();
}
