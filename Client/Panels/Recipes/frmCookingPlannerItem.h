#pragma once

#include "RecipeItemDialog.h"

class QLabel;
class QLineEdit;
class RecipeLineCalendarPage;
namespace Panels {
class LeaveChecks;
}

// How one line of the cooking planner is timed: days ahead, preparation and ready times, its
// start, a reminder and the colour of its block. The line comes as "Item" with its values;
// OK hands back the eight values and stores nothing.
class frmCookingPlannerItem : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmCookingPlannerItem(QWidget* parent = nullptr);

    RecipeLineCalendarPage* calendarPage() const { return m_page; }

protected:
    void readInputs() override;
    void focusFirstControl() override;
    bool readyToConfirm() override;
    void storeValues() override;

private:
    void watchChanges();
    // A box's check on leaving it, which also enables OK when it passes.
    bool boxAccepted(QLineEdit* box);

    QLabel* m_lblTitle;
    RecipeLineCalendarPage* m_page;
    Panels::LeaveChecks* m_checks;
};
