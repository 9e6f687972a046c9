/*
 * Holds the fixed table that tells the favourites pane how to list, open and hand over each kind
 * of item, and the look-ups into it by kind and by popup button key. The rows are constants, so a
 * returned pointer stays valid for the whole run and callers may keep it. The choice of a recipe's
 * task stands apart, as it depends on the single recipe and not on the kind.
 */
#include "FavoriteKinds.h"

#include <twEnums.h>

namespace {

using namespace TW3Lib;

// Outlets (151) are listed too, so that their favourites menu never leaves another kind's
// rows on screen.
constexpr FavoriteKind kKinds[] = {
    {twRecipe, 4340, 40107, 4340, twItemType::Recipe, "Recipe", "TaskRecipeChange",
     "popFavoritesRecipes", true, "recipes"},
    {twIngredient, 4013, 0, 4013, twItemType::Ingredient, "Ingredient", "TaskIngredientDetails",
     "popFavoritesIngredients", true, nullptr},
    {twSupplier, 4094, 40108, 11017, twItemType::Supplier, "Supplier", "TaskSupplierChange",
     "popFavoritesSuppliers", false, "suppliers"},
    {twShoppingList, 4092, 40109, 8011, twItemType::ShoppingList, "ShoppingList",
     "TaskShoppingListChange", "popFavoritesShopLists", false, "shopping"},
    {twBarMenu, 4093, 40110, 5013, twItemType::BarMenu, "Menu", "TaskBarMenuChange",
     "popFavoritesMenus", false, "barmenus"},
    {twMealPlan, 4068, 40111, 4068, twItemType::MealPlan, "MealPlan", "TaskMealPlanChange",
     "popFavoritesMealPlans", true, "mealplans"},
    {twCookbook, 4069, 40112, 4069, twItemType::Cookbook, "Cookbook", "TaskCookbookChange",
     "popFavoritesCookbooks", false, "cookbooks"},
    {twWine, 4070, 40113, 4070, twItemType::Wine, "Wine", "TaskWineChange", "popFavoritesWines",
     true, "wines"},
    {twOutlet, 4071, 40114, 4071, twItemType::Outlet, "Outlet", "TaskOutletChange",
     "popFavoritesOutlets", false, "outlets"},
};

} // namespace

namespace FavoriteKinds {

const FavoriteKind* find(int kind)
{
    for (const FavoriteKind& row : kKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

const FavoriteKind* ofButton(const QString& key)
{
    // The underscore is part of the match, so a bar whose name merely begins with another bar's
    // name is not taken for it, and a bare "popFavoritesWines" finds nothing.
    for (const FavoriteKind& row : kKinds)
        if (key.startsWith(QLatin1String(row.popupBar) + QLatin1Char('_')))
            return &row;
    return nullptr;
}

QString recipeTask(int recipeType)
{
    switch (recipeType) {
    case 1:
        return QStringLiteral("TaskRecipeChange");
    case 2:
        return QStringLiteral("TaskRecipeSimpleChange");
    case 3:
        return QStringLiteral("TaskRecipeScanChange");
    default:
        // GotoItem opens nothing when the task is empty.
        return {};
    }
}

} // namespace FavoriteKinds
