#include "ShoppingListIngredient.h"

#include "Quantities.h"

namespace TW3Lib {

ShoppingListIngredient::ShoppingListIngredient(QObject* parent) : ChildRecord(parent) {}

qint32 ShoppingListIngredient::IngredientID() const
{
    return longValue(QStringLiteral("ing_id"));
}

void ShoppingListIngredient::setIngredientID(qint32 id)
{
    writeColumn(QStringLiteral("ing_id"), id);
}

double ShoppingListIngredient::Quantity() const
{
    return doubleValue(QStringLiteral("qty_dec"));
}

void ShoppingListIngredient::setQuantity(double quantity)
{
    storeValue(QStringLiteral("qty"), quantity);
    writeColumn(QStringLiteral("qty_dec"), basServer::ParseQuantity(quantity, 2));
}

qint32 ShoppingListIngredient::UnitID() const
{
    return longValue(QStringLiteral("unit_id"));
}

void ShoppingListIngredient::setUnitID(qint32 id)
{
    writeColumn(QStringLiteral("unit_id"), id);
}

double ShoppingListIngredient::Cost() const
{
    return doubleValue(QStringLiteral("cost"));
}

void ShoppingListIngredient::setCost(double cost)
{
    writeColumn(QStringLiteral("cost"), cost);
}

qint32 ShoppingListIngredient::SupplierID() const
{
    return longValue(QStringLiteral("supp_id"));
}

void ShoppingListIngredient::setSupplierID(qint32 id)
{
    writeColumn(QStringLiteral("supp_id"), id);
}

qint32 ShoppingListIngredient::AisleID() const
{
    return longValue(QStringLiteral("department_id"));
}

void ShoppingListIngredient::setAisleID(qint32 id)
{
    writeColumn(QStringLiteral("department_id"), id);
}

qint32 ShoppingListIngredient::CouponID() const
{
    return longValue(QStringLiteral("coupon_id"));
}

void ShoppingListIngredient::setCouponID(qint32 id)
{
    writeColumn(QStringLiteral("coupon_id"), id);
}

QString ShoppingListIngredient::Coupon() const
{
    return textValue(QStringLiteral("coupon"));
}

void ShoppingListIngredient::setCoupon(const QString& code)
{
    writeColumn(QStringLiteral("coupon"), code);
}

bool ShoppingListIngredient::Override() const
{
    return flagValue(QStringLiteral("override_yn"));
}

void ShoppingListIngredient::setOverride(bool override)
{
    writeColumn(QStringLiteral("override_yn"), override);
}

double ShoppingListIngredient::ActualWeight() const
{
    return doubleValue(QStringLiteral("actual_weight"));
}

void ShoppingListIngredient::setActualWeight(double weight)
{
    writeColumn(QStringLiteral("actual_weight"), weight);
}

qint32 ShoppingListIngredient::ActualUnitID() const
{
    return longValue(QStringLiteral("actual_unit_id"));
}

void ShoppingListIngredient::setActualUnitID(qint32 id)
{
    writeColumn(QStringLiteral("actual_unit_id"), id);
}

void ShoppingListIngredient::setOrder(qint32 order)
{
    writeColumn(QStringLiteral("counter"), order);
}

} // namespace TW3Lib
