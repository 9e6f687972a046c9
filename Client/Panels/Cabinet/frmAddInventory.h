#pragma once

#include "DialogFrame.h"

#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class SortedComboBox;
class TypeAheadCombo;
namespace TW3Lib {
class Ingredient;
}

namespace pnlCabinet {

// An ingredient's inventory levels: the minimum and the reorder quantity, each in one of the
// ingredient's measures. Adding types the ingredient with completion; changing keeps it fixed.
// It writes nothing: OK hands back "Ingredient", "MinimumQty" (as typed), "MinimumUnitID",
// "ReorderQty" and "ReorderUnitID" (an ingredient it read as the bag's child); the caller stores
// the levels.
class frmAddInventory : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddInventory(QWidget* parent = nullptr);
    ~frmAddInventory() override;

    TypeAheadCombo* ingredientBox() const { return m_cboIngredients; }
    QLineEdit* minimumBox() const { return m_txtMinimum; }
    QLineEdit* reorderBox() const { return m_txtReorder; }
    SortedComboBox* minimumUnits() const { return m_cboMinimum; }
    SortedComboBox* reorderUnits() const { return m_cboReorder; }
    // Shown in the inventory list's entry strip: the ingredient and both levels in rows along
    // the room, OK and Cancel at its bottom right; no title and no Help.
    void layOutAlong(const QSize& room);
    // Where the fields end in that room.
    static int fieldsRightAlong(const QSize& room);

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void followTypedIngredient();
    // The ingredient's measure units, each by its abbreviation when the quantity beside the
    // list reads exactly 1, else by its plural; the chosen unit stays chosen.
    void fillUnits(SortedComboBox* units, const QLineEdit* quantity);
    void fillUnitLists();
    void updateButtons();

    QLabel* m_lblTitle;
    TypeAheadCombo* m_cboIngredients;
    QLineEdit* m_txtMinimum;
    SortedComboBox* m_cboMinimum;
    QLineEdit* m_txtReorder;
    SortedComboBox* m_cboReorder;
    QPointer<TW3Lib::Ingredient> m_ingredient;
    std::unique_ptr<TW3Lib::Ingredient> m_ownIngredient;
    bool m_adding = true;
};

} // namespace pnlCabinet
