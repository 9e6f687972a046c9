#pragma once

#include "IngredientLineDialog.h"

// The libraries load into one process with their symbols shared: the namespace keeps this
// window apart from the other libraries' windows of the same name.
namespace pnlSuppliers {

// One article line of a supplier (record mode 0 adds, 1 changes): the ingredient, its aisle,
// and the quantity, unit, cost and weight of the common unit entry. It writes no supplier: OK
// hands the line back in the bag ("Ingredient", "CustomMeasures", "AisleID", "Quantity",
// "UnitID", "Cost", "Weight", "ActualUnitID"). Only a new ingredient is stored here. Without an
// ingredient the dialog cannot be confirmed.
class frmAddIngredient : public Panels::IngredientLineDialog
{
    Q_OBJECT

public:
    explicit frmAddIngredient(QWidget* parent = nullptr);

protected:
    void readInputs() override;
    void storeValues() override;
    void updateButtons() override;

private:
    void openAdding();
    void openEditing();
    // "Caller" chooses the texts, exactly as written; any other caller keeps the design's.
    void showCallersCaptions(bool editing);
    // The aisle follows the ingredient's own, when it has one; the units follow its kind.
    void followChosenIngredient();
};

} // namespace pnlSuppliers
