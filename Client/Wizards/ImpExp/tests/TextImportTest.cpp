/*
 * Runs recipe text files through the importer and checks what the database then holds. The usual
 * path puts a file in the folder m_folder, calls Import with a format, and compares the stored
 * lines and steps as short strings. Captured text takes another path: Parse or extract reads a
 * string, and ParseRecipe hands over the recipe without storing it. Import reads what lies in the
 * folder at that moment, so a file must be written and closed before the call, and a file left
 * from an earlier step can be read again. Other tests cover cancelling, failed saves, settings
 * changed midway and the decoding of raw bytes.
 */
#include "Component.h"
#include "Database.h"
#include "ImportEnums.h"
#include "ImportFixture.h"
#include "ImportText.h"
#include "Namespace.h"
#include "Options.h"
#include "Recipe.h"
#include "RecipeItems.h"
#include "TextRecipeReader.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <sqlite3.h>

namespace {

using TextImportTest = ImportFixture;

// Looks up the id by name in the recipes table, then loads the item through the application and
// reads its Author through Qt's property system. An item that cannot be loaded gives an empty
// string, so a comparison with a real name fails instead of crashing.
QString authorOf(TW3Lib::Application& application, const QString& recipe)
{
    const qint32 id = ImpExp::ImportDatabase::integerOf(ImpExp::ImportDatabase::scalar(
        QStringLiteral("SELECT id FROM recipes WHERE name = ?"), {recipe}));
    // The unique_ptr takes over the object that GetItem returns and deletes it when the function
    // ends.
    std::unique_ptr<QObject> item(application.GetItem(TW3Lib::twItemType::Recipe, id));
    return item ? item->property("Author").toString() : QString();
}

TEST_F(TextImportTest, MealMasterRecipesKeepTheirLinesServingsAndDirections)
{
    addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));

    // Each string is one recipe line: kind, quantity, unit id, name and notes, split by bars. Kind
    // 1 is an ingredient, 3 a heading within the list and 4 plain text. Quantities are compared as
    // fractions, such as "2 1/4". Unit ids are those of the database: in the tabs test further
    // down, a written "1 c" comes back as 13. Eggs, counted without a unit, have 0.
    EXPECT_EQ(linesOf(QStringLiteral("Walnut Butter Cookies")),
              (QStringList{"1|1|13|Butter|softened", "1|3/4|13|Sugar|", "1|2|0|Eggs|",
                           "1|2 1/4|13|Flour|", "1|1|10|Baking soda|",
                           "1|1|13|Walnuts|coarsely chopped"}));
    // Each entry is one paragraph of directions. Sentences of the same paragraph stay together in
    // one step, joined by a space.
    EXPECT_EQ(stepsOf(QStringLiteral("Walnut Butter Cookies")),
              (QStringList{"Cream the butter and sugar until light. Beat in the eggs.",
                           "Stir in the flour, soda and walnuts. Bake at 375 degrees for 10 "
                           "minutes."}));
    EXPECT_EQ(recipeValue(QStringLiteral("Walnut Butter Cookies"), QStringLiteral("serves")), 24);
    // "t"/"T" and "ea" are Meal-Master codes; a line without quantity and unit is text.
    EXPECT_EQ(linesOf(QStringLiteral("Tomato Soup")),
              (QStringList{"1|2|18|Tomatoes|", "1|1|124|Onion|diced", "1|2|11|Butter|",
                           "1|1|119|Salt|", "4||0|Pepper to taste|"}));
    EXPECT_EQ(recipeValue(QStringLiteral("Tomato Soup"), QStringLiteral("serves")), 4);
    // The amount and its word are stored apart: the number 4 goes to serves and the word
    // "servings" to yield.
    EXPECT_EQ(recipeValue(QStringLiteral("Tomato Soup"), QStringLiteral("yield")), "servings");
    // The ingredient made for the first recipe serves the second.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Butter'")), 1);
}

