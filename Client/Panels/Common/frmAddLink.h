#pragma once

#include "CommonDialogFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace kvcmctl1 {
class FlatButton;
}

// A user link added or edited: a name, a file or internet address, and notes. The value field
// shows a long path shortened while it is not being edited; the whole value is kept apart.
class frmAddLink : public CommonDialogFrame
{
    Q_OBJECT

public:
    explicit frmAddLink(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    QLineEdit* valueBox() const { return m_txtValue; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }
    kvcmctl1::FlatButton* selectButton() const { return m_cmdSelect; }
    QString fullValue() const { return m_fullValue; }
    // The open-file dialog's filter, as Qt writes it.
    QString fileFilter() const;

protected:
    void readInputs() override;
    // The window opens with the name to type, not on a button.
    void activated() override;
    bool readyToConfirm() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOkButton();
    void valueLeft();
    void selectFile();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QLineEdit* m_txtValue;
    QPlainTextEdit* m_txtNotes;
    kvcmctl1::FlatButton* m_cmdSelect;
    QString m_fullValue;
    QString m_lastFolder;
    bool m_nameFocused = false;
};
