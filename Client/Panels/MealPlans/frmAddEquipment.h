#pragma once

#include "DialogFrame.h"

#include <QPointer>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TypeAheadCombo;
namespace kvcmctl1 {
class FlatControl;
}
namespace TW3Lib {
class Equipment;
}

// Fills in one piece of kitchen equipment: its name, where it is kept, whether it is a
// resource, and notes. It never saves the equipment: OK writes the values into the equipment
// handed as "Equipment" and answers it under the same name; the caller saves it. A storage
// place typed that does not exist yet is made on the spot through the add-location dialog,
// which the panel given as "Parent" shows.
class frmAddEquipment : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddEquipment(QWidget* parent = nullptr);
    ~frmAddEquipment() override;

    QLineEdit* nameBox() const { return m_txtName; }
    TypeAheadCombo* locationBox() const { return m_cboLocations; }
    kvcmctl1::FlatButton* removeLocationButton() const { return m_cmdRemoveLocation; }
    QCheckBox* resourceBox() const { return m_chkResource; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLocations();
    void showEquipment();
    // The typed place: an entry of that name is chosen, or a new place is offered through the
    // add-location dialog; false when that dialog was cancelled (the focus stays).
    bool validateLocation();
    void evaluateButtons();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    TypeAheadCombo* m_cboLocations;
    kvcmctl1::FlatButton* m_cmdRemoveLocation;
    QCheckBox* m_chkResource;
    QPlainTextEdit* m_txtNotes;
    QPointer<TW3Lib::Equipment> m_equipment;
    QPointer<QObject> m_parentPanel;
    std::unique_ptr<kvcmctl1::FlatControl> m_flatLocations;
    bool m_validating = false;
    bool m_focusPlaced = false;
};
