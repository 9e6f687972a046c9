/*
 * Prints recipes and a cookbook to files in a logged-on session and checks the events raised, the
 * text of the result and the stored printed mark. The fixture builds saved rows, hooks the
 * Application's print events and turns them into strings in an ordered log. Its handlers also
 * steer the print: they supply the output name and cancel at a point the test picks through member
 * variables. A test sets those members, calls PrintTo, compares the log, then reads the written
 * document back. The log carries over from one print to the next, so a test that prints again
 * clears it first.
 */
#include "Application.h"
#include "Cookbook.h"
#include "CookbookChapter.h"
#include "CookbookChapters.h"
#include "CookbookItem.h"
#include "CookbookItems.h"
#include "Database.h"
#include "Document.h"
#include "Field.h"
#include "Fields.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Options.h"
#include "Recipe.h"
#include "RecipeProcedures.h"
#include "RecipeTechniques.h"
#include "Recordset.h"
#include "Registry.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "Technique.h"
#include "TechniqueItems.h"
#include "TestSupport.h"
#include "WordDocuments.h"
#include "twEnums.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// A category the shipped database holds.
constexpr qint32 kGram = 71;

// Holds the session, the event log and the switches that the event handlers read. The helpers
// build items through the object model and add some rows by SQL, so a test body states little more
// than what it prints and what it expects.
class RecipePrintingTest : public SessionTest
{
protected:
    // A failed logon is fatal here, so googletest skips the test body. The event handlers are
    // connected last, once the settings that a print depends on are in place.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        // The label page comes from the shipped templates; quantities print in metric units.
        Platform::Registry::write(Options::HKLM, library().SettingsKey + QStringLiteral("\\Paths"),
                                  QStringLiteral("Templates"),
                                  TestSupport::sourcePath(QStringLiteral("Data/Templates/")));
        // The expected "250 grams" relies on this setting.
        application().Options()->setMeasureSystem(1);
        connectEvents();
    }
    // googletest runs this even after SetUp or the test body has failed.
    void TearDown() override { basServer::QuitWord(true); }

    QString file(const QString& name) const { return m_fixture.dataFolder() + u'/' + name; }
    static QString templateFile(const char* name)
    {
        return TestSupport::sourcePath(QStringLiteral("Data/Templates/") + QLatin1String(name));
    }

    // A fatal assertion needs a void function and leaves only that function: a failing statement
    // marks the test as failed, but the calling helper or test carries on with its next line.
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }
    // A stored recipe with two ingredient lines, two steps in a given order and fat and
    // protein values; printed with the recipe template.
    std::unique_ptr<Recipe> savedRecipe(const QString& name)
    {
        // The unique_ptr takes ownership of the created object and passes it on to the test, which
        // can print it without loading it again.
        std::unique_ptr<Recipe> made(
            qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
        made->setName(name);
        made->setCategoryID(kCategory);
        made->setRecipeType(twRecipeSimple);
        made->setServes(4);
        made->setTemplate(templateFile("Recipe.dot"));
        // Steps carry the recipe's name, so a cookbook holding several recipes can be checked for
        // whose step appears where, such as "Rye bread: bake for an hour" against "Onion soup:
        // heat the oven".
        made->Procedures()->Add(twRecipeText, name + QStringLiteral(": heat the oven"), {}, 1);
        made->Procedures()->Add(twRecipeText, name + QStringLiteral(": bake for an hour"), {}, 2);
        for (auto [nutrient, value] : {std::pair{2, 10.0}, std::pair{1, 5.0}}) {
            Nutrient* set = made->Nutrients()->Add(nutrient, value);
            set->setUnit(QStringLiteral("g"));
        }
        // Save has to come before the SQL below, because the ingredient lines refer to the recipe
        // by its ID. The check is an EXPECT since an ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_EQ(made->Save(), twRecordSuccess);
        execute(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"),
                {name + QStringLiteral(" flour")});
        // The highest id is taken as that of the row just inserted, which holds as long as nothing
        // else adds an ingredient in between.
        const qint32 flour =
            database()->GetMax(QStringLiteral("ingredients"), QStringLiteral("id"));
        // This line has counter 2 although it is inserted first. The tests expect the heading with
        // counter 1 above it, so the printed order has to follow the counter and not the order of
        // insertion.
        execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, "
                               "qty, unit_id) VALUES (?, 2, 1, ?, '250', ?)"),
                {made->ID(), flour, kGram});
        execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", header) "
                               "VALUES (?, 1, 3, 'For the dough')"),
                {made->ID()});
        return made;
    }

    // A stored technique with its steps, named after its first step.
    qint32 savedTechnique(const QStringList& steps)
    {
        // Naming the technique after its first step gives it a recognisable title: the steps Fold
        // and Turn produce "Technique of Fold".
        std::unique_ptr<Technique> made(
            qobject_cast<Technique*>(application().CreateItem(twItemType::Technique)));
        made->setName(QStringLiteral("Technique of ") + steps.value(0));
        made->setCategoryID(kCategory);
        for (const QString& step : steps)
            made->Items()->Add(step);
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    }

    // Every handler appends one string to m_events, so a single list comparison checks which
    // events came, their order and their values. The handlers capture this, so the Application
    // must not raise these events once the fixture is gone.
    void connectEvents()
    {
        Application& app = application();
        // Asking for a recipient is answered with a cancel every time, so a print that gets this
        // far goes no further.
        QObject::connect(&app, &Application::AskRecipient,
                         [this](int, QString*, QString*, QString*, bool* Cancel) {
                             m_events << QStringLiteral("Ask");
                             *Cancel = true;
                         });
        // The file name is handed over even when the print is cancelled here. The logged maximum
        // is the number of progress events a full print is expected to raise.
        QObject::connect(&app, &Application::BeforePrint,
                         [this](int, QString* Name, qint32 Max, bool* Cancel) {
                             m_events << QStringLiteral("Before %1").arg(Max);
                             *Name = m_fileName;
                             *Cancel = m_cancelBefore;
                         });
        // Progress counts from 1, so the default m_cancelAt of 0 matches no step and the print
        // runs through.
        QObject::connect(&app, &Application::PrintProgress, [this](qint32 Progress, bool* Cancel) {
            m_events << QStringLiteral("Progress %1").arg(Progress);
            *Cancel = Progress == m_cancelAt;
        });
        // Status comes first, then the file name. A print that delivers nothing reports an empty
        // name, which leaves a trailing blank in the log: "After 0 ".
        QObject::connect(&app, &Application::AfterPrint,
                         [this](int, const QString& FileName, qint32, qint32 Status) {
                             m_events << QStringLiteral("After %1 %2").arg(Status).arg(FileName);
                         });
    }
    // Builds the expected log for steps 1 to last, both included: progressTo(3) gives "Progress
    // 1", "Progress 2", "Progress 3".
    static QStringList progressTo(qint32 last)
    {
        QStringList steps;
        for (qint32 step = 1; step <= last; ++step)
            steps << QStringLiteral("Progress %1").arg(step);
        return steps;
    }
    // The text a reader of the saved document sees.
    static QString textOf(const QString& path)
    {
        // A document that cannot be opened yields an empty string, so the ordered check reports
        // its parts as missing instead of dereferencing null.
        std::unique_ptr<Documents::Document> saved = Documents::Document::open(path);
        return saved ? saved->text() : QString();
    }
    // Searches for each part from the end of the previous match. A part listed twice therefore
    // needs two separate occurrences, and other text may stand between the parts.
    static void expectInOrder(const QString& text, const QStringList& parts)
    {
        qsizetype from = 0;
        for (const QString& part : parts) {
            const qsizetype at = text.indexOf(part, from);
            EXPECT_GE(at, 0) << part.toStdString() << " missing or out of order";
            // A missing part leaves the position where it was, so the parts after it are still
            // checked and reported on their own.
            if (at >= 0)
                from = at + part.size();
        }
    }

    // Log of print events in the order they arrived, cleared by a test between two prints.
    QStringList m_events;
    QString m_fileName;
    // Progress step at which to cancel; 0 means no cancel. The value stays set until a test resets
    // it.
    qint32 m_cancelAt = 0;
    bool m_cancelBefore = false;
};

