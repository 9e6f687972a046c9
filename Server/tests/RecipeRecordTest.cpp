/*
 * Exercises a recipe's life against the database of a logged-on session: saving, reloading,
 * copying, deleting, renaming, scaling and pictures. A test builds a recipe with the fixture's
 * helpers, calls the operation, then compares the return code with rows read by SQL or with a
 * second object loaded under the same id. Failures inside a save come from triggers that refuse a
 * row; once the trigger is dropped, the same object tries again. The logon must come first, since
 * the helpers need the session's database, and the picture tests also need the folder set up after
 * it.
 */
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "File.h"
#include "Libraries.h"
#include "Links.h"
#include "Namespace.h"
#include "Nutrients.h"
#include "Options.h"
#include "Paths.h"
#include "Properties.h"
#include "Recipe.h"
#include "RecipeIngredients.h"
#include "RecipeItems.h"
#include "RecipeProcedures.h"
#include "RecipeResources.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// A category the shipped database holds.

QImage square(Qt::GlobalColor colour)
{
    // A new QImage holds undefined pixels until it is filled. RGB32 has no transparency, so a
    // pixel read back can be compared directly with an opaque QColor.
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class RecipeRecordTest : public SessionTest
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a session.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        QDir().mkpath(picturesFolder());
        // The option is given a trailing slash, while picturesFolder() returns none; the tests add
        // their own slash before a file name.
        application().Options()->setPath(twPathUserPictures, picturesFolder() + QLatin1Char('/'));
    }

    QString picturesFolder() const { return m_fixture.dataFolder() + QStringLiteral("/Pictures"); }

    // A positive id loads the stored recipe, while 0 or less makes an unsaved one. Tests load a
    // second object this way to see what the database holds rather than what the saved object
    // still remembers. The caller owns the result, which is null if the item is not a Recipe.
    std::unique_ptr<Recipe> recipe(qint32 id = 0)
    {
        return std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(id > 0 ? application().GetItem(twItemType::Recipe, id)
                                         : application().CreateItem(twItemType::Recipe)));
    }
    // Sets just what Save asks for. The simple type matters: a standard recipe without ingredient
    // lines is refused with twErrRecipeNoIngredients.
    std::unique_ptr<Recipe> newRecipe(const QString& name)
    {
        auto made = recipe();
        made->setName(name);
        made->setCategoryID(kCategory);
        made->setRecipeType(twRecipeSimple);
        return made;
    }
    // Uses EXPECT because the ASSERT macros return without a value and so need a void function.
    // After a failed save the test is marked as failed but still goes on with the returned recipe.
    std::unique_ptr<Recipe> savedRecipe(const QString& name)
    {
        auto stored = newRecipe(name);
        EXPECT_EQ(stored->Save(), twRecordSuccess);
        return stored;
    }
    // A failed statement ends this helper, not the test that called it. Values go in through the
    // question marks, in the order of the list.
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }
    qint32 rowsOf(const QString& table, const QString& column, qint32 id)
    {
        return database()->GetCount(table, column, id);
    }
    // Links and properties name their owner by table and id, so the id alone could also match rows
    // that belong to another kind of record. The table name is joined into the text because SQL
    // cannot bind a table name as a parameter.
    qint32 attachedRows(const QString& table, qint32 id)
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table +
                          QStringLiteral(" WHERE parent_table = 'recipes' AND parent_id = ?"),
                      {id})
            .toInt();
    }
    // A recipe with a step, a piece of equipment, a link, a property and two nutrient values,
    // not saved yet.
    std::unique_ptr<Recipe> fullRecipe(const QString& name)
    {
        auto made = newRecipe(name);
        made->Procedures()->Add(twRecipeText, QStringLiteral("Knead"));
        made->Resources()->Add(3, QStringLiteral("large"));
        made->UserLinks()->Add(QStringLiteral("Video"), QStringLiteral("https://x.example/v"));
        made->UserProperties()->Add(QStringLiteral("Origin"), QStringLiteral("Grandma"));
        made->Nutrients()->Add(1, 5);  // protein
        made->Nutrients()->Add(2, 10); // fat
        return made;
    }
};

