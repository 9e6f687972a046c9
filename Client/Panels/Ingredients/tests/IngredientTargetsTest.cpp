/*
 * Exercises the ingredient panel's links and add-to actions: a test clicks a link or calls
 * targets(), then checks the bag that was raised, the stored rows and the panel's labels. The
 * panel's Form and Task events are copied into m_forms and m_tasks as they arrive. For a Form
 * event, a function in m_answers plays the user: it swaps the request in the bag for the dialog's
 * results and returns true, while a name without an answer counts as cancelled. Message boxes go
 * to a recorder that answers Yes unless a test sets another answer. SetUp wires this before it
 * shows the ingredient.
 */
#include "IngredientTargets.h"
#include "Dialog.h"
#include "FlatButton.h"
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"
#include "LibraryContext.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "UnitsForm.h"
#include "VbControls.h"
#include "basPanels.h"
#include "frmAddToSupplier.h"

#include <Application.h>
#include <Cabinet.h>
#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Database.h>
#include <ExplorerBarItem.h>
#include <Glossary.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <ModalDialogs.h>
#include <Namespace.h>
#include <Options.h>
#include <Record.h>
#include <Registry.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>

using Platform::MessageAnswer;
using TW3Lib::Ingredient;

namespace {

// What a task or dialog was raised with: the names in order and the values, a record as its
// kind's id.
struct Raised
{
    QString name;
    // Tells a null bag from an empty one; both leave names empty.
    bool withBag = false;
    // Kept beside values because a QVariantMap sorts by key and would lose the order in which the
    // entries were added.
    QStringList names;
    QVariantMap values;
};

// Copies the bag while the event is being handled, since an answer may clear it right afterwards.
// Items count from 1, and a null bag skips the loop and yields withBag false.
Raised snapshot(const QString& name, Parameters* bag)
{
    Raised raised{name, bag != nullptr, {}, {}};
    for (int i = 1; bag && i <= bag->Count(); ++i) {
        const Parameter& entry = bag->Item(i);
        raised.names << entry.Name();
        QVariant value = entry.Value();
        // An object pointer is turned into plain data here, so a later comparison doesn't depend
        // on the object still being alive. A null pointer, or an object that is no Record, fails
        // the cast and becomes "no object"; the ForceRefresh and Results checks rely on that text.
        if (value.canConvert<QObject*>() &&
            value.metaType().flags() & QMetaType::PointerToQObject) {
            auto* record = qobject_cast<TW3Lib::Record*>(value.value<QObject*>());
            value = record ? QVariant(record->ID()) : QVariant(QStringLiteral("no object"));
        }
        raised.values.insert(entry.Name(), value);
    }
    return raised;
}

// The ingredient panel's related records and add-to actions against the shipped databases;
// the dialogs are stood in for by a handler of the panel's Form event unless a test routes
// them to the library's Dialog.
class IngredientTargetsTest : public IngredientPanelTest
{
protected:
    using Answer = std::function<bool(Parameters&)>; // false cancels

    // The base SetUp comes first, then the lookup rows and the ingredient the tests refer to by
    // name. Both handlers are connected before show(), so an event raised while the ingredient is
    // being displayed would be recorded too.
    void SetUp() override
    {
        IngredientPanelTest::SetUp();
        // The shopping list test expects this 1 to come back as the bag's MeasureSystem.
        application().Options()->setMeasureSystem(1);
        execute(QStringLiteral("INSERT INTO departments (name) VALUES ('Bakery'), ('Dairy')"));
        execute(QStringLiteral("INSERT INTO suppliers (name) VALUES ('Market'), ('Deli')"));
        execute(QStringLiteral("INSERT INTO shopping (name) VALUES ('Weekly')"));
        m_ingredient = storedIngredient(QStringLiteral("Rye flour"));
        m_panel = makePanel();
        QObject::connect(m_panel, &Panels::PanelControl::Form, m_panel,
                         [this](const QString& name, Parameters* bag, bool* cancel, QVariant*) {
                             // Must come before the answer runs: answers clear the bag, and
                             // m_forms has to hold what the panel sent, not what the dialog
                             // returned.
                             m_forms << snapshot(name, bag);
                             // A name that isn't in the hash gives an empty function, which the
                             // next line turns into a cancel without touching the bag. An answer
                             // that returns true sets cancel to false.
                             const Answer answer = m_answers.value(name);
                             *cancel = !answer || !answer(*bag);
                         });
        QObject::connect(
            m_panel, &Panels::PanelControl::Task, m_panel,
            [this](const QString& name, Parameters* bag) { m_tasks << snapshot(name, bag); });
        show(*m_panel, *m_ingredient);
    }

