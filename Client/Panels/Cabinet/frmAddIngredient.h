#pragma once

#include "DialogFrame.h"

#include <QPointer>
#include <QVariant>
#include <memory>

namespace kvcmctl1 {
class DateBox;
}
class QLabel;
class SortedComboBox;
class TypeAheadCombo;
class UnitsForm;
namespace TW3Lib {
class Ingredient;
}

// The libraries load into one process with their symbols shared: the namespace keeps this
// window apart from the other libraries' add-ingredient dialogs.
namespace pnlCabinet {

// The stock of one ingredient: the ingredient (typed with completion when the pantry adds,
// fixed when another window asks or an item is changed), its storage location, the purchase
// and expiry dates, and the quantity, unit, weight and unit cost of the common unit entry. It
// writes nothing: OK hands back "Ingredient", "CustomMeasures", "DatePurchased",
// "DateExpires" ("" for none), "Quantity", "UnitID", "Cost" (the whole quantity's),
// "LocationID" (0 for none), "Weight" and "ActualUnitID"; an ingredient it read comes as the
// bag's child, the caller's to take. The caller stores the item.
class frmAddIngredient : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddIngredient(QWidget* parent = nullptr);
    ~frmAddIngredient() override;

    TypeAheadCombo* ingredientBox() const { return m_cboIngredients; }
    SortedComboBox* locationList() const { return m_cboLocations; }
    kvcmctl1::DateBox* purchasedBox() const { return m_dbxPurchased; }
    kvcmctl1::DateBox* expiresBox() const { return m_dbxExpires; }
    UnitsForm* unitEntry() const { return m_untInfo; }
    TW3Lib::Ingredient* chosenIngredient() const;
    // Shown in a pantry list's entry strip: the fields in rows along the room, the unit entry
    // at its right end, OK and Cancel under it; no title and no Help.
    void layOutAlong(const QSize& room);
    // Where the fields end in that room.
    static int fieldsRightAlong(const QSize& room);
    // The cost of the whole quantity as OK would hand it back.
    double totalCost() const;

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void layOut();
    void openAdding();
    void openEditing(::Parameters& bag);
    void fillEdited(::Parameters& bag);
    // The ingredient of the entry the box shows, read when it changed.
    void followTypedIngredient();
    void choose(std::unique_ptr<TW3Lib::Ingredient> ingredient);
    void proposeExpiry();
    void updateButtons();
    bool datesReadable();

    QLabel* m_lblTitle;
    TypeAheadCombo* m_cboIngredients;
    SortedComboBox* m_cboLocations;
    kvcmctl1::DateBox* m_dbxPurchased;
    kvcmctl1::DateBox* m_dbxExpires;
    UnitsForm* m_untInfo;
    // The caller's ingredient (edit mode), or the one this window read for the typed name.
    QPointer<TW3Lib::Ingredient> m_ingredient;
    std::unique_ptr<TW3Lib::Ingredient> m_ownIngredient;
    bool m_adding = false;
    // What the stored item held: an edit that keeps its quantity and cost hands the stored
    // total back, never one rounded through the unit cost.
    QVariant m_storedQuantity;
    double m_storedCost = 0;
    QString m_shownUnitCost;
};

} // namespace pnlCabinet
