#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

namespace SupplierAisleColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"counter", "Order", Long, Silent},
    {"department_id", "AisleID", Long, Silent},
};
} // namespace SupplierAisleColumns

// One aisle of a supplier's shop in the order the shop is walked. A row of the table
// "suppliers_departments".
class SupplierAisle : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 Order READ Order WRITE setOrder)

public:
    RECORD_COLUMNS(SupplierAisleColumns::table)

    explicit SupplierAisle(QObject* parent = nullptr);

    int Class() const override { return twSupplierAisle; }

    // The place in the walk through the shop ("counter").
    RECORD_COLUMN(qint32, Order, setOrder)

    // Library-internal.
    RECORD_COLUMN(qint32, AisleID, setAisleID)

protected:
    QString tableName() const override { return QStringLiteral("suppliers_departments"); }
    QString parentColumn() const override { return QStringLiteral("supp_id"); }
};

} // namespace TW3Lib
