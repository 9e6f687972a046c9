/*
 * Checks how MasterCook documents end up in the database, from a fixture file, from generated text
 * and from damaged bytes. Most tests place a document, run Import with the format under test and
 * read the result back with linesOf, stepsOf, recipeValue or SQL; some values are read from a
 * loaded recipe object instead. The last test calls MasterCookReader directly and looks only at
 * its return value.
 */
#include "MasterCookReader.h"
#include "ImportFixture.h"
#include "TestSupport.h"
#include "twEnums.h"

#include <QSignalSpy>

#include <QRandomGenerator>

namespace {

using MasterCookReaderTest = ImportFixture;

// Finds the id by name and loads that recipe through the application, so the value comes from the
// object's Qt property and not from a column. The name should be unique in the database, since one
// id is taken.
QVariant recipeProperty(TW3Lib::Application& application, const QString& recipe,
                        const char* property)
{
    const qint32 id = ImpExp::ImportDatabase::integerOf(ImpExp::ImportDatabase::scalar(
        QStringLiteral("SELECT id FROM recipes WHERE name = ?"), {recipe}));
    // The caller owns the loaded object, so it is freed on return. With no object the result is an
    // invalid QVariant, which converts to 0 or an empty string and makes the comparison fail
    // instead of crashing the test.
    std::unique_ptr<QObject> item(application.GetItem(TW3Lib::twItemType::Recipe, id));
    return item ? item->property(property) : QVariant();
}

TEST_F(MasterCookReaderTest, DocumentRecipesKeepTheirLinesStepsNotesAndSubRecipes)
{
    addFile(QStringLiteral("mastercook/family.mx2"));
    m_import->setDuplicatesAction(ImpExp::twDuplicatesDontImport);
    // The spy has to be connected before Import runs, as it counts only signals emitted after its
    // creation.
    QSignalSpy items(m_import.get(), &ImpExp::RecipeImport::WorkItem);
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5x));

    // Kind 2, here in the fourth entry, is a line that refers to another recipe: 3 of unit 11 of
    // Chili Powder Mix. The heading and the text lines have no quantity and unit 0.
    EXPECT_EQ(linesOf(QStringLiteral("Chili")),
              (QStringList{"3||0|=== For the chili ===|", "1|2|18|ground beef|",
                           "1|2|125|kidney beans|(drained)", "2|3|11|Chili Powder Mix|",
                           "4||0|(optional)|", "1|1|10|salt|"}));
    // Line breaks inside a step survive as CR LF, and the notes below even keep their blank line,
    // unlike names and units, which are folded to one line.
    EXPECT_EQ(stepsOf(QStringLiteral("Chili")),
              (QStringList{"Brown the beef.", "Simmer everything for an hour.\r\nServe hot."}));
    TW3Lib::Application& application = m_session.application();
    EXPECT_EQ(recipeProperty(application, "Chili", "Serves").toDouble(), 6);
    EXPECT_EQ(recipeProperty(application, "Chili", "Yield").toString(), "2 quarts");
    EXPECT_EQ(recipeProperty(application, "Chili", "PreparationTime").toString(), "1:30");
    EXPECT_EQ(recipeProperty(application, "Chili", "Notes").toString(),
              "A family favourite.\r\n\r\nBetter the next day.");
    EXPECT_EQ(recipeProperty(application, "Chili", "Source").toString(), "Grandmother");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cuisine WHERE name = 'Mexican'")), 1);

    // The sub-recipe is saved once, where the first line names it; naming itself makes a text.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Chili Powder Mix'")),
              1);
    EXPECT_EQ(linesOf(QStringLiteral("Chili Powder Mix")),
              (QStringList{"1|2|11|paprika|", "1|1|11|cumin|", "4||0|Chili Powder Mix|"}));
    // Servings that are no number leave that recipe out.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Bad Servings'")), 0);
    EXPECT_EQ(items.count(), 2);
}

