#pragma once

#include "MainRecord.h"

#include <memory>

namespace TW3Lib {

class TestResults;
class User;

// The kinds of recipe quiz; the library stores the kind and attaches no behaviour to it.
enum twTestType {
    twTestMissingIngredients = 1,
    twTestNameTheRecipe = 2,
    twTestSpotTheRecipe = 3,
    twTestGuessTheGlass = 4,
    twTestGuessTheCuisine = 5,
    twTestGuessTheCourse = 6,
    twTestGuessTheCalories = 7,
    twTestGuessThePoints = 8,
    twTestPairTheWine = 9,
};

namespace TestColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"test_result", "Result", Long, After}, {"test_date", "DateTested", Variant, After},
    {"test_type", "TestType", Long, After}, {"user_id", "UserID", Long, Silent},
    {"test_name", "Name", Text, After},
};
} // namespace TestColumns

// A recipe quiz taken by one user, with its answers. A row of the table "tests". The client
// that runs the quiz judges the answers and sets the result; the record keeps and prints them.
class Test : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName STORED false)
    Q_PROPERTY(int Result READ Result WRITE setResult)
    Q_PROPERTY(QVariant DateTested READ DateTested WRITE setDateTested)
    Q_PROPERTY(int TestType READ TestType WRITE setTestType)
    Q_PROPERTY(TW3Lib::User* User READ User WRITE setUser STORED false)
    Q_PROPERTY(TW3Lib::TestResults* Results READ Results STORED false)
    Q_MOC_INCLUDE("TestResults.h")
    Q_MOC_INCLUDE("User.h")

public:
    RECORD_COLUMNS(TestColumns::table)

    explicit Test(QObject* parent = nullptr);
    ~Test() override;

    int Class() const override { return twTest; }

    // Prints the quiz report (report 23) to a twPrintToEnum target with the print events;
    // 0, the dispatch's code or -999901.
    Q_INVOKABLE qint32 PrintTo(int ToWhere);

    QString Name() const;
    void setName(const QString& name) override;
    RECORD_COLUMN(int, Result, setResult)
    RECORD_COLUMN(QVariant, DateTested, setDateTested)
    RECORD_COLUMN(int, TestType, setTestType)
    // The user who took the quiz, made on first read and loaded while its id is 0.
    TW3Lib::User* User();
    // Keeps the user (a caller's stays the caller's) and stores its id, 0 for none.
    void setUser(TW3Lib::User* user);
    // The answers, made on first read and loaded while the quiz is stored and has not loaded
    // them yet. The answers are saved with the quiz, in its transaction. None when the quiz
    // was deleted while they were read (a read serves the event loop).
    TW3Lib::TestResults* Results();

    // Library-internal.
    RECORD_COLUMN(qint32, UserID, setUserID)

protected:
    QString tableName() const override { return QStringLiteral("tests"); }
    QString listView() const override { return QStringLiteral("search_tests"); }
    // A quiz needs a user with a name.
    bool validate() override;

private:
    std::unique_ptr<TW3Lib::User> m_ownUser;
    QPointer<TW3Lib::User> m_user;
    TW3Lib::TestResults* m_answers = nullptr;
    bool m_answersLoaded = false;
};

} // namespace TW3Lib
