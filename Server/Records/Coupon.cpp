/*
 * Links a coupon to its supplier and shopping list, each kept both as a stored id and as a held
 * record that is fetched on first read. The supplier id is the parent id of ChildRecord, while the
 * shopping list id has a column of its own. Setting a record updates both sides and raises
 * PropertyChange; setting an id does so silently.
 */
#include "Coupon.h"

#include "ItemFactory.h"
#include "ShoppingList.h"
#include "Supplier.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Coupon, TW3Lib::Coupon);

namespace TW3Lib {

Coupon::Coupon(QObject* parent) : ChildRecord(parent) {}

Coupon::~Coupon() = default;

TW3Lib::Supplier* Coupon::Supplier()
{
    return m_supplier.get(m_application, SupplierID());
}

void Coupon::setSupplier(TW3Lib::Supplier* supplier)
{
    m_supplier.set(supplier);
    setParentID(supplier ? supplier->ID() : 0);
    Q_EMIT PropertyChange(QStringLiteral("Supplier"));
}

void Coupon::setSupplierID(qint32 id)
{
    // Compared before the new id is written, since afterwards the two would always match and a
    // stale supplier would stay held.
    if (id != SupplierID())
        m_supplier.clear();
    setParentID(id);
}

TW3Lib::ShoppingList* Coupon::ShoppingList()
{
    return m_shoppingList.get(m_application, ShoppingListID());
}

void Coupon::setShoppingList(TW3Lib::ShoppingList* list)
{
    m_shoppingList.set(list);
    write(column("ShoppingListID"), list ? list->ID() : 0);
    Q_EMIT PropertyChange(QStringLiteral("ShoppingList"));
}

void Coupon::setShoppingListID(qint32 id)
{
    if (id != ShoppingListID())
        m_shoppingList.clear();
    write(column("ShoppingListID"), id);
}

bool Coupon::Save()
{
    const bool saved = ChildRecord::Save();
    Q_EMIT WriteItem();
    return saved;
}

bool Coupon::Delete()
{
    if (ID() <= 0)
        return true;
    if (deleteCancelled())
        return false;
    return ChildRecord::Delete();
}

} // namespace TW3Lib
