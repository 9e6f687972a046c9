#include "MealPlanItem.h"

#include "Application.h"
#include "Ingredient.h"
#include "Recipe.h"
#include "Variant.h"
#include "Wine.h"

namespace TW3Lib {

MealPlanItem::MealPlanItem(QObject* parent) : ChildRecord(parent) {}

MealPlanItem::~MealPlanItem() = default;

int MealPlanItem::ItemType() const
{
    return read<qint32>(column("ItemType"));
}

void MealPlanItem::setItemType(int type)
{
    write(column("ItemType"), type);
    m_item.reset();
}

QObject* MealPlanItem::Item()
{
    if (m_item)
        return m_item.get();
    switch (ItemType()) {
    case twMealPlanRecipe:
        m_item = loadedItem<Recipe>(RecipeID());
        break;
    case twMealPlanIngredient:
        m_item = loadedItem<Ingredient>(IngredientID());
        break;
    case twMealPlanWine:
        m_item = loadedItem<Wine>(WineID());
        break;
    default:
        break;
    }
    return m_item.get();
}

QVariant MealPlanItem::Servings() const
{
    const QVariant stored = rawValue(column("Servings"));
    return m_application ? m_application->ConvertToDefault(stored, 2) : stored;
}

void MealPlanItem::setServings(const QVariant& servings)
{
    QVariant stored = servings;
    if (Vb::isEmpty(servings) || Vb::isNull(servings))
        stored = QString();
    else if (Vb::isNumeric(servings) && Vb::CDbl(servings) <= 0)
        stored = 1;
    write(column("Servings"), stored);
}

qint32 MealPlanItem::ItemID() const
{
    switch (ItemType()) {
    case twMealPlanRecipe:
        return RecipeID();
    case twMealPlanIngredient:
        return IngredientID();
    case twMealPlanWine:
        return WineID();
    default:
        return m_textItemId;
    }
}

qint32 MealPlanItem::RecipeID() const
{
    return read<qint32>(column("RecipeID"));
}

void MealPlanItem::setRecipeID(qint32 id)
{
    write(column("RecipeID"), id);
    m_item.reset();
}

qint32 MealPlanItem::IngredientID() const
{
    return read<qint32>(column("IngredientID"));
}

void MealPlanItem::setIngredientID(qint32 id)
{
    write(column("IngredientID"), id);
    m_item.reset();
}

qint32 MealPlanItem::WineID() const
{
    return read<qint32>(column("WineID"));
}

void MealPlanItem::setWineID(qint32 id)
{
    write(column("WineID"), id);
    m_item.reset();
}

} // namespace TW3Lib
