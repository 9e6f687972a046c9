/*
 * Checks how a recipe keeps its lines and derives nutrition and cost from them, against a real
 * SQLite database opened by the session fixture. Tests build ingredients and recipes through the
 * application object, save them, and then compare three views: the object in memory, a second
 * object read from the tables, and the raw rows. Calculation signals are recorded as short
 * strings, so one list comparison covers both order and status. Stored rows supply what the
 * expected figures rest on, so a recipe or ingredient must be saved before another recipe can
 * refer to its id.
 */
#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientMeasures.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Options.h"
#include "Recipe.h"
#include "RecipeIngredient.h"
#include "RecipeIngredients.h"
#include "RecipeItems.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "TestSupport.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Error trace lines as message requests, with the error-reporting library set aside.
// What a recipe's calculation events tell: "started 1", "line Beans", "ended 1 0".
class CalculationEvents
{
public:
    // The handlers capture this and are connected without a receiver object, so nothing
    // disconnects them when the recorder goes. It must outlive the last calculation of the recipe
    // it listens to. With cancelAtLine left at 0 nothing is cancelled, because the counter is
    // raised before the comparison and so starts at 1.
    explicit CalculationEvents(Recipe* recipe, int cancelAtLine = 0)
    {
        QObject::connect(recipe, &Recipe::CalculateStarted,
                         [this](qint32 kind) { heard << QStringLiteral("started %1").arg(kind); });
        QObject::connect(recipe, &Recipe::CalculateProgress,
                         [this, cancelAtLine](qint32, RecipeItem* line, bool* cancel) {
                             heard << QStringLiteral("line ") + line->Text();
                             // The count runs on over the recorder's whole life and is not reset
                             // by a new calculation, so cancelAtLine counts from the moment the
                             // recorder was made.
                             if (++m_lines == cancelAtLine)
                                 *cancel = true;
                         });
        QObject::connect(recipe, &Recipe::CalculateEnded, [this](qint32 kind, qint32 status) {
            heard << QStringLiteral("ended %1 %2").arg(kind).arg(status);
        });
    }
    // In the order of arrival. In "started 1" the number is the kind of calculation, 1 for
    // nutrients and 2 for cost; "ended 2 -20" adds the status after the kind.
    QStringList heard;

private:
    int m_lines = 0;
};

// Gives the tests short ways to build saved ingredients and unsaved recipes. Ingredients are
// passed around by id, recipes as objects the test owns.
class RecipeNutritionTest : public SessionTest
{
protected:
    // Counts the rows in the table itself, so the answer doesn't depend on what a recipe object
    // holds in memory.
    int storedLines(qint32 recipeId)
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM recipes_items WHERE recipe_id = ?"),
                      {recipeId})
            .toInt();
    }
    // With an id above 0 it reads the stored recipe into an object of its own; otherwise it makes
    // an empty, unsaved one. The caller owns the result either way, so two calls with the same id
    // give two objects whose states can be compared.
    std::unique_ptr<Recipe> recipe(qint32 id = 0)
    {
        return std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(id > 0 ? application().GetItem(twItemType::Recipe, id)
                                         : application().CreateItem(twItemType::Recipe)));
    }
    // Returned unsaved, so its id is 0 until the test calls Save. Servings are left unset; the
    // expectations below count such a recipe as a single serving.
    std::unique_ptr<Recipe> newRecipe(const QString& name)
    {
        auto made = recipe();
        made->setName(name);
        made->setCategoryID(kCategory);
        made->setRecipeType(twRecipeSimple);
        return made;
    }
    // An ingredient with values per 100 g (none for an empty list) and purchase measures
    // (unit, weight, actual unit, cost).
    qint32 ingredient(const QString& name, const QList<QPair<qint32, double>>& values = {},
                      const QList<std::tuple<qint32, double, qint32, double>>& measures = {})
    {
        auto made = std::unique_ptr<Ingredient>(
            qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
        made->setName(name);
        // The origin is changed only when there are values, so an ingredient without any keeps the
        // origin it was created with.
        if (!values.isEmpty())
            made->setNutrientOrigin(twOriginCustom);
        for (const auto& [nutrient, value] : values)
            made->Nutrients()->Add(nutrient, value);
        for (const auto& [unit, weight, actual, cost] : measures)
            made->Measures()->Add(unit, weight, actual, cost);
        // An EXPECT rather than an ASSERT, since ASSERT can't be used in a function that returns a
        // value. The object ends with the function and the tests go on with the stored row's id.
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    }
    // A nutrient that isn't in the list reads as 0, so an expected 0 covers both a missing entry
    // and a stored zero.
    static double valueOf(Recipe& recipe, qint32 nutrient)
    {
        Nutrient* found = recipe.Nutrients()->ItemByNutrient(nutrient);
        return found ? found->Value() : 0;
    }
};

