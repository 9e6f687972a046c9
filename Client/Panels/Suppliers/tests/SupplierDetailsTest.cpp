/*
 * Drives the supplier details panel without its real dialogs and checks what reaches the screen,
 * the database and the panel's signals. Whenever the panel asks for a form through its Form
 * signal, a handler set up in the fixture writes the test's prepared answer into the request, or
 * cancels it if there is none. A test therefore sets the answer fields first and calls the panel
 * or its lines object afterwards. Results are read from the grids, from SQL on the test database,
 * and from suppliers fetched again by id. An id of 0 marks a supplier that is not stored yet.
 */
#include "SupplierDetails.h"
#include "GridRows.h"
#include "LibraryPanelFixture.h"
#include "SupplierLines.h"

#include <Component.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <Nutrients.h>
#include <PanelDialog.h>
#include <Supplier.h>
#include <SupplierAisle.h>
#include <SupplierAisles.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
#include <Variant.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// The supplier library has no Dialog of its own in this test: the panel's dialogs are
// answered by the test.
class NoDialog : public QObject
{
public:
    void setServer(QObject*) {}
    void setLanguageFile(const QString&) {}
    void setResourceFile(const QString&) {}
    void setRecordMode(int) {}
    bool Show(const QString&, Parameters*) { return true; }
};

class SupplierDetailsTest : public LibraryPanelTest<NoDialog>
{
protected:
    SupplierDetailsTest() : LibraryPanelTest(QSize(741, 595)) {}

    // The base class must have set up before a panel can be made. A fatal assertion there only
    // returns from the base SetUp, so the check stops this one from building a panel on a fixture
    // that is not ready.
    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        panel = makePanel<SupplierDetails>("pnlSuppliers_SupplierDetails");
        panel->show();
        // The handler runs while the panel is still emitting the signal. That is why it can answer
        // through the request and cancel pointers, which the panel reads once the emit returns.
        // Any form without a prepared answer ends in the last line and counts as cancelled.
        QObject::connect(panel, &Panels::PanelControl::Form, panel,
                         [this](const QString& form, Parameters* request, bool* cancel, QVariant*) {
                             forms << form;
                             if (form == QLatin1String("FormSelectAisle") &&
                                 !aisleAnswers.isEmpty()) {
                                 // The panel's own request entries are removed first, so that the
                                 // bag holds nothing but the answer.
                                 request->Clear();
                                 // takeFirst uses up one prepared answer per request. A second
                                 // FormSelectAisle request needs a second entry in the queue, or
                                 // it is cancelled.
                                 for (const auto& [name, id] : aisleAnswers.takeFirst())
                                     request->Add(name, id);
                                 *cancel = false;
                                 return;
                             }
                             // Unlike the aisle answers, this one is not used up: the same
                             // ingredient is handed out on each request until the test changes the
                             // field. The tests use this to add one ingredient twice.
                             if (form == QLatin1String("FormAddIngredient") && ingredientAnswer) {
                                 request->Clear();
                                 request->Add(QStringLiteral("Ingredient"),
                                              QVariant::fromValue<QObject*>(ingredientAnswer));
                                 request->Add(QStringLiteral("AisleID"), answerAisle);
                                 request->Add(QStringLiteral("Quantity"), answerQuantity);
                                 request->Add(QStringLiteral("UnitID"), answerUnit);
                                 request->Add(QStringLiteral("Cost"), answerCost);
                                 // A weight of 0 leaves both weight entries out of the bag
                                 // altogether, which is how an answer without a measure looks to
                                 // the panel.
                                 if (answerWeight != 0) {
                                     request->Add(QStringLiteral("Weight"), answerWeight);
                                     request->Add(QStringLiteral("ActualUnitID"), answerWeightUnit);
                                 }
                                 *cancel = false;
                                 return;
                             }
                             *cancel = true;
                         });
    }
    qint32 ingredient(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO ingredients (name) VALUES (?)"),
                      QStringLiteral("ingredients"), {name});
    }
    qint32 aisle(const QString& name)
    {
        return insert(QStringLiteral("INSERT INTO departments (name) VALUES (?)"),
                      QStringLiteral("departments"), {name});
    }
    // Fetches the supplier by id as a separate object owned by the caller, so the checks see what
    // was stored and not what the panel still holds in memory. It is null if the item is not a
    // supplier.
    std::unique_ptr<TW3Lib::Supplier> stored(qint32 id)
    {
        return std::unique_ptr<TW3Lib::Supplier>(qobject_cast<TW3Lib::Supplier*>(
            application().GetItem(TW3Lib::twItemType::Supplier, id)));
    }
    QStringList aisleNames() const
    {
        return GridRows::columnTexts(panel->form().grdAisles, "Aisle");
    }

    SupplierDetails* panel = nullptr;
    QStringList forms;
    // One inner list for each FormSelectAisle request, in the order of the requests. Its pairs are
    // aisle name and department id, in the order the panel receives them.
    QList<QList<QPair<QString, qint32>>> aisleAnswers;
    // Not owned. The test keeps the record alive for as long as it may be handed out, and null
    // means that FormAddIngredient is cancelled.
    QObject* ingredientAnswer = nullptr;
    qint32 answerAisle = 0;
    QString answerQuantity = QStringLiteral("1");
    // Names no unit. A line made with this default must end up stored with a unit of NULL or 0,
    // not -1.
    qint32 answerUnit = -1;
    double answerCost = 2.5;
    double answerWeight = 0; // none in the answer
    qint32 answerWeightUnit = 0;
};