TEST_F(TextImportTest, TwoColumnIngredientsListTheLeftColumnFirst)
{
    addFile(QStringLiteral("mealmaster/two-column.mmf"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    // The order of the strings matters. Reading the page row by row would mix the two columns, so
    // the list would hold the same five lines in another order and the comparison would fail.
    EXPECT_EQ(linesOf(QStringLiteral("Garden Salad")),
              (QStringList{"1|1|124|Lettuce|", "1|1|13|Cucumber slices|", "1|3|11|Olive oil|",
                           "1|2|0|Tomatoes|", "1|1|11|Vinegar|"}));
}

TEST_F(TextImportTest, UnixLinesSectionsAndWindowsBytesAreRead)
{
    addFile(QStringLiteral("mealmaster/sections-unix.txt"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    // The accented letter is written as an escape, so the expected name does not depend on the
    // encoding of this source. The recipe is found by this name in each check below, so a wrongly
    // decoded byte would make them all fail.
    const QString name = QStringLiteral("Cr\u00e8me Apple Pie");
    // The section title is stored as a line of its own, kind 3 without quantity or unit, at its
    // place between the ingredients it divides.
    EXPECT_EQ(linesOf(name), (QStringList{"1|2|13|Flour|", "1|1/2|13|Butter|", "3||0|FILLING|",
                                          "1|6|0|Apples|peeled and sliced", "1|1/2|13|Sugar|"}));
    EXPECT_EQ(recipeValue(name, QStringLiteral("serves")), 8);
    EXPECT_EQ(stepsOf(name), (QStringList{"Make the dough and line the pan.",
                                          "Fill with the apples and sugar and bake for 45 "
                                          "minutes."}));
}

TEST_F(TextImportTest, MasterCookTextRecipeIsRead)
{
    addFile(QStringLiteral("mastercook/cake.mxp"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook4));
    const QString name = QStringLiteral("Chocolate Cake");
    EXPECT_EQ(linesOf(name), (QStringList{"1|2|13|flour|sifted", "1|1/2|10|salt|", "1|3|0|eggs|",
                                          "1|1|13|cocoa powder|"}));
    EXPECT_EQ(stepsOf(name),
              (QStringList{"Mix the dry ingredients.",
                           "Beat in the eggs and bake at 350 degrees for 30 minutes."}));
    EXPECT_EQ(recipeValue(name, QStringLiteral("serves")), 8);
    EXPECT_EQ(authorOf(m_session.application(), name), "Jane Baker");
    // Two category names side by side: the first is the main one, the second an extra.
    const qint32 main =
        ImpExp::ImportDatabase::integerOf(recipeValue(name, QStringLiteral("category_id")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE id = ? AND name = "
                                   "'Desserts'"),
                    {main}),
              1);
    // The column holds ids separated by commas. Converting the whole text to a number works only
    // if it holds exactly one id, since "12,13" would give 0, so this also checks that there is
    // just one extra category.
    const QString extra = recipeValue(name, QStringLiteral("categories")).toString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE id = ? AND name = "
                                   "'Cakes'"),
                    {extra.toInt()}),
              1);
}

TEST_F(TextImportTest, MealMasterIngredientsGoOnAfterABlankLine)
{
    addFile(QStringLiteral("mealmaster/blank-gap.mmf"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    const QString name = QStringLiteral("Layered Bean Dip");
    // Lines on both sides of the gap must appear in this one list, in file order and with the
    // heading between them. The steps checked next show that none of them slipped into the
    // directions.
    EXPECT_EQ(linesOf(name),
              (QStringList{"1|1|125|Refried beans|", "1|1|13|Sour cream|", "3||0|TOPPING|",
                           "1|1|13|Cheddar cheese|finely shredded", "1|2|0|Tomatoes|chopped",
                           "1|1|0|Avocado|", "4||0|Tortilla chips|"}));
    EXPECT_EQ(stepsOf(name),
              (QStringList{"Spread the beans in a dish and cover with the sour cream.",
                           "Top with the cheese, tomatoes and avocado. Serve with the chips."}));
    EXPECT_EQ(recipeValue(name, QStringLiteral("serves")), 8);
}

TEST_F(TextImportTest, NowYoureCookingRecipesKeepTheirLinesServingsAndDirections)
{
    addFile(QStringLiteral("nowyourecooking/two-recipes.nyc"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileNowYoureCooking));
    const QString crisp = QStringLiteral("Apple Crisp");
    // A note may contain a comma itself: "softened, at room temperature" stays in one piece behind
    // the name. The last line has no quantity and is kept whole as text.
    EXPECT_EQ(linesOf(crisp),
              (QStringList{"1|4|13|apples|peeled and sliced", "1|1/2|13|brown sugar|",
                           "1|1|10|cinnamon|", "1|1/2|13|butter|softened, at room temperature",
                           "1|3|0|eggs|", "4||0|Salt and pepper to taste|"}));
    EXPECT_EQ(stepsOf(crisp),
              (QStringList{"Heat the oven to 375 degrees. Butter a baking dish.",
                           "Spread the apples in the dish and top with the sugar and butter. "
                           "Bake for 40 minutes."}));
    EXPECT_EQ(recipeValue(crisp, QStringLiteral("serves")), 6);
    EXPECT_EQ(authorOf(m_session.application(), crisp), "Mary Cook");
    // The join runs over category_id, so this passes only if Desserts is the main category and not
    // just one of the extras.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories c JOIN recipes r ON "
                                   "r.category_id = c.id WHERE r.name = ? AND c.name = 'Desserts'"),
                    {crisp}),
              1);
    // A line without a quantity makes no unit of its first word.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units WHERE name = 'Salt'")), 0);

    const QString latte = QStringLiteral("Caf\u00e9 Latte");
    EXPECT_EQ(linesOf(latte), (QStringList{"1|1|13|hot coffee|", "1|1/2|13|steamed milk|"}));
    EXPECT_EQ(stepsOf(latte), (QStringList{"Pour the milk into the coffee."}));
}

