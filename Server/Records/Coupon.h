#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

// A discount voucher of a supplier: a row of the table "suppliers_coupons".
class Coupon : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Code READ Code)

public:
    explicit Coupon(QObject* parent = nullptr);

    int Class() const override { return twCoupon; }

    // The code printed on the voucher (the row's name).
    QString Code() const;

protected:
    QString tableName() const override { return QStringLiteral("suppliers_coupons"); }
    QString parentColumn() const override { return QStringLiteral("supp_id"); }
};

} // namespace TW3Lib