TEST_F(RecipeRecordTest, SaveChecksNameThenCategoryThenTheLinesOfAStandardRecipe)
{
    struct Case
    {
        const char* name;
        qint32 category;
        qint32 type;
        qint32 expected;
    };
    // Cases with several things missing fix the order of the checks. The first lacks name,
    // category and lines but reports the name; the third lacks category and lines but reports the
    // category. Blanks count as no name, and simple and scanned recipes need no lines.
    const Case cases[] = {
        {"", 0, twRecipeStandard, twErrRecipeNoName},
        {"   ", kCategory, twRecipeSimple, twErrRecipeNoName},
        {"Soup", 0, twRecipeStandard, twErrRecipeNoCategory},
        {"Soup", kCategory, twRecipeStandard, twErrRecipeNoIngredients},
        {"Soup", kCategory, twRecipeSimple, twRecordSuccess},
        {"Scan", kCategory, twRecipeScan, twRecordSuccess},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto made = recipe();
        made->setName(QString::fromLatin1(entry.name));
        made->setCategoryID(entry.category);
        made->setRecipeType(entry.type);
        // A save refused by these checks ends before WriteItem is emitted. A save that fails
        // later, in the database, has already emitted it once, as the test with the refused link
        // shows.
        QSignalSpy written(made.get(), &Recipe::WriteItem);
        EXPECT_EQ(made->Save(), entry.expected);
        EXPECT_EQ(written.count(), entry.expected == twRecordSuccess ? 1 : 0);
    }

    // A standard recipe with a stored line saves.
    auto standard = savedRecipe(QStringLiteral("Bread"));
    // The line can only be added once the recipe has an id, and the type can only become standard
    // once the line is there. That is why the recipe is first saved as a simple one.
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, ing_id) VALUES (?, 1)"),
            {standard->ID()});
    standard->setRecipeType(twRecipeStandard);
    EXPECT_EQ(standard->Save(), twRecordSuccess);
}

TEST_F(RecipeRecordTest, TheFirstSaveHashesTheNameAndLaterSavesKeepTheHash)
{
    auto stored = savedRecipe(QStringLiteral("Bread"));
    const QString hash = stored->Hash();
    EXPECT_FALSE(hash.isEmpty());
    EXPECT_TRUE(stored->DateCreated().isValid());

    // The hash is made from the name at the first save and then stays, so after this rename it no
    // longer matches the current name.
    stored->setName(QStringLiteral("Rye bread"));
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    EXPECT_EQ(stored->Hash(), hash);
    EXPECT_TRUE(stored->DateModified().isValid());
    // The same name hashes the same for the same user.
    EXPECT_EQ(savedRecipe(QStringLiteral("Bread"))->Hash(), hash);
}

TEST_F(RecipeRecordTest, SavedReloadedAndSavedAgainKeepsEveryRowOnce)
{
    auto made = fullRecipe(QStringLiteral("Bread"));
    ASSERT_EQ(made->SetPicture(square(Qt::red)), twRecordSuccess);
    ASSERT_EQ(made->Save(), twRecordSuccess);
    const qint32 id = made->ID();

    // Two rounds are needed to catch a save that inserts its loaded rows again. The first round
    // would still find one step, but its save would leave two, and the count at the start of the
    // second round would fail.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto loaded = recipe(id);
        // Positions in these lists start at 1, so item(1) is the first row. The count is asserted
        // where a missing row would make the access below it meaningless.
        ASSERT_EQ(loaded->Procedures()->Count(), 1);
        EXPECT_EQ(loaded->Resources()->item(1)->Notes(), QStringLiteral("large"));
        ASSERT_EQ(loaded->UserLinks()->Count(), 1);
        EXPECT_EQ(loaded->UserLinks()->item(1)->Value(), QStringLiteral("https://x.example/v"));
        ASSERT_EQ(loaded->UserProperties()->Count(), 1);
        EXPECT_EQ(loaded->UserProperties()->item(1)->Value().toString(), QStringLiteral("Grandma"));
        EXPECT_EQ(loaded->Picture().pixelColor(2, 2), QColor(Qt::red));
        EXPECT_EQ(loaded->Nutrients()->Count(), 2);
        ASSERT_EQ(loaded->Save(), twRecordSuccess);
    }
    // The tables are counted directly as well, because the last save of the loop is not followed
    // by another load.
    EXPECT_EQ(rowsOf(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), id), 2);
    EXPECT_EQ(rowsOf(QStringLiteral("recipes_procedures"), QStringLiteral("recipe_id"), id), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("recipes_equipment"), QStringLiteral("recipe_id"), id), 1);
    EXPECT_EQ(attachedRows(QStringLiteral("links"), id), 1);
    EXPECT_EQ(attachedRows(QStringLiteral("properties"), id), 1);
}

