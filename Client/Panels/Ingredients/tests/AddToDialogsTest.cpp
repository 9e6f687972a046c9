/*
 * Drives three ingredient dialogs the way a caller does: a test fills a parameter bag, opens a
 * dialog by name, works its controls from a callback while it is open, and then reads the same bag
 * again. The bag carries both input and answer: OK replaces its contents with the answer, Escape
 * leaves it as it was. The returned value is the cancel flag, so false means confirmed. Who sells
 * the flour has to be stored before a dialog opens, because the dialogs build their supplier lists
 * from those rows.
 */
#include "Dialog.h"
#include "FlatButton.h"
#include "IngredientDialogFixture.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "UnitsForm.h"
#include "frmAddToShoppingList.h"
#include "frmAddToSupplier.h"
#include "frmSelectSupplier.h"

#include <Aisle.h>
#include <Conversion.h>
#include <Database.h>
#include <Helper.h>
#include <Ingredient.h>
#include <ModalDialogs.h>
#include <Namespace.h>
#include <Options.h>
#include <Record.h>
#include <Supplier.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

using TW3Lib::Ingredient;

namespace {

// The add-to and select-supplier dialogs through the library's Dialog, on the shipped units
// with a few suppliers, aisles, coupons and shopping lists of their own.
class AddToDialogs : public IngredientDialogTest
{
protected:
    // Suppliers and shopping lists go in out of alphabetical order, so an expected list such as
    // Corner Shop, Deli, Grocer, Market can come only from sorting, not from the order of
    // insertion.
    void SetUp() override
    {
        IngredientDialogTest::SetUp();
        execute(QStringLiteral("INSERT INTO departments (name) VALUES ('Bakery'), ('Dairy'), "
                               "('Produce')"));
        execute(QStringLiteral("INSERT INTO suppliers (name) VALUES ('Market'), ('Corner Shop'), "
                               "('Deli'), ('Grocer')"));
        execute(QStringLiteral("INSERT INTO shopping (name) VALUES ('Weekly'), ('Party')"));
        flour = storedIngredient(QStringLiteral("Flour"));
    }

    // The supplier sells the ingredient, shelved in the aisle.
    void carry(const QString& supplier, const QString& aisle)
    {
        // The price row is fixed at one of unit 125 for a cost of 2. An empty aisle name is stored
        // as department 0, which stands for a supplier that shelves the ingredient nowhere; the
        // shopping list test relies on this for Deli.
        execute(QStringLiteral("INSERT INTO suppliers_ingredients (supp_id, ing_id, "
                               "department_id, unit_id, qty, qty_dec, cost) "
                               "VALUES (?, ?, ?, 125, '1', 1, 2)"),
                {idOf("suppliers", supplier), flour->ID(),
                 aisle.isEmpty() ? QVariant(0) : QVariant(idOf("departments", aisle))});
    }

    // Keeps the order of the box, so comparing the result with a list checks the sorting as well
    // as the content.
    static QStringList entries(QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    // Fails the test when the text is missing instead of passing -1 on, which would clear the
    // selection. The assertion leaves this helper but not its caller, so the caller's next checks
    // still run. The match is exact and case sensitive, which is findText's default.
    static void choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }

    // A pack of two of the first unit the entry offers, costing 3.
    static qint32 enterPack(UnitsForm* units, const QString& quantity = QStringLiteral("2"))
    {
        // A unit that is already selected stays; the first entry is taken only when nothing is
        // selected. A test that needs a particular unit therefore selects it before the call. The
        // returned unit ID lets the test compare it later with the bag.
        units->quantityBox()->setText(quantity);
        if (units->unitList()->currentIndex() < 0)
            units->unitList()->setCurrentIndex(0);
        units->costBox()->setText(LocaleAmounts::plain(3));
        return units->UnitID();
    }

    // The fixture owns the ingredient and the bag holds just a bare pointer to it, so it has to
    // outlive each dialog call. GoogleTest builds a new fixture for each test, so changes to the
    // flour do not reach the next one.
    std::unique_ptr<Ingredient> flour;
};

// Unpacks a record answered through the bag. A value that holds no Record gives -1, so a missing
// or mistyped answer shows up as a failed comparison and not as a null dereference.
qint32 recordId(const QVariant& value)
{
    auto* record = qobject_cast<TW3Lib::Record*>(value.value<QObject*>());
    return record ? record->ID() : -1;
}

} // namespace

