#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

// One line of a shopping list (a row of "shopping_ingredients"): an ingredient to buy, its
// quantity in a unit, its cost, where it is bought, and its weight in a measuring unit (the
// actual unit), -1 and -1 when the ingredient has no measure of the unit.
class ShoppingListIngredient : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint32 IngredientID READ IngredientID)
    Q_PROPERTY(double Quantity READ Quantity WRITE setQuantity)
    Q_PROPERTY(qint32 UnitID READ UnitID)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)
    Q_PROPERTY(double ActualWeight READ ActualWeight)
    Q_PROPERTY(qint32 ActualUnitID READ ActualUnitID)

public:
    explicit ShoppingListIngredient(QObject* parent = nullptr);

    int Class() const override { return twShoppingListIngredient; }

    qint32 IngredientID() const;
    void setIngredientID(qint32 id);
    double Quantity() const;
    void setQuantity(double quantity);
    qint32 UnitID() const;
    void setUnitID(qint32 id);
    double Cost() const;
    void setCost(double cost);
    qint32 SupplierID() const;
    void setSupplierID(qint32 id);
    qint32 AisleID() const;
    void setAisleID(qint32 id);
    qint32 CouponID() const;
    void setCouponID(qint32 id);
    // The coupon's code as the line shows it: a coupon's name or a code typed for the line.
    QString Coupon() const;
    void setCoupon(const QString& code);
    // The line is bought whatever the pantry holds.
    bool Override() const;
    void setOverride(bool override);
    double ActualWeight() const;
    void setActualWeight(double weight);
    qint32 ActualUnitID() const;
    void setActualUnitID(qint32 id);
    // The position in the list ("counter").
    void setOrder(qint32 order);

protected:
    QString tableName() const override { return QStringLiteral("shopping_ingredients"); }
    QString parentColumn() const override { return QStringLiteral("shopping_id"); }
};

} // namespace TW3Lib