    // Queries the session's database directly, so a check sees what was stored rather than what
    // the panel or a loaded object holds.
    QVariant value(const QString& statement, const QVariantList& parameters = {})
    {
        return scalar(application().Session()->Database(), statement, parameters);
    }

    // Reads a record for an answer to put in the bag. Making the bag its parent ties its lifetime
    // to the bag, so the test must not delete it. The id has to exist, because the result is used
    // without a null check.
    QObject* record(int kind, qint32 id, Parameters& bag)
    {
        QObject* read = application().GetItem(kind, id);
        read->setParent(&bag); // as a dialog hands records over
        return read;
    }

    // Writes a supplier line for the ingredient behind the panel's back: quantity 1 of unit 125 at
    // cost 2. The panel isn't told, so a test shows the ingredient again before it relies on the
    // counts.
    void carry(const QString& supplier)
    {
        execute(QStringLiteral("INSERT INTO suppliers_ingredients (supp_id, ing_id, unit_id, qty, "
                               "qty_dec, cost) VALUES (?, ?, 125, '1', 1, 2)"),
                {idOf("suppliers", supplier), m_ingredient->ID()});
    }

    const IngredientDetailsForm& form() const { return m_panel->form(); }
    IngredientTargets& targets() { return m_panel->targets(); }
    Resource::Helper* helper() { return m_panel->library().helper(); }

    // Being a member, the recorder exists before SetUp runs, so messages raised during setup are
    // covered as well.
    TestSupport::MessageRecorder m_messages{MessageAnswer::Yes};
    // The panel works on this same object: the glossary test sees the new GlossaryID here before
    // anything is saved. Use reload() to check what has reached the database.
    std::unique_ptr<Ingredient> m_ingredient;
    IngredientDetails* m_panel = nullptr;
    // Keyed by the full event name, such as FormAddToCabinet. Inserting under a name that is
    // already there replaces the earlier answer.
    QHash<QString, Answer> m_answers;
    QList<Raised> m_forms;
    QList<Raised> m_tasks;
};

} // namespace

// Refresh(nullptr) leaves the panel without a stored ingredient, so there is no id to attach a
// line to. The three actions each stop at a message; the pantry has its own text, while the list
// and the supplier share one.
TEST_F(IngredientTargetsTest, ANewIngredientGoesNowhereUntilItIsSaved)
{
    m_panel->Refresh(nullptr);
    targets().AddIngredientToShoppingList();
    targets().AddIngredientToSupplier();
    targets().AddIngredientToPantry();
    ASSERT_EQ(m_messages.messages().size(), 3);
    EXPECT_EQ(m_messages.messages()[0].text, helper()->Translate(2504));
    EXPECT_EQ(m_messages.messages()[1].text, helper()->Translate(2504));
    EXPECT_EQ(m_messages.messages()[2].text, helper()->Translate(2573));
    EXPECT_TRUE(m_forms.isEmpty());
}