// Prints one recipe that has every kind of content the helpers can build, then checks events,
// text, picture and stored mark in turn.
TEST_F(RecipePrintingTest, ARecipePrintsItsDetailsLinesStepsAndLabelAndIsMarkedPrinted)
{
    auto printed = savedRecipe(QStringLiteral("Farmhouse loaf"));
    printed->Techniques()->Add(savedTechnique({QStringLiteral("Fold"), QStringLiteral("Turn")}));
    // A second technique shows that step numbers restart: both "1. Fold" and "1. Score" are
    // expected.
    printed->Techniques()->Add(savedTechnique({QStringLiteral("Score"), QStringLiteral("Slash")}));
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_EQ(printed->EmbedPicture(QVariant::fromValue(picture)), twRecordSuccess);
    // Saves again, so the techniques and the picture added since savedRecipe are stored before
    // printing.
    ASSERT_EQ(printed->Save(), twRecordSuccess);
    m_fileName = file(QStringLiteral("loaf.doc"));

    ASSERT_EQ(printed->PrintTo(twPrintToFile), twErrSuccess);
    EXPECT_EQ(m_events, QStringList{QStringLiteral("Before 14")} + progressTo(14) +
                            QStringList{QStringLiteral("After 0 ") + m_fileName});
    const QString text = textOf(m_fileName);
    expectInOrder(text, {QStringLiteral("Farmhouse loaf"), QStringLiteral("Ingredients"),
                         QStringLiteral("For the dough"), QStringLiteral("250 grams"),
                         QStringLiteral("Farmhouse loaf flour"), QStringLiteral("Procedure"),
                         QStringLiteral("heat the oven"), QStringLiteral("bake for an hour"),
                         QStringLiteral("Nutrition Facts"), QStringLiteral("10g"),
                         QStringLiteral("Technique of Fold"), QStringLiteral("1. Fold"),
                         QStringLiteral("2. Turn"), QStringLiteral("Technique of Score"),
                         QStringLiteral("1. Score"), QStringLiteral("2. Slash")});
    QFile page(m_fileName);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The picture does not show in the document's text, so the raw bytes are searched for an
    // embedded PNG.
    EXPECT_TRUE(page.readAll().contains("data:image/png;base64,"));
    // Every place the template leaves for a list or the picture is filled or emptied.
    for (const char* place : {"RecipeIngredients", "RecipeProcedure", "RecipePicture",
                              "RecipeEquipment", "RecipeNutrition", "{{"})
        EXPECT_FALSE(text.contains(QLatin1String(place))) << place;

    // Only the stored row is marked.
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT printed_yn FROM recipes WHERE id = ?"),
                     {printed->ID()})
                  .toInt(),
              1);
    EXPECT_FALSE(printed->IsPrinted());
}