TEST_F(RecipeRecordTest, AFailedSaveStoresNothingAndARetryStoresEverything)
{
    auto made = fullRecipe(QStringLiteral("Bread"));
    ASSERT_EQ(made->SetPicture(square(Qt::blue)), twRecordSuccess);
    // SetPicture has already settled the path. It is kept to show that the failed save leaves no
    // file there and that the retry writes to the same place.
    const QString pictureFile = made->Filename();
    // ABORT undoes just the refused insert and leaves the surrounding transaction open. The rows
    // written before it disappear only if the save rolls back by itself, which the checks below
    // depend on.
    execute(QStringLiteral("CREATE TRIGGER refuse_link BEFORE INSERT ON links "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QSignalSpy written(made.get(), &Recipe::WriteItem);

    EXPECT_EQ(made->Save(), twRecordNotInserted);
    // WriteItem is emitted although nothing is stored in the end, so a listener cannot take it as
    // proof of success.
    EXPECT_EQ(written.count(), 1);
    EXPECT_FALSE(database()->InTransaction());
    // The id has to return to 0 with the rollback. If it kept the number of the lost row, the
    // retry would try to update a row that does not exist.
    EXPECT_EQ(made->ID(), 0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM recipes")).toInt(), 0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM recipes_procedures")).toInt(),
              0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM properties")).toInt(), 0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM recipes_nutrients")).toInt(),
              0);
    // The same holds for the rows the recipe owns: a property that kept its id would look stored
    // and could be left out by the retry.
    EXPECT_EQ(made->UserProperties()->item(1)->ID(), 0);
    EXPECT_FALSE(QFileInfo::exists(pictureFile));

    execute(QStringLiteral("DROP TRIGGER refuse_link"));
    // Nothing is set again between the two saves, so the object itself must still know that all
    // its rows and its picture are waiting to be stored.
    ASSERT_EQ(made->Save(), twRecordSuccess);
    const qint32 id = made->ID();
    EXPECT_EQ(rowsOf(QStringLiteral("recipes_procedures"), QStringLiteral("recipe_id"), id), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("recipes_equipment"), QStringLiteral("recipe_id"), id), 1);
    EXPECT_EQ(attachedRows(QStringLiteral("links"), id), 1);
    EXPECT_EQ(attachedRows(QStringLiteral("properties"), id), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), id), 2);
    EXPECT_EQ(QImage(pictureFile).pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(RecipeRecordTest, NutrientValuesStoredByAFailedSaveAreStoredAgainByTheRetry)
{
    auto stored = savedRecipe(QStringLiteral("Soup"));
    stored->Nutrients()->Add(1, 5);
    stored->Nutrients()->Add(2, 10);
    // Only nutrient 2 is refused, so the value for nutrient 1 can already be written when the save
    // fails. Finding 0 rows afterwards shows that it was rolled back too. The code is
    // twRecordNotUpdated because the recipe itself was stored earlier.
    execute(QStringLiteral("CREATE TRIGGER refuse_fat BEFORE INSERT ON recipes_nutrients "
                           "WHEN NEW.nutrient_id = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_EQ(stored->Save(), twRecordNotUpdated);
    EXPECT_EQ(
        rowsOf(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), stored->ID()), 0);

    execute(QStringLiteral("DROP TRIGGER refuse_fat"));
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    // Two values show that nutrient 1 was written once more and not passed over as already stored.
    EXPECT_EQ(recipe(stored->ID())->Nutrients()->Count(), 2);
}

TEST_F(RecipeRecordTest, ACloneAndACopyAreStoredWithRowsOfTheirOwn)
{
    auto source = fullRecipe(QStringLiteral("Bread"));
    ASSERT_EQ(source->Save(), twRecordSuccess);
    // SaveAs below turns this same object into the copy and changes its id, so the id of the first
    // row has to be remembered here.
    const qint32 sourceId = source->ID();

    // Clone returns a separate unsaved recipe that the caller owns. It keeps the name but has id
    // 0, so its Save inserts a new row.
    std::unique_ptr<Recipe> clone(source->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->ID(), 0);
    EXPECT_EQ(clone->Name(), QStringLiteral("Bread"));
    clone->setName(QStringLiteral("Bread again"));
    ASSERT_EQ(clone->Save(), twRecordSuccess);
    ASSERT_NE(clone->ID(), sourceId);

    source->setIsPrinted(true);
    // Afterwards the object stands for the new row, no longer for Bread. The printed mark is not
    // carried over to the copy.
    ASSERT_EQ(source->SaveAs(QStringLiteral("Bread copy")), twRecordSuccess);
    ASSERT_NE(source->ID(), sourceId);
    EXPECT_FALSE(source->IsPrinted());

    // One row for each of the three ids shows that the rows were duplicated. If they had been
    // moved to the copy, the count for sourceId would be 0.
    for (const qint32 id : {sourceId, clone->ID(), source->ID()}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(rowsOf(QStringLiteral("recipes_procedures"), QStringLiteral("recipe_id"), id), 1);
        EXPECT_EQ(rowsOf(QStringLiteral("recipes_equipment"), QStringLiteral("recipe_id"), id), 1);
        EXPECT_EQ(attachedRows(QStringLiteral("links"), id), 1);
        EXPECT_EQ(attachedRows(QStringLiteral("properties"), id), 1);
    }
    // The nutrient values go with a copy, not with a clone, which calculates its own.
    EXPECT_EQ(
        rowsOf(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), source->ID()), 2);
    EXPECT_EQ(rowsOf(QStringLiteral("recipes_nutrients"), QStringLiteral("recipe_id"), sourceId),
              2);
}

TEST_F(RecipeRecordTest, DeleteIsRefusedWhenCancelledUnsavedOrInUse)
{
    auto unsaved = newRecipe(QStringLiteral("Draft"));
    EXPECT_EQ(unsaved->Delete(), twRecordNotDeleted);

    auto cancelled = savedRecipe(QStringLiteral("Kept"));
    // The listener answers through the bool pointer. It runs directly within the signal, so Delete
    // can read the answer as soon as the emit returns.
    QObject::connect(cancelled.get(), &Recipe::BeforeDelete,
                     [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(cancelled->Delete(), twRecordNotDeleted);

    auto dough = savedRecipe(QStringLiteral("Dough"));
    auto pie = savedRecipe(QStringLiteral("Pie"));
    // A line of type 2 uses another recipe, named in rcp_id. Pie now contains Dough, so Dough
    // cannot be deleted.
    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", rcp_id) "
                           "VALUES (?, 2, ?)"),
            {pie->ID(), dough->ID()});
    EXPECT_EQ(dough->Delete(), twRecordInUse);
    EXPECT_FALSE(dough->IsDeleted());

    // A recipe whose inner save fails stays undeleted.
    auto noCategory = savedRecipe(QStringLiteral("Loose"));
    // With category 0 a plain Save would give twErrRecipeNoCategory. Delete reports its own code
    // instead, and the deleted mark must not stay set on the object.
    noCategory->setCategoryID(0);
    EXPECT_EQ(noCategory->Delete(), twRecordNotDeleted);
    EXPECT_FALSE(noCategory->IsDeleted());
}

TEST_F(RecipeRecordTest, DeleteMarksTheRowAndTakesItsOpenCalendarEntries)
{
    auto stored = savedRecipe(QStringLiteral("Pie"));
    const qint32 id = stored->ID();
    const QString insert = QStringLiteral(
        "INSERT INTO calendar (name, completed_yn, parent_table, parent_id) VALUES (?, ?, ?, ?)");
    // The two entries differ in completed_yn. The open one, with 0, is removed from the table,
    // while the completed one, with 1, keeps its row and is only marked as deleted.
    execute(insert, {QStringLiteral("open"), 0, QStringLiteral("recipes"), id});
    execute(insert, {QStringLiteral("done"), 1, QStringLiteral("recipes"), id});

    ASSERT_EQ(stored->Delete(), twRecordSuccess);
    EXPECT_TRUE(stored->IsDeleted());
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT deleted_yn FROM recipes WHERE id = ?"), {id})
            .toInt(),
        1);
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT COUNT(*) FROM calendar WHERE name = 'open'"))
            .toInt(),
        0);
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT deleted_yn FROM calendar WHERE name = 'done'"))
            .toInt(),
        1);
}

