#pragma once

#include "MealPlanItem.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The nutrition totals of a meal type or course of a meal plan.
struct NutritionInformation
{
    Q_GADGET
    Q_PROPERTY(double InfoCalories MEMBER InfoCalories)
    Q_PROPERTY(double InfoCarbs MEMBER InfoCarbs)
    Q_PROPERTY(double InfoFat MEMBER InfoFat)
    Q_PROPERTY(double InfoProteins MEMBER InfoProteins)
    Q_PROPERTY(double InfoAlcohol MEMBER InfoAlcohol)

public:
    double InfoCalories = 0;
    double InfoCarbs = 0;
    double InfoFat = 0;
    double InfoProteins = 0;
    double InfoAlcohol = 0;
};

// The lines of one meal plan. Removed stored lines stay listed, flagged, until the plan's save;
// every total skips them.
class MealPlanItems : public RecordCollection<MealPlanItem>
{
    Q_OBJECT

public:
    explicit MealPlanItems(QObject* parent = nullptr);

    int Class() const override { return twMealPlanItems; }

    // The line of the same meal type, course, kind and item (flagged for deletion or not)
    // takes the new values; header and text lines are always new. The cost of the servings
    // comes from the item: a measure of the ingredient in the unit or its pantry line, the
    // recipe's cost per serving, the wine's price. A new line goes under sKey, or under its
    // own key handed back through sKey. None after an error.
    TW3Lib::MealPlanItem* Add(qint32 MealTypeID, qint32 CourseID, int ItemType, qint32 ItemID,
                              const QVariant& Servings, qint32 UnitID, const QString& DisplayAs,
                              const QString& Header, qint16 Order, QString* sKey = nullptr);
    Q_INVOKABLE double CostByMealTypeID(qint32 MealTypeID) const;
    Q_INVOKABLE double CostByCourseID(qint32 MealTypeID, qint32 CourseID) const;
    // Sums of the recipe and ingredient lines; alcohol stays 0.
    TW3Lib::NutritionInformation NutritionByMealTypeID(qint32 MealTypeID) const;
    TW3Lib::NutritionInformation NutritionByCourseID(qint32 MealTypeID, qint32 CourseID) const;
    Q_INVOKABLE void RemoveByMealTypeID(qint32 MealTypeID);
    Q_INVOKABLE void RemoveByCourseID(qint32 MealTypeID, qint32 CourseID);
    // Header and text lines cannot be removed this way.
    Q_INVOKABLE void RemoveByID(qint32 MealTypeID, qint32 CourseID, int ItemType, qint32 ItemID);
    Q_INVOKABLE QObject* ItemByID(qint32 MealTypeID, qint32 CourseID, int ItemType,
                                  qint32 ItemID) const;
    // Lets every line go from memory; nothing is flagged, so stored rows stay stored.
    Q_INVOKABLE void Clear();

    // Library-internal.
    // 1-based position of the line, 0 when none; header and text lines never match.
    int FindIndex(qint32 MealTypeID, qint32 CourseID, int ItemType, qint32 ItemID) const;
    // Copies of every line (flagged ones included, as new unflagged lines) under their keys.
    TW3Lib::MealPlanItems* Clone() const;

protected:
    QString loadStatement() const override;
    // A retried load must not list the lines twice.
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }

private:
    void setItemCost(TW3Lib::MealPlanItem& line, int ItemType, qint32 ItemID,
                     const QVariant& Servings, qint32 UnitID) const;
    template <class Matches> double costOf(Matches matches) const;
    template <class Matches> TW3Lib::NutritionInformation nutritionOf(Matches matches) const;
    template <class Matches> void removeWhere(Matches matches);
};

} // namespace TW3Lib