// The two actions treat unsaved edits differently. The shopping list asks first, and No ends the
// action with the edit still pending; the pantry saves without a question and then raises its
// dialog.
TEST_F(IngredientTargetsTest, AChangedPanelAsksBeforeTheListAndSavesSilentlyBeforeThePantry)
{
    form().txtPlural->setText(QStringLiteral("Rye flours"));
    m_messages.setAnswer(MessageAnswer::No);
    targets().AddIngredientToShoppingList();
    ASSERT_EQ(m_messages.messages().size(), 1);
    EXPECT_EQ(m_messages.messages()[0].text, helper()->Translate(2588));
    EXPECT_TRUE(m_forms.isEmpty());
    EXPECT_TRUE(m_panel->hasChanged());

    // Drops the question from the first half, so the empty check below speaks for the pantry call
    // alone.
    m_messages.clear();
    targets().AddIngredientToPantry(); // cancelled by the stand-in
    EXPECT_TRUE(m_messages.messages().isEmpty());
    // The save comes before the dialog, so the new plural is stored even though the dialog is then
    // cancelled.
    EXPECT_EQ(reload(m_ingredient->ID())->Plural(), QStringLiteral("Rye flours"));
    ASSERT_EQ(m_forms.size(), 1);
    EXPECT_EQ(m_forms[0].name, QStringLiteral("FormAddToCabinet"));
    EXPECT_EQ(m_forms[0].names, (QStringList{"Ingredient", "Fluid", "DatePurchased", "DateExpires",
                                             "CustomMeasures", "Caller"}));
    // The name list above is what proves the entry was sent, because value() on a missing key
    // would give an invalid variant too.
    EXPECT_FALSE(m_forms[0].values.value("DateExpires").isValid()); // not perishable
}

// Follows one line from the dialog's results to its row in shopping_ingredients, then checks that
// the panel shows the new count.
TEST_F(IngredientTargetsTest, AShoppingListLineIsSavedWithTheDialogsChoices)
{
    const qint32 list = idOf("shopping", QStringLiteral("Weekly"));
    const qint32 market = idOf("suppliers", QStringLiteral("Market"));
    const qint32 dairy = idOf("departments", QStringLiteral("Dairy"));
    // The locals are captured by reference, which holds because the event is raised and answered
    // inside the AddIngredientToShoppingList call below. The same bag carries the request out and
    // the results back, hence the Clear first.
    m_answers.insert(QStringLiteral("FormAddToShoppingList"), [&](Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("CustomMeasures"), false);
        bag.Add(QStringLiteral("OverrideInventory"), true);
        bag.Add(QStringLiteral("ShoppingList"),
                QVariant::fromValue(record(TW3Lib::twItemType::ShoppingList, list, bag)));
        bag.Add(QStringLiteral("Supplier"),
                QVariant::fromValue(record(TW3Lib::twItemType::Supplier, market, bag)));
        bag.Add(QStringLiteral("Aisle"),
                QVariant::fromValue(record(TW3Lib::twItemType::Aisle, dairy, bag)));
        bag.Add(QStringLiteral("Coupon"), QStringLiteral("SAVE5"));
        // Sent as text, the way a user types it; the row must hold it as the number 0.5 in
        // qty_dec.
        bag.Add(QStringLiteral("Quantity"), QStringLiteral("1/2"));
        bag.Add(QStringLiteral("UnitID"), 125);
        bag.Add(QStringLiteral("Cost"), 2.5);
        bag.Add(QStringLiteral("Capacity"), QStringLiteral("1/2 cans"));
        bag.Add(QStringLiteral("Weight"), 0.0);
        bag.Add(QStringLiteral("ActualUnitID"), 0);
        return true;
    });
    QList<QString> status;
    QObject::connect(m_panel, &Panels::PanelControl::Stat, m_panel,
                     [&](const QString& text, qint16) { status << text; });
    targets().AddIngredientToShoppingList();
    ASSERT_EQ(m_forms.size(), 1);
    EXPECT_EQ(m_forms[0].names, (QStringList{"Ingredient", "MeasureSystem", "CustomMeasures",
                                             "OverrideInventory", "AisleID"}));
    EXPECT_EQ(m_forms[0].values.value("AisleID").toInt(), -1); // no aisle chosen
    EXPECT_EQ(m_forms[0].values.value("MeasureSystem").toInt(), 1);
    // The ingredient has a single line after the one add above, so its id alone picks the row.
    const QVariantList line{m_ingredient->ID()};
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT qty_dec FROM shopping_ingredients WHERE ing_id = ?"), line)
            .toDouble(),
        0.5);
    EXPECT_EQ(
        value(QStringLiteral("SELECT coupon FROM shopping_ingredients WHERE ing_id = ?"), line)
            .toString(),
        QStringLiteral("SAVE5"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT override_yn FROM shopping_ingredients WHERE ing_id = ?"), line)
            .toInt(),
        1);
    // The supplier went into the bag as a record; the row holds its id.
    EXPECT_EQ(
        value(QStringLiteral("SELECT supp_id FROM shopping_ingredients WHERE ing_id = ?"), line)
            .toInt(),
        market);
    EXPECT_EQ(status.last(), helper()->Translate(8196));
    // Shown again: the list count and link follow.
    EXPECT_EQ(form().lblLists->text(), QStringLiteral("1"));
    EXPECT_EQ(form().lnkShopList->Text(), helper()->Translate(15070));
    EXPECT_FALSE(m_panel->hasChanged());
}

