/*
 * Registers the outlet record with the item factory and requires a name.
 */
#include "Outlet.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Outlet, TW3Lib::Outlet);

namespace TW3Lib {

Outlet::Outlet(QObject* parent) : MainRecord(parent) {}

bool Outlet::validate()
{
    return validateName(twErrOutletNoName);
}

} // namespace TW3Lib