// The wine producer's details are saved with the rest; a blank figure is stored as no value,
// and a figure that is no whole number is refused with the supplier kept on screen.
TEST_F(SupplierDetailsTest, TheWineProducersDetailsAreSaved)
{
    // A refresh without a request starts a new, empty supplier.
    panel->Refresh(nullptr);
    EXPECT_EQ(panel->form().chrome.lnkTitle->Text(), QStringLiteral("New Supplier"));
    panel->form().txtName->setText(QStringLiteral("Hillside Winery"));
    panel->form().txtAddress3->setText(QStringLiteral("Tarn"));
    panel->form().chkTours->setChecked(true);
    panel->form().txtHours->setText(QStringLiteral("10 to 5"));
    panel->form().txtWinemakers->setText(QStringLiteral("J. Vine"));
    // The letter makes this no whole number, so the save has to be refused as a whole: a result
    // other than 0, the id still 0 and the other boxes untouched.
    panel->form().txtYear->setText(QStringLiteral("19x8"));
    EXPECT_NE(panel->SaveSupplier(true), 0);
    EXPECT_EQ(panel->supplier()->ID(), 0) << "nothing is stored while a figure does not read";
    EXPECT_EQ(panel->form().txtWinemakers->text(), QStringLiteral("J. Vine"));

    panel->form().txtYear->setText(QStringLiteral("1998"));
    panel->form().txtCases->setText(QStringLiteral("12000"));
    // The spy is created after the refused save, so the single Done counted below belongs to the
    // successful SaveSupplier(false).
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    ASSERT_EQ(panel->SaveSupplier(false), 0);
    EXPECT_EQ(done.count(), 1);
    const qint32 id = panel->supplier()->ID();
    ASSERT_GT(id, 0);
    auto back = stored(id);
    // The city is typed into the third address box, so this also checks that the box is tied to
    // the right field.
    EXPECT_EQ(back->City(), QStringLiteral("Tarn"));
    EXPECT_TRUE(back->GivesTours());
    EXPECT_EQ(back->OpeningHours(), QStringLiteral("10 to 5"));
    EXPECT_EQ(back->Winemakers(), QStringLiteral("J. Vine"));
    EXPECT_EQ(back->YearEstablished().toInt(), 1998);
    EXPECT_EQ(back->AnnualCases().toInt(), 12000);
    // Acres and employees were never filled in. They must be NULL in the table, because a stored 0
    // would be a known figure of none.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE id = ? AND "
                                   "acres_owned IS NULL AND employees IS NULL"),
                    {id}),
              1);
    // Handing the stored supplier over under the name "Supplier" makes the panel show that one
    // instead of a new one, so the boxes below are filled from stored values.
    Parameters request;
    request.Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(back.get()));
    panel->Refresh(&request);
    EXPECT_EQ(panel->form().txtYear->text(), QStringLiteral("1998"));
    EXPECT_TRUE(panel->form().txtAcres->text().isEmpty()) << "a figure not known shows nothing";
    TestSupport::savePicture(*panel, QStringLiteral("supplier_details_new.png"));

    // Saved again with the year cleared and the other figures still blank.
    panel->form().txtYear->clear();
    panel->form().txtHours->setText(QStringLiteral("9 to 6"));
    ASSERT_EQ(panel->SaveSupplier(true), 0);
    // Fetched anew, since the object read after the first save does not show what the second save
    // wrote.
    back = stored(id);
    EXPECT_EQ(back->OpeningHours(), QStringLiteral("9 to 6"));
    EXPECT_EQ(Vb::CLng(back->YearEstablished()), 0) << "a cleared figure reads as not known";
    EXPECT_EQ(back->AnnualCases().toInt(), 12000);
}

