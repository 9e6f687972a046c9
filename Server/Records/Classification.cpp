/*
 * Supplies the rules particular to a wine classification: it needs a name, and wines naming it in
 * classification_id count as its uses.
 */
#include "Classification.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Classification, TW3Lib::Classification);

namespace TW3Lib {

Classification::Classification(QObject* parent) : ReferenceRecord(parent) {}

bool Classification::validate()
{
    return validateName(twErrClassificationNoName);
}

QList<UsageCheck> Classification::usageChecks() const
{
    return {
        {QStringLiteral("wines"), QStringLiteral("classification_id")},
    };
}

} // namespace TW3Lib
