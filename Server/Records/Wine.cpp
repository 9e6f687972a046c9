/*
 * Resolves a wine's supplier from its stored id on first use and copes with databases that lack
 * the supplier column.
 */
#include "Wine.h"

#include "ItemFactory.h"
#include "Supplier.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Wine, TW3Lib::Wine);

namespace TW3Lib {

Wine::Wine(QObject* parent) : MainRecord(parent) {}

TW3Lib::Supplier* Wine::Supplier()
{
    if (!m_supplier) {
        // Parented to the wine, so Qt frees it with the wine; a supplier set by a caller is not
        // reparented.
        auto* supplier = new TW3Lib::Supplier(this);
        supplier->Init(m_application);
        m_supplier = supplier;
    }
    if (m_supplier->ID() == 0 && SupplierID() > 0)
        m_supplier->Load(SupplierID());
    return m_supplier;
}

void Wine::setSupplier(TW3Lib::Supplier* supplier)
{
    m_supplier = supplier;
    // A file made before wines kept their supplier has no place for it.
    const QString supplierColumn = column("SupplierID").columnName();
    // Without the column the supplier is held in memory alone, and SupplierID goes on answering 0.
    if (hasColumn(supplierColumn))
        storeValue(supplierColumn, supplier ? supplier->ID() : 0);
}

qint32 Wine::SupplierID() const
{
    const QString supplierColumn = column("SupplierID").columnName();
    return hasColumn(supplierColumn) ? longValue(supplierColumn) : 0;
}

bool Wine::validate()
{
    return validateName(twErrWineNoName);
}

} // namespace TW3Lib
