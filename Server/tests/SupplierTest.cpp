/*
 * Tests a supplier as a whole against the session database: saving, copying, soft deletion, aisle
 * order, coupons, shopping lists made from its prices, printing, and a retry after a failed save.
 * All but the coupon-state test start from market(), which stores a supplier and hands back its
 * id, and most then load it anew so that they work from stored rows. Stored aisles and coupons
 * leave in two steps, flagged by Remove and deleted by the next successful Save, so list counts
 * and row counts differ in between. Row counts by supplier id show whether related rows were
 * copied, kept or removed.
 */
#include "Supplier.h"
#include "Aisle.h"
#include "Application.h"
#include "Coupon.h"
#include "Database.h"
#include "Document.h"
#include "LibraryState.h"
#include "Options.h"
#include "Registry.h"
#include "SessionFixture.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "SupplierAisle.h"
#include "SupplierAisles.h"
#include "SupplierCoupons.h"
#include "SupplierIngredients.h"
#include "TestSupport.h"
#include "WordDocuments.h"
#include "basServer.h"
#include "twEnums.h"

#include <QDate>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;
using namespace ShippedRows;

namespace {

// Suppliers with their aisles, price list and coupons, over a copy of the shipped database.
class SupplierTest : public SessionTest
{
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
    // insert the id returned is that of an older row.
    qint32 insert(const QString& statement, const QVariantList& parameters, const QString& table)
    {
        EXPECT_TRUE(database()->ExecuteSQL(statement, parameters)) << statement.toStdString();
        return database()->GetMax(table, QStringLiteral("id"));
    }
    qint32 aisle(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO departments (name) VALUES (?)"), {name},
                      QStringLiteral("departments"));
    }
    // A positive id loads the stored supplier, 0 creates an unsaved one; either way the caller
    // owns it.
    std::unique_ptr<Supplier> supplier(qint32 id = 0)
    {
        return std::unique_ptr<Supplier>(
            qobject_cast<Supplier*>(id > 0 ? application().GetItem(twItemType::Supplier, id)
                                           : application().CreateItem(twItemType::Supplier)));
    }
    // Table and condition become part of the SQL text, while values are passed as parameters for
    // the question marks.
    int count(const QString& table, const QString& where, const QVariantList& parameters = {})
    {
        return scalar(database(),
                      QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                          where,
                      parameters)
            .toInt();
    }
    // A stored supplier "Market" with one aisle entry and two coupons.
    qint32 market()
    {
        // Only the id leaves this function. The object is destroyed on return, so callers have to
        // load the supplier again.
        auto shop = supplier();
        shop->setName(QStringLiteral("Market"));
        shop->setContactPerson(QStringLiteral("Ann"));
        // Every call stores another "Dairy" aisle, so tests take its id from the supplier's entry
        // and do not look it up by name.
        shop->Aisles()->Add(aisle(QStringLiteral("Dairy")));
        // The order matters to the tests: SPRING is coupon 1 and has no notes, SUMMER is coupon 2
        // and has some.
        shop->Coupons()->Add(QStringLiteral("SPRING"), QDate(2030, 1, 1));
        shop->Coupons()->Add(QStringLiteral("SUMMER"), QDate(2030, 6, 1),
                             QStringLiteral("Half price"));
        EXPECT_EQ(shop->Save(), 0);
        return shop->ID();
    }
};

} // namespace

TEST_F(SupplierTest, SaveNeedsANameAndStoresTheRowWithItsAislesAndCoupons)
{
    auto shop = supplier();
    QSignalSpy changed(shop.get(), &Supplier::PropertyChange);
    QSignalSpy written(shop.get(), &Supplier::WriteItem);
    shop->setContactPerson(QStringLiteral("Ann"));
    // The signal carries the name "Contact", not that of the setter. Taking it out leaves the
    // later name change in the spy, where it does no harm.
    EXPECT_EQ(changed.takeFirst().at(0).toString(), QStringLiteral("Contact"));
    // A name made of a blank counts as no name.
    shop->setName(QStringLiteral(" "));
    EXPECT_EQ(shop->Save(), twErrSupplierNoName);
    // The name is checked before the write is announced, so listeners hear nothing of a refused
    // save.
    EXPECT_EQ(written.count(), 0);

    const qint32 id = market();
    auto stored = supplier(id);
    EXPECT_EQ(stored->ContactPerson(), QStringLiteral("Ann"));
    EXPECT_FALSE(stored->DateCreated().toString().isEmpty());
    // A supplier saved just once has a creation date but no modification date yet.
    EXPECT_TRUE(stored->DateModified().toString().isEmpty());
    EXPECT_EQ(stored->Aisles()->Count(), 1);
    ASSERT_EQ(stored->Coupons()->Count(), 2);
    EXPECT_EQ(stored->Coupons()->item(2)->Notes(), QStringLiteral("Half price"));
    EXPECT_TRUE(stored->Coupons()->item(1)->Comments().isEmpty());
    // A loaded coupon must lead back to the supplier it was read for.
    EXPECT_EQ(stored->Coupons()->item(1)->Supplier()->ID(), id);
}