// Category names of a stored recipe: its main category, then the others of its list.
QStringList categoriesOf(const QString& recipe)
{
    // The main category's id comes first, so the order of the names returned tells main from
    // extra. An empty categories column adds nothing, because empty parts are skipped when the
    // text is split.
    QStringList ids{ImpExp::ImportDatabase::scalar(
                        QStringLiteral("SELECT category_id FROM recipes WHERE name = ?"), {recipe})
                        .toString()};
    ids += ImpExp::ImportDatabase::scalar(
               QStringLiteral("SELECT categories FROM recipes WHERE name = ?"), {recipe})
               .toString()
               .split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList names;
    for (const QString& id : ids) {
        names.append(ImpExp::ImportDatabase::scalar(
                         QStringLiteral("SELECT name FROM categories WHERE id = ?"), {id.toInt()})
                         .toString());
    }
    return names;
}

// Categories are separated by tabs as well as by commas, also where a tab reaches the next
// column stop with a single space; tabs elsewhere in a recipe stay spaces.
TEST_F(TextImportTest, NowYoureCookingCategoriesSplitAtTabs)
{
    // The first recipe ends its lines with CR LF, the second with LF alone. After "Dessert", seven
    // characters long, a tab reaches the stop at column eight with one space, so once expanded it
    // looks like an ordinary gap between words. The second category line also ends in a tab, which
    // must not produce an empty category. The tab in "1 c\tdates" stands outside the category line
    // and must act as a space.
    const QByteArray recipes =
        "@@@@@ Now You're Cooking! Export Format\r\n\r\nDate Squares\r\n\r\n"
        "Snacks\tCookies & Squares\r\n\r\n1 c\tdates\r\n\r\nBake them.\r\n\r\n"
        "** Exported from Now You're Cooking! v5.xx **\r\n\r\n"
        "@@@@@ Now You're Cooking! Export Format\n\nSoda Bread\n\n"
        "Dessert\tBaking, Quick Bread\t\n\n2 c  flour\n\nBake it.\n\n"
        "** Exported from Now You're Cooking! v5.xx **\n";
    QFile file(m_folder.filePath(QStringLiteral("tabs.nyc")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(recipes);
    // Closing writes out what is still buffered, so that Import finds the complete file.
    file.close();
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileNowYoureCooking));
    // Neither the spaces nor the ampersand divide "Cookies & Squares"; only the tab before it
    // does.
    EXPECT_EQ(categoriesOf(QStringLiteral("Date Squares")),
              (QStringList{"Snacks", "Cookies & Squares"}));
    EXPECT_EQ(linesOf(QStringLiteral("Date Squares")), QStringList{"1|1|13|dates|"});
    // "Dessert" is the shipped "Desserts".
    EXPECT_EQ(categoriesOf(QStringLiteral("Soda Bread")),
              (QStringList{"Desserts", "Baking", "Quick Bread"}));

    // A captured recipe reads its categories the same way.
    const QString captured = QString::fromLatin1(recipes.left(recipes.indexOf("@@@@@", 10)))
                                 .replace(QStringLiteral("Date Squares"), QStringLiteral("Slice"));
    // Calls the reader directly with the name of the format. A result of 0 means success, and the
    // recipe it read is then fetched through ParseRecipe, so the two calls must stay in this
    // order.
    ASSERT_EQ(ImpExp::TextRecipeReader::extract(QStringLiteral("nowyourecooking"), captured, true),
              0);
    auto* parsed = qobject_cast<TW3Lib::Recipe*>(m_import->ParseRecipe());
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->Name(), "Slice");
    // This list leaves out the main category. Snacks is the main one, which leaves one entry for
    // "Cookies & Squares".
    EXPECT_EQ(parsed->Categories().split(QLatin1Char(','), Qt::SkipEmptyParts).size(), 1);
}

