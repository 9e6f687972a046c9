/*
 * Tests the functions that open a template as a document, fill its bookmarks from database views
 * and close it again. The printing fixture builds small tables, views and units, then opens the
 * card template and empties it, so that text appears only as sections are filled. The card section
 * goes first because it brings the bookmarks that the lines, the picture and the nutrition label
 * are put into. The running word processor is state shared between calls and cases, so each case
 * ends by quitting it.
 */
#include "Database.h"
#include "Document.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Options.h"
#include "Recordset.h"
#include "Registry.h"
#include "SessionFixture.h"
#include "TestSupport.h"
#include "WordDocuments.h"
#include "twEnums.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;
using namespace TW3Lib::basServer;

namespace {

// The numbers match the template_views rows that SetUp inserts, from 9001 to 9004 in this order,
// so a new section belongs in both places. The last one has a row there but no section in the card
// template.
enum TestSection { CardSection = 9001, LinesSection, FooterSection, MissingSection };

QString cardTemplate()
{
    return TestSupport::sourcePath(QStringLiteral("Server/tests/data/printing/Card.dot"));
}

// A session whose database has two small print views and the template sections over them:
// card 1 with three lines (an amount above one, exactly one, and an abstract unit), card 2
// without lines.
class PrintingSession : public ::testing::Test
{
protected:
    // The order matters: the views need their tables, and the lines need the ids of the units. A
    // failure at any step stops the case before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(fixture.logon());
        database = fixture.application().Session()->Database();
        // Lines pass their raw amount and unit id on as _quantity and _unitid, from which the
        // filling makes the printed amount. Card 2 has a Null in its notes to test an empty
        // column.
        for (const char* statement : {
                 "CREATE TABLE test_cards (id INTEGER PRIMARY KEY, name TEXT, notes TEXT)",
                 "CREATE TABLE test_lines (id INTEGER PRIMARY KEY, card_id LONG, item_order LONG,"
                 " ingredient TEXT, quantity TEXT, unit_id LONG)",
                 "CREATE VIEW template_testcards AS SELECT id, name AS Name, notes AS Notes"
                 " FROM test_cards",
                 "CREATE VIEW template_testlines AS SELECT card_id, item_order, ingredient AS"
                 " Ingredient, '' AS ItemQuantity, quantity AS _quantity, unit_id AS _unitid"
                 " FROM test_lines",
                 "INSERT INTO test_cards VALUES (1, 'Pancakes', 'Serve warm'), (2, 'Tea', NULL)",
                 "INSERT INTO template_views VALUES (9001, 'Card', 'template_testcards'),"
                 " (9002, 'Lines', 'template_testlines'), (9003, 'Footer', ''),"
                 " (9004, 'Missing', 'template_testlines')",
             })
            ASSERT_TRUE(database->ExecuteSQL(QString::fromLatin1(statement))) << statement;
        const qint32 cup =
            addUnit(QStringLiteral("cup"), QStringLiteral("c."), QStringLiteral("cups"), false);
        const qint32 pinch = addUnit(QStringLiteral("pinch"), QStringLiteral("pn."),
                                     QStringLiteral("pinches"), true);
        // The rows are inserted out of their item_order, sugar before flour, so an ordered fill
        // can be told apart from one in table order.
        ASSERT_TRUE(database->ExecuteSQL(
            QStringLiteral("INSERT INTO test_lines VALUES (1, 1, 2, 'sugar', '1', ?),"
                           " (2, 1, 1, 'flour', '1 1/2', ?), (3, 1, 3, 'salt', '2', ?)"),
            {cup, cup, pinch}));
    }