TEST_F(SupplierTest, SaveAsCopiesTheCouponsAndAislesAndLeavesTheSourceItsOwn)
{
    const qint32 id = market();
    auto copy = supplier(id);
    // Coupons read before the copy, as the coupon list of the editor does.
    ASSERT_EQ(copy->Coupons()->Count(), 2);
    // The source itself holds the name "Market", so the copy is refused. The next call succeeds
    // with "market", which shows that names differing only in case do not clash here.
    EXPECT_EQ(copy->SaveAs(QStringLiteral("Market")), twRecordNotInserted);
    ASSERT_EQ(copy->SaveAs(QStringLiteral("market")), 0);
    // The object turns into the copy and takes a new id; the source remains only as rows in the
    // database.
    EXPECT_NE(copy->ID(), id);
    // Both sides are counted because coupons that were moved instead of copied would give the copy
    // 2 and leave the source 0.
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {id}), 2);
    EXPECT_EQ(
        count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {copy->ID()}), 2);
    EXPECT_EQ(count(QStringLiteral("suppliers_departments"), QStringLiteral("supp_id = ?"), {id}),
              1);
    EXPECT_EQ(
        count(QStringLiteral("suppliers_departments"), QStringLiteral("supp_id = ?"), {copy->ID()}),
        1);

    // Coupons never read before: the copy still gets its own.
    auto fresh = supplier(id);
    // A SaveAs that copied only what was already in memory would leave this supplier without
    // coupons.
    ASSERT_EQ(fresh->SaveAs(QStringLiteral("Third")), 0);
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {id}), 2);
    EXPECT_EQ(
        count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {fresh->ID()}),
        2);
}

TEST_F(SupplierTest, DeleteIsSoftAndNeverTouchesTheSupplierOfImportedWines)
{
    const qint32 id = market();
    auto shop = supplier(id);
    EXPECT_EQ(shop->Delete(), 0);
    EXPECT_EQ(count(QStringLiteral("suppliers"), QStringLiteral("id = ? AND deleted_yn = 1"), {id}),
              1);
    // The coupons stay: a soft delete tests and removes nothing.
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {id}), 2);

    // Supplier 661 is the shipped one that imported wines belong to, so its deletion must be
    // refused.
    auto imported = supplier(661);
    QSignalSpy asked(imported.get(), &Supplier::BeforeDelete);
    EXPECT_EQ(imported->Delete(), twRecordNotDeleted);
    // BeforeDelete goes out once even though the deletion is then refused.
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(count(QStringLiteral("suppliers"), QStringLiteral("id = 661 AND deleted_yn = 0")), 1);
    // A supplier that was never saved has no row to mark as deleted.
    EXPECT_EQ(supplier()->Delete(), twRecordNotDeleted);
}

TEST_F(SupplierTest, AislesAreOrderedByByteWrapAroundAndRemovedOnlyBySave)
{
    const qint32 id = market();
    auto shop = supplier(id);
    SupplierAisles* aisles = shop->Aisles();
    const qint32 dairy = aisles->item(1)->AisleID();
    EXPECT_TRUE(shop->HasAisle(dairy));
    EXPECT_EQ(aisles->item(1)->Aisle()->Name(), QStringLiteral("Dairy"));
    // The same aisle again updates its entry, 0 included.
    EXPECT_EQ(aisles->Add(dairy, 0), aisles->item(1));
    EXPECT_EQ(aisles->item(1)->Order(), 0);
    // Adds 254 aisles to the one already listed, which makes 255 entries and brings the order up
    // to the largest value a byte can hold.
    for (int number = 2; number <= 255; ++number)
        aisles->Add(aisle(QStringLiteral("Aisle %1").arg(number)));
    ASSERT_EQ(aisles->Count(), 255);
    EXPECT_EQ(aisles->item(255)->Order(), 255);
    SupplierAisle* wrapped = aisles->Add(aisle(QStringLiteral("One too many")));
    ASSERT_TRUE(wrapped);
    // The next order would be 256, which does not fit in a byte and comes out as 0. The entry is
    // still added.
    EXPECT_EQ(wrapped->Order(), 0);

    // A stored entry stays listed, flagged, until the save.
    aisles->Remove(1);
    EXPECT_EQ(aisles->Count(), 256);
    ASSERT_EQ(shop->Save(), 0);
    // Of the 256 entries one was flagged, so 255 remain after the save.
    EXPECT_EQ(aisles->Count(), 255);
    // The count in memory does not tell which entry went; this looks for Dairy's own row.
    EXPECT_EQ(count(QStringLiteral("suppliers_departments"),
                    QStringLiteral("supp_id = ? AND department_id = ?"), {id, dairy}),
              0);
}

