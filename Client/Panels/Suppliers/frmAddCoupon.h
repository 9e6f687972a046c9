#pragma once

#include "DialogFrame.h"

#include <QPointer>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace kvcmctl1 {
class DateBox;
}
namespace TW3Lib {
class Coupon;
class Supplier;
} // namespace TW3Lib

namespace pnlSuppliers {

// Enters a new coupon or changes one: its supplier, code, expiry date, link, notes and comments.
// It never saves: OK writes the fields into the caller's coupon (the bag's "Coupon"); in add
// mode the bag's "Supplier" is chosen first, in edit mode the coupon's own supplier is the only
// one offered.
class frmAddCoupon : public Panels::DialogFrame
{
    Q_OBJECT

public:
    explicit frmAddCoupon(QWidget* parent = nullptr);
    ~frmAddCoupon() override;

    QComboBox* supplierBox() const { return m_cboSuppliers; }
    QLineEdit* codeBox() const { return m_txtCode; }
    kvcmctl1::DateBox* expiresBox() const { return m_dbxExpires; }
    QLineEdit* linkBox() const { return m_txtLink; }
    QPlainTextEdit* notesBox() const { return m_txtNotes; }
    QPlainTextEdit* commentsBox() const { return m_txtComments; }

protected:
    void readInputs() override;
    bool readyToConfirm() override;
    void storeValues() override;
    void activated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void fillSuppliers(const QVariant& chosen);
    void showCoupon();
    void supplierChosen();
    void updateOkButton();
    void showLinkKind();
    void tellInvalidDate(const QString& typed);

    QLabel* m_lblTitle;
    QComboBox* m_cboSuppliers;
    QLineEdit* m_txtCode;
    kvcmctl1::DateBox* m_dbxExpires;
    QLineEdit* m_txtLink;
    QPlainTextEdit* m_txtNotes;
    QPlainTextEdit* m_txtComments;
    QPointer<TW3Lib::Coupon> m_coupon;
    std::unique_ptr<TW3Lib::Supplier> m_chosenSupplier;
};

} // namespace pnlSuppliers
