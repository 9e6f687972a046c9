/*
 * Exercises the pantry (Cabinet and its CabinetItem objects) and the glossary against a real
 * database session. The pantry tests write units, ingredients and stock rows straight into the
 * tables, change the loaded items through Cabinet, and then compare three things: the objects in
 * memory, the rows a save leaves behind and the signals sent on the way. Rows have to be stored
 * before the pantry is first read, or followed by Load or Refresh, because the objects keep what
 * they have loaded. Save failures are provoked with triggers on cabinet_history, which are dropped
 * again before the retry. The glossary tests build their own SessionFixture, since the glossary
 * path must be set before logon.
 */
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Category.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Glossary.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Namespace.h"
#include "Options.h"
#include "Paths.h"
#include "Recordset.h"
#include "Registry.h"
#include "Results.h"
#include "Search.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "ShoppingListIngredients.h"
#include "basServer.h"
#include "twEnums.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// A pantry over a copy of the shipped database with units of its own: gram (metric), kilogram
// and a US cup, all convertible, and a "pinch" that converts to nothing.
class PantryStockTest : public SessionTest
{
protected:
    // Logs on first, because the options and the inserts below need an open session. A failed
    // logon ends SetUp, and GoogleTest then skips the test body. The conversion row reads from
    // kilogram to gram: 2 kg * 1000 = 2000 g, and 0.001 leads back.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        application().Options()->setQuantitySystem(2);
        application().Options()->setMeasureSystem(1);
        gram = unit(QStringLiteral("gram"), 1);
        kilogram = unit(QStringLiteral("kilogram"), 1);
        cup = unit(QStringLiteral("cup"), 3);
        pinch = unit(QStringLiteral("pinch"), 0, false);
        database()->ExecuteSQL(QStringLiteral("INSERT INTO units_conversions (from_id, to_id, "
                                              "factor, inverse) VALUES (?, ?, 1000, 0.001)"),
                               {kilogram, gram});
    }

    // Returns null if the application's object is not a Cabinet. Callers ask again instead of
    // storing rows and then relying on an old pointer's contents.
    Cabinet* cabinet() { return qobject_cast<Cabinet*>(application().Cabinet()); }

    // Returns the highest id in the table as the id of the new row, which holds as long as new
    // rows get ascending ids. A failing statement is reported but does not stop the test, so the
    // id returned would then be that of an older row.
    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    // Abbreviation and plural are derived from the name: "gram" gives "gr" and "grams". The plural
    // is what the Capacity texts further down show.
    qint32 unit(const QString& name, int system, bool convertable = true)
    {
        return insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", "
                                     "convert_yn) VALUES (?, ?, ?, ?, ?)"),
                      {name, name.left(2), name + QLatin1Char('s'), system, convertable ? 1 : 0},
                      QStringLiteral("units"));
    }
    // A life of -1 makes the ingredient non-perishable and stores 0 days. A life of 0 still counts
    // as perishable, because the flag is set from 0 upwards.
    qint32 ingredient(const QString& name, int life = -1)
    {
        return insert(QStringLiteral("INSERT INTO ingredients (name, perish_yn, perish_life) "
                                     "VALUES (?, ?, ?)"),
                      {name, life >= 0 ? 1 : 0, qMax(life, 0)}, QStringLiteral("ingredients"));
    }
    // The weight is what one unitId holds, expressed in actualUnitId, and the cost is that of one
    // unitId. With (flour, cup, 120, gram, 0.5), 3 cups are 360 g and cost 1.5.
    void measure(qint32 ingredientId, qint32 unitId, double weight, qint32 actualUnitId,
                 double cost = 0)
    {
        insert(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                              "actualunit_id, weight, cost) VALUES (?, ?, ?, ?, ?)"),
               {ingredientId, unitId, actualUnitId, weight, cost},
               QStringLiteral("ingredients_measures"));
    }
    // A stored item: quantity in a unit, running quantity in an actual unit, cost.
    void stock(qint32 ingredientId, double quantity, qint32 unitId, double running,
               qint32 actualUnitId, double cost = 10)
    {
        // The same number goes into qty, the form as entered, and qty_dec, its decimal value. No
        // history row is written, so the history counts in the tests start from zero.
        insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                              "run_qty, cost) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {ingredientId, quantity, quantity, unitId, actualUnitId, running, cost},
               QStringLiteral("cabinet"));
    }
    // The condition is pasted into the statement while its values are bound through parameters.
    // The default condition "1" is true for each row and so counts the whole table.
    int count(const QString& table, const QString& where = QStringLiteral("1"),
              const QVariantList& parameters = {})
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                          where,
                      parameters)
            .toInt();
    }

    // Ids of the units created by SetUp; they differ from 0 once it has run.
    qint32 gram = 0;
    qint32 kilogram = 0;
    qint32 cup = 0;
    qint32 pinch = 0;
};

// One case of the table below. The sign picks the method to call, and running is checked twice:
// against the quantity handed back and against the item's running stock.
struct StockChange
{
    const char* name;
    int sign;        // +1 Increase, -1 Decrease
    bool hasMeasure; // the ingredient has a cup measure of 120 g costing 0.5
    double quantity; // cups
    double running;  // expected running stock and quantity, in grams
    double cost;     // expected cost
};

} // namespace