// Adds the ingredient to two suppliers in turn. The first add finds no aisle on the ingredient and
// takes over Bakery from the dialog; the second offers Dairy and must leave Bakery in place.
TEST_F(IngredientTargetsTest, ASupplierLineGivesAnIngredientWithoutAisleTheChosenOneAndAMeasure)
{
    const qint32 deli = idOf("suppliers", QStringLiteral("Deli"));
    const qint32 bakery = idOf("departments", QStringLiteral("Bakery"));
    m_answers.insert(QStringLiteral("FormAddToSupplier"), [&](Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Supplier"),
                QVariant::fromValue(record(TW3Lib::twItemType::Supplier, deli, bag)));
        // The supplier dialog returns the aisle as a plain id, whereas the shopping list dialog
        // returns a record under the name Aisle.
        bag.Add(QStringLiteral("AisleID"), bakery);
        bag.Add(QStringLiteral("CustomMeasures"), true);
        bag.Add(QStringLiteral("Quantity"), QStringLiteral("2"));
        bag.Add(QStringLiteral("UnitID"), 125);
        bag.Add(QStringLiteral("Cost"), 3.0);
        // The weight describes one unit, not the whole quantity: with a quantity of 2, the measure
        // stored for unit 125 still weighs 400, not 200 or 800.
        bag.Add(QStringLiteral("Weight"), 400.0);
        bag.Add(QStringLiteral("ActualUnitID"), 71);
        return true;
    });
    targets().AddIngredientToSupplier();
    ASSERT_EQ(m_forms.size(), 1);
    EXPECT_EQ(m_forms[0].names, (QStringList{"Ingredient", "Fluid", "CustomMeasures", "Caller"}));
    const QVariantList ids{deli, m_ingredient->ID()};
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT cost FROM suppliers_ingredients WHERE supp_id = ? "
                             "AND ing_id = ?"),
              ids)
            .toDouble(),
        3.0);
    // Reloaded from the database, so the checks don't pass on values held only in memory.
    std::unique_ptr<Ingredient> stored = reload(m_ingredient->ID());
    EXPECT_EQ(stored->AisleID(), bakery);
    ASSERT_EQ(stored->Measures()->Exists(125), 1);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT weight FROM ingredients_measures WHERE "
                                          "ingredient_id = ? AND unit_id = 125"),
                           {m_ingredient->ID()})
                         .toDouble(),
                     400.0);
    // The panel refreshes itself after the add: the test doesn't call show() again before reading
    // the count and the aisle.
    EXPECT_EQ(form().lblSuppliers->text(), QStringLiteral("1"));
    EXPECT_EQ(form().cboAisles->currentText(), QStringLiteral("Bakery"));

    // An ingredient with its own aisle keeps it.
    m_answers[QStringLiteral("FormAddToSupplier")] = [&](Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("Supplier"),
                QVariant::fromValue(record(TW3Lib::twItemType::Supplier,
                                           idOf("suppliers", QStringLiteral("Market")), bag)));
        bag.Add(QStringLiteral("AisleID"), idOf("departments", QStringLiteral("Dairy")));
        // This bag passes the quantity as a number instead of text and leaves out CustomMeasures
        // and both weight entries. The line is stored all the same, as the count of 2 below shows.
        bag.Add(QStringLiteral("Quantity"), 1);
        bag.Add(QStringLiteral("UnitID"), 125);
        bag.Add(QStringLiteral("Cost"), 2.0);
        return true;
    };
    targets().AddIngredientToSupplier();
    EXPECT_EQ(reload(m_ingredient->ID())->AisleID(), bakery);
    EXPECT_EQ(form().lblSuppliers->text(), QStringLiteral("2"));
}

