#pragma once

#include "DialogFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class SortedComboBox;
class UnitsForm;
namespace TW3Lib {
class Ingredient;
class Search;
} // namespace TW3Lib

// Prepares one shopping list line for an ingredient: the list, the supplier and its aisle, a
// coupon, how much in which unit at what cost, and whether the line is bought whatever the
// pantry holds. It writes no record: OK hands the choices back in the bag.
class frmAddToShoppingList : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmAddToShoppingList(QWidget* parent = nullptr);
    ~frmAddToShoppingList() override;

    // The window is never kept for another show.
    bool IsCacheable() const { return false; }

    QComboBox* shoppingLists() const;
    QCheckBox* carriersOnly() const { return m_chkSuppliers; }
    QComboBox* supplierList() const;
    QComboBox* aisleList() const;
    QComboBox* couponList() const;
    UnitsForm* unitEntry() const { return m_untInfo; }
    QCheckBox* overrideBox() const { return m_chkOverride; }
    QLabel* note() const { return m_lblNote; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;

private:
    void proposeQuantity();
    void listSuppliers();
    void carriersToggled();
    void supplierChosen();
    void aisleChosen(int index);
    void updateButtons();
    QString capacity() const;

    QLabel* m_lblTitle;
    SortedComboBox* m_cboShoppingLists;
    QCheckBox* m_chkSuppliers;
    SortedComboBox* m_cboSuppliers;
    SortedComboBox* m_cboAisles;
    SortedComboBox* m_cboCoupons;
    UnitsForm* m_untInfo;
    QCheckBox* m_chkOverride;
    QLabel* m_lblNote;
    TW3Lib::Ingredient* m_ingredient = nullptr;
    std::unique_ptr<QObject> m_supplier;
    std::unique_ptr<QObject> m_aisle;
    std::unique_ptr<TW3Lib::Search> m_lists;
    std::unique_ptr<TW3Lib::Search> m_suppliers;
    std::unique_ptr<TW3Lib::Search> m_coupons;
};
