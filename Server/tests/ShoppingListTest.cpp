/*
 * Tests a shopping list from its first save to its deletion: adding, merging and combining lines,
 * copying the list, and the pantry and calendar rows tied to it. Each test starts from the
 * fixture's units, builds lists through the application's item factory or by direct SQL, then
 * checks both the loaded objects and the database tables. Reloading a list by its id is how the
 * tests tell stored state from state held in memory. Conversion factors are shared state: a test
 * that inserts a conversion row releases them before it adds amounts.
 */
#include "ShoppingList.h"
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "Options.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "ShoppingListRecipes.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// Shopping lists over a copy of the shipped database with units of their own: gram, kilogram
// and cup (convertible; 1 kg = 1000 g), a "bag" and a "bunch" that convert to nothing.
class ShoppingListTest : public SessionTest
{
protected:
    // Runs before each test. A failed logon stops here, and googletest then skips the test body,
    // so no test runs with unit ids still at zero.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        application().Options()->setQuantitySystem(2);
        application().Options()->setMeasureSystem(1);
        gram = unit(QStringLiteral("gram"), true);
        kilogram = unit(QStringLiteral("kilogram"), true);
        cup = unit(QStringLiteral("cup"), true);
        bag = unit(QStringLiteral("bag"), false);
        bunch = unit(QStringLiteral("bunch"), false);
        // Kilogram to gram is the one conversion inserted here. The cup is marked convertible but
        // has no row relating it to a weight, which several tests rely on. The factor and its
        // inverse must agree: 1 kg = 1000 g and 1 g = 0.001 kg.
        database()->ExecuteSQL(QStringLiteral("INSERT INTO units_conversions (from_id, to_id, "
                                              "factor, inverse) VALUES (?, ?, 1000, 0.001)"),
                               {kilogram, gram});
        // Must follow the insert, so that factors worked out from here on take the new row into
        // account.
        Conversion::ReleaseFactors();
    }

    // Returns the highest id in the table after the statement, which is the new row's id as long
    // as ids grow. When one statement inserts several rows, that is the id of the last. The check
    // is an EXPECT because googletest's ASSERT macros cannot be used in a function that returns a
    // value.
    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    // Gives every unit the same type, so units differ only in the convertible flag and in the
    // conversion rows that name them. The abbreviation is the first two letters, as in "gr" for
    // gram.
    qint32 unit(const QString& name, bool convertable)
    {
        return insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", "
                                     "convert_yn) VALUES (?, ?, ?, 1, ?)"),
                      {name, name.left(2), name + QLatin1Char('s'), convertable ? 1 : 0},
                      QStringLiteral("units"));
    }
    // Inserts a row with nothing but a name, so the ingredient has no measures unless a test adds
    // them. The caller owns the object; the pointer is null if the item is not an Ingredient.
    std::unique_ptr<Ingredient> ingredient(const QString& name)
    {
        const qint32 id = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"),
                                 {name}, QStringLiteral("ingredients"));
        return std::unique_ptr<Ingredient>(
            qobject_cast<Ingredient*>(application().GetItem(twItemType::Ingredient, id)));
    }
    // With an id, loads a fresh object from the database, separate from any other object open on
    // the same list. With the default of 0, creates a new list that has not been saved. The caller
    // owns the result.
    std::unique_ptr<ShoppingList> list(qint32 id = 0)
    {
        return std::unique_ptr<ShoppingList>(qobject_cast<ShoppingList*>(
            id > 0 ? application().GetItem(twItemType::ShoppingList, id)
                   : application().CreateItem(twItemType::ShoppingList)));
    }
    // The condition is pasted into the SQL as it stands, so values belong in the parameters, one
    // for each placeholder. The condition "1" counts every row.
    int count(const QString& table, const QString& where, const QVariantList& parameters = {})
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                          where,
                      parameters)
            .toInt();
    }
    // Adds an amount with the default optional arguments (no package).
    ShoppingListIngredient* add(ShoppingList& to, Ingredient& what, double quantity, qint32 unitId)
    {
        return to.Ingredients()->Add(&what, 1, quantity, unitId);
    }

    // Unit ids, valid only once SetUp has run. googletest builds a new fixture object for each
    // test, so they do not carry over.
    qint32 gram = 0;
    qint32 kilogram = 0;
    qint32 cup = 0;
    qint32 bag = 0;
    qint32 bunch = 0;
};

} // namespace