// The item holds 2 kg bought for 10 (running 2000 g). A quantity in cups goes through the cup's
// measure: the item passes to grams, quantity and running stock become equal.
TEST_F(PantryStockTest, StockChangesInAnotherUnitGoThroughTheIngredientsMeasure)
{
    // Worked out: 3 cups * 120 g = 360 g leave 1640 g, and 3 * 0.5 = 1.5 leaves a cost of 8.5. 2
    // cups add 240 g and 1, giving 2240 g and 11. Without a measure, the 100 g and 0.25 passed in
    // the call apply: 1900 g and 9.75.
    const StockChange cases[] = {
        {"decrease by a stored measure", -1, true, 3, 2000 - 360, 10 - 1.5},
        {"increase by a stored measure", 1, true, 2, 2000 + 240, 10 + 1},
        {"decrease adds the measure it lacks", -1, false, 1, 2000 - 100, 10 - 0.25},
    };
    for (const StockChange& change : cases) {
        SCOPED_TRACE(change.name);
        // The case name doubles as the ingredient's name, so each case works on an ingredient of
        // its own while the rows of earlier cases stay in the tables.
        const qint32 flour = ingredient(QString::fromLatin1(change.name));
        if (change.hasMeasure)
            measure(flour, cup, 120, gram, 0.5);
        stock(flour, 2, kilogram, 2000, gram);
        // From the second case on, the pantry has already been read when the new row is stored, so
        // it must be loaded again for Item to find it.
        cabinet()->Load();
        CabinetItem* item = cabinet()->Item(flour);
        ASSERT_TRUE(item);

        // Quantity, unit and cost are passed by reference and serve both ways. They go in as cups
        // with the cost of one cup, and come back as the item's resulting stock in grams with its
        // total cost.
        double quantity = change.quantity;
        qint32 unitId = cup;
        double cost = 0.25;
        // The last case depends on this: its ingredient has no cup measure, and the row counted at
        // the end is the one made from the 100 g and 0.25 of the call.
        item->setSaveNewMeasure(true);
        const qint32 status = change.sign < 0 ? item->Decrease(quantity, unitId, 100, gram, cost)
                                              : item->Increase(quantity, unitId, 100, gram, cost);
        ASSERT_EQ(status, twErrSuccess);
        EXPECT_DOUBLE_EQ(quantity, change.running);
        EXPECT_EQ(unitId, gram);
        EXPECT_DOUBLE_EQ(cost, change.cost);
        EXPECT_DOUBLE_EQ(item->ActualQuantity(), change.running);
        EXPECT_EQ(item->UnitID(), gram);
        EXPECT_EQ(item->ActualUnitID(), gram);
        // Only the decrease marks the item for an "M" row; an increase leaves the status empty.
        EXPECT_EQ(item->HistoryStatus(), change.sign < 0 ? QStringLiteral("M") : QString());
        // One row in all three cases: a measure that exists is used and not stored a second time,
        // and a lacking one is added once.
        EXPECT_EQ(count(QStringLiteral("ingredients_measures"),
                        QStringLiteral("ingredient_id = ? AND unit_id = ?"), {flour, cup}),
                  1);
    }
}

// Covers three outcomes on one item in turn: a refusal, an estimate and a real decrease. The item
// must still hold 5 g when the last one starts, so a leak from the first two would show in its
// result.
TEST_F(PantryStockTest, AStockChangeThatCannotBeMadeChangesNothing)
{
    const qint32 salt = ingredient(QStringLiteral("Salt"));
    stock(salt, 5, gram, 5, gram);
    CabinetItem* item = cabinet()->Item(salt);
    ASSERT_TRUE(item);

    // A pinch has no measure and converts to nothing.
    double quantity = 2;
    qint32 unitId = pinch;
    double cost = 1;
    EXPECT_EQ(item->Decrease(quantity, unitId, 1, pinch, cost), twErrCabinetNotDecreased);
    EXPECT_EQ(item->Increase(quantity, unitId, 1, pinch, cost), twErrCabinetNotIncreased);
    // After a refusal the arguments still hold what the caller passed, 2 pinches, not a
    // half-converted amount.
    EXPECT_DOUBLE_EQ(quantity, 2);
    EXPECT_EQ(unitId, pinch);
    EXPECT_FALSE(item->IsChanged());

    // An estimate computes the results and leaves the item alone.
    unitId = gram;
    item->setEstimateOnly(true);
    // 5 g - 2 g = 3 g is handed back in quantity only; the item itself stays at 5 g.
    EXPECT_EQ(item->Decrease(quantity, unitId, 1, gram, cost), twErrSuccess);
    EXPECT_DOUBLE_EQ(quantity, 3);
    EXPECT_FALSE(item->IsChanged());
    EXPECT_TRUE(item->HistoryStatus().isEmpty());

    // Under the fraction display the stored quantity still counts, and stock may go negative.
    item->setEstimateOnly(false);
    application().Options()->setQuantitySystem(3);
    // The estimate has overwritten quantity with 3, so it is set anew. The decrease starts from
    // the stored 5 g: 5 - 5.5 = -0.5.
    quantity = 5.5;
    EXPECT_EQ(item->Decrease(quantity, unitId, 1, gram, cost), twErrSuccess);
    EXPECT_DOUBLE_EQ(quantity, -0.5);
    EXPECT_DOUBLE_EQ(item->ActualQuantity(), -0.5);
}