TEST_F(RecipeNutritionTest, LinesAreAnnouncedStoredWithTheRecipeAndReadAgainAfterItsSave)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    auto bread = newRecipe(QStringLiteral("Bread"));
    QStringList heard;
    // The first number is isNew as 0 or 1, so a line added by hand and a line read from the table
    // both show up as "1 Flour".
    QObject::connect(bread.get(), &Recipe::ItemAdded, [&](bool isNew, RecipeItem* line) {
        heard << QStringLiteral("%1 %2").arg(isNew).arg(line ? line->Text() : QString());
    });
    QObject::connect(bread.get(), &Recipe::RetrieveStarted,
                     [&](qint32 kind) { heard << QStringLiteral("start %1").arg(kind); });
    QObject::connect(bread.get(), &Recipe::RetrieveEnded,
                     [&](qint32 kind) { heard << QStringLiteral("end %1").arg(kind); });
    bread->Items()->Add(twRecipeIngredient, flour, 500, Gram);
    // A text line refers to no item: its id is 0, its quantity empty, and the text itself is the
    // last argument.
    bread->Items()->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Knead"));
    EXPECT_EQ(heard, (QStringList{"1 Flour", "1 Knead"}));
    // Unsaved lines count for the flattened list already.
    EXPECT_EQ(bread->Ingredients()->Count(), 1);

    heard.clear();
    ASSERT_EQ(bread->Save(), twRecordSuccess);
    EXPECT_EQ(storedLines(bread->ID()), 2);
    // Saving announces nothing by itself. The list is read again by the Count call that follows,
    // which is what brings the events expected further down.
    EXPECT_TRUE(heard.isEmpty());
    // The next read loads the lines as they were stored.
    ASSERT_EQ(bread->Items()->Count(), 2);
    // Positions count from 1. A positive id shows that the line came from its row, as an unsaved
    // line has id 0.
    EXPECT_GT(bread->Items()->item(1)->ID(), 0);
    EXPECT_EQ(heard, (QStringList{"start 16", "1 Flour", "1 Knead", "end 16"}));

    // A line marked for deletion leaves the flattened list at once and the table with the save.
    bread->Items()->Remove(1);
    EXPECT_EQ(bread->Ingredients()->Count(), 0);
    // HasIngredient goes on answering true for a line that is only marked, while the flattened
    // list has dropped it already. The two agree again after the save.
    EXPECT_TRUE(bread->HasIngredient(flour));
    ASSERT_EQ(bread->Save(), twRecordSuccess);
    EXPECT_EQ(storedLines(bread->ID()), 1);
    EXPECT_FALSE(bread->HasIngredient(flour));

    heard.clear();
    // Refresh reads the lines right away, without waiting for the next access, and only the
    // remaining line is announced.
    bread->Refresh(twRecipeItems);
    EXPECT_EQ(heard, (QStringList{"start 16", "1 Knead", "end 16"}));
}

TEST_F(RecipeNutritionTest, ARolledBackSaveKeepsTheLinesForTheRetry)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    auto bread = newRecipe(QStringLiteral("Bread"));
    RecipeItem* line = bread->Items()->Add(twRecipeIngredient, flour, 500, Gram);
    // The trigger makes SQLite abort an insert into the lines table, so the save fails at the
    // lines and the recipe as a whole must be undone.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TRIGGER refuse_lines BEFORE INSERT ON recipes_items "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_EQ(bread->Save(), twRecordNotInserted);
    // The recipe is back at id 0, otherwise the retry would take it for a stored one and try to
    // update a row that was rolled back.
    EXPECT_EQ(bread->ID(), 0);
    ASSERT_EQ(bread->Items()->Count(), 1);
    // The very same line object must survive the failed save, so pointers held by callers stay
    // valid. With id 0 and still marked as changed, it gets inserted by the retry.
    EXPECT_EQ(bread->Items()->item(1), line);
    EXPECT_EQ(line->ID(), 0);
    EXPECT_TRUE(line->IsChanged());

    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse_lines")));
    ASSERT_EQ(bread->Save(), twRecordSuccess);
    EXPECT_EQ(storedLines(bread->ID()), 1);
}

