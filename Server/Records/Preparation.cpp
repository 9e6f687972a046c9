/*
 * Supplies a preparation's name check, its time, and the recipe tables whose rows count as its
 * use.
 */
#include "Preparation.h"

#include "ItemFactory.h"
#include "Variant.h"
#include "basServer.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Preparation, TW3Lib::Preparation);

namespace TW3Lib {

Preparation::Preparation(QObject* parent) : ReferenceRecord(parent) {}

bool Preparation::validate()
{
    return validateName(twErrPreparationNoName);
}

QList<UsageCheck> Preparation::usageChecks() const
{
    return {
        {QStringLiteral("recipes_items"), QStringLiteral("prep_id")},
        {QStringLiteral("recipes_items_preparation"), QStringLiteral("preparation_id")},
    };
}

qint16 Preparation::Time() const
{
    // NzVariant turns an unset time into a value that CInt can convert, giving 0.
    return Vb::CInt(basServer::NzVariant(rawValue(column("Time"))));
}

void Preparation::setTime(qint16 time)
{
    write(column("Time"), time);
}

} // namespace TW3Lib
