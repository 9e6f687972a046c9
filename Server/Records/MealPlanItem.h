#pragma once

#include "ItemLine.h"

#include <memory>

namespace TW3Lib {

class Conversion;
class Course;
class MealType;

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
// Every write marks the line changed except those of the header text and the cost, which the
// line stores without a mark (see MealPlanItem::setText and setCost).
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
    {"show_planner_yn", "ShowInCookingPlanner", Boolean, Silent},
    {"calories", "Calories", Double, Silent},
    {"fat", "Fat", Double, Silent},
    {"carbs", "Carbs", Double, Silent},
    {"proteins", "Proteins", Double, Silent},
};
} // namespace MealPlanItemColumns

// One line of a meal plan (a row of "mealplans_items"): a recipe, an ingredient or a wine
// planned for a meal type and a course, or a header or text line.
class MealPlanItem : public ItemLine
{
    Q_OBJECT
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder)
    Q_PROPERTY(QVariant Servings READ Servings WRITE setServings STORED false)
    Q_PROPERTY(QString Capacity READ Capacity STORED false)
    Q_PROPERTY(int ItemType READ ItemType STORED false)
    Q_PROPERTY(QObject* Item READ Item STORED false)
    Q_PROPERTY(QString Text READ Text WRITE setText STORED false)
    Q_PROPERTY(bool ShowInCookingPlanner READ ShowInCookingPlanner WRITE setShowInCookingPlanner)
    Q_PROPERTY(qint32 ItemID READ ItemID STORED false)
    Q_PROPERTY(TW3Lib::Course* Course READ Course WRITE setCourse STORED false)
    Q_PROPERTY(TW3Lib::MealType* MealType READ MealType WRITE setMealType STORED false)
    Q_PROPERTY(TW3Lib::Conversion* Unit READ Unit WRITE setUnit STORED false)
    Q_PROPERTY(QString DisplayAs READ DisplayAs WRITE setDisplayAs)
    Q_PROPERTY(double Calories READ Calories)
    Q_PROPERTY(double Fat READ Fat)
    Q_PROPERTY(double Carbs READ Carbs)
    Q_PROPERTY(double Proteins READ Proteins)
    Q_PROPERTY(double Cost READ Cost WRITE setCost STORED false)
    Q_MOC_INCLUDE("Conversion.h")
    Q_MOC_INCLUDE("Course.h")
    Q_MOC_INCLUDE("MealType.h")

public:
    RECORD_COLUMNS(MealPlanItemColumns::table)

    explicit MealPlanItem(QObject* parent = nullptr);
    ~MealPlanItem() override;

    int Class() const override { return twMealPlanItem; }
    RECORD_COLUMN(qint16, Order, setOrder)
    // The servings in the user's quantity system.
    QVariant Servings() const;
    // No value stores an empty value, a value of 0 or less stores 1.
    void setServings(const QVariant& servings);
    // The servings with the unit: its abbreviation for one, its plural otherwise, its name
    // alone for an abstract unit. Never fails.
    QString Capacity();
    int ItemType() const override;
    // The header text of header and text lines, the item's name on the others.
    QString Text();
    // Stores the header text without marking the line changed.
    void setText(const QString& text);
    RECORD_COLUMN(bool, ShowInCookingPlanner, setShowInCookingPlanner)
    TW3Lib::Course* Course();
    void setCourse(TW3Lib::Course* course);
    TW3Lib::MealType* MealType();
    void setMealType(TW3Lib::MealType* mealType);
    TW3Lib::Conversion* Unit();
    void setUnit(TW3Lib::Conversion* unit);
    RECORD_COLUMN(QString, DisplayAs, setDisplayAs)
    RECORD_COLUMN_READ(double, Calories)
    RECORD_COLUMN_READ(double, Fat)
    RECORD_COLUMN_READ(double, Carbs)
    RECORD_COLUMN_READ(double, Proteins)
    // The cost of the line's servings; stored without marking the line changed.
    RECORD_COLUMN_READ(double, Cost)
    void setCost(double cost);

    // Library-internal.
    // Loads the row; its servings and unit stay as they were saved.
    bool Load(qint32 ID) override;
    // A recipe line also gives its recipe the line's meal type and course where it has none.
    bool Save() override;
    // A copy with id 0, the same key, marked changed; the cached records are not copied.
    TW3Lib::MealPlanItem* Clone() const;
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
    void setCalories(double value) { write(column("Calories"), value); }
    void setFat(double value) { write(column("Fat"), value); }
    void setCarbs(double value) { write(column("Carbs"), value); }
    void setProteins(double value) { write(column("Proteins"), value); }

protected:
    QString tableName() const override { return QStringLiteral("mealplans_items"); }
    QString parentColumn() const override { return QStringLiteral("mealplan_id"); }
    std::span<const ItemKind> itemKinds() const override;

private:
    bool giveRecipeMealTypeAndCourse();

    std::unique_ptr<TW3Lib::Course> m_course;
    std::unique_ptr<TW3Lib::MealType> m_mealType;
    std::unique_ptr<TW3Lib::Conversion> m_unit;
};

} // namespace TW3Lib