TEST_F(TextImportTest, ExchangeFormatFileIsRead)
{
    addFile(QStringLiteral("brindlecef/omelette.cef"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileTextCommon));
    const QString name = QStringLiteral("Herb Omelette");
    // Notes are split from the name in this format too, and the heading keeps its place before the
    // chives. The unmeasured salt line stays whole as kind 4.
    EXPECT_EQ(linesOf(name),
              (QStringList{"1|4|124|eggs|", "1|2|31|milk|", "1|1|11|butter|melted", "3||0|FILLING|",
                           "1|1/4|13|chives|chopped", "4||0|salt to taste|"}));
    EXPECT_EQ(stepsOf(name), (QStringList{"Beat the eggs with the milk.",
                                          "Cook in the butter and fold over the chives."}));
    EXPECT_EQ(recipeValue(name, QStringLiteral("serves")), 2);
    EXPECT_EQ(recipeValue(name, QStringLiteral("notes")), "Serve at once.");
    EXPECT_EQ(recipeValue(name, QStringLiteral("source")), "Family Notebook");
    EXPECT_EQ(authorOf(m_session.application(), name), "Ann Smith");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cuisine c JOIN recipes r ON "
                                   "r.cuisine_id = c.id WHERE r.name = ? AND c.name = 'French'"),
                    {name}),
              1);
}

// The rows the import names ship with the database: a cuisine learned from a file points at
// the row kept for learned cuisines, and a wine the import makes gets the supplier kept for
// imported wines.
TEST_F(TextImportTest, LearnedCuisinesAndImportedWinesPointAtShippedRows)
{
    addFile(QStringLiteral("mastercook/family.mx2"));
    // LearnMode belongs to state shared by the whole import, not to m_import. It has to be set
    // before Import and is switched off again below, before the second import.
    ImpExp::state().LearnMode = true;
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMasterCook5xCuisine));
    // The helper count returns the number the query selects. Here that is the cuisine's id and not
    // a number of rows, so it can be compared with the constant directly.
    EXPECT_EQ(count(QStringLiteral("SELECT c.id FROM cuisine_importaliases a "
                                   "JOIN cuisine c ON c.id = a.cuisine_id "
                                   "WHERE a.import_aliases = 'Mexican' AND a.learned_yn = 1")),
              ImpExp::LearnedCuisineId);
    // Learning adds only an alias. A cuisine row named Mexican would mean that the import had
    // created one instead of using the row kept for this purpose.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM cuisine WHERE name = 'Mexican'")), 0);
    // Takes the first file out of the folder, so that the second import finds only the omelette.
    ASSERT_TRUE(QFile::remove(m_folder.filePath(QStringLiteral("family.mx2"))));

    ImpExp::state().LearnMode = false;
    const QByteArray omelette = fixtureBytes(QStringLiteral("brindlecef/omelette.cef"));
    // Guards the replacement below: QByteArray::replace changes nothing, and reports nothing, when
    // the text is not found. The wine line would then be missing and the last check would fail for
    // an unclear reason.
    ASSERT_TRUE(omelette.contains("Cuisine: French\r\n"));
    QFile file(m_folder.filePath(QStringLiteral("omelette.cef")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // replace works in place, so it is called on a copy of the constant bytes.
    file.write(QByteArray(omelette).replace("Cuisine: French\r\n",
                                            "Cuisine: French\r\nWine: Old Vine Red\r\n"));
    file.close();
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileTextCommon));
    // Follows the links from the recipe to its wine and on to the supplier, and returns the
    // supplier's id. The inner joins yield no row if either link is missing.
    EXPECT_EQ(count(QStringLiteral("SELECT s.id FROM recipes r JOIN wines w ON w.id = r.wine_id "
                                   "JOIN suppliers s ON s.id = w.supplier_id "
                                   "WHERE r.name = 'Herb Omelette'")),
              ImpExp::ImportedWinesSupplierId);
}

// One fixture with its import format and its titles. There must be one title for each recipe in
// the fixture, because the number of titles is also used as the number of recipes when copies are
// made and rows are counted.
struct BulkCase
{
    const char* fixture;
    qint32 format;
    // The title as its line shows it, and the line break that ends that line.
    QList<QByteArray> titleLines;
};

