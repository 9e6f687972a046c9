/*
 * Works out a shopping list line's recipe and its servings from the stored RecipeID and quantity.
 */
#include "ShoppingListRecipe.h"

#include "Recipe.h"
#include "Variant.h"

namespace TW3Lib {

ShoppingListRecipe::ShoppingListRecipe(QObject* parent) : ChildRecord(parent) {}

ShoppingListRecipe::~ShoppingListRecipe() = default;

void ShoppingListRecipe::rowLoaded()
{
    // The row just loaded may name another recipe, so the held one is dropped and the next
    // Recipe() goes by the new id.
    m_recipe.clear();
}

qint32 ShoppingListRecipe::Servings()
{
    try {
        TW3Lib::Recipe* recipe = Recipe();
        return recipe ? static_cast<qint32>(Vb::roundHalfEven(Quantity() * recipe->Serves())) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

TW3Lib::Recipe* ShoppingListRecipe::Recipe()
{
    return m_recipe.get(m_application, RecipeID());
}

// The caller keeps the recipe it gives.
void ShoppingListRecipe::setRecipe(TW3Lib::Recipe* recipe)
{
    m_recipe.set(recipe);
    write(column("RecipeID"), recipe ? recipe->ID() : 0);
}

} // namespace TW3Lib
