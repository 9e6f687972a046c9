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
    return longValue(QStringLiteral("type"));
}

void MealPlanItem::setItemType(int type)
{
    writeColumn(QStringLiteral("type"), type);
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
    const QVariant stored = value(QStringLiteral("servings"));
    return m_application ? m_application->ConvertToDefault(stored, 2) : stored;
}

void MealPlanItem::setServings(const QVariant& servings)
{
    QVariant stored = servings;
    if (Vb::isEmpty(servings) || Vb::isNull(servings))
        stored = QString();
    else if (Vb::isNumeric(servings) && Vb::CDbl(servings) <= 0)
        stored = 1;
    writeColumn(QStringLiteral("servings"), stored);
}

qint16 MealPlanItem::Order() const
{
    return static_cast<qint16>(longValue(QStringLiteral("counter")));
}

void MealPlanItem::setOrder(qint16 order)
{
    writeColumn(QStringLiteral("counter"), order);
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

QString MealPlanItem::DisplayAs() const
{
    return textValue(QStringLiteral("display"));
}

void MealPlanItem::setDisplayAs(const QString& text)
{
    writeColumn(QStringLiteral("display"), text);
}

QString MealPlanItem::Text() const
{
    return textValue(QStringLiteral("header"));
}

void MealPlanItem::setText(const QString& text)
{
    writeColumn(QStringLiteral("header"), text);
}

double MealPlanItem::Cost() const
{
    return doubleValue(QStringLiteral("cost"));
}

void MealPlanItem::setCost(double cost)
{
    writeColumn(QStringLiteral("cost"), cost);
}

qint32 MealPlanItem::MealTypeID() const
{
    return longValue(QStringLiteral("mealtype_id"));
}

void MealPlanItem::setMealTypeID(qint32 id)
{
    writeColumn(QStringLiteral("mealtype_id"), id);
}

qint32 MealPlanItem::CourseID() const
{
    return longValue(QStringLiteral("course_id"));
}

void MealPlanItem::setCourseID(qint32 id)
{
    writeColumn(QStringLiteral("course_id"), id);
}

qint32 MealPlanItem::RecipeID() const
{
    return longValue(QStringLiteral("recipe_id"));
}

void MealPlanItem::setRecipeID(qint32 id)
{
    writeColumn(QStringLiteral("recipe_id"), id);
    m_item.reset();
}

qint32 MealPlanItem::IngredientID() const
{
    return longValue(QStringLiteral("ingredient_id"));
}

void MealPlanItem::setIngredientID(qint32 id)
{
    writeColumn(QStringLiteral("ingredient_id"), id);
    m_item.reset();
}

qint32 MealPlanItem::WineID() const
{
    return longValue(QStringLiteral("wine_id"));
}

void MealPlanItem::setWineID(qint32 id)
{
    writeColumn(QStringLiteral("wine_id"), id);
    m_item.reset();
}

qint32 MealPlanItem::UnitID() const
{
    return longValue(QStringLiteral("unit_id"));
}

void MealPlanItem::setUnitID(qint32 id)
{
    writeColumn(QStringLiteral("unit_id"), id);
}

} // namespace TW3Lib
