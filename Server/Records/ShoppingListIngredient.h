#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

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
    {"actual_weight", "ActualWeight", Double, Silent},
    {"actual_unit_id", "ActualUnitID", Long, Silent},
    {"counter", "Order", Variant, Silent},
    {"qty_dec", "Quantity", Double, Silent},
    // The quantity as it was given, beside its number.
    {"qty", "QuantityAsEntered", Variant, Silent},
};
} // namespace ShoppingListIngredientColumns

// One line of a shopping list (a row of "shopping_ingredients"): an ingredient to buy, its
// quantity in a unit, its cost, where it is bought, and its weight in a measuring unit (the
// actual unit), -1 and -1 when the ingredient has no measure of the unit.
class ShoppingListIngredient : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 IngredientID READ IngredientID)
    Q_PROPERTY(double Quantity READ Quantity WRITE setQuantity STORED false)
    Q_PROPERTY(qint32 UnitID READ UnitID)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)
    Q_PROPERTY(double ActualWeight READ ActualWeight)
    Q_PROPERTY(qint32 ActualUnitID READ ActualUnitID)

public:
    RECORD_COLUMNS(ShoppingListIngredientColumns::table)

    explicit ShoppingListIngredient(QObject* parent = nullptr);

    int Class() const override { return twShoppingListIngredient; }

    RECORD_COLUMN(qint32, IngredientID, setIngredientID)
    double Quantity() const;
    void setQuantity(double quantity);
    RECORD_COLUMN(qint32, UnitID, setUnitID)
    RECORD_COLUMN(double, Cost, setCost)
    RECORD_COLUMN(qint32, SupplierID, setSupplierID)
    RECORD_COLUMN(qint32, AisleID, setAisleID)
    RECORD_COLUMN(qint32, CouponID, setCouponID)
    // The coupon's code as the line shows it: a coupon's name or a code typed for the line.
    RECORD_COLUMN(QString, Coupon, setCoupon)
    // The line is bought whatever the pantry holds.
    RECORD_COLUMN(bool, Override, setOverride)
    RECORD_COLUMN(double, ActualWeight, setActualWeight)
    RECORD_COLUMN(qint32, ActualUnitID, setActualUnitID)
    // The position in the list ("counter").
    void setOrder(qint32 order);

protected:
    QString tableName() const override { return QStringLiteral("shopping_ingredients"); }
    QString parentColumn() const override { return QStringLiteral("shopping_id"); }
};

} // namespace TW3Lib