// A file of a hundred recipes, made of numbered copies of a fixture, reads as the fixture
// does: with Windows or Unix line ends, a DOS end-of-file mark and bytes no code page knows.
TEST_F(TextImportTest, HundredRecipeFilesReadAsTheirSingleRecipes)
{
    // Two titles carry a leading line break, so that the name is matched only where it starts a
    // line. The accented letter is the raw byte from the file, since the replacement works on
    // undecoded bytes.
    const QList<BulkCase> cases{
        {"mealmaster/two-recipes.mmf",
         ImpExp::twImportFileMealMeaster,
         {"Title: Walnut Butter Cookies\r\n", "Title: Tomato Soup\r\n"}},
        {"mastercook/cake.mxp", ImpExp::twImportFileMasterCook4, {"Chocolate Cake\r\n"}},
        {"nowyourecooking/two-recipes.nyc",
         ImpExp::twImportFileNowYoureCooking,
         {"\r\nApple Crisp\r\n", "\r\nCaf\xe9 Latte\r\n"}},
        {"brindlecef/omelette.cef", ImpExp::twImportFileTextCommon, {"Name: Herb Omelette\r\n"}}};
    for (const BulkCase& bulk : cases) {
        for (const bool unixLines : {false, true}) {
            SCOPED_TRACE(std::string(bulk.fixture) + (unixLines ? " LF" : " CRLF"));
            // Each round starts with no recipes and an empty folder. Rows from the previous round
            // would spoil the count below, and its hundred.txt would be read along with the single
            // file.
            ImpExp::ImportDatabase::execute(QStringLiteral("DELETE FROM recipes"), {});
            QDir(m_folder.path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(m_folder.path()));
            addFile(QString::fromLatin1(bulk.fixture), QStringLiteral("one.txt"));
            ASSERT_TRUE(m_import->Import(bulk.format));
            // The single file goes before the large one is imported, or its recipes would be
            // stored a second time.
            QFile::remove(m_folder.filePath(QStringLiteral("one.txt")));

            const QByteArray fixture = fixtureBytes(QString::fromLatin1(bulk.fixture));
            // A fixture with two recipes is copied 50 times and one with a single recipe 100
            // times, so the file holds 100 recipes either way.
            const qsizetype copies = 100 / bulk.titleLines.size();
            QByteArray file;
            for (qsizetype copy = 1; copy <= copies; ++copy) {
                QByteArray numbered = fixture;
                // Dropping the two bytes of the line break and adding it again after the number
                // turns "Title: Tomato Soup" into "Title: Tomato Soup 7" in the seventh copy. The
                // titles are spelled with CR LF, so this has to happen before the line ends are
                // changed.
                for (const QByteArray& title : bulk.titleLines)
                    numbered.replace(title,
                                     title.chopped(2) + ' ' + QByteArray::number(copy) + "\r\n");
                file += numbered;
                // The length is given because the first byte is zero, which would otherwise end
                // the string at once. Five odd bytes and the line break make seven.
                file += QByteArray("\x00\x81\x8d\x9d\xff\r\n", 7);
            }
            file += '\x1a';
            if (unixLines)
                file.replace("\r\n", "\n");
            QFile out(m_folder.filePath(QStringLiteral("hundred.txt")));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file);
            out.close();
            ASSERT_TRUE(m_import->Import(bulk.format));

            QStringList originals;
            ImpExp::ImportDatabase::forEachRow(
                QStringLiteral("SELECT name FROM recipes ORDER BY id"), {},
                [&originals](const KvADO::Fields& row) {
                    originals.append(ImpExp::ImportDatabase::text(row, QStringLiteral("name")));
                });
            // The recipes of the single file are still there, so the total is 101 or 102. They
            // were stored first and have the lowest ids, so they stand at the front of the list
            // and cutting it to the number of titles leaves just them.
            ASSERT_EQ(originals.size(), bulk.titleLines.size() + 100);
            originals = originals.mid(0, bulk.titleLines.size());
            for (const QString& original : originals) {
                const QStringList lines = linesOf(original);
                const QStringList steps = stepsOf(original);
                // Without these two checks, a reader that lost every line or step would still
                // pass, since each copy would match an equally empty recipe.
                EXPECT_FALSE(lines.isEmpty()) << original.toStdString();
                EXPECT_FALSE(steps.isEmpty()) << original.toStdString();
                for (qsizetype copy = 1; copy <= copies; ++copy) {
                    const QString name = original + QLatin1Char(' ') + QString::number(copy);
                    // Ingredient lines must match in full, while for the directions only the
                    // number of steps is compared.
                    ASSERT_EQ(linesOf(name), lines) << name.toStdString();
                    ASSERT_EQ(stepsOf(name).size(), steps.size()) << name.toStdString();
                    ASSERT_EQ(recipeValue(name, QStringLiteral("serves")),
                              recipeValue(original, QStringLiteral("serves")));
                }
            }
        }
    }
}

