#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pnlCabinet {

// Names a storage location and keeps notes on it. It never saves: OK sets the location's
// name and notes and hands the same location back as the bag's only entry, "Location"; the
// caller saves it.
class frmAddLocation : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddLocation(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void layOut();
    QObject* newLocation();
    void updateOkButton();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QPlainTextEdit* m_txtNotes;
    // The caller's location; one the window made itself is its own until OK hands it on.
    QPointer<QObject> m_location;
};

} // namespace pnlCabinet