// Buys the ingredient twice with a weight of 500 in unit 71 for each unit bought. Quantity 0 must
// add no measure. Quantity 2 at a cost of 3 adds one costing 3 / 2 = 1.5 and books 2 * 500 = 1000
// in the pantry.
TEST_F(IngredientTargetsTest, APantryPurchaseWithAWeightAddsAMeasureAndBooksTheActualQuantity)
{
    // A perishable ingredient with a life of 5 makes the panel propose an expiry date five days
    // after now; the date checks below depend on both fields.
    form().chkPerishable->setChecked(true);
    form().txtLife->setText(QStringLiteral("5"));
    // Lower bound for the expiry date. The upper bound is read after the adds, so the panel's own
    // reading of the clock must fall between the two.
    const QDateTime before = QDateTime::currentDateTime();
    const struct
    {
        const char* quantity;
        bool measured;
    } cases[] = {{"0", false}, {"2", true}};
    // The zero case has to run first: the measure added by the second purchase stays stored and
    // would make the check for a missing one fail.
    for (const auto& purchase : cases) {
        m_answers.insert(QStringLiteral("FormAddToCabinet"), [&](Parameters& bag) {
            // Both dates are copied before Clear empties the bag, then returned as they came, like
            // a dialog whose date fields were left alone.
            const QVariant purchased = bag.Item("DatePurchased").Value();
            const QVariant expires = bag.Item("DateExpires").Value();
            bag.Clear();
            // The ingredient goes back empty, yet the purchase is booked to the one on the panel,
            // as the queries by its id show.
            bag.Add(QStringLiteral("Ingredient"), QVariant());
            bag.Add(QStringLiteral("Cost"), 3.0);
            bag.Add(QStringLiteral("Quantity"), QLatin1String(purchase.quantity));
            bag.Add(QStringLiteral("UnitID"), 125);
            bag.Add(QStringLiteral("DatePurchased"), purchased);
            bag.Add(QStringLiteral("DateExpires"), expires);
            bag.Add(QStringLiteral("LocationID"), 0);
            bag.Add(QStringLiteral("Weight"), 500.0);
            bag.Add(QStringLiteral("ActualUnitID"), 71);
            return true;
        });
        targets().AddIngredientToPantry();
        std::unique_ptr<Ingredient> stored = reload(m_ingredient->ID());
        // No quantity gives no cost per unit: no measure rather than a wrong one.
        EXPECT_EQ(stored->Measures()->Exists(125) != 0, purchase.measured) << purchase.quantity;
    }
    // Taken from the snapshot, so this is the date the panel proposed, not the one the answer gave
    // back.
    const QDateTime expires = m_forms.last().values.value("DateExpires").toDateTime();
    EXPECT_GE(expires, before.addDays(5));
    EXPECT_LE(expires, QDateTime::currentDateTime().addDays(5));
    const QVariantList ingredient{m_ingredient->ID()};
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT cost FROM ingredients_measures WHERE "
                                          "ingredient_id = ? AND unit_id = 125"),
                           ingredient)
                         .toDouble(),
                     1.5);
    // Booked in the unit of the weight: 1000 of unit 71 rather than 2 of unit 125.
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT run_qty FROM cabinet WHERE ing_id = ?"), ingredient)
            .toDouble(),
        1000.0);
    EXPECT_EQ(value(QStringLiteral("SELECT run_unit_id FROM cabinet WHERE ing_id = ?"), ingredient)
                  .toInt(),
              71);
    // The link carries text 15070 while the pantry holds the ingredient and 15071 once it no
    // longer does.
    EXPECT_EQ(form().lnkCabinet->Text(), helper()->Translate(15070));

    // Out again, without a question; edits not yet saved stay on screen.
    m_messages.clear();
    // An unsaved edit made just before the removal. If removing reloaded the whole ingredient into
    // the form, this text would be lost.
    form().txtPlural->setText(QStringLiteral("kept"));
    m_panel->targets().RemoveIngredientFromPantry();
    EXPECT_TRUE(m_messages.messages().isEmpty());
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM cabinet WHERE ing_id = ?"), ingredient).toInt(),
        0);
    EXPECT_EQ(form().lnkCabinet->Text(), helper()->Translate(15071));
    EXPECT_EQ(form().txtPlural->text(), QStringLiteral("kept"));
}

