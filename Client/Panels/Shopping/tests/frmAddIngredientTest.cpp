#include "frmAddIngredient.h"
#include "NewIngredientParentPanel.h"
#include "ShoppingPanelFixture.h"

#include <Aisle.h>
#include <FlatButton.h>
#include <Results.h>
#include <SortedComboBox.h>
#include <Supplier.h>
#include <TypeAheadCombo.h>
#include <UnitsForm.h>
#include <Variant.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using pnlShopping::frmAddIngredient;

namespace {

// Two aisles, two suppliers (the market sells the oats in its dairy aisle, and has coupons),
// and ingredients whose names start alike.
class ShopItemDialogTest : public ShoppingPanelTest
{
protected:
    void SetUp() override
    {
        ShoppingPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        dairy = insert(QStringLiteral("INSERT INTO departments (name) VALUES ('Dairy')"),
                       QStringLiteral("departments"));
        bakery = insert(QStringLiteral("INSERT INTO departments (name) VALUES ('Bakery')"),
                        QStringLiteral("departments"));
        market = insert(QStringLiteral("INSERT INTO suppliers (name) VALUES ('Market')"),
                        QStringLiteral("suppliers"));
        corner = insert(QStringLiteral("INSERT INTO suppliers (name) VALUES ('Corner shop')"),
                        QStringLiteral("suppliers"));
        oats = ingredientIn(QStringLiteral("Oats"), bakery);
        oatMilk = ingredientIn(QStringLiteral("Oat milk"), 0);
        execute(QStringLiteral("INSERT INTO suppliers_ingredients (supp_id, ing_id, department_id) "
                               "VALUES (?, ?, ?), (?, ?, 0)"),
                {market, oats, dairy, corner, oatMilk});
        execute(QStringLiteral("INSERT INTO suppliers_coupons (name, supp_id) VALUES "
                               "('OATS10', ?), ('2FOR1', ?)"),
                {market, market});
    }

    qint32 ingredientIn(const QString& name, qint32 aisle)
    {
        return insert(QStringLiteral("INSERT INTO ingredients (name, department_id) VALUES (?, ?)"),
                      QStringLiteral("ingredients"), {name, aisle});
    }

