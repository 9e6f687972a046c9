#pragma once

#include "ChildRecord.h"

#include <QPointer>

namespace TW3Lib {

class Aisle;
class Conversion;
class Ingredient;
class Supplier;

namespace ShoppingListIngredientColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"ing_id", "IngredientID", Long, Silent},
    {"unit_id", "UnitID", Long, Silent},
    {"cost", "Cost", Double, Silent},
    {"supp_id", "SupplierID", Long, Silent},
    {"department_id", "AisleID", Long, Silent},
    {"coupon_id", "CouponID", Long, Silent},
    {"coupon", "Coupon", Text, Silent},
    {"override_yn", "Override", Boolean, Silent},
    {"actual_weight", "Weight", Double, Silent},
    {"actual_unit_id", "ActualUnitID", Long, Silent},
    {"counter", "Order", Variant, Silent},
    // The quantity as it was given (a number or a fraction text), and its number beside it.
    {"qty", "Quantity", Variant, Silent},
    {"qty_dec", "QuantityDecimal", Double, Silent},
    {"total", "Total", Double, Silent},
    {"estimate_yn", "IsEstimate", Boolean, Silent},
    {"actual_qty", "ActualQuantity", Double, Silent},
    {"last_reconcile_date", "LastReconcileDate", Variant, Silent},
    {"next_reconcile_date", "NextReconcileDate", Variant, Silent},
};
} // namespace ShoppingListIngredientColumns

// One line of a shopping list (a row of "shopping_ingredients"): an ingredient to buy, its
// quantity in a unit, its cost, where it is bought, and its weight in a measuring unit (the
// actual unit), -1 and -1 when the ingredient has no measure of the unit. Reconcile books what
// was bought into the pantry.
class ShoppingListIngredient : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 IngredientID READ IngredientID STORED false)
    Q_PROPERTY(QVariant Quantity READ Quantity WRITE setQuantity STORED false)
    Q_PROPERTY(qint32 UnitID READ UnitID STORED false)
    Q_PROPERTY(double Cost READ Cost WRITE setCost STORED false)
    Q_PROPERTY(QString Capacity READ Capacity STORED false)
    Q_PROPERTY(double Total READ Total STORED false)
    Q_PROPERTY(bool IsEstimate READ IsEstimate WRITE setIsEstimate)
    Q_PROPERTY(QString Coupon READ Coupon WRITE setCoupon)
    Q_PROPERTY(TW3Lib::Ingredient* Ingredient READ Ingredient WRITE setIngredient STORED false)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit WRITE setUnit STORED false)
    Q_PROPERTY(TW3Lib::Aisle* Aisle READ Aisle WRITE setAisle STORED false)
    Q_PROPERTY(TW3Lib::Supplier* Supplier READ Supplier WRITE setSupplier STORED false)
    Q_PROPERTY(TW3Lib::Conversion* ActualUnit READ ActualUnit WRITE setActualUnit STORED false)
    Q_PROPERTY(double Weight READ Weight WRITE setWeight)
    Q_PROPERTY(qint32 ActualUnitID READ ActualUnitID STORED false)
    Q_PROPERTY(double ActualQuantity READ ActualQuantity)
    Q_PROPERTY(QVariant LastReconcileDate READ LastReconcileDate)
    Q_PROPERTY(QVariant NextReconcileDate READ NextReconcileDate)
    Q_PROPERTY(bool IsValid READ IsValid STORED false)
    Q_MOC_INCLUDE("Aisle.h")
    Q_MOC_INCLUDE("Conversion.h")
    Q_MOC_INCLUDE("Ingredient.h")
    Q_MOC_INCLUDE("Supplier.h")

