#pragma once

#include "CommonDialogFrame.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A user property added or edited: a name and a value of at most 255 characters.
class frmAddProperty : public CommonDialogFrame
{
    Q_OBJECT

public:
    explicit frmAddProperty(QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_txtName; }
    QPlainTextEdit* valueBox() const { return m_txtValue; }

protected:
    void readInputs() override;
    // The window opens with the name to type, not on a button.
    void activated() override;
    bool readyToConfirm() override;
    void storeValues() override;

private:
    void updateOkButton();

    QLabel* m_lblTitle;
    QLineEdit* m_txtName;
    QPlainTextEdit* m_txtValue;
    bool m_nameFocused = false;
};
