#include "Appellation.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Appellation, TW3Lib::Appellation);

namespace TW3Lib {

namespace {

// There is no code of its own for an appellation without a name.
constexpr qint32 kAppellationNoName = twRecordNotInserted;

} // namespace

Appellation::Appellation(QObject* parent) : ReferenceRecord(parent) {}

bool Appellation::validate()
{
    return validateName(kAppellationNoName);
}

QList<UsageCheck> Appellation::usageChecks() const
{
    return {
        {QStringLiteral("wines"), QStringLiteral("appellation_id")},
    };
}

} // namespace TW3Lib