// Aisles inserted below the chosen row land in reverse order; a move swaps two rows and every
// aisle is numbered again; aisles listed already are passed over.
TEST_F(SupplierDetailsTest, AislesAreInsertedMovedAndNumbered)
{
    const qint32 dairy = aisle(QStringLiteral("Dairy"));
    const qint32 bakery = aisle(QStringLiteral("Bakery"));
    const qint32 fruit = aisle(QStringLiteral("Fruit"));
    const qint32 frozen = aisle(QStringLiteral("Frozen"));
    panel->Refresh(nullptr);
    panel->form().txtName->setText(QStringLiteral("Corner shop"));
    panel->ShowSection(QStringLiteral("Aisles"));
    aisleAnswers.append({{QStringLiteral("Dairy"), dairy}, {QStringLiteral("Bakery"), bakery}});
    panel->lines().AddAisles(false);
    EXPECT_EQ(aisleNames(), (QStringList{"Dairy", "Bakery"}));
    // Grid rows count from 1, so this chooses Dairy.
    panel->form().grdAisles->setSelectedRow(1);
    // Each aisle goes directly below the chosen row. Fruit lands in row 2, then Frozen takes row 2
    // and pushes Fruit to row 3, while Bakery moves down to row 4. Dairy is listed already and
    // adds no row.
    aisleAnswers.append({{QStringLiteral("Fruit"), fruit},
                         {QStringLiteral("Frozen"), frozen},
                         {QStringLiteral("Dairy"), dairy}});
    panel->lines().AddAisles(true);
    EXPECT_EQ(aisleNames(), (QStringList{"Dairy", "Frozen", "Fruit", "Bakery"}));
    // Row 4 is Bakery. Moving it by -1 swaps it with Fruit in row 3.
    panel->form().grdAisles->setSelectedRow(4);
    panel->lines().MoveAisle(-1);
    EXPECT_EQ(aisleNames(), (QStringList{"Dairy", "Frozen", "Bakery", "Fruit"}));
    ASSERT_EQ(panel->SaveSupplier(true), 0);
    // The query selects the counter column itself, so count returns the stored position and not a
    // number of rows. Bakery ended in row 3, hence 3.
    EXPECT_EQ(count(QStringLiteral("SELECT counter FROM suppliers_departments WHERE "
                                   "supp_id = ? AND department_id = ?"),
                    {panel->supplier()->ID(), bakery}),
              3);
    TestSupport::savePicture(*panel, QStringLiteral("supplier_details_aisles.png"));
}

