/*
 * Links an answer to its recipe: the id sits in the row, and the held object is resolved from that
 * id when asked for.
 */
#include "TestResult.h"

#include "Application.h"
#include "Recipe.h"

namespace TW3Lib {

TestResult::TestResult(QObject* parent) : ChildRecord(parent) {}

TestResult::~TestResult() = default;

TW3Lib::Recipe* TestResult::Recipe()
{
    return m_recipe.get(m_application, RecipeID());
}

void TestResult::setRecipe(TW3Lib::Recipe* recipe)
{
    m_recipe.set(recipe);
    setRecipeID(recipe ? recipe->ID() : 0);
}

} // namespace TW3Lib