TEST_F(TextImportTest, DuplicatesAreSkippedOrFiledUnderTheChosenCategory)
{
    addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
    const QString soupCount =
        QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Tomato Soup'");
    // The second import of the same file still succeeds, although it skips what is already stored:
    // the soup stays at one row.
    m_import->setDuplicatesAction(ImpExp::twDuplicatesDontImport);
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    EXPECT_EQ(count(soupCount), 1);

    m_import->setDuplicatesAction(ImpExp::twDuplicatesCategory);
    // The chosen category is only used together with the action set just before, so both are set
    // ahead of the import.
    m_import->setDuplicatesID(ImpExp::ImportedRecipesCategoryId);
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    EXPECT_EQ(count(soupCount), 2);
    // The copy gets the chosen category at the end of its list of extra categories.
    const QString filed =
        ImpExp::ImportDatabase::scalar(QStringLiteral("SELECT categories FROM recipes WHERE name "
                                                      "= 'Walnut Butter Cookies' ORDER BY id DESC"),
                                       {})
            .toString();
    const QStringList extra = filed.split(QLatin1Char(','));
    // One extra category comes from the file and the other is the chosen one. Its id is 601, and
    // being last shows that it was appended and did not replace the first.
    EXPECT_EQ(extra.size(), 2) << filed.toStdString();
    EXPECT_EQ(extra.last(), "601");
}

TEST_F(TextImportTest, ReadersTakeOnlyTheirFileEndingsAndPlainFiles)
{
    // Three of these names are expected below. Case does not matter, as b.MM shows, and the ending
    // needs no dot before it, as cxtx shows. d.doc has another ending, and .hidden.mmf is left out
    // as a hidden file although its ending fits.
    for (const char* name : {"a.mmf", "b.MM", "cxtx", "d.doc", ".hidden.mmf"})
        addFile(QStringLiteral("mealmaster/two-column.mmf"), QString::fromLatin1(name));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("sub.mmf")));
    QSignalSpy files(m_import.get(), &ImpExp::RecipeImport::WorkFile);
    QSignalSpy ended(m_import.get(), &ImpExp::RecipeImport::ImportEnd);
    // The folder named like a file fails the import; the files are read all the same.
    EXPECT_FALSE(m_import->Import(ImpExp::twImportFileMealMeaster));
    QStringList read;
    // The signal's first argument is the path of the file. The part after the last slash is its
    // name, so "/tmp/x/a.mmf" gives "a.mmf".
    for (const QList<QVariant>& arguments : files)
        read.append(arguments.first().toString().section(QLatin1Char('/'), -1));
    // Sorting makes the check independent of the order in which the folder is listed.
    read.sort();
    EXPECT_EQ(read, (QStringList{"a.mmf", "b.MM", "cxtx"}));
    // The end is announced once for the whole import, also when it fails, and its first argument
    // carries the same result that Import returns.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_FALSE(ended.first().first().toBool());
}

TEST_F(TextImportTest, FormatsWhoseReadersReadNothingSucceedWithoutReading)
{
    addFile(QStringLiteral("mealmaster/two-column.mmf"));
    for (qint32 format : {ImpExp::twImportFileLivingCookbookFDX, ImpExp::twImportFileCookN}) {
        // A new spy for each format starts counting at zero, so the second format is not charged
        // with signals from the first.
        QSignalSpy files(m_import.get(), &ImpExp::RecipeImport::WorkFile);
        EXPECT_TRUE(m_import->Import(format)) << format;
        EXPECT_EQ(files.count(), 0) << format;
    }
    EXPECT_FALSE(m_import->Warning());
    // The package reader finds no package beside the text file.
    EXPECT_TRUE(m_import->Import(ImpExp::twImportFileSFX));
}

TEST_F(TextImportTest, CancellingStopsAfterTheCurrentRecipe)
{
    addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
    // The receiver answers through the pointer. A lambda connected without a context object is
    // called directly, so the flag is set before the emitting code goes on.
    QObject::connect(m_import.get(), &ImpExp::RecipeImport::WorkItem,
                     [](qint32, const QString&, bool* cancel) { *cancel = true; });
    EXPECT_FALSE(m_import->Import(ImpExp::twImportFileMealMeaster));
    // One recipe is stored although the flag was set at the first signal: the current recipe is
    // finished, and the next is not begun. Counting both names leaves open which of them came
    // first.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name IN "
                                   "('Walnut Butter Cookies', 'Tomato Soup')")),
              1);
}

