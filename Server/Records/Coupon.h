#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

// A discount voucher of a supplier: a row of the table "suppliers_coupons".
class Coupon : public ChildRecord
{
    Q_OBJECT

public:
    explicit Coupon(QObject* parent = nullptr);

    int Class() const override { return twCoupon; }

protected:
    QString tableName() const override { return QStringLiteral("suppliers_coupons"); }
    QString parentColumn() const override { return QStringLiteral("supp_id"); }
};

} // namespace TW3Lib
