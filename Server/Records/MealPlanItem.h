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

// One line of a meal plan (a row of "mealplans_items"): a recipe, an ingredient or a wine
// planned for a meal type and a course, or a header or text line.
class MealPlanItem : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(int ItemType READ ItemType)
    Q_PROPERTY(QObject* Item READ Item)
    Q_PROPERTY(QVariant Servings READ Servings WRITE setServings)
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder)
    Q_PROPERTY(qint32 ItemID READ ItemID)
    Q_PROPERTY(QString DisplayAs READ DisplayAs WRITE setDisplayAs)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(double Cost READ Cost WRITE setCost)

public:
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
    qint16 Order() const;
    void setOrder(qint16 order);
    // The recipe, ingredient or wine id; for header and text lines a number of their own.
    qint32 ItemID() const;
    QString DisplayAs() const;
    void setDisplayAs(const QString& text);
    // The text of a header or text line.
    QString Text() const;
    void setText(const QString& text);
    // The cost of the line's servings.
    double Cost() const;
    void setCost(double cost);

    // Library-internal.
    void setItemType(int type);
    qint32 MealTypeID() const;
    void setMealTypeID(qint32 id);
    qint32 CourseID() const;
    void setCourseID(qint32 id);
    qint32 RecipeID() const;
    void setRecipeID(qint32 id);
    qint32 IngredientID() const;
    void setIngredientID(qint32 id);
    qint32 WineID() const;
    void setWineID(qint32 id);
    qint32 UnitID() const;
    void setUnitID(qint32 id);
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
