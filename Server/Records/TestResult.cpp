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
    if (!m_recipe) {
        m_ownRecipe = std::make_unique<TW3Lib::Recipe>();
        m_ownRecipe->Init(m_application);
        m_recipe = m_ownRecipe.get();
    }
    if (m_recipe->ID() == 0 && RecipeID() > 0)
        m_recipe->Load(RecipeID());
    return m_recipe;
}

void TestResult::setRecipe(TW3Lib::Recipe* recipe)
{
    if (recipe != m_ownRecipe.get())
        m_ownRecipe.reset();
    m_recipe = recipe;
    setRecipeID(recipe ? recipe->ID() : 0);
}

} // namespace TW3Lib
