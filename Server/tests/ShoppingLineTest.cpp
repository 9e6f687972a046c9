/*
 * Exercises the lines of a shopping list against a real database: totals, unit conversion on
 * loading, validity, saving, and above all Reconcile(), which books a purchase into the pantry.
 * The fixture first stores units of its own, which the tests refer to by id. A typical test
 * inserts an ingredient, gets a list back through storedList(), acts on its first line and then
 * compares the objects in memory with the rows in the tables. Some tests add temporary triggers to
 * make a store fail or to log what is written.
 */
#include "Aisle.h"
#include "Application.h"
#include "Cabinet.h"
#include "CabinetItem.h"
#include "Conversion.h"
#include "Database.h"
#include "Ingredient.h"
#include "Options.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "Supplier.h"
#include "basServer.h"
#include "twEnums.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace TW3Lib;

namespace {

// Shopping lines over a copy of the shipped database with units of their own: gram and
// kilogram (metric, convertible), a "bag" that converts to nothing and an abstract "some".
class ShoppingLineTest : public SessionTest
{
protected:
    // This replaces the base class's SetUp(), so the logon has to happen here, before the options
    // and the database are used. If it fails, the assertion ends SetUp() and Google Test skips the
    // test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        application().Options()->setQuantitySystem(2);
        application().Options()->setMeasureSystem(1);
        gram = unit(QStringLiteral("gram"), 1, true);
        kilogram = unit(QStringLiteral("kilogram"), 1, true);
        bag = unit(QStringLiteral("bag"), 0, false);
        some = unit(QStringLiteral("some"), 0, false, true);
        // One row serves both directions: factor turns kilograms into grams and inverse turns
        // grams back, so 1.5 kg becomes 1500 g and 500 g becomes 0.5 kg. Bag and some get no row,
        // which leaves them unrelated to any weight.
        database()->ExecuteSQL(QStringLiteral("INSERT INTO units_conversions (from_id, to_id, "
                                              "factor, inverse) VALUES (?, ?, 1000, 0.001)"),
                               {kilogram, gram});
    }

    // The id returned is the highest in the table after the insert, which is the new row's as long
    // as ids grow. A refused statement is reported as a failure but does not stop the test.
    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    // The abbreviation is the first two letters and the plural adds an s, so "bag" is stored with
    // "ba" and "bags"; the expected capacities below are built from these.
    qint32 unit(const QString& name, int system, bool convertable, bool abstract = false)
    {
        return insert(QStringLiteral("INSERT INTO units (name, abbr, plural, \"type\", "
                                     "convert_yn, abstract_yn) VALUES (?, ?, ?, ?, ?, ?)"),
                      {name, name.left(2), name + QLatin1Char('s'), system, convertable ? 1 : 0,
                       abstract ? 1 : 0},
                      QStringLiteral("units"));
    }
    // A negative life means not perishable and is stored as perish_yn 0 with a life of 0. A life
    // of 0 still counts as perishable, so the flag, not the number, tells the two apart; 7 is
    // stored as 1 and 7.
    qint32 ingredient(const QString& name, int life = -1)
    {
        return insert(QStringLiteral("INSERT INTO ingredients (name, perish_yn, perish_life) "
                                     "VALUES (?, ?, ?)"),
                      {name, life >= 0 ? 1 : 0, qMax(life, 0)}, QStringLiteral("ingredients"));
    }
    // Table and condition become part of the statement's text, while values are bound. The default
    // condition is true for any row, so it counts the whole table.
    int count(const QString& table, const QString& where = QStringLiteral("1"),
              const QVariantList& parameters = {})
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                          where,
                      parameters)
            .toInt();
    }
    QVariant lineColumn(const char* name, qint32 lineId)
    {
        return scalar(database(),
                      QStringLiteral("SELECT ") + QLatin1String(name) +
                          QStringLiteral(" FROM shopping_ingredients WHERE id = ?"),
                      {lineId});
    }
    // An id above 0 loads the stored record, and 0 makes a new one; the caller owns the result.
    // The cast gives null when the kind and the class do not belong together.
    template <class Kind> std::unique_ptr<Kind> item(int kind, qint32 id = 0)
    {
        return std::unique_ptr<Kind>(qobject_cast<Kind*>(id > 0 ? application().GetItem(kind, id)
                                                                : application().CreateItem(kind)));
    }
    Cabinet* cabinet() { return qobject_cast<Cabinet*>(application().Cabinet()); }

    // A stored list "Weekly" with one line of the ingredient, read back from the database.
    std::unique_ptr<ShoppingList> storedList(qint32 ingredientId, const QVariant& quantity,
                                             qint32 unitId, double cost,
                                             const QString& coupon = QString())
    {
        auto made = item<Ingredient>(twItemType::Ingredient, ingredientId);
        auto list = item<ShoppingList>(twItemType::ShoppingList);
        list->setName(QStringLiteral("Weekly"));
        ShoppingListIngredient* line = list->Ingredients()->Add(
            made.get(), cost, 1, unitId, nullptr, nullptr, coupon, 0, 0, false, false);
        EXPECT_TRUE(line);
        line->setQuantity(quantity);
        EXPECT_EQ(list->Save(), 0);
        // The list that was built is dropped and a new object is loaded by id. The tests therefore
        // see what loading does to a line, such as a change of unit, and not the values just set.
        return item<ShoppingList>(twItemType::ShoppingList, list->ID());
    }

    qint32 gram = 0;
    qint32 kilogram = 0;
    qint32 bag = 0;
    qint32 some = 0;
};

} // namespace

