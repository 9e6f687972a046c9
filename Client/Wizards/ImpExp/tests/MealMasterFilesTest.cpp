#include "ImportFixture.h"

#include <QStringList>

// Meal-Master files as other programs write them: other headers and end marks, end marks right
// after the ingredients, two columns, recipes without ingredients.
namespace {

struct WrittenRecipe
{
    const char* title;
    QStringList lines;
    QStringList steps;
};

struct MealMasterCase
{
    const char* what;
    const char* file;
    QList<WrittenRecipe> recipes;
};

class MealMasterFiles : public ImportFixture
{
protected:
    void importText(const char* text)
    {
        QFile file(m_folder.filePath(QStringLiteral("written.mmf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster))
            << m_import->Error().toStdString();
    }
};

const QList<MealMasterCase>& cases()
{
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
        {"a continuation with nothing above is a credit; one under a section continues the "
         "line above the section",
         "MMMMM----------------Meal-Master recipe exported by Another-----------------\n"
         "      Title: Pie\n"
         " Categories: Pastries\n"
         "   Servings: 4\n"
         "\n"
         "    2.5 g  Butter; molten\n"
         "MMMMM-------------------------------meringue--------------------------------\n"
         "           -and stirred\n"
         "MMMMM\n"
         "MMMMM----------------Meal-Master recipe exported by Another-----------------\n"
         "      Title: Tart\n"
         " Categories: Pastries\n"
         "   Servings: 4\n"
         "\n"
         "           -John Doe-\n"
         "MMMMM\n",
         {{"Pie", {"1|2.5|71|Butter|molten and stirred", "3||0|meringue|"}, {}},
          {"Tart", {}, {"-John Doe-"}}}},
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
        SCOPED_TRACE(written.what);
        importText(written.file);
        for (const WrittenRecipe& recipe : written.recipes) {
            const QString title = QString::fromUtf8(recipe.title);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = ?"), {title}),
                      1)
                << recipe.title;
            EXPECT_EQ(linesOf(title), recipe.lines) << recipe.title;
            if (!recipe.steps.isEmpty()) {
                EXPECT_EQ(stepsOf(title), recipe.steps) << recipe.title;
            }
        }
        QDir(m_folder.path()).remove(QStringLiteral("written.mmf"));
    }
}

// Another program's Now You're Cooking! export names itself in the header line.
TEST_F(MealMasterFiles, NowYoureCookingExportsOfOtherProgramsAreRead)
{
    QFile file(m_folder.filePath(QStringLiteral("other.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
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
    EXPECT_EQ(linesOf(QStringLiteral("Oat Cookies")),
              (QStringList{"1|2|13|Rolled Oats|", "1|1|13|Brown Sugar|"}));
}