    void addingBag(QObject* parent = nullptr)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Ingredients"),
                QVariant::fromValue<QObject*>(application().Ingredients()));
        bag.Add(QStringLiteral("MeasureSystem"), 1);
        bag.Add(QStringLiteral("CustomMeasures"), false);
        bag.Add(QStringLiteral("OverrideInventory"), true);
        bag.Add(QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(parent));
    }

    // Types into the ingredient box and leaves it for the supplier list.
    static void typeAndLeave(frmAddIngredient* w, const QString& text)
    {
        w->ingredientBox()->setFocus();
        QTest::keyClicks(w->ingredientBox(), text);
        w->supplierList()->setFocus();
    }
    static void choose(QComboBox* list, const QString& entry)
    {
        const int index = list->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    void amount(frmAddIngredient* w, const QVariant& quantity, double cost)
    {
        w->unitEntry()->setUnitID(unit);
        w->unitEntry()->setQuantity(quantity);
        w->unitEntry()->setCost(cost);
        Q_EMIT w->unitEntry()->SetButtons();
    }
    static QStringList entries(QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    QStringList bagNames() const
    {
        QStringList names;
        for (int i = 1; i <= bag.Count(); ++i)
            names << bag.Item(i).Name();
        return names;
    }
    template <class Record> Record* answered(const char* name)
    {
        return qobject_cast<Record*>(bag.valueOr(QLatin1String(name)).value<QObject*>());
    }

    // The shipped database's own supplier is listed beside the fixture's.
    const QStringList everySupplier{"Corner shop", "Market", "Unknown (imported)"};
    qint32 dairy = 0, bakery = 0, market = 0, corner = 0, oats = 0, oatMilk = 0;
};

// A line made from typed text: completion, the ingredient's aisle, then the supplier's aisle
// for it and its coupons with the typed coupon kept; OK hands everything back in its order.
TEST_F(ShopItemDialogTest, AddingHandsBackTheLineInItsOrder)
{
    addingBag();
    EXPECT_FALSE(show<frmAddIngredient>("AddIngredient", [this](frmAddIngredient* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Add to Shopping List"));
        EXPECT_EQ(w->okButton()->Caption(), QStringLiteral("Add"));
        EXPECT_EQ(entries(w->supplierList()), everySupplier);
        EXPECT_EQ(w->supplierList()->currentIndex(), -1);
        EXPECT_EQ(w->aisleList()->currentIndex(), -1);
        w->ingredientBox()->setFocus();
        QTest::keyClicks(w->ingredientBox(), QStringLiteral("oats"));
        EXPECT_EQ(w->ingredientBox()->currentText(), QStringLiteral("Oats"));
        w->supplierList()->setFocus();
        ASSERT_NE(w->chosenIngredient(), nullptr);
        EXPECT_EQ(w->chosenIngredient()->ID(), oats);
        EXPECT_EQ(w->aisleList()->currentText(), QStringLiteral("Bakery"));
        EXPECT_EQ(w->note()->text(), w->services().text(8182));
        w->couponList()->setEditText(QStringLiteral("MY-OWN"));
        choose(w->supplierList(), QStringLiteral("Market"));
        EXPECT_EQ(w->aisleList()->currentText(), QStringLiteral("Dairy"))
            << "the market keeps the oats in its dairy aisle";
        EXPECT_EQ(entries(w->couponList()), (QStringList{"2FOR1", "OATS10"}));
        EXPECT_EQ(w->couponList()->currentText(), QStringLiteral("MY-OWN"));
        amount(w, 1, 2.5);
        ASSERT_TRUE(w->okButton()->Enabled());
        EXPECT_FALSE(w->overrideBox()->isEnabled()) << "no package weight";
        TestSupport::savePicture(*w, QStringLiteral("shopping_item_dialog.png"));
        w->okButton()->Click();
    }));
    EXPECT_EQ(bagNames(), (QStringList{"Ingredient", "CustomMeasures", "OverrideInventory",
                                       "Supplier", "Aisle", "Coupon", "Quantity", "UnitID", "Cost",
                                       "Capacity", "Weight", "ActualUnitID"}));
    ASSERT_NE(answered<TW3Lib::Ingredient>("Ingredient"), nullptr);
    EXPECT_EQ(answered<TW3Lib::Ingredient>("Ingredient")->ID(), oats);
    ASSERT_NE(answered<TW3Lib::Supplier>("Supplier"), nullptr);
    EXPECT_EQ(answered<TW3Lib::Supplier>("Supplier")->ID(), market);
    ASSERT_NE(answered<TW3Lib::Aisle>("Aisle"), nullptr);
    EXPECT_EQ(answered<TW3Lib::Aisle>("Aisle")->ID(), dairy);
    EXPECT_EQ(Vb::CStr(bag.valueOr(QStringLiteral("Coupon"))), QStringLiteral("MY-OWN"));
    EXPECT_EQ(Vb::CStr(bag.valueOr(QStringLiteral("Capacity"))), QStringLiteral("1 bg"));
    EXPECT_EQ(Vb::CDbl(bag.valueOr(QStringLiteral("Cost"))), 2.5);
    EXPECT_FALSE(Vb::CBool(bag.valueOr(QStringLiteral("OverrideInventory"))))
        << "ticked by the caller, but disabled without a package";
    EXPECT_EQ(application().Ingredients()->Filter(), QStringLiteral("0"))
        << "the shared list is whole again";
}

// OK waits for the ingredient, a unit and a quantity that reads, nothing else: a cook who has
// entered no shop, no aisle and no price still buys things. A supplier that sells the
// ingredient without an aisle for it leaves no aisle chosen; one that does not sell it keeps
// the aisle. Two bags give "bags" as the capacity.
TEST_F(ShopItemDialogTest, OkWaitsForTheIngredientAUnitAndAQuantityOnly)
{
    addingBag();
    EXPECT_FALSE(show<frmAddIngredient>("AddIngredient", [this](frmAddIngredient* w) {
        EXPECT_FALSE(w->okButton()->Enabled()) << "no ingredient";
        typeAndLeave(w, QStringLiteral("Oat m"));
        ASSERT_EQ(w->ingredientBox()->currentText(), QStringLiteral("Oat milk"));
        amount(w, 2, 0);
        EXPECT_TRUE(w->okButton()->Enabled()) << "a cost of 0, no aisle and no shop";
        w->unitEntry()->setUnitID(0);
        Q_EMIT w->unitEntry()->SetButtons();
        EXPECT_FALSE(w->okButton()->Enabled()) << "no unit";
        amount(w, 2, 1.2);
        choose(w->aisleList(), QStringLiteral("Bakery"));
        choose(w->supplierList(), QStringLiteral("Market"));
        EXPECT_EQ(w->aisleList()->currentText(), QStringLiteral("Bakery"))
            << "the market does not sell oat milk";
        choose(w->supplierList(), QStringLiteral("Corner shop"));
        EXPECT_EQ(w->aisleList()->currentIndex(), -1) << "the corner shop has no aisle for it";
        EXPECT_TRUE(w->okButton()->Enabled()) << "no aisle";
        choose(w->aisleList(), QStringLiteral("Dairy"));
        w->unitEntry()->setQuantity(QStringLiteral("lots"));
        Q_EMIT w->unitEntry()->SetButtons();
        EXPECT_FALSE(w->okButton()->Enabled()) << "a quantity that does not read";
        amount(w, 2, 1.2);
        w->okButton()->Click();
    }));
    EXPECT_EQ(Vb::CStr(bag.valueOr(QStringLiteral("Capacity"))), QStringLiteral("2 bags"));
    EXPECT_EQ(answered<TW3Lib::Aisle>("Aisle")->ID(), dairy);
}

// The first character is only itself: "%", "_" and "'" list the names that begin with them and
// nothing else, and the shared list of ingredients is never narrowed.
TEST_F(ShopItemDialogTest, TypedCharactersAreNeverPatterns)
{
    for (const char* name : {"%Sugar", "_Under", "'Nduja", "Salt", "*Star"})
        ingredientIn(QString::fromUtf8(name), 0);
    const int all = application().Ingredients()->Count();
    const std::vector<std::pair<QString, QStringList>> cases = {
        {QStringLiteral("%"), {"%Sugar"}}, {QStringLiteral("_"), {"_Under"}},
        {QStringLiteral("'"), {"'Nduja"}}, {QStringLiteral("*"), {"*Star"}},
        {QStringLiteral("s"), {"Salt"}},
    };
    for (const auto& [typed, listed] : cases) {
        addingBag();
        show<frmAddIngredient>("AddIngredient", [&](frmAddIngredient* w) {
            w->ingredientBox()->setFocus();
            QTest::keyClicks(w->ingredientBox(), typed);
            EXPECT_EQ(entries(w->ingredientBox()), listed) << typed.toStdString();
            EXPECT_EQ(application().Ingredients()->Count(), all) << typed.toStdString();
            w->cancelButton()->Click();
        });
    }
}

// A name made of digits is a name: it chooses the ingredient of that name, never the one whose
// id it is; an exact name in another case is selected once the leave is over.
TEST_F(ShopItemDialogTest, TypedNamesMatchTextsOnly)
{
    const qint32 numbered = ingredientIn(QString::number(oats), 0);
    addingBag();
    show<frmAddIngredient>("AddIngredient", [&](frmAddIngredient* w) {
        typeAndLeave(w, QString::number(oats));
        ASSERT_NE(w->chosenIngredient(), nullptr);
        EXPECT_EQ(w->chosenIngredient()->ID(), numbered);

        w->ingredientBox()->setFocus();
        w->ingredientBox()->lineEdit()->selectAll();
        QTest::keyClicks(w->ingredientBox(), QStringLiteral("o")); // lists the names with "o"
        w->ingredientBox()->setCurrentIndex(-1);
        w->ingredientBox()->setEditText(QStringLiteral("oat MILK"));
        w->supplierList()->setFocus();
        ASSERT_NE(w->chosenIngredient(), nullptr);
        EXPECT_EQ(w->chosenIngredient()->ID(), oatMilk);
        EXPECT_TRUE(w->reselectPending());
        QTRY_COMPARE(w->ingredientBox()->currentText(), QStringLiteral("Oat milk"));
        w->cancelButton()->Click();
    });
}

// An unknown name asks the parent panel for the ingredient add dialog with that name: a
// cancel keeps the focus in the box and makes nothing; an answer is stored and chosen, its
// aisle preselected; a name the ingredient cannot be stored under is told and chosen nowhere.
TEST_F(ShopItemDialogTest, AnUnknownNameMakesTheIngredientThroughTheParentPanel)
{
    NewIngredientParentPanel parent;
    addingBag(&parent);
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM ingredients"));
    show<frmAddIngredient>("AddIngredient", [&](frmAddIngredient* w) {
        typeAndLeave(w, QStringLiteral("Quinoa"));
        EXPECT_EQ(parent.requests, QStringList{"FormAddNewIngredient 0 Quinoa"}); // add mode
        QTRY_VERIFY(w->ingredientBox()->hasFocus() || w->ingredientBox()->lineEdit()->hasFocus());
        EXPECT_EQ(w->chosenIngredient(), nullptr);

        parent.answer = {{{QStringLiteral("Ingredient"), QStringLiteral("Quinoa")},
                          {QStringLiteral("Type"), QStringLiteral("2")},
                          {QStringLiteral("Alcohol"), 0},
                          {QStringLiteral("Favorite"), true},
                          {QStringLiteral("Aisle"), dairy},
                          {QStringLiteral("Location"), 0},
                          {QStringLiteral("Category"), -1}}};
        w->supplierList()->setFocus();
        ASSERT_NE(w->chosenIngredient(), nullptr);
        EXPECT_EQ(w->chosenIngredient()->Name(), QStringLiteral("Quinoa"));
        EXPECT_TRUE(w->chosenIngredient()->IsFavorite());
        EXPECT_EQ(w->ingredientBox()->currentText(), QStringLiteral("Quinoa"));
        EXPECT_GE(w->ingredientBox()->shownIndex(), 0);
        EXPECT_EQ(w->aisleList()->currentText(), QStringLiteral("Dairy"));

        parent.answer = {{{QStringLiteral("Ingredient"), QString()}}};
        w->ingredientBox()->setFocus();
        w->ingredientBox()->setCurrentIndex(-1);
        w->ingredientBox()->setEditText(QStringLiteral("Nameless"));
        w->supplierList()->setFocus();
        EXPECT_EQ(w->chosenIngredient(), nullptr);
        EXPECT_EQ(w->ingredientBox()->shownIndex(), -1);
        w->cancelButton()->Click();
    });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients")), before + 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE name = 'Quinoa' AND "
                                   "department_id = ? AND favorite_yn <> 0"),
                    {dairy}),
              1);
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("The ingredient has not been saved."));
}