// The text "1 1/2" must be understood as 1.5 both in memory and in the stored decimal column: at a
// cost of 2 the total is 1.5 * 2 = 3.
TEST_F(ShoppingLineTest, AFractionQuantityGivesANumericTotalAndTheCapacityNamesTheUnit)
{
    const qint32 oats = ingredient(QStringLiteral("Oats"));
    auto list = storedList(oats, QStringLiteral("1 1/2"), bag, 2);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->Total(), 3);
    EXPECT_DOUBLE_EQ(lineColumn("total", line->ID()).toDouble(), 3);
    EXPECT_DOUBLE_EQ(lineColumn("qty_dec", line->ID()).toDouble(), 1.5);

    struct Case
    {
        const char* quantity;
        qint32 unitId;
        const char* capacity;
    };
    // The abbreviation up to 1, the plural above; an abstract unit shows its name alone.
    const Case cases[] = {
        {"1", bag, "1 ba"}, {"0.5", bag, "0.5 ba"}, {"1.5", bag, "1.5 bags"}, {"3", some, "some"}};
    for (const Case& each : cases) {
        line->setUnitID(each.unitId);
        line->setQuantity(QString::fromLatin1(each.quantity));
        EXPECT_EQ(line->Capacity(), QString::fromLatin1(each.capacity)) << each.quantity;
    }
    // The last case left the quantity at 3, so a cost of 4 has to give 12. The total follows the
    // new cost without the line being saved.
    line->setCost(4);
    EXPECT_DOUBLE_EQ(line->Total(), 12);
}

// The pound has another type than the measure system set in SetUp(), and its metric_id names the
// kilogram as its counterpart. Loading must then change unit, quantity and cost together, so that
// the total stays the same.
TEST_F(ShoppingLineTest, ALineOfAnotherMeasureSystemLoadsInTheUsersCounterpart)
{
    const qint32 pound = unit(QStringLiteral("pound"), 3, true);
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("UPDATE units SET metric_id = ? WHERE id = ?"), {kilogram, pound}));
    // A pound is half a kilogram here. Quantities take the factor, 3 * 0.5 = 1.5, and unit costs
    // the inverse, 2 * 2 = 4, which keeps the total at 1.5 * 4 = 6, the same as 3 * 2.
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("INSERT INTO units_conversions (from_id, "
                                                      "to_id, factor, inverse) VALUES (?, ?, "
                                                      "0.5, 2)"),
                                       {pound, kilogram}));
    const qint32 beef = ingredient(QStringLiteral("Beef"));
    auto list = storedList(beef, 3, pound, 2);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->UnitID(), kilogram);
    EXPECT_DOUBLE_EQ(basServer::ParseQuantity(line->Quantity(), 2), 1.5);
    // Three pounds at 2 cost 6 however they are shown: a kilogram costs 4.
    EXPECT_DOUBLE_EQ(line->Cost(), 4);
    EXPECT_DOUBLE_EQ(line->Total(), 6);
    EXPECT_EQ(line->ActualUnitID(), 0); // the actual unit is not converted
}

// Walks one line through four states, because validity depends on its unit and its actual unit
// together: no unit fails, bag alone fails, bag with gram as the actual unit passes, and bag with
// the abstract unit fails again.
TEST_F(ShoppingLineTest, ALineIsValidOnlyWhenItsUnitRelatesToTheIngredient)
{
    const qint32 oats = ingredient(QStringLiteral("Oats"));
    auto list = storedList(oats, 2, 0, 1);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->UnitID(), 0); // loaded without conversion
    EXPECT_FALSE(line->IsValid());
    line->setUnitID(bag);
    EXPECT_FALSE(line->IsValid()); // a unit that converts to nothing, and no measure
    line->setActualUnitID(gram);
    EXPECT_TRUE(line->IsValid());
    line->setActualUnitID(some);
    EXPECT_FALSE(line->IsValid());
}