TEST_F(RecipeNutritionTest, CopiesTakeTheLinesAlongAsRowsOfTheirOwn)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    const qint32 salt = ingredient(QStringLiteral("Salt"));
    auto bread = newRecipe(QStringLiteral("Bread"));
    bread->Items()->Add(twRecipeIngredient, flour, 500, Gram);
    bread->Items()->Add(twRecipeIngredient, salt, 5, Gram);
    ASSERT_EQ(bread->Save(), twRecordSuccess);
    const qint32 original = bread->ID();

    // A clone leaves lines marked for deletion behind and announces the others.
    auto stored = recipe(original);
    // Only marked: this object is never saved, which is why the original still has both rows at
    // the end.
    stored->Items()->Remove(2);
    QSignalSpy added(stored.get(), &Recipe::ItemAdded);
    std::unique_ptr<Recipe> clone(stored->Clone());
    ASSERT_TRUE(clone);
    // The spy listens to the source, which must stay silent while it is being cloned.
    EXPECT_EQ(added.count(), 0);
    ASSERT_EQ(clone->Items()->Count(), 1);
    // Id 0 makes the save insert a new row; a copied id would point at the original's line.
    EXPECT_EQ(clone->Items()->item(1)->ID(), 0);
    clone->setName(QStringLiteral("Bread again"));
    ASSERT_EQ(clone->Save(), twRecordSuccess);
    EXPECT_EQ(storedLines(clone->ID()), 1);
    EXPECT_EQ(storedLines(original), 2);

    // SaveAs reads the lines it has not read yet and stores them under the new id.
    auto other = recipe(original);
    ASSERT_EQ(other->SaveAs(QStringLiteral("Rolls")), twRecordSuccess);
    // SaveAs turns the object itself into the new recipe, so its id changes while the rows under
    // the old id remain.
    EXPECT_NE(other->ID(), original);
    EXPECT_EQ(storedLines(other->ID()), 2);
    EXPECT_EQ(storedLines(original), 2);
    EXPECT_EQ(other->Items()->Count(), 2);
}