    // Adds a unit and gives back its id, which is the highest one right after the insert.
    qint32 addUnit(const QString& name, const QString& abbreviation, const QString& plural,
                   bool abstract)
    {
        // Units of the user's own measure system are not converted.
        EXPECT_TRUE(database->ExecuteSQL(
            QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", measure, "
                           "convert_yn, abstract_yn) VALUES (?, ?, ?, ?, 1, 0, ?)"),
            {name, abbreviation, plural, fixture.application().Options()->MeasureSystem(),
             abstract}));
        return database->GetMax(QStringLiteral("units"), QStringLiteral("id"));
    }

    // Opens the card template and clears the body, so the text checked later comes from the fills.
    // The guarded pointer turns null once the document is closed, which is how the cases see a
    // close. The caller may ask whether this call started the word processor.
    QPointer<Documents::Document> openCard(bool* started = nullptr)
    {
        QPointer<Documents::Document> document;
        bool startedHere = false;
        EXPECT_EQ(OpenWordDocument(cardTemplate(), document, startedHere), 0);
        if (started)
            *started = startedHere;
        // A failed open leaves the pointer null; the failure is already reported above.
        if (document)
            document->clear();
        return document;
    }

    // Fills one section for one card. Criteria may be query text or a recordset, and collect moves
    // the filled rows into the bookmark named after the section, such as Lines, instead of leaving
    // them at the end of the document.
    int fill(Documents::Document* document, int section, const QVariant& key,
             const QVariant& criteria = QVariant(), bool collect = false)
    {
        // A card is found by its own id, the other sections by the card they belong to.
        const QString keyColumn =
            section == CardSection ? QStringLiteral("id") : QStringLiteral("card_id");
        return FillWordBookmarks(&fixture.application(), document, cardTemplate(), section,
                                 keyColumn, key, criteria, collect);
    }

    void TearDown() override { QuitWord(true); }

    SessionFixture fixture;
    KvADO::Database* database = nullptr;
};

} // namespace

TEST_F(PrintingSession, SectionsFilledFromViewRowsWithLinesCollectedIntoTheirCard)
{
    QPointer<Documents::Document> document = openCard();
    ASSERT_TRUE(document);
    // Has to come first, as the Lines bookmark that collects the rows below is part of the card
    // section.
    EXPECT_EQ(fill(document, CardSection, 1), 0);
    EXPECT_EQ(fill(document, LinesSection, 1, QStringLiteral("ORDER BY item_order"), true), 0);
    EXPECT_EQ(fill(document, FooterSection, 1), 0);

    EXPECT_EQ(document->bookmarkText(QStringLiteral("Name")), QStringLiteral("Pancakes"));
    EXPECT_EQ(document->bookmarkText(QStringLiteral("Notes")), QStringLiteral("Serve warm"));
    // Above one takes the plural, one the abbreviation, an abstract unit its name alone.
    EXPECT_EQ(document->bookmarkText(QStringLiteral("Lines")).simplified(),
              QStringLiteral("1.5 cups flour 1 c. sugar pinch salt"));
    // The collected lines were moved, not copied; the footer block came once.
    const QString text = document->text();
    EXPECT_EQ(text.count(QStringLiteral("flour")), 1);
    EXPECT_EQ(text.count(QStringLiteral("The end")), 1);
    // The body that openCard cleared must not come back with the filled sections.
    EXPECT_FALSE(text.contains(QStringLiteral("Template body")));
    CloseWordDocument(document, twPrintToPrinter);
    // Closing deletes the document, which turns the guarded pointer null.
    EXPECT_FALSE(document);
}

TEST_F(PrintingSession, AViewWithoutRowsEmptiesTheSectionsBookmark)
{
    QPointer<Documents::Document> document = openCard();
    ASSERT_EQ(fill(document, CardSection, 2), 0);
    // The length before the lines are filled; it has to be the same afterwards, since a fill
    // without rows must leave no stray blocks at the end.
    const int blocks = document->endMark();
    EXPECT_EQ(fill(document, LinesSection, 2, QString(), true), 0);
    EXPECT_EQ(document->bookmarkText(QStringLiteral("Lines")), QString());
    EXPECT_EQ(document->endMark(), blocks);
    // A Null key has no rows either; a Null column fills an empty text.
    EXPECT_EQ(document->bookmarkText(QStringLiteral("Notes")), QString());
    EXPECT_EQ(fill(document, LinesSection, QVariant(), QString(), true), 0);
}