// The line follows the id of the ingredient it is given and not the object. The caller's object
// stays the caller's, and the line loads a record of its own for the new id.
TEST_F(ShoppingLineTest, ARelatedRecordOfAnotherIdIsReadAfreshAndNothingClearsTheId)
{
    const qint32 oats = ingredient(QStringLiteral("Oats"));
    const qint32 rice = ingredient(QStringLiteral("Rice"));
    auto list = storedList(oats, 1, bag, 1);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    auto given = item<Ingredient>(twItemType::Ingredient, rice);
    line->setIngredient(given.get());
    Ingredient* read = line->Ingredient();
    EXPECT_NE(read, given.get());
    EXPECT_EQ(read->ID(), rice);
    EXPECT_EQ(read->Name(), QStringLiteral("Rice"));
    line->setIngredient(nullptr);
    EXPECT_EQ(line->IngredientID(), 0);
}

// Saving a list reaches beyond its own rows. The aisle goes to the ingredient, and the pantry item
// and the coupon of that name get the list's id; both are therefore stored before Save().
TEST_F(ShoppingLineTest, ASavedLineGivesItsAisleToTheIngredientAndFilesItsCouponAndPantryItem)
{
    const qint32 oats = ingredient(QStringLiteral("Oats"));
    insert(
        QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id) VALUES (?, 1, 1, ?)"),
        {oats, bag}, QStringLiteral("cabinet"));
    const qint32 aisle =
        insert(QStringLiteral("INSERT INTO departments (name) VALUES ('Dry goods')"), {},
               QStringLiteral("departments"));
    // A code with a quote reaches the database as a value, never as statement text.
    const QString code = QStringLiteral("SPRING'; DROP TABLE cabinet; --");
    insert(QStringLiteral("INSERT INTO suppliers_coupons (name) VALUES (?)"), {code},
           QStringLiteral("suppliers_coupons"));

    auto made = item<Ingredient>(twItemType::Ingredient, oats);
    auto shelf = item<Aisle>(twItemType::Aisle, aisle);
    auto list = item<ShoppingList>(twItemType::ShoppingList);
    list->setName(QStringLiteral("Weekly"));
    ASSERT_TRUE(list->Ingredients()->Add(made.get(), 1, 2, bag, nullptr, shelf.get(), code, 0, 0,
                                         false, false));
    ASSERT_EQ(list->Save(), 0);

    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT department_id FROM ingredients WHERE id = ?"), {oats})
                  .toInt(),
              aisle);
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("shop_id = ?"), {list->ID()}), 1);
    EXPECT_EQ(cabinet()->Item(oats)->ShoppingListID(), list->ID());
    // The coupon is tied to the list but still unused. It is marked used when the line is
    // reconciled, as the next test checks.
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"),
                    QStringLiteral("shopping_id = ? AND used_yn = 0"), {list->ID()}),
              1);
}

