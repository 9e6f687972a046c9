/*
 * Supplies a meal type's name check, the columns that count as its use, and access to its order
 * number.
 */
#include "MealType.h"

#include "ItemFactory.h"
#include "Variant.h"
#include "basServer.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::MealType, TW3Lib::MealType);

namespace TW3Lib {

MealType::MealType(QObject* parent) : ReferenceRecord(parent) {}

bool MealType::validate()
{
    return validateName(twErrMealTypeNoName);
}

QList<UsageCheck> MealType::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("mealtype_id")},
        {QStringLiteral("mealplans_items"), QStringLiteral("mealtype_id")},
    };
}

qint16 MealType::Order() const
{
    // NzVariant comes first, so that an order never set does not reach CInt as Null.
    return Vb::CInt(basServer::NzVariant(rawValue(column("Order"))));
}

void MealType::setOrder(qint16 order)
{
    store(column("Order"), order);
}

} // namespace TW3Lib
