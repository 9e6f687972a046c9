/*
 * Drives a supplier's price list through its whole life: adding and updating lines, saving,
 * reloading, flagging for removal, and recovering from a save that fails. The tests set up
 * ingredients and aisles by SQL, work on the lines through a Supplier, then read the tables back
 * to compare what is stored with what the objects hold. Saving the supplier carries its lines, the
 * ingredients' missing defaults and the aisles with it, so a failure in one of them must undo the
 * rest. Forced failures come from a temporary trigger that has to be dropped before the retry.
 */
#include "SupplierIngredients.h"
#include "Aisle.h"
#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "LibraryState.h"
#include "Namespace.h"
#include "Options.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "Supplier.h"
#include "SupplierAisles.h"
#include "TestSupport.h"
#include "Variant.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Error trace lines as message requests: with the error-reporting library loaded they would go
// to its report window instead, so it is set aside while the recorder lives.
class SupplierIngredientsTest : public SessionTest
{
protected:
    // The expected texts depend on both settings: measure system 1 is the metric one that turns
    // pounds into kilograms, and quantity system 2 shows 1 1/2 as 1.5.
    void SetUp() override
    {
        ASSERT_TRUE(m_fixture.logon());
        application().Options()->setMeasureSystem(1);
        application().Options()->setQuantitySystem(2);
    }

    // A failed ASSERT here leaves only this helper. The calling test is marked as failed but runs
    // on.
    void execute(const QString& statement, const QVariantList& parameters = {})
    {
        ASSERT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
    }
    // Takes the largest id in the table as that of the new row, which holds only while new rows
    // get the highest id.
    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        execute(statement, parameters);
        return database()->GetMax(table, QStringLiteral("id"));
    }
    qint32 aisle(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO departments (name) VALUES (?)"), {name},
                      QStringLiteral("departments"));
    }
    // An ingredient, bought by the can when `byTheCan`, shelved in `aisleId`.
    qint32 ingredient(const QString& name, bool byTheCan, qint32 aisleId = 0)
    {
        const qint32 id =
            insert(QStringLiteral("INSERT INTO ingredients (name, department_id) VALUES (?, ?)"),
                   {name, aisleId}, QStringLiteral("ingredients"));
        // One can weighs 400 g and costs 1.2. This default measure is what lets a save fill in the
        // ingredient's pantry levels; an ingredient without it keeps them empty.
        if (byTheCan) {
            execute(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                                   "actualunit_id, weight, cost, default_yn) "
                                   "VALUES (?, ?, ?, 400, 1.2, 1)"),
                    {id, Can, Gram});
        }
        return id;
    }
    // Id 0 makes a new, unsaved supplier, and a positive id loads a stored one. The caller owns
    // the object, and the pointer is null if the item is not a Supplier.
    std::unique_ptr<Supplier> supplier(qint32 id = 0)
    {
        return std::unique_ptr<Supplier>(
            qobject_cast<Supplier*>(id > 0 ? application().GetItem(twItemType::Supplier, id)
                                           : application().CreateItem(twItemType::Supplier)));
    }
    std::unique_ptr<Supplier> newSupplier(const QString& name)
    {
        auto made = supplier();
        made->setName(name);
        return made;
    }
    // Counts rows in the database, not lines in memory, so flagged lines count until a save has
    // deleted them.
    int storedLines(qint32 supplierId)
    {
        return scalar(
                   database(),
                   QStringLiteral("SELECT COUNT(*) FROM suppliers_ingredients WHERE supp_id = ?"),
                   {supplierId})
            .toInt();
    }
    // The pantry levels and aisle of an ingredient as stored: "unit qty/unit qty/aisle".
    QString storedDefaults(qint32 ingredientId)
    {
        // Each IFNULL is needed because joining text with NULL gives NULL in SQL, which would
        // blank the whole result. An ingredient with no levels in aisle 5 reads "0 /0 /5".
        return scalar(database(),
                      QStringLiteral("SELECT IFNULL(minimum_unit_id, 0) || ' ' || "
                                     "IFNULL(minimum_qty, '') || '/' || IFNULL(reorder_unit_id, 0) "
                                     "|| ' ' || IFNULL(reorder_qty, '') || '/' || "
                                     "IFNULL(department_id, 0) FROM ingredients WHERE id = ?"),
                      {ingredientId})
            .toString();
    }
    void failInsertsInto(const QString& table)
    {
        // RAISE(ABORT) fails the insert itself, so the save meets a real database error halfway.
        // The table name goes in by arg because SQL parameters cannot stand for names.
        execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON %1 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(table));
    }
    // Shares the trigger name with failInsertsInto, so only one of the two can be active at a time
    // and stopFailing can drop either.
    void failDeletesFrom(const QString& table)
    {
        execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON %1 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(table));
    }
    void stopFailing() { execute(QStringLiteral("DROP TRIGGER refuse")); }
};