// Covers what a first purchase leaves behind besides the stock: a weight measure, reorder and
// minimum units, a supplier's record and a used coupon. The pantry starts without milk, so
// Reconcile() has to create the item.
TEST_F(ShoppingLineTest, ReconcileBooksThePurchaseIntoAFreshPantryItemAndTeachesTheIngredient)
{
    const qint32 milk = ingredient(QStringLiteral("Milk"), 7);
    const qint32 shopId =
        insert(QStringLiteral("INSERT INTO suppliers (name) VALUES ('Corner shop')"), {},
               QStringLiteral("suppliers"));
    const qint32 aisleId = insert(QStringLiteral("INSERT INTO departments (name) VALUES ('Dairy')"),
                                  {}, QStringLiteral("departments"));
    insert(QStringLiteral("INSERT INTO suppliers_coupons (name) VALUES ('MILK10')"), {},
           QStringLiteral("suppliers_coupons"));
    auto list = storedList(milk, 1, kilogram, 1, QStringLiteral("MILK10"));
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    auto supplier = item<Supplier>(twItemType::Supplier, shopId);
    auto aisle = item<Aisle>(twItemType::Aisle, aisleId);
    // A supplier and an aisle of other ids are read afresh: the line holds them once read.
    line->setSupplier(supplier.get());
    line->setAisle(aisle.get());
    EXPECT_EQ(line->Supplier()->ID(), shopId);
    EXPECT_EQ(line->Aisle()->ID(), aisleId);

    const QDate bought(2024, 3, 4);
    // Two kilograms are bought at 1.5 each, and one kilogram is said to weigh 1000 grams, which is
    // the measure looked for below. The last argument is the time of purchase.
    ASSERT_EQ(line->Reconcile(2, kilogram, 1.5, 1000, gram, QDateTime(bought, QTime(15, 30))), 0);

    CabinetItem* stock = cabinet()->Item(milk);
    ASSERT_TRUE(stock);
    EXPECT_GT(stock->ID(), 0);
    // The new item is dated now; its expiry counts from the purchase day.
    EXPECT_EQ(basServer::toDateTime(stock->DatePurchased()).date(), QDate::currentDate());
    EXPECT_EQ(basServer::toDateTime(stock->DateExpires()).date(), bought.addDays(7));
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("ing_id = ?"), {milk}), 1);
    EXPECT_EQ(count(QStringLiteral("ingredients_measures"),
                    QStringLiteral("ingredient_id = ? AND unit_id = ? AND weight = 1000"),
                    {milk, kilogram}),
              1);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT reorder_unit_id FROM ingredients WHERE id = ?"), {milk})
                  .toInt(),
              kilogram);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT minimum_unit_id FROM ingredients WHERE id = ?"), {milk})
                  .toInt(),
              kilogram);
    EXPECT_EQ(count(QStringLiteral("suppliers_ingredients"),
                    QStringLiteral("supp_id = ? AND ing_id = ? AND department_id = ?"),
                    {shopId, milk, aisleId}),
              1);
    EXPECT_EQ(lineColumn("unit_id", line->ID()).toInt(), kilogram);
    EXPECT_EQ(basServer::toDateTime(lineColumn("last_reconcile_date", line->ID())).date(),
              QDate::currentDate());
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"),
                    QStringLiteral("name = 'MILK10' AND used_yn = 1 AND shopping_id = ?"),
                    {list->ID()}),
              1);

    // A second purchase leaves the levels the first one set.
    database()->ExecuteSQL(QStringLiteral("UPDATE ingredients SET reorder_qty = '5' WHERE id = ?"),
                           {milk});
    // The statement changed the row without the line's ingredient taking part, so the ingredient
    // is loaded again before the next booking works with it.
    line->Ingredient()->Load(milk);
    // Bought in grams and without a date this time. The reorder level must stay at 5 whatever the
    // new quantity is.
    ASSERT_EQ(line->Reconcile(3, gram, 0.01, 1, gram), 0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT reorder_qty FROM ingredients WHERE id = ?"),
                     {milk})
                  .toString(),
              QStringLiteral("5"));
}

// The pantry already holds flour here, so the purchase is added to that item: 1 kg and 2 kg make 3
// kg. The item takes the purchase date, where a fresh one is dated now.
TEST_F(ShoppingLineTest, ReconcileRestocksAnItemThePantryHoldsOnThePurchaseDay)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    // The item starts with an expiry date in the past. Flour is not perishable, so the booking has
    // to clear that date and not renew it.
    insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                          "run_qty, cost, date_expires) VALUES (?, 1, 1, ?, ?, 1000, 2, "
                          "'2020-01-01 00:00:00')"),
           {flour, kilogram, gram}, QStringLiteral("cabinet"));
    auto list = storedList(flour, 1, kilogram, 2);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    const int history =
        count(QStringLiteral("cabinet_history"), QStringLiteral("ing_id = ?"), {flour});

    const QDate bought(2024, 3, 4);
    ASSERT_EQ(line->Reconcile(2, kilogram, 1.5, 1000, gram, QDateTime(bought, QTime(9, 0))), 0);
    CabinetItem* stock = cabinet()->Item(flour);
    ASSERT_TRUE(stock);
    EXPECT_EQ(basServer::toDateTime(stock->DatePurchased()).date(), bought);
    EXPECT_FALSE(basServer::toDateTime(stock->DateExpires()).isValid()); // not perishable
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("ing_id = ?"), {flour}), 1);
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {flour})
            .toDouble(),
        3);
    // The stock held 2 and takes the purchase's 2 kg at 1.5 each, not its cost twice over.
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT cost FROM cabinet WHERE ing_id = ?"), {flour})
            .toDouble(),
        5);
    EXPECT_EQ(count(QStringLiteral("cabinet_history"),
                    QStringLiteral("ing_id = ? AND status = 'R'"), {flour}),
              history + 1);
}

// The seventh argument asks for an estimate: the results come back through the two pointers and
// nothing is stored. With no rice in the pantry the figures are those of the purchase alone.
TEST_F(ShoppingLineTest, AnEstimateTellsTheResultAndWritesNothing)
{
    const qint32 rice = ingredient(QStringLiteral("Rice"));
    auto list = storedList(rice, 1, bag, 1);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    const int measures = count(QStringLiteral("ingredients_measures"));
    QString capacity;
    double total = 0;
    EXPECT_EQ(line->Reconcile(1, bag, 2.5, 0, 0, QVariant(), true, &capacity, &total), 0);
    EXPECT_EQ(capacity, QStringLiteral("1 ba"));
    EXPECT_DOUBLE_EQ(total, 2.5);
    // Gives 2 bags and 2 * 2.5 = 5. Had the first estimate been kept, the answer would be 3 bags.
    EXPECT_EQ(line->Reconcile(2, bag, 2.5, 0, 0, QVariant(), true, &capacity, &total), 0);
    EXPECT_EQ(capacity, QStringLiteral("2 bags"));
    EXPECT_DOUBLE_EQ(total, 5);
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("ing_id = ?"), {rice}), 0);
    EXPECT_EQ(count(QStringLiteral("ingredients_measures")), measures);
    EXPECT_TRUE(lineColumn("last_reconcile_date", line->ID()).isNull());
}