TEST_F(SupplierTest, CouponsAreDeletedForGoodAndAskFirst)
{
    const qint32 id = market();
    auto shop = supplier(id);
    Coupon* spring = shop->Coupons()->item(1);
    // The handler answers through the pointer: setting it to true stops the deletion, and Delete()
    // then returns false.
    QObject::connect(spring, &Coupon::BeforeDelete, [](QObject*, bool* cancel) { *cancel = true; });
    EXPECT_FALSE(spring->Delete());
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {id}), 2);

    // A never-stored coupon goes at once, without an event; a stored one at the save.
    Coupon* added = shop->Coupons()->Add(QStringLiteral("AUTUMN"), QDate(2030, 9, 1));
    QSignalSpy asked(added, &Coupon::BeforeDelete);
    EXPECT_TRUE(added->Delete());
    EXPECT_EQ(asked.count(), 0);
    shop->Coupons()->Remove(3);
    // The new coupon is gone without a save, leaving the two stored ones.
    EXPECT_EQ(shop->Coupons()->Count(), 2);
    // SUMMER is stored, so it stays in the list with a flag until the save below.
    shop->Coupons()->Remove(2);
    EXPECT_EQ(shop->Coupons()->Count(), 2);
    ASSERT_EQ(shop->Save(), 0);
    EXPECT_EQ(shop->Coupons()->Count(), 1);
    // SPRING is the one left, since its deletion was cancelled above.
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {id}), 1);

    // A coupon saved on its own announces the write.
    std::unique_ptr<Coupon> single(
        qobject_cast<Coupon*>(application().CreateItem(twItemType::Coupon)));
    ASSERT_TRUE(single);
    QSignalSpy written(single.get(), &Coupon::WriteItem);
    single->setCode(QStringLiteral("WINTER"));
    // Links the coupon to the supplier without going through the supplier's list. The count below
    // finds the row by this link: SPRING and WINTER make 2.
    single->setSupplier(shop.get());
    EXPECT_TRUE(single->Save());
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {id}), 2);
}

TEST_F(SupplierTest, APriceListBecomesAShoppingListBoughtHere)
{
    const qint32 id = market();
    const qint32 rice = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Rice')"), {},
                               QStringLiteral("ingredients"));
    auto shop = supplier(id);
    const qint32 dairy = shop->Aisles()->item(1)->AisleID();
    // One kilogram of rice at 2.5, in the Dairy aisle. The shopping list takes its line from this
    // entry.
    shop->Ingredients()->Add(rice, dairy, 2.5, 1, Kilogram);
    ASSERT_EQ(shop->Save(), 0);
    EXPECT_TRUE(shop->HasIngredient(rice));
    EXPECT_EQ(shop->GetIngredientAisle(rice)->ID(), dairy);

    // A supplier with nothing on its price list gives no shopping list but a null pointer.
    EXPECT_FALSE(supplier()->CreateShoppingList(QStringLiteral("Nothing")));
    // The caller owns the returned list.
    std::unique_ptr<ShoppingList> list(
        shop->CreateShoppingList(QStringLiteral("From the market"), QDate(2030, 2, 1)));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->CategoryID(), 123);
    ASSERT_EQ(list->Ingredients()->Count(), 1);
    // The line carries over both the supplier and the aisle of the price list entry.
    EXPECT_EQ(list->Ingredients()->item(1)->SupplierID(), id);
    EXPECT_EQ(list->Ingredients()->item(1)->AisleID(), dairy);
    // The calendar refers to its entries by table name and id, so both are needed to find the one
    // for this list.
    EXPECT_EQ(count(QStringLiteral("calendar"),
                    QStringLiteral("parent_table = 'shopping' AND parent_id = ?"), {list->ID()}),
              1);
}