TEST_F(AddToDialogs, SupplierDialogOffersTheSuppliersThatDoNotSellTheIngredientYet)
{
    carry(QStringLiteral("Market"), QStringLiteral("Bakery"));
    carry(QStringLiteral("Corner Shop"), QStringLiteral("Dairy"));
    // The ingredient's own aisle differs from the aisles of both carriers, so finding Produce
    // preselected shows that the dialog takes it from the ingredient and not from a supplier row.
    flour->setAisleID(idOf("departments", QStringLiteral("Produce")));
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(flour.get()));
    bag.Add(QStringLiteral("Fluid"), false);
    bag.Add(QStringLiteral("CustomMeasures"), false);
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    qint32 unit = 0;
    EXPECT_FALSE(show<frmAddToSupplier>("AddToSupplier", [&](frmAddToSupplier* window) {
        // Two carriers must give two IDs joined by one comma. A trailing comma would add an empty
        // third part to the split, and the last check names that case directly.
        const QStringList carriers = window->existingIds().split(QLatin1Char(','));
        EXPECT_EQ(carriers.size(), 2) << window->existingIds().toStdString();
        EXPECT_FALSE(window->existingIds().endsWith(QLatin1Char(',')));
        // The shipped supplier of imported wines is a supplier like any other.
        EXPECT_EQ(entries(window->supplierList()),
                  (QStringList{QStringLiteral("Deli"), QStringLiteral("Grocer"),
                               QStringLiteral("Unknown (imported)")}));
        // The supplier is left for the user to choose although the aisle is already filled in, so
        // OK has to stay disabled until a supplier is picked.
        EXPECT_EQ(window->supplierList()->currentIndex(), -1);
        EXPECT_EQ(window->aisleList()->currentText(), QStringLiteral("Produce"));
        UnitsForm* units = window->unitEntry();
        // The unit ID is remembered because the steps below change the quantity several times and
        // have to get back to the same unit.
        unit = enterPack(units);
        EXPECT_FALSE(window->okButton()->Enabled()); // no supplier yet
        choose(window->supplierList(), QStringLiteral("Grocer"));
        EXPECT_TRUE(window->okButton()->Enabled());
        // With supplier, aisle, unit and cost in order, an empty or non-numeric quantity alone is
        // enough to disable OK.
        for (const char* refused : {"", "abc"}) {
            units->quantityBox()->setText(QLatin1String(refused));
            EXPECT_FALSE(window->okButton()->Enabled()) << refused;
        }
        units->quantityBox()->setText(QStringLiteral("1/2"));
        // The unit is looked up by ID and selected again after the quantity changes, so the check
        // does not depend on which entry that change left selected. A fraction such as 1/2 counts
        // as a valid quantity.
        units->unitList()->setCurrentIndex(units->unitList()->findData(unit));
        EXPECT_TRUE(window->okButton()->Enabled());
        // A cost of zero is refused even when everything else is valid; putting 3 back is part of
        // making OK available again.
        units->costBox()->setText(QStringLiteral("0"));
        EXPECT_FALSE(window->okButton()->Enabled());
        units->costBox()->setText(LocaleAmounts::plain(3));
        units->quantityBox()->setText(QStringLiteral("2"));
        units->unitList()->setCurrentIndex(units->unitList()->findData(unit));
        // A failed assertion returns from the callback here, so a disabled OK is not clicked.
        ASSERT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmAddToSupplier.png"));
        window->okButton()->Click();
    }));
    // The order matters as well as the names. Ingredient, Fluid and Caller are gone from the bag,
    // while CustomMeasures stays among the answers.
    QStringList names;
    for (const Parameter& entry : bag)
        names << entry.Name();
    EXPECT_EQ(names, (QStringList{"Supplier", "AisleID", "CustomMeasures", "Quantity", "UnitID",
                                  "Cost", "Weight", "ActualUnitID"}));
    // The supplier comes back as a record object but the aisle and unit as plain IDs, so they are
    // unpacked differently. The quantity is the last one entered, 2, not the 1/2 tried before it.
    EXPECT_EQ(recordId(bag.Item("Supplier").Value()), idOf("suppliers", QStringLiteral("Grocer")));
    EXPECT_EQ(bag.Item("AisleID").Value().toInt(), idOf("departments", QStringLiteral("Produce")));
    EXPECT_EQ(bag.Item("UnitID").Value().toInt(), unit);
    EXPECT_DOUBLE_EQ(bag.Item("Cost").Value().toDouble(), 3);
    EXPECT_EQ(bag.Item("Quantity").Value().toString(), QStringLiteral("2"));
}

