#include "ShoppingList.h"

#include "Application.h"
#include "ItemFactory.h"
#include "ShoppingListIngredients.h"
#include "ShoppingListRecipes.h"

TW3LIB_ITEM_KIND(TW3Lib::twItemType::ShoppingList, TW3Lib::ShoppingList);

namespace TW3Lib {

ShoppingList::ShoppingList(QObject* parent) : MainRecord(parent) {}

TW3Lib::ShoppingListIngredients* ShoppingList::Ingredients()
{
    if (!m_ingredients) {
        auto* lines = new ShoppingListIngredients();
        lines->Init(m_application);
        adoptChildren(lines);
        m_ingredients = lines;
        if (ID() > 0)
            m_ingredients->Load(ID());
    }
    return m_ingredients;
}

TW3Lib::ShoppingListRecipes* ShoppingList::Recipes()
{
    if (!m_recipes) {
        auto* recipes = new ShoppingListRecipes();
        recipes->Init(m_application);
        adoptChildren(recipes);
        m_recipes = recipes;
        if (ID() > 0)
            m_recipes->Load(ID());
    }
    return m_recipes;
}

bool ShoppingList::validate()
{
    return validateName(twErrShoppingNoName);
}

} // namespace TW3Lib
