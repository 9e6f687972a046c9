#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pnlSuppliers {

// Names a supplier and keeps notes on it. It never saves: OK sets the name and notes of the
// caller's supplier (the bag's first entry, "Supplier") and hands the same supplier back as the
// bag's only entry; the caller saves it.
class frmAddSupplier : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddSupplier(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void updateOkButton();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QPlainTextEdit* m_txtNotes;
    QPointer<QObject> m_supplier;
};

} // namespace pnlSuppliers
