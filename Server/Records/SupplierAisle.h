#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

// One aisle of a supplier's shop in the order the shop is walked. A row of the table
// "suppliers_departments".
class SupplierAisle : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 Order READ Order WRITE setOrder)

public:
    explicit SupplierAisle(QObject* parent = nullptr);

    int Class() const override { return twSupplierAisle; }

    // The place in the walk through the shop ("counter").
    qint32 Order() const;
    void setOrder(qint32 order);

    // Library-internal.
    qint32 AisleID() const;
    void setAisleID(qint32 aisleId);

protected:
    QString tableName() const override { return QStringLiteral("suppliers_departments"); }
    QString parentColumn() const override { return QStringLiteral("supp_id"); }
};

} // namespace TW3Lib
