#include "ShoppingListFill.h"

#include "Aisle.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Quantities.h"
#include "Recipe.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "ShoppingList.h"
#include "ShoppingListIngredients.h"
#include "ShoppingListRecipes.h"
#include "Supplier.h"

#include <memory>

namespace TW3Lib::ShoppingListFill {

bool addIngredient(ShoppingList* list, Ingredient* ingredient, qint32 unitId, double quantity)
{
    if (!ingredient)
        return false;
    IngredientMeasure* measure = ingredient->Measures()->ItemByUnitID(unitId);
    const double cost = measure ? measure->Cost() : 0;
    const double weight = measure ? measure->Weight() : -1;
    const qint32 actualUnit = measure ? measure->ActualUnitID() : -1;
    // Bought where it is cheapest, found in that shop's aisle.
    std::unique_ptr<QObject> cheapest(ingredient->GetSupplier(twDetailsCheapest));
    auto* supplier = qobject_cast<Supplier*>(cheapest.get());
    QObject* aisle = supplier ? supplier->GetIngredientAisle(ingredient->ID()) : nullptr;
    return list->Ingredients()->Add(ingredient, cost, quantity, unitId, supplier, aisle, QVariant(),
                                    weight, actualUnit, false, false) != nullptr;
}

bool addRecipeIngredients(ShoppingList* list, Recipe* recipe)
{
    RecipeIngredients* uses = recipe ? recipe->Ingredients() : nullptr;
    bool added = false;
    for (int position = 1; uses && position <= uses->Count(); ++position) {
        RecipeIngredient* use = uses->Item(position);
        // The recipe's quantities as they stand, unscaled.
        if (addIngredient(list, use->Ingredient(), use->UnitID(),
                          basServer::ParseQuantity(use->Quantity(), 2)))
            added = true;
    }
    // The list counts the recipe once more for every time it is used.
    if (recipe)
        list->Recipes()->Add(recipe->ID(), 1);
    return added;
}

bool addMealPlanLines(ShoppingList* list, QObject* record)
{
    auto* plan = qobject_cast<MealPlan*>(record);
    MealPlanItems* planLines = plan ? plan->Items() : nullptr;
    bool added = false;
    for (int position = 1; planLines && position <= planLines->Count(); ++position) {
        MealPlanItem* line = planLines->item(position);
        if (line->ItemType() == twMealPlanRecipe) {
            added = addRecipeIngredients(list, qobject_cast<Recipe*>(line->Item())) || added;
        } else if (line->ItemType() == twMealPlanIngredient) {
            added = addIngredient(list, qobject_cast<Ingredient*>(line->Item()), line->UnitID(),
                                  basServer::ParseQuantity(line->Servings(), 2)) ||
                    added;
        }
    }
    return added;
}

} // namespace TW3Lib::ShoppingListFill