// What a count link opens depends on how many records use the ingredient. None gives the plain
// list, several give the list narrowed to their ids, and exactly one opens that record through its
// own Change task.
TEST_F(IngredientTargetsTest, CountLinksOpenTheListOrTheOneRecord)
{
    // Nothing uses the ingredient: the plain lists, without a query.
    form().lnkRecipes->Click();
    form().lnkSuppliers->Click();
    ASSERT_EQ(m_tasks.size(), 2);
    EXPECT_EQ(m_tasks[0].name, QStringLiteral("TaskRecipesList"));
    // Checking the names matters here, since the empty text expected next would also come from an
    // entry that was never sent.
    EXPECT_EQ(m_tasks[0].names, QStringList{"searchresultssubset"});
    EXPECT_EQ(m_tasks[0].values.value("searchresultssubset").toString(), QString());
    EXPECT_EQ(m_tasks[1].name, QStringLiteral("TaskSupplierList"));
    EXPECT_EQ(m_tasks[1].values.value("ForceRefresh").toString(), QStringLiteral("no object"));
    // A count the query no longer finds: the list of none.
    form().lblLists->setText(QStringLiteral("2"));
    form().lnkLists->Click();
    ASSERT_EQ(m_tasks.size(), 3);
    EXPECT_EQ(m_tasks[2].name, QStringLiteral("TaskShoppingList"));
    EXPECT_EQ(m_tasks[2].names, QStringList{"searchresultsids"});
    EXPECT_EQ(m_tasks[2].values.value("searchresultsids").toString(), QString());

    carry(QStringLiteral("Market"));
    carry(QStringLiteral("Deli"));
    execute(QStringLiteral("INSERT INTO shopping_ingredients (shopping_id, ing_id, qty, qty_dec) "
                           "VALUES (?, ?, '1', 1)"),
            {idOf("shopping", QStringLiteral("Weekly")), m_ingredient->ID()});
    // A recipe of type 3 makes the link raise TaskRecipeScanChange, as expected at the end of the
    // test.
    execute(QStringLiteral("INSERT INTO recipes (name, \"type\") VALUES ('Scanned bread', 3)"));
    execute(
        QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", ing_id) VALUES (?, 1, ?)"),
        {idOf("recipes", QStringLiteral("Scanned bread")), m_ingredient->ID()});
    // The rows above were inserted directly, so the panel must show the ingredient again to count
    // them. Clearing m_tasks then lets the indexes below start at 0.
    show(*m_panel, *m_ingredient);
    m_tasks.clear();
    form().lnkSuppliers->Click();
    form().lnkLists->Click();
    form().lnkRecipes->Click();
    ASSERT_EQ(m_tasks.size(), 3);
    EXPECT_EQ(m_tasks[0].name, QStringLiteral("TaskSupplierList"));
    const qint32 market = idOf("suppliers", QStringLiteral("Market"));
    const qint32 deli = idOf("suppliers", QStringLiteral("Deli"));
    // The ids are joined by a comma in ascending order; suppliers 4 and 7 would give "4,7". Using
    // min and max keeps the test independent of which supplier got the lower id.
    EXPECT_EQ(m_tasks[0].values.value("searchresultsids").toString(),
              QStringLiteral("%1,%2").arg(std::min(market, deli)).arg(std::max(market, deli)));
    EXPECT_EQ(m_tasks[1].name, QStringLiteral("TaskShoppingListChange"));
    EXPECT_EQ(m_tasks[1].names, (QStringList{"ShoppingList", "Results"}));
    EXPECT_EQ(m_tasks[1].values.value("ShoppingList").toInt(),
              idOf("shopping", QStringLiteral("Weekly")));
    EXPECT_EQ(m_tasks[1].values.value("Results").toString(), QStringLiteral("no object"));
    EXPECT_EQ(m_tasks[2].name, QStringLiteral("TaskRecipeScanChange"));
}