// A quantity that needs no conversion keeps the form it was entered in; a save for another
// reason stores it unchanged.
TEST_F(PantryStockTest, ALoadedQuantityKeepsItsEnteredForm)
{
    // The row is written by hand because stock() would put the same number in both columns. Here
    // qty holds the text "1 1/2" and qty_dec its value 1.5.
    const qint32 oats = ingredient(QStringLiteral("Oats"));
    insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                          "run_qty) VALUES (?, '1 1/2', 1.5, ?, ?, 1.5)"),
           {oats, gram, gram}, QStringLiteral("cabinet"));
    CabinetItem* item = cabinet()->Item(oats);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->IsChanged());
    // Capacity joins the entered text with the unit's plural, while Quantity still converts to the
    // decimal value.
    EXPECT_EQ(item->Capacity(), QStringLiteral("1 1/2 grams"));
    EXPECT_DOUBLE_EQ(item->Quantity().toDouble(), 1.5);
    // Changing the cost gives the save something to write without touching the quantity. If the
    // item rebuilt the text from 1.5, the fraction would be lost here.
    item->setCost(2);
    ASSERT_EQ(cabinet()->Save(0), twRecordSuccess);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT qty FROM cabinet WHERE ing_id = ?"), {oats})
                  .toString(),
              QStringLiteral("1 1/2"));
}

// Takes one item through its whole life: added, decreased, saved without a change, and removed.
// The history must gain a row for each change and none for the idle save.
TEST_F(PantryStockTest, EverySavedChangeWritesAHistoryRowThatTheItemReadsBack)
{
    const qint32 rice = ingredient(QStringLiteral("Rice"));
    Cabinet* pantry = cabinet();
    QSignalSpy added(pantry, &Cabinet::IngredientAdded);
    CabinetItem* item = pantry->Add(rice, 3, 1, gram, QDate(2024, 3, 1));
    ASSERT_TRUE(item);
    // A second Add for an ingredient already in the pantry hands back the same item, so there is
    // still one item to save and IngredientAdded is sent once.
    EXPECT_EQ(pantry->Add(rice, 4, 2, gram), item);
    item->setActualUnitID(gram);
    // The running stock is what the history records: its first row shows 2, not the 4 given to the
    // second Add.
    item->setActualQuantity(2);
    EXPECT_EQ(pantry->Count(), 1);
    // The spy has to be in place before the save, since that is when the ingredient announces that
    // it is now in the pantry.
    QSignalSpy announced(item->Ingredient(), &Ingredient::PropertyChange);
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    EXPECT_EQ(added.count(), 1);
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_EQ(announced.last().value(0).toString(), QStringLiteral("IsInCabinet"));

    double quantity = 0.5;
    qint32 unitId = gram;
    double cost = 0;
    ASSERT_EQ(item->Decrease(quantity, unitId, 1, gram, cost), twErrSuccess);
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    ASSERT_EQ(pantry->Save(0), twRecordSuccess); // nothing changed: no row

    // The caller owns the returned results, hence the unique_ptr.
    std::unique_ptr<Results> history(item->GetHistory());
    ASSERT_TRUE(history);
    ASSERT_EQ(history->Count(), 2);
    const char* letters[] = {"A", "M"};
    const double quantities[] = {2, 1.5};
    // Results count their rows from 1 and the arrays from 0. The expected pairs are "A" with 2
    // and, after taking 0.5, "M" with 1.5.
    for (int row = 1; row <= 2; ++row) {
        KvADO::Fields* fields = history->Item(row);
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->Item(QStringLiteral("status"))->Value().toString(),
                  QLatin1String(letters[row - 1]));
        EXPECT_DOUBLE_EQ(fields->Item(QStringLiteral("qty_dec"))->Value().toDouble(),
                         quantities[row - 1]);
        EXPECT_EQ(fields->Item(QStringLiteral("unit_name"))->Value().toString(),
                  QStringLiteral("gram"));
    }
    EXPECT_EQ(item->Capacity(), QStringLiteral("1.5 grams"));

    // A removed item is deleted by the next save, with a "D" row.
    QSignalSpy removed(pantry, &Cabinet::IngredientRemoved);
    pantry->Remove(rice);
    EXPECT_EQ(pantry->Count(), 1);
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(pantry->Count(), 0);
    EXPECT_EQ(count(QStringLiteral("cabinet")), 0);
    // The history row outlives the cabinet row it belongs to.
    EXPECT_EQ(count(QStringLiteral("cabinet_history"), QStringLiteral("status = 'D'")), 1);

    // An item never saved leaves at once.
    pantry->Add(rice, 1, 1, gram);
    pantry->Remove(rice);
    EXPECT_FALSE(pantry->Item(rice));
}

