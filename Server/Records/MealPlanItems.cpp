#include "MealPlanItems.h"

namespace TW3Lib {

MealPlanItems::MealPlanItems(QObject* parent) : RecordCollection<MealPlanItem>(parent) {}

QString MealPlanItems::loadStatement() const
{
    return QStringLiteral("SELECT id FROM mealplans_items WHERE mealplan_id = ? ORDER BY counter");
}

} // namespace TW3Lib
