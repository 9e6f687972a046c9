#pragma once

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
// A line for every ingredient of the recipe, and the recipe counted once more on the list;
// true when a line was added.
bool addRecipeIngredients(TW3Lib::ShoppingList* list, TW3Lib::Recipe* recipe);
// The recipe and ingredient lines of a meal plan; true when a line was added.
bool addMealPlanLines(TW3Lib::ShoppingList* list, QObject* plan);

} // namespace ShoppingListFill

} // namespace TW3Lib