// Beans give 200 g × 20 / 100 = 40 g of protein. The sauce has no servings set, so one serving of
// it is the whole 50 g of butter, 50 × 80 / 100 = 40 g of fat.
TEST_F(RecipeNutritionTest, NutrientsAddUpTheLinesAndGiveExactlyOneServingsShare)
{
    const qint32 beans = ingredient(QStringLiteral("Beans"), {{Protein, 20}});
    const qint32 butter = ingredient(QStringLiteral("Butter"), {{TotalFat, 80}});
    const qint32 salt = ingredient(QStringLiteral("Salt"));
    auto sauce = newRecipe(QStringLiteral("Sauce"));
    sauce->Items()->Add(twRecipeIngredient, butter, 50, Gram);
    ASSERT_EQ(sauce->Save(), twRecordSuccess);

    auto stew = newRecipe(QStringLiteral("Stew"));
    stew->setServes(3);
    stew->Items()->Add(twRecipeIngredient, beans, 200, Gram);
    stew->Items()->Add(twRecipeHeader, 0, {}, 0, 0, QStringLiteral("To finish"));
    stew->Items()->Add(twRecipeRecipe, sauce->ID(), 1, Serving);
    RecipeItem* unknown = stew->Items()->Add(twRecipeIngredient, salt, 5, Gram);
    // A line without an origin for its values makes the result incomplete but doesn't fail it: the
    // status stays 0 and the other lines are still summed.
    unknown->setNutrientOrigin(twOriginNone);
    CalculationEvents events(stew.get());

    ASSERT_EQ(stew->CalculateNutrients(), twErrSuccess);
    // The header isn't announced, and neither is the butter inside the sauce: listeners hear of
    // the recipe's own lines that can carry nutrients.
    EXPECT_EQ(events.heard,
              (QStringList{"started 1", "line Beans", "line Sauce", "line Salt", "ended 1 0"}));
    // 40 g of protein and 40 g of fat for the whole pot, a third of each per serving.
    EXPECT_DOUBLE_EQ(valueOf(*stew, Protein), 40.0 / 3);
    EXPECT_DOUBLE_EQ(valueOf(*stew, TotalFat), 40.0 / 3);
    EXPECT_TRUE(stew->IsIncomplete());
    EXPECT_GT(stew->Calories(), 0);
    // The recipe's own figures must match those of its nutrient list; fat and proteins are
    // compared as percentages, not as grams.
    EXPECT_DOUBLE_EQ(stew->Calories(), stew->Nutrients()->Calories());
    EXPECT_DOUBLE_EQ(stew->Fat(), stew->Nutrients()->Fat(twAmountPercentage));
    EXPECT_DOUBLE_EQ(stew->Proteins(), stew->Nutrients()->Proteins(twAmountPercentage));

    // Calculating again gives the same figures; the next save stores them.
    ASSERT_EQ(stew->CalculateNutrients(), twErrSuccess);
    // A second run must start from zero and divide by the servings once. Adding to the earlier
    // result or dividing it again would show here.
    EXPECT_DOUBLE_EQ(valueOf(*stew, Protein), 40.0 / 3);
    ASSERT_EQ(stew->Save(), twRecordSuccess);
    auto stored = recipe(stew->ID());
    EXPECT_NEAR(valueOf(*stored, Protein), 40.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(stored->Calories(), stew->Calories());
}

// The statements one calculation of a stored recipe starts.
QStringList statementsOfACalculation(KvADO::Database* database, Recipe& recipe)
{
    // The log lives only as long as this function, so it holds the statements of this one
    // calculation and none from building or loading the recipe.
    const StatementLog log(database);
    EXPECT_EQ(recipe.CalculateNutrients(), twErrSuccess);
    return log.statements();
}

TEST_F(RecipeNutritionTest, TheLinesIngredientsAreReadAtOnceWhateverTheirNumber)
{
    // Each line another ingredient with values and a cup measure of its own.
    const auto stored = [&](int lines) {
        auto soup = newRecipe(QStringLiteral("Soup of %1").arg(lines));
        for (int n = 1; n <= lines; ++n) {
            const qint32 item = ingredient(QStringLiteral("Root %1 of %2").arg(n).arg(lines),
                                           {{Protein, double(n)}}, {{Cup, 100, Gram, 0}});
            // Odd lines are measured in cups and even ones in grams, so both the path through a
            // measure and the direct one are used in the same recipe.
            soup->Items()->Add(twRecipeIngredient, item, 2, n % 2 ? Cup : Gram);
        }
        EXPECT_EQ(soup->Save(), twRecordSuccess);
        // A freshly opened object is returned, so the calculation can't profit from anything the
        // building object had already read.
        return recipe(soup->ID());
    };
    auto few = stored(2);
    auto many = stored(12);
    // The lists every calculation shares (units, factors, nutrients) are read once first.
    statementsOfACalculation(database(), *stored(1));
    // Twelve lines must need as many statements as two. A query per line or per ingredient would
    // make the first count larger.
    EXPECT_EQ(statementsOfACalculation(database(), *many).size(),
              statementsOfACalculation(database(), *few).size());
    // Cups by the measure (2 × 100 g), grams as they are: the odd lines count 2 g of
    // protein per g of theirs, the even ones 0.02.
    double protein = 0;
    for (int n = 1; n <= 12; ++n)
        protein += n * (n % 2 ? 2.0 : 0.02);
    EXPECT_NEAR(valueOf(*many, Protein), protein, 1e-9);
}

TEST_F(RecipeNutritionTest, OpeningARecipeAgainKeepsItsStoredValuesAndWritesNothing)
{
    const qint32 beans = ingredient(QStringLiteral("Beans"), {{Protein, 20}, {TotalFat, 1}});
    const qint32 butter = ingredient(QStringLiteral("Butter"), {{TotalFat, 80}});
    // With two servings, 200 g of beans store 20 g of protein and 1 g of fat, and 50 g of butter
    // store 20 g of fat.
    const auto storedRecipe = [&](const QString& name, qint32 item, double grams) {
        auto made = newRecipe(name);
        made->setServes(2);
        made->Items()->Add(twRecipeIngredient, item, grams, Gram);
        EXPECT_EQ(made->CalculateNutrients(), twErrSuccess);
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    };
    const qint32 stew = storedRecipe(QStringLiteral("Stew"), beans, 200);
    const qint32 sauce = storedRecipe(QStringLiteral("Sauce"), butter, 50);
    // A date no save of this run would write.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("UPDATE recipes SET modify_date = '2001-02-03 04:05:06'")));
    // Packs the number of values, their sum and the modification date into one string, such as "2
    // 21 2001-02-03 04:05:06" for the stew, so one comparison notices a change in any of the
    // three.
    const auto stored = [&](qint32 id) {
        return scalar(database(),
                      QStringLiteral("SELECT printf('%d %g %s', COUNT(*), SUM(v.value), "
                                     "r.modify_date) FROM recipes r JOIN recipes_nutrients v ON "
                                     "v.recipe_id = r.id WHERE r.id = ?"),
                      {id})
            .toString()
            .toStdString();
    };
    const std::string stewStored = stored(stew);
    // rfind with position 0 tests for a prefix: the stew must have exactly two values stored, or
    // the later comparisons would prove little.
    ASSERT_EQ(stewStored.rfind("2 ", 0), 0u) << stewStored;

    // In a fresh session the recipe, its values and its lines' values are read, not written.
    application().Session()->Logoff();
    // The application's objects are dropped after the logoff and before the new logon, so what is
    // opened next comes from the database. The statement log starts after the logon and leaves out
    // the logon's own statements.
    application().ClearObject();
    ASSERT_TRUE(application().GetNamespace(m_fixture.userDatabase())->Logon());
    StatementLog log(database());
    {
        // The block destroys the opened recipe before the log is examined, so a write made during
        // its destruction would be caught as well.
        auto opened = recipe(stew);
        ASSERT_TRUE(opened->Nutrients());
        EXPECT_EQ(opened->Nutrients()->Count(), 2);
        EXPECT_FALSE(opened->Nutrients()->IsChanged());
        EXPECT_DOUBLE_EQ(valueOf(*opened, Protein), 20);
        for (RecipeItem* line : *opened->Items()) {
            ASSERT_TRUE(line->Nutrients());
            EXPECT_EQ(line->nutrientWarning(), RecipeItem::NutrientWarning::None);
        }
        EXPECT_EQ(opened->Ingredients()->Count(), 1);
    }
    for (const QString& statement : log.statements()) {
        // The first word of a statement, in capitals, decides whether it writes; reads may occur
        // in any number.
        const QString verb = statement.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
        EXPECT_FALSE(verb == QLatin1String("INSERT") || verb == QLatin1String("UPDATE") ||
                     verb == QLatin1String("DELETE") || verb == QLatin1String("REPLACE"))
            << statement.toStdString();
    }
    EXPECT_EQ(stored(stew), stewStored);

    // One record loaded with another recipe holds that recipe's values: calculated and saved,
    // they are stored as that recipe's, and the first recipe keeps its own.
    auto shown = recipe(stew);
    // Reads the stew's values first, so that Load has something to replace. Protein falling to 0
    // afterwards shows that nothing of the stew is left in the list.
    ASSERT_TRUE(shown->Nutrients());
    ASSERT_EQ(shown->Load(sauce), twRecordSuccess);
    EXPECT_DOUBLE_EQ(valueOf(*shown, TotalFat), 20);
    EXPECT_DOUBLE_EQ(valueOf(*shown, Protein), 0);
    ASSERT_EQ(shown->CalculateNutrients(), twErrSuccess);
    ASSERT_EQ(shown->Save(), twRecordSuccess);
    EXPECT_EQ(stored(stew), stewStored);
    // One value summing to 20. The check stops at the sum and leaves the date open, because this
    // recipe was saved again.
    EXPECT_EQ(stored(sauce).rfind("1 20 ", 0), 0u) << stored(sauce);
}

TEST_F(RecipeNutritionTest, ValuesTypedByTheUserAreKeptAndBadServingsGiveAnError)
{
    const qint32 beans = ingredient(QStringLiteral("Beans"), {{Protein, 20}});
    auto typed = newRecipe(QStringLiteral("Typed"));
    typed->setNutrientOrigin(twOriginCustom);
    typed->setServes(4);
    typed->Items()->Add(twRecipeIngredient, beans, 200, Gram);
    // The beans would give 40 / 4 = 10 g, so 12 can only be the typed value. Two rounds show that
    // it isn't divided by the servings either.
    typed->Nutrients()->Add(Protein, 12);
    CalculationEvents events(typed.get());
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(typed->CalculateNutrients(), twErrSuccess);
        EXPECT_DOUBLE_EQ(valueOf(*typed, Protein), 12);
    }
    // With values typed by the user no line is announced, but listeners still get the start and
    // the end.
    EXPECT_EQ(events.heard, (QStringList{"started 1", "ended 1 0", "started 1", "ended 1 0"}));
    EXPECT_FALSE(typed->IsIncomplete());

    auto words = newRecipe(QStringLiteral("Words"));
    // Puts the text straight into the field, giving the calculation a serving count that isn't a
    // number. The failure is told twice, by the return value and by the status of the ended event.
    words->fields()->Item(QStringLiteral("serves"))->setValue(QStringLiteral("two"));
    CalculationEvents failed(words.get());
    EXPECT_EQ(words->CalculateNutrients(), twErrRecipeCalcNutrients);
    EXPECT_EQ(failed.heard.last(), QStringLiteral("ended 1 -16"));
}

