#include "MealType.h"

#include "ItemFactory.h"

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

} // namespace TW3Lib