// The pantry finds items by ingredient id. After an ingredient is replaced, the item remembers the
// old id until the save, which moves the same object to the new key and tells listeners both ids.
TEST_F(PantryStockTest, AnItemWhoseIngredientWasReplacedIsFiledUnderTheNewOne)
{
    const qint32 butter = ingredient(QStringLiteral("Butter"));
    const qint32 margarine = ingredient(QStringLiteral("Margarine"));
    stock(butter, 1, gram, 1, gram);
    Cabinet* pantry = cabinet();
    CabinetItem* item = pantry->Item(butter);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Ingredient()->ID(), butter);
    // The replacement belongs to the test and lives until the end of it, so it outlasts the save
    // and the checks on the item.
    std::unique_ptr<QObject> replacement(application().GetItem(twItemType::Ingredient, margarine));
    item->setIngredient(qobject_cast<Ingredient*>(replacement.get()));
    EXPECT_EQ(item->OldIngredientID(), butter);

    QSignalSpy changed(pantry, &Cabinet::IngredientChanged);
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the new id first and the old one second.
    EXPECT_EQ(changed.first().value(0).toInt(), margarine);
    EXPECT_EQ(changed.first().value(1).toInt(), butter);
    // The item was moved, not recreated: the pointer taken before the save is still valid and now
    // found under margarine.
    EXPECT_EQ(pantry->Item(margarine), item);
    EXPECT_FALSE(pantry->Item(butter));
    EXPECT_EQ(item->Ingredient()->Name(), QStringLiteral("Margarine"));
}

// Saves the same milk item three times, under changed options and dates. The reminder count must
// go 0, 1, 1: a later save updates the calendar row and does not add another.
TEST_F(PantryStockTest, APerishableItemKeepsOneExpiryReminderOnTheCalendar)
{
    const qint32 milk = ingredient(QStringLiteral("Milk"), 3);
    const qint32 cheese = ingredient(QStringLiteral("Cheese"));
    // Counts only reminders that are not marked deleted, so a reminder replaced by a fresh row
    // would have to be marked to keep the count at 1.
    const auto reminders = [this](qint32 id) {
        return count(QStringLiteral("calendar"),
                     QStringLiteral("parent_table = 'ingredients' AND parent_id = ? AND "
                                    "deleted_yn = 0"),
                     {id});
    };
    // Reads the date without looking at the deleted mark, and so relies on the ingredient having a
    // single calendar row.
    const auto reminderDate = [this](qint32 id) {
        return basServer::toDateTime(
                   scalar(database(),
                          QStringLiteral("SELECT date FROM calendar WHERE parent_id = ? AND "
                                         "parent_table = 'ingredients'"),
                          {id}))
            .date();
    };
    Cabinet* pantry = cabinet();

    // With the option off, even a perishable ingredient with a purchase date gets no reminder. The
    // next save with the option on makes up for it.
    application().Options()->setPerishableCalendar(false);
    pantry->Add(milk, 1, 1, gram, QDate(2024, 5, 10));
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    EXPECT_EQ(reminders(milk), 0);

    application().Options()->setPerishableCalendar(true);
    pantry->Add(milk, 1, 2, gram, QDate(2024, 5, 10));
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    ASSERT_EQ(reminders(milk), 1);
    EXPECT_EQ(reminderDate(milk), QDate(2024, 5, 12)); // purchase + life - 1

    // A later save with an expiry date moves the same reminder to the day before it.
    pantry->Add(milk, 1, 3, gram, QDate(2024, 5, 10), QDate(2024, 5, 20));
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    ASSERT_EQ(reminders(milk), 1);
    // The expiry date takes precedence over the shelf life, which would again give May 12.
    EXPECT_EQ(reminderDate(milk), QDate(2024, 5, 19));

    // Neither perishable nor an expiry date: no reminder.
    pantry->Add(cheese, 1, 1, gram, QDate(2024, 5, 10));
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    EXPECT_EQ(reminders(cheese), 0);
}

