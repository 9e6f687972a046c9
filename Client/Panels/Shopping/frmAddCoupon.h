#pragma once

#include "DialogFrame.h"

#include <QPointer>

class QAbstractItemView;
class QComboBox;
class vbalGrid;
namespace TW3Lib {
class ShoppingList;
}

namespace pnlShopping {

// Gives coupon codes to the lines of a shopping list that have none yet: one row per such line,
// and a click on its Coupon cell drops down the codes of "Coupons" (and an empty entry) over the
// cell. OK writes the chosen codes into the lines of "ShoppingList" and saves the list once when
// a line changed; a list that cannot be saved is told and the dialog ends as cancelled.
class frmAddCoupon : public Panels::DialogFrame
{
    Q_OBJECT
    Q_PROPERTY(bool IsCacheable READ IsCacheable)

public:
    explicit frmAddCoupon(QWidget* parent = nullptr);

    bool IsCacheable() const { return false; }
    vbalGrid* grid() const { return m_grdList; }
    QComboBox* couponBox() const { return m_cboCoupons; }

protected:
    void readInputs() override;
    void storeValues() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillCoupons(const QString& codes);
    void fillLines();
    void editCell(int row, int column, bool* cancel);
    void couponPicked(int index);
    void editEnded();

    vbalGrid* m_grdList;
    QComboBox* m_cboCoupons;
    QPointer<QAbstractItemView> m_couponList;
    QPointer<TW3Lib::ShoppingList> m_list;
};

} // namespace pnlShopping