TEST_F(RecipeNutritionTest, CostSumsThePricedLinesAndReportsTheOthers)
{
    // 3 per kilogram bought by the gram; 2 per 500 g package, found for a line in grams.
    const qint32 flour = ingredient(QStringLiteral("Flour"), {}, {{Gram, 1000, Gram, 3}});
    const qint32 sugar = ingredient(QStringLiteral("Sugar"), {}, {{Package, 500, Gram, 2}});
    const qint32 salt = ingredient(QStringLiteral("Salt"));
    auto cake = newRecipe(QStringLiteral("Cake"));
    cake->Items()->Add(twRecipeIngredient, flour, QStringLiteral("1/4"), Gram);
    cake->Items()->Add(twRecipeIngredient, flour, 250, Gram);
    cake->Items()->Add(twRecipeIngredient, sugar, 100, Gram);
    cake->Items()->Add(twRecipeIngredient, salt, 5, Gram);
    CalculationEvents events(cake.get());
    // Flour comes to 0.25 × 3 / 1000 = 0.00075 and 250 × 3 / 1000 = 0.75, sugar to 100 × 2 / 500 =
    // 0.4. Salt has no price: it adds nothing, and the status reports it while the sum is still
    // returned.
    EXPECT_DOUBLE_EQ(cake->CalculateCost(), 0.25 * 3 / 1000 + 0.75 + 0.4);
    EXPECT_EQ(events.heard.last(), QStringLiteral("ended 2 -20"));
    EXPECT_EQ(cake->Cost(), 0); // nothing is written

    // Cancelled at the second line: the first line's cost, and no error.
    CalculationEvents cancelled(cake.get(), 2);
    // The line at which the listener cancels is no longer counted, so only the quarter gram of
    // flour remains.
    EXPECT_DOUBLE_EQ(cake->CalculateCost(), 0.25 * 3 / 1000);
    EXPECT_EQ(cancelled.heard.last(), QStringLiteral("ended 2 0"));

    // A listener that removes the line it is told about leaves it out.
    auto tart = newRecipe(QStringLiteral("Tart"));
    tart->Items()->Add(twRecipeIngredient, flour, 250, Gram);
    tart->Items()->Add(twRecipeIngredient, sugar, 100, Gram);
    // The line is removed while the calculation is walking over the list, so the walk must cope
    // with a list that changes under it and check the line again after the signal.
    QObject::connect(tart.get(), &Recipe::CalculateProgress, [&](qint32, RecipeItem* line, bool*) {
        if (line == tart->Items()->item(2))
            tart->Items()->Remove(2);
    });
    EXPECT_DOUBLE_EQ(tart->CalculateCost(), 0.75);
    EXPECT_EQ(tart->Items()->Count(), 1);

    // A measure that weighs nothing ends the calculation with what was summed before it.
    const qint32 air = ingredient(QStringLiteral("Air"), {}, {{Gram, 0, Gram, 1}});
    auto souffle = newRecipe(QStringLiteral("Souffle"));
    souffle->Items()->Add(twRecipeIngredient, flour, 250, Gram);
    souffle->Items()->Add(twRecipeIngredient, air, 10, Gram);
    souffle->Items()->Add(twRecipeIngredient, sugar, 100, Gram);
    CalculationEvents broken(souffle.get());
    // The sugar after the weightless line is not reached: its 0.4 is missing from the result.
    EXPECT_DOUBLE_EQ(souffle->CalculateCost(), 0.75);
    EXPECT_EQ(broken.heard.last(), QStringLiteral("ended 2 -19"));
}

