/*
 * Interprets a cookbook line by its type number: three types point to a record through an id
 * column of their own, while header and text lines carry their text in the row. itemKinds ties
 * each of the three to its column and loader, and Text picks its source by IsEdible.
 */
#include "CookbookItem.h"

#include "MealPlan.h"
#include "Recipe.h"
#include "Wine.h"

namespace TW3Lib {

CookbookItem::CookbookItem(QObject* parent) : ItemLine(parent) {}

CookbookItem::~CookbookItem() = default;

std::span<const ItemLine::ItemKind> CookbookItem::itemKinds() const
{
    // Static because the returned span only points at the table, which must outlive the call.
    static const ItemKind kinds[] = {
        {twCookbookRecipe, column("RecipeID"), &loaded<Recipe>},
        {twCookbookMealPlan, column("MealPlanID"), &loaded<MealPlan>},
        {twCookbookWine, column("WineID"), &loaded<Wine>},
    };
    return kinds;
}

qint16 CookbookItem::Order() const
{
    return static_cast<qint16>(longValue(column("Order").columnName()));
}

void CookbookItem::setOrder(qint16 order)
{
    writeColumn(column("Order").columnName(), order);
}

bool CookbookItem::IsEdible() const
{
    const int type = ItemType();
    return type != twCookbookHeader && type != twCookbookText;
}

int CookbookItem::ItemType() const
{
    return longValue(column("ItemType").columnName());
}

void CookbookItem::setItemType(int type)
{
    writeColumn(column("ItemType").columnName(), type);
    // A record held for the old type must not answer for the new one.
    m_item.reset();
}

QString CookbookItem::Text()
{
    if (!IsEdible())
        return textValue(column("Text").columnName());
    auto* record = qobject_cast<MainRecord*>(Item());
    return record ? record->Name() : QString();
}

void CookbookItem::setText(const QString& text)
{
    writeColumn(column("Text").columnName(), text);
}

} // namespace TW3Lib
