#pragma once

#include "DialogFrame.h"

#include <QPointer>
#include <memory>

class QLabel;
class TypeAheadCombo;
class UnitsForm;
namespace TW3Lib {
class Ingredient;
}

// The recipe and ingredient libraries have windows of the same name, and the libraries load
// into one process with their symbols shared: the namespace keeps them apart.
namespace pnlShopping {

// Adds an ingredient line to a shopping list (record mode 1) or changes one (2): the
// ingredient chosen from the application's ingredients, and the quantity, unit, package and
// cost of the common unit entry. It writes no list: OK hands the ingredient and its amounts
// back in the bag ("Ingredient", "Quantity", "UnitID", "Cost", "Weight", "ActualUnitID"), and
// the caller adds the line.
class frmAddIngredient : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddIngredient(QWidget* parent = nullptr);
    ~frmAddIngredient() override;

    TypeAheadCombo* ingredientBox() const { return m_cboIngredients; }
    UnitsForm* unitEntry() const { return m_untInfo; }
    TW3Lib::Ingredient* chosenIngredient() const { return m_ingredient.get(); }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;

private:
    void ingredientChosen();
    void updateOkButton();

    QLabel* m_lblTitle;
    TypeAheadCombo* m_cboIngredients;
    UnitsForm* m_untInfo;
    std::unique_ptr<TW3Lib::Ingredient> m_ingredient;
    bool m_activatedOnce = false;
};

} // namespace pnlShopping