TEST_F(RecipeNutritionTest, ASubRecipeLineCostsItsShareOfTheSubRecipe)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"), {}, {{Gram, 1000, Gram, 3}});
    auto dough = newRecipe(QStringLiteral("Dough"));
    dough->setServes(4);
    // The dough has no lines, so its cost can come only from this stored figure: 8 for the whole,
    // 2 for each of its 4 servings.
    dough->setCost(8);
    ASSERT_EQ(dough->Save(), twRecordSuccess);
    auto batter = newRecipe(QStringLiteral("Batter"));
    batter->Items()->Add(twRecipeIngredient, flour, 500, Gram);
    ASSERT_EQ(batter->Save(), twRecordSuccess);

    auto pie = newRecipe(QStringLiteral("Pie"));
    pie->Items()->Add(twRecipeRecipe, dough->ID(), 2, Serving); // half the dough: 4
    pie->Items()->Add(twRecipeRecipe, dough->ID(), 2);          // two whole doughs: 16
    pie->Items()->Add(twRecipeRecipe, batter->ID(), 1);         // costed from its lines: 1.5
    CalculationEvents events(pie.get());
    EXPECT_DOUBLE_EQ(pie->CalculateCost(), 4 + 16 + 1.5);
    EXPECT_EQ(events.heard.last(), QStringLiteral("ended 2 0"));
    // The sub-recipe is not stored from inside the calculation.
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT cost FROM recipes WHERE id = ?"), {batter->ID()})
            .toDouble(),
        0);
}

TEST_F(RecipeNutritionTest, ARecipeThatContainsItselfIsTracedNotFollowed)
{
    // A gram of beans costs 0.003.
    const qint32 beans =
        ingredient(QStringLiteral("Beans"), {{Protein, 20}}, {{Gram, 1, Gram, 0.003}});
    auto loop = newRecipe(QStringLiteral("Loop"));
    loop->Items()->Add(twRecipeIngredient, beans, 100, Gram);
    // The first save gives the recipe the id that its own line needs to refer to it.
    ASSERT_EQ(loop->Save(), twRecordSuccess);
    loop->Items()->Add(twRecipeRecipe, loop->ID(), 1);
    loop->Items()->Add(twRecipeIngredient, beans, 100, Gram);
    ASSERT_EQ(loop->Save(), twRecordSuccess);

    ErrorTraces traces;
    CalculationEvents events(loop.get());
    // Cost ends at the line that leads back: the first beans count 100 × 0.003 = 0.3, the second
    // ones are not reached.
    EXPECT_DOUBLE_EQ(loop->CalculateCost(), 0.3);
    EXPECT_EQ(events.heard.last(), QStringLiteral("ended 2 -19"));
    EXPECT_TRUE(traces.mention(QStringLiteral("contains itself")));

    ASSERT_EQ(loop->CalculateNutrients(), twErrSuccess);
    // Nutrients, unlike cost, pass over the line and go on: both lines of beans count, 20 g each.
    EXPECT_DOUBLE_EQ(valueOf(*loop, Protein), 40);
    // The same ingredient on two lines is listed twice, and the recipe's line to itself adds
    // nothing.
    EXPECT_EQ(loop->Ingredients()->Count(), 2);
}

