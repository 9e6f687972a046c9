#pragma once

#include "RecordCollection.h"
#include "TestResult.h"

namespace TW3Lib {

// The answers of one recipe quiz in the order they were given; the same recipe may be
// answered any number of times.
class TestResults : public RecordCollection<TestResult>
{
    Q_OBJECT

public:
    explicit TestResults(QObject* parent = nullptr);

    int Class() const override { return twTestResults; }

    // A new answer, filed under sKey when one is given (else without a key); none after an
    // error (a key already listed included).
    Q_INVOKABLE TW3Lib::TestResult* Add(qint32 RecipeID, const QString& UserAnswer,
                                        const QString& CorrectAnswer, bool IsCorrect,
                                        const QString& sKey = QString());
    // The answer at a position or under a key; raises KvError 5 when there is none.
    Q_INVOKABLE QObject* Item(const QVariant& Index) const;
    // Raises KvError 5 for an index that is not listed.
    Q_INVOKABLE void Remove(const QVariant& Index);

    // Library-internal: deletes the flagged answers, then writes every answer under the quiz.
    bool Save(qint32 TestID) override;

protected:
    QString loadStatement() const override;
    QString keyOfLoaded(TW3Lib::ChildRecord*) const override { return QString(); }
    bool yieldsWhileLoading() const override { return true; }
};

} // namespace TW3Lib