// Once the line cannot be stored, the pantry, the ingredient and the coupon stored before it
// are taken back: a purchase is booked whole or reported as not reconciled.
TEST_F(ShoppingLineTest, AReconcileWhoseLineCannotBeStoredStoresNothing)
{
    const qint32 rice = ingredient(QStringLiteral("Rice"));
    insert(QStringLiteral("INSERT INTO suppliers_coupons (name) VALUES ('RICE5')"), {},
           QStringLiteral("suppliers_coupons"));
    auto list = storedList(rice, 1, bag, 1, QStringLiteral("RICE5"));
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    // Made after storedList(), because from here on no line can be updated. RAISE(ABORT) undoes
    // just the statement that failed, so what the booking wrote before it has to be taken back
    // separately.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TEMP TRIGGER refuse_line BEFORE UPDATE ON shopping_ingredients "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const int measures = count(QStringLiteral("ingredients_measures"));

    EXPECT_EQ(line->Reconcile(2, kilogram, 1, 1000, gram), twErrShoppingNotReconciled);
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("ing_id = ?"), {rice}), 0);
    EXPECT_EQ(count(QStringLiteral("ingredients_measures")), measures);
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("used_yn = 1")), 0);
    EXPECT_FALSE(cabinet()->Item(rice)); // the pantry holds what the database holds

    // The same call on the same line must work once the trigger is gone, which shows that the
    // failed attempt left nothing behind that blocks or doubles the booking.
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse_line")));
    EXPECT_EQ(line->Reconcile(2, kilogram, 1, 1000, gram), 0);
    EXPECT_EQ(count(QStringLiteral("cabinet"), QStringLiteral("ing_id = ?"), {rice}), 1);
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("used_yn = 1")), 1);
}

// A purchase in another unit is booked in the unit the pantry keeps, converted by the unit
// table or the ingredient's measures; one that converts into it by neither books nothing.
TEST_F(ShoppingLineTest, AReconcileInAnotherUnitKeepsThePantrysUnit)
{
    const qint32 cup = unit(QStringLiteral("cup"), 1, true);
    struct Case
    {
        const char* name;
        qint32 pantryUnit;
        double stock;
        double bought;
        qint32 boughtUnit;
        double cupWeighs; // grams in a cup of the ingredient, 0: no such measure
        double expected;  // -1: not booked
    };
    // The sums are 2 + 500 * 0.001 = 2.5 kg; 300 + 1.5 * 1000 = 1800 g; 500 + 2 * 120 = 740 g; and
    // 1 + 5 * 100 * 0.001 = 1.5 kg, which needs the measure and the unit table together. The last
    // two cases have neither a conversion row nor a measure.
    const Case cases[] = {
        {"grams into kilograms", kilogram, 2, 500, gram, 0, 2.5},
        {"kilograms into grams", gram, 300, 1.5, kilogram, 0, 1800},
        {"cups into grams by the measure", gram, 500, 2, cup, 120, 740},
        {"cups into kilograms by the measure", kilogram, 1, 5, cup, 100, 1.5},
        {"cups where nothing relates them", kilogram, 2, 1, cup, 0, -1},
        {"a bag into grams", gram, 100, 1, bag, 0, -1},
    };
    for (const Case& each : cases) {
        const qint32 oats = ingredient(QString::fromLatin1(each.name));
        // The measure has to be stored before storedList() loads the ingredient and the line,
        // since the booking below passes on the weight and actual unit the line holds.
        if (each.cupWeighs > 0)
            insert(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                                  "weight, actualunit_id) VALUES (?, ?, ?, ?)"),
                   {oats, cup, each.cupWeighs, gram}, QStringLiteral("ingredients_measures"));
        insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                              "run_qty, cost) VALUES (?, ?, ?, ?, ?, ?, 4)"),
               {oats, each.stock, each.stock, each.pantryUnit, each.pantryUnit, each.stock},
               QStringLiteral("cabinet"));
        // The row went in by a statement, past the pantry object, which has to be loaded again to
        // know the new item.
        cabinet()->Load();
        auto list = storedList(oats, each.bought, each.boughtUnit, 1);
        ShoppingListIngredient* line = list->Ingredients()->item(1);
        const int history =
            count(QStringLiteral("cabinet_history"), QStringLiteral("ing_id = ?"), {oats});
        ErrorTraces traces;

        // As the quick reconcile books a line: its own quantity, unit, weight and actual unit.
        const qint32 status =
            line->Reconcile(each.bought, each.boughtUnit, 1, line->Weight(), line->ActualUnitID());
        const auto stored = [&](const char* column) {
            return scalar(database(),
                          QStringLiteral("SELECT ") + QLatin1String(column) +
                              QStringLiteral(" FROM cabinet WHERE ing_id = ?"),
                          {oats});
        };
        EXPECT_EQ(stored("unit_id").toInt(), each.pantryUnit) << each.name;
        EXPECT_EQ(cabinet()->Item(oats)->UnitID(), each.pantryUnit) << each.name;
        // A refused booking must leave no mark on the stock, the history or the line, and the
        // trace has to give the reason.
        if (each.expected < 0) {
            EXPECT_EQ(status, twErrShoppingNotReconciled) << each.name;
            EXPECT_DOUBLE_EQ(stored("qty_dec").toDouble(), each.stock) << each.name;
            EXPECT_EQ(
                count(QStringLiteral("cabinet_history"), QStringLiteral("ing_id = ?"), {oats}),
                history)
                << each.name;
            EXPECT_TRUE(lineColumn("last_reconcile_date", line->ID()).isNull()) << each.name;
            EXPECT_TRUE(traces.mention(QStringLiteral("does not convert"))) << each.name;
            continue;
        }
        EXPECT_EQ(status, 0) << each.name;
        // Compared within 1e-9, since a factor such as 0.001 has no exact binary form.
        EXPECT_NEAR(stored("qty_dec").toDouble(), each.expected, 1e-9) << each.name;
        EXPECT_NEAR(stored("run_qty").toDouble(), each.expected, 1e-9) << each.name;
        // The cost grows by the amount as bought, at 1 per unit, not by the converted amount: 500
        // g added to the 2 kg give 4 + 500 = 504.
        EXPECT_NEAR(stored("cost").toDouble(), 4 + each.bought, 1e-9) << each.name;
    }
}