// The checks run in order, name first and then lines, and a refused save neither emits WriteItem
// nor leaves a row behind.
TEST_F(ShoppingListTest, SaveNeedsANameAndALineAndStampsCreationThenModification)
{
    auto flour = ingredient(QStringLiteral("Flour"));
    auto weekly = list();
    QSignalSpy written(weekly.get(), &ShoppingList::WriteItem);
    // A name of blanks counts as no name.
    weekly->setName(QStringLiteral("  "));
    EXPECT_EQ(weekly->Save(), twErrShoppingNoName);
    EXPECT_EQ(written.count(), 0);
    weekly->setName(QStringLiteral("Weekly"));
    EXPECT_EQ(weekly->Save(), twErrShoppingNoIngredients);
    EXPECT_EQ(written.count(), 0);
    // The condition is true for every row, so this requires the whole table to be empty, not just
    // free of this list.
    EXPECT_EQ(count(QStringLiteral("shopping"), QStringLiteral("1")), 0);

    add(*weekly, *flour, 2, gram);
    weekly->setCategoryID(124);
    ASSERT_EQ(weekly->Save(), 0);
    // The spy has been listening since before the refused saves, so a count of 1 shows that only
    // the successful save wrote.
    EXPECT_EQ(written.count(), 1);
    // The list of lists shows its category and how many lines it has.
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT category_name || ' ' || total FROM "
                                    "search_shoppinglists WHERE id = ?"),
                     {weekly->ID()})
                  .toString(),
              QStringLiteral("Meal Plans 1"));
    EXPECT_FALSE(weekly->DateCreated().toString().isEmpty());
    EXPECT_TRUE(weekly->DateModified().toString().isEmpty());
    // The first save stamps only the creation date; the modification date stays empty until an
    // existing list is saved again.
    ASSERT_EQ(weekly->Save(), 0);
    EXPECT_FALSE(weekly->DateModified().toString().isEmpty());
}

