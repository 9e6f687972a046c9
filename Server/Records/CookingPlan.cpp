#include "CookingPlan.h"

#include "ItemFactory.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::CookingPlan, TW3Lib::CookingPlan);

namespace TW3Lib {

CookingPlan::CookingPlan(QObject* parent) : MainRecord(parent) {}

bool CookingPlan::validate()
{
    return validateName(twErrCookingPlanNoName);
}

} // namespace TW3Lib
