#include "MealType.h"

#include "ItemFactory.h"
#include "Variant.h"
#include "basServer.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::MealType, TW3Lib::MealType);

namespace TW3Lib {

MealType::MealType(QObject* parent) : ReferenceRecord(parent) {}

bool MealType::validate()
{
    return validateName(twErrMealTypeNoName);
}

QList<UsageCheck> MealType::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("mealtype_id")},
        {QStringLiteral("mealplans_items"), QStringLiteral("mealtype_id")},
    };
}

qint16 MealType::Order() const
{
    return Vb::CInt(basServer::NzVariant(value(QStringLiteral("counter"))));
}

void MealType::setOrder(qint16 order)
{
    storeValue(QStringLiteral("counter"), order);
}

bool MealType::IsDefault() const
{
    return flagValue(QStringLiteral("default_yn"));
}

void MealType::setIsDefault(bool isDefault)
{
    writeProperty(QStringLiteral("default_yn"), isDefault, QStringLiteral("IsDefault"));
}

QVariant MealType::TimeFrom() const
{
    return value(QStringLiteral("time_from"));
}

void MealType::setTimeFrom(const QVariant& time)
{
    writeProperty(QStringLiteral("time_from"), time, QStringLiteral("TimeFrom"));
}

QVariant MealType::TimeTo() const
{
    return value(QStringLiteral("time_to"));
}

void MealType::setTimeTo(const QVariant& time)
{
    writeProperty(QStringLiteral("time_to"), time, QStringLiteral("TimeTo"));
}

} // namespace TW3Lib
