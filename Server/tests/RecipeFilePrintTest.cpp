/*
 * Prints a saved recipe to a Word document and reads the file back to check its text, its status
 * and the printed mark in the database. The recipe is built partly through its record and partly
 * by plain SQL, then PrintTo runs the job. Two signals connect the test to that job: BeforePrint
 * takes the file name from m_fileName, and AfterPrint leaves the final path and status in members.
 * The logon has to come first, and m_fileName has to be set before PrintTo.
 */
#include "Application.h"
#include "Database.h"
#include "Document.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Options.h"
#include "Recipe.h"
#include "RecipeProcedures.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "WordDocuments.h"
#include "twEnums.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// Printing as the program does it with the settings of a first start: the recipe takes the
// shipped template of the program folder when it is saved, and nothing points it elsewhere.
class RecipeFilePrintTest : public SessionTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        Application& app = m_fixture.application();
        // A functor connected without a context object runs directly inside the emitting call, so
        // the name written through the pointer is there when the signal returns.
        QObject::connect(&app, &Application::BeforePrint,
                         [this](int, QString* Name, qint32, bool*) { *Name = m_fileName; });
        QObject::connect(&app, &Application::AfterPrint,
                         [this](int, const QString& FileName, qint32, qint32 Status) {
                             m_printed = FileName;
                             m_status = Status;
                         });
    }
    // googletest calls this after a failed ASSERT as well, so Word is quit even when the test body
    // stops early.
    void TearDown() override { basServer::QuitWord(true); }

    QString m_fileName;
    QString m_printed;
    qint32 m_status = 1;
};

TEST_F(RecipeFilePrintTest, ARecipePrintsToAFileThroughTheShippedDefaultTemplate)
{
    std::unique_ptr<Recipe> made(
        qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
    made->setName(QStringLiteral("Pancakes"));
    made->setCategoryID(1);
    made->setRecipeType(twRecipeSimple);
    made->setServes(2);
    made->Procedures()->Add(twRecipeText, QStringLiteral("Whisk the batter"), {}, 1);
    made->Nutrients()->Add(2, 10.0)->setUnit(QStringLiteral("g"));
    ASSERT_EQ(made->Save(), twRecordSuccess);
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_EQ(made->EmbedPicture(QVariant::fromValue(picture)), twRecordSuccess);
    ASSERT_TRUE(
        database()->ExecuteSQL(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Flour')")));
    // The line goes in behind the record, with the highest ingredient ID, which is the flour just
    // inserted.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                       "unit_id) VALUES (?, 1, 1, ?, '250', 71)"),
        {made->ID(), database()->GetMax(QStringLiteral("ingredients"), QStringLiteral("id"))}));
    const QString shipped = application().Options()->DefaultTemplate(twItemType::Recipe);
    EXPECT_EQ(shipped,
              application().Options()->Path(twPathTemplates) + QStringLiteral("Recipe.dot"));
    EXPECT_EQ(made->Template(), shipped);

    // The name has no extension: the document is saved as ".doc".
    m_fileName = m_fixture.dataFolder() + QStringLiteral("/Pancakes");
    ErrorTraces traces;
    EXPECT_EQ(made->PrintTo(twPrintToFile), twErrSuccess);
    EXPECT_EQ(m_status, twErrSuccess);
    for (const auto& trace : traces.messages())
        ADD_FAILURE() << trace.text.toStdString();
    EXPECT_EQ(m_printed, m_fileName + QStringLiteral(".doc"));
    std::unique_ptr<Documents::Document> saved = Documents::Document::open(m_printed);
    ASSERT_TRUE(saved);
    const QString text = saved->text();
    qsizetype from = 0;
    for (const char* part :
         {"Pancakes", "Ingredients", "Flour", "Procedure", "Whisk the batter", "Nutrition Facts"}) {
        const qsizetype at = text.indexOf(QLatin1String(part), from);
        EXPECT_GE(at, from) << part << " missing or out of order";
        // indexOf gives -1 for a missing part. qMax then keeps the last good position, so if
        // "Flour" is missing, "Procedure" is still searched for from where "Ingredients" was
        // found.
        from = qMax(from, at);
    }
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT printed_yn FROM recipes WHERE id = ?"),
                     {made->ID()})
                  .toInt(),
              1);
}

} // namespace
