/*
 * Checks quizzes and their answers from creation through saving, reading, deleting and printing. A
 * quiz belongs to a user and owns a list of answers that is written when the quiz is saved, so
 * many tests first insert a user by plain SQL, fill the list, save, and then load a second object
 * to compare. Triggers and signal handlers stand in for refusals by the database or by a listener.
 * The printing tests follow the application's signals, which can cancel a print or supply its file
 * name.
 */
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "Recipe.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Test.h"
#include "TestResults.h"
#include "TestSupport.h"
#include "User.h"
#include "twEnums.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// The library's class is written as TW3Lib::Test throughout, because inside a fixture a plain Test
// means the GoogleTest base class.
class QuizTest : public SessionTest
{
protected:
    qint32 insert(const QString& table, const QString& name)
    {
        // A table name cannot be bound as a parameter, so it is joined into the statement; the
        // name is bound. The id returned is the highest in the table, which relies on the new row
        // having the largest one.
        database()->ExecuteSQL(
            QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (name) VALUES (?)"), {name});
        return scalar(database(), QStringLiteral("SELECT MAX(id) FROM ") + table).toInt();
    }
    // The quiz is not saved yet. A user id of 0 gives a quiz without a user, which Save refuses.
    std::unique_ptr<TW3Lib::Test> newQuiz(qint32 userId)
    {
        std::unique_ptr<TW3Lib::Test> quiz(
            qobject_cast<TW3Lib::Test*>(application().CreateItem(twItemType::Test)));
        quiz->setName(QStringLiteral("Name the recipe"));
        quiz->setTestType(twTestNameTheRecipe);
        quiz->setUserID(userId);
        return quiz;
    }
    std::unique_ptr<TW3Lib::Test> loadQuiz(qint32 id)
    {
        return std::unique_ptr<TW3Lib::Test>(
            qobject_cast<TW3Lib::Test*>(application().GetItem(twItemType::Test, id)));
    }

    // Holds the PDF that the last test prints.
    TestSupport::TempFolder m_folder;
};

} // namespace

TEST_F(QuizTest, AQuizWithoutANamedUserIsRefusedAndWritesNothing)
{
    auto quiz = newQuiz(0);
    int writes = 0;
    QObject::connect(quiz.get(), &Record::WriteItem, [&writes] { ++writes; });
    EXPECT_EQ(quiz->Save(), twErrTestNoUser);
    // A user whose name is nothing but spaces counts as no user, though the row exists.
    const qint32 blank = insert(QStringLiteral("users"), QStringLiteral("  "));
    quiz->setUserID(blank);
    EXPECT_EQ(quiz->Save(), twErrTestNoUser);
    // The user is checked before anything is written: WriteItem is not sent at all, unlike a save
    // that the database turns down.
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM tests")).toInt(), 0);
}

TEST_F(QuizTest, AnswersAreKeptWithTheQuizAndReadBack)
{
    const qint32 ann = insert(QStringLiteral("users"), QStringLiteral("Ann"));
    const qint32 soup = insert(QStringLiteral("recipes"), QStringLiteral("Soup"));
    auto quiz = newQuiz(ann);
    quiz->setResult(50);
    quiz->setDateTested(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    TestResults* answers = quiz->Results();
    ASSERT_TRUE(answers->Add(soup, QStringLiteral("Stew"), QStringLiteral("Soup"), false));
    ASSERT_TRUE(answers->Add(soup, QStringLiteral("Soup"), QStringLiteral("Soup"), true,
                             QStringLiteral("second")));
    // The last argument is the answer's key. Keys are compared without regard to case, so SECOND
    // collides with second and no answer is added.
    EXPECT_EQ(answers->Add(soup, QString(), QString(), false, QStringLiteral("SECOND")), nullptr);
    ASSERT_EQ(quiz->Save(), twRecordSuccess);
    EXPECT_EQ(quiz->User()->Name(), QStringLiteral("Ann"));

    auto loaded = loadQuiz(quiz->ID());
    EXPECT_EQ(loaded->Name(), QStringLiteral("Name the recipe"));
    EXPECT_EQ(loaded->TestType(), twTestNameTheRecipe);
    EXPECT_EQ(loaded->Result(), 50);
    EXPECT_EQ(loaded->User()->ID(), ann);
    TestResults* reread = loaded->Results();
    ASSERT_EQ(reread->Count(), 2);
    auto* first = qobject_cast<TestResult*>(reread->Item(1));
    EXPECT_EQ(first->UserAnswer(), QStringLiteral("Stew"));
    EXPECT_FALSE(first->IsCorrect());
    EXPECT_TRUE(reread->item(2)->IsCorrect());
    EXPECT_EQ(first->Recipe()->Name(), QStringLiteral("Soup"));
    // Positions run from 1 to the count, so 3 is one past the end and throws.
    EXPECT_THROW(reread->Item(3), KvError);

    // A removed answer stays listed until the save; every answer is written each time.
    reread->Remove(1);
    EXPECT_EQ(reread->Count(), 2);
    // The second answer still has position 2, because the removed one keeps its place until the
    // save.
    reread->item(2)->setUserAnswer(QStringLiteral("Soup!"));
    ASSERT_EQ(loaded->Save(), twRecordSuccess);
    EXPECT_EQ(reread->Count(), 1);
    // The table now has a single row, which shows that the removed answer went and the edited one
    // was written.
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT answer_user FROM tests_results")).toString(),
        QStringLiteral("Soup!"));
}