// An estimate for an item in stock tells the state after the purchase: 2 + 500 * 0.001 = 2.5 kg,
// with a total of 4 + 500 * 0.01 = 9. The pantry object itself must stay at 2 kg.
TEST_F(ShoppingLineTest, AnEstimateInAnotherUnitTellsTheStockInThePantrysUnit)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                          "run_qty, cost) VALUES (?, 2, 2, ?, ?, 2, 4)"),
           {flour, kilogram, kilogram}, QStringLiteral("cabinet"));
    auto list = storedList(flour, 500, gram, 1);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    QString capacity;
    double total = 0;
    ASSERT_EQ(line->Reconcile(500, gram, 0.01, 1, gram, QVariant(), true, &capacity, &total), 0);
    EXPECT_EQ(capacity, QStringLiteral("2.5 kilograms"));
    EXPECT_DOUBLE_EQ(total, 9);
    EXPECT_EQ(cabinet()->Item(flour)->UnitID(), kilogram);
    EXPECT_DOUBLE_EQ(basServer::ParseQuantity(cabinet()->Item(flour)->Quantity(), 2), 2);
}

// NaN and the infinities are no quantities: every way in refuses them and keeps what was
// stored; the largest number is kept and reads back as itself.
TEST_F(ShoppingLineTest, QuantitiesThatAreNotFiniteAreRefusedAndTheLargestReadsBack)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const double largest = std::numeric_limits<double>::max();
    const qint32 rice = ingredient(QStringLiteral("Rice"));
    insert(QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, "
                          "run_qty, cost) VALUES (?, 2, 2, ?, ?, 2, 4)"),
           {rice, kilogram, kilogram}, QStringLiteral("cabinet"));
    auto list = storedList(rice, 3, kilogram, 1);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    auto made = item<Ingredient>(twItemType::Ingredient, rice);
    CabinetItem* stock = cabinet()->Item(rice);
    ASSERT_TRUE(line && stock);
    ErrorTraces traces;
    for (const double wrong : {nan, infinity, -infinity}) {
        line->setQuantity(wrong);
        line->setQuantity(QString::number(wrong));
        line->setCost(wrong);
        line->setWeight(wrong);
        line->setActualQuantity(wrong);
        // In Add() the cost comes before the quantity, so the first call tries a wrong quantity
        // and the second a wrong cost.
        EXPECT_EQ(list->Ingredients()->Add(made.get(), 1, wrong, kilogram), nullptr);
        EXPECT_EQ(list->Ingredients()->Add(made.get(), wrong, 1, kilogram), nullptr);
        EXPECT_EQ(line->Reconcile(wrong, kilogram, 1, 1, kilogram), twErrShoppingNotReconciled);
        EXPECT_EQ(line->Reconcile(1, kilogram, wrong, 1, kilogram), twErrShoppingNotReconciled);
        double quantity = wrong;
        qint32 unitId = kilogram;
        double cost = 1;
        EXPECT_EQ(stock->Increase(quantity, unitId, 1, kilogram, cost), twErrCabinetNotIncreased);
        stock->setQuantity(wrong);
        stock->setActualQuantity(wrong);
        stock->setCost(wrong);
        EXPECT_EQ(cabinet()->Add(rice, 1, wrong, kilogram, QVariant(), QVariant(), 0), nullptr);
    }
    // After three rounds of refused values the line is still 3 at a cost of 1 and the stock 2 at a
    // cost of 4, as set up, and the refused calls of Add() have given the list no second line.
    EXPECT_DOUBLE_EQ(line->QuantityDecimal(), 3);
    EXPECT_DOUBLE_EQ(line->Cost(), 1);
    EXPECT_EQ(list->Ingredients()->Count(), 1);
    EXPECT_DOUBLE_EQ(basServer::ParseQuantity(stock->Quantity(), 2), 2);
    EXPECT_DOUBLE_EQ(stock->ActualQuantity(), 2);
    EXPECT_DOUBLE_EQ(stock->Cost(), 4);
    EXPECT_TRUE(traces.mention(QStringLiteral("Overflow")));
    // A booking whose sum passes the largest number is refused as well.
    EXPECT_EQ(line->Reconcile(largest, kilogram, 1, 1, kilogram), 0);
    EXPECT_EQ(line->Reconcile(largest, kilogram, 1, 1, kilogram), twErrShoppingNotReconciled);

    line->setQuantity(largest);
    ASSERT_EQ(list->Save(), 0);
    auto again = item<ShoppingList>(twItemType::ShoppingList, list->ID());
    // Compared exactly and not nearly: the stored text must carry enough digits to give the same
    // double back. The list is loaded anew, so the value has been through the database.
    EXPECT_EQ(basServer::ParseQuantity(again->Ingredients()->item(1)->Quantity(), 6), largest);
    // The pantry still holds the first big booking, which shows that the refused second one
    // changed nothing.
    EXPECT_EQ(
        basServer::ParseQuantity(
            scalar(database(), QStringLiteral("SELECT qty FROM cabinet WHERE ing_id = ?"), {rice}),
            6),
        largest);
}