TEST_F(SupplierTest, TheSuppliersPriceStaysOnTheListWhenThePurchaseMeasureHasNone)
{
    // Butter is bought 4 sticks at a time, and its stick measure (113 g) has no price.
    const qint32 butter =
        insert(QStringLiteral("INSERT INTO ingredients (name, reorder_qty, reorder_unit_id) VALUES "
                              "('Butter', '4', ?)"),
               {Stick}, QStringLiteral("ingredients"));
    // The cost of 0 is the point of this test: it must not replace the price the supplier asks.
    insert(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                          "actualunit_id, weight, cost) VALUES (?, ?, ?, 113, 0)"),
           {butter, Stick, Gram}, QStringLiteral("ingredients_measures"));
    auto shop = supplier(market());
    const qint32 dairy = shop->Aisles()->item(1)->AisleID();
    // The supplier sells 4 sticks, listed at 3.6.
    shop->Ingredients()->Add(butter, dairy, 3.6, 4, Stick);
    ASSERT_EQ(shop->Save(), 0);
    std::unique_ptr<ShoppingList> list(shop->CreateShoppingList(QStringLiteral("Butter run")));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Ingredients()->Count(), 1);
    ShoppingListIngredient* line = list->Ingredients()->item(1);
    EXPECT_EQ(line->UnitID(), Stick);
    EXPECT_DOUBLE_EQ(line->QuantityDecimal(), 4);
    // Four sticks of 113 g weigh 452 g.
    EXPECT_DOUBLE_EQ(line->Weight(), 4 * 113);
    EXPECT_DOUBLE_EQ(line->Cost(), 3.6);
    // The cost applies to each stick, so the total is 4 x 3.6 = 14.4.
    EXPECT_DOUBLE_EQ(line->Total(), 4 * 3.6);
}

TEST_F(SupplierTest, TheSheetPrintsContactPriceListAndAislesInTheirOrder)
{
    // Sets the folder for templates to the one in the source tree before anything is printed.
    Platform::Registry::write(Options::HKLM, library().SettingsKey + QStringLiteral("\\Paths"),
                              QStringLiteral("Templates"),
                              TestSupport::sourcePath(QStringLiteral("Data/Templates/")));
    QStringList events;
    const QString file = m_fixture.dataFolder() + QStringLiteral("/market.doc");
    // The handler supplies the output file through the name pointer and notes the number of steps
    // announced.
    QObject::connect(&application(), &Application::BeforePrint,
                     [&](int, QString* Name, qint32 Max, bool*) {
                         events << QStringLiteral("Before %1").arg(Max);
                         *Name = file;
                     });
    QObject::connect(&application(), &Application::PrintProgress,
                     [&](qint32 Progress, bool*) { events << QString::number(Progress); });
    auto shop = supplier(market());
    // Without a template the print stops before the first event, so no listener is asked for a
    // file name.
    EXPECT_EQ(shop->PrintTo(twPrintToFile), twErrPrintNoTemplate);
    EXPECT_TRUE(events.isEmpty());

    const qint32 rice = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Rice')"), {},
                               QStringLiteral("ingredients"));
    shop->Ingredients()->Add(rice, 0, 4.5, 1, Kilogram);
    // Order 0 places Bakery ahead of Dairy although it was added later; the check of the printed
    // text below depends on that.
    shop->Aisles()->Add(aisle(QStringLiteral("Bakery")), 0)->setOrder(0);
    shop->setTemplate(TestSupport::sourcePath(QStringLiteral("Data/Templates/Supplier.dot")));
    ASSERT_EQ(shop->Save(), 0);
    ASSERT_EQ(shop->PrintTo(twPrintToFile), twErrSuccess);
    // Six steps are announced, and then each one reports its number exactly once.
    EXPECT_EQ(events, QStringList({"Before 6", "1", "2", "3", "4", "5", "6"}));
    std::unique_ptr<Documents::Document> saved = Documents::Document::open(file);
    ASSERT_TRUE(saved);
    const QString text = saved->text();
    qsizetype from = 0;
    for (const QString& part :
         {QStringLiteral("Market"), QStringLiteral("Ann"), QStringLiteral("Rice"),
          QStringLiteral("Bakery"), QStringLiteral("Dairy")}) {
        // Each search starts behind the previous find, so a part printed too early counts as
        // missing. When one is not found, the start stays put and the remaining parts are still
        // checked.
        const qsizetype at = text.indexOf(part, from);
        EXPECT_GE(at, 0) << part.toStdString() << " missing or out of order";
        if (at >= 0)
            from = at + part.size();
    }
    basServer::QuitWord(true);
}

