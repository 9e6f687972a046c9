#include "Coupon.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Coupon, TW3Lib::Coupon);

namespace TW3Lib {

Coupon::Coupon(QObject* parent) : ChildRecord(parent) {}

} // namespace TW3Lib
