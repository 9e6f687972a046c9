#pragma once

#include "Coupon.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The coupons of one supplier, saved with it: a removed coupon that was stored stays listed,
// flagged, until the supplier's save deletes its row.
class SupplierCoupons : public RecordCollection<Coupon>
{
    Q_OBJECT

public:
    explicit SupplierCoupons(QObject* parent = nullptr);

    int Class() const override { return twSupplierCoupons; }

    // A new, unsaved coupon appended under sKey (without a key when empty); the supplier's
    // save stores it under the supplier. Omitted texts are empty. None after an error.
    Q_INVOKABLE TW3Lib::Coupon* Add(const QString& Code, const QVariant& DateExpires,
                                    const QString& Notes = QString(),
                                    const QString& Comments = QString(),
                                    const QString& Link = QString(), QString* sKey = nullptr);

protected:
    QString loadStatement() const override;
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
    QString keyOfLoaded(TW3Lib::ChildRecord* item) const override;
};

} // namespace TW3Lib
