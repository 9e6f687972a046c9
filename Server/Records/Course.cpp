/*
 * Supplies what ReferenceRecord needs for a course: the name check, the columns elsewhere that
 * refer to a course, and its order number.
 */
#include "Course.h"

#include "ItemFactory.h"
#include "Variant.h"
#include "basServer.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Course, TW3Lib::Course);

namespace TW3Lib {

Course::Course(QObject* parent) : ReferenceRecord(parent) {}

bool Course::validate()
{
    return validateName(twErrCourseNoName);
}

QList<UsageCheck> Course::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("course_id")},
        {QStringLiteral("mealplans_items"), QStringLiteral("course_id")},
    };
}

qint16 Course::Order() const
{
    // The column is declared Variant, so the raw value goes through NzVariant before CInt narrows
    // it.
    return Vb::CInt(basServer::NzVariant(rawValue(column("Order"))));
}

void Course::setOrder(qint16 order)
{
    store(column("Order"), order);
}

} // namespace TW3Lib
