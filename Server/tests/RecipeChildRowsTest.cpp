/*
 * Checks how a recipe's step, technique and equipment rows are loaded, announced, edited and
 * written. A test makes or loads a recipe through the session's application, edits rows through
 * the lists the recipe hands out, and saves the recipe, which writes its rows along with it.
 * Results are read from the live row objects and also from the tables by SQL, so a list that
 * merely looks right does not pass. Removing a stored row just flags it; the next successful save
 * deletes it. EventLog has to be connected before a list is first read, or it misses the load.
 */
#include "Application.h"
#include "Database.h"
#include "Equipment.h"
#include "Field.h"
#include "Fields.h"
#include "Namespace.h"
#include "Recipe.h"
#include "RecipeProcedures.h"
#include "RecipeResources.h"
#include "RecipeTechniques.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "Technique.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// What the recipe announced, in order: "Started 106", "Procedure new Mix", …
class EventLog : public QObject
{
public:
    // The log itself is the context object of these connections, so Qt drops them when the log
    // dies and no lambda can append to a destroyed list.
    explicit EventLog(Recipe& recipe)
    {
        connect(&recipe, &Recipe::RetrieveStarted, this,
                [this](qint32 retrieve) { lines << QStringLiteral("Started %1").arg(retrieve); });
        connect(&recipe, &Recipe::RetrieveEnded, this,
                [this](qint32 retrieve) { lines << QStringLiteral("Ended %1").arg(retrieve); });
        connect(&recipe, &Recipe::ProcedureAdded, this, [this](bool isNew, RecipeProcedure* step) {
            lines << QStringLiteral("Procedure %1 %2").arg(age(isNew), step->Text());
        });
        connect(&recipe, &Recipe::TechniqueAdded, this, [this](bool isNew, RecipeTechnique* row) {
            lines << QStringLiteral("Technique %1 %2").arg(age(isNew)).arg(row->TechniqueID());
        });
        connect(&recipe, &Recipe::ResourceAdded, this, [this](bool isNew, RecipeResource* row) {
            lines << QStringLiteral("Resource %1 %2").arg(age(isNew)).arg(row->ResourceID());
        });
    }
    QStringList take() { return std::exchange(lines, {}); }

private:
    static QString age(bool isNew) { return isNew ? QStringLiteral("new") : QStringLiteral("old"); }
    QStringList lines;
};

class RecipeChildRowsTest : public SessionTest
{
protected:
    std::unique_ptr<Recipe> recipe(qint32 id = 0)
    {
        return std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(id > 0 ? application().GetItem(twItemType::Recipe, id)
                                         : application().CreateItem(twItemType::Recipe)));
    }
    std::unique_ptr<Recipe> savedRecipe(const QString& name)
    {
        auto stored = recipe();
        stored->setName(name);
        stored->setCategoryID(125); // a category the shipped database holds
        // A function that returns a value cannot use ASSERT, so a failed save is recorded here and
        // the test goes on with a recipe that was not stored.
        EXPECT_EQ(stored->Save(), twRecordSuccess);
        return stored;
    }
    // The stored steps of a recipe as "order:text", in their order.
    QStringList storedSteps(qint32 recipeId)
    {
        QStringList steps;
        std::unique_ptr<KvADO::Recordset> rows(database()->OpenRecordset(
            QStringLiteral("SELECT counter, \"text\" FROM recipes_procedures WHERE recipe_id = ? "
                           "ORDER BY counter"),
            QVariantList{recipeId}));
        for (; rows && !rows->isEOF(); rows->MoveNext()) {
            // Fields are counted from 1, in the order of the SELECT: 1 is counter, 2 is text, so a
            // first step Mix becomes "1:Mix".
            steps << rows->Fields()->Item(1)->Value().toString() + QLatin1Char(':') +
                         rows->Fields()->Item(2)->Value().toString();
        }
        return steps;
    }
    // The table name is joined into the statement because a placeholder can stand only for a
    // value. The result is -1 when the query cannot be opened, which keeps that failure apart from
    // a true count of 0.
    int count(const QString& table, qint32 recipeId)
    {
        std::unique_ptr<KvADO::Recordset> rows(
            database()->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                                          QStringLiteral(" WHERE recipe_id = ?"),
                                      QVariantList{recipeId}));
        return rows ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }
    // A failed ASSERT leaves this helper but not the calling test, which carries on with its next
    // line.
    void execute(const QString& statement)
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement)) << statement.toStdString();
    }
};

} // namespace

