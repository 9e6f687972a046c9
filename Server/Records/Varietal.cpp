/*
 * Supplies a varietal's name check and the place where its use is looked up: the wines that carry
 * its id.
 */
#include "Varietal.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Varietal, TW3Lib::Varietal);

namespace TW3Lib {

Varietal::Varietal(QObject* parent) : ReferenceRecord(parent) {}

bool Varietal::validate()
{
    return validateName(twErrVarietalNoName);
}

QList<UsageCheck> Varietal::usageChecks() const
{
    return {
        {QStringLiteral("wines"), QStringLiteral("varietal_id")},
    };
}

} // namespace TW3Lib
