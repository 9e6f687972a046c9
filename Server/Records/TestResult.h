#pragma once

#include "ChildRecord.h"
#include "HeldRecord.h"

#include <memory>

namespace TW3Lib {

class Recipe;

namespace TestResultColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"correct_yn", "IsCorrect", Boolean, Silent},
    {"answer_correct", "CorrectAnswer", Text, Silent},
    {"answer_user", "UserAnswer", Text, Silent},
    {"recipe_id", "RecipeID", Long, Silent},
};
} // namespace TestResultColumns

// One answer of a recipe quiz (a row of "tests_results"): the recipe the question was about,
// the user's answer, the correct one and whether the user was right. Written at every save of
// its quiz.
class TestResult : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(bool IsCorrect READ IsCorrect WRITE setIsCorrect)
    Q_PROPERTY(QString CorrectAnswer READ CorrectAnswer WRITE setCorrectAnswer)
    Q_PROPERTY(QString UserAnswer READ UserAnswer WRITE setUserAnswer)
    Q_PROPERTY(TW3Lib::Recipe* Recipe READ Recipe WRITE setRecipe STORED false)
    Q_MOC_INCLUDE("Recipe.h")

public:
    RECORD_COLUMNS(TestResultColumns::table)

    explicit TestResult(QObject* parent = nullptr);
    ~TestResult() override;

    int Class() const override { return twTestResult; }

    RECORD_COLUMN(bool, IsCorrect, setIsCorrect)
    RECORD_COLUMN(QString, CorrectAnswer, setCorrectAnswer)
    RECORD_COLUMN(QString, UserAnswer, setUserAnswer)
    // The recipe, made on first read and loaded while its id is 0.
    TW3Lib::Recipe* Recipe();
    // Keeps the recipe (a caller's stays the caller's) and stores its id, 0 for none.
    void setRecipe(TW3Lib::Recipe* recipe);

    // Library-internal.
    RECORD_COLUMN(qint32, RecipeID, setRecipeID)
    qint32 TestID() const { return ParentID(); }
    void setTestID(qint32 id) { setParentID(id); }

protected:
    QString tableName() const override { return QStringLiteral("tests_results"); }
    QString parentColumn() const override { return QStringLiteral("test_id"); }

private:
    HeldRecord<TW3Lib::Recipe> m_recipe;
};

} // namespace TW3Lib
