/*
 * Reads a supplier's coupons in id order and builds new ones, which join the list only once their
 * fields are set.
 */
#include "SupplierCoupons.h"

#include "Application.h"

#include <memory>

namespace TW3Lib {

SupplierCoupons::SupplierCoupons(QObject* parent) : RecordCollection<Coupon>(parent) {}

QString SupplierCoupons::loadStatement() const
{
    return QStringLiteral("SELECT id FROM suppliers_coupons WHERE supp_id = ? ORDER BY id");
}

// Loaded coupons are listed without a key.
QString SupplierCoupons::keyOfLoaded(ChildRecord*) const
{
    return QString();
}

Coupon* SupplierCoupons::Add(const QString& Code, const QVariant& DateExpires, const QString& Notes,
                             const QString& Comments, const QString& Link, QString* sKey)
{
    try {
        // Owned here until AddItem has returned, so an exception from a setter or from AddItem
        // deletes the unfinished coupon.
        auto coupon = std::make_unique<Coupon>();
        coupon->Init(m_application);
        coupon->setCode(Code);
        coupon->setDateExpires(DateExpires);
        coupon->setNotes(Notes);
        coupon->setComments(Comments);
        coupon->setLink(Link);
        // A null sKey counts as an empty key, and nothing is written back through it.
        AddItem(coupon.get(), sKey ? *sKey : QString());
        return coupon.release();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
