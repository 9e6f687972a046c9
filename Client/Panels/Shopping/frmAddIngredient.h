#pragma once

#include "IngredientLineDialog.h"

#include <QPointer>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
namespace TW3Lib {
class Ingredient;
class Results;
class Search;
} // namespace TW3Lib

// The recipe and ingredient libraries have windows of the same name, and the libraries load
// into one process with their symbols shared: the namespace keeps them apart.
namespace pnlShopping {

// Adds an ingredient line to a shopping list (record mode 1) or changes one (2): the
// ingredient, the supplier, the aisle, a coupon, and the quantity, unit, package and cost of
// the common unit entry. It writes no list: OK hands the choices back in the bag
// ("Ingredient", "CustomMeasures", "OverrideInventory", "Supplier", "Aisle", "Coupon",
// "Quantity", "UnitID", "Cost", "Capacity", "Weight", "ActualUnitID") and the caller writes
// the line. Only a new ingredient is stored here.
class frmAddIngredient : public Panels::IngredientLineDialog
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmAddIngredient(QWidget* parent = nullptr);
    ~frmAddIngredient() override;

    // The window is never kept for another show.
    bool IsCacheable() const { return false; }

    QCheckBox* carriersOnly() const { return m_chkSuppliers; }
    SortedComboBox* supplierList() const { return m_cboSuppliers; }
    SortedComboBox* couponList() const { return m_cboCoupons; }
    QCheckBox* overrideBox() const { return m_chkOverride; }
    QLabel* note() const { return m_lblNote; }

protected:
    void readInputs() override;
    void storeValues() override;
    void updateButtons() override;

private:
    void openAdding();
    void openEditing();
    void restoreEditedLine();
    void followChosenIngredient(bool changed);
    void proposeQuantity(TW3Lib::Ingredient* ingredient);
    void offerOwnUnit(TW3Lib::Ingredient* ingredient);
    // The supplier list: every supplier, or with the box ticked those that sell the ingredient
    // the box has selected; the supplier chosen before stays chosen when it is listed.
    void listSuppliers();
    void runSupplierSearch();
    void supplierChosen();
    void aisleChosen();
    void selectAisle(qint32 aisleId);
    QString capacity() const;
    // A complete statement of the language file with its "%1" filled by a record id.
    QString statementWithId(qint32 textId, qint32 id) const;
    std::unique_ptr<TW3Lib::Search> runListSearch(const QString& statement, SortedComboBox* list,
                                                  const QString& textColumn,
                                                  const QString& idColumn);

    QCheckBox* m_chkSuppliers;
    SortedComboBox* m_cboSuppliers;
    SortedComboBox* m_cboCoupons;
    QCheckBox* m_chkOverride;
    QLabel* m_lblNote;
    QPointer<TW3Lib::Results> m_ingredients; // add mode: the caller's list, held, never read
    std::unique_ptr<QObject> m_supplier;
    std::unique_ptr<QObject> m_aisle;
    std::unique_ptr<TW3Lib::Search> m_suppliers;
    std::unique_ptr<TW3Lib::Search> m_coupons;
};

} // namespace pnlShopping
