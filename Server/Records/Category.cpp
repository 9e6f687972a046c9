#include "Category.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Category, TW3Lib::Category);

namespace TW3Lib {

Category::Category(QObject* parent) : ReferenceRecord(parent) {}

bool Category::validate()
{
    return validateName(twErrCategoryNoName);
}

QList<UsageCheck> Category::usageChecks() const
{
    return {
        {QStringLiteral("recipes"), QStringLiteral("category_id")},
        {QStringLiteral("ingredients"), QStringLiteral("category_id")},
        {QStringLiteral("suppliers"), QStringLiteral("category_id")},
        {QStringLiteral("shopping"), QStringLiteral("category_id")},
        {QStringLiteral("mealplans"), QStringLiteral("category_id")},
        {QStringLiteral("tasks"), QStringLiteral("category_id")},
        {QStringLiteral("users"), QStringLiteral("category_id")},
        {QStringLiteral("wines"), QStringLiteral("category_id")},
        {QStringLiteral("techniques"), QStringLiteral("category_id")},
        {QStringLiteral("dietplans_items"), QStringLiteral("category_id")},
    };
}

} // namespace TW3Lib