// Reads the raw field of a line, past the getters that convert for display: "qty" can hold the
// text "1 1/2" while Quantity() returns 1.5.
QVariant column(const SupplierIngredient* line, const char* name)
{
    return line->fields()->Item(QString::fromLatin1(name))->Value();
}

} // namespace

// Tomatoes have a can measure and no aisle; salt has an aisle and no measure. The save must
// therefore fill in the first ingredient and leave the second as it was.
TEST_F(SupplierIngredientsTest, LinesKeepTheirValuesThroughSaveAndLoadAndFillTheIngredientsGaps)
{
    const qint32 frozen = aisle(QStringLiteral("Frozen"));
    const qint32 tins = aisle(QStringLiteral("Tins"));
    const qint32 tomatoes = ingredient(QStringLiteral("Tomatoes"), true);
    const qint32 salt = ingredient(QStringLiteral("Salt"), false, frozen);
    auto shop = newSupplier(QStringLiteral("Corner shop"));
    SupplierIngredients* lines = shop->Ingredients();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->Parent(), shop.get());

    SupplierIngredient* tomatoLine =
        lines->Add(tomatoes, tins, 2.5, QStringLiteral("1 1/2"), Can, QStringLiteral("tomato"));
    ASSERT_TRUE(tomatoLine);
    EXPECT_EQ(tomatoLine->Key(), QStringLiteral("tomato"));
    // Created after the first Add, so it records only what the second Add of the tomatoes changes.
    QSignalSpy changes(tomatoLine, &SupplierIngredient::PropertyChange);
    // No key is passed here, yet the line must still end up with one.
    SupplierIngredient* saltLine = lines->Add(salt, 0, 0.4, 500, Gram);
    ASSERT_TRUE(saltLine);
    EXPECT_FALSE(saltLine->Key().isEmpty());
    // Adding a listed ingredient again updates its line.
    EXPECT_EQ(lines->Add(tomatoes, tins, 3, QStringLiteral("1 1/2"), Can), tomatoLine);
    // The cost goes from 2.5 to 3. Aisle and unit are passed again with the same values and signal
    // nothing.
    EXPECT_EQ(changes.count(), 2); // Cost, Quantity
    EXPECT_EQ(lines->Count(), 2);
    EXPECT_EQ(lines->ItemByIngredientID(salt), saltLine);
    EXPECT_EQ(lines->ItemByIngredientID(999), nullptr);
    EXPECT_EQ(lines->Item(QStringLiteral("tomato")), tomatoLine);
    EXPECT_EQ(lines->Item(7), nullptr);
    EXPECT_EQ(lines->Item(QStringLiteral("nothing")), nullptr);
    // Each aisle the shop did not list is appended once, aisle 0 included.
    SupplierAisles* aisles = shop->Aisles();
    ASSERT_EQ(aisles->Count(), 2);
    // Positions count from 1, in the order in which the aisles were first used.
    EXPECT_EQ(aisles->IndexOfAisle(tins), 1);
    EXPECT_EQ(aisles->IndexOfAisle(0), 2);
    EXPECT_EQ(aisles->item(2)->Order(), 2);

    EXPECT_EQ(tomatoLine->Quantity(), QVariant(1.5));
    EXPECT_EQ(tomatoLine->Capacity(), QStringLiteral("1.5 cans"));
    // Switching the quantity system changes only how the value is shown; the line still holds the
    // text it was given.
    application().Options()->setQuantitySystem(3);
    EXPECT_EQ(tomatoLine->Quantity().toString(), QStringLiteral("1 1/2"));
    application().Options()->setQuantitySystem(2);

    ASSERT_EQ(shop->Save(), twRecordSuccess);
    EXPECT_FALSE(lines->IsChanged());
    EXPECT_EQ(storedLines(shop->ID()), 2);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT COUNT(*) FROM suppliers_departments WHERE supp_id = ?"),
                     {shop->ID()}),
              2);
    // Bought by the can: the tomatoes take the line's levels and aisle; the salt has no
    // measure for grams and keeps its aisle.
    EXPECT_EQ(storedDefaults(tomatoes), QStringLiteral("%1 1 1/2/%1 1 1/2/%2").arg(Can).arg(tins));
    // Salt reads as unit 0 with an empty quantity for both levels, followed by the aisle it was
    // created with.
    EXPECT_EQ(storedDefaults(salt), QStringLiteral("0 /0 /%1").arg(frozen));

    // A second object loaded by id shows what the database holds, not what the first object
    // remembers.
    auto again = supplier(shop->ID());
    SupplierIngredients* read = again->Ingredients();
    ASSERT_EQ(read->Count(), 2);
    SupplierIngredient* tomatoRead = read->ItemByIngredientID(tomatoes);
    ASSERT_TRUE(tomatoRead);
    EXPECT_FALSE(tomatoRead->IsChanged());
    EXPECT_EQ(tomatoRead->Cost(), 3);
    // The typed text and its decimal value are kept side by side: "1 1/2" in qty and 1 + 1/2 = 1.5
    // in qty_dec.
    EXPECT_EQ(column(tomatoRead, "qty").toString(), QStringLiteral("1 1/2"));
    EXPECT_DOUBLE_EQ(column(tomatoRead, "qty_dec").toDouble(), 1.5);
    EXPECT_EQ(tomatoRead->Unit()->ID(), Can);
    EXPECT_EQ(tomatoRead->Aisle()->Name(), QStringLiteral("Tins"));
    EXPECT_EQ(tomatoRead->Ingredient()->Name(), QStringLiteral("Tomatoes"));
    EXPECT_EQ(again->Aisles()->Count(), 2);

    // A new unit or aisle through Add shows at once.
    read->Add(tomatoes, frozen, 3, 2, Gram);
    // The aisle and unit were already read through this line above, so an object kept from the old
    // id would show up here as "Tins" or cans.
    EXPECT_EQ(tomatoRead->Aisle()->Name(), QStringLiteral("Frozen"));
    EXPECT_EQ(tomatoRead->Capacity(), QStringLiteral("2 grams"));
}

