#include "TestResult.h"

#include "Application.h"
#include "Recipe.h"

namespace TW3Lib {

TestResult::TestResult(QObject* parent) : ChildRecord(parent) {}

TestResult::~TestResult() = default;

bool TestResult::IsCorrect() const
{
    return flagValue(QStringLiteral("correct_yn"));
}

void TestResult::setIsCorrect(bool value)
{
    writeColumn(QStringLiteral("correct_yn"), value);
}

QString TestResult::CorrectAnswer() const
{
    return textValue(QStringLiteral("answer_correct"));
}

void TestResult::setCorrectAnswer(const QString& value)
{
    writeColumn(QStringLiteral("answer_correct"), value);
}

QString TestResult::UserAnswer() const
{
    return textValue(QStringLiteral("answer_user"));
}

void TestResult::setUserAnswer(const QString& value)
{
    writeColumn(QStringLiteral("answer_user"), value);
}

qint32 TestResult::RecipeID() const
{
    return longValue(QStringLiteral("recipe_id"));
}

void TestResult::setRecipeID(qint32 id)
{
    writeColumn(QStringLiteral("recipe_id"), id);
}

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