TEST_F(RecipeRecordTest, RenameAndTheNameTestBindTheNameAndCountEveryRow)
{
    auto bread = savedRecipe(QStringLiteral("Bread"));
    auto pie = savedRecipe(QStringLiteral("Pie"));
    // Against other recipes the name is compared without regard to case, so bread collides with
    // Bread. The exact current name is refused as well, but changing just its letter case, from
    // Pie to PIE, is allowed.
    EXPECT_EQ(pie->Rename(QStringLiteral("bread")), twErrRecipeDuplicateName);
    EXPECT_EQ(pie->Name(), QStringLiteral("Pie"));
    EXPECT_EQ(pie->Rename(QStringLiteral("Pie")), twErrRecipeDuplicateName) << "its own name";
    ASSERT_EQ(pie->Rename(QStringLiteral("PIE")), twRecordSuccess) << "a new letter case";
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT name FROM recipes WHERE id = ?"), {pie->ID()}),
        QStringLiteral("PIE"));

    // The quote and the SQL words must arrive in the table as ordinary text, which works because
    // the name is bound and not joined into the statement.
    const QString quoted = QStringLiteral("Mum's pie'); DROP TABLE recipes; --");
    ASSERT_EQ(pie->Rename(quoted), twRecordSuccess);
    EXPECT_EQ(
        scalar(database(), QStringLiteral("SELECT name FROM recipes WHERE id = ?"), {pie->ID()}),
        quoted);
    EXPECT_TRUE(pie->IsNameUnique());

    // IsNameUnique is true when exactly one stored row has the name, whichever recipe that row
    // belongs to. Nowhere has no row and gives false, Bread has one and gives true even for this
    // unsaved draft, and after the save there are two, so it gives false.
    auto draft = newRecipe(QStringLiteral("Nowhere"));
    EXPECT_FALSE(draft->IsNameUnique());
    draft->setName(QStringLiteral("Bread"));
    EXPECT_TRUE(draft->IsNameUnique());
    // Save accepts a name that is already in use; of the two, only Rename refuses it.
    ASSERT_EQ(draft->Save(), twRecordSuccess);
    EXPECT_FALSE(bread->IsNameUnique());
}