TEST_F(ShoppingListTest, AnEmptyListCanBeDeletedAndItsPantryAndOpenOccurrencesAreFreed)
{
    auto flour = ingredient(QStringLiteral("Flour"));
    auto weekly = list();
    weekly->setName(QStringLiteral("Weekly"));
    add(*weekly, *flour, 2, gram);
    ASSERT_EQ(weekly->Save(), 0);
    const qint32 id = weekly->ID();
    // The pantry item is tied to the list by direct SQL, so the deletion below has a row to free
    // whatever Save does.
    insert(QStringLiteral("INSERT INTO cabinet (ing_id, shop_id) VALUES (?, ?)"), {flour->ID(), id},
           QStringLiteral("cabinet"));
    // One open and one completed occurrence, because deletion treats them differently: no open row
    // is left, while the completed one stays, marked as deleted.
    insert(QStringLiteral("INSERT INTO calendar (parent_table, parent_id, completed_yn) VALUES "
                          "('shopping', ?, 0), ('shopping', ?, 1)"),
           {id, id}, QStringLiteral("calendar"));

    // Every line removed and the name cleared: the list is still deleted.
    auto stored = list(id);
    // In this state Save would refuse the list for lack of a name and of lines, so Delete must not
    // depend on the checks that Save makes.
    stored->Ingredients()->Clear();
    stored->setName(QString());
    QSignalSpy asked(stored.get(), &ShoppingList::BeforeDelete);
    EXPECT_EQ(stored->Delete(), 0);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(stored->IsDeleted());
    // Deletion is a flag on the row. The row itself remains, which is why the list can be loaded
    // again by its id further down.
    EXPECT_EQ(count(QStringLiteral("shopping"), QStringLiteral("id = ? AND deleted_yn = 1"), {id}),
              1);
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("shop_id = ?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("calendar"),
                    QStringLiteral("parent_id = ? AND completed_yn = 0"), {id}),
              0);
    EXPECT_EQ(count(QStringLiteral("calendar"),
                    QStringLiteral("parent_id = ? AND completed_yn = 1 AND deleted_yn = 1"), {id}),
              1);

    // Unsaved or cancelled: nothing is written.
    auto unsaved = list();
    // A list that was never saved has no row to mark, so Delete reports that nothing was deleted.
    EXPECT_EQ(unsaved->Delete(), twRecordNotDeleted);
    auto kept = list(id);
    // The stored row is already marked as deleted. Clearing the flag in memory lets the check
    // after the cancelled Delete show that the flag was not set again.
    kept->setIsDeleted(false);
    // The handler answers through the bool pointer, so it has to run before the signal returns. A
    // connection to a lambda without a context object is direct, which ensures that.
    QObject::connect(kept.get(), &ShoppingList::BeforeDelete,
                     [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(kept->Delete(), twRecordNotDeleted);
    EXPECT_FALSE(kept->IsDeleted());
}

// Saving a list again and deleting it find the list's pantry items by index: a pantry of
// thousands of items is not read whole for a list of a few lines.
TEST_F(ShoppingListTest, TheStatementsOfAListsPantryItemsFindThemByIndex)
{
    auto flour = ingredient(QStringLiteral("Flour"));
    auto sugar = ingredient(QStringLiteral("Sugar"));
    for (const Ingredient* stocked : {flour.get(), sugar.get()})
        insert(QStringLiteral("INSERT INTO cabinet (ing_id) VALUES (?)"), {stocked->ID()},
               QStringLiteral("cabinet"));
    auto weekly = list();
    weekly->setName(QStringLiteral("Weekly"));
    add(*weekly, *flour, 2, gram);
    add(*weekly, *sugar, 1, kilogram);
    ASSERT_EQ(weekly->Save(), 0);
    // Confirms that the first save took both pantry items, so the statements logged next work on a
    // list that really holds some.
    ASSERT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("shop_id = ?"), {weekly->ID()}), 2);

    // Declared outside the block so that the statements outlive the log, which ends before the
    // EXPLAIN queries run.
    QStringList statements;
    {
        const StatementLog log(database());
        ASSERT_EQ(weekly->Save(), 0);
        ASSERT_EQ(weekly->Delete(), 0);
        statements = log.statements().filter(QStringLiteral("shop_id"));
    }
    // Without this guard the loop below would pass on an empty list of statements. At least two
    // must look up rows by shop_id.
    ASSERT_GE(statements.filter(QStringLiteral("WHERE shop_id = ?")).size(), 2)
        << statements.join(QLatin1Char('\n')).toStdString();
    for (const QString& statement : std::as_const(statements)) {
        if (!statement.contains(QStringLiteral("cabinet")))
            continue;
        // SQLite describes how it would run the statement without running it, so the placeholders
        // can stay unbound and no row changes.
        std::unique_ptr<KvADO::Recordset> plan(database()->OpenRecordset(
            QStringLiteral("EXPLAIN QUERY PLAN ") + statement, QVariantList()));
        ASSERT_TRUE(plan) << statement.toStdString();
        for (; !plan->isEOF(); plan->MoveNext()) {
            const QString step = plan->Fields()->Item(QStringLiteral("detail"))->Value().toString();
            // In SQLite's plan a step starting with SCAN walks a whole table or index, while
            // SEARCH goes straight to the matching rows. A single SCAN step fails the test.
            EXPECT_FALSE(step.startsWith(QStringLiteral("SCAN")))
                << step.toStdString() << " in " << statement.toStdString();
        }
    }
}

// A saved list takes the pantry items of its ingredients, in the table and in the loaded
// pantry, except an item on another list still kept; once that list is deleted it takes it too.
TEST_F(ShoppingListTest, ASavedListTakesThePantryItemsNoKeptListHolds)
{
    auto flour = ingredient(QStringLiteral("Flour"));
    auto sugar = ingredient(QStringLiteral("Sugar"));
    for (const Ingredient* stocked : {flour.get(), sugar.get()})
        insert(QStringLiteral("INSERT INTO cabinet (ing_id) VALUES (?)"), {stocked->ID()},
               QStringLiteral("cabinet"));
    // The pantry is loaded before any list is saved, so the later checks show that Save updates
    // these objects as well as the table.
    auto* pantry = qobject_cast<Cabinet*>(application().Cabinet());
    ASSERT_TRUE(pantry && pantry->Item(flour->ID()) && pantry->Item(sugar->ID()));
    auto first = list();
    first->setName(QStringLiteral("First"));
    add(*first, *flour, 2, gram);
    ASSERT_EQ(first->Save(), 0);

    auto second = list();
    second->setName(QStringLiteral("Second"));
    // Flour is already held by the first list, sugar by none, so saving this list may claim only
    // the sugar.
    add(*second, *flour, 1, gram);
    add(*second, *sugar, 1, gram);
    ASSERT_EQ(second->Save(), 0);
    // Reads the table directly, so the stored holder can be compared with the one the loaded
    // pantry item reports.
    const auto holder = [&](const Ingredient& stocked) {
        return scalar(database(), QStringLiteral("SELECT shop_id FROM cabinet WHERE ing_id = ?"),
                      {stocked.ID()})
            .toInt();
    };
    EXPECT_EQ(holder(*flour), first->ID());
    EXPECT_EQ(holder(*sugar), second->ID());
    EXPECT_EQ(pantry->Item(flour->ID())->ShoppingListID(), first->ID());
    EXPECT_EQ(pantry->Item(sugar->ID())->ShoppingListID(), second->ID());

    ASSERT_EQ(first->Delete(), 0);
    // The second list has not changed since its last save. Saving it again is enough to claim the
    // flour that the deleted list held.
    ASSERT_EQ(second->Save(), 0);
    EXPECT_EQ(holder(*flour), second->ID());
    EXPECT_EQ(pantry->Item(flour->ID())->ShoppingListID(), second->ID());
}

