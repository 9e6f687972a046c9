/*
 * Imports small AccuChef files, in which the first letter of a line is the key to what the rest
 * holds, and compares the resulting database rows with expected strings. Five tests put a file
 * into the fixture's folder, either a stored sample or one written on the spot, run the import and
 * then query the recipes by name. The last test skips the import and hands text straight to the
 * reader. Settings such as LearnMode have to be in place before Import runs, and a file written by
 * hand has to be closed by then.
 */
#include "ImportFixture.h"
#include "ImportText.h"
#include "Recipe.h"
#include "TextRecipeReader.h"

#include <QSignalSpy>

namespace {

using LineKeyedReaderTest = ImportFixture;

// Gives one entry for each line of the recipe, in line order, joined by bars. The LEFT JOIN keeps
// lines that have no preparation and COALESCE turns their NULL into an empty entry, so an entry's
// position tells which line it belongs to: three lines with only the first prepared give
// "diced||". A recipe without lines and a recipe with one unprepared line both give an empty
// string.
QString preparationsOf(const QString& recipe)
{
    QStringList names;
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT COALESCE(p.name, '') AS name FROM recipes_items i "
                       "JOIN recipes r ON r.id = i.recipe_id "
                       "LEFT JOIN preparation p ON p.id = i.prep_id "
                       "WHERE r.name = ? ORDER BY i.counter"),
        {recipe}, [&names](const KvADO::Fields& row) {
            names.append(ImpExp::ImportDatabase::text(row, QStringLiteral("name")));
        });
    return names.join(QLatin1Char('|'));
}

TEST_F(LineKeyedReaderTest, RecipesKeepTheirLinesServingsDirectionsAndNotes)
{
    addFile(QStringLiteral("accuchef/two-recipes.acu"));
    // The spy counts only signals sent after it was built, so it must exist before Import runs.
    // One signal is expected for each of the two recipes.
    QSignalSpy items(m_import.get(), &ImpExp::RecipeImport::WorkItem);
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileAccuChef));
    EXPECT_EQ(items.count(), 2);

    // Units by name, abbreviation or plural; the last ingredient has no H line after it.
    EXPECT_EQ(linesOf(QStringLiteral("Tomato Soup")),
              (QStringList{"1|2|13|crushed tomatoes|", "1|1-1/2|13|milk|", "1|1|10|salt|"}));
    EXPECT_EQ(preparationsOf(QStringLiteral("Tomato Soup")), "diced||");
    EXPECT_EQ(stepsOf(QStringLiteral("Tomato Soup")),
              (QStringList{"Heat the tomatoes in a pan.", "Add the milk and stir.", "Season."}));
    EXPECT_EQ(recipeValue(QStringLiteral("Tomato Soup"), QStringLiteral("serves")), 4);
    EXPECT_EQ(recipeValue(QStringLiteral("Tomato Soup"), QStringLiteral("yield")), "1 quart");
    EXPECT_EQ(recipeValue(QStringLiteral("Tomato Soup"), QStringLiteral("prep_time")), "0:30");
    // The blank line between the two paragraphs of the notes survives as a second CRLF pair.
    EXPECT_EQ(recipeValue(QStringLiteral("Tomato Soup"), QStringLiteral("notes")),
              "A quick lunch.\r\n\r\nKeeps for two days.");
    // count() serves here to fetch a single number: the query selects an id, not a COUNT, because
    // the id of the category is not known beforehand.
    EXPECT_EQ(recipeValue(QStringLiteral("Tomato Soup"), QStringLiteral("category_id")),
              count(QStringLiteral("SELECT id FROM categories WHERE name = 'Soups'")));
    // The food number fills the new ingredient's nutrient source.
    EXPECT_EQ(ImpExp::ImportDatabase::scalar(
                  QStringLiteral("SELECT ndb_origin || ':' || ndb_no FROM ingredients "
                                 "WHERE name = 'Crushed Tomatoes'"),
                  {})
                  .toString(),
              "1:11531");

    // Keys in either case; an ingredient with an apostrophe; the ingredient made for the
    // first recipe found again by its name in other letters; a new preparation in lower case.
    EXPECT_EQ(linesOf(QStringLiteral("Baker's Apple Crisp")),
              (QStringList{"1|3|134|Baker's sugar|", "1|2|13|milk|"}));
    EXPECT_EQ(preparationsOf(QStringLiteral("Baker's Apple Crisp")), "|warmed");
    EXPECT_EQ(stepsOf(QStringLiteral("Baker's Apple Crisp")), QStringList{"Bake until golden."});
    EXPECT_EQ(recipeValue(QStringLiteral("Baker's Apple Crisp"), QStringLiteral("serves")), 6);
    // A preparation time of ":" is none; notes without a notes part keep their line breaks.
    EXPECT_EQ(
        recipeValue(QStringLiteral("Baker's Apple Crisp"), QStringLiteral("prep_time")).toString(),
        "");
    EXPECT_EQ(recipeValue(QStringLiteral("Baker's Apple Crisp"), QStringLiteral("notes")),
              "Serve warm.\r\n\r\n");
    // A recipe that names no category is filed under the imported recipes' one.
    EXPECT_EQ(recipeValue(QStringLiteral("Baker's Apple Crisp"), QStringLiteral("category_id")),
              ImpExp::ImportedRecipesCategoryId);
    // Both recipes list milk, so a second row here would mean that the second recipe's lookup
    // missed the ingredient made for the first.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Milk'")), 1);
}

