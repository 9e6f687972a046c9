/*
 * Builds small MasterCook documents in memory, imports them through m_import and compares the
 * stored rows and the import tally with what is expected. The documents are put together from
 * recipe(), which supplies servings, one flour line and one step, so a test adds only the part it
 * is about. Each file is written to m_folder first, as Import is given a format and no path.
 */
#include "ImportFixture.h"
#include "ImportReport.h"
#include "TestSupport.h"

namespace {

using MasterCookDocumentTest = ImportFixture;

QByteArray recipe(const QByteArray& name, const QByteArray& inside)
{
    // The flour line follows inside, so it ends each expected list. The only line end is the last
    // one, which makes every recipe one line of the document; the test of the break counts on
    // that.
    return "<RcpE name=\"" + name + "\"><Serv qty=\"4\"/>" + inside +
           "<IngR name=\"flour\" unit=\"cup\" qty=\"1\" code=\"I\"/>"
           "<DirS><DirT>Stir.</DirT></DirS></RcpE>\r\n";
}

const QByteArray desserts = "<CatS><CatT>Desserts</CatT></CatS>";

// Every recipe of a document is kept, whatever it lacks or repeats.
TEST_F(MasterCookDocumentTest, EveryRecipeOfADocumentIsKept)
{
    const struct
    {
        const char* what;
        QByteArray body;
        QString recipe;
        // Each entry is kind, quantity, unit id, name and remainder, parted by bars. Kind 1 is an
        // ingredient, 3 a heading, 4 a text line. An open parenthesis moves to the remainder and
        // is closed there, while the stray one after water is dropped.
        QStringList lines;
    } cases[] = {
        {"no categories",
         recipe("Plain Bread", ""),
         QStringLiteral("Plain Bread"),
         {"1|1|13|flour|"}},
        {"an unmatched parenthesis",
         recipe("Salted Bread", desserts + "<IngR name=\"salt (to taste\" unit=\"pinch\" qty=\"1\" "
                                           "code=\"I\"/><IngR name=\"water)\" code=\"I\"/>"),
         QStringLiteral("Salted Bread"),
         {"1|1|119|salt|(to taste)", "1||0|water|", "1|1|13|flour|"}},
        {"headings and text lines of their own",
         recipe("Olives", desserts + "<IngR name=\"For Greek:\" code=\"S\"></IngR>"
                                     "<IngR name=\"Serve cold.\" code=\"T\"></IngR>"),
         QStringLiteral("Olives"),
         {"3||0|For Greek:|", "4||0|Serve cold.|", "1|1|13|flour|"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        TestSupport::writeFile(m_folder.filePath(QStringLiteral("one.mx2")),
                               "<mx2>" + item.body + "</mx2>");
        EXPECT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5x))
            << m_import->Error().toStdString();
        EXPECT_EQ(linesOf(item.recipe), item.lines);
    }
    EXPECT_EQ(recipeValue(QStringLiteral("Plain Bread"), QStringLiteral("category_id")),
              ImpExp::ImportedRecipesCategoryId);
}

// A second recipe of the same name is stored and filed where duplicates go, as the text
// formats file theirs, unless duplicates are left out.
TEST_F(MasterCookDocumentTest, ARecipeOfARepeatedNameIsFiledAsADuplicate)
{
    TestSupport::writeFile(m_folder.filePath(QStringLiteral("twice.mx2")),
                           "<mx2>" + recipe("Scones", desserts) + recipe("Scones", desserts) +
                               "</mx2>");
    m_import->setDuplicatesAction(ImpExp::twDuplicatesDontImport);
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5x));
    EXPECT_EQ(ImpExp::state().RecipeTally.stored, 1);
    EXPECT_EQ(ImpExp::state().RecipeTally.skipped, 1);

    m_import->setDuplicatesAction(ImpExp::twDuplicatesCategory);
    m_import->setDuplicatesID(ImpExp::ImportedRecipesCategoryId);
    // The tally starts afresh here: two are stored beside the one row left by the first import, so
    // the query below finds three. Both new ones repeat that row's name, hence 601 twice.
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5x));
    EXPECT_EQ(ImpExp::state().RecipeTally.stored, 2);
    QStringList filed;
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT COALESCE(categories, '') AS filed FROM recipes "
                       "WHERE name = 'Scones' ORDER BY id"),
        {}, [&filed](const KvADO::Fields& row) {
            filed.append(ImpExp::ImportDatabase::text(row, QStringLiteral("filed")));
        });
    // A recipe of one category has no list of further ones: the duplicate's starts with it.
    EXPECT_EQ(filed, (QStringList{"", "601", "601"}));
}

// A document that breaks off keeps the recipes whole before the break, and the import fails
// with the reason.
TEST_F(MasterCookDocumentTest, ADocumentThatBreaksOffKeepsTheRecipesBeforeTheBreak)
{
    QByteArray document =
        "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"ISO-8859-1\"?>\r\n<mx2>\r\n";
    for (int number = 1; number <= 3; ++number)
        document += recipe("Loaf " + QByteArray::number(number), desserts);
    // Sixty bytes end inside the closing tag of the category name, so Loaf 4 has begun but has
    // neither lines nor steps.
    document += recipe("Loaf 4", desserts).left(60);
    TestSupport::writeFile(m_folder.filePath(QStringLiteral("cut.mx2")), document);
    EXPECT_FALSE(m_import->Import(ImpExp::twImportFileMasterCook5x));
    EXPECT_EQ(m_import->Result(), ImpExp::twReaderReadInPart);
    EXPECT_EQ(m_import->FailedFile(), m_folder.filePath(QStringLiteral("cut.mx2")));
    EXPECT_TRUE(m_import->Error().startsWith(QStringLiteral("-9 - ")))
        << m_import->Error().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name LIKE 'Loaf %'")), 3);
    const ImpExp::ImportState::Tally& tally = ImpExp::state().RecipeTally;
    ASSERT_EQ(tally.failures.size(), 1);
    EXPECT_EQ(tally.failures.first().reason, ImpExp::ImportReport::DocumentBreaksOff);
    EXPECT_EQ(tally.failures.first().details.first(), "6");
}

} // namespace
