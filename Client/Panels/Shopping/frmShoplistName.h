#pragma once

#include "DialogFrame.h"

class QLineEdit;
namespace kvcmctl1 {
class DateBox;
}

namespace pnlShopping {

// Asks the name and the date of a shopping list the caller is about to make: the name as typed
// (at most 50 characters) and a date picked from the box's calendar. The defaults come from
// "DefaultName" and "DefaultDate" (today when either is missing); OK needs a name that is not
// blank and a date, and answers "Name" and "Date" in an emptied bag.
class frmShoplistName : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmShoplistName(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    QLineEdit* nameBox() const { return m_txtName; }
    kvcmctl1::DateBox* dateBox() const { return m_dbxDate; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOkButton();
    void tellInvalidDate(const QString& typed);

    QLineEdit* m_txtName;
    kvcmctl1::DateBox* m_dbxDate;
};

} // namespace pnlShopping