// The recipes of a file are saved in batches that read the settings once; a setting changed in
// the middle of the file is seen by the next recipe all the same.
TEST_F(TextImportTest, ASettingChangedDuringTheImportIsSeenByTheNextRecipe)
{
    // The template lies in a folder of its own, so it is never among the files to import. It is
    // created empty, which is enough for its path to exist.
    QTemporaryDir templates;
    const QString own = templates.filePath(QStringLiteral("Own.dot"));
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
    TW3Lib::Options* options = m_session.application().Options();
    const QString shipped = options->DefaultTemplate(TW3Lib::twItemType::Recipe);
    // If both paths were equal, the checks at the end could not tell the old setting from the new
    // one.
    ASSERT_NE(shipped, own);
    // The setting changes while the signal for Tomato Soup is being handled, and that same recipe
    // must already get the new template. This holds only if the signal comes before the template
    // is taken from the settings.
    QObject::connect(m_import.get(), &ImpExp::RecipeImport::WorkItem,
                     [options, own](qint32, const QString& name, bool*) {
                         if (name == QLatin1String("Tomato Soup"))
                             options->setDefaultTemplate(TW3Lib::twItemType::Recipe, own);
                     });
    EXPECT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    EXPECT_EQ(recipeValue(QStringLiteral("Walnut Butter Cookies"), QStringLiteral("template")),
              shipped);
    EXPECT_EQ(recipeValue(QStringLiteral("Tomato Soup"), QStringLiteral("template")), own);
}

TEST_F(TextImportTest, ARecipeThatFailsToSaveIsUndoneWholeAndTheOthersAreKept)
{
    // The walnut line of the first recipe cannot be stored: its recipe row goes with it.
    sqlite3* handle = m_session.application().Session()->Database()->Connection()->handle();
    // RAISE(ABORT) cancels only the failing insert and leaves earlier changes of the transaction
    // in place. The recipe row and the lines already written therefore vanish only if the import
    // undoes them itself.
    ASSERT_EQ(sqlite3_exec(handle,
                           "CREATE TEMP TRIGGER refuse_walnuts BEFORE INSERT ON recipes_items "
                           "WHEN NEW.notes = 'coarsely chopped' BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
    // A recipe that cannot be saved does not make the whole import fail.
    EXPECT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = "
                                   "'Walnut Butter Cookies'")),
              0);
    // The butter line, noted as softened, comes before the walnuts in this recipe. Its absence
    // shows that lines already stored were undone as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes_items WHERE notes = 'softened'")),
              0);
    EXPECT_EQ(linesOf(QStringLiteral("Tomato Soup")),
              (QStringList{"1|2|18|Tomatoes|", "1|1|124|Onion|diced", "1|2|11|Butter|",
                           "1|1|119|Salt|", "4||0|Pepper to taste|"}));
    // What the failed recipe created while it was read stays, and serves the next one.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Butter'")), 1);
    // A transaction left open by the failed recipe would also hold whatever is written later, so
    // none may be pending here.
    EXPECT_FALSE(m_session.application().Session()->Database()->InTransaction());
}

