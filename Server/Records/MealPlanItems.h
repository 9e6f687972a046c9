#pragma once

#include "MealPlanItem.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The lines of one meal plan, in their order.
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
    // 1-based position of the line, 0 when none.
    int FindIndex(qint32 MealTypeID, qint32 CourseID, int ItemType, qint32 ItemID) const;

protected:
    QString loadStatement() const override;

private:
    void setItemCost(TW3Lib::MealPlanItem& line, int ItemType, qint32 ItemID,
                     const QVariant& Servings, qint32 UnitID) const;
};

} // namespace TW3Lib