// Units and preparations a file names are made once and found again by the next line.
TEST_F(LineKeyedReaderTest, OnlyTheFirstSpaceSeparatesQuantityAndUnit)
{
    // "H1 1/2 cups" is cut at its first space only, which makes the quantity 1 and the unit "1/2
    // cups", not one and a half cups. "H4" has no space, so it is a quantity without a unit. The
    // first and third ingredients repeat the unit, and repeat the preparation in other letter
    // case, to show that both are found again.
    const QString text =
        QStringLiteral("AOdd Measure\r\nH1 1/2 cups\r\nIflour\r\nKtwice sifted\r\nH4\r\nIeggs\r\n"
                       "H1 1/2 cups\r\nIsugar\r\nKTwice Sifted\r\nZ\r\n");
    QFile file(m_folder.filePath(QStringLiteral("measure.acu")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toLatin1());
    // Closing writes out what QFile still buffers; without it the import could read an empty or
    // partial file.
    file.close();
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileAccuChef));
    // The new unit's id is fetched because it depends on the units already in the table. The
    // ASSERT stops the test if the unit was not made, since the expected lines below are built
    // from this id.
    const qint32 unit = count(QStringLiteral("SELECT id FROM units WHERE name = '1/2 Cups'"));
    ASSERT_GT(unit, 0);
    EXPECT_EQ(linesOf(QStringLiteral("Odd Measure")),
              (QStringList{QStringLiteral("1|1|%1|flour|").arg(unit), "1|4|0|eggs|",
                           QStringLiteral("1|1|%1|sugar|").arg(unit)}));
    // The empty middle entry belongs to the eggs, which have no K line, so the preparation of the
    // flour does not carry over to the next ingredient.
    EXPECT_EQ(preparationsOf(QStringLiteral("Odd Measure")), "twice sifted||twice sifted");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units WHERE name = '1/2 Cups'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM preparation WHERE name = 'twice sifted'")),
              1);
    // A unit the format's file names is made a custom mass unit.
    EXPECT_EQ(
        ImpExp::ImportDatabase::scalar(
            QStringLiteral("SELECT abbr || '|' || plural || '|' || \"type\" || '|' || measure "
                           "FROM units WHERE id = ?"),
            {unit})
            .toString(),
        "1/2 cups|1/2 cups|0|2");
}

