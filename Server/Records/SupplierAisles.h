#pragma once

#include "RecordCollection.h"
#include "SupplierAisle.h"

namespace TW3Lib {

// The aisles of a supplier's shop, in their order; saved with the supplier.
class SupplierAisles : public RecordCollection<SupplierAisle>
{
    Q_OBJECT

public:
    explicit SupplierAisles(QObject* parent = nullptr);

    int Class() const override { return twSupplierAisles; }

    // The listed entry of the aisle is used again (its deletion flag cleared), else a new one
    // is added under Key (its own GUID key, handed back, when empty); then it gets the aisle
    // and the order, where 0 places a new entry at the end (the order is a byte: a list of 255
    // entries gives 0). None after an error.
    Q_INVOKABLE TW3Lib::SupplierAisle* Add(qint32 AisleID, qint32 Order = 0,
                                           QString* Key = nullptr);

    // Library-internal: the 1-based position of the first entry of the aisle, 0 when none.
    int IndexOfAisle(qint32 AisleID) const;

protected:
    QString loadStatement() const override;
    bool yieldsWhileLoading() const override { return true; }
};

} // namespace TW3Lib
