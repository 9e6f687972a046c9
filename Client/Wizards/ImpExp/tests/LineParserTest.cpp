/*
 * Feeds ingredient lines to IngredientLineParser and checks how they are cut into quantity, unit,
 * name and notes. Most tests go through parsed(), which makes a recipe, publishes it with its
 * format in the shared import state, runs the parser, saves the recipe and reads its lines back
 * from the database. The layout string decides the cutting, either by fixed columns or by the kind
 * of character met. Skip words and the ingredients action must be set up before the parser is
 * called.
 */
#include "ImportCaches.h"
#include "ImportDatabase.h"
#include "ImportEnums.h"
#include "ImportFixture.h"
#include "IngredientLineParser.h"
#include "Recipe.h"
#include "twEnums.h"

namespace {

class LineParserTest : public ImportFixture
{
protected:
    // Parses the lines into a new recipe of that name, saves it and gives its lines.
    QStringList parsed(const QString& name, const QString& format, const QString& layout,
                       const QStringList& lines, QString recipeText = QString())
    {
        // The caller owns what CreateItem returns. If it is not a Recipe the cast gives null, and
        // the empty list returned then fails the caller's comparison instead of crashing.
        std::unique_ptr<TW3Lib::Recipe> recipe(qobject_cast<TW3Lib::Recipe*>(
            m_session.application().CreateItem(TW3Lib::twItemType::Recipe)));
        if (!recipe)
            return {};
        recipe->setName(name);
        recipe->setCategoryID(ImpExp::ImportedRecipesCategoryId);
        // The parser has no parameter for the recipe or the format and takes both from the shared
        // state, so they must be set before parse is called.
        ImpExp::state().CurrentRecipe = recipe.get();
        ImpExp::state().CurrentFormat = format;
        ImpExp::IngredientLineParser::parse(lines.join(QStringLiteral("\r\n")),
                                            QStringLiteral("crlf"), layout, QString(), recipeText);
        // parse may change the recipe text, so the changed copy is kept for tests that check what
        // was taken out of it.
        m_recipeText = recipeText;
        EXPECT_EQ(recipe->Save(), 0);
        return linesOf(name);
    }

    // The recipe text as the last parsed() call left it.
    QString m_recipeText;
};

TEST_F(LineParserTest, ComputedColumnsCutQuantityUnitAndName)
{
    // Quantity runs to the first character that is not part of a number, the unit to the next
    // space, and the name takes the rest. "1 1/2 cups flour, sifted" gives 1 1/2, unit 13 and
    // flour, with the part after the comma as notes. "eggs" names no unit, so it becomes the name
    // with unit 0, whether one or two spaces precede it. In "1-2" the lower number is the quantity
    // and the upper goes to the notes.
    EXPECT_EQ(parsed(QStringLiteral("Computed"), QStringLiteral("brindlecef"),
                     QStringLiteral("1,nonnum,,space,,100"),
                     {"1 1/2 cups flour, sifted", "2  eggs", "2 eggs", "1-2 cups flour",
                      "3 Tbs. sugar", "1 Cup milk"}),
              (QStringList{"1|1 1/2|13|flour|sifted", "1|2|0|eggs|", "1|2|0|eggs|",
                           "1|1|0|cups flour|(or 2)", "1|3|11|sugar|", "1|1|13|milk|"}));
}

TEST_F(LineParserTest, FramedHeadingsAreTakenWhateverBlanksFollowThem)
{
    // The layout holds three pairs of start column and width: quantity from 1 for 7, unit from 9
    // for 2, name from 12 for 28. In "      1 c  Flour" the 1 stands in column 7, the c in 9 and
    // the F in 12. Headings come out as kind 3, without their frame.
    EXPECT_EQ(parsed(QStringLiteral("Framed"), QStringLiteral("mealmaster"),
                     QStringLiteral("1,7,9,2,12,28"),
                     {"      1 c  Flour", "MMMMM-----FILLING-----  ", "      2 T  Butter",
                      "---------TOPPING---------\t"}),
              (QStringList{"1|1|13|Flour|", "3||0|FILLING|", "1|2|11|Butter|", "3||0|TOPPING|"}));
}

TEST_F(LineParserTest, FixedColumnsTakeNotesHeadingsAlternativesAndContinuations)
{
    const QString recipeText =
        QStringLiteral("Title: x\r\n      1 c  milk*\r\n\r\n* Use skim milk\r\n\r\nBake.");
    // Ten lines go in and nine come out: the raisins join the oats because that line ends in
    // "and", the line of dashes is dropped, and ", or" after the butter adds a line of its own.
    const QStringList lines = parsed(
        QStringLiteral("Fixed"), QStringLiteral("mealmaster"), QStringLiteral("1,7,9,2,12,28"),
        {"      1    (8 oz) can tomato sauce", "      2 T  butter, softened, or",
         "           **FILLING**", "      1 c  Oats and", "           raisins", "      1 c  milk*",
         "------------------------------------", "      1 ts Salt",
         "     28 oz can crushed tomatoes", "      1 md Onion, chopped"},
        recipeText);
    // The checks below index up to lines[8], so the test must stop here if the number differs; the
    // message then shows the lines.
    ASSERT_EQ(lines.size(), 9) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{"1|1|125|tomato sauce|(8 oz)", "1|2|11|butter|softened", "4||0|or|",
                           "3||0|**FILLING**|", "1|1|13|Oats and raisins|"}));
    // The asterisk ties the milk to the footnote in the recipe text: the footnote moves into the
    // ingredient's notes and leaves the text.
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("1|1|13|milk|")));
    EXPECT_TRUE(lines[5].contains(QStringLiteral("* Use skim milk")));
    EXPECT_FALSE(m_recipeText.contains(QStringLiteral("* Use skim milk")));
    EXPECT_EQ(lines[6], "1|1|10|Salt|");
    // A container is no part of the name; a size is a unit.
    EXPECT_EQ(lines[7], "1|28|17|crushed tomatoes|can");
    EXPECT_EQ(lines[8], "1|1|137|Onion|chopped");
}

