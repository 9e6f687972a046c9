#include "ShoppingListIngredients.h"

#include "Application.h"
#include "Coupon.h"
#include "Ingredient.h"
#include "Record.h"

namespace TW3Lib {

namespace {

qint32 idOf(QObject* record)
{
    auto* known = qobject_cast<Record*>(record);
    return known ? known->ID() : 0;
}

} // namespace

ShoppingListIngredients::ShoppingListIngredients(QObject* parent)
    : RecordCollection<ShoppingListIngredient>(parent)
{
}

QString ShoppingListIngredients::loadStatement() const
{
    return QStringLiteral(
        "SELECT id FROM shopping_ingredients WHERE shopping_id = ? ORDER BY counter");
}

ShoppingListIngredient* ShoppingListIngredients::Add(TW3Lib::Ingredient* Ingredient, double Cost,
                                                     double Quantity, qint32 UnitID,
                                                     QObject* Supplier, QObject* Aisle,
                                                     const QVariant& Coupon, double ActualWeight,
                                                     qint32 ActualUnitID, bool Override,
                                                     bool Replace, QString* Key)
{
    try {
        const qint32 ingredientId = Ingredient ? Ingredient->ID() : 0;
        for (ShoppingListIngredient* line : *this) {
            if (line->ToDelete() || line->IngredientID() != ingredientId ||
                line->UnitID() != UnitID)
                continue;
            line->setQuantity(Replace ? Quantity : line->QuantityDecimal() + Quantity);
            line->setCost(Replace ? Cost : line->Cost() + Cost);
            return line;
        }
        auto* line = new ShoppingListIngredient();
        line->Init(m_application);
        line->setIngredientID(ingredientId);
        line->setQuantity(Quantity);
        line->setUnitID(UnitID);
        line->setCost(Cost);
        line->setSupplierID(idOf(Supplier));
        line->setAisleID(idOf(Aisle));
        if (QObject* coupon = Coupon.value<QObject*>()) {
            line->setCouponID(idOf(coupon));
            auto* known = qobject_cast<TW3Lib::Coupon*>(coupon);
            line->setCoupon(known ? known->Code() : QString());
        } else {
            line->setCoupon(Coupon.toString().trimmed());
        }
        line->setWeight(ActualWeight);
        line->setActualUnitID(ActualUnitID);
        line->setOverride(Override);
        line->setOrder(Count() + 1);
        const QString key = Key && !Key->isEmpty() ? *Key : line->Key();
        try {
            AddItem(line, key);
        } catch (...) {
            delete line;
            throw;
        }
        if (Key)
            *Key = key;
        return line;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
