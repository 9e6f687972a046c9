// A meal plan printed through its template: header, details and its lines by meal type and
// course.
#include "Application.h"
#include "Database.h"
#include "Document.h"
#include "LibraryState.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Options.h"
#include "Registry.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "TestSupport.h"
#include "WordDocuments.h"
#include "basServer.h"
#include "twEnums.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// Prints a meal plan through its Word template and checks both the events raised on the way and
// the text that reaches the saved file. SetUp logs on, points the template path at the source tree
// and connects three handlers that write to m_events, so the log shows the order of the print's
// steps. The BeforePrint handler hands out m_fileName, which has to be set before a print that
// should produce a file. TearDown quits Word whether or not the test passed.
class MealPlanPrintingTest : public SessionTest
{
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once, and gtest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(m_fixture.logon());
        Platform::Registry::write(Options::HKLM, library().SettingsKey + QStringLiteral("\\Paths"),
                                  QStringLiteral("Templates"),
                                  TestSupport::sourcePath(QStringLiteral("Data/Templates/")));
        Application& app = application();
        // Answers the question with a cancel, so a print to a mail target stops here and no Before
        // or After entry follows in the log.
        QObject::connect(&app, &Application::AskRecipient,
                         [this](int, QString*, QString*, QString*, bool* Cancel) {
                             m_events << QStringLiteral("Ask");
                             *Cancel = true;
                         });
        QObject::connect(&app, &Application::BeforePrint,
                         [this](int, QString* Name, qint32 Max, bool*) {
                             m_events << QStringLiteral("Before %1").arg(Max);
                             *Name = m_fileName;
                         });
        QObject::connect(&app, &Application::AfterPrint,
                         [this](int, const QString&, qint32, qint32 Status) {
                             m_events << QStringLiteral("After %1").arg(Status);
                         });
    }
    void TearDown() override { basServer::QuitWord(true); }

    // Takes the highest id of the table as the id of the new row, so rows go in one at a time. A
    // failed statement is reported but does not stop the test, and the id returned is then that of
    // an older row.
    qint32 insert(const QString& statement, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }

    QStringList m_events;
    QString m_fileName;
};

} // namespace

TEST_F(MealPlanPrintingTest, APlanPrintsItsLinesByMealTypeAndCourseWithTheirHeadings)
{
    std::unique_ptr<MealPlan> plan(
        qobject_cast<MealPlan*>(application().CreateItem(twItemType::MealPlan)));
    plan->setName(QStringLiteral("Harvest supper"));
    plan->setDatePlanned(QDateTime(QDate(2031, 9, 1), QTime(0, 0)));
    // No template is set yet, so the print is refused before a single event is raised.
    EXPECT_EQ(plan->PrintTo(twPrintToFile), twErrPrintNoTemplate);
    EXPECT_TRUE(m_events.isEmpty());

    // Dinner is stored before lunch but has the higher counter. Printed after lunch, it shows that
    // the counter decides the order, not the id or the order in which the lines are added.
    const qint32 dinner =
        insert(QStringLiteral("INSERT INTO meal_types (name, counter) VALUES ('Dinner', 2)"),
               QStringLiteral("meal_types"));
    const qint32 lunch =
        insert(QStringLiteral("INSERT INTO meal_types (name, counter) VALUES ('Lunch', 1)"),
               QStringLiteral("meal_types"));
    const qint32 starter =
        insert(QStringLiteral("INSERT INTO courses (name, counter) VALUES ('Starter', 1)"),
               QStringLiteral("courses"));
    MealPlanItems* lines = plan->Items();
    lines->Add(dinner, starter, twMealPlanText, 0, QVariant(), 0, QString(),
               QStringLiteral("Candles on"), 0);
    lines->Add(lunch, starter, twMealPlanHeader, 0, QVariant(), 0, QString(),
               QStringLiteral("Light things"), 0);
    lines->Add(lunch, starter, twMealPlanText, 0, QVariant(), 0, QString(),
               QStringLiteral("Bread on the side"), 0);
    const qint32 soup = insert(QStringLiteral("INSERT INTO recipes (name) VALUES ('Pumpkin soup')"),
                               QStringLiteral("recipes"));
    // The line has no text of its own; the name expected in the document comes from the recipe's
    // row.
    lines->Add(dinner, starter, twMealPlanRecipe, soup, 2, 0, QString(), QString(), 0);
    const qint32 wine = insert(QStringLiteral("INSERT INTO wines (name) VALUES ('Cellar red')"),
                               QStringLiteral("wines"));
    lines->Add(dinner, starter, twMealPlanWine, wine, 1, 0, QString(), QString(), 0);
    plan->setTemplate(TestSupport::sourcePath(QStringLiteral("Data/Templates/MealPlan.dot")));
    ASSERT_EQ(plan->Save(), twRecordSuccess);

    // Mail targets ask for the recipient first; a cancel there ends the print quietly.
    EXPECT_EQ(plan->PrintTo(twPrintToMailRecipient), twErrSuccess);
    EXPECT_EQ(m_events, QStringList{QStringLiteral("Ask")});
    m_events.clear();

    m_fileName = m_fixture.dataFolder() + QStringLiteral("/supper.doc");
    ASSERT_EQ(plan->PrintTo(twPrintToFile), twErrSuccess);
    // Five lines were added and the print announces 6, so Max is not the bare number of lines.
    EXPECT_EQ(m_events, QStringList({QStringLiteral("Before 6"), QStringLiteral("After 0")}));
    std::unique_ptr<Documents::Document> saved = Documents::Document::open(m_fileName);
    ASSERT_TRUE(saved);
    const QString text = saved->text();
    // Each search starts behind the previous hit, so the second Starter has to be found after
    // Dinner and the one under Lunch cannot satisfy it.
    qsizetype from = 0;
    for (const QString& part :
         {QStringLiteral("Harvest supper"), QStringLiteral("Lunch"), QStringLiteral("Starter"),
          QStringLiteral("Light things"), QStringLiteral("Bread on the side"),
          QStringLiteral("Dinner"), QStringLiteral("Starter"), QStringLiteral("Candles on"),
          QStringLiteral("Pumpkin soup"), QStringLiteral("Cellar red")}) {
        const qsizetype at = text.indexOf(part, from);
        EXPECT_GE(at, 0) << part.toStdString() << " missing or out of order";
        // After a missing part the position stays at the last hit, so the parts that follow are
        // still checked.
        if (at >= 0)
            from = at + part.size();
    }
    // The second line of lunch's starters brings no second heading.
    const qsizetype light = text.indexOf(QStringLiteral("Light things"));
    EXPECT_FALSE(text.mid(light, text.indexOf(QStringLiteral("Bread on the side")) - light)
                     .contains(QStringLiteral("Starter")));
}