TEST_F(RecipeNutritionTest, ScalingChangesOnlyTheQuantitiesOfIngredientLines)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    auto dough = newRecipe(QStringLiteral("Dough"));
    ASSERT_EQ(dough->Save(), twRecordSuccess);
    auto bread = newRecipe(QStringLiteral("Bread"));
    bread->setServes(2);
    RecipeItems* lines = bread->Items();
    lines->Add(twRecipeIngredient, flour, QStringLiteral("1 1/2"), Gram);
    lines->Add(twRecipeIngredient, flour, QStringLiteral("1/3"), Gram);
    lines->Add(twRecipeIngredient, flour, QStringLiteral("a little"), Gram);
    lines->Add(twRecipeRecipe, dough->ID(), 1);
    lines->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Bake"));
    // Reads the raw quantity field of the line in memory, not a value formatted for display, so
    // rounding can't hide in the comparison.
    const auto stored = [&](int position) {
        return lines->item(position)->fields()->Item(QStringLiteral("qty"))->Value();
    };

    // From 2 to 6 servings is a factor of 3: 1 1/2 becomes 4.5 and 1/3 becomes 1. Text that isn't
    // a number stays as typed, and a line for another recipe keeps its quantity.
    ASSERT_EQ(bread->ScaleTo(6), twRecordSuccess);
    EXPECT_EQ(bread->Serves(), 6);
    EXPECT_DOUBLE_EQ(stored(1).toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(stored(2).toDouble(), 1.0); // from 1/3 itself, not from 0.33
    EXPECT_EQ(stored(3).toString(), QStringLiteral("a little"));
    EXPECT_EQ(stored(4).toInt(), 1);
    EXPECT_EQ(bread->Ingredients()->Item(1)->Quantity().toString(), QStringLiteral("4.5"));
}

// What a cook types, in the system the cook measures in; after a save the lines come back
// converted to the user's measure system and must count the same.
struct TypedLine
{
    // The short key the test looks up among its ingredients, not the ingredient's stored name.
    const char* ingredient;
    const char* quantity;
    qint32 unit;
};

// The measure systems of the options (metric 1, US 3).
enum CookSystem : qint32 { MetricCook = 1, USCook = 3 };