// Two pounds are 2 x 0.45359237 = 0.90718474 kg, shown rounded as 0.91.
TEST_F(SupplierIngredientsTest, ALineSoldInPoundsShowsInKilogramsForAMetricUserAndIsNotRewritten)
{
    const qint32 flour = ingredient(QStringLiteral("Flour"), false);
    auto shop = newSupplier(QStringLiteral("Mill"));
    shop->Ingredients()->Add(flour, 0, 1, 2, Pound);
    ASSERT_EQ(shop->Save(), twRecordSuccess);

    auto again = supplier(shop->ID());
    SupplierIngredient* line = again->Ingredients()->item(1);
    // The conversion on loading must not mark the line as changed, or the next save would replace
    // the pounds in the database.
    EXPECT_FALSE(line->IsChanged());
    EXPECT_EQ(line->Unit()->ID(), Kilogram);
    EXPECT_EQ(line->Quantity(), QVariant(0.91));
    EXPECT_EQ(line->Capacity(), QStringLiteral("0.91 kg"));
    // Unrounded in memory, and left alone in the database while nothing changed.
    EXPECT_NEAR(column(line, "qty").toDouble(), 0.90718474, 1e-9);
    ASSERT_EQ(again->Save(), twRecordSuccess);
    // The query has no WHERE, so it relies on the flour line being the only row in the table.
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT qty || ' ' || unit_id FROM suppliers_ingredients")),
              QStringLiteral("2 %1").arg(Pound));
}

TEST_F(SupplierIngredientsTest, AFailedSaveStoresNothingAndKeepsEverythingForTheRetry)
{
    const qint32 tins = aisle(QStringLiteral("Tins"));
    const qint32 beans = ingredient(QStringLiteral("Beans"), true);
    const qint32 corn = ingredient(QStringLiteral("Corn"), false);
    auto shop = newSupplier(QStringLiteral("Market"));
    SupplierIngredient* beanLine = shop->Ingredients()->Add(beans, tins, 0.9, 2, Can);
    SupplierIngredient* cornLine = shop->Ingredients()->Add(corn, tins, 0.7, 1, Can);
    // Fetched before the save, so the same object can be checked after the rollback and again
    // after the retry.
    Ingredient* beanIngredient = beanLine->Ingredient();

    // The shop's aisles are saved after its lines and the ingredients they filled in.
    failInsertsInto(QStringLiteral("suppliers_departments"));
    EXPECT_EQ(shop->Save(), twRecordNotInserted);
    // The id must go back to 0, otherwise the retry would try to update a row that the rollback
    // removed.
    EXPECT_EQ(shop->ID(), 0);
    EXPECT_EQ(scalar(database(), QStringLiteral("SELECT COUNT(*) FROM suppliers_ingredients")), 0);
    EXPECT_EQ(storedDefaults(beans), QStringLiteral("0 /0 /0"));
    // The lines were already written when the save failed. Without a reset id and changed state,
    // the retry would take them for stored.
    for (SupplierIngredient* line : {beanLine, cornLine}) {
        EXPECT_EQ(line->ID(), 0);
        EXPECT_TRUE(line->IsChanged());
    }
    // The ingredient's levels went back with the rollback.
    EXPECT_EQ(beanIngredient->MinimumUnitID(), 0);
    EXPECT_EQ(beanIngredient->ReorderUnitID(), 0);
    EXPECT_EQ(beanIngredient->AisleID(), 0);

    stopFailing();
    ASSERT_EQ(shop->Save(), twRecordSuccess);
    EXPECT_EQ(storedLines(shop->ID()), 2);
    // Two cans for both levels, then the aisle, all taken from the bean line.
    EXPECT_EQ(storedDefaults(beans), QStringLiteral("%1 2/%1 2/%2").arg(Can).arg(tins));
    EXPECT_EQ(beanIngredient->MinimumUnitID(), Can);
}

