#pragma once

#include "CommonDialogFrame.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class TypeAheadCombo;
class vbalGrid;
class vbalImageList;
namespace kvcmctl1 {
class FlatButton;
}
namespace Panels {
class LeaveChecks;
}
namespace TW3Lib {
class RecipeItems;
}

// The captured ingredient lines the capture pane could not place: for each the cook chooses an
// ingredient (or makes one), types a quantity and chooses a unit (or makes one), and Edit
// completes the row. OK adds the completed rows to the recipe's lines; the others are dropped.
class frmCaptureIngredients : public CommonDialogFrame
{
    Q_OBJECT

public:
    explicit frmCaptureIngredients(QWidget* parent = nullptr);
    ~frmCaptureIngredients() override;

    vbalGrid* grid() const { return m_grid; }
    TypeAheadCombo* ingredientBox() const { return m_cboIngredients; }
    TypeAheadCombo* unitBox() const { return m_cboUnits; }
    QLineEdit* quantityBox() const { return m_txtQuantity; }
    kvcmctl1::FlatButton* editButton() const { return m_cmdEdit; }
    kvcmctl1::FlatButton* removeButton() const { return m_cmdRemove; }
    // Whether the row is complete: an ingredient and a unit chosen.
    bool rowComplete(int row) const;

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;

private:
    void buildControls();
    void loadIcons();
    void LoadUnits(bool fluid);
    void UpdateEditButton();
    void ingredientChosen();
    void rowSelected(int row);
    void editRow();
    void removeRow();
    bool ingredientLeft();
    bool unitLeft();
    bool quantityLeft();
    bool createIngredient(const QString& name);
    bool createUnit(const QString& name);
    double quantityOf(const QString& text) const;

    QLabel* m_lblTitle;
    TypeAheadCombo* m_cboIngredients;
    QLineEdit* m_txtQuantity;
    TypeAheadCombo* m_cboUnits;
    kvcmctl1::FlatButton* m_cmdEdit;
    kvcmctl1::FlatButton* m_cmdRemove;
    vbalGrid* m_grid;
    vbalImageList* m_icons;
    Panels::LeaveChecks* m_checks;
    QPointer<TW3Lib::RecipeItems> m_items;
    QPointer<QObject> m_parent;
    qint32 m_system = 0;
};