TEST_F(AddToDialogs, SupplierDialogWithoutCarriersListsEverySupplierAndWaitsForAnAisle)
{
    // The flour has no aisle and no carrier here, so all five suppliers are offered and neither
    // box starts with a choice.
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(flour.get()));
    bag.Add(QStringLiteral("Fluid"), true);
    bag.Add(QStringLiteral("CustomMeasures"), false);
    EXPECT_TRUE(show<frmAddToSupplier>("AddToSupplier", [&](frmAddToSupplier* window) {
        EXPECT_EQ(entries(window->supplierList()),
                  (QStringList{"Corner Shop", "Deli", "Grocer", "Market", "Unknown (imported)"}));
        EXPECT_EQ(window->aisleList()->currentIndex(), -1);
        // The expected label comes from the same string table as the dialog, by its number, so the
        // check does not depend on the wording. Fluid is true in this test.
        EXPECT_EQ(window->unitEntry()->weightLabel()->text(),
                  window->library().helper()->Translate(20010));
        // The pack and the supplier are complete first, which leaves the aisle as the one thing
        // that can still hold OK back.
        enterPack(window->unitEntry());
        choose(window->supplierList(), QStringLiteral("Deli"));
        EXPECT_FALSE(window->okButton()->Enabled());
        choose(window->aisleList(), QStringLiteral("Bakery"));
        EXPECT_TRUE(window->okButton()->Enabled());
        // Escape is pressed when OK is already enabled, so valid entries must not leak into the
        // bag on cancel.
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 3); // the caller's bag as it was
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Ingredient"));
}

TEST_F(AddToDialogs, SupplierDialogWithoutItsRequiredInputsAnswersCancelled)
{
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(flour.get()));
    bag.Add(QStringLiteral("Fluid"), false);
    // Show is called directly, with no callback to close a window, so the dialog has to refuse and
    // return by itself. The bag must keep its two entries.
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddToSupplier"), &bag)); // no "CustomMeasures"
    EXPECT_EQ(bag.Count(), 2);
    Parameters empty;
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddToShoppingList"), &empty));
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(AddToDialogs, ShoppingListDialogProposesTheReorderQuantityAndFollowsTheSupplier)
{
    // The two carriers differ on purpose: Market has an aisle and gets both coupons below, Deli
    // has neither. Switching between them shows what the dialog refreshes.
    carry(QStringLiteral("Market"), QStringLiteral("Dairy"));
    carry(QStringLiteral("Deli"), QString());
    execute(
        QStringLiteral("INSERT INTO suppliers_coupons (name, supp_id) VALUES ('SAVE5', ?), "
                       "('TENOFF', ?)"),
        {idOf("suppliers", QStringLiteral("Market")), idOf("suppliers", QStringLiteral("Market"))});
    // Unit 125 and quantity 3 are what the unit entry must propose on opening. They also lead to
    // the capacity text checked at the end, 3 cans.
    flour->setReorderUnitID(125);
    flour->setReorderQuantity(QStringLiteral("3"));
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(flour.get()));
    bag.Add(QStringLiteral("MeasureSystem"), 1);
    bag.Add(QStringLiteral("CustomMeasures"), false);
    bag.Add(QStringLiteral("OverrideInventory"), true);
    // Bakery is just the starting aisle. Neither carrier shelves the flour there, so a later
    // change of aisle must come from the chosen supplier.
    bag.Add(QStringLiteral("AisleID"), idOf("departments", QStringLiteral("Bakery")));
    EXPECT_FALSE(show<frmAddToShoppingList>("AddToShoppingList", [&](frmAddToShoppingList* window) {
        Resource::Helper* helper = window->library().helper();
        EXPECT_EQ(window->windowTitle(), helper->Translate(8018));
        EXPECT_EQ(entries(window->shoppingLists()), (QStringList{"Party", "Weekly"}));
        EXPECT_EQ(window->shoppingLists()->currentIndex(), -1);
        EXPECT_EQ(entries(window->supplierList()).size(), 5); // the shipped supplier too
        EXPECT_EQ(window->supplierList()->currentIndex(), -1);
        EXPECT_EQ(window->aisleList()->currentText(), QStringLiteral("Bakery"));
        UnitsForm* units = window->unitEntry();
        EXPECT_EQ(units->UnitID(), 125);
        EXPECT_EQ(units->Quantity().toString(), QStringLiteral("3"));
        EXPECT_EQ(window->note()->text(), helper->Translate(8180));
        EXPECT_EQ(units->Cost().toDouble(), 0.0); // the dialog fills in no cost
        // Override only with a weight in an actual unit.
        EXPECT_FALSE(window->overrideBox()->isEnabled());

        // Ticked, the list holds the carriers, and the first one is chosen.
        QTest::mouseClick(window->carriersOnly(), Qt::LeftButton, {},
                          QPoint(8, window->carriersOnly()->height() / 2));
        // The click lands 8 pixels from the left edge at half height, on the check box itself; Qt
        // ignores clicks in the empty space beside the box and its label.
        ASSERT_TRUE(window->carriersOnly()->isChecked());
        // The list shrinks from five suppliers to two, and Deli comes first by name even though
        // Market was stored first.
        EXPECT_EQ(entries(window->supplierList()), (QStringList{"Deli", "Market"}));
        EXPECT_EQ(window->supplierList()->currentText(), QStringLiteral("Deli"));
        // Deli shelves it nowhere: no aisle is chosen.
        EXPECT_EQ(window->aisleList()->currentIndex(), -1);

        // A coupon typed by hand goes in before the supplier changes. The change refills the list
        // with Market's coupons, and the typed text has to survive that.
        window->couponList()->setEditText(QStringLiteral("TYPED"));
        choose(window->supplierList(), QStringLiteral("Market"));
        EXPECT_EQ(window->aisleList()->currentText(), QStringLiteral("Dairy"));
        EXPECT_EQ(entries(window->couponList()), (QStringList{"SAVE5", "TENOFF"}));
        EXPECT_EQ(window->couponList()->currentText(), QStringLiteral("TYPED"));

        units->costBox()->setText(LocaleAmounts::plain(4.5));
        EXPECT_FALSE(window->okButton()->Enabled()); // no list yet
        choose(window->shoppingLists(), QStringLiteral("Weekly"));
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmAddToShoppingList.png"));
        window->okButton()->Click();
    }));
    // Twelve entries in a fixed order. The aisle went in as an ID under AisleID and comes back as
    // a record under Aisle, and Ingredient and MeasureSystem are dropped.
    QStringList names;
    for (const Parameter& entry : bag)
        names << entry.Name();
    EXPECT_EQ(names, (QStringList{"CustomMeasures", "OverrideInventory", "ShoppingList", "Supplier",
                                  "Aisle", "Coupon", "Quantity", "UnitID", "Cost", "Capacity",
                                  "Weight", "ActualUnitID"}));
    EXPECT_FALSE(bag.Item("OverrideInventory").Value().toBool()); // passed True, but disabled
    EXPECT_EQ(recordId(bag.Item("ShoppingList").Value()),
              idOf("shopping", QStringLiteral("Weekly")));
    EXPECT_EQ(recordId(bag.Item("Supplier").Value()), idOf("suppliers", QStringLiteral("Market")));
    EXPECT_EQ(recordId(bag.Item("Aisle").Value()), idOf("departments", QStringLiteral("Dairy")));
    EXPECT_EQ(bag.Item("Coupon").Value().toString(), QStringLiteral("TYPED"));
    EXPECT_EQ(bag.Item("Capacity").Value().toString(), QStringLiteral("3 cans"));
    EXPECT_DOUBLE_EQ(bag.Item("Cost").Value().toDouble(), 4.5);
}

