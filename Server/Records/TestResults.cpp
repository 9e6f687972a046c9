/*
 * Collects a quiz's answers, adding them fully filled in and turning a missing index into an
 * error. Add catches its errors and returns null, whereas Item and Remove let theirs reach the
 * caller. Saving marks the whole list as changed before the base class writes it.
 */
#include "TestResults.h"

#include "Application.h"
#include "KvError.h"

namespace TW3Lib {

TestResults::TestResults(QObject* parent) : RecordCollection<TestResult>(parent) {}

QString TestResults::loadStatement() const
{
    return QStringLiteral("SELECT id FROM tests_results WHERE test_id = ? ORDER BY id");
}

TestResult* TestResults::Add(qint32 RecipeID, const QString& UserAnswer,
                             const QString& CorrectAnswer, bool IsCorrect, const QString& sKey)
{
    auto* answer = new TestResult();
    try {
        answer->Init(m_application);
        answer->setParentObject(m_owner);
        answer->setRecipeID(RecipeID);
        answer->setUserAnswer(UserAnswer);
        answer->setCorrectAnswer(CorrectAnswer);
        answer->setIsCorrect(IsCorrect);
        AddItem(answer, sKey);
        return answer;
    } catch (const std::exception& error) {
        // Positions start at 1, so 0 means the answer was never listed and is still owned here;
        // deleting a listed one would leave the collection pointing at freed memory.
        if (indexOfItem(answer) == 0)
            delete answer;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

QObject* TestResults::Item(const QVariant& Index) const
{
    QObject* answer = RecordCollectionBase::Item(Index);
    if (!answer)
        throw KvError::invalidProcedureCall(className());
    return answer;
}

void TestResults::Remove(const QVariant& Index)
{
    // Looked up first so that an unknown index raises before the base class is asked to remove
    // anything.
    if (!RecordCollectionBase::Item(Index))
        throw KvError::invalidProcedureCall(className());
    RecordCollectionBase::Remove(Index);
}

bool TestResults::Save(qint32 TestID)
{
    // Answers keep no changed mark of their own: every one is written each time.
    for (TestResult* answer : *this)
        answer->setIsChanged(true);
    return RecordCollectionBase::Save(TestID);
}

} // namespace TW3Lib