// Walks one recipe through the ways a print can end early. The result code alone does not tell
// them apart, since a cancelled print also returns twErrSuccess; the event log shows how far it
// got.
TEST_F(RecipePrintingTest, NoTemplateRecipientsAndCancelsEndThePrintWithoutDelivering)
{
    auto printed = savedRecipe(QStringLiteral("Soda bread"));
    m_fileName = file(QStringLiteral("soda.doc"));

    printed->setTemplate(QString());
    EXPECT_EQ(printed->PrintTo(twPrintToFile), twErrPrintNoTemplate);
    // An empty template is refused before any event is raised, unlike the missing file at the end
    // of this test, which gets as far as BeforePrint.
    EXPECT_TRUE(m_events.isEmpty());
    printed->setTemplate(templateFile("Recipe.dot"));

    // Targets that all need a recipient ask for one; a cancel there ends everything.
    for (int target : {int(twPrintToMailRecipient), twPrintToMailRecipient | twPrintToFax}) {
        m_events.clear();
        EXPECT_EQ(printed->PrintTo(target), twErrSuccess);
        // BeforePrint and AfterPrint are both absent, so the recipient question comes ahead of
        // them.
        EXPECT_EQ(m_events, QStringList{QStringLiteral("Ask")}) << target;
    }

    // A cancel before printing or at a step delivers nothing and still ends with AfterPrint.
    m_events.clear();
    m_cancelBefore = true;
    EXPECT_EQ(printed->PrintTo(twPrintToFile), twErrSuccess);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(m_events, (QStringList{QStringLiteral("Before 14"), QStringLiteral("After 0 ")}));
    m_cancelBefore = false;
    m_events.clear();
    m_cancelAt = 5;
    EXPECT_EQ(printed->PrintTo(twPrintToFile), twErrSuccess);
    // Step 5 is still logged because the handler records it before cancelling; steps 6 to 14 do
    // not follow.
    EXPECT_EQ(m_events, QStringList{QStringLiteral("Before 14")} + progressTo(5) +
                            QStringList{QStringLiteral("After 0 ")});
    EXPECT_FALSE(QFile::exists(m_fileName));
    // Checked before the printer target is used, so the 0 speaks for the refused and cancelled
    // prints above.
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT printed_yn FROM recipes WHERE id = ?"),
                     {printed->ID()})
                  .toInt(),
              0);

    // A printer among the targets asks for no recipient.
    m_cancelAt = 0;
    m_events.clear();
    EXPECT_EQ(printed->PrintTo(twPrintToPrinter | twPrintToMailRecipient), twErrSuccess);
    // Looks at the first event alone, where "Ask" would stand if a recipient had been requested.
    // value(0) gives an empty string on an empty log.
    EXPECT_EQ(m_events.value(0), QStringLiteral("Before 14"));

    // A template that cannot be opened gives its code in AfterPrint.
    m_events.clear();
    printed->setTemplate(file(QStringLiteral("missing.dot")));
    EXPECT_EQ(printed->PrintTo(twPrintToFile), twErrPrintNoTemplate);
    EXPECT_EQ(m_events, (QStringList{QStringLiteral("Before 14"),
                                     QStringLiteral("After %1 ").arg(twErrPrintNoTemplate)}));
}