// The minimum is converted to the running unit through the ingredient's measure before comparing:
// 3 kg * 1000 g = 3000 g. Sugar has no minimum, so the answer for the whole pantry depends on oil
// alone.
TEST_F(PantryStockTest, LowLevelsCompareTheRunningStockWithTheMinimumInItsMeasure)
{
    const qint32 oil = ingredient(QStringLiteral("Oil"));
    const qint32 sugar = ingredient(QStringLiteral("Sugar"));
    measure(oil, kilogram, 1000, gram);
    stock(oil, 3, kilogram, 3000, gram);
    stock(sugar, 1, gram, 1, gram);
    CabinetItem* item = cabinet()->Item(oil);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->IsBelowMinimumLevel()); // no minimum unit
    EXPECT_FALSE(cabinet()->HasLowMinimumLevels());

    database()->ExecuteSQL(QStringLiteral("UPDATE ingredients SET minimum_unit_id = ?, "
                                          "minimum_qty = '3' WHERE id = ?"),
                           {kilogram, oil});
    // The minimum was written directly to the table, so the loaded item must reread its data
    // before it can compare.
    item->Refresh();
    // Stock exactly equal to the minimum already counts as low.
    EXPECT_TRUE(item->IsBelowMinimumLevel()); // 3000 g against 3 kg
    EXPECT_TRUE(cabinet()->HasLowMinimumLevels());

    // One gram more makes 3001 g against 3000 g, just enough to leave the low range.
    double quantity = 1;
    qint32 unitId = gram;
    double cost = 0;
    item->Increase(quantity, unitId, 1, gram, cost);
    EXPECT_FALSE(item->IsBelowMinimumLevel());

    // A minimum unit without a measure tells nothing.
    database()->ExecuteSQL(
        QStringLiteral("UPDATE ingredients SET minimum_unit_id = ? WHERE id = ?"), {cup, oil});
    item->Refresh();
    EXPECT_FALSE(item->IsBelowMinimumLevel());
}

// Flour has a measure and suppliers, eggs have neither, so the two lines show the chosen values
// next to the defaults. The second half checks that being on a list keeps an item off the next
// one.
TEST_F(PantryStockTest, AShoppingListIsMadeForTheItemsNotYetOnAList)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    const qint32 eggs = ingredient(QStringLiteral("Eggs"));
    measure(flour, kilogram, 1000, gram, 2);
    stock(flour, 2, kilogram, 2000, gram, 4);
    // A pinch converts to nothing and eggs have no measure or supplier. Their line therefore gets
    // supplier 0 and actual unit -1.
    stock(eggs, 6, pinch, 6, pinch, 3);

    // Flour is sold in two shops: the list takes the cheaper one and the aisle it keeps it in.
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral(
        "INSERT INTO departments (id, name) VALUES (901, 'Baking'), (902, 'Dry goods')")));
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral(
        "INSERT INTO suppliers (id, name, deleted_yn) VALUES (801, 'Corner shop', 0), "
        "(802, 'Market', 0)")));
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO suppliers_ingredients (supp_id, ing_id, department_id, cost) "
                       "VALUES (801, ?, 902, 3.5), (802, ?, 901, 2.25)"),
        {flour, flour}));

    std::unique_ptr<ShoppingList> list(cabinet()->CreateShoppingList(QStringLiteral("Restock")));
    ASSERT_TRUE(list);
    // The list is already stored when it is returned, which is why the queries below can find its
    // rows by id.
    EXPECT_GT(list->ID(), 0);
    ASSERT_EQ(list->Ingredients()->Count(), 2);
    // 2.25 at supplier 802 beats 3.5 at 801. The department must come from the same supplier row,
    // 901, and not from the dearer shop's 902.
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT supp_id FROM shopping_ingredients WHERE ing_id = ?"),
                     {flour})
                  .toInt(),
              802);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT department_id FROM shopping_ingredients WHERE "
                                    "ing_id = ?"),
                     {flour})
                  .toInt(),
              901);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT supp_id FROM shopping_ingredients WHERE ing_id = ?"),
                     {eggs})
                  .toInt(),
              0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT category_id FROM shopping WHERE id = ?"),
                     {list->ID()})
                  .toInt(),
              177);
    // Only the end of the path is compared, because the folder in front of it depends on the
    // installation.
    EXPECT_TRUE(list->Template().endsWith(QStringLiteral("Shopping Lists/A4 Standard.dot")));
    EXPECT_EQ(count(QStringLiteral("shopping_ingredients"), QStringLiteral("shopping_id = ?"),
                    {list->ID()}),
              2);
    // Two packages of 1000 g: the line weighs what it buys.
    EXPECT_DOUBLE_EQ(scalar(database(),
                            QStringLiteral("SELECT actual_weight FROM shopping_ingredients WHERE "
                                           "ing_id = ?"),
                            {flour})
                         .toDouble(),
                     2000);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT actual_unit_id FROM shopping_ingredients WHERE "
                                    "ing_id = ?"),
                     {eggs})
                  .toInt(),
              -1);
    // Both cabinet rows now carry the list's id; this link is what makes the next call leave them
    // out.
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("shop_id = ?"), {list->ID()}), 2);
    EXPECT_TRUE(cabinet()->Item(eggs)->IsInShoppingList());

    // Everything is on a list now: nothing more to buy, unless forced.
    EXPECT_FALSE(cabinet()->CreateShoppingList(QStringLiteral("Again")));
    // The last argument takes in items that are already on a list, and the date gives the new list
    // one calendar entry.
    std::unique_ptr<ShoppingList> forced(
        cabinet()->CreateShoppingList(QStringLiteral("Everything"), QDate(2024, 6, 1), true));
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->Ingredients()->Count(), 2);
    EXPECT_EQ(count(QStringLiteral("calendar"),
                    QStringLiteral("parent_table = 'shopping' AND parent_id = ?"), {forced->ID()}),
              1);
    // A forced list does not take the items over: flour still points to the first list.
    EXPECT_EQ(cabinet()->Item(flour)->ShoppingListID(), list->ID());
}

