/*
 * Adds to ReferenceRecord the error code for a nameless aisle and the places where aisles are
 * used.
 */
#include "Aisle.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Aisle, TW3Lib::Aisle);

namespace TW3Lib {

Aisle::Aisle(QObject* parent) : ReferenceRecord(parent) {}

bool Aisle::validate()
{
    return validateName(twErrAisleNoName);
}

QList<UsageCheck> Aisle::usageChecks() const
{
    // Each pair names a table and its column holding the aisle's id.
    return {
        {QStringLiteral("ingredients"), QStringLiteral("department_id")},
        {QStringLiteral("suppliers_departments"), QStringLiteral("department_id")},
        {QStringLiteral("suppliers_ingredients"), QStringLiteral("department_id")},
    };
}

} // namespace TW3Lib
