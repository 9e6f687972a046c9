#pragma once

#include "ChildRecord.h"
#include "HeldRecord.h"

namespace TW3Lib {

class ShoppingList;
class Supplier;

namespace CouponColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"name", "Code", Text, After},
    {"shopping_id", "ShoppingListID", Long, Silent},
    {"notes", "Notes", Text, After},
    {"comments", "Comments", Text, After},
    {"date_expires", "DateExpires", Variant, After},
    {"link", "Link", Text, After},
    {"source", "Source", Text, After},
    {"flag_yn", "IsFlagged", Boolean, After},
    {"used_yn", "IsUsed", Boolean, After},
};
} // namespace CouponColumns

// A discount voucher of a supplier: a row of the table "suppliers_coupons". Saved on its own
// (the coupon list) or with its supplier, inside the supplier's transaction.
class Coupon : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Code READ Code WRITE setCode)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(QString Comments READ Comments WRITE setComments)
    Q_PROPERTY(QVariant DateExpires READ DateExpires WRITE setDateExpires)
    Q_PROPERTY(QString Link READ Link WRITE setLink)
    Q_PROPERTY(QString Source READ Source WRITE setSource)
    Q_PROPERTY(bool IsFlagged READ IsFlagged WRITE setIsFlagged)
    Q_PROPERTY(bool IsUsed READ IsUsed WRITE setIsUsed)
    Q_PROPERTY(TW3Lib::Supplier* Supplier READ Supplier WRITE setSupplier STORED false)
    Q_PROPERTY(
        TW3Lib::ShoppingList* ShoppingList READ ShoppingList WRITE setShoppingList STORED false)
    Q_MOC_INCLUDE("ShoppingList.h")
    Q_MOC_INCLUDE("Supplier.h")

public:
    RECORD_COLUMNS(CouponColumns::table)

    explicit Coupon(QObject* parent = nullptr);
    ~Coupon() override;

    int Class() const override { return twCoupon; }

    // The code printed on the voucher (the row's name).
    RECORD_COLUMN(QString, Code, setCode)
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN(QString, Comments, setComments)
    RECORD_COLUMN(QVariant, DateExpires, setDateExpires)
    RECORD_COLUMN(QString, Link, setLink)
    RECORD_COLUMN(QString, Source, setSource)
    RECORD_COLUMN(bool, IsFlagged, setIsFlagged)
    RECORD_COLUMN(bool, IsUsed, setIsUsed)

    // The supplier and the shopping list the coupon is for, read on first use; empty ones (id
    // 0) when none. A let keeps the given record (the caller's), stores its id and raises
    // PropertyChange("Supplier") or ("ShoppingList").
    TW3Lib::Supplier* Supplier();
    void setSupplier(TW3Lib::Supplier* supplier);
    TW3Lib::ShoppingList* ShoppingList();
    void setShoppingList(TW3Lib::ShoppingList* list);

    // Stores the row (no validation, no transaction of its own) and raises WriteItem, also
    // when the row was refused.
    bool Save() override;
    // Deletes the row for good: true for a coupon never stored (no event); false when a
    // BeforeDelete handler cancels or the delete fails.
    bool Delete() override;

    // Library-internal. Written without events; a different id drops the record held.
    qint32 SupplierID() const { return ParentID(); }
    void setSupplierID(qint32 id);
    RECORD_COLUMN_READ(qint32, ShoppingListID)
    void setShoppingListID(qint32 id);

protected:
    QString tableName() const override { return QStringLiteral("suppliers_coupons"); }
    QString parentColumn() const override { return QStringLiteral("supp_id"); }

private:
    HeldRecord<TW3Lib::Supplier> m_supplier;
    HeldRecord<TW3Lib::ShoppingList> m_shoppingList;
};

} // namespace TW3Lib