TEST_F(RecipeRecordTest, ARecipeThatContainsItselfIsWalkedOnceAndReported)
{
    auto outer = savedRecipe(QStringLiteral("Outer"));
    auto inner = savedRecipe(QStringLiteral("Inner"));
    const QString line =
        QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, rcp_id) "
                       "VALUES (?, ?, ?, ?, ?)");
    // Lines of type 1 name an ingredient and lines of type 2 a recipe. Outer holds ingredient 7
    // and Inner, and Inner holds ingredient 8 and Outer, so following the lines without a stop
    // would never end.
    execute(line, {outer->ID(), 1, 1, 7, 0});
    execute(line, {outer->ID(), 2, 2, 0, inner->ID()});
    execute(line, {inner->ID(), 1, 1, 8, 0});
    execute(line, {inner->ID(), 2, 2, 0, outer->ID()});

    auto loaded = recipe(outer->ID());
    RecipeIngredients* uses = loaded->Ingredients();
    ASSERT_TRUE(uses);
    EXPECT_EQ(uses->Count(), 2);
    // The loop is reported through the status, while the list itself is still returned and can be
    // used.
    EXPECT_EQ(loaded->status(), twErrRecipeIngredientNotSet);
    // HasIngredient looks at the recipe's own lines only. 7 stands on one of them, 0 is the ing_id
    // of the line that uses Inner, and 8 is found just inside Inner.
    EXPECT_TRUE(loaded->HasIngredient(7));
    EXPECT_TRUE(loaded->HasIngredient(0));
    EXPECT_FALSE(loaded->HasIngredient(8));
}

