/*
 * Holds a supplier's price lines and finds them by ingredient, so that Add changes a listed line
 * instead of adding a second one. Add also makes sure that the supplier's shop lists the line's
 * aisle. Load remembers a failed read, and the next call clears out what that read left before
 * reading again.
 */
#include "SupplierIngredients.h"

#include "Application.h"
#include "LifeGuard.h"
#include "Supplier.h"
#include "SupplierAisles.h"

namespace TW3Lib {

SupplierIngredients::SupplierIngredients(QObject* parent)
    : RecordCollection<SupplierIngredient>(parent)
{
}

QString SupplierIngredients::loadStatement() const
{
    return QStringLiteral("SELECT id FROM suppliers_ingredients WHERE supp_id = ?");
}

bool SupplierIngredients::Load(qint32 SupplierID)
{
    if (m_loadFailed) {
        // The lines the failed read listed are read again.
        for (int position = Count(); position >= 1; --position) {
            // Walked from the end, because taking a line out moves the later ones down. Unsaved
            // lines (id 0) and changed lines stay.
            const SupplierIngredient* line = item(position);
            if (line->ID() > 0 && !line->IsChanged())
                takeOut(position);
        }
    }
    // Loading yields, so the list may be destroyed meanwhile; its members must not be touched
    // then.
    const Platform::LifeGuard self(this);
    const bool loaded = RecordCollectionBase::Load(SupplierID);
    if (!self.alive())
        return false;
    m_loadFailed = !loaded;
    return loaded;
}

int SupplierIngredients::IndexOfIngredient(qint32 IngredientID) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->IngredientID() == IngredientID)
            return position;
    }
    return 0;
}

SupplierIngredient* SupplierIngredients::ItemByIngredientID(qint32 IngredientID) const
{
    const int position = IndexOfIngredient(IngredientID);
    return position > 0 ? item(position) : nullptr;
}

SupplierIngredient* SupplierIngredients::Add(qint32 IngredientID, qint32 AisleID, double Cost,
                                             const QVariant& Quantity, qint32 UnitID,
                                             const QString& Key)
{
    SupplierIngredient* line = ItemByIngredientID(IngredientID);
    const bool listed = line != nullptr;
    try {
        if (listed) {
            line->setToDelete(false);
        } else {
            line = new SupplierIngredient();
            line->Init(m_application);
        }
        line->setIngredientID(IngredientID);
        line->setAisleID(AisleID);
        line->setCost(Cost);
        line->setQuantity(Quantity);
        line->setUnitID(UnitID);
        listAisleAtSupplier(AisleID);
        if (!listed)
            AddItem(line, Key.isEmpty() ? line->Key() : Key);
        return line;
    } catch (const std::exception& error) {
        // A new line is deleted only while the list does not hold it. A reused line stays listed,
        // with the values set before the error.
        if (!listed && indexOfItem(line) == 0)
            delete line;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

void SupplierIngredients::listAisleAtSupplier(qint32 aisleId) const
{
    auto* supplier = qobject_cast<Supplier*>(Parent());
    // Without a Supplier as parent there is no shop to extend, and the line is added all the same.
    if (!supplier)
        return;
    SupplierAisles* aisles = supplier->Aisles();
    // With three aisles listed, the new one gets order 4.
    if (aisles->IndexOfAisle(aisleId) == 0)
        aisles->Add(aisleId, aisles->Count() + 1);
}

} // namespace TW3Lib
