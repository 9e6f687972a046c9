#pragma once

#include "ChildRecord.h"
#include "HeldRecord.h"

namespace TW3Lib {

class Aisle;

namespace SupplierAisleColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    // Only a different order is stored, marked and announced.
    {"counter", "Order", Long, AfterDifference},
    {"department_id", "AisleID", Long, Silent},
};
} // namespace SupplierAisleColumns

// One aisle of a supplier's shop in the order the shop is walked. A row of the table
// "suppliers_departments".
class SupplierAisle : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 Order READ Order WRITE setOrder)
    Q_PROPERTY(TW3Lib::Aisle* Aisle READ Aisle WRITE setAisle STORED false)
    Q_MOC_INCLUDE("Aisle.h")

public:
    RECORD_COLUMNS(SupplierAisleColumns::table)

    explicit SupplierAisle(QObject* parent = nullptr);

    int Class() const override { return twSupplierAisle; }

    // The place in the walk through the shop ("counter").
    RECORD_COLUMN(qint32, Order, setOrder)

    // The aisle, read on first use; an empty one (id 0) when none is set. The let keeps the
    // given aisle (the caller's), stores its id and raises PropertyChange("Aisle").
    TW3Lib::Aisle* Aisle();
    void setAisle(TW3Lib::Aisle* aisle);

    // Library-internal. A different id drops the aisle held.
    RECORD_COLUMN_READ(qint32, AisleID)
    void setAisleID(qint32 id);
    qint32 SupplierID() const { return ParentID(); }
    void setSupplierID(qint32 id) { setParentID(id); }

protected:
    QString tableName() const override { return QStringLiteral("suppliers_departments"); }
    QString parentColumn() const override { return QStringLiteral("supp_id"); }

private:
    HeldRecord<TW3Lib::Aisle> m_aisle;
};

} // namespace TW3Lib
