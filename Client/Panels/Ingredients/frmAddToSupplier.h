#pragma once

#include "DialogFrame.h"

#include <memory>

class QComboBox;
class QLabel;
class SortedComboBox;
class UnitsForm;
namespace TW3Lib {
class Search;
}

// Records that a supplier sells one ingredient: the supplier (those not yet selling it are
// offered), the aisle of its shop, and the pack: quantity, unit, weight and cost. It writes no
// record: OK hands the choices back in the bag, the caller adds the line and saves.
class frmAddToSupplier : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddToSupplier(QWidget* parent = nullptr);
    ~frmAddToSupplier() override;

    QComboBox* supplierList() const;
    QComboBox* aisleList() const;
    UnitsForm* unitEntry() const { return m_untInfo; }
    QObject* chosenSupplier() const { return m_supplier.get(); }
    // The ids of the suppliers that sell the ingredient already, joined by ",".
    QString existingIds() const { return m_existingIds; }

protected:
    void readInputs() override;
    void storeValues() override;
    void activated() override;

private:
    void readIngredientInputs();
    void listSuppliers(qint32 ingredientId);
    void supplierChosen(int index);
    void updateButtons();

    QLabel* m_lblTitle;
    SortedComboBox* m_cboSuppliers;
    SortedComboBox* m_cboAisles;
    UnitsForm* m_untInfo;
    std::unique_ptr<QObject> m_supplier;
    std::unique_ptr<TW3Lib::Search> m_existing;
    std::unique_ptr<TW3Lib::Search> m_suppliers;
    QString m_existingIds;
};