// One booking in a pantry of 1,000 items, 50 of them on the list: only the booked line, its
// pantry item with its history row and its ingredient's rows are written.
TEST_F(ShoppingLineTest, ABookingWritesOnlyWhatItChanges)
{
    // A recursive query makes the thousand rows in one statement. Their names, Stock 1 to Stock
    // 1000, are how they are found afterwards.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "1000) INSERT INTO ingredients (name) SELECT 'Stock ' || i FROM n")));
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, run_unit_id, run_qty, "
                       "cost) SELECT id, 2, 2, ?, ?, 2, 1 FROM ingredients WHERE name LIKE "
                       "'Stock %'"),
        {kilogram, kilogram}));
    cabinet()->Load();
    auto list = item<ShoppingList>(twItemType::ShoppingList);
    list->setName(QStringLiteral("Weekly"));
    const QVariantList firstFifty = [&] {
        QVariantList ids;
        for (int i = 1; i <= 50; ++i)
            ids << scalar(database(), QStringLiteral("SELECT id FROM ingredients WHERE name = ?"),
                          {QStringLiteral("Stock %1").arg(i)});
        return ids;
    }();
    for (const QVariant& id : firstFifty) {
        auto made = item<Ingredient>(twItemType::Ingredient, id.toInt());
        ASSERT_TRUE(list->Ingredients()->Add(made.get(), 1, 1, kilogram));
    }
    ASSERT_EQ(list->Save(), 0);
    auto stored = item<ShoppingList>(twItemType::ShoppingList, list->ID());
    ShoppingListIngredient* line = stored->Ingredients()->item(7);
    const qint32 booked = line->IngredientID();

    const QStringList tables = {"cabinet",
                                "cabinet_history",
                                "ingredients",
                                "ingredients_measures",
                                "shopping_ingredients",
                                "shopping",
                                "suppliers",
                                "suppliers_ingredients",
                                "suppliers_coupons",
                                "calendar"};
    // A log of writes: the table, the row and the ingredient the row belongs to. It and its
    // triggers are made after the setup, so it holds what the booking writes and nothing earlier.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TEMP TABLE written (tbl TEXT, row_id INTEGER, ing INTEGER)")));
    for (const QString& table : tables) {
        // Picks the column that tells the ingredient in the table at hand. Tables without one get
        // 0, which is not the booked ingredient's id, so a write to shopping, suppliers or
        // calendar fails the check on ing below.
        const QString ingredientOf =
            table == QLatin1String("ingredients") ? QStringLiteral("NEW.id")
            : table.startsWith(QLatin1String("cabinet")) || table == "shopping_ingredients" ||
                    table == "suppliers_ingredients"
                ? QStringLiteral("NEW.ing_id")
            : table == QLatin1String("ingredients_measures") ? QStringLiteral("NEW.ingredient_id")
                                                             : QStringLiteral("0");
        for (const char* event : {"INSERT", "UPDATE"}) {
            ASSERT_TRUE(database()->ExecuteSQL(
                QStringLiteral("CREATE TEMP TRIGGER count_%1_%2 AFTER %2 ON %1 BEGIN INSERT "
                               "INTO written VALUES ('%1', NEW.rowid, %3); END")
                    .arg(table, QLatin1String(event), ingredientOf)));
        }
        // A deleted row has OLD and no NEW, so deletions get a trigger of their own. The -1
        // matches no ingredient, so a deletion fails the check on ing in any of these tables but
        // suppliers_coupons.
        ASSERT_TRUE(database()->ExecuteSQL(
            QStringLiteral("CREATE TEMP TRIGGER count_%1_DELETE AFTER DELETE ON %1 BEGIN "
                           "INSERT INTO written VALUES ('%1', OLD.rowid, -1); END")
                .arg(table)));
    }

    ASSERT_EQ(line->Reconcile(2, kilogram, 1, 1, kilogram), 0);
    const auto written = [&](const QString& where) {
        return count(QStringLiteral("written"), where);
    };
    // Inserts and updates both count, so a row written twice would give 2 here.
    EXPECT_EQ(written(QStringLiteral("tbl = 'cabinet'")), 1);
    EXPECT_EQ(written(QStringLiteral("tbl = 'cabinet_history'")), 1);
    EXPECT_EQ(written(QStringLiteral("tbl = 'shopping_ingredients'")), 1);
    // The ingredient may or may not need storing, so one write is allowed but not required.
    EXPECT_LE(written(QStringLiteral("tbl = 'ingredients'")), 1);
    // Finds rows of other ingredients, writes marked 0 and deletions marked -1. Coupons are left
    // out, for their rows carry 0 even when the booking has reason to touch them.
    EXPECT_EQ(written(QStringLiteral("ing <> %1 AND tbl <> 'suppliers_coupons'").arg(booked)), 0);
    EXPECT_DOUBLE_EQ(
        scalar(database(), QStringLiteral("SELECT qty_dec FROM cabinet WHERE ing_id = ?"), {booked})
            .toDouble(),
        4);
}

