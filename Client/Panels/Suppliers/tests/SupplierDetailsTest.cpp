#include "SupplierDetails.h"
#include "GridRows.h"
#include "LibraryPanelFixture.h"
#include "SupplierLines.h"

#include <Component.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <PanelDialog.h>
#include <Supplier.h>
#include <SupplierAisle.h>
#include <SupplierAisles.h>
#include <SupplierIngredient.h>
#include <SupplierIngredients.h>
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

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        panel = makePanel<SupplierDetails>("pnlSuppliers_SupplierDetails");
        panel->show();
        QObject::connect(panel, &Panels::PanelControl::Form, panel,
                         [this](const QString& form, Parameters* request, bool* cancel, QVariant*) {
                             forms << form;
                             if (form == QLatin1String("FormSelectAisle") &&
                                 !aisleAnswers.isEmpty()) {
                                 request->Clear();
                                 for (const auto& [name, id] : aisleAnswers.takeFirst())
                                     request->Add(name, id);
                                 *cancel = false;
                                 return;
                             }
                             if (form == QLatin1String("FormAddIngredient") && ingredientAnswer) {
                                 request->Clear();
                                 request->Add(QStringLiteral("Ingredient"),
                                              QVariant::fromValue<QObject*>(ingredientAnswer));
                                 request->Add(QStringLiteral("AisleID"), answerAisle);
                                 request->Add(QStringLiteral("Quantity"), QStringLiteral("1"));
                                 request->Add(QStringLiteral("UnitID"), -1);
                                 request->Add(QStringLiteral("Cost"), 2.5);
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
    QList<QList<QPair<QString, qint32>>> aisleAnswers;
    QObject* ingredientAnswer = nullptr;
    qint32 answerAisle = 0;
};

// The wine producer's details are saved with the rest; a blank figure is stored as no value,
// and a figure that is no whole number is refused with the supplier kept on screen.
TEST_F(SupplierDetailsTest, TheWineProducersDetailsAreSaved)
{
    panel->Refresh(nullptr);
    EXPECT_EQ(panel->form().chrome.lnkTitle->Text(), QStringLiteral("New Supplier"));
    panel->form().txtName->setText(QStringLiteral("Hillside Winery"));
    panel->form().txtAddress3->setText(QStringLiteral("Tarn"));
    panel->form().chkTours->setChecked(true);
    panel->form().txtHours->setText(QStringLiteral("10 to 5"));
    panel->form().txtWinemakers->setText(QStringLiteral("J. Vine"));
    panel->form().txtYear->setText(QStringLiteral("19x8"));
    EXPECT_NE(panel->SaveSupplier(true), 0);
    EXPECT_EQ(panel->supplier()->ID(), 0) << "nothing is stored while a figure does not read";
    EXPECT_EQ(panel->form().txtWinemakers->text(), QStringLiteral("J. Vine"));

    panel->form().txtYear->setText(QStringLiteral("1998"));
    panel->form().txtCases->setText(QStringLiteral("12000"));
    QSignalSpy done(panel, &Panels::PanelControl::Done);
    ASSERT_EQ(panel->SaveSupplier(false), 0);
    EXPECT_EQ(done.count(), 1);
    const qint32 id = panel->supplier()->ID();
    ASSERT_GT(id, 0);
    auto back = stored(id);
    EXPECT_EQ(back->City(), QStringLiteral("Tarn"));
    EXPECT_TRUE(back->GivesTours());
    EXPECT_EQ(back->OpeningHours(), QStringLiteral("10 to 5"));
    EXPECT_EQ(back->Winemakers(), QStringLiteral("J. Vine"));
    EXPECT_EQ(back->YearEstablished().toInt(), 1998);
    EXPECT_EQ(back->AnnualCases().toInt(), 12000);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers WHERE id = ? AND "
                                   "acres_owned IS NULL AND employees IS NULL"),
                    {id}),
              1);
    Parameters request;
    request.Add(QStringLiteral("Supplier"), QVariant::fromValue<QObject*>(back.get()));
    panel->Refresh(&request);
    EXPECT_EQ(panel->form().txtYear->text(), QStringLiteral("1998"));
    EXPECT_TRUE(panel->form().txtAcres->text().isEmpty()) << "a figure not known shows nothing";
    TestSupport::savePicture(*panel, QStringLiteral("supplier_details_new.png"));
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
    panel->form().grdAisles->setSelectedRow(1);
    aisleAnswers.append({{QStringLiteral("Fruit"), fruit},
                         {QStringLiteral("Frozen"), frozen},
                         {QStringLiteral("Dairy"), dairy}});
    panel->lines().AddAisles(true);
    EXPECT_EQ(aisleNames(), (QStringList{"Dairy", "Frozen", "Fruit", "Bakery"}));
    panel->form().grdAisles->setSelectedRow(4);
    panel->lines().MoveAisle(-1);
    EXPECT_EQ(aisleNames(), (QStringList{"Dairy", "Frozen", "Bakery", "Fruit"}));
    ASSERT_EQ(panel->SaveSupplier(true), 0);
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
    messages.setAnswer(Platform::MessageAnswer::Cancel);
    QSignalSpy tasks(panel, &Panels::PanelControl::Task);
    panel->ShowSupplierList(2);
    EXPECT_EQ(tasks.count(), 0);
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
    std::unique_ptr<QObject> milkRecord(
        application().GetItem(TW3Lib::twItemType::Ingredient, milk));
    panel->Refresh(nullptr);
    panel->form().txtName->setText(QStringLiteral("Dairy farm"));
    ingredientAnswer = milkRecord.get();
    answerAisle = dairy;
    panel->lines().AddIngredient();
    EXPECT_EQ(GridRows::columnTexts(panel->form().grdIngredients, "Ingredient"),
              (QStringList{"Milk"}));
    EXPECT_EQ(aisleNames(), (QStringList{"Dairy"}));
    panel->lines().AddIngredient();
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("The supplier sells Milk already."));

    bool cancel = true;
    panel->FavoritesAddStarted(12, &cancel);
    ASSERT_FALSE(cancel);
    panel->FavoritesItemAdded(12, cream);
    panel->FavoritesItemAdded(12, milk);
    panel->FavoritesAddEnded(12);
    EXPECT_EQ(GridRows::columnTexts(panel->form().grdIngredients, "Ingredient"),
              (QStringList{"Cream", "Milk"}));
    ASSERT_EQ(panel->SaveSupplier(true), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM suppliers_ingredients WHERE supp_id = ? "
                                   "AND (unit_id IS NULL OR unit_id = 0)"),
                    {panel->supplier()->ID()}),
              2);
    TestSupport::savePicture(*panel, QStringLiteral("supplier_details_ingredients.png"));
}

} // namespace