// A space after the key separates nothing: "H 1 Cup" is one cup, "I flour" is flour.
TEST_F(LineKeyedReaderTest, ASpaceAfterTheKeyIsNoPartOfTheValue)
{
    QFile file(m_folder.filePath(QStringLiteral("spaced.acu")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // If the space after H were kept, it would count as the first space of "H 1 Cup", leaving the
    // quantity empty and "1 Cup" as the unit.
    file.write("ASpaced Keys\r\nH 1 Cup\r\nI flour\r\nK sifted\r\nH 2 Tbsp\r\nI sugar\r\nZ\r\n");
    file.close();
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileAccuChef));
    // Both units are looked up by id, one by name and one by abbreviation, so the expected lines
    // do not depend on fixed numbers.
    const qint32 cup = count(QStringLiteral("SELECT id FROM units WHERE name = 'cup'"));
    const qint32 tablespoon = count(QStringLiteral("SELECT id FROM units WHERE abbr = 'tbsp'"));
    EXPECT_EQ(linesOf(QStringLiteral("Spaced Keys")),
              (QStringList{QStringLiteral("1|1|%1|flour|").arg(cup),
                           QStringLiteral("1|2|%1|sugar|").arg(tablespoon)}));
    EXPECT_EQ(preparationsOf(QStringLiteral("Spaced Keys")), "sifted|");
    // Counts the units that a cut at the wrong space would have created, which the check of the
    // lines alone would not rule out.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units WHERE name IN ('1 Cup', '2 Tbsp')")),
              0);
}

TEST_F(LineKeyedReaderTest, FilesWithLowerCaseKeysAreCutAtTheirEndLines)
{
    QFile file(m_folder.filePath(QStringLiteral("lower.acu")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Every key is in lower case, including the "z" that ends a recipe. The two dishes have
    // different servings, 2 and 3, so that values running from one into the other would show.
    file.write("aFirst Dish\r\nd2\r\nh1 cup\r\nirice\r\nz\r\naSecond Dish\r\nd3\r\nz\r\n");
    file.close();
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileAccuChef));
    EXPECT_EQ(linesOf(QStringLiteral("First Dish")), QStringList{"1|1|13|rice|"});
    // Finding the second dish under its own name with its own servings shows that the file was cut
    // at the first "z".
    EXPECT_EQ(recipeValue(QStringLiteral("Second Dish"), QStringLiteral("serves")), 3);
}

TEST_F(LineKeyedReaderTest, LearnModeCreatesAndSavesNothing)
{
    ImpExp::state().LearnMode = true;
    addFile(QStringLiteral("accuchef/two-recipes.acu"));
    // The units table already holds rows, so its size is taken before the import as the number to
    // compare with.
    const qint32 units = count(QStringLiteral("SELECT COUNT(*) FROM units"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileAccuChef));
    // In a normal run the same sample creates ingredients such as Milk and Crushed Tomatoes; here
    // the table stays empty although Import reports success.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM preparation WHERE name = 'warmed'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM units")), units);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Tomato Soup'")), 0);
}

TEST_F(LineKeyedReaderTest, CapturedTextIsParsedUnsavedAndDamagedTextReturns)
{
    const QByteArray bytes = fixtureBytes(QStringLiteral("accuchef/two-recipes.acu"));
    const QString text = ImpExp::ImportText::decode(bytes);
    // One recipe of a captured text is handed over; two are refused.
    const QString first = text.left(text.indexOf(QStringLiteral("\r\nZ\r\n")) + 5);
    ASSERT_EQ(ImpExp::TextRecipeReader::extract(QStringLiteral("accuchef"), first, true), 0);
    auto* parsed = qobject_cast<TW3Lib::Recipe*>(m_import->ParseRecipe());
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->Name(), "Tomato Soup");
    EXPECT_EQ(parsed->Serves(), 4);
    // ParseRecipe hands over a filled recipe object that has not been saved, so the database does
    // not know its name yet.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Tomato Soup'")), 0);
    // The sample's two recipes with one more appended, so the text certainly holds more than one.
    EXPECT_EQ(ImpExp::TextRecipeReader::extract(QStringLiteral("accuchef"),
                                                text + QStringLiteral("ANext\r\nZ\r\n"), true),
              ImpExp::twReaderSeveralRecipes);
    // Every cut of the file reads to its end.
    for (qsizetype length = 0; length < text.size(); length += 7) {
        // Cutting at 0, 7, 14 and so on ends the text at changing places within its lines,
        // starting with an empty text. The exact result is left open: zero or a negative code will
        // do, as long as the call returns.
        EXPECT_LE(
            ImpExp::TextRecipeReader::extract(QStringLiteral("accuchef"), text.left(length), true),
            0);
    }
}

} // namespace
