/*
 * Ties a supplier's row to an aisle, keeping the held object and the stored AisleID in step.
 */
#include "SupplierAisle.h"

#include "Aisle.h"

namespace TW3Lib {

SupplierAisle::SupplierAisle(QObject* parent) : ChildRecord(parent) {}

TW3Lib::Aisle* SupplierAisle::Aisle()
{
    return m_aisle.get(m_application, AisleID());
}

void SupplierAisle::setAisle(TW3Lib::Aisle* aisle)
{
    m_aisle.set(aisle);
    write(column("AisleID"), aisle ? aisle->ID() : 0);
    Q_EMIT PropertyChange(QStringLiteral("Aisle"));
}

void SupplierAisle::setAisleID(qint32 id)
{
    // Writing the same id again keeps the aisle already held.
    if (id != AisleID())
        m_aisle.clear();
    write(column("AisleID"), id);
}

} // namespace TW3Lib
