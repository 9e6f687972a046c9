#include "MealPlan.h"

#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Database.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "MealPlanItems.h"
#include "Recipe.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "Scheduler.h"
#include "basServer.h"

#include <QDateTime>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::MealPlan, TW3Lib::MealPlan);

namespace TW3Lib {

namespace {

// Takes a quantity in a unit out of the pantry item of an ingredient; false when the pantry
// holds no item of it.
bool decreaseStock(TW3Lib::Cabinet* cabinet, qint32 ingredientId, const QVariant& quantity,
                   qint32 unitId, double cost)
{
    CabinetItem* item = cabinet->Item(ingredientId);
    if (!item)
        return false;
    item->setSaveNewMeasure(true);
    double amount = basServer::ParseQuantity(quantity, 2);
    qint32 unit = unitId;
    double unitCost = cost;
    // One unit weighs one unit of itself: giving the quantity as the weight would take its
    // square off the running stock.
    item->Decrease(amount, unit, 1, unitId, unitCost);
    return true;
}

} // namespace

MealPlan::MealPlan(QObject* parent) : MainRecord(parent) {}

bool MealPlan::validate()
{
    return validateName(twErrMealPlanNoName);
}

QList<UsageCheck> MealPlan::usageChecks() const
{
    return {
        {QStringLiteral("cookbooks_items"), QStringLiteral("mealplan_id")},
        {QStringLiteral("dietplans_phases"), QStringLiteral("mealplan_id")},
    };
}

TW3Lib::MealPlanItems* MealPlan::Items()
{
    if (!m_items) {
        auto* items = new MealPlanItems();
        items->Init(m_application);
        adoptChildren(items);
        m_items = items;
        if (ID() > 0)
            m_items->Load(ID());
    }
    return m_items;
}

qint16 MealPlan::Servings() const
{
    return static_cast<qint16>(read<qint32>(column("Servings")));
}

void MealPlan::setServings(qint16 servings)
{
    write(column("Servings"), servings < 1 ? 1 : servings);
}

bool MealPlan::UpdateCabinet(const QDate& TargetDate)
{
    try {
        auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(m_application->Cabinet());
        if (!cabinet)
            throw KvError(91, className(),
                          QStringLiteral("Object variable or With block variable not set"));
        bool decreased = false;
        for (MealPlanItem* line : *Items()) {
            if (line->ItemType() == twMealPlanIngredient) {
                decreased |= decreaseStock(cabinet, line->IngredientID(), line->Servings(),
                                           line->UnitID(), 0);
            } else if (line->ItemType() == twMealPlanRecipe) {
                auto* recipe = qobject_cast<Recipe*>(line->Item());
                TW3Lib::RecipeIngredients* uses = recipe ? recipe->Ingredients() : nullptr;
                if (!uses)
                    continue;
                // The recipe's cost comes with its cost calculation; until then its share
                // of each ingredient is nothing.
                const double costShare = 0;
                for (const auto& use : *uses) {
                    decreased |= decreaseStock(cabinet, use->IngredientID(), use->Quantity(),
                                               use->UnitID(), costShare);
                }
            }
        }
        database()->ExecuteSQL(
            QStringLiteral("UPDATE calendar SET updated_yn = TRUE WHERE parent_table = "
                           "'mealplans' AND parent_id = ? AND date = ?"),
            QVariantList{ID(), QDateTime(TargetDate, QTime(0, 0))});
        if (m_autoSaveCabinet) {
            cabinet->Save(0);
            m_autoSaveCabinet = false;
        }
        return decreased;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("UpdateCabinet"), error);
        return false;
    }
}

bool MealPlan::fillOccurrences(TW3Lib::Scheduler* scheduler)
{
    if (scheduler->RecurrenceType() != twRecursNone)
        return MainRecord::fillOccurrences(scheduler);
    scheduler->CreateOneOccurrence(basServer::toDateTime(rawValue(column("PlanDate"))).date());
    return true;
}

} // namespace TW3Lib