TEST_F(RecipeRecordTest, ScalingRefusesNoServingsAndScalesTheStoredIngredientLines)
{
    auto soup = savedRecipe(QStringLiteral("Soup"));
    soup->setServes(4);
    // NaN needs a check of its own, since every ordering comparison with it is false and a test
    // for zero or less would let it pass. HUGE_VAL stands for infinity.
    for (const double bad : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(soup->ScaleTo(bad), twErrRecipeScaleTo);
        EXPECT_EQ(soup->Serves(), 4);
        EXPECT_FALSE(soup->IsScaled());
    }
    // Scaling from 4 to 4 changes no amount but still marks the recipe as scaled.
    EXPECT_EQ(soup->ScaleTo(4), twRecordSuccess);
    EXPECT_TRUE(soup->IsScaled());

    execute(QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty) "
                           "VALUES (?, 1, 1, 7, '1 1/2')"),
            {soup->ID()});
    // The line was inserted by SQL, so the recipe is loaded again to pick it up. The servings must
    // be set again too, because the 4 given to soup was never saved. Going from 4 to 8 doubles the
    // amount, and 1 1/2 becomes 3.
    auto stored = recipe(soup->ID());
    stored->setServes(4);
    EXPECT_EQ(stored->ScaleTo(8), twRecordSuccess);
    EXPECT_EQ(stored->Serves(), 8);
    EXPECT_EQ(stored->Items()->item(1)->Quantity().toString(), QStringLiteral("3"));
}

TEST_F(RecipeRecordTest, RefreshAnnouncesTheRowsOfOneKind)
{
    auto made = fullRecipe(QStringLiteral("Bread"));
    QStringList heard;
    QObject::connect(made.get(), &Recipe::RetrieveStarted,
                     [&](qint32 kind) { heard << QStringLiteral("start %1").arg(kind); });
    QObject::connect(made.get(), &Recipe::ResourceAdded,
                     [&](bool isNew, RecipeResource*) { heard << QString::number(isNew); });
    QObject::connect(made.get(), &Recipe::RetrieveEnded,
                     [&](qint32 kind) { heard << QStringLiteral("end %1").arg(kind); });
    made->Refresh(twRecipeResources);
    // A kind without rows of its own is still announced by a start and an end, with nothing
    // between them. The heard list also shows that twRecipeResources is 104 and that the one
    // equipment line of the unsaved recipe is reported as new.
    made->Refresh(12345);
    EXPECT_EQ(heard, (QStringList{"start 104", "1", "end 104", "start 12345", "end 12345"}));
}