// A save that fails half-way leaves nothing stored and nothing lost: the retry stores it all.
TEST_F(PantryStockTest, AFailedSaveKeepsEveryChangeForTheRetry)
{
    const qint32 tea = ingredient(QStringLiteral("Tea"));
    const qint32 jam = ingredient(QStringLiteral("Jam"));
    stock(tea, 4, gram, 4, gram);
    Cabinet* pantry = cabinet();
    double quantity = 1;
    qint32 unitId = gram;
    double cost = 0;
    ASSERT_EQ(pantry->Item(tea)->Decrease(quantity, unitId, 1, gram, cost), twErrSuccess);
    pantry->Add(jam, 2, 1, gram);

    // Tea was decreased and writes an "M" row, jam is new and writes an "A" row. Refusing only "A"
    // lets one of the two items through and makes the save fail partway.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TRIGGER refuse_history BEFORE INSERT ON cabinet_history WHEN "
                       "NEW.status = 'A' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QSignalSpy written(pantry, &Cabinet::WriteItem);
    EXPECT_EQ(pantry->Save(0), twRecordNotUpdated);
    // Two items were waiting and one was signalled, so the save stopped in the middle.
    EXPECT_EQ(written.count(), 1);
    // RAISE(ABORT) undoes only the failing statement, not the earlier ones of the transaction.
    // Finding 4 here and no history rows shows that the save itself rolled back the rest.
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {tea})
            .toDouble(),
        4);
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("ing_id = ?"), {jam}), 0);
    EXPECT_EQ(count(QStringLiteral("cabinet_history")), 0);
    // The objects must not believe in the rolled-back writes: tea stays changed with its status,
    // and jam is back to id 0, as it has no row.
    EXPECT_TRUE(pantry->Item(tea)->IsChanged());
    EXPECT_EQ(pantry->Item(tea)->HistoryStatus(), QStringLiteral("M"));
    EXPECT_EQ(pantry->Item(jam)->ID(), 0);

    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse_history")));
    ASSERT_EQ(pantry->Save(0), twRecordSuccess);
    // 4 - 1 = 3: the decrease made before the failed save is stored once.
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {tea})
            .toDouble(),
        3);
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("ing_id = ?"), {jam}), 1);
    // One "M" and one "A" row; the failed attempt left no extra one.
    EXPECT_EQ(count(QStringLiteral("cabinet_history")), 2);
}

// A save of one ingredient's item also deletes the flagged items, and leaves the other changed
// ones for a later save; after a rollback both the deletion and the change are there to retry.
TEST_F(PantryStockTest, ASaveOfOneItemCarriesOutTheDeletionsAndAFailedOneKeepsThem)
{
    const qint32 tea = ingredient(QStringLiteral("Tea"));
    const qint32 jam = ingredient(QStringLiteral("Jam"));
    const qint32 oats = ingredient(QStringLiteral("Oats"));
    stock(tea, 4, gram, 4, gram);
    stock(jam, 2, gram, 2, gram);
    stock(oats, 1, gram, 1, gram);
    Cabinet* pantry = cabinet();
    // Three pending changes: tea is the one to be saved, oats must wait, and jam is only flagged
    // for deletion.
    pantry->Item(tea)->setCost(3);
    pantry->Item(oats)->setCost(7);
    pantry->Remove(jam);

    // A changed cost is recorded with status "C", so tea's row is refused while the deletion's "D"
    // row would pass. The failure of one item must then bring back the other.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TRIGGER refuse_history BEFORE INSERT ON cabinet_history WHEN "
                       "NEW.status = 'C' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_EQ(pantry->Save(tea), twRecordNotUpdated);
    // All three rows are still in the table, jam included, and jam is still in memory with its
    // flag set. Dropping it from the pantry before the commit would lose the deletion.
    EXPECT_EQ(count(QStringLiteral("cabinet")), 3);
    ASSERT_TRUE(pantry->Item(jam));
    EXPECT_TRUE(pantry->Item(jam)->ToDelete());
    EXPECT_TRUE(pantry->Item(tea)->IsChanged());

    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse_history")));
    ASSERT_EQ(pantry->Save(tea), twRecordSuccess);
    EXPECT_EQ(pantry->Item(jam), nullptr);
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("ing_id = ?"), {jam}), 0);
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT cost FROM cabinet WHERE ing_id = ?"), {tea})
            .toDouble(),
        3);
    // Oats still has 10, the default cost of stock(), in the table; the 7 exists only in memory
    // and keeps the item marked as changed.
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT cost FROM cabinet WHERE ing_id = ?"), {oats})
            .toDouble(),
        10);
    EXPECT_TRUE(pantry->Item(oats)->IsChanged());
}

