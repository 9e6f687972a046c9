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

protected:
    QString loadStatement() const override;
};

} // namespace TW3Lib
