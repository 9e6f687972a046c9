/*
 * Gives the meal plan library one shared context, built at the first call of Library, and the
 * helpers that format dates and read or merge stored plans.
 */
#include "basMealPlans.h"

#include "LibraryContext.h"

#include <Application.h>
#include <Conversion.h>
#include <Course.h>
#include <MealPlan.h>
#include <MealPlanItem.h>
#include <MealPlanItems.h>
#include <MealType.h>
#include <basServer.h>

namespace basMealPlans {

Panels::LibraryContext& Library()
{
    static Panels::LibraryContext library(QStringLiteral("pnlMealPlans"),
                                          QStringLiteral("Meal Plans"));
    return library;
}

Panels::PanelServices Services()
{
    return Panels::PanelServices(Library());
}

QVariant FormatSQLDate(const QVariant& value)
{
    return TW3Lib::basServer::SqlDate(value);
}

std::unique_ptr<TW3Lib::MealPlan> StoredPlan(TW3Lib::Application* application, qint32 id)
{
    if (!application || id <= 0)
        return nullptr;
    // The caller owns the plan; an item of another type gives null.
    return std::unique_ptr<TW3Lib::MealPlan>(
        qobject_cast<TW3Lib::MealPlan*>(application->GetItem(TW3Lib::twItemType::MealPlan, id)));
}

qint32 MergeLinesInto(TW3Lib::MealPlan& from, TW3Lib::MealPlan& into)
{
    TW3Lib::MealPlanItems* lines = from.Items();
    TW3Lib::MealPlanItems* target = into.Items();
    // Items count from 1. If either collection is missing no line is copied, but the plan is still
    // recalculated and saved.
    for (int index = 1; lines && target && index <= lines->Count(); ++index) {
        auto* line = qobject_cast<TW3Lib::MealPlanItem*>(lines->Item(index));
        if (!line)
            continue;
        TW3Lib::MealType* mealType = line->MealType();
        TW3Lib::Course* course = line->Course();
        TW3Lib::Conversion* unit = line->Unit();
        // A line without a meal type, course or unit passes 0 as that id.
        target->Add(mealType ? mealType->ID() : 0, course ? course->ID() : 0, line->ItemType(),
                    line->ItemID(), line->Servings(), unit ? unit->ID() : 0, line->DisplayAs(),
                    line->Text(), line->Order());
    }
    into.CalculateNutrients(1, 0, 0, 0, 0);
    // Has to come before Save, so that another plan on the same date does not stop it.
    into.setIgnoreDateConflict(true);
    return into.Save();
}

} // namespace basMealPlans