namespace {

// The same panel where the glossary reference database is missing.
class IngredientWithoutGlossaryTest : public IngredientTargetsTest
{
protected:
    // The changed path has to be in place before the base SetUp, so that the panel is built with
    // the glossary already missing. This relies on m_session and application() being usable before
    // the base SetUp has run.
    void SetUp() override
    {
        Platform::Registry::write(Platform::Registry::LocalMachine,
                                  QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Database"),
                                  QStringLiteral("GLS_PATH"),
                                  m_session.dataFolder() + QStringLiteral("/missing/GlossUS.abz"));
        application().setEdition(4); // reads the database paths again
        IngredientTargetsTest::SetUp();
    }

    // The base goes first, so the path changes back after the fixture has been taken down.
    // GoogleTest calls TearDown even when an assertion ended the test early, so the registry value
    // doesn't leak into later tests.
    void TearDown() override
    {
        IngredientTargetsTest::TearDown();
        // The next session finds the shipped glossary again.
        Platform::Registry::write(Platform::Registry::LocalMachine,
                                  QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Database"),
                                  QStringLiteral("GLS_PATH"), QString());
    }
};

} // namespace

TEST_F(IngredientWithoutGlossaryTest, WithoutTheGlossaryTheLinkExplainsWhatIsMissing)
{
    // Confirms that the path written in SetUp took effect; with a glossary present, the click
    // would raise the selection dialog instead of a message.
    ASSERT_FALSE(application().IsGlossaryInstalled());
    form().lnkGlossary->Click();
    ASSERT_EQ(m_messages.messages().size(), 1);
    const QString shown = m_messages.messages()[0].text;
    // Just the beginning and the end of the message are compared, which leaves the lines between
    // them free.
    EXPECT_TRUE(shown.startsWith(helper()->Translate(2582) + QStringLiteral("\n\n  ") +
                                 helper()->Translate(2583)));
    EXPECT_TRUE(shown.endsWith(
        helper()->Translate(2585, nullptr, QString(), false, QStringLiteral("Pantrio"))));
    EXPECT_TRUE(m_forms.isEmpty());
}

// Clicks the link twice, first with no answer and so cancelled, then with entry 42 chosen. A
// choice changes the ingredient in memory and marks the panel as changed.
TEST_F(IngredientTargetsTest, TheGlossaryLinkTakesTheChosenEntryAndACancelChangesNothing)
{
    ASSERT_TRUE(application().IsGlossaryInstalled());
    // The surrounding blanks are deliberate: the search text must reach the dialog as typed,
    // untrimmed.
    form().txtName->setText(QStringLiteral(" Rye "));
    // Setting the name marks the panel as changed. Without this reset, the hasChanged check after
    // the cancel would fail because of the edit rather than the link.
    Panels::basPanels::ResetDataChanged(VbControls::controls(m_panel));
    form().lnkGlossary->Click(); // cancelled by the stand-in
    EXPECT_FALSE(m_panel->hasChanged());
    ASSERT_EQ(m_forms.size(), 1);
    EXPECT_EQ(m_forms[0].name, QStringLiteral("FormSelectGlossaryIngredient"));
    EXPECT_EQ(m_forms[0].names, (QStringList{"Criteria", "Caller"}));
    EXPECT_EQ(m_forms[0].values.value("Criteria").toString(), QStringLiteral(" Rye "));
    EXPECT_EQ(form().lnkGlossary->Text(), helper()->Translate(15071));
    EXPECT_EQ(m_ingredient->GlossaryID(), 0);
    m_answers.insert(QStringLiteral("FormSelectGlossaryIngredient"), [](Parameters& bag) {
        bag.Clear();
        bag.Add(QStringLiteral("GlossaryID"), 42);
        return true;
    });
    form().lnkGlossary->Click();
    EXPECT_EQ(m_ingredient->GlossaryID(), 42);
    EXPECT_EQ(form().lnkGlossary->Text(), helper()->Translate(3044));
    EXPECT_TRUE(m_panel->hasChanged()); // stored with the next save
}

