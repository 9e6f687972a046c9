#pragma once

#include <QList>
#include <QtGlobal>

class QObject;

namespace TW3Lib {

class Ingredient;
class Recipe;
class ShoppingList;

// Puts what a cookbook or a meal plan needs on a shopping list: each ingredient bought where
// it is cheapest and found in that shop's aisle, in the quantities written (unscaled).
namespace ShoppingListFill {

// A line for the ingredient in the unit; true when one was added.
bool addIngredient(TW3Lib::ShoppingList* list, TW3Lib::Ingredient* ingredient, qint32 unitId,
                   double quantity);
// The recipe and ingredient lines of a meal plan; true when a line was added.
bool addMealPlanLines(TW3Lib::ShoppingList* list, QObject* plan);

// A recipe or a meal plan of a cookbook, in the cookbook's order.
struct BookLine
{
    enum class Kind { Recipe, MealPlan };
    Kind kind = Kind::Recipe;
    QObject* record = nullptr;
};
// The lines of every recipe and meal plan, their ingredients read set-wise first; true when a
// line was added.
bool addCookbookLines(TW3Lib::ShoppingList* list, const QList<BookLine>& lines);

} // namespace ShoppingListFill

} // namespace TW3Lib