TEST_F(PrintingSession, ARecordsetGivenAsCriteriaIsFilteredByTheKey)
{
    QPointer<Documents::Document> document = openCard();
    ASSERT_EQ(fill(document, CardSection, 1), 0);
    // Opened over all lines in descending order, with no condition on the card; the key is applied
    // during the fill.
    std::unique_ptr<KvADO::Recordset> lines(database->OpenRecordset(
        QStringLiteral("SELECT * FROM template_testlines ORDER BY item_order DESC"), 1, 1));
    ASSERT_TRUE(lines);
    EXPECT_EQ(fill(document, LinesSection, 1, QVariant::fromValue<QObject*>(lines.get()), true), 0);
    // The recordset's own order is kept, salt, sugar, flour, which is the reverse of the ordered
    // fill in the first case.
    EXPECT_EQ(document->bookmarkText(QStringLiteral("Lines")).simplified(),
              QStringLiteral("pinch salt 1 c. sugar 1.5 cups flour"));
    // The recordset stays open and complete after the fill, as it still belongs to the caller.
    EXPECT_EQ(lines->RecordCount(), 3);
}

TEST_F(PrintingSession, UnknownOrMissingSectionsAndForeignTemplatesGiveTheSectionCode)
{
    QPointer<Documents::Document> document = openCard();
    EXPECT_EQ(fill(document, MissingSection, 1), twErrPrintNoSection);
    // Here the number itself has no row in template_views, while the section above has a row but
    // no place in the template.
    EXPECT_EQ(fill(document, 9999, 1), twErrPrintNoSection);
    // The section is known, but this template does not contain it.
    EXPECT_EQ(
        FillWordBookmarks(&fixture.application(), document,
                          TestSupport::sourcePath(QStringLiteral("Data/Templates/Generic.dot")),
                          CardSection, QStringLiteral("id"), 1),
        twErrPrintNoSection);
    // None of the three refused fills may have written anything into the cleared document.
    EXPECT_EQ(document->endMark(), 0);
}

// Follows the started flag and the guarded pointers through several opens and quits. It needs no
// database, so it runs without the printing fixture.
TEST(WordDocuments, OpeningNeedsATemplateAndReusesARunningWordProcessor)
{
    TestSupport::MessageRecorder messages;
    QPointer<Documents::Document> document;
    bool started = false;
    EXPECT_EQ(OpenWordDocument(QString(), document, started), twErrPrintNoTemplate);
    // The word processor is started before the template is checked, so the flag is set although
    // the call fails.
    EXPECT_TRUE(started);
    bool again = false;
    EXPECT_EQ(OpenWordDocument(QStringLiteral("/no/such/template.dot"), document, again),
              twErrPrintNoTemplate);
    // The failed call above left it running, so this one finds it and starts nothing.
    EXPECT_FALSE(again);
    EXPECT_FALSE(document);

    ASSERT_EQ(OpenWordDocument(cardTemplate(), document, again), 0);
    QPointer<Documents::Document> second;
    ASSERT_EQ(OpenWordDocument(cardTemplate(), second, again), 0);
    // Not started here: quitting leaves the documents alone.
    QuitWord(false);
    EXPECT_TRUE(document);
    bool startedAgain = false;
    QPointer<Documents::Document> third;
    ASSERT_EQ(OpenWordDocument(cardTemplate(), third, startedAgain), 0);
    EXPECT_TRUE(startedAgain);
    // Started here: quitting closes what is still open in it.
    QuitWord(true);
    // Only the document opened since the last start is closed; the two earlier ones live on and
    // have to be closed one by one.
    EXPECT_FALSE(third);
    CloseWordDocument(document, 0);
    CloseWordDocument(second, 0);
    EXPECT_FALSE(document);
    QuitWord(true);
}

TEST_F(PrintingSession, PicturesGoToTheirBookmarkOrLeaveTheDocumentAlone)
{
    QPointer<Documents::Document> document = openCard();
    ASSERT_EQ(fill(document, CardSection, 1), 0);
    // The card has no bookmark called Photo, so the call succeeds and the document must stay the
    // same to the letter.
    const QString before = document->toHtml();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_EQ(
        InsertWordPicture(&fixture.application(), document, QStringLiteral("Photo"), &picture), 0);
    EXPECT_EQ(document->toHtml(), before);

    EXPECT_EQ(
        InsertWordPicture(&fixture.application(), document, QStringLiteral("Picture"), &picture),
        0);
    // The picture is embedded in the document itself, so it no longer depends on the temporary
    // file, which has to be gone by the next check.
    EXPECT_TRUE(document->toHtml().contains(QStringLiteral("data:image/png;base64,")));
    EXPECT_FALSE(QFile::exists(library().TempFolder + QStringLiteral("printpic.tmp")));
    // Passing no picture empties the bookmark, so the one inserted above disappears.
    EXPECT_EQ(
        InsertWordPicture(&fixture.application(), document, QStringLiteral("Picture"), nullptr), 0);
    EXPECT_EQ(document->bookmarkText(QStringLiteral("Picture")), QString());
}