// One recipe as typed by one cook, with the figures it must give both before the save and after
// the reload.
struct KitchenCase
{
    // Serves as the recipe's name and as the suffix of the test's name, so it must be unique and
    // made of letters, digits or underscores.
    const char* name;
    qint32 measureSystem;
    QList<TypedLine> lines;
    // Calories per serving from the grams the lines weigh (kcal per 100 g: milk 61.7, flour
    // 353, egg 138.7); the whole recipe's cost at the price of the measure each line reaches.
    double calories;
    // For the whole recipe, while the calories are per serving; that is why the cases below halve
    // one and not the other.
    double cost;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in its
// messages. It has to stay in the same namespace as KitchenCase.
void PrintTo(const KitchenCase& kitchen, std::ostream* out)
{
    *out << kitchen.name;
}

// WithParamInterface adds the parameter to the existing fixture, so the parameterised test keeps
// the helpers above.
class ReloadedRecipeTest : public RecipeNutritionTest,
                           public ::testing::WithParamInterface<KitchenCase>
{
};

TEST_P(ReloadedRecipeTest, NutritionAndCostAreTheSameBeforeAndAfterSaveAndReload)
{
    // Values per 100 g; measures as the shop sells them and as a cook measures.
    QHash<QString, qint32> ids;
    // The calories follow from 4, 9 and 4 kcal per gram of protein, fat and carbohydrate: 3.2 × 4
    // + 3.3 × 9 + 4.8 × 4 = 61.7 for milk. Prices per cup and per litre differ slightly, so the
    // cost reveals which measure was used.
    ids[QStringLiteral("milk")] = ingredient(QStringLiteral("Whole milk"),
                                             {{Protein, 3.2}, {TotalFat, 3.3}, {Carbohydrate, 4.8}},
                                             {{Cup, 244, Gram, 0.25}, {Litre, 1030, Gram, 1.05}});
    ids[QStringLiteral("flour")] =
        ingredient(QStringLiteral("Flour"), {{Protein, 10}, {TotalFat, 1}, {Carbohydrate, 76}},
                   {{Cup, 125, Gram, 0.19}, {Kilogram, 1000, Gram, 1.5}});
    ids[QStringLiteral("egg")] =
        ingredient(QStringLiteral("Egg"), {{Protein, 12.6}, {TotalFat, 9.5}, {Carbohydrate, 0.7}},
                   {{Each, 50, Gram, 0.3}});
    const KitchenCase& kitchen = GetParam();
    // Must be set before the recipe is read back, as the lines are converted to this system.
    application().Options()->setMeasureSystem(kitchen.measureSystem);

    auto made = newRecipe(QString::fromLatin1(kitchen.name));
    made->setServes(2);
    for (const TypedLine& line : kitchen.lines)
        made->Items()->Add(twRecipeIngredient, ids.value(QString::fromLatin1(line.ingredient)),
                           QString::fromLatin1(line.quantity), line.unit);
    // Shared by the typed and the reloaded recipe, with a tolerance of a thousandth of the
    // expected figure. A failing ASSERT leaves only this lambda, and the test goes on.
    const auto expectRightFigures = [&kitchen](Recipe& recipe) {
        ASSERT_EQ(recipe.CalculateNutrients(), twErrSuccess);
        EXPECT_NEAR(recipe.Calories(), kitchen.calories, kitchen.calories * 1e-3);
        EXPECT_NEAR(recipe.CalculateCost(), kitchen.cost, kitchen.cost * 1e-3);
    };
    expectRightFigures(*made);
    ASSERT_EQ(made->Save(), twRecordSuccess);
    // Reloaded, the lines show in units the user's measure system offers (grams and millilitres
    // stay so for a US cook), rounded for display.
    auto reloaded = recipe(made->ID());
    for (RecipeItem* line : *reloaded->Items())
        EXPECT_TRUE(Conversion::IsOfferedIn(line->UnitID(), line->Unit()->MeasureSystemType(),
                                            kitchen.measureSystem))
            << line->UnitID();
    expectRightFigures(*reloaded);
    // Much tighter than the check above: the rounding of the shown quantities must not reach the
    // figures.
    EXPECT_NEAR(valueOf(*reloaded, Protein), valueOf(*made, Protein), 1e-6);
}

// Expected figures are written as sums to show their path: two cups of milk weigh 488 g, and the
// division by 2 is for the servings. Where both a cup and a larger measure would fit, the cup is
// expected: 250 g of flour cost 250 × 0.19 / 125 = 0.38, against 0.375 by the kilogram, and 500 ml
// of milk about 0.528, against 0.525 by the litre. Both gaps exceed the tolerance.
INSTANTIATE_TEST_SUITE_P(
    Kitchens, ReloadedRecipeTest,
    ::testing::Values(KitchenCase{"MilkAndEggInCupsForAMetricCook",
                                  MetricCook,
                                  {{"milk", "2", Cup}, {"egg", "1", Each}},
                                  (488 * 0.617 + 50 * 1.387) / 2,
                                  0.5 + 0.3},
                      KitchenCase{"MilkInMillilitresForAUSCook",
                                  USCook,
                                  {{"milk", "500", Millilitre}},
                                  500 * 0.00422675283773037 * 244 * 0.617 / 2,
                                  500 * 0.00422675283773037 * 0.25},
                      KitchenCase{"FlourByVolumeForAMetricCook",
                                  MetricCook,
                                  {{"flour", "1 1/2", Cup}},
                                  187.5 * 3.53 / 2,
                                  1.5 * 0.19},
                      KitchenCase{"FlourByWeightForAUSCook",
                                  USCook,
                                  {{"flour", "250", Gram}},
                                  250 * 3.53 / 2,
                                  250 * 0.19 / 125},
                      KitchenCase{"FlourInPoundsForAMetricCook",
                                  MetricCook,
                                  {{"flour", "1", Pound}},
                                  453.59237 * 3.53 / 2,
                                  453.59237 * 0.19 / 125},
                      KitchenCase{"MilkFlourAndEggInTheCooksOwnSystem",
                                  USCook,
                                  {{"milk", "1", Cup}, {"flour", "2", Cup}, {"egg", "2", Each}},
                                  (244 * 0.617 + 250 * 3.53 + 100 * 1.387) / 2,
                                  0.25 + 0.38 + 0.6}),
    [](const ::testing::TestParamInfo<KitchenCase>& info) { return info.param.name; });

} // namespace

#pragma pop_macro("EOF")