// Meal plans that fell due book their ingredients; when the pantry cannot be saved, the items
// keep what was booked for the next save.
TEST_F(PantryStockTest, AFailedBookingOfMealPlansLosesNoStockChange)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    stock(flour, 500, gram, 500, gram);
    auto plan = std::unique_ptr<MealPlan>(
        qobject_cast<MealPlan*>(application().CreateItem(twItemType::MealPlan)));
    plan->setName(QStringLiteral("Baking day"));
    // The plan itself lies far in the future, so what falls due is the calendar row inserted below
    // with a past date.
    plan->setDatePlanned(QDateTime(QDate(2099, 1, 1), QTime(0, 0)));
    auto* line = new MealPlanItem();
    line->Init(&application());
    line->setItemType(twMealPlanIngredient);
    line->setIngredientID(flour);
    // For an ingredient line the servings act as the quantity in the line's unit: 100 g, which
    // takes the stock from 500 to 400.
    line->setServings(100);
    line->setUnitID(gram);
    plan->Items()->AddItem(line, QString());
    ASSERT_EQ(plan->Save(), twRecordSuccess);
    database()->ExecuteSQL(QStringLiteral("INSERT INTO calendar (name, date, parent_table, "
                                          "parent_id) VALUES ('Baking day', ?, 'mealplans', ?)"),
                           {QDateTime(QDate(2024, 5, 1), QTime(0, 0)), plan->ID()});
    // Without a WHEN clause the trigger refuses each history row, so no booking can be saved.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TRIGGER refuse_history BEFORE INSERT ON cabinet_history BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END")));

    // The result tells that the save failed, yet the booking stays in the item: changed in memory,
    // still 500 in the table.
    EXPECT_FALSE(application().UpdateCabinet());
    CabinetItem* item = cabinet()->Item(flour);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->IsChanged());
    EXPECT_DOUBLE_EQ(scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet")).toDouble(),
                     500);

    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse_history")));
    // A plain save of the pantry completes the booking without running the meal plans again. 400
    // and a single "M" row show that the 100 g were taken once.
    ASSERT_EQ(cabinet()->Save(0), twRecordSuccess);
    EXPECT_DOUBLE_EQ(scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet")).toDouble(),
                     400);
    EXPECT_EQ(count(QStringLiteral("cabinet_history"), QStringLiteral("status = 'M'")), 1);
}

// Records the print signals as text so that their order can be compared as one list. The handlers
// write to local variables by reference, so the printing has to happen within this test body.
TEST_F(PantryStockTest, ThePantryReportPrintsToAFileAndNothingWithoutIt)
{
    const qint32 rice = ingredient(QStringLiteral("Rice"));
    stock(rice, 2, gram, 2, gram);
    const QString file = QDir(m_fixture.dataFolder()).filePath(QStringLiteral("pantry.pdf"));
    QStringList events;
    // Starts at a value that neither outcome reports: 1 with the report definition, 0 without it.
    qint32 printedReport = -1;
    QObject::connect(&application(), &Application::AskRecipient, &application(),
                     [&events](int, QString*, QString*, QString*, bool*) {
                         events << QStringLiteral("AskRecipient");
                     });
    // The handler supplies the file name through the pointer, as a listener of this signal is
    // expected to do for a print to a file. The steps announced here, 3, match the progress
    // signals that follow.
    QObject::connect(&application(), &Application::BeforePrint, &application(),
                     [&events, file](int, QString* name, qint32 steps, bool*) {
                         events << QStringLiteral("BeforePrint %1").arg(steps);
                         *name = file;
                     });
    QObject::connect(
        &application(), &Application::PrintProgress, &application(),
        [&events](qint32 step, bool*) { events << QStringLiteral("PrintProgress %1").arg(step); });
    QObject::connect(&application(), &Application::AfterPrint, &application(),
                     [&events, &printedReport](int, const QString&, qint32 report, qint32) {
                         events << QStringLiteral("AfterPrint");
                         printedReport = report;
                     });
    EXPECT_EQ(cabinet()->Name(), QStringLiteral("Pantry"));
    EXPECT_EQ(cabinet()->PrintTo(twPrintToFile), twErrSuccess);
    EXPECT_EQ(events,
              QStringList({QStringLiteral("BeforePrint 3"), QStringLiteral("PrintProgress 1"),
                           QStringLiteral("PrintProgress 2"), QStringLiteral("PrintProgress 3"),
                           QStringLiteral("AfterPrint")}));
    EXPECT_EQ(printedReport, 1);
    EXPECT_GT(QFileInfo(file).size(), 0);

    // A fax target asks for the recipient first.
    events.clear();
    cabinet()->PrintTo(twPrintToFax);
    // QList::value gives an empty string when nothing was recorded, so a missing signal fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(events.value(0), QStringLiteral("AskRecipient"));

    // Without the report definition nothing is printed, and that is no failure.
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DELETE FROM reports WHERE id = 1")));
    events.clear();
    // The name comes from the report definition too and falls back to "Cabinet" once that is
    // deleted.
    EXPECT_EQ(cabinet()->Name(), QStringLiteral("Cabinet"));
    EXPECT_EQ(cabinet()->PrintTo(twPrintToScreen), twErrSuccess);
    // Before and after are still signalled, but no progress step comes between them, and the
    // report id handed over is 0.
    EXPECT_EQ(events, QStringList({QStringLiteral("BeforePrint 3"), QStringLiteral("AfterPrint")}));
    EXPECT_EQ(printedReport, 0);
}