TEST_F(IngredientTargetsTest, TaskPaneItemsOpenThePantryPanelsWithoutABag)
{
    // Emits the control's click signal directly, with an item that carries just the key. The item
    // lives on the stack and is gone once the emit returns.
    const auto click = [this](const char* key) {
        ExplorerBarItem item(nullptr, QLatin1String(key), QString());
        emit form().expTasks->ItemClick(&item);
    };
    click("itmCabinet");
    click("itmInventory");
    // A key the panel doesn't know raises nothing, which is why two tasks are expected after three
    // clicks.
    click("itmUnknown");
    ASSERT_EQ(m_tasks.size(), 2);
    EXPECT_EQ(m_tasks[0].name, QStringLiteral("TaskCabinetList"));
    EXPECT_FALSE(m_tasks[0].withBag);
    EXPECT_EQ(m_tasks[1].name, QStringLiteral("TaskInventoryList"));
    // A null override cursor means that a wait cursor set while opening a panel has been taken
    // back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Delete is switched when the title menu opens, so the button is fetched once and its state read
// after each click: enabled for the stored ingredient, disabled after Refresh(nullptr).
TEST_F(IngredientTargetsTest, TheTitleMenuOffersDeleteOnlyForAStoredIngredient)
{
    m_host.show();
    CommandBarButton* remove =
        m_host.menu->Buttons()->Item(QStringLiteral("popIngredientTitle_Delete"));
    ASSERT_NE(remove, nullptr);
    form().lnkTitle->Click();
    EXPECT_TRUE(remove->isEnabled());
    // Closes the menu before the next step, so it isn't still open when the title is clicked
    // again. The check covers the case where no popup is active.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    m_panel->Refresh(nullptr);
    form().lnkTitle->Click();
    EXPECT_FALSE(remove->isEnabled());
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The whole road: the panel's Form event goes to the library's Dialog as the main window sends
// it, the user picks in the real window, and the supplier line is stored.
TEST_F(IngredientTargetsTest, TheSupplierDialogItselfAnswersThePanel)
{
    pnlIngredients::Dialog dialog;
    // The fixture's handler was connected with the panel as its context, so naming the panel as
    // receiver removes it. Otherwise it would run as well and, having no answer for this name, set
    // cancel.
    QObject::disconnect(m_panel, &Panels::PanelControl::Form, m_panel, nullptr);
    QObject::connect(m_panel, &Panels::PanelControl::Form, m_panel,
                     [&](const QString& name, Parameters* bag, bool* cancel, QVariant*) {
                         // The event name carries the prefix Form, while Dialog::Show is given the
                         // name without it. The value Show returns goes straight into cancel, so
                         // true means the user backed out.
                         ASSERT_EQ(name, QStringLiteral("FormAddToSupplier"));
                         *cancel = dialog.Show(QStringLiteral("AddToSupplier"), bag);
                     });
    dialog.setServer(&application());
    // Registered before the click because the click doesn't return until the modal window has
    // closed; this callback acts as the user in the meantime.
    TestSupport::whenModalShown<frmAddToSupplier>([](frmAddToSupplier* window) {
        window->supplierList()->setCurrentIndex(window->supplierList()->findText("Market"));
        window->aisleList()->setCurrentIndex(window->aisleList()->findText("Dairy"));
        UnitsForm* units = window->unitEntry();
        // The remembered choice offers only the ingredient's measures, and it has none.
        EXPECT_TRUE(units->CustomFilter());
        // Turns the filter off, so the unit list has entries. This must come before index 0 is
        // selected, as the filtered list has nothing to select.
        units->customBox()->click();
        units->quantityBox()->setText(QStringLiteral("1"));
        units->unitList()->setCurrentIndex(0);
        units->costBox()->setText(LocaleAmounts::plain(1.25));
        // One of the two buttons must be pressed, or the modal window would stay open and the
        // click that raised it would never return. A disabled OK is therefore reported as a
        // failure after cancelling.
        if (window->okButton()->Enabled())
            window->okButton()->Click();
        else
            window->cancelButton()->Click(), ADD_FAILURE() << "OK stayed disabled";
    });
    form().lnkSupplier->Click();
    EXPECT_DOUBLE_EQ(
        value(QStringLiteral("SELECT cost FROM suppliers_ingredients WHERE supp_id = ? "
                             "AND ing_id = ?"),
              {idOf("suppliers", QStringLiteral("Market")), m_ingredient->ID()})
            .toDouble(),
        1.25);
    EXPECT_EQ(form().lnkSupplier->Text(), helper()->Translate(15070));
    savePicture(*m_panel, QStringLiteral("IngredientDetailsTargets.png"));
}