// Builds a book of two chapters that mixes headings, text, recipes, a meal plan and a wine, then
// checks the body, the contents list and a cancelled print.
TEST_F(RecipePrintingTest, ACookbookPrintsItsChaptersWithTheirLinesAndWholeRecipes)
{
    auto bread = savedRecipe(QStringLiteral("Rye bread"));
    auto soup = savedRecipe(QStringLiteral("Onion soup"));
    std::unique_ptr<Cookbook> book(
        qobject_cast<Cookbook*>(application().CreateItem(twItemType::Cookbook)));
    book->setName(QStringLiteral("Winter kitchen"));
    book->setAuthor(QStringLiteral("A. Baker"));
    book->setTemplate(templateFile("Cookbook.dot"));
    CookbookChapter* breads = book->Chapters()->Add(QStringLiteral("Breads"), nullptr);
    breads->Items()->Add(twCookbookHeader, QStringLiteral("Sourdough basics"));
    breads->Items()->Add(twCookbookRecipe, QString(), bread->ID());
    CookbookChapter* soups = book->Chapters()->Add(QStringLiteral("Soups"), nullptr);
    soups->Items()->Add(twCookbookText, QStringLiteral("Serve them hot."));
    soups->Items()->Add(twCookbookRecipe, QString(), soup->ID());
    // The same recipe appears in both chapters, so it has to be printed in full twice and listed
    // twice in the contents.
    soups->Items()->Add(twCookbookRecipe, QString(), bread->ID());
    // A meal plan prints only its recipe lines; a wine prints nothing.
    auto stew = savedRecipe(QStringLiteral("Bean stew"));
    execute(QStringLiteral("INSERT INTO mealplans (name) VALUES ('Sunday lunch')"));
    const qint32 plan = database()->GetMax(QStringLiteral("mealplans"), QStringLiteral("id"));
    // The plan gets one heading row and one recipe row, so the test can tell the dropped heading
    // from the printed recipe.
    execute(QStringLiteral("INSERT INTO mealplans_items (mealplan_id, \"type\", header, counter) "
                           "VALUES (?, 3, 'Plan heading', 1)"),
            {plan});
    execute(
        QStringLiteral("INSERT INTO mealplans_items (mealplan_id, \"type\", recipe_id, counter) "
                       "VALUES (?, 2, ?, 2)"),
        {plan, stew->ID()});
    soups->Items()->Add(twCookbookMealPlan, QString(), plan);
    execute(QStringLiteral("INSERT INTO wines (name) VALUES ('House red')"));
    soups->Items()->Add(twCookbookWine, QString(),
                        database()->GetMax(QStringLiteral("wines"), QStringLiteral("id")));
    ASSERT_EQ(book->Save(), twRecordSuccess);
    m_fileName = file(QStringLiteral("winter.doc"));

    ASSERT_EQ(book->PrintTo(twPrintToFile), twErrSuccess);
    EXPECT_EQ(m_events, QStringList{QStringLiteral("Before 6")} + progressTo(6) +
                            QStringList{QStringLiteral("After 0 ") + m_fileName});
    const QString text = textOf(m_fileName);
    // The "flour" entries tie the search to the recipe bodies, since a contents entry holds just a
    // name and a page.
    expectInOrder(text,
                  {QStringLiteral("Winter kitchen"), QStringLiteral("A. Baker"),
                   QStringLiteral("Breads"), QStringLiteral("Sourdough basics"),
                   QStringLiteral("Rye bread"), QStringLiteral("Rye bread flour"),
                   QStringLiteral("Rye bread: bake for an hour"), QStringLiteral("Nutrition Facts"),
                   QStringLiteral("Soups"), QStringLiteral("Serve them hot."),
                   QStringLiteral("Onion soup flour"), QStringLiteral("Onion soup: heat the oven"),
                   QStringLiteral("Nutrition Facts"), QStringLiteral("Rye bread flour"),
                   QStringLiteral("Nutrition Facts"), QStringLiteral("Bean stew flour"),
                   QStringLiteral("Nutrition Facts")});
    // Each recipe block fills its own places.
    EXPECT_EQ(text.count(QStringLiteral("Nutrition Facts")), 4);
    EXPECT_FALSE(text.contains(QStringLiteral("Sunday lunch")));
    EXPECT_FALSE(text.contains(QStringLiteral("Plan heading")));
    EXPECT_FALSE(text.contains(QStringLiteral("House red")));
    EXPECT_FALSE(text.contains(QStringLiteral("RecipeIngredients")));
    EXPECT_FALSE(text.contains(QStringLiteral("{{")));

    // The contents, the first lines of title and page, list the chapters, headings and
    // recipes with the page each starts on.
    QStringList contents;
    QList<int> pages;
    // Matches a whole line made of a title, a tab and a page number, capturing the title and the
    // number separately.
    static const QRegularExpression entry(QStringLiteral("^(.+)\\t(\\d+)$"));
    for (const QString& line : text.split(u'\n')) {
        // Lines before the first match, such as the title, are skipped. The first line without a
        // match after that ends the list, so tabbed lines further down are not taken for entries.
        const auto found = entry.match(line);
        if (!found.hasMatch() && !contents.isEmpty())
            break;
        if (found.hasMatch()) {
            contents.append(found.captured(1));
            pages.append(found.captured(2).toInt());
        }
    }
    // The text line "Serve them hot." is not listed, and the meal plan shows up through its recipe
    // rather than its own name.
    EXPECT_EQ(contents, (QStringList{"Breads", "Sourdough basics", "Rye bread", "Soups",
                                     "Onion soup", "Rye bread", "Bean stew"}));
    ASSERT_EQ(pages.size(), contents.size());
    EXPECT_EQ(pages.first(), 1);
    EXPECT_GT(pages.last(), pages.first());
    // Equal neighbours count as sorted, so a chapter and its first heading may share a page.
    EXPECT_TRUE(std::is_sorted(pages.cbegin(), pages.cend()));

    // A cancel at the third progress event delivers nothing.
    m_events.clear();
    m_cancelAt = 3;
    // The full print above left this file behind; without removing it, the final check would find
    // the old copy.
    QFile::remove(m_fileName);
    EXPECT_EQ(book->PrintTo(twPrintToFile), twErrSuccess);
    EXPECT_EQ(m_events, QStringList{QStringLiteral("Before 6")} + progressTo(3) +
                            QStringList{QStringLiteral("After 0 ")});
    EXPECT_FALSE(QFile::exists(m_fileName));
}

} // namespace

#pragma pop_macro("EOF")
