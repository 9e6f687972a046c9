/*
 * Requires a name before a wine region is saved and blocks its deletion while a wine refers to it
 * through region_id.
 */
#include "Region.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Region, TW3Lib::Region);

namespace TW3Lib {

Region::Region(QObject* parent) : ReferenceRecord(parent) {}

bool Region::validate()
{
    return validateName(twErrRegionNoName);
}

QList<UsageCheck> Region::usageChecks() const
{
    return {
        {QStringLiteral("wines"), QStringLiteral("region_id")},
    };
}

} // namespace TW3Lib
