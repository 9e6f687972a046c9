#pragma once

#include <QString>

namespace Panels {
class PanelControl;
}
namespace TW3Lib {
class Ingredient;
}

// What the helpers of the ingredient panel reach of it: the panel's events, bag, dialogs and
// services through the panel control, and the ingredient and its editing state here. The
// helpers know nothing else of the panel.
class IngredientEditing
{
public:
    virtual Panels::PanelControl& panel() = 0;
    // The bound ingredient; none before the first Refresh.
    virtual TW3Lib::Ingredient* ingredient() const = 0;
    virtual bool isChanged() const = 0;
    // The ingredient changed in memory beyond the controls (a measure, an alternative).
    virtual void markChanged() = 0;
    // The ingredient was saved by a helper: nothing is pending any more.
    virtual void markSaved() = 0;
    // Writes the controls back and saves: 0 when saved or unchanged.
    virtual qint32 saveIngredient(bool stay) = 0;
    // Shows the bound ingredient again after a helper stored what it leads to.
    virtual void showIngredientAgain() = 0;
    virtual void showPantryFigures() = 0;
    // The option to offer the ingredient's own measures in the add-to dialogs.
    virtual bool customMeasures() const = 0;
    virtual void setCustomMeasures(bool use) = 0;
    // "Yes" or "No" as the panel's links show them.
    virtual QString yesNo(bool yes) const = 0;

protected:
    ~IngredientEditing() = default;
};
