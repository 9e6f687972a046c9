#pragma once

#include "DialogFrame.h"

class CategoryPairingsPage;
class QComboBox;
class QLabel;
class QLineEdit;

// Enters a category's name and kind. It writes no record: OK hands "Category" (the name as
// typed) and "Type" back in the bag, and the caller saves. A "System" category keeps its kind.
class frmAddCategory : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddCategory(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_lblTitle; }
    QLineEdit* nameBox() const { return m_txtName; }
    QComboBox* typeList() const { return m_cboType; }
    CategoryPairingsPage* pairingsPage() const { return m_pbxPairings; }
    kvcmctl1::FlatButton* previousButton() const { return m_cmdPrevious; }
    kvcmctl1::FlatButton* nextButton() const { return m_cmdNext; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;

private:
    void layOut();
    void fillTypes();
    void showPage(bool pairings);
    void updateOkButton();

    QLabel* m_lblTitle;
    QLabel* m_lblTitleDesc;
    QWidget* m_pbxDetails;
    QLineEdit* m_txtName;
    QComboBox* m_cboType;
    CategoryPairingsPage* m_pbxPairings;
    kvcmctl1::FlatButton* m_cmdPrevious;
    kvcmctl1::FlatButton* m_cmdNext;
};