TEST_F(RecipeRecordTest, TheEquipmentListCountsFlaggedLinesAndClearsWithoutDeleting)
{
    auto stored = savedRecipe(QStringLiteral("Roast"));
    RecipeResources* equipment = stored->Resources();
    equipment->Add(1);
    equipment->Add(2);
    equipment->Add(3);
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    // The line is already stored, so it is only flagged and keeps its place. The count stays at 3
    // and the next line gets order 4.
    equipment->Remove(2);
    EXPECT_EQ(equipment->Count(), 3);
    EXPECT_EQ(equipment->Add(4)->Order(), 4);

    // A flagged line that cannot be deleted stops the save before any changed line is written.
    execute(QStringLiteral("CREATE TRIGGER keep_equipment BEFORE DELETE ON recipes_equipment "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_EQ(stored->Save(), twRecordNotUpdated);
    EXPECT_EQ(rowsOf(QStringLiteral("recipes_equipment"), QStringLiteral("equipment_id"), 4), 0);
    execute(QStringLiteral("DROP TRIGGER keep_equipment"));
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    EXPECT_EQ(
        rowsOf(QStringLiteral("recipes_equipment"), QStringLiteral("recipe_id"), stored->ID()), 3);

    // Clear only empties the list; the stored lines come back with the recipe.
    equipment->Clear();
    EXPECT_EQ(equipment->Count(), 0);
    ASSERT_EQ(stored->Save(), twRecordSuccess);
    EXPECT_EQ(recipe(stored->ID())->Resources()->Count(), 3);
}

// --- Picture ---

TEST_F(RecipeRecordTest, APictureComesFromItsPictureLibraryFile)
{
    const QString folder = m_fixture.dataFolder() + QStringLiteral("/Library/");
    QDir().mkpath(folder);
    const QString libraryFile = folder + QStringLiteral("Breads.BIN");
    ASSERT_TRUE(QFile::copy(Platform::Paths::programFolder() +
                                QStringLiteral("/../schema/picture-library.BIN"),
                            libraryFile));
    // QFile::copy also copies the permissions. If the source is read-only the copy would be too,
    // and adding a picture to it would fail.
    QFile::setPermissions(libraryFile, QFile::ReadOwner | QFile::WriteOwner);
    const QString source = picturesFolder() + QStringLiteral("/rye.png");
    ASSERT_TRUE(square(Qt::magenta).save(source));
    application().Libraries()->Add(folder);
    TW3Lib::File* file = application().Libraries()->File(libraryFile);
    ASSERT_TRUE(file);
    const qint32 index = file->Add(source);
    ASSERT_GT(index, 0);
    // The library is disconnected before any recipe asks for the picture, so reading cannot rely
    // on the connection used for adding.
    file->DisconnectFromDatabase();

    // A recipe may record the full path or just the file name. The bare name can be found because
    // the folder was added to the libraries.
    for (const QString& recorded : {libraryFile, QStringLiteral("Breads.BIN")}) {
        SCOPED_TRACE(recorded.toStdString());
        auto made = newRecipe(QStringLiteral("Rye"));
        made->setFilename(recorded);
        made->setLibraryIndex(index);
        EXPECT_EQ(made->Picture().pixelColor(0, 0), QColor(Qt::magenta));
    }
    // The index is valid in Breads.BIN, but the recorded library does not exist. The result must
    // be no picture rather than one from another library with the same index.
    auto elsewhere = newRecipe(QStringLiteral("Rye"));
    elsewhere->setFilename(QStringLiteral("Missing.BIN"));
    elsewhere->setLibraryIndex(index);
    EXPECT_TRUE(elsewhere->Picture().isNull());
}

TEST_F(RecipeRecordTest, APictureThatCannotBeReadGivesACodeOrNoPicture)
{
    const QString broken = picturesFolder() + QStringLiteral("/broken");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    auto made = newRecipe(QStringLiteral("Bread"));
    EXPECT_EQ(made->EmbedPicture(broken), twErrRecipePictureNotSaved);
    EXPECT_TRUE(made->Filename().isEmpty());
    // A missing file counts as success and leaves the recipe unchanged, unlike a file that exists
    // but cannot be read as a picture.
    EXPECT_EQ(made->EmbedPicture(picturesFolder() + QStringLiteral("/missing")), twRecordSuccess);
    EXPECT_TRUE(made->Filename().isEmpty());
    EXPECT_EQ(made->SetPicture(QImage()), twErrRecipePictureNotSaved);

    // A recorded file that is no picture gives none, between the retrieve events.
    made->setFilename(broken);
    QSignalSpy started(made.get(), &Recipe::RetrieveStarted);
    QSignalSpy ended(made.get(), &Recipe::RetrieveEnded);
    EXPECT_TRUE(made->Picture().isNull());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);

    // An embedded picture whose bytes are damaged reads as none.
    ASSERT_EQ(made->Save(), twRecordSuccess);
    // A negative pic_index marks a picture embedded in the row, so the reload has to decode these
    // bytes.
    execute(QStringLiteral("UPDATE recipes SET pic_index = -1, picture = ? WHERE id = ?"),
            {QByteArray("garbage"), made->ID()});
    EXPECT_TRUE(recipe(made->ID())->Picture().isNull());
}

TEST_F(RecipeRecordTest, AnEmbeddedPictureIsFoundAgainAfterAReload)
{
    const QString source = picturesFolder() + QStringLiteral("/green.png");
    ASSERT_TRUE(square(Qt::green).save(source));
    auto made = newRecipe(QStringLiteral("Salad"));
    // With true as second argument the source file is deleted after embedding. The reloaded recipe
    // can then take the green picture only from its own row.
    ASSERT_EQ(made->EmbedPicture(source, true), twRecordSuccess);
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_LT(made->LibraryIndex(), 0);
    ASSERT_EQ(made->Save(), twRecordSuccess);

    auto loaded = recipe(made->ID());
    EXPECT_EQ(loaded->Picture().pixelColor(0, 0), QColor(Qt::green));

    auto other = newRecipe(QStringLiteral("Stew"));
    // EmbedPicture also takes an image held in a QVariant, not just a path.
    ASSERT_EQ(other->EmbedPicture(QVariant::fromValue(square(Qt::yellow))), twRecordSuccess);
    ASSERT_EQ(other->Save(), twRecordSuccess);
    EXPECT_EQ(recipe(other->ID())->Picture().pixelColor(0, 0), QColor(Qt::yellow));
}

TEST_F(RecipeRecordTest, APictureWithoutANameStaysInThePictureFolderAndOverwritesNoOtherFile)
{
    const QString taken = picturesFolder() + QStringLiteral("/Apple_Pie");
    // The path has no extension from which Qt could tell the format, so PNG is named explicitly.
    ASSERT_TRUE(square(Qt::black).save(taken, "PNG"));

    auto made = newRecipe(QStringLiteral("Apple Pie"));
    QString given;
    ASSERT_EQ(made->SetPicture(square(Qt::red), &given), twRecordSuccess);
    EXPECT_EQ(given, made->Filename());
    // The file name comes from the recipe name with the space turned into an underscore. Apple_Pie
    // is taken by a file that is not the recipe's, so _2 is added.
    EXPECT_EQ(given, picturesFolder() + QStringLiteral("/Apple_Pie_2"));
    ASSERT_EQ(made->Save(), twRecordSuccess);
    EXPECT_EQ(QImage(taken).pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(QImage(given).pixelColor(0, 0), QColor(Qt::red));

    // Its own file is written again; a name with a path inside it stays in the folder.
    ASSERT_EQ(made->SetPicture(square(Qt::blue)), twRecordSuccess);
    EXPECT_EQ(made->Filename(), given);
    auto escaping = newRecipe(QStringLiteral("../../etc/x"));
    ASSERT_EQ(escaping->SetPicture(square(Qt::blue)), twRecordSuccess);
    EXPECT_EQ(QFileInfo(escaping->Filename()).absolutePath(), picturesFolder());
}

} // namespace

#pragma pop_macro("EOF")