// Checks both the keys given to new lines and the order in which lines come back from the
// database.
TEST_F(ShoppingListTest, AddedLinesNeverCollideAfterRemovalsAndComeBackInTheirOrder)
{
    auto weekly = list();
    weekly->setName(QStringLiteral("Weekly"));
    std::vector<std::unique_ptr<Ingredient>> items;
    for (const char* name : {"Apples", "Beans", "Corn"}) {
        items.push_back(ingredient(QString::fromLatin1(name)));
        ASSERT_TRUE(add(*weekly, *items.back(), 1, bunch));
    }
    // Leaves two lines, with keys I2 and I3. A key made from the count plus one would be I3,
    // already taken by Corn, so the next line must get I4.
    weekly->Ingredients()->Remove(QStringLiteral("I1"));
    items.push_back(ingredient(QStringLiteral("Dates")));
    ShoppingListIngredient* dates = add(*weekly, *items.back(), 1, bunch);
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->Key(), QStringLiteral("I4"));
    ASSERT_EQ(weekly->Ingredients()->Count(), 3);
    ASSERT_EQ(weekly->Save(), 0);

    auto stored = list(weekly->ID());
    ASSERT_EQ(stored->Ingredients()->Count(), 3);
    QStringList names;
    // Walks the reloaded list in its own order, which must match the order of adding, with the
    // removed line leaving no gap or leftover row.
    for (ShoppingListIngredient* line : *stored->Ingredients())
        names << line->Ingredient()->Name();
    EXPECT_EQ(names, (QStringList{"Beans", "Corn", "Dates"}));
    EXPECT_EQ(count(QStringLiteral("shopping_ingredients"), QStringLiteral("shopping_id = ?"),
                    {weekly->ID()}),
              3);
}

// Add finds a line among the lines of its ingredient as they are now: after a line in front
// is removed, and after a listed line is given another ingredient.
TEST_F(ShoppingListTest, AddMatchesTheLinesOfAnIngredientAsTheyAreNow)
{
    auto flour = ingredient(QStringLiteral("Flour"));
    auto sugar = ingredient(QStringLiteral("Sugar"));
    auto weekly = list();
    auto* lines = weekly->Ingredients();
    ShoppingListIngredient* first = add(*weekly, *flour, 1, bunch);
    ShoppingListIngredient* second = add(*weekly, *sugar, 100, gram);
    // A bunch converts to nothing, so the grams cannot join the first flour line and start a
    // second one.
    ShoppingListIngredient* third = add(*weekly, *flour, 200, gram);
    ASSERT_TRUE(first && second && third);
    // Exists gives the position of the ingredient's first line, counted from 1, and 0 when it has
    // none, as for sugar further down.
    EXPECT_EQ(lines->Exists(flour->ID()), 1);
    EXPECT_EQ(lines->IngredientCount(flour->ID()), 2);

    lines->Remove(1);
    EXPECT_EQ(lines->Exists(flour->ID()), 2);
    // With the bunch line gone, the gram line has moved from position 3 to 2 and must still be
    // found there. 1 kg becomes 1000 g, and 200 + 1000 = 1200 in the line's own unit.
    EXPECT_EQ(add(*weekly, *flour, 1, kilogram), third);
    EXPECT_DOUBLE_EQ(third->ActualQuantity(), 1200);

    // The sugar line becomes flour: sugar starts a line of its own, and flour in grams joins
    // the line that is now the first of flour.
    second->setIngredientID(flour->ID());
    EXPECT_EQ(lines->IngredientCount(flour->ID()), 2);
    EXPECT_EQ(lines->Exists(sugar->ID()), 0);
    ShoppingListIngredient* sugarAgain = add(*weekly, *sugar, 50, gram);
    ASSERT_TRUE(sugarAgain);
    EXPECT_NE(sugarAgain, second);
    EXPECT_EQ(lines->Count(), 3);
    // Both flour lines are in grams, and the first one wins: 100 + 10 = 110, while the line with
    // 1200 g is left alone.
    EXPECT_EQ(add(*weekly, *flour, 10, gram), second);
    EXPECT_DOUBLE_EQ(second->ActualQuantity(), 110);
    EXPECT_EQ(lines->IndexOfActualUnit(flour->ID(), gram), 1);
}