TEST_F(SupplierTest, AFailedSaveKeepsTheCouponsItWasToDeleteAndARetryDeletesThem)
{
    const qint32 id = market();
    auto shop = supplier(id);
    // Coupon 1 is SPRING. It is stored, so this only flags it.
    shop->Coupons()->Remove(1);
    // The coupon's row goes first; the save fails later, on a coupon it cannot store.
    shop->Coupons()->Add(QStringLiteral("AUTUMN"), QDate(2030, 9, 1));
    // The trigger has to come after market(), whose own coupons could not be stored otherwise.
    ASSERT_TRUE(database()->ExecuteSQL(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON suppliers_coupons "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_NE(shop->Save(), 0);
    // The rollback brings back SPRING's row, so SPRING and SUMMER are both stored again.
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {id}), 2);
    // In memory there are three: SPRING still flagged, SUMMER, and the unsaved AUTUMN.
    ASSERT_EQ(shop->Coupons()->Count(), 3);
    EXPECT_TRUE(shop->Coupons()->item(1)->ToDelete());

    ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DROP TRIGGER refuse")));
    ASSERT_EQ(shop->Save(), 0);
    EXPECT_EQ(shop->Coupons()->Count(), 2);
    // The number of rows is 2 before and after the retry, because AUTUMN takes SPRING's place.
    // Only the search by name below proves the deletion.
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("supp_id = ?"), {id}), 2);
    EXPECT_EQ(count(QStringLiteral("suppliers_coupons"), QStringLiteral("name = 'SPRING'")), 0);
}

// Each state the coupon advisor asks about, alone on a coupon; an expiry later today counts as
// expired (the date is compared without its time), one tomorrow does not.
TEST_F(SupplierTest, TheCouponStatesAreFoundEachOnItsOwn)
{
    // Late in the day, so that at most hours the time is still ahead and a comparison including
    // the time would call the coupon valid.
    const QDateTime laterToday(QDate::currentDate(), QTime(23, 30));
    // One coupon row and the answer expected for it. An empty QVariant is stored as NULL, which is
    // how "unknown" and "no expiry" get into the table.
    struct CouponCase
    {
        const char* what;
        QVariant flagged;
        QVariant used;
        QVariant expires;
        qint32 shoppingId;
        int foundAs; // the state that finds it, 0 for none
    };
    // Stands in the coupon row as a plain number; this test creates no shopping list for it.
    const qint32 listId = 7;
    // The used coupon is on a list as well, yet only state 2 may find it. With used left NULL the
    // same list id is found by state 4 instead.
    for (const CouponCase& coupon :
         {CouponCase{"flagged", 1, 0, QVariant(), 0, 1},
          CouponCase{"used", 0, 1, QVariant(), listId, 2},
          CouponCase{"expires later today", 0, 0, laterToday, 0, 3},
          CouponCase{"expires tomorrow", 0, 0, laterToday.addDays(1), 0, 0},
          CouponCase{"on a list, used unknown", 0, QVariant(), QVariant(), listId, 4},
          CouponCase{"not on a list", 0, 0, QVariant(), 0, 0}}) {
        // HasCoupons is asked about a state and not about a supplier, so any coupon left over
        // could answer for the one under test.
        ASSERT_TRUE(database()->ExecuteSQL(QStringLiteral("DELETE FROM suppliers_coupons")));
        insert(QStringLiteral("INSERT INTO suppliers_coupons (name, flag_yn, used_yn, "
                              "date_expires, shopping_id) VALUES ('C', ?, ?, ?, ?)"),
               {coupon.flagged, coupon.used, coupon.expires, coupon.shoppingId},
               QStringLiteral("suppliers_coupons"));
        // All four states are asked for each coupon, so one found under a second state fails too.
        // A foundAs of 0 matches no state and expects false four times.
        for (int state = 1; state <= 4; ++state)
            EXPECT_EQ(application().HasCoupons(state), state == coupon.foundAs)
                << coupon.what << ", state " << state;
    }
}
