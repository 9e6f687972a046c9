#include "Equipment.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::EquipmentResource, TW3Lib::Equipment);

namespace TW3Lib {

Equipment::Equipment(QObject* parent) : ReferenceRecord(parent) {}

bool Equipment::validate()
{
    return validateName(twErrEquipmentNoName);
}

QList<UsageCheck> Equipment::usageChecks() const
{
    return {
        {QStringLiteral("exercises"), QStringLiteral("equipment_id")},
    };
}

} // namespace TW3Lib