// A line carries three figures that move differently: the quantity to buy, the weight of that
// purchase, and the actual quantity, which is the exact need. Merging adds to the need and works
// out the other two from it.
TEST_F(ShoppingListTest, AddMergesAcrossUnitsAndBuysWholePackages)
{
    auto flour = ingredient(QStringLiteral("Flour"));
    auto weekly = list();
    auto* lines = weekly->Ingredients();

    // Cups add up, rounded up to whole cups while the need stays exact; the weight is what
    // is bought.
    ShoppingListIngredient* cups = add(*weekly, *flour, 0.5, cup);
    ASSERT_TRUE(cups);
    EXPECT_DOUBLE_EQ(cups->Weight(), 0.5);
    // 0.5 + 0.25 gives a need of 0.75 cups, which is rounded up to 1 cup to buy.
    EXPECT_EQ(add(*weekly, *flour, 0.25, cup), cups);
    EXPECT_DOUBLE_EQ(cups->QuantityDecimal(), 1);
    EXPECT_DOUBLE_EQ(cups->Weight(), 1);
    EXPECT_DOUBLE_EQ(cups->ActualQuantity(), 0.75);

    // A bag of 500 g: the need grows in grams, and a second bag is bought once it is over.
    auto sugar = ingredient(QStringLiteral("Sugar"));
    // 0.6 of a 500 g bag is a need of 300 g, but one whole bag is bought, so the weight is 500.
    ShoppingListIngredient* bags =
        lines->Add(sugar.get(), 2, 0.6, bag, nullptr, nullptr, QVariant(), 500, gram);
    ASSERT_TRUE(bags);
    EXPECT_EQ(bags->UnitID(), bag);
    EXPECT_DOUBLE_EQ(bags->QuantityDecimal(), 1);
    EXPECT_DOUBLE_EQ(bags->Weight(), 500);
    EXPECT_DOUBLE_EQ(bags->ActualQuantity(), 300);
    // 300 + 200 = 500 g fills the bag exactly, so the count stays at 1.
    EXPECT_EQ(add(*weekly, *sugar, 200, gram), bags);
    EXPECT_DOUBLE_EQ(bags->QuantityDecimal(), 1);
    EXPECT_DOUBLE_EQ(bags->Weight(), 500);
    // 0.1 kg is 100 g, which takes the need to 600 g. That is 1.2 bags, rounded up to 2, weighing
    // 1000 g.
    EXPECT_EQ(add(*weekly, *sugar, 0.1, kilogram), bags);
    EXPECT_DOUBLE_EQ(bags->ActualQuantity(), 600);
    EXPECT_DOUBLE_EQ(bags->QuantityDecimal(), 2);
    EXPECT_DOUBLE_EQ(bags->Weight(), 1000);
    // A line that buys nothing yet counts its weight as one bag's.
    bags->setQuantity(0);
    bags->setWeight(500);
    EXPECT_EQ(add(*weekly, *sugar, 100, gram), bags);
    EXPECT_DOUBLE_EQ(bags->QuantityDecimal(), 2);
    EXPECT_DOUBLE_EQ(bags->Weight(), 1000);
    EXPECT_DOUBLE_EQ(bags->ActualQuantity(), 700);

    // Units that convert to nothing are summed; a unit that cannot be related stands apart.
    auto parsley = ingredient(QStringLiteral("Parsley"));
    ShoppingListIngredient* bunches = add(*weekly, *parsley, 1.5, bunch);
    // 1.5 + 1 stays at 2.5: unlike cups and bags, a unit that converts to nothing is not rounded
    // up.
    EXPECT_EQ(add(*weekly, *parsley, 1, bunch), bunches);
    EXPECT_DOUBLE_EQ(bunches->QuantityDecimal(), 2.5);
    ShoppingListIngredient* grams = add(*weekly, *parsley, 20, gram);
    ASSERT_TRUE(grams);
    EXPECT_NE(grams, bunches);
    EXPECT_EQ(lines->IngredientCount(parsley->ID()), 2);
    // The four lines are the flour in cups, the sugar in bags, and the parsley once in bunches and
    // once in grams.
    EXPECT_EQ(lines->Count(), 4);
}

