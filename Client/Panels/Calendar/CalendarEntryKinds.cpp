/*
 * Fixed tables that turn the name of a calendar entry's parent table into its record type, text
 * numbers and task, and a recipe type into the task that opens it.
 */
#include "CalendarEntryKinds.h"

#include <twEnums.h>

namespace pnlCalendar {

namespace {

constexpr CalendarEntryKind kOwnedKinds[] = {
    {"mealplans", TW3Lib::twItemType::MealPlan, TW3Lib::twItemType::MealPlan, 4346, 4345, 4345,
     9144, "MealPlan", "TaskMealPlanChange"},
    {"shopping", TW3Lib::twItemType::ShoppingList, TW3Lib::twItemType::ShoppingList, 4092, 4165,
     4165, 8109, "ShoppingList", "TaskShoppingListChange"},
    {"recipes", TW3Lib::twItemType::Recipe, TW3Lib::twItemType::Recipe, 4090, 4046, 4046, 5035,
     "Recipe", ""},
    {"ingredients", TW3Lib::twItemType::Ingredient, TW3Lib::twItemType::Ingredient, 4087, 1016,
     1016, 1012, "Ingredient", "TaskIngredientDetails"},
    {"calendar", TW3Lib::twItemType::Calendar, TW3Lib::twItemType::Calendar, 9251, 17000, 17023,
     17024, "", ""},
};
// The fallback repeats the "calendar" row except for its empty table name, its day column text and
// a schemeKind of 0.
constexpr CalendarEntryKind kOtherKind{
    "", TW3Lib::twItemType::Calendar, 0, 30227, 17000, 17023, 17024, "", ""};

struct RecipeTask
{
    qint32 recipeType;
    const char* task;
};
constexpr RecipeTask kRecipeTasks[] = {
    {1, "TaskRecipeChange"}, {2, "TaskRecipeSimpleChange"}, {3, "TaskRecipeScanChange"}};

} // namespace

const CalendarEntryKind& entryKindOf(const QString& parentTable)
{
    // "MealPlans" finds the "mealplans" row; an empty name matches none and gets kOtherKind. The
    // returned reference points at a constant table, so callers may keep it.
    for (const CalendarEntryKind& kind : kOwnedKinds)
        if (parentTable.compare(QLatin1String(kind.table), Qt::CaseInsensitive) == 0)
            return kind;
    return kOtherKind;
}

QString recipeTaskOf(qint32 recipeType)
{
    for (const RecipeTask& each : kRecipeTasks)
        if (each.recipeType == recipeType)
            return QLatin1String(each.task);
    return QString();
}

} // namespace pnlCalendar