// An amount added to a line read in the cook's counterpart unit adds to what the line shows.
TEST_F(ShoppingLineTest, AnAmountAddedToALineLoadedInTheCounterpartAddsToWhatItShows)
{
    const qint32 pound = unit(QStringLiteral("pound"), 3, true);
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("UPDATE units SET metric_id = ? WHERE id = ?"), {kilogram, pound}));
    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("INSERT INTO units_conversions (from_id, "
                                                      "to_id, factor, inverse) VALUES (?, ?, "
                                                      "0.5, 2)"),
                                       {pound, kilogram}));
    const qint32 beef = ingredient(QStringLiteral("Beef"));
    auto made = item<Ingredient>(twItemType::Ingredient, beef);
    auto list = item<ShoppingList>(twItemType::ShoppingList);
    list->setName(QStringLiteral("Weekly"));
    ASSERT_TRUE(list->Ingredients()->Add(made.get(), 2, 3, pound, nullptr, nullptr, QString(), 0, 0,
                                         false, false));
    ASSERT_EQ(list->Save(), 0);
    auto opened = item<ShoppingList>(twItemType::ShoppingList, list->ID());
    ASSERT_EQ(opened->Ingredients()->item(1)->UnitID(), kilogram);
    // The same ingredient again, now 1 kg at no cost. It has to join the existing line and add to
    // the 1.5 kg shown there, not to the 3 pounds stored; 3 + 1 would give 4, which the bounds
    // below rule out.
    ASSERT_TRUE(opened->Ingredients()->Add(made.get(), 0, 1, kilogram, nullptr, nullptr, QString(),
                                           0, 0, false, false));
    ASSERT_EQ(opened->Ingredients()->Count(), 1);
    ShoppingListIngredient* line = opened->Ingredients()->item(1);
    EXPECT_EQ(line->UnitID(), kilogram);
    // 1.5 kg and 1 kg are needed; what is bought covers that and no whole kilogram more.
    EXPECT_DOUBLE_EQ(line->ActualQuantity(), 2.5);
    EXPECT_GE(line->QuantityDecimal(), 2.5);
    EXPECT_LT(line->QuantityDecimal(), 3.5);
}