// An ingredient with no measure relating weight and volume, bought across recipes in kg, cups
// and ml: the weight stands on its own line, the volumes add up on theirs.
TEST_F(ShoppingListTest, AWeightAndAVolumeNeverAddUp)
{
    // Adds a second pair of related units, 1 cup = 250 millilitres, next to kilogram and gram. No
    // row links the two pairs, so every unit here is convertible and yet weight and volume cannot
    // meet.
    const qint32 millilitre = unit(QStringLiteral("millilitre"), true);
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("INSERT INTO units_conversions (from_id, "
                                                      "to_id, factor, inverse) VALUES (?, ?, "
                                                      "250, 0.004)"),
                                       {cup, millilitre}));
    Conversion::ReleaseFactors();
    auto stock = ingredient(QStringLiteral("Stock"));
    auto weekly = list();
    ShoppingListIngredient* weight = add(*weekly, *stock, 133.3, kilogram);
    ShoppingListIngredient* cups = add(*weekly, *stock, 148.5, cup);
    ShoppingListIngredient* more = add(*weekly, *stock, 161.5, millilitre);
    ASSERT_TRUE(weight && cups && more);
    EXPECT_NE(cups, weight);
    EXPECT_EQ(more, cups);
    EXPECT_EQ(weekly->Ingredients()->Count(), 2);
    EXPECT_DOUBLE_EQ(weight->ActualQuantity(), 133.3);
    EXPECT_EQ(weight->UnitID(), kilogram);
    // The millilitres are turned into the line's unit: 161.5 / 250 = 0.646 cups, for 149.146 in
    // all. The tolerance allows for floating-point rounding.
    EXPECT_NEAR(cups->ActualQuantity(), 148.5 + 161.5 / 250, 1e-9);
    EXPECT_EQ(cups->UnitID(), cup);
    // Grams find the kilogram line, not the first line that converts to anything.
    EXPECT_EQ(add(*weekly, *stock, 700, gram), weight);
    // 700 g is 0.7 kg, and 133.3 + 0.7 = 134, still counted in kilograms.
    EXPECT_NEAR(weight->ActualQuantity(), 134, 1e-9);
}

TEST_F(ShoppingListTest, AMatchedLineShownAsAFractionStillTakesTheNewAmount)
{
    auto oats = ingredient(QStringLiteral("Oats"));
    auto weekly = list();
    weekly->setName(QStringLiteral("Weekly"));
    ShoppingListIngredient* line = add(*weekly, *oats, 1, cup);
    // The quantity is now text with a fraction, and the need is set to the matching 1.5 by hand.
    // Saving and reloading makes the merge start from the stored form.
    line->setQuantity(QStringLiteral("1 1/2"));
    line->setActualQuantity(1.5);
    ASSERT_EQ(weekly->Save(), 0);

    auto stored = list(weekly->ID());
    ShoppingListIngredient* merged = add(*stored, *oats, 1, cup);
    ASSERT_TRUE(merged);
    EXPECT_EQ(stored->Ingredients()->Count(), 1);
    // The need grows from 1.5 to 2.5 cups, rounded up to 3 to buy. A merge that left the fraction
    // text in place would still read 1.5.
    EXPECT_DOUBLE_EQ(merged->QuantityDecimal(), 3);
}

