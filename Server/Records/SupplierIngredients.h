#pragma once

#include "RecordCollection.h"
#include "SupplierIngredient.h"

namespace TW3Lib {

// The price list of one supplier: one line per ingredient, in the order they were added or
// read, saved with the supplier. Its Parent is the Supplier.
class SupplierIngredients : public RecordCollection<SupplierIngredient>
{
    Q_OBJECT

public:
    explicit SupplierIngredients(QObject* parent = nullptr);

    int Class() const override { return twSupplierIngredients; }

    // The ingredient's listed line is used again (its deletion flag cleared, its key and place
    // kept), else a new line is appended under Key (its own GUID key when Key is empty; Key
    // is not written back). The line gets the ingredient, aisle, cost, quantity and unit, and
    // an aisle the supplier's shop does not list is appended to its aisles. None after an
    // error.
    Q_INVOKABLE TW3Lib::SupplierIngredient* Add(qint32 IngredientID, qint32 AisleID, double Cost,
                                                const QVariant& Quantity, qint32 UnitID,
                                                const QString& Key = QString());
    // The first line of the ingredient, flagged lines included; none when it is not listed.
    Q_INVOKABLE TW3Lib::SupplierIngredient* ItemByIngredientID(qint32 IngredientID) const;

    // Library-internal: the 1-based position of the ingredient's first line, 0 when none.
    int IndexOfIngredient(qint32 IngredientID) const;
    // Appends the supplier's stored lines. A read that failed is read again by the next Load,
    // without listing twice the lines it had read.
    bool Load(qint32 SupplierID) override;

protected:
    QString loadStatement() const override;
    bool yieldsWhileLoading() const override { return true; }

private:
    // The supplier's shop gets an entry for an aisle it does not list yet.
    void listAisleAtSupplier(qint32 aisleId) const;

    bool m_loadFailed = false;
};

} // namespace TW3Lib
