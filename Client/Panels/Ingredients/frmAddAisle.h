#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Names a store aisle and keeps notes on it. It never saves: OK sets the aisle's name and
// notes and hands the same aisle back as the bag's only entry, "Aisle"; the caller saves it.
class frmAddAisle : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddAisle(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void layOut();
    QObject* newAisle();
    void updateOkButton();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QPlainTextEdit* m_txtNotes;
    // The caller's aisle; one the window made itself is its own until OK hands it on.
    QPointer<QObject> m_aisle;
};