// SaveAs writes a second stored list and moves the object over to it, while Clone builds an
// unsaved object and writes nothing.
TEST_F(ShoppingListTest, SaveAsCopiesTheLinesAndCloneKeepsTheKeys)
{
    auto flour = ingredient(QStringLiteral("Flour"));
    auto weekly = list();
    weekly->setName(QStringLiteral("Weekly"));
    weekly->setNotes(QStringLiteral("Market day"));
    add(*weekly, *flour, 2, gram);
    const qint32 bread = insert(QStringLiteral("INSERT INTO recipes (name) VALUES ('Bread')"), {},
                                QStringLiteral("recipes"));
    weekly->Recipes()->Add(bread, 1);
    // SaveAs is refused for a list that has not been saved yet, even though it has a name and a
    // line.
    EXPECT_EQ(weekly->SaveAs(QStringLiteral("Copy")), twRecordNotInserted);
    ASSERT_EQ(weekly->Save(), 0);
    const qint32 first = weekly->ID();
    // The list's own current name is refused too, so a copy must be given a different one.
    EXPECT_EQ(weekly->SaveAs(QStringLiteral("Weekly")), twRecordNotInserted);

    auto copy = list(first);
    // After this the object stands for the new list, with a new id. The original row keeps its
    // name and its line.
    ASSERT_EQ(copy->SaveAs(QStringLiteral("Next week")), 0);
    EXPECT_NE(copy->ID(), first);
    EXPECT_EQ(list(first)->Ingredients()->Count(), 1);
    EXPECT_EQ(list(copy->ID())->Ingredients()->Count(), 1);
    EXPECT_EQ(list(first)->Name(), QStringLiteral("Weekly"));

    // The loaded list is a temporary destroyed at the end of this statement, so the clone has to
    // stand on its own afterwards. The caller owns it.
    std::unique_ptr<ShoppingList> clone(list(first)->Clone());
    ASSERT_TRUE(clone);
    // The id and the name are left out, so saving the clone would need a name first. Notes, lines
    // under their old keys and recipes are carried over.
    EXPECT_EQ(clone->ID(), 0);
    EXPECT_TRUE(clone->Name().isEmpty());
    EXPECT_EQ(clone->Notes(), QStringLiteral("Market day"));
    ASSERT_TRUE(clone->Ingredients()->item(QStringLiteral("I1")));
    EXPECT_EQ(clone->Ingredients()->item(QStringLiteral("I1"))->IngredientID(), flour->ID());
    EXPECT_EQ(clone->Recipes()->Count(), 1);
}

TEST_F(ShoppingListTest, CombineMergesIntoTheDefaultMeasureAndACancelChangesNothing)
{
    auto rice = ingredient(QStringLiteral("Rice"));
    auto beans = ingredient(QStringLiteral("Beans"));
    // Makes the kilogram the default measure of rice, weighing 1000 g. The beans get no measure.
    insert(
        QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, actualunit_id, "
                       "weight, default_yn) VALUES (?, ?, ?, 1000, 1)"),
        {rice->ID(), kilogram, gram}, QStringLiteral("ingredients_measures"));
    auto weekly = list();
    weekly->setName(QStringLiteral("Weekly"));
    auto* lines = weekly->Ingredients();
    // Kept apart while adding (each under a key of its own), as lines the user edits are.
    int next = 0;
    for (const auto& [what, quantity, unitId] :
         {std::tuple{beans.get(), 1.0, bunch}, std::tuple{rice.get(), 300.0, gram},
          std::tuple{rice.get(), 1.0, kilogram}}) {
        // The key is passed by address and differs on each round. Added without keys, the kilogram
        // of rice would have joined the 300 g line and left nothing to combine.
        QString key = QStringLiteral("K") + QString::number(++next);
        lines->Add(what, 1, quantity, unitId, nullptr, nullptr, QVariant(), -1, -1, true, false,
                   &key);
    }
    ASSERT_EQ(lines->Count(), 3);

    QSignalSpy started(weekly.get(), &ShoppingList::CombineStarted);
    QSignalSpy ended(weekly.get(), &ShoppingList::CombineEnded);
    QSignalSpy added(weekly.get(), &ShoppingList::IngredientAdded);
    // Cancels at the first progress signal. Combine still returns 0 and emits CombineEnded, but
    // the three lines stay in their old order with the beans first.
    auto cancelling = QObject::connect(weekly.get(), &ShoppingList::CombineProgress,
                                       [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_EQ(weekly->Combine(), 0);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(added.count(), 0);
    ASSERT_EQ(lines->Count(), 3);
    EXPECT_EQ(lines->item(1)->IngredientID(), beans->ID());
    // Needed before the second run, which this handler would cancel as well.
    QObject::disconnect(cancelling);

    EXPECT_EQ(weekly->Combine(), 0);
    EXPECT_EQ(started.count(), 2);
    // The cancelled run announced no lines, so both signals come from this run, one for each line
    // of the result.
    EXPECT_EQ(added.count(), 2);
    ASSERT_EQ(lines->Count(), 2);
    // The rice line in the default measure comes first and holds both: 1.3 kg.
    ShoppingListIngredient* riceLine = lines->item(1);
    EXPECT_EQ(riceLine->IngredientID(), rice->ID());
    EXPECT_EQ(riceLine->UnitID(), kilogram);
    // 300 g + 1000 g is 1.3 kg, rounded up to 2 whole kilograms to buy.
    EXPECT_DOUBLE_EQ(riceLine->QuantityDecimal(), 2);
    EXPECT_EQ(lines->item(2)->IngredientID(), beans->ID());

    // One line: nothing to do, no event.
    auto single = list();
    add(*single, *beans, 1, bunch);
    QSignalSpy none(single.get(), &ShoppingList::CombineStarted);
    EXPECT_EQ(single->Combine(), 0);
    EXPECT_EQ(none.count(), 0);
}

// A count a list kept without a unit, from before counts were weighed, is a count of the
// ingredient's each measure when the lines are combined: with three large eggs it makes four.
TEST_F(ShoppingListTest, CombineCountsALineWithoutAUnitInTheEachMeasure)
{
    // Ids of units already in the shipped database, used here in place of the fixture's own gram.
    constexpr qint32 kShippedGram = 71;
    constexpr qint32 kEach = 124;
    constexpr qint32 kLarge = 138;
    const qint32 egg = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Egg')"), {},
                              QStringLiteral("ingredients"));
    // Both measures weigh 50 g, so one "each" and one large egg are worth the same amount.
    for (const qint32 measured : {kLarge, kEach})
        insert(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                              "actualunit_id, weight) VALUES (?, ?, ?, 50)"),
               {egg, measured, kShippedGram}, QStringLiteral("ingredients_measures"));
    const qint32 kept = insert(QStringLiteral("INSERT INTO shopping (name) VALUES ('Old list')"),
                               {}, QStringLiteral("shopping"));
    // Written by SQL to get a line in the old form. The first line is 3 large eggs, 150 g in all;
    // the second is a bare count of 1 with both unit ids at 0.
    insert(QStringLiteral("INSERT INTO shopping_ingredients (shopping_id, counter, ing_id, qty, "
                          "qty_dec, unit_id, actual_unit_id, actual_weight, actual_qty) VALUES "
                          "(?, 1, ?, '3', 3, ?, ?, 150, 150), (?, 2, ?, '1', 1, 0, 0, 1, 1)"),
           {kept, egg, kLarge, kShippedGram, kept, egg}, QStringLiteral("shopping_ingredients"));
    auto old = list(kept);
    ASSERT_TRUE(old);
    ASSERT_EQ(old->Ingredients()->Count(), 2);
    EXPECT_EQ(old->Combine(), 0);
    ASSERT_EQ(old->Ingredients()->Count(), 1);
    const ShoppingListIngredient* eggs = old->Ingredients()->item(1);
    EXPECT_EQ(eggs->UnitID(), kLarge);
    // The bare 1 is read as one "each", 50 g. Together with 150 g that makes 200 g, or 4 large
    // eggs at 50 g.
    EXPECT_DOUBLE_EQ(eggs->QuantityDecimal(), 4);
    EXPECT_DOUBLE_EQ(eggs->ActualQuantity(), 200);
}

