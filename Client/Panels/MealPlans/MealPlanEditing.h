#pragma once

#include <memory>

class MealPlanDetailsForm;
class MealPlanItemsGrid;
class QObject;
namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class MealPlan;
}

// What the helpers of the meal plan editor (its lines, their adding, its calendar strip) reach
// of it: the panel's events, bag, dialogs and services through the panel control, and the plan
// with its editing state here. The helpers know nothing else of the panel.
class MealPlanEditing
{
public:
    virtual Panels::PanelControl& panel() = 0;
    virtual const MealPlanDetailsForm& controls() const = 0;
    virtual MealPlanItemsGrid& items() = 0;
    // The bound plan; none before the first Refresh.
    virtual TW3Lib::MealPlan* plan() const = 0;
    // The plan changed in memory beyond the controls (a line, a quantity).
    virtual void markChanged() = 0;
    // Brings the buttons and the menus' entries in line with the selected row.
    virtual void updateCommands() = 0;
    virtual void updateTotalCost() = 0;
    // Shows a plan a helper loaded, with the panel's bag as the helper filled it; the panel
    // keeps the plan. False when the panel went meanwhile.
    virtual bool showLoadedPlan(std::unique_ptr<TW3Lib::MealPlan> loaded) = 0;
    // The Results of the list the plans were opened from; none without a list.
    virtual QObject* plansOfList() const = 0;

protected:
    ~MealPlanEditing() = default;
};