// With the box ticked the suppliers are those that sell the ingredient the box selects: a
// supplier chosen before stays when it sells it, and is let go otherwise.
TEST_F(ShopItemDialogTest, TheTickedBoxListsTheSuppliersThatSellTheIngredient)
{
    addingBag();
    show<frmAddIngredient>("AddIngredient", [&](frmAddIngredient* w) {
        w->carriersOnly()->click();
        EXPECT_EQ(entries(w->supplierList()), everySupplier) << "no ingredient yet";
        EXPECT_EQ(w->supplierList()->currentText(), QStringLiteral("Corner shop"));
        typeAndLeave(w, QStringLiteral("Oats"));
        EXPECT_EQ(entries(w->supplierList()), QStringList{"Market"});
        EXPECT_EQ(w->supplierList()->currentIndex(), -1) << "the corner shop sells no oats";
        choose(w->supplierList(), QStringLiteral("Market"));
        w->carriersOnly()->click();
        EXPECT_EQ(entries(w->supplierList()), everySupplier);
        EXPECT_EQ(w->supplierList()->currentText(), QStringLiteral("Market"));
        w->cancelButton()->Click();
    });
}

// Editing opens on the line as the editor passes it: its ingredient the only entry, the
// supplier, aisle, coupon, amount and cost restored, the focus in the unit entry; OK hands
// the caller's own ingredient back.
TEST_F(ShopItemDialogTest, EditingRestoresTheLine)
{
    auto line = ingredient(QStringLiteral("Rye flour"));
    NewIngredientParentPanel parent;
    const std::vector<std::pair<QString, QVariant>> edited = {
        {QStringLiteral("Ingredient"), QVariant::fromValue<QObject*>(line.get())},
        {QStringLiteral("MeasureSystem"), 1},
        {QStringLiteral("CustomMeasures"), false},
        {QStringLiteral("OverrideInventory"), false},
        {QStringLiteral("IngredientID"), line->ID()},
        {QStringLiteral("SupplierID"), corner},
        {QStringLiteral("AisleID"), bakery},
        {QStringLiteral("Coupon"), QStringLiteral("RYE5")},
        {QStringLiteral("Cost"), 3.5},
        {QStringLiteral("Quantity"), 2},
        {QStringLiteral("Total"), 7},
        {QStringLiteral("UnitID"), unit},
        {QStringLiteral("ParentCtl"), QVariant::fromValue<QObject*>(&parent)}};
    bag.Clear();
    for (const auto& [name, value] : edited)
        bag.Add(name, value);
    EXPECT_FALSE(show<frmAddIngredient>(
        "AddIngredient",
        [&](frmAddIngredient* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Edit Ingredient"));
            EXPECT_EQ(entries(w->ingredientBox()), QStringList{"Rye flour"});
            EXPECT_EQ(w->supplierList()->currentText(), QStringLiteral("Corner shop"));
            EXPECT_EQ(w->aisleList()->currentText(), QStringLiteral("Bakery"));
            EXPECT_EQ(w->couponList()->currentText(), QStringLiteral("RYE5"));
            EXPECT_EQ(w->unitEntry()->UnitID(), unit);
            EXPECT_EQ(w->unitEntry()->Cost().toDouble(), 3.5);
            EXPECT_TRUE(w->unitEntry()->isAncestorOf(QApplication::focusWidget()));
            EXPECT_TRUE(w->okButton()->Enabled());
            w->okButton()->Click();
        },
        2));
    EXPECT_EQ(answered<TW3Lib::Ingredient>("Ingredient"), line.get());
    EXPECT_EQ(line->parent(), nullptr) << "the caller's record stays the caller's";
    EXPECT_EQ(Vb::CStr(bag.valueOr(QStringLiteral("Quantity"))), QStringLiteral("2"));
    EXPECT_EQ(answered<TW3Lib::Supplier>("Supplier")->ID(), corner);
    EXPECT_TRUE(parent.requests.isEmpty());
}