// The glossary ships without entries: every lookup finds nothing and fails nothing, with the
// shipped glossary database linked and with none installed.
TEST(PantryGlossaryTest, LookupsOnTheEmptyGlossaryFindNothing)
{
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "linked" : "not installed");
        SessionFixture fixture;
        if (!installed) {
            // Points the glossary path to a file that does not exist. This has to come before
            // logon, and setEdition then makes the application read the path again.
            Platform::Registry::write(
                Platform::Registry::LocalMachine,
                QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Database"),
                QStringLiteral("GLS_PATH"),
                QDir(fixture.dataFolder()).filePath(QStringLiteral("none.abz")));
            fixture.application().setEdition(4);
        }
        ASSERT_TRUE(fixture.logon());
        Application& application = fixture.application();
        EXPECT_EQ(application.IsGlossaryInstalled(), installed);
        KvADO::Database* database = application.Session()->Database();
        // The ingredient refers to entry 7, which does not exist, so the lookup really has an id
        // to miss.
        ASSERT_TRUE(database->ExecuteSQL(
            QStringLiteral("INSERT INTO ingredients (name, glossary_id) VALUES ('Gin', 7)")));
        std::unique_ptr<QObject> made(application.GetItem(
            twItemType::Ingredient,
            database->GetMax(QStringLiteral("ingredients"), QStringLiteral("id"))));
        auto* spirit = qobject_cast<Ingredient*>(made.get());
        ASSERT_TRUE(spirit);
        Glossary* entry = spirit->Glossary();
        // A missing entry is an empty object with id 0 and not a null pointer, and its category
        // behaves the same way. Callers can read the fields without checking first.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->ID(), 0);
        EXPECT_EQ(entry->Class(), twGlossary);
        EXPECT_TRUE(entry->Description().isEmpty());
        EXPECT_TRUE(entry->Picture().isNull());
        ASSERT_TRUE(entry->Category());
        EXPECT_EQ(entry->Category()->ID(), 0);
        EXPECT_FALSE(entry->Load(7));

        std::unique_ptr<Search> list(application.NewSearch(twSearchGlossary, QString(), false));
        ASSERT_TRUE(list);
        list->StartSearch(true, false);
        EXPECT_EQ(list->Results()->Count(), 0);
    }
}

// The shipped glossary file links in place of the stand-in views, and its entries are read.
TEST(PantryGlossaryTest, TheShippedGlossaryIsLinkedAndRead)
{
    SessionFixture fixture;
    const QString shipped = TestSupport::pristineFile(QStringLiteral("GlossUS.abz"));
    ASSERT_TRUE(QFile::exists(shipped));
    // Works on a copy in the fixture's folder, because the test adds an entry and the shipped file
    // must stay as it is.
    const QString copy = QDir(fixture.dataFolder()).filePath(QStringLiteral("GlossUS.abz"));
    ASSERT_TRUE(QFile::copy(shipped, copy));
    // QFile::copy takes over the permissions of the source, and a read-only copy would refuse the
    // insert below.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The block ends the separate connection before the application links the same file. A 2 x
        // 2 picture in PNG, a lossless format, is enough to recognise it when it is read back.
        QImage dot(2, 2, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        dot.save(&buffer, "PNG");
        KvADO::Database glossary;
        glossary.setServerDB(copy);
        ASSERT_TRUE(glossary.OpenDatabase());
        ASSERT_TRUE(glossary.ExecuteSQL(
            QStringLiteral("INSERT INTO glossary_ingredients (id, ing_desc, picture) VALUES "
                           "(1, 'Juniper spirit', ?)"),
            {png}));
        glossary.CloseDatabase();
    }
    // The order matters: the path is written first, setEdition rereads it, and logon then links
    // the file found there.
    Platform::Registry::write(Platform::Registry::LocalMachine,
                              QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Database"),
                              QStringLiteral("GLS_PATH"), copy);
    fixture.application().setEdition(4); // reads the paths again
    ASSERT_TRUE(fixture.logon());
    Application& application = fixture.application();
    EXPECT_TRUE(application.IsGlossaryInstalled());

    Glossary entry;
    // An entry built by hand needs the application before Load, since that is its way to the
    // database.
    entry.Init(&application);
    ASSERT_TRUE(entry.Load(1));
    EXPECT_EQ(entry.Description(), QStringLiteral("Juniper spirit"));
    const QImage picture = entry.Picture();
    EXPECT_EQ(picture.size(), QSize(2, 2));
    // Reading the picture a second time gives the same image, so the first read does not use it
    // up.
    EXPECT_EQ(entry.Picture(), picture);
    // No temporary picture file may be left in the system's temp folder.
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(QStringLiteral("pic.tmp"))));
    std::unique_ptr<Search> list(application.NewSearch(twSearchGlossary, QString(), false));
    ASSERT_TRUE(list);
    list->StartSearch(true, false);
    // The inserted entry is the only one the search finds.
    EXPECT_EQ(list->Results()->Count(), 1);
}

#pragma pop_macro("EOF")