// Leaving for the supplier list asks about unsaved changes; Cancel stays.
TEST_F(SupplierDetailsTest, LeavingAChangedSupplierAsks)
{
    panel->Refresh(nullptr);
    panel->form().txtName->setText(QStringLiteral("Market"));
    // Cancel keeps the panel where it is, so no Task signal may go out. The spy covers both
    // attempts, which means the one signal counted at the end comes from the second.
    messages.setAnswer(Platform::MessageAnswer::Cancel);
    QSignalSpy tasks(panel, &Panels::PanelControl::Task);
    panel->ShowSupplierList(2);
    EXPECT_EQ(tasks.count(), 0);
    // No gives up the changes and leaves, and the request for the list goes out as the Task
    // signal's first argument.
    messages.setAnswer(Platform::MessageAnswer::No);
    panel->ShowSupplierList(2);
    ASSERT_EQ(tasks.count(), 1);
    EXPECT_EQ(tasks.first().first().toString(), QStringLiteral("TaskSupplierList"));
}

// An ingredient from the dialog becomes a line (its aisle joins the shop's aisles); the same
// ingredient again is refused by name. A line without a measure, from the dialog or dropped
// from the favourites, has no unit: never a unit id that names none.
TEST_F(SupplierDetailsTest, IngredientLinesComeFromTheDialogAndTheFavourites)
{
    const qint32 dairy = aisle(QStringLiteral("Dairy"));
    const qint32 milk = ingredient(QStringLiteral("Milk"));
    const qint32 cream = ingredient(QStringLiteral("Cream"));
    // Must outlive the AddIngredient calls below, since the answer only carries a pointer to it.
    std::unique_ptr<QObject> milkRecord(
        application().GetItem(TW3Lib::twItemType::Ingredient, milk));
    panel->Refresh(nullptr);
    panel->form().txtName->setText(QStringLiteral("Dairy farm"));
    ingredientAnswer = milkRecord.get();
    // The shop has no aisles yet. Dairy gets into the aisle grid only because the ingredient's
    // answer names it.
    answerAisle = dairy;
    panel->lines().AddIngredient();
    EXPECT_EQ(GridRows::columnTexts(panel->form().grdIngredients, "Ingredient"),
              (QStringList{"Milk"}));
    EXPECT_EQ(aisleNames(), (QStringList{"Dairy"}));
    // The same answer is given again, so the panel meets an ingredient that is already in a line.
    panel->lines().AddIngredient();
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("The supplier sells Milk already."));

    // Dropped from the favourites: Milk is sold already and says so; Butter comes as one of its
    // default measure, at its cost, and as it has no stock levels one pack becomes them.
    const qint32 pound = count(QStringLiteral("SELECT id FROM units WHERE plural = 'pounds'"));
    const qint32 ounce = count(QStringLiteral("SELECT id FROM units WHERE plural = 'ounces'"));
    const qint32 butter = ingredient(QStringLiteral("Butter"));
    // One pound of Butter weighs 16 ounces and costs 3.5. As the default measure, it is what the
    // dropped line has to take its unit from.
    execute(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                           "actualunit_id, weight, cost, default_yn) VALUES (?, ?, ?, 16, 3.5, "
                           "1)"),
            {butter, pound, ounce});
    messages.clear();
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    // Starts as true so that the check proves the panel cleared it. With false, a panel that
    // ignored the call would pass as well.
    bool cancel = true;
    panel->FavoritesAddStarted(12, &cancel);
    ASSERT_FALSE(cancel);
    // A drop is one sequence: started, one call per item, ended. The items come as Cream, Milk,
    // Butter, yet the grid lists them by name, and Milk does not get a second row.
    panel->FavoritesItemAdded(12, cream);
    panel->FavoritesItemAdded(12, milk);
    panel->FavoritesItemAdded(12, butter);
    panel->FavoritesAddEnded(12);
    EXPECT_EQ(GridRows::columnTexts(panel->form().grdIngredients, "Ingredient"),
              (QStringList{"Butter", "Cream", "Milk"}));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("The supplier sells Milk already."));
    // Two status texts for three items: the status belongs to the drop as a whole and not to each
    // item.
    ASSERT_EQ(status.count(), 2);
    EXPECT_EQ(status.first().at(0).toString(), panel->services().text(8155));
    EXPECT_EQ(status.last().at(0).toString(), panel->services().text(8154));
    // Quantities are compared as text, units by id. One pack of one pound gives '1' and the pound
    // unit for both the reorder and the minimum level.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE id = ? AND "
                                   "reorder_unit_id = ? AND minimum_unit_id = ? AND reorder_qty = "
                                   "'1' AND minimum_qty = '1'"),
                    {butter, pound, pound}),
              1);

    // Other kinds go on too, and a drop that added nothing still counts as a change.
    ASSERT_EQ(panel->SaveSupplier(true), 0);
    // The save has to clear the change mark first, or the check after the next drop would prove
    // nothing.
    EXPECT_FALSE(panel->hasChanged());
    cancel = true;
    panel->FavoritesAddStarted(2, &cancel);
    EXPECT_FALSE(cancel);
    // Cream is in the list already, so the grid stays at three rows. The change mark is set all
    // the same.
    panel->FavoritesItemAdded(2, cream);
    panel->FavoritesAddEnded(2);
    EXPECT_EQ(GridRows::columnTexts(panel->form().grdIngredients, "Ingredient").size(), 3);
    EXPECT_TRUE(panel->hasChanged());
    ASSERT_EQ(panel->SaveSupplier(true), 0);
    // The two lines without a unit are Milk, whose answer named none, and Cream, which has no
    // measure. Butter came with pounds.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers_ingredients WHERE supp_id = ? "
                                   "AND (unit_id IS NULL OR unit_id = 0)"),
                    {panel->supplier()->ID()}),
              2);
    TestSupport::savePicture(*panel, QStringLiteral("supplier_details_ingredients.png"));
}

