#pragma once

#include "CommonDialogFrame.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// A member of a distribution list added or edited: an e-mail address, a name and whether the
// member is suspended. The caller writes the values into the list.
class frmAddMember : public CommonDialogFrame
{
    Q_OBJECT

public:
    explicit frmAddMember(QWidget* parent = nullptr);

    QLineEdit* emailBox() const { return m_txtEmail; }
    QLineEdit* nameBox() const { return m_txtName; }
    QCheckBox* suspendBox() const { return m_chkSuspend; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;

private:
    bool entriesPass() const;
    void validateEntries();

    QLabel* m_lblTitle;
    QLineEdit* m_txtEmail;
    QLineEdit* m_txtName;
    QCheckBox* m_chkSuspend;
};
