/*
 * Gives a location its own rules within the shared record flow: a name is required, and pantry,
 * equipment and cellar rows can count as uses of it. Reading the exercise flag may change the row.
 */
#include "Location.h"

#include "ItemFactory.h"
#include "Variant.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Location, TW3Lib::Location);

namespace TW3Lib {

Location::Location(QObject* parent) : ReferenceRecord(parent) {}

bool Location::validate()
{
    return validateName(twErrLocationNoName);
}

QList<UsageCheck> Location::usageChecks() const
{
    return {
        {QStringLiteral("cabinet"), QStringLiteral("location_id")},
        {QStringLiteral("equipment"), QStringLiteral("location_id")},
        {QStringLiteral("cellars"), QStringLiteral("location_id")},
    };
}

bool Location::IsExercise()
{
    const QString flagColumn = column("IsExercise").columnName();
    const QVariant flag = value(flagColumn);
    // Null and Empty both count as unset; a flag that already holds a value is not touched.
    if (Vb::isNull(flag) || Vb::isEmpty(flag))
        storeValue(flagColumn, false);
    return flagValue(flagColumn);
}

void Location::setIsExercise(bool exercise)
{
    write(column("IsExercise"), exercise);
}

} // namespace TW3Lib