// Writes steps with one recipe object and reads them with a second one of the same id, so the
// expected events and values have to come from the database and not from the list that was filled
// by hand.
TEST_F(RecipeChildRowsTest, StepsLoadByRecipeAndAnnounceThemselvesThroughItsEvents)
{
    auto stored = savedRecipe(QStringLiteral("Bread"));
    RecipeProcedures* steps = stored->Procedures();
    EXPECT_EQ(steps->Class(), twRecipeProcedures);
    EXPECT_EQ(steps->Parent(), stored.get());
    QString key;
    RecipeProcedure* mix = steps->Add(twRecipeText, QStringLiteral("Mix"), QString(), 0, &key);
    ASSERT_TRUE(mix);
    EXPECT_EQ(key, mix->Key());
    EXPECT_FALSE(key.isEmpty());
    steps->Add(twRecipeHeader, QStringLiteral("Baking"));
    steps->Add(twRecipeText, QStringLiteral("Bake"), QStringLiteral("/clips/oven.mp4"));
    // The same text twice is two steps.
    steps->Add(twRecipeText, QStringLiteral("Bake"));
    EXPECT_EQ(steps->item(4)->Order(), 4);
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    EXPECT_EQ(storedSteps(stored->ID()), (QStringList{"1:Mix", "2:Baking", "3:Bake", "4:Bake"}));

    auto loaded = recipe(stored->ID());
    EventLog log(*loaded);
    RecipeProcedures* again = loaded->Procedures();
    ASSERT_EQ(again->Count(), 4);
    EXPECT_EQ(log.take(), (QStringList{"Started 106", "Procedure new Mix", "Procedure new Baking",
                                       "Procedure new Bake", "Procedure new Bake", "Ended 106"}));
    RecipeProcedure* bake = again->item(3);
    EXPECT_EQ(bake->ItemType(), twRecipeText);
    EXPECT_EQ(again->item(2)->ItemType(), twRecipeHeader);
    EXPECT_EQ(bake->Path(), QStringLiteral("/clips/oven.mp4"));
    EXPECT_EQ(bake->Parent(), loaded.get());
    EXPECT_FALSE(bake->IsChanged());

    // An edit is announced when it closes on a changed row, and only then.
    bake->setStartChange(true);
    bake->setStartChange(false);
    EXPECT_TRUE(log.take().isEmpty());
    // The two setStartChange calls bracket an edit. With a changed text inside, closing the
    // bracket gives one line, marked old because the row was already listed.
    bake->setStartChange(true);
    bake->setText(QStringLiteral("Bake 30 min"));
    bake->setStartChange(false);
    EXPECT_EQ(log.take(), QStringList{"Procedure old Bake 30 min"});

    // Refresh announces every row again, flagged ones included.
    again->Remove(1);
    again->Refresh();
    EXPECT_EQ(log.take().size(), 6);

    // A recipe without rows announces an empty retrieve.
    auto empty = savedRecipe(QStringLiteral("Water"));
    auto emptyAgain = recipe(empty->ID());
    EventLog emptyLog(*emptyAgain);
    EXPECT_EQ(emptyAgain->Procedures()->Count(), 0);
    EXPECT_EQ(emptyLog.take(), (QStringList{"Started 106", "Ended 106"}));
}

TEST_F(RecipeChildRowsTest, RemovedRowsStayListedUntilTheRecipeIsSaved)
{
    auto stored = savedRecipe(QStringLiteral("Soup"));
    RecipeProcedures* steps = stored->Procedures();
    steps->Add(twRecipeText, QStringLiteral("Chop"));
    steps->Add(twRecipeText, QStringLiteral("Boil"));
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    steps->Add(twRecipeText, QStringLiteral("Season"));

    // Save with nothing changed or flagged writes nothing.
    RecipeProcedures idle;
    // A list made on its own gets the application through Init and the recipe id as an argument of
    // Save. It holds no rows, and Save still reports success.
    idle.Init(&application());
    EXPECT_TRUE(idle.Save(stored->ID()));

    // Clear: the stored rows stay listed and flagged, the new one leaves at once.
    steps->Clear();
    ASSERT_EQ(steps->Count(), 2);
    EXPECT_TRUE(steps->item(1)->ToDelete());
    EXPECT_TRUE(steps->item(2)->ToDelete());
    // Clear has not touched the table: both rows are there until the save below deletes them and
    // takes them off the list.
    EXPECT_EQ(count(QStringLiteral("recipes_procedures"), stored->ID()), 2);
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    EXPECT_EQ(steps->Count(), 0);
    EXPECT_EQ(count(QStringLiteral("recipes_procedures"), stored->ID()), 0);
}