// A bag whose first entry is not what the mode opens on ends unseen, as cancelled; Escape
// and Cancel cancel.
TEST_F(ShopItemDialogTest, AWrongBagOrACancelEndsCancelled)
{
    const std::vector<std::pair<int, const char*>> wrongFirst = {{1, "Ingredient"},
                                                                 {2, "Ingredients"}};
    for (const auto& [mode, first] : wrongFirst) {
        bag.Clear();
        bag.Add(QLatin1String(first), QVariant::fromValue<QObject*>(application().Ingredients()));
        bag.Add(QStringLiteral("MeasureSystem"), 1);
        dialog.setRecordMode(mode);
        EXPECT_TRUE(dialog.Show(QStringLiteral("AddIngredient"), &bag)) << first;
    }
    addingBag();
    EXPECT_TRUE(show<frmAddIngredient>(
        "AddIngredient", [](frmAddIngredient* w) { QTest::keyClick(w, Qt::Key_Escape); }));
}

// What to buy comes from the ingredient: its reorder quantity and unit with note 8180, else
// note 8181 when it has measures of its own and 8182 when it has none; leaving the box again
// for the same ingredient keeps the amount the user changed.
TEST_F(ShopItemDialogTest, TheIngredientProposesWhatToBuy)
{
    const qint32 reordered = ingredientIn(QStringLiteral("Flour"), 0);
    execute(QStringLiteral("UPDATE ingredients SET reorder_qty = '3', reorder_unit_id = ? "
                           "WHERE id = ?"),
            {unit, reordered});
    const qint32 measured = ingredientIn(QStringLiteral("Eggs"), 0);
    execute(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id) "
                           "VALUES (?, ?)"),
            {measured, unit});
    struct Case
    {
        const char* typed;
        qint32 note;
        QString quantity;
    };
    const std::vector<Case> cases = {
        {"Flour", 8180, QStringLiteral("3")}, {"Eggs", 8181, QString()}, {"Oats", 8182, QString()}};
    for (const Case& c : cases) {
        addingBag();
        show<frmAddIngredient>("AddIngredient", [&](frmAddIngredient* w) {
            typeAndLeave(w, QLatin1String(c.typed));
            EXPECT_EQ(w->note()->text(), w->services().text(c.note)) << c.typed;
            EXPECT_EQ(Vb::CStr(w->unitEntry()->Quantity()), c.quantity) << c.typed;
            if (c.note == 8180) {
                EXPECT_EQ(w->unitEntry()->UnitID(), unit);
                w->unitEntry()->setQuantity(5);
                w->ingredientBox()->setFocus();
                w->supplierList()->setFocus();
                EXPECT_EQ(Vb::CStr(w->unitEntry()->Quantity()), QStringLiteral("5"));
            }
            w->cancelButton()->Click();
        });
    }
}

// Enter in the ingredient box confirms what the box names before OK acts, so the ingredient
// that goes back is the one shown, also when that ingredient has no aisle of its own.
TEST_F(ShopItemDialogTest, EnterInTheIngredientBoxHandsBackTheIngredientShown)
{
    addingBag();
    EXPECT_FALSE(show<frmAddIngredient>("AddIngredient", [this](frmAddIngredient* w) {
        typeAndLeave(w, QStringLiteral("Oats"));
        choose(w->supplierList(), QStringLiteral("Market"));
        amount(w, 1, 2);
        w->ingredientBox()->setFocus();
        w->ingredientBox()->lineEdit()->selectAll();
        QTest::keyClicks(w->ingredientBox(), QStringLiteral("Oat m"));
        ASSERT_EQ(w->ingredientBox()->currentText(), QStringLiteral("Oat milk"));
        ASSERT_TRUE(w->okButton()->Enabled());
        QTest::keyClick(w->ingredientBox()->lineEdit(), Qt::Key_Return);
    }));
    ASSERT_NE(answered<TW3Lib::Ingredient>("Ingredient"), nullptr);
    EXPECT_EQ(answered<TW3Lib::Ingredient>("Ingredient")->ID(), oatMilk);
}

} // namespace