TEST_F(SupplierIngredientsTest, RemovedLinesLeaveWithTheNextSaveThatSucceeds)
{
    const qint32 rice = ingredient(QStringLiteral("Rice"), false);
    const qint32 oats = ingredient(QStringLiteral("Oats"), false);
    const qint32 milk = ingredient(QStringLiteral("Milk"), false);
    auto shop = newSupplier(QStringLiteral("Grocer"));
    shop->Ingredients()->Add(rice, 0, 1, 1, Kilogram);
    shop->Ingredients()->Add(oats, 0, 1, 1, Kilogram);
    ASSERT_EQ(shop->Save(), twRecordSuccess);

    SupplierIngredients* lines = shop->Ingredients();
    lines->Add(milk, 0, 1, 1, Can);
    lines->Remove(3); // never stored: gone at once
    lines->Remove(1);
    // An unknown key and a position past the end are both ignored.
    lines->Remove(QStringLiteral("no such key"));
    lines->Remove(9);
    // Rice is stored, so it is only flagged and still counts: rice and oats make 2.
    ASSERT_EQ(lines->Count(), 2);
    EXPECT_TRUE(lines->item(1)->ToDelete());

    failDeletesFrom(QStringLiteral("suppliers_ingredients"));
    // The supplier already has a row, so the failure is reported as not updated instead of not
    // inserted.
    EXPECT_EQ(shop->Save(), twRecordNotUpdated);
    EXPECT_EQ(storedLines(shop->ID()), 2);
    ASSERT_EQ(lines->Count(), 2);
    // The flag has to survive the failed save, since it is all that tells the retry to delete the
    // row.
    EXPECT_TRUE(lines->item(1)->ToDelete());

    stopFailing();
    ASSERT_EQ(shop->Save(), twRecordSuccess);
    ASSERT_EQ(lines->Count(), 1);
    // Once rice is gone, oats moves up from position 2 to 1.
    EXPECT_EQ(lines->item(1)->IngredientID(), oats);
    EXPECT_EQ(scalar(database(),
                     QStringLiteral("SELECT ing_id FROM suppliers_ingredients WHERE supp_id = ?"),
                     {shop->ID()}),
              oats);

    // Adding a flagged ingredient again keeps its line.
    lines->Remove(1);
    EXPECT_EQ(lines->Add(oats, 0, 2, 1, Kilogram), lines->item(1));
    EXPECT_FALSE(lines->item(1)->ToDelete());
    ASSERT_EQ(shop->Save(), twRecordSuccess);
    EXPECT_EQ(storedLines(shop->ID()), 1);
}

TEST_F(SupplierIngredientsTest, AQuantityThatIsNoNumberFailsTheSaveWithATraceAndNothingStored)
{
    const qint32 eggs = ingredient(QStringLiteral("Eggs"), false);
    for (const char* quantity : {"a dozen", "1/0x", "½ box"}) {
        // Names the quantity in every failure message of this round.
        SCOPED_TRACE(quantity);
        auto shop = newSupplier(QStringLiteral("Farm"));
        // Add takes the text as it is; only the save rejects it.
        SupplierIngredient* line =
            shop->Ingredients()->Add(eggs, 0, 3, QString::fromUtf8(quantity), Can);
        ASSERT_TRUE(line);
        {
            // The inner block ends the recorder before the retry, so it covers the failing save
            // alone.
            ErrorTraces traces;
            EXPECT_EQ(shop->Save(), twRecordNotInserted);
            ASSERT_FALSE(traces.messages().isEmpty());
            EXPECT_TRUE(traces.messages().first().text.contains(
                QStringLiteral("SupplierIngredient.Save()")));
        }
        // The supplier's own row must be gone too, though its name was valid.
        EXPECT_EQ(scalar(database(),
                         QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE name = 'Farm'")),
                  0);
        EXPECT_TRUE(line->IsChanged());

        // Corrected, the same line is stored.
        line->setQuantity(12);
        ASSERT_EQ(shop->Save(), twRecordSuccess);
        EXPECT_EQ(storedLines(shop->ID()), 1);
        // The next round saves another "Farm" and expects none after its failed save, so this one
        // has to be cleared away first.
        execute(QStringLiteral("DELETE FROM suppliers_ingredients"));
        execute(QStringLiteral("DELETE FROM suppliers_departments"));
        execute(QStringLiteral("DELETE FROM suppliers"));
    }
}

#pragma pop_macro("EOF")
