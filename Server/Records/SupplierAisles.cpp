/*
 * Loads a supplier's aisles by their stored order and adds or reuses entries by aisle id. Add
 * looks the aisle up first, so it does not list an aisle a second time. Positions count from 1,
 * which leaves 0 free to mean "not listed".
 */
#include "SupplierAisles.h"

#include "Application.h"

namespace TW3Lib {

SupplierAisles::SupplierAisles(QObject* parent) : RecordCollection<SupplierAisle>(parent) {}

QString SupplierAisles::loadStatement() const
{
    return QStringLiteral(
        "SELECT id FROM suppliers_departments WHERE supp_id = ? ORDER BY counter");
}

int SupplierAisles::IndexOfAisle(qint32 AisleID) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->AisleID() == AisleID)
            return position;
    }
    return 0;
}

SupplierAisle* SupplierAisles::Add(qint32 AisleID, qint32 Order, QString* Key)
{
    // A reused entry takes Order as given, so 0 stays 0 here. For a new entry 0 means the end:
    // with three entries listed it gets 4.
    if (const int position = IndexOfAisle(AisleID); position > 0) {
        SupplierAisle* listed = item(position);
        listed->setToDelete(false);
        listed->setAisleID(AisleID);
        listed->setOrder(Order);
        return listed;
    }
    auto* entry = new SupplierAisle();
    try {
        entry->Init(m_application);
        entry->setAisleID(AisleID);
        // The order is a byte: the 256th entry wraps to 0.
        entry->setOrder(Order == 0 ? static_cast<quint8>(Count() + 1) : Order);
    } catch (const std::exception& error) {
        delete entry;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    return static_cast<SupplierAisle*>(appendNew(entry, Key));
}

} // namespace TW3Lib