// Decoding needs no database, so this is a plain TEST. It has a suite name of its own because
// GoogleTest does not allow TEST and TEST_F to share one.
TEST(ImportTextTest, FilesReadAsLinesEndingInCrLfWithoutTrailingSpacesOrTabs)
{
    // A tab fills up to the next multiple of eight: after "a" it becomes seven spaces, and after
    // the 14 columns of the second case two. CR LF, CR and LF each end a line, so "\r\r\n" makes
    // two. Text without a final line break gets one, and empty input gives a single empty line,
    // but blanks after the last break add no further line. With a byte order mark the bytes are
    // read as UTF-8; without one, 0x93 and 0x94 become curly quotes as in Windows-1252.
    const std::pair<QByteArray, QString> cases[]{
        {"a\tb \r\nc  \rd\n\n", QStringLiteral("a       b\r\nc\r\nd\r\n\r\n")},
        // A tab reaches the next stop of eight columns: a column after it stays in place.
        {"   1        c.\t        shortening\n",
         QStringLiteral("   1        c.          shortening\r\n")},
        {"", QStringLiteral("\r\n")},
        {"x \t", QStringLiteral("x\r\n")},
        {"\r\r\n", QStringLiteral("\r\n\r\n")},
        {"  \n \t", QStringLiteral("\r\n")},
        {"\xEF\xBB\xBF\xC3\xA9\n", QStringLiteral("\u00E9\r\n")},
        {"\x93q\x94", QStringLiteral("\u201Cq\u201D\r\n")}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(ImpExp::ImportText::decode(bytes), text) << bytes.toHex().toStdString();
}

TEST(ImportTextTest, CleaningCollapsesRunsOfLineBreaksAndOfSpaces)
{
    // Only complete CR LF pairs count as a run. In "\r\r\n\r\n\n" the two pairs in the middle
    // become one, while the single CR before them and the single LF after them stay. A space
    // between two breaks separates the runs, so "a\r\n \r\n\r\nb" keeps a break on each side of
    // it.
    const std::pair<QString, QString> cases[]{
        {QStringLiteral("plain text"), QStringLiteral("plain text")},
        {QStringLiteral("a  b   c"), QStringLiteral("a b c")},
        {QStringLiteral("a\r\n\r\n\r\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("  \r\n\r\n  "), QStringLiteral(" \r\n ")},
        {QStringLiteral("\r\r\n\r\n\n"), QStringLiteral("\r\r\n\n")},
        {QStringLiteral("a\r\n \r\n\r\nb"), QStringLiteral("a\r\n \r\nb")},
        {QStringLiteral("\n\n  \r\r"), QStringLiteral("\n\n \r\r")}};
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(ImpExp::ImportText::clean(text), cleaned) << text.toStdString();
}

// Text copied on this system ends its lines in a line feed alone: a whole recipe captured so
// keeps its name and its lines, as the same recipe read from a file does.
TEST_F(TextImportTest, CapturedTextWithLineFeedsKeepsItsNameAndLines)
{
    const QString copied = QStringLiteral("MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
                                          "\n"
                                          "      Title: Leek Soup\n"
                                          " Categories: Soups\n"
                                          "      Yield: 4 servings\n"
                                          "\n"
                                          "      2 lb Leeks\n"
                                          "      1 qt Water\n"
                                          "\n"
                                          "  Simmer for an hour.\n"
                                          "\n"
                                          "MMMMM\n");
    // Recognising the format and parsing are separate calls: this one only names the layout, and
    // Parse is given the text again.
    EXPECT_EQ(m_import->GetParseType(copied), QStringLiteral("mealmaster"));
    ASSERT_EQ(m_import->Parse(copied), 0);
    auto* parsed = qobject_cast<TW3Lib::Recipe*>(m_import->ParseRecipe());
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->Name(), QStringLiteral("Leek Soup"));
    // Both ingredient lines must be kept apart. If line feeds did not count as line ends, the text
    // would be one long line.
    EXPECT_EQ(parsed->Items()->Count(), 2);
}

TEST_F(TextImportTest, CapturedTextIsRecognisedAndParsedUnsaved)
{
    // The recogniser takes text and not bytes, so the fixture is decoded first, which also gives
    // it uniform CR LF line ends.
    const QString cake = ImpExp::ImportText::decode(fixtureBytes("mastercook/cake.mxp"));
    QString layout;
    EXPECT_EQ(m_import->GetParseType(cake, &layout), "mastercook");
    EXPECT_EQ(layout, "MasterCook");
    // Unknown text gives an empty name and no error. The second argument, which receives the
    // layout's display name, can be left out.
    EXPECT_EQ(m_import->GetParseType(QStringLiteral("just some text")), "");
    // The other layouts are told apart too, whatever their order among the handled formats.
    for (const auto& [fixture, format] :
         {std::pair{"nowyourecooking/two-recipes.nyc", "nowyourecooking"},
          std::pair{"brindlecef/omelette.cef", "brindlecef"},
          std::pair{"mealmaster/two-column.mmf", "mealmaster"}})
        EXPECT_EQ(m_import->GetParseType(
                      ImpExp::ImportText::decode(fixtureBytes(QString::fromLatin1(fixture)))),
                  QString::fromLatin1(format))
            << fixture;

    EXPECT_EQ(m_import->Parse(cake), 0);
    auto* parsed = qobject_cast<TW3Lib::Recipe*>(m_import->ParseRecipe());
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->Name(), "Chocolate Cake");
    // An id of 0 marks a recipe that has no row yet, and the count below confirms that parsing
    // stored nothing.
    EXPECT_EQ(parsed->ID(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Chocolate Cake'")),
              0);

    const QString twoRecipes =
        ImpExp::ImportText::decode(fixtureBytes("mealmaster/two-recipes.mmf"));
    // Parse handles one recipe at a time. Text with two of them is reported by its own code, which
    // differs from the 0 of a successful parse.
    EXPECT_EQ(m_import->Parse(twoRecipes), ImpExp::twReaderSeveralRecipes);
}

} // namespace

// This test stands outside the unnamed namespace, but the alias TextImportTest declared there
// remains visible in the rest of the file.
TEST_F(TextImportTest, ARecipeCutOffBeforeItsEndMarkKeepsItsLines)
{
    addFile(QStringLiteral("mealmaster/cut-off.mmf"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    const QString name = QStringLiteral("Quick Oats");
    // Reaching the end of the file has to complete the recipe just as the end mark would.
    // Otherwise the lines and directions collected so far would never be stored.
    EXPECT_EQ(linesOf(name), (QStringList{"1|1|13|Oats|", "1|2|13|Water|"}));
    EXPECT_EQ(stepsOf(name), (QStringList{"Boil the water and stir in the oats."}));
}
