#include "Cuisine.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Cuisine, TW3Lib::Cuisine);

namespace TW3Lib {

Cuisine::Cuisine(QObject* parent) : ReferenceRecord(parent) {}

bool Cuisine::validate()
{
    return validateName(twErrCuisineNoName);
}

QList<UsageCheck> Cuisine::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("cuisine_id")},
    };
}

} // namespace TW3Lib
