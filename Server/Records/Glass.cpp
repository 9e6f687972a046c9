#include "Glass.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Glass, TW3Lib::Glass);

namespace TW3Lib {

Glass::Glass(QObject* parent) : ReferenceRecord(parent) {}

bool Glass::validate()
{
    return validateName(twErrGlassNoName);
}

QList<UsageCheck> Glass::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("glass_id")},
    };
}

} // namespace TW3Lib