// Ingredient names hold no brackets: what a bracket says joins the notes, a lone bracket goes;
// ", or" alone announces an alternative; a unit written where the name begins is the unit.
TEST_F(LineParserTest, BracketsAlternativesAndUnitsInTheNameColumn)
{
    // The line starting with a dash continues the butter, and its text stands before the bracket
    // in the notes. An "or" inside the bracket makes no alternative line, while "Milk, or" does.
    // In the last line the unit column is blank and "c." stands at column 12, where the name
    // begins.
    EXPECT_EQ(
        parsed(QStringLiteral("Brackets"), QStringLiteral("mealmaster"),
               QStringLiteral("1,7,9,2,12,100"),
               {"    1/2 c  Butter (or margarine),", "           -softened",
                "      2 lb Asparagus spears)", "      1 c  Milk, or", "    3/4    c. Cream"}),
        (QStringList{"1|1/2|13|Butter|softened\r\n(or margarine)", "1|2|18|Asparagus spears|",
                     "1|1|13|Milk|", "4||0|or|", "1|3/4|13|Cream|"}));
}

// A word the free-text columns take for the unit begins the name when it names no unit; a
// skip word alone names no ingredient, and its line keeps it as its text.
TEST_F(LineParserTest, AWordThatNamesNoUnitAndASkipWordAloneNameNothingOfTheirOwn)
{
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("INSERT INTO ingredients_skipwords (word) VALUES ('fresh')"), {}));
    // The skip word was added by SQL, so the caches are loaded again to take it in before parsing.
    ASSERT_TRUE(ImpExp::ImportCaches::load());
    // The layout offers "Tomato" as the unit of the first line; as it names none, it goes back to
    // the front of the name. The two lines with only "Fresh" become kind 4, plain text, and the
    // first of them keeps its quantity.
    EXPECT_EQ(parsed(QStringLiteral("Free"), QStringLiteral("nowyourecooking"),
                     QStringLiteral("1,nonnum,,space,,100"),
                     {"1 Tomato sauce", "1 ts salt", "2 Fresh", "Fresh"}),
              (QStringList{"1|1|0|Tomato sauce|", "1|1|10|salt|", "4|2|0|Fresh|", "4||0|Fresh|"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Fresh'")), 0);
}

TEST_F(LineParserTest, AnIngredientThatMayNotBeCreatedRefusesTheRecipe)
{
    ImpExp::state().IngredientsAction = ImpExp::twIngredientsDontImport;
    TW3Lib::Recipe* recipe = qobject_cast<TW3Lib::Recipe*>(
        m_session.application().CreateItem(TW3Lib::twItemType::Recipe));
    std::unique_ptr<TW3Lib::Recipe> owner(recipe);
    ImpExp::state().CurrentRecipe = recipe;
    QString text;
    // parse is called directly because parsed() does not hand back its result, and the refusal is
    // reported only there.
    EXPECT_EQ(ImpExp::IngredientLineParser::parse(
                  QStringLiteral("1 c unheard-of thing"), QStringLiteral("crlf"),
                  QStringLiteral("1,nonnum,,space,,100"), QString(), text),
              ImpExp::twRecipeRefused);
}

TEST_F(LineParserTest, LearnModeWritesTheLearnFileInsteadOfLines)
{
    // Removes what an earlier run may have left, so the lines read below come from this one.
    QFile::remove(ImpExp::IngredientLineParser::learnFile());
    ImpExp::state().LearnMode = true;
    const QStringList lines = parsed(QStringLiteral("Learned"), QStringLiteral("brindlecef"),
                                     QStringLiteral("1,nonnum,,space,,100"), {"2 cups flour"});
    EXPECT_TRUE(lines.isEmpty());
    QFile learned(ImpExp::IngredientLineParser::learnFile());
    ASSERT_TRUE(learned.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromUtf8(learned.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(written.size(), 4);
    EXPECT_EQ(written[1], QString(23, QLatin1Char('-')));
    // The row shows the id of the matched unit, 13 for cups, and not the word that was read.
    EXPECT_TRUE(written[2].startsWith(QStringLiteral("         2              13 flour")));
    EXPECT_EQ(written[3], QString(58, QLatin1Char('=')));
}

} // namespace
