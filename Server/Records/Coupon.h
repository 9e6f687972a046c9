#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

namespace CouponColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"name", "Code", Text, Silent},
};
} // namespace CouponColumns

// A discount voucher of a supplier: a row of the table "suppliers_coupons".
class Coupon : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Code READ Code)

public:
    RECORD_COLUMNS(CouponColumns::table)

    explicit Coupon(QObject* parent = nullptr);

    int Class() const override { return twCoupon; }

    // The code printed on the voucher (the row's name).
    RECORD_COLUMN_READ(QString, Code)

protected:
    QString tableName() const override { return QStringLiteral("suppliers_coupons"); }
    QString parentColumn() const override { return QStringLiteral("supp_id"); }
};

} // namespace TW3Lib
