#pragma once

#include "DialogFrame.h"

#include <memory>
#include <vector>

class QLabel;
class SortedComboBox;
class TypeAheadCombo;
class UnitsForm;
namespace kvcmctl1 {
class FlatControl;
}
namespace Panels {
class IngredientBoxChoice;
class LeaveChecks;
} // namespace Panels
namespace TW3Lib {
class Ingredient;
class Results;
} // namespace TW3Lib

// The libraries load into one process with their symbols shared: the namespace keeps this
// window apart from the other libraries' windows of the same name.
namespace pnlSuppliers {

// One article line of a supplier (record mode 0 adds, 1 changes): the ingredient (typed with
// completion, or made on the spot through the parent panel when the name is new), its aisle,
// and the quantity, unit, cost and weight of the common unit entry. It writes no supplier: OK
// hands the line back in the bag ("Ingredient", "CustomMeasures", "AisleID", "Quantity",
// "UnitID", "Cost", "Weight", "ActualUnitID"). Only a new ingredient is stored here. Without an
// ingredient the dialog cannot be confirmed.
class frmAddIngredient : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddIngredient(QWidget* parent = nullptr);
    ~frmAddIngredient() override;

    TypeAheadCombo* ingredientBox() const { return m_cboIngredients; }
    SortedComboBox* aisleList() const { return m_cboAisles; }
    UnitsForm* unitEntry() const { return m_untInfo; }
    TW3Lib::Ingredient* chosenIngredient() const;

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    void done(int result) override;

private:
    void setUpUnitEntry();
    void openAdding();
    void openEditing();
    void restoreEditedLine();
    void showCaptions(bool editing);
    void followChosenIngredient();
    void updateButtons();

    QLabel* m_lblTitle;
    TypeAheadCombo* m_cboIngredients;
    SortedComboBox* m_cboAisles;
    UnitsForm* m_untInfo;
    Panels::LeaveChecks* m_checks;
    Panels::IngredientBoxChoice* m_choice;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_flatLooks;
    bool m_focusGiven = false;
};

} // namespace pnlSuppliers
