#include "SupplierAisle.h"

namespace TW3Lib {

SupplierAisle::SupplierAisle(QObject* parent) : ChildRecord(parent) {}

} // namespace TW3Lib
