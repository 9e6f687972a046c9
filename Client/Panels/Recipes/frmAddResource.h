#pragma once

#include "RecipeItemDialog.h"

class QLabel;
class QPlainTextEdit;
class TypeAheadCombo;

namespace Panels {
class LeaveChecks;
}

// One equipment line of a recipe: the equipment, chosen from the stored equipment or added on
// the fly through the opening panel, and notes on its use. Reads "Parent", and when editing
// "EquipmentID" and "Notes"; OK leaves "EquipmentID" and "Notes" in the bag.
class frmAddResource : public RecipeItemDialog
{
    Q_OBJECT

public:
    explicit frmAddResource(QWidget* parent = nullptr);

    TypeAheadCombo* equipmentBox() const { return m_equipment; }
    QPlainTextEdit* notesBox() const { return m_notes; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void focusFirstControl() override;

private:
    bool validateEquipment();
    void enableOk();

    TypeAheadCombo* m_equipment;
    QPlainTextEdit* m_notes;
    Panels::LeaveChecks* m_checks;
};