TEST_F(AddToDialogs, ShoppingListCapacityTakesTheAbbreviationOnlyForOne)
{
    // The singular form belongs to a quantity of exactly 1. Both 2 and 1/2 take the plural, so a
    // test for "more than one" would get the fraction wrong.
    const struct
    {
        const char* quantity;
        const char* capacity;
    } cases[] = {{"1", "1 can"}, {"2", "2 cans"}, {"1/2", "1/2 cans"}};
    for (const auto& sample : cases) {
        // The previous round left its twelve answers in the bag, so it is emptied before the
        // inputs go in again.
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(flour.get()));
        bag.Add(QStringLiteral("MeasureSystem"), 1);
        bag.Add(QStringLiteral("OverrideInventory"), false);
        EXPECT_FALSE(
            show<frmAddToShoppingList>("AddToShoppingList", [&](frmAddToShoppingList* window) {
                // Without a reorder unit or measures the note says so.
                EXPECT_EQ(window->note()->text(), window->library().helper()->Translate(8182));
                choose(window->shoppingLists(), QStringLiteral("Party"));
                choose(window->supplierList(), QStringLiteral("Grocer"));
                choose(window->aisleList(), QStringLiteral("Produce"));
                UnitsForm* units = window->unitEntry();
                // Unit 125 is selected before enterPack, which then keeps it instead of falling
                // back to the first entry.
                units->unitList()->setCurrentIndex(units->unitList()->findData(125));
                enterPack(units, QLatin1String(sample.quantity));
                EXPECT_TRUE(window->okButton()->Enabled()) << sample.quantity;
                window->okButton()->Click();
            }));
        // Stops at the first round with a wrong count, before Capacity is looked up in an
        // incomplete bag.
        ASSERT_EQ(bag.Count(), 12) << sample.quantity;
        EXPECT_EQ(bag.Item("Capacity").Value().toString(), QLatin1String(sample.capacity));
    }
}