// A pack in a unit the ingredient has no measure for teaches it that measure and, as it has no
// stock levels, levels of one pack; both are stored at once, the supplier still unsaved. A pack
// in a unit it knows leaves the measure alone; an edited pack updates it. An ingredient with
// levels of its own keeps them. Choosing a line shows its ingredient's nutrients.
TEST_F(SupplierDetailsTest, APackTeachesTheIngredientItsMeasureAndStockLevels)
{
    const qint32 pound = count(QStringLiteral("SELECT id FROM units WHERE plural = 'pounds'"));
    const qint32 ounce = count(QStringLiteral("SELECT id FROM units WHERE plural = 'ounces'"));
    ASSERT_GT(pound, 0);
    ASSERT_GT(ounce, 0);
    const qint32 shelf = aisle(QStringLiteral("Baking"));
    const qint32 flour = ingredient(QStringLiteral("Flour"));
    // Sugar starts with levels of its own, 2 and 1 pounds. They differ from the pack of 5 used
    // below, so overwriting them would show.
    const qint32 sugar =
        insert(QStringLiteral("INSERT INTO ingredients (name, reorder_qty, reorder_unit_id, "
                              "minimum_qty, minimum_unit_id) VALUES ('Sugar', '2', ?, '1', ?)"),
               QStringLiteral("ingredients"), {pound, pound});
    const auto record = [this](qint32 id) {
        return std::unique_ptr<QObject>(application().GetItem(TW3Lib::twItemType::Ingredient, id));
    };
    // Reads the weight of the ingredient's pound measure. A measure that lacks the unit its weight
    // is given in does not match.
    const auto measureWeight = [this, pound](qint32 id) {
        return count(QStringLiteral("SELECT weight FROM ingredients_measures WHERE "
                                    "ingredient_id = ? AND unit_id = ? AND actualunit_id IS NOT "
                                    "NULL"),
                     {id, pound});
    };
    // Gives 1 if both levels equal the pack of 5 and share one unit, otherwise 0.
    const auto levels = [this](qint32 id) {
        return count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE id = ? AND "
                                    "reorder_qty = ? AND minimum_qty = ? AND reorder_unit_id = "
                                    "minimum_unit_id"),
                     {id, QStringLiteral("5"), QStringLiteral("5")});
    };
    panel->Refresh(nullptr);
    panel->form().txtName->setText(QStringLiteral("Mill"));
    std::unique_ptr<QObject> flourRecord = record(flour);
    ingredientAnswer = flourRecord.get();
    answerAisle = shelf;
    // The pack is 5 pounds, weighing 80 ounces, at 4.5. The measure takes weight and cost as
    // answered, not divided by the quantity, and the stock levels take the 5.
    answerQuantity = QStringLiteral("5");
    answerUnit = pound;
    answerCost = 4.5;
    answerWeight = 80;
    answerWeightUnit = ounce;
    panel->lines().AddIngredient();
    // The supplier is still unsaved at this point, so the measure and the levels checked next were
    // written by AddIngredient itself.
    EXPECT_EQ(panel->supplier()->ID(), 0);
    EXPECT_EQ(measureWeight(flour), 80);
    // Multiplied by 10 so that the cost can be compared as a whole number: 4.5 becomes 45.
    EXPECT_EQ(count(QStringLiteral("SELECT cost * 10 FROM ingredients_measures WHERE "
                                   "ingredient_id = ?"),
                    {flour}),
              45);
    EXPECT_EQ(levels(flour), 1) << "no levels of its own: one pack is both";
    EXPECT_EQ(
        count(QStringLiteral("SELECT reorder_unit_id FROM ingredients WHERE id = ?"), {flour}),
        pound);

    std::unique_ptr<QObject> sugarRecord = record(sugar);
    ingredientAnswer = sugarRecord.get();
    answerWeight = 16;
    panel->lines().AddIngredient();
    EXPECT_EQ(measureWeight(sugar), 16);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients WHERE id = ? AND "
                                   "reorder_qty = '2' AND minimum_qty = '1'"),
                    {sugar}),
              1)
        << "levels of its own stay";

    // Sold again after its line went: the measure the ingredient has stays as it is.
    panel->form().grdIngredients->setSelectedRow(1);
    // Removing a line asks first, and without a Yes prepared the line might stay. Row 1 is Flour,
    // as the lines are listed by name.
    messages.setAnswer(Platform::MessageAnswer::Yes);
    panel->lines().RemoveIngredients(false);
    ASSERT_EQ(GridRows::columnTexts(panel->form().grdIngredients, "Ingredient"),
              (QStringList{"Sugar"}));
    // Assigning the new record destroys the earlier one, so the answer's pointer has to be set
    // again right after it.
    flourRecord = record(flour);
    ingredientAnswer = flourRecord.get();
    // The weight differs from the stored 80, so a measure wrongly taken over from this pack would
    // show as 90.
    answerWeight = 90;
    panel->lines().AddIngredient();
    EXPECT_EQ(measureWeight(flour), 80);

    QSignalSpy help(panel, &Panels::PanelControl::Help);
    panel->form().grdIngredients->setSelectedRow(1);
    // Emitted by the test, so that the check does not depend on setSelectedRow raising the signal
    // by itself.
    emit panel->form().grdIngredients->SelectionChange(1, 1);
    ASSERT_FALSE(help.isEmpty());
    EXPECT_EQ(help.last().at(0).toString(), QStringLiteral("NutritionInfo"));
    EXPECT_EQ(help.last().at(3).toString(), QStringLiteral("pnlSuppliers"));
    ASSERT_NE(panel->lines().currentIngredient(), nullptr);
    // Compared as pointers: the help request has to carry the nutrients object of the chosen
    // line's own ingredient, not a copy.
    EXPECT_EQ(help.last().at(2).value<QObject*>(),
              panel->lines().currentIngredient()->Ingredient()->Nutrients());

    // The counterpart to the 90 above: a pack that is edited does replace the known measure, so 80
    // becomes 100. The line is changed in place and the grid keeps its two rows.
    answerWeight = 100;
    panel->lines().EditIngredient();
    EXPECT_EQ(measureWeight(flour), 100) << "an edited pack weighs what it says";
    EXPECT_EQ(GridRows::columnTexts(panel->form().grdIngredients, "Ingredient"),
              (QStringList{"Flour", "Sugar"}));
}

} // namespace