public:
    RECORD_COLUMNS(ShoppingListIngredientColumns::table)

    explicit ShoppingListIngredient(QObject* parent = nullptr);
    ~ShoppingListIngredient() override;

    int Class() const override { return twShoppingListIngredient; }

    // Books a purchase of Quantity of UnitID at Cost each, one unit weighing Weight of
    // ActualUnitID: restocks the pantry, teaches the ingredient a purchase measure and stock
    // levels, tells the supplier, stamps the line and marks its coupon used, all stored in one
    // transaction. 0, or -53 when anything could not be stored (then nothing is). With
    // GetEstimate only the pantry's resulting capacity and cost come back; nothing changes.
    Q_INVOKABLE qint32 Reconcile(double Quantity, qint32 UnitID, double Cost, double Weight,
                                 qint32 ActualUnitID, const QVariant& PurchaseDate = QVariant(),
                                 bool GetEstimate = false, QString* EstimateCapacity = nullptr,
                                 double* EstimateTotal = nullptr);

    // The cost of one unit; the let also keeps the total.
    double Cost() const { return read<double>(column("Cost")); }
    void setCost(double cost);
    // The quantity in the user's quantity form; the let keeps the text, its number and the
    // total.
    QVariant Quantity() const;
    void setQuantity(const QVariant& quantity);
    // The shown quantity with the unit's abbreviation (1 or less) or plural; the unit's name
    // alone for an abstract unit.
    QString Capacity();
    // Cost times the shown quantity's number.
    double Total() const;
    RECORD_COLUMN(bool, IsEstimate, setIsEstimate)
    // The coupon's code as the line shows it: a coupon's name or a code typed for the line.
    RECORD_COLUMN(QString, Coupon, setCoupon)
    RECORD_COLUMN_READ(double, Weight)
    void setWeight(double weight) { writeFinite(column("Weight"), weight); }
    RECORD_COLUMN_READ(double, ActualQuantity)
    RECORD_COLUMN_READ(QVariant, LastReconcileDate)
    RECORD_COLUMN_READ(QVariant, NextReconcileDate)
    // The line's unit can be related to the ingredient: the ingredient has a purchase measure
    // of it, or the deciding unit (the actual unit when set) is convertible and not abstract.
    bool IsValid();

    // The related records, made on first read and loaded by the line's id; an empty record
    // (id 0) when the line names none. A let keeps the given record when its id is the line's,
    // else only its id (the next read loads that id afresh); the record stays the caller's.
    TW3Lib::Ingredient* Ingredient();
    void setIngredient(TW3Lib::Ingredient* ingredient);
    TW3Lib::Conversion* Unit();
    void setUnit(TW3Lib::Conversion* unit);
    TW3Lib::Aisle* Aisle();
    void setAisle(TW3Lib::Aisle* aisle);
    TW3Lib::Supplier* Supplier();
    void setSupplier(TW3Lib::Supplier* supplier);
    TW3Lib::Conversion* ActualUnit();
    void setActualUnit(TW3Lib::Conversion* unit);

    // Library-internal. The id setters drop the related record when the id changes.
    qint32 ShoppingListID() const { return ParentID(); }
    void setShoppingListID(qint32 id) { setParentID(id); }
    qint32 IngredientID() const;
    void setIngredientID(qint32 id);
    qint32 UnitID() const;
    void setUnitID(qint32 id);
    qint32 AisleID() const;
    void setAisleID(qint32 id);
    qint32 SupplierID() const;
    void setSupplierID(qint32 id);
    qint32 ActualUnitID() const;
    void setActualUnitID(qint32 id);
    RECORD_COLUMN(qint32, CouponID, setCouponID)
    // The line is bought whatever the pantry holds.
    RECORD_COLUMN(bool, Override, setOverride)
    void setActualQuantity(double quantity) { writeFinite(column("ActualQuantity"), quantity); }
    void setTotal(double total) { writeFinite(column("Total"), total); }
    void setLastReconcileDate(const QVariant& date) { write(column("LastReconcileDate"), date); }
    void setNextReconcileDate(const QVariant& date) { write(column("NextReconcileDate"), date); }
    // The quantity's number as stored.
    double QuantityDecimal() const { return read<double>(column("QuantityDecimal")); }
    // The position in the list ("counter").
    void setOrder(qint32 order) { write(column("Order"), order); }
    // A new, unstored line with this line's figures, ids, coupon and key; the caller owns it.
    TW3Lib::ShoppingListIngredient* Clone() const;
    // Reads the row and brings quantity and unit into the user's measure system.
    bool Load(qint32 ID) override;
    // Stores the row, then points the ingredient's pantry item at the list, gives the
    // ingredient the line's aisle when it has none and files the coupon under the list.
    bool Save() override;
    // Save without pointing the pantry item at the list: the list's save points the items of
    // all its lines at once.
    bool saveLeavingPantry();
    // The rest of saveLeavingPantry once the list inserted the row with its other lines.
    bool insertedLeavingPantry();

protected:
    QString tableName() const override { return QStringLiteral("shopping_ingredients"); }
    QString parentColumn() const override { return QStringLiteral("shopping_id"); }

private:
    void writeId(const RecordColumn& idColumn, qint32 id, QPointer<QObject>& held);
    void tellListIngredientChanged();
    bool saveRow(bool pointPantry);
    bool afterStored(bool pointPantry);
    void convertToUsersSystem();
    void giveIngredientTheAisle();
    void pointPantryAtList();
    bool fileCouponUnderList();
    bool markCouponUsed();
    bool reconcile(double quantity, qint32 unitId, double cost, double weight, qint32 actualUnitId,
                   const QVariant& purchaseDate, bool estimate, QString* estimateCapacity,
                   double* estimateTotal);
    bool storeReconciled();
    TW3Lib::Supplier* storedSupplier() const;
    void forgetUnstored();

    QPointer<QObject> m_ingredient;
    QPointer<QObject> m_unit;
    QPointer<QObject> m_aisle;
    QPointer<QObject> m_supplier;
    QPointer<QObject> m_actualUnit;
};

} // namespace TW3Lib
