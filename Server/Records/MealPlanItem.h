#pragma once

#include "ChildRecord.h"

#include <memory>

namespace TW3Lib {

// The kinds of meal plan lines.
enum twMealPlanItemType {
    twMealPlanIngredient = 1,
    twMealPlanRecipe = 2,
    twMealPlanHeader = 3,
    twMealPlanText = 4,
    twMealPlanWine = 5,
};

namespace MealPlanItemColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"counter", "Order", Long, Silent},
    {"display", "DisplayAs", Text, Silent},
    {"header", "Text", Text, Silent},
    {"cost", "Cost", Double, Silent},
    {"mealtype_id", "MealTypeID", Long, Silent},
    {"course_id", "CourseID", Long, Silent},
    {"unit_id", "UnitID", Long, Silent},
    {"wine_id", "WineID", Long, Silent},
    {"ingredient_id", "IngredientID", Long, Silent},
    {"recipe_id", "RecipeID", Long, Silent},
    {"servings", "Servings", Variant, Silent},
    {"type", "ItemType", Long, Silent},
};
} // namespace MealPlanItemColumns

// One line of a meal plan (a row of "mealplans_items"): a recipe, an ingredient or a wine
// planned for a meal type and a course, or a header or text line.
class MealPlanItem : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(int ItemType READ ItemType STORED false)
    Q_PROPERTY(QObject* Item READ Item STORED false)
    Q_PROPERTY(QVariant Servings READ Servings WRITE setServings STORED false)
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder)
    Q_PROPERTY(qint32 ItemID READ ItemID STORED false)
    Q_PROPERTY(QString DisplayAs READ DisplayAs WRITE setDisplayAs)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)

public:
    RECORD_COLUMNS(MealPlanItemColumns::table)

    explicit MealPlanItem(QObject* parent = nullptr);
    ~MealPlanItem() override;

    int Class() const override { return twMealPlanItem; }
    int ItemType() const;
    // The line's record: a Recipe, an Ingredient or a Wine, made and loaded on first read;
    // none for header and text lines.
    QObject* Item();
    // The servings in the user's quantity system.
    QVariant Servings() const;
    // No value stores an empty value, a value of 0 or less stores 1.
    void setServings(const QVariant& servings);
    RECORD_COLUMN(qint16, Order, setOrder)
    // The recipe, ingredient or wine id; for header and text lines a number of their own.
    qint32 ItemID() const;
    RECORD_COLUMN(QString, DisplayAs, setDisplayAs)
    // The text of a header or text line.
    RECORD_COLUMN(QString, Text, setText)
    // The cost of the line's servings.
    RECORD_COLUMN(double, Cost, setCost)

    // Library-internal.
    void setItemType(int type);
    RECORD_COLUMN(qint32, MealTypeID, setMealTypeID)
    RECORD_COLUMN(qint32, CourseID, setCourseID)
    qint32 RecipeID() const;
    void setRecipeID(qint32 id);
    qint32 IngredientID() const;
    void setIngredientID(qint32 id);
    qint32 WineID() const;
    void setWineID(qint32 id);
    RECORD_COLUMN(qint32, UnitID, setUnitID)
    void setTextItemID(qint32 id) { m_textItemId = id; }

protected:
    QString tableName() const override { return QStringLiteral("mealplans_items"); }
    QString parentColumn() const override { return QStringLiteral("mealplan_id"); }
    void rowLoaded() override { m_item.reset(); }

private:
    std::unique_ptr<QObject> m_item;
    qint32 m_textItemId = 0;
};

} // namespace TW3Lib
