#include "ShoppingListRecipe.h"

#include "Recipe.h"
#include "Variant.h"

namespace TW3Lib {

ShoppingListRecipe::ShoppingListRecipe(QObject* parent) : ChildRecord(parent) {}

ShoppingListRecipe::~ShoppingListRecipe() = default;

void ShoppingListRecipe::rowLoaded()
{
    m_recipe.clear();
}

qint16 ShoppingListRecipe::Quantity() const
{
    return static_cast<qint16>(longValue(QStringLiteral("qty")));
}

void ShoppingListRecipe::setQuantity(qint16 quantity)
{
    writeColumn(QStringLiteral("qty"), quantity);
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
    writeColumn(QStringLiteral("recipe_id"), recipe ? recipe->ID() : 0);
}

qint32 ShoppingListRecipe::RecipeID() const
{
    return longValue(QStringLiteral("recipe_id"));
}

void ShoppingListRecipe::setRecipeID(qint32 id)
{
    writeColumn(QStringLiteral("recipe_id"), id);
}

QString ShoppingListRecipe::Database() const
{
    return textValue(QStringLiteral("database"));
}

void ShoppingListRecipe::setDatabase(const QString& guid)
{
    writeColumn(QStringLiteral("database"), guid);
}

} // namespace TW3Lib