// Puts a pending delete, a new step and a new technique into one save and lets the technique fail.
// The three must succeed or fail together, and the retry must need no repeated edits.
TEST_F(RecipeChildRowsTest, AFailedSaveKeepsEveryRowAndFlagForTheRetry)
{
    auto stored = savedRecipe(QStringLiteral("Stew"));
    RecipeProcedures* steps = stored->Procedures();
    steps->Add(twRecipeText, QStringLiteral("Brown"));
    steps->Add(twRecipeText, QStringLiteral("Simmer"));
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    RecipeProcedure* brown = steps->item(1);
    const qint32 brownId = brown->ID();

    steps->Remove(1);
    RecipeProcedure* serve = steps->Add(twRecipeText, QStringLiteral("Serve"));
    RecipeTechnique* braise = stored->Techniques()->Add(7, QStringLiteral("slowly"));
    // SQLite aborts an insert into this table alone, so writing the steps could succeed by itself.
    // They must come out unchanged whether they are written before or after the technique.
    execute(QStringLiteral("CREATE TRIGGER refuse_technique BEFORE INSERT ON recipes_techniques "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_EQ(stored->Save(), twRecordNotUpdated);
    // The failed save has to close its transaction as well, or the checks and the retry below
    // would run inside it.
    EXPECT_FALSE(database()->InTransaction());
    // Nothing reached the database, and the rows are as they were before the save.
    EXPECT_EQ(storedSteps(stored->ID()), (QStringList{"1:Brown", "2:Simmer"}));
    ASSERT_EQ(steps->Count(), 3);
    EXPECT_EQ(steps->item(1), brown);
    EXPECT_EQ(brown->ID(), brownId);
    EXPECT_TRUE(brown->ToDelete());
    // An id of 0 marks a row that is not stored. One left over from a rolled-back insert would
    // name a row that does not exist.
    EXPECT_EQ(serve->ID(), 0);
    EXPECT_TRUE(serve->IsChanged());
    EXPECT_EQ(braise->ID(), 0);

    execute(QStringLiteral("DROP TRIGGER refuse_technique"));
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    // The retry deletes Brown and inserts Serve, but does not renumber: Simmer keeps 2 and Serve
    // keeps 3, with a gap at 1.
    EXPECT_EQ(storedSteps(stored->ID()), (QStringList{"2:Simmer", "3:Serve"}));
    EXPECT_EQ(count(QStringLiteral("recipes_techniques"), stored->ID()), 1);
    EXPECT_EQ(steps->Count(), 2);
}

TEST_F(RecipeChildRowsTest, ATechniqueOrPieceOfEquipmentIsListedOnceAndUsedAgain)
{
    auto stored = savedRecipe(QStringLiteral("Roast"));
    RecipeTechniques* techniques = stored->Techniques();
    EventLog log(*stored);
    RecipeTechnique* sear = techniques->Add(3, QStringLiteral("hot pan"));
    techniques->Add(5);
    EXPECT_EQ(log.take(), (QStringList{"Technique new 3", "Technique new 5"}));
    const QString searKey = sear->Key();

    // Added again: the same row, notes replaced (empty when none), order and key kept.
    EXPECT_EQ(techniques->Add(3, QString(), 9), sear);
    EXPECT_EQ(techniques->Count(), 2);
    EXPECT_EQ(sear->Order(), 1);
    EXPECT_EQ(sear->Key(), searKey);
    EXPECT_EQ(sear->Notes(), QString());
    EXPECT_EQ(log.take(), QStringList{"Technique old 3"});
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    const qint32 searId = sear->ID();

    // A stored row removed and added again is kept instead of deleted and inserted.
    techniques->Remove(1);
    EXPECT_TRUE(sear->ToDelete());
    // Add finds the flagged row, clears the flag and marks it changed, so the save below updates
    // it under its old id.
    EXPECT_EQ(techniques->Add(3, QStringLiteral("cast iron")), sear);
    EXPECT_FALSE(sear->ToDelete());
    EXPECT_TRUE(sear->IsChanged());
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    EXPECT_EQ(sear->ID(), searId);
    EXPECT_EQ(count(QStringLiteral("recipes_techniques"), stored->ID()), 2);

    // A new row removed and added again is a new row at the end.
    RecipeTechnique* rest = techniques->Add(8);
    // The row at position 3 was never saved, so it leaves the list at once; the next Add gives 3
    // out again because two rows remain.
    techniques->Remove(3);
    RecipeTechnique* restAgain = techniques->Add(8);
    EXPECT_EQ(restAgain->Order(), 3);

    RecipeResources* resources = stored->Resources();
    log.take();
    RecipeResource* oven = resources->Add(4, QStringLiteral("hot"));
    EXPECT_EQ(resources->Add(4), oven);
    EXPECT_EQ(resources->Exists(4), 1);
    EXPECT_EQ(oven->Notes(), QString());
    EXPECT_EQ(log.take(), (QStringList{"Resource new 4", "Resource old 4"}));
    Q_UNUSED(rest);
}

TEST_F(RecipeChildRowsTest, TheTechniqueAndEquipmentOfARowAreNeverNone)
{
    auto stored = savedRecipe(QStringLiteral("Cake"));
    auto* whisking = qobject_cast<Technique*>(application().CreateItem(twItemType::Technique));
    std::unique_ptr<Technique> owned(whisking);
    whisking->setName(QStringLiteral("Whisking"));
    execute(QStringLiteral("INSERT INTO categories (name) VALUES ('Basics')"));
    whisking->setCategoryID(database()->GetMax(QStringLiteral("categories"), QStringLiteral("id")));
    ASSERT_EQ(whisking->Save(), twRecordSuccess);

    RecipeTechnique* row = stored->Techniques()->Add(0);
    // A row without a technique still hands out an object, with id 0, so a caller can read from it
    // without a null check.
    ASSERT_TRUE(row->Technique());
    EXPECT_EQ(row->Technique()->ID(), 0);
    row->setTechniqueID(whisking->ID());
    // The object with id 0 was already handed out; writing a real id makes the next read load that
    // technique.
    EXPECT_EQ(row->Technique()->Name(), QStringLiteral("Whisking"));
    row->setTechnique(nullptr);
    EXPECT_EQ(row->TechniqueID(), 0);
    row->setTechnique(whisking);
    EXPECT_EQ(row->Technique(), whisking);

    RecipeResource* resource = stored->Resources()->Add(0);
    ASSERT_TRUE(resource->Resource());
    EXPECT_EQ(resource->Resource()->ID(), 0);
    ASSERT_EQ(stored->Save(), twRecordSuccess);

    auto loaded = recipe(stored->ID());
    ASSERT_EQ(loaded->Techniques()->Count(), 1);
    EXPECT_EQ(loaded->Techniques()->item(1)->Technique()->Name(), QStringLiteral("Whisking"));
}

TEST_F(RecipeChildRowsTest, ACopyUnderANewNameTakesEveryRowWithIt)
{
    auto stored = savedRecipe(QStringLiteral("Pie"));
    stored->Procedures()->Add(twRecipeText, QStringLiteral("Roll"));
    stored->Procedures()->Add(twRecipeText, QStringLiteral("Fill"));
    stored->Techniques()->Add(2, QStringLiteral("blind baking"));
    stored->Resources()->Add(6);
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    const qint32 original = stored->ID();

    // The rows were never read by this object: the copy reads them first.
    auto reloaded = recipe(original);
    // A flagged row does not come along.
    reloaded->Procedures()->Remove(2);
    ASSERT_EQ(reloaded->SaveAs(QStringLiteral("Tart")), twRecordSuccess);
    ASSERT_NE(reloaded->ID(), original);
    EXPECT_EQ(storedSteps(reloaded->ID()), QStringList{"1:Roll"});
    EXPECT_EQ(count(QStringLiteral("recipes_techniques"), reloaded->ID()), 1);
    EXPECT_EQ(count(QStringLiteral("recipes_equipment"), reloaded->ID()), 1);
    // The flag set before SaveAs concerns the copy alone; the source keeps its second step.
    EXPECT_EQ(storedSteps(original), (QStringList{"1:Roll", "2:Fill"}));
}

#pragma pop_macro("EOF")
