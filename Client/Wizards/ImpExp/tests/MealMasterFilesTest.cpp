/*
 * Runs a table of Meal-Master texts through the import and compares the stored recipes with the
 * expected ones, then does the same for a single Now You're Cooking! export. Each table entry
 * pairs the text of a file with the recipes it should yield. For each entry the main test writes
 * and imports the text with importText, checks every listed recipe by title, and removes the file
 * before the next round. All entries share one fixture and its database, so what earlier rounds
 * stored is still there later.
 */
#include "ImportFixture.h"

#include <QStringList>

// Meal-Master files as other programs write them: other headers and end marks, end marks right
// after the ingredients, two columns, recipes without ingredients.
namespace {

// What one recipe should look like once stored. It is compared with the rows found under its
// title, so the title must match the stored name exactly.
struct WrittenRecipe
{
    const char* title;
    // In the form linesOf returns: kind, quantity, unit id, name and remainder. For example, 1|1
    // 1/2|13|Tomatoes|peeled is an ingredient, 1 1/2 of unit 13 (written c), with the text after
    // the semicolon as remainder. Kind 3 is a section heading and 4 a text line, both with no
    // quantity and unit 0.
    QStringList lines;
    // One entry per paragraph of the directions, its physical lines joined by a blank. An empty
    // list demands that no step is stored.
    QStringList steps;
};

struct MealMasterCase
{
    const char* what;
    // The whole file, which may hold several recipes. Columns matter in it, so blanks inside the
    // literals must not be tidied.
    const char* file;
    // Titles must differ across the whole table, not just within a case, because the test expects
    // exactly one row for each.
    QList<WrittenRecipe> recipes;
};

class MealMasterFiles : public ImportFixture
{
protected:
    // Writes the text under a fixed name and imports the folder's file as Meal-Master. It returns
    // void because the ASSERT macros need that. A failed ASSERT leaves only this function; the
    // calling test goes on to its comparisons.
    void importText(const char* text)
    {
        QFile file(m_folder.filePath(QStringLiteral("written.mmf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // This overload writes up to the first null byte, so a case cannot contain one. Line ends
        // stay bare line feeds.
        file.write(text);
        file.close();
        ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster))
            << m_import->Error().toStdString();
    }
};

// The cases turn on which marks open, divide and close a recipe. MMMMM followed by dashes alone
// opens one, MMMMM with a title framed by dashes is a section heading inside one, and bare MMMMM
// ends it; a recipe opened by a dashed header ends at a line of five dashes. In two columns the
// left one is read first: Tomatoes, Onion, then Salt, Cloves. A heading splits this, so Flour and
// Sugar come before MERINGUE, Egg whites and Icing sugar after it.
const QList<MealMasterCase>& cases()
{
    // Built once, on the first call, and kept for the whole run, so the returned reference stays
    // valid. Lines starting with a hyphen continue the one above: finely and -chopped become
    // finely chopped. Right under a heading there is nothing to continue, so -and stirred stays a
    // text line. For a range the lower bound is the quantity and the range the remainder: 1-1 1/2
    // c Flour gives 1, unit 13 and 1-1 1/2. A unit word is taken off the name, so 2 Cloves Garlic
    // is 2 of unit 130, Garlic.
    static const QList<MealMasterCase> all{
        {"a framed header of another program, the end mark right after the ingredients",
         "MMMMM----------------Meal-Master recipe exported by Another-----------------\n"
         "      Title: Apple Pie\n"
         " Categories: Pastries\n"
         "   Servings: 8\n"
         "\n"
         "      2 c  Flour\n"
         "      1 ts Salt\n"
         "MMMMM\n",
         {{"Apple Pie", {"1|2|13|Flour|", "1|1|10|Salt|"}, {}}}},
        {"a bare header, a dashed header and the standard one in one file",
         "MMMMM-----\n"
         "      Title: First\n"
         " Categories: Soups\n"
         "      Yield: 2 servings\n"
         "\n"
         "      1 c  Water\n"
         "\n"
         "  Boil it.\n"
         "\n"
         "MMMMM\n"
         "\n"
         "---------- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Second\n"
         " Categories: Soups\n"
         "      Yield: 2 servings\n"
         "\n"
         "      2 c  Milk\n"
         "\n"
         "  Warm it.\n"
         "-----\n"
         "MMMMM----- Recipe via Meal-Master (tm) v8.02\n"
         "\n"
         "      Title: Third\n"
         " Categories: Soups\n"
         "      Yield: 2 servings\n"
         "\n"
         "      3 c  Broth\n"
         "\n"
         "  Heat it.\n"
         "\n"
         "MMMMM\n",
         {{"First", {"1|1|13|Water|"}, {"Boil it."}},
          {"Second", {"1|2|13|Milk|"}, {"Warm it."}},
          {"Third", {"1|3|13|Broth|"}, {"Heat it."}}}},
        {"two columns: the right one starts at column 42 and is read after the left",
         "MMMMM----- Recipe via Meal-Master (tm) v8.02\n"
         "\n"
         "      Title: Sauce\n"
         " Categories: Sauces\n"
         "      Yield: 2 servings\n"
         "\n"
         "  1 1/2 c  Tomatoes; peeled                  3/4 ts Salt\n"
         "    1/2 sm Onion; finely                         pn Cloves\n"
         "           -chopped\n"
         "\n"
         "  Cook it all.\n"
         "\n"
         "MMMMM\n",
         {{"Sauce",
           {"1|1 1/2|13|Tomatoes|peeled", "1|1/2|136|Onion|finely chopped", "1|3/4|10|Salt|",
            "1||119|Cloves|"},
           {"Cook it all."}}}},
        {"a continuation right under a section heading is a text line of that section, never "
         "joined across the heading, nor is a word broken before a heading; a text framed by "
         "dashes under the header is a line of its own",
         "MMMMM----------------Meal-Master recipe exported by Another-----------------\n"
         "      Title: Pie\n"
         " Categories: Pastries\n"
         "   Servings: 4\n"
         "\n"
         "    2.5 g  Butter; molten\n"
         "MMMMM-------------------------------meringue--------------------------------\n"
         "           -and stirred\n"
         "      1 c  Sugar; fine-\n"
         "MMMMM--------------------------------glaze---------------------------------\n"
         "      2 tb Water\n"
         "MMMMM\n"
         "MMMMM----------------Meal-Master recipe exported by Another-----------------\n"
         "      Title: Tart\n"
         " Categories: Pastries\n"
         "   Servings: 4\n"
         "\n"
         "           -John Doe-\n"
         "MMMMM\n",
         {{"Pie",
           {"1|2.5|71|Butter|molten", "3||0|meringue|", "4||0|-and stirred|", "1|1|13|Sugar|fine-",
            "3||0|glaze|", "1|2|11|Water|"},
           {}},
          {"Tart", {"4||0|-John Doe-|"}, {}}}},
        {"the end mark right after the header or the ingredients is no step",
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Nothing Yet\n"
         " Categories: Soups\n"
         "      Yield: 2 servings\n"
         "MMMMM\n"
         "\n"
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Lines Only\n"
         " Categories: Soups\n"
         "      Yield: 2 servings\n"
         "\n"
         "      1 c  Water\n"
         "MMMMM\n",
         {{"Nothing Yet", {}, {}}, {"Lines Only", {"1|1|13|Water|"}, {}}}},
        {"a section heading across two columns heads the lines of both columns under it",
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Lemon Pie\n"
         " Categories: Pastries\n"
         "      Yield: 8 servings\n"
         "\n"
         "      1 c  Flour                               2 T  Sugar\n"
         "MMMMM-------------------------MERINGUE--------------------------\n"
         "      3    Egg whites                          4 T  Icing sugar\n"
         "           -\n"
         "\n"
         "  Bake it.\n"
         "\n"
         "MMMMM\n",
         {{"Lemon Pie",
           {"1|1|13|Flour|", "1|2|11|Sugar|", "3||0|MERINGUE|", "1|3|0|Egg whites|", "4||0|-|",
            "1|4|11|Icing sugar|"},
           {"Bake it."}}}},
        {"ranges keep their lower bound and the range; titles and names keep their letters; a "
         "unit before the name is the unit",
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Chiles Rellenos de Queso\n"
         " Categories: Mexican\n"
         "      Yield: 4 servings\n"
         "\n"
         "    1-2 tb Margarine\n"
         "1-1 1/2 c  Flour\n"
         "  1/2-1 c  Sugar\n"
         "      4    Chiles, calif.\n"
         "      2    Cloves Garlic\n"
         "      4    Slices French Bread\n"
         "      1 tb To 1 1/2 Tb Olive Oil\n"
         "\n"
         "  Fry them.\n"
         "\n"
         "MMMMM\n",
         {{"Chiles Rellenos de Queso",
           {"1|1|11|Margarine|1-2", "1|1|13|Flour|1-1 1/2", "1|1/2|13|Sugar|1/2-1",
            "1|4|0|Chiles|calif.", "1|2|130|Garlic|", "1|4|129|French Bread|",
            "1|1|11|Olive Oil|1 to 1 1/2"},
           {"Fry them."}}}},
        {"numbers that begin a sentence stay; step numbers go only where every step has one",
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Sentences\n"
         " Categories: Soups\n"
         "      Yield: 2 servings\n"
         "\n"
         "      1 c  Water\n"
         "\n"
         "  1 cook is used.\n"
         "\n"
         "  2.5 apples are used.\n"
         "\n"
         "  1/2 apples.\n"
         "\n"
         "  350 degrees\n"
         "\n"
         "MMMMM\n"
         "\n"
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Numbered\n"
         " Categories: Soups\n"
         "      Yield: 2 servings\n"
         "\n"
         "      1 c  Water\n"
         "\n"
         "  1. Boil the water.\n"
         "\n"
         "  2) Cool it.\n"
         "\n"
         "  Step 3: Drink it.\n"
         "\n"
         "MMMMM\n"
         "\n"
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Partly Numbered\n"
         " Categories: Soups\n"
         "      Yield: 2 servings\n"
         "\n"
         "      1 c  Water\n"
         "\n"
         "  1. Boil the water.\n"
         "\n"
         "  20 minutes later, drink it.\n"
         "\n"
         "MMMMM\n",
         {{"Sentences",
           {"1|1|13|Water|"},
           {"1 cook is used.", "2.5 apples are used.", "1/2 apples.", "350 degrees"}},
          {"Numbered", {"1|1|13|Water|"}, {"Boil the water.", "Cool it.", "Drink it."}},
          {"Partly Numbered",
           {"1|1|13|Water|"},
           {"1. Boil the water.", "20 minutes later, drink it."}}}},
        {"directions without ingredients stay directions",
         "---------- Recipe via Meal-Master (tm) v8.05\n"
         "\n"
         "      Title: Cooked Apple\n"
         " Categories: Desserts\n"
         "      Yield: 1 servings\n"
         "\n"
         "First part.\n"
         "Second part.\n"
         "-----\n",
         {{"Cooked Apple", {}, {"First part. Second part."}}}},
    };
    return all;
}

} // namespace

TEST_F(MealMasterFiles, EveryRecipeIsReadWithItsLinesAndDirections)
{
    for (const MealMasterCase& written : cases()) {
        // Names the case in every failure message of this round, since the checks below are the
        // same for all of them.
        SCOPED_TRACE(written.what);
        importText(written.file);
        for (const WrittenRecipe& recipe : written.recipes) {
            const QString title = QString::fromUtf8(recipe.title);
            // Shows that the recipe was found and stored once; the two comparisons after it go by
            // title and rely on that.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = ?"), {title}),
                      1)
                << recipe.title;
            EXPECT_EQ(linesOf(title), recipe.lines) << recipe.title;
            // Step numbers are dropped only if each step has one: 1., 2) and Step 3: all go, but
            // 1. Boil the water. keeps its number because the next step begins with 20 minutes,
            // which is no step number.
            EXPECT_EQ(stepsOf(title), recipe.steps) << recipe.title;
        }
        // EXPECT failures do not end the round, so the file is removed after a mismatch as well.
        QDir(m_folder.path()).remove(QStringLiteral("written.mmf"));
    }
}

// Another program's Now You're Cooking! export names itself in the header line.
TEST_F(MealMasterFiles, NowYoureCookingExportsOfOtherProgramsAreRead)
{
    // Written here and not with importText, which is tied to the Meal-Master format and the mmf
    // name.
    QFile file(m_folder.filePath(QStringLiteral("other.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The title and the categories carry no labels in this format and are known by their place:
    // the first text after the header is the title, the next the categories. The program named
    // before the bracketed format name must not keep the header from being recognised.
    file.write("@@@@@ Exported by Another v1 [Now You're Cooking! Export Format]\n"
               "\n"
               "Oat Cookies\n"
               "\n"
               "Snacks, Cookies\n"
               "\n"
               "2 c. rolled oats\n"
               "1 c. brown sugar\n"
               "\n"
               "Mix and bake.\n"
               "\n"
               "** Exported from Now You're Cooking! v5.64 **\n");
    file.close();
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileNowYoureCooking));
    // The unit is written c. with a full stop here and still gives 13, the same id as the bare c
    // of Meal-Master.
    EXPECT_EQ(linesOf(QStringLiteral("Oat Cookies")),
              (QStringList{"1|2|13|rolled oats|", "1|1|13|brown sugar|"}));
}
