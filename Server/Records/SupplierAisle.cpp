#include "SupplierAisle.h"

namespace TW3Lib {

SupplierAisle::SupplierAisle(QObject* parent) : ChildRecord(parent) {}

qint32 SupplierAisle::Order() const
{
    return longValue(QStringLiteral("counter"));
}

void SupplierAisle::setOrder(qint32 order)
{
    writeColumn(QStringLiteral("counter"), order);
}

qint32 SupplierAisle::AisleID() const
{
    return longValue(QStringLiteral("department_id"));
}

void SupplierAisle::setAisleID(qint32 aisleId)
{
    writeColumn(QStringLiteral("department_id"), aisleId);
}

} // namespace TW3Lib
