#include "Supplier.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Supplier, TW3Lib::Supplier);

namespace TW3Lib {

Supplier::Supplier(QObject* parent) : MainRecord(parent) {}

bool Supplier::validate()
{
    return validateName(twErrSupplierNoName);
}

} // namespace TW3Lib