TEST_F(QuizTest, TheQuizAndItsAnswersAreStoredTogetherOrNotAtAll)
{
    const qint32 ann = insert(QStringLiteral("users"), QStringLiteral("Ann"));
    auto quiz = newQuiz(ann);
    quiz->Results()->Add(0, QStringLiteral("refused"), QString(), false);
    // Lets the quiz row in but turns down the answer. A save that wrote the two separately would
    // leave a quiz without its answers.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TRIGGER refuse_answer BEFORE INSERT ON tests_results "
                       "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    EXPECT_EQ(quiz->Save(), twRecordNotInserted);
    // The id goes back to 0 along with the row, so the second save below inserts the quiz anew
    // instead of updating a row that is not there.
    EXPECT_EQ(quiz->ID(), 0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM tests")).toInt(), 0);

    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse_answer")));
    ASSERT_EQ(quiz->Save(), twRecordSuccess);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT test_id FROM tests_results")).toInt(),
              quiz->ID());
}

TEST_F(QuizTest, DeleteIsSoftAndRefusedWhenCancelledOrNeverStored)
{
    const qint32 ann = insert(QStringLiteral("users"), QStringLiteral("Ann"));
    auto unsaved = newQuiz(ann);
    EXPECT_EQ(unsaved->Delete(), twRecordNotDeleted);

    auto quiz = newQuiz(ann);
    quiz->Results()->Add(0, QStringLiteral("a"), QStringLiteral("b"), false);
    ASSERT_EQ(quiz->Save(), twRecordSuccess);
    auto veto = QObject::connect(quiz.get(), &Record::BeforeDelete,
                                 [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(quiz->Delete(), twRecordNotDeleted);
    // A cancelled delete must leave the object unmarked too, not just the row.
    EXPECT_FALSE(quiz->IsDeleted());
    QObject::disconnect(veto);

    ASSERT_EQ(quiz->Delete(), twRecordSuccess);
    // A deleted quiz can still be loaded by its id; the row stays, marked and dated, and so does
    // its answer.
    auto loaded = loadQuiz(quiz->ID());
    EXPECT_TRUE(loaded->IsDeleted());
    EXPECT_FALSE(loaded->DateDeleted().toString().isEmpty());
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM tests_results")).toInt(), 1);
}

TEST_F(QuizTest, PrintingEndsWithAfterPrintUnlessTheRecipientIsNotGiven)
{
    const qint32 ann = insert(QStringLiteral("users"), QStringLiteral("Ann"));
    auto quiz = newQuiz(ann);
    ASSERT_EQ(quiz->Save(), twRecordSuccess);
    QStringList events;
    // The handlers note the order of the signals, and the first two cancel through the pointer
    // they are given.
    QObject::connect(&application(), &Application::AskRecipient,
                     [&](int, QString*, QString*, QString*, bool* cancel) {
                         events.append(QStringLiteral("AskRecipient"));
                         *cancel = true;
                     });
    QObject::connect(&application(), &Application::BeforePrint,
                     [&](int, QString*, qint32 steps, bool* cancel) {
                         events.append(QStringLiteral("BeforePrint %1").arg(steps));
                         *cancel = true;
                     });
    QObject::connect(&application(), &Application::AfterPrint,
                     [&](int, const QString&, qint32 report, qint32 status) {
                         events.append(QStringLiteral("AfterPrint %1 %2").arg(report).arg(status));
                     });
    // Without a recipient the print ends at once: neither BeforePrint nor AfterPrint follows, and
    // the call still reports success.
    EXPECT_EQ(quiz->PrintTo(twPrintToMailRecipient), twErrSuccess);
    EXPECT_EQ(events, QStringList{QStringLiteral("AskRecipient")});

    events.clear();
    // A printer needs no recipient, so the first signal is BeforePrint. Cancelling there still
    // ends with AfterPrint, with 0 for both report and status.
    EXPECT_EQ(quiz->PrintTo(twPrintToPrinter), twErrSuccess);
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("BeforePrint 3"), QStringLiteral("AfterPrint 0 0")}));
}

TEST_F(QuizTest, AQuizPrintsItsAnswersToAFile)
{
    const qint32 ann = insert(QStringLiteral("users"), QStringLiteral("Ann"));
    const qint32 soup = insert(QStringLiteral("recipes"), QStringLiteral("Soup"));
    auto quiz = newQuiz(ann);
    ASSERT_TRUE(quiz->Results()->Add(soup, QStringLiteral("Stew"), QStringLiteral("Soup"), false));
    ASSERT_EQ(quiz->Save(), twRecordSuccess);
    const QString file = QDir(m_folder.path()).filePath(QStringLiteral("quiz.pdf"));
    // Both start at -1, a value the checks do not accept, so the test fails if AfterPrint does not
    // come.
    qint32 printed = -1;
    qint32 status = -1;
    // The handler writes the path through the pointer, which decides where the print goes. It
    // leaves the cancel flag alone, so the print runs.
    QObject::connect(&application(), &Application::BeforePrint,
                     [&](int, QString* name, qint32, bool*) { *name = file; });
    QObject::connect(&application(), &Application::AfterPrint,
                     [&](int, const QString&, qint32 report, qint32 result) {
                         printed = report;
                         status = result;
                     });
    EXPECT_EQ(quiz->PrintTo(twPrintToFile), twErrSuccess);
    // A print that runs passes its report number, where the cancelled one above passed 0.
    EXPECT_EQ(printed, 23);
    EXPECT_EQ(status, twErrSuccess);
    // Just the presence of content is checked, not what the pages show.
    EXPECT_GT(QFileInfo(file).size(), 0);
}

#pragma pop_macro("EOF")