// A cup does not convert into grams: the kilogram after them joins the gram line, the first
// line it converts into, as Add would merge it.
TEST_F(ShoppingListTest, CombineMergesIntoTheFirstLineWhoseUnitConvertsNotTheFirstConvertible)
{
    auto rice = ingredient(QStringLiteral("Rice"));
    auto weekly = list();
    auto* lines = weekly->Ingredients();
    int next = 0;
    // The cup comes first on purpose: it is marked convertible, so a merge that looked only at
    // that flag would put the kilogram there.
    for (const auto& [quantity, unitId] :
         {std::pair{1.0, cup}, std::pair{300.0, gram}, std::pair{1.0, kilogram}}) {
        QString key = QStringLiteral("K") + QString::number(++next);
        lines->Add(rice.get(), 1, quantity, unitId, nullptr, nullptr, QVariant(), -1, -1, true,
                   false, &key);
    }
    ASSERT_EQ(lines->Count(), 3);

    EXPECT_EQ(weekly->Combine(), 0);
    ASSERT_EQ(lines->Count(), 2);
    // The cup line keeps its place and its amount, since neither of the other two can be turned
    // into cups.
    EXPECT_EQ(lines->item(1)->UnitID(), cup);
    EXPECT_DOUBLE_EQ(lines->item(1)->QuantityDecimal(), 1);
    EXPECT_EQ(lines->item(2)->UnitID(), gram);
    // Rice has no default measure here, so the gram line keeps its unit: 300 + 1000 = 1300 g.
    EXPECT_DOUBLE_EQ(lines->item(2)->ActualQuantity(), 1300);
}