TEST_F(AddToDialogs, SelectSupplierListsTheSuppliersByNameAndReturnsTheChosenOne)
{
    // Deli is left out, so the three rows expected below are the carriers and not the whole
    // supplier table.
    for (const char* supplier : {"Market", "Corner Shop", "Grocer"})
        carry(QLatin1String(supplier), QString());
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(flour.get()));
    EXPECT_FALSE(show<frmSelectSupplier>("SelectSupplier", [&](frmSelectSupplier* window) {
        vbalGrid* grid = window->supplierGrid();
        // The grid counts rows and columns from 1, so the valid rows here are 1 to 3.
        ASSERT_EQ(grid->Rows(), 3);
        EXPECT_EQ(grid->CellText(1, 1).toString(), QStringLiteral("Corner Shop"));
        EXPECT_EQ(grid->CellText(2, 1).toString(), QStringLiteral("Grocer"));
        EXPECT_EQ(grid->CellText(3, 1).toString(), QStringLiteral("Market"));
        // The column keeps its width.
        const int width = grid->ColumnWidth(1);
        int wider = width + 40;
        bool refused = false;
        // The grid's signal is emitted by hand with pointers to local values. The dialog answers
        // through the last one, and setting it to true refuses the new width.
        emit grid->ColumnWidthChanging(1, &wider, &refused);
        EXPECT_TRUE(refused);
        grid->setSelectedRow(2);
        savePicture(*window, QStringLiteral("frmSelectSupplier.png"));
        window->okButton()->Click();
    }));
    // The ingredient passed in is gone and the chosen supplier is the single entry left; row 2 is
    // Grocer in name order.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(recordId(bag.Item("Supplier").Value()), idOf("suppliers", QStringLiteral("Grocer")));
}

TEST_F(AddToDialogs, SelectSupplierCancelsWithoutAChoiceAndKeepsTheBagOnEscape)
{
    carry(QStringLiteral("Market"), QString());
    carry(QStringLiteral("Deli"), QString());
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(flour.get()));
    EXPECT_TRUE(show<frmSelectSupplier>("SelectSupplier", [](frmSelectSupplier* window) {
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    // Escape kept the ingredient, so the same bag can open the dialog again on the next line.
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_TRUE(show<frmSelectSupplier>("SelectSupplier", [](frmSelectSupplier* window) {
        // Clearing first means that no row is chosen when OK is clicked, whatever the dialog
        // selected on opening.
        window->supplierGrid()->ClearSelection();
        window->okButton()->Click();
    }));
    EXPECT_EQ(bag.Count(), 0); // Select without a row empties the bag
    bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(flour.get()));
    EXPECT_FALSE(show<frmSelectSupplier>("SelectSupplier", [](frmSelectSupplier* window) {
        // A double click confirms without the button. The rows are Deli and Market in name order,
        // so row 2 is Market.
        emit window->supplierGrid()->DblClick(2, 1);
    }));
    EXPECT_EQ(recordId(bag.Item("Supplier").Value()), idOf("suppliers", QStringLiteral("Market")));
}
