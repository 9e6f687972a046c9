#pragma once

#include "WizardFrame.h"

#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TypeAheadCombo;
class vbalGrid;
namespace Panels {
class LeaveChecks;
}
namespace kvcmctl1 {
class FlatButton;
class FlatControl;
} // namespace kvcmctl1
namespace TW3Lib {
class Results;
}

// Defines or edits an alternative made of several ingredients, in two pages: its name, the
// quantity and unit of the ingredient it stands in for and notes; then the ingredients with
// their quantities and units. It writes no record: OK hands everything back in the bag
// ("Name", "Quantity", "UnitID", "Notes", "Multiples" and per row "IngredientID<i>",
// "Quantity<i>", "UnitID<i>").
class frmAddMultiple : public Panels::WizardFrame
{
    Q_OBJECT

public:
    enum Button { Help, Cancel, Previous, Next, OK };

    explicit frmAddMultiple(QWidget* parent = nullptr);
    ~frmAddMultiple() override;

    kvcmctl1::FlatButton* button(Button which) const { return m_buttons.at(which); }
    QLineEdit* nameBox() const { return m_txtName; }
    QLineEdit* quantityBox() const { return m_txtQuantity; }
    QComboBox* unitList() const { return m_cboUnits; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }
    TypeAheadCombo* ingredientBox() const { return m_cboMIngredients; }
    QLineEdit* entryQuantityBox() const { return m_txtMQuantity; }
    QComboBox* entryUnitList() const { return m_cboMUnits; }
    vbalGrid* grid() const { return m_grdMultiples; }
    kvcmctl1::FlatButton* cmdAdd() const { return m_cmdAdd; }
    kvcmctl1::FlatButton* cmdRemove() const { return m_cmdRemove; }
    kvcmctl1::FlatButton* cmdRemoveAll() const { return m_cmdRemoveAll; }
    int flatComboCount() const { return static_cast<int>(m_decorations.size()); }

    // The first grid row of that ingredient, 0 when none.
    int FindMultipleRow(qint32 ingredientId) const;

protected:
    void readInputs() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDetailsPage();
    void buildMultiplesPage();
    void connectControls();
    void decorateCombos();
    void showAlternative(QObject* alternative);
    void FillUnitList(QComboBox* list, bool fluid, const QVariant& quantity);
    void UpdateButtons();
    void ClearMultipleEntry();
    void goToPage(int page);
    bool ingredientLeft();
    // The units of an ingredient's own kind: fluid or not.
    bool ingredientIsFluid(qint32 ingredientId) const;
    void addEntry();
    void rowSelected(int row);
    void removeSelected();
    void removeAllRows();
    void quantityTyped();
    // Enter in an entry box adds the entry; true when the key was taken.
    bool entryKey(QObject* watched, int key);
    void confirm();
    void clicked(Button which);
    void writeRow(int row, const QString& ingredient, qint32 ingredientId, const QVariant& quantity,
                  const QString& unit, qint32 unitId);
    void paintGridFrame(QWidget* page);

    std::array<kvcmctl1::FlatButton*, 5> m_buttons{};
    QLineEdit* m_txtName = nullptr;
    QLineEdit* m_txtQuantity = nullptr;
    QComboBox* m_cboUnits = nullptr;
    QPlainTextEdit* m_txtNotes = nullptr;
    TypeAheadCombo* m_cboMIngredients = nullptr;
    QLineEdit* m_txtMQuantity = nullptr;
    QComboBox* m_cboMUnits = nullptr;
    vbalGrid* m_grdMultiples = nullptr;
    kvcmctl1::FlatButton* m_cmdAdd = nullptr;
    kvcmctl1::FlatButton* m_cmdRemove = nullptr;
    kvcmctl1::FlatButton* m_cmdRemoveAll = nullptr;
    Panels::LeaveChecks* m_checks = nullptr;
    std::vector<std::unique_ptr<kvcmctl1::FlatControl>> m_decorations;
    QPointer<TW3Lib::Results> m_units;
    bool m_fluid = false;
    bool m_focusGiven = false;
};