TEST_F(PrintingSession, TheNutritionLabelGoesToItsBookmarkWhenThePageIsThere)
{
    QPointer<Documents::Document> document = openCard();
    ASSERT_EQ(fill(document, CardSection, 1), 0);
    std::unique_ptr<Nutrients> set(fixture.application().GetNutrients());
    // Nutrient 2 with a value of 10 and the unit g is what the label shows as 10g further down.
    Nutrient* fat = set->Add(2, 10);
    fat->setUnit(QStringLiteral("g"));
    fat->setIntakeM(65);

    // A bookmark that does not exist is no error, just as with pictures.
    EXPECT_EQ(
        InsertNutritionHtml(&fixture.application(), document, QStringLiteral("Missing"), set.get()),
        0);
    ASSERT_EQ(InsertNutritionHtml(&fixture.application(), document, QStringLiteral("Nutrition"),
                                  set.get()),
              0);
    const QString label = document->bookmarkText(QStringLiteral("Nutrition"));
    EXPECT_TRUE(label.contains(QStringLiteral("Nutrition Facts")));
    EXPECT_TRUE(label.contains(QStringLiteral("10g")));
    // The style rules of the label page come along with its text.
    EXPECT_TRUE(document->toHtml().contains(QStringLiteral(".label")));
    EXPECT_FALSE(QFile::exists(library().TempFolder + QStringLiteral("printnut.htm")));
    // Without a nutrient set the bookmark is emptied, and the label inserted above goes with it.
    EXPECT_EQ(
        InsertNutritionHtml(&fixture.application(), document, QStringLiteral("Nutrition"), nullptr),
        0);
    EXPECT_EQ(document->bookmarkText(QStringLiteral("Nutrition")), QString());

    // A templates folder without the label page leaves the bookmark as it is.
    TestSupport::TempFolder empty;
    // Points the template path at an empty folder. The card template is opened by its full path
    // and is not affected.
    Platform::Registry::write(Options::HKLM, library().SettingsKey + QStringLiteral("\\Paths"),
                              QStringLiteral("Templates"), empty.path());
    // The bookmark was emptied above, so another card is filled to bring in a fresh one that still
    // holds its own text, "Nutrition".
    ASSERT_EQ(fill(document, CardSection, 2), 0);
    EXPECT_EQ(InsertNutritionHtml(&fixture.application(), document, QStringLiteral("Nutrition"),
                                  set.get()),
              0);
    EXPECT_EQ(document->bookmarkText(QStringLiteral("Nutrition")), QStringLiteral("Nutrition"));
}

TEST_F(PrintingSession, HeaderAndClosingAMailedDocumentDeletesItsSavedCopy)
{
    QPointer<Documents::Document> document = openCard();
    SetWordHeader(document);
    EXPECT_EQ(document->header().text,
              QStringLiteral("Pantrio - ") + fixture.application().Options()->DefaultURL());
    EXPECT_EQ(document->header().fontFamily, QStringLiteral("Arial"));
    EXPECT_EQ(document->header().pointSize, 8);

    TestSupport::TempFolder folder;
    const QString kept = folder.file(QStringLiteral("kept.doc"));
    ASSERT_TRUE(document->saveAs(kept));
    // A document printed to a file is closed and its file kept, because the file is the result.
    CloseWordDocument(document, twPrintToFile);
    EXPECT_TRUE(QFile::exists(kept));

    // Closing turned the pointer null, so the second half needs a new document.
    document = openCard();
    const QString mailed = folder.file(QStringLiteral("mailed.doc"));
    ASSERT_TRUE(document->saveAs(mailed));
    // For mail the saved file is just a copy to send, so closing the document removes it.
    CloseWordDocument(document, twPrintToMailRecipient);
    EXPECT_FALSE(QFile::exists(mailed));
    // The pointer is null by now; closing once more has to be accepted.
    CloseWordDocument(document, twPrintToMailRecipient);
}