// A hundred recipes in one document as the program writes it: Windows line ends, Latin-1
// names, the declaration in the program's own order.
TEST_F(MasterCookReaderTest, HundredRecipeDocumentsKeepEveryRecipe)
{
    QByteArray document = "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"ISO-8859-1\"?>\r\n"
                          "<mx2 source=\"test\">\r\n";
    // The name literal is split after its last hex escape because such an escape takes in every
    // hex digit that follows; the next letter, e, would become part of it. The number makes each
    // name unique, so no recipe counts as a duplicate.
    for (int copy = 1; copy <= 100; ++copy)
        document += "<RcpE name=\"Cr\xe8me Br\xfbl\xe9"
                    "e " +
                    QByteArray::number(copy) +
                    "\" author=\"Sam\">\r\n<Serv qty=\"4\"/>\r\n"
                    "<CatS><CatT>Desserts</CatT></CatS>\r\n"
                    "<IngR name=\"cream\" unit=\"cups\" qty=\"2\" code=\"I\"/>\r\n"
                    "<IngR name=\"sugar\" unit=\"cup\" qty=\"1/2\" code=\"I\"/>\r\n"
                    "<IngR name=\"egg yolks\" qty=\"5\" code=\"I\"/>\r\n"
                    "<DirS><DirT>Bake in a water bath.</DirT>\r\n<DirT>Burn the sugar on "
                    "top.</DirT></DirS>\r\n</RcpE>\r\n";
    document += "</mx2>\r\n";
    // Opened without the Text flag, so the CR LF pairs and Latin-1 bytes reach the disk as built.
    // Closing flushes the file before Import reads it.
    QFile file(m_folder.filePath(QStringLiteral("hundred.mx2")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(document);
    file.close();
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5x));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes")), 100);
    for (int copy = 1; copy <= 100; ++copy) {
        const QString name = QStringLiteral("Cr\u00e8me Br\u00fbl\u00e9e %1").arg(copy);
        // ASSERT stops at the first bad recipe instead of repeating one failure up to a hundred
        // times. Both cups and cup give unit 13, 1/2 stays a fraction, and egg yolks without a
        // unit get 0.
        ASSERT_EQ(linesOf(name),
                  (QStringList{"1|2|13|cream|", "1|1/2|13|sugar|", "1|5|0|egg yolks|"}))
            << name.toStdString();
        ASSERT_EQ(stepsOf(name), (QStringList{"Bake in a water bath.", "Burn the sugar on top."}));
        ASSERT_EQ(recipeValue(name, QStringLiteral("serves")), 4);
    }
}

TEST_F(MasterCookReaderTest, CuisineDocumentsMakeTheirCuisinesOnly)
{
    addFile(QStringLiteral("mastercook/family.mx2"));
    // The same file as in the first test, read with the cuisine format: Mexican is stored, but the
    // recipe that names it is not.
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5xCuisine));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cuisine WHERE name = 'Mexican'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Chili'")), 0);
}

// Names, units and preparations hold no line breaks or runs of blanks, however the writer
// wrapped them.
TEST_F(MasterCookReaderTest, NamesUnitsAndPreparationsAreFoldedToOneLine)
{
    TestSupport::writeFile(
        m_folder.filePath(QStringLiteral("wrapped.mx2")),
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<mx2>\r\n"
        "<RcpE name=\"Wrapped\r\n  Stew\">\r\n"
        "<IngR name=\"  stewing\r\n beef \" unit=\" pounds\r\n\" qty=\"2\" code=\"I\">"
        "<IPrp>\r\n(4 oz)\r\n</IPrp></IngR>\r\n"
        "<IngR name=\"onions\" qty=\"2\" code=\"I\"><IPrp>\r\n  finely\r\n  chopped  \r\n</IPrp>"
        "</IngR>\r\n</RcpE>\r\n</mx2>\r\n");
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5x))
        << m_import->Error().toStdString();
    // The remainder is empty for both lines because text from the preparation element is stored in
    // a table of its own, which the next query reads.
    EXPECT_EQ(linesOf(QStringLiteral("Wrapped Stew")),
              (QStringList{"1|2|18|stewing beef|", "1|2|0|onions|"}));
    QStringList preparations;
    // The inner joins skip a line without a preparation, so two results in line order show that
    // both onions and beef have theirs.
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT p.name AS name FROM recipes_items i JOIN recipes r "
                       "ON r.id = i.recipe_id JOIN preparation p ON p.id = i.prep_id "
                       "WHERE r.name = 'Wrapped Stew' ORDER BY i.counter"),
        {}, [&preparations](const KvADO::Fields& row) {
            preparations.append(ImpExp::ImportDatabase::text(row, QStringLiteral("name")));
        });
    EXPECT_EQ(preparations, (QStringList{"(4 oz)", "finely chopped"}));
    // Looks through the whole ingredients table for a line feed, a leading blank or a trailing
    // blank. Runs of blanks inside a name are covered by the expected lines above.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name LIKE '%' || "
                                   "char(10) || '%' OR name LIKE ' %' OR name LIKE '% '")),
              0);
}

TEST_F(MasterCookReaderTest, DamagedDocumentsReadNothingAndEndQuietly)
{
    QByteArray bytes = fixtureBytes("mastercook/family.mx2");
    // A fixed seed gives the same damage on every run, so a failing round can be repeated.
    QRandomGenerator random(77);
    const QString path = m_folder.filePath(QStringLiteral("damaged.mx2"));
    for (int round = 0; round < 60; ++round) {
        QByteArray damaged = bytes;
        // Even rounds cut the file to between 0 and size - 1 bytes, so at least one is lost and
        // the document may be empty. Odd rounds overwrite six random positions and keep the
        // length; a position may be hit twice or receive the value it had.
        if (round % 2 == 0)
            damaged.truncate(random.bounded(damaged.size()));
        else
            for (int flip = 0; flip < 6; ++flip)
                damaged[random.bounded(damaged.size())] = static_cast<char>(random.bounded(256));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        const qint32 result = ImpExp::MasterCookReader::readRecipes(path);
        EXPECT_TRUE(result == 0 || result == ImpExp::twReaderCancelled);
    }
}

} // namespace
