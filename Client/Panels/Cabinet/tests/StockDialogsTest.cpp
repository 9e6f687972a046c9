// The pantry library's dialogs through its Dialog: the stock entry's answer, the location
// dialog's bag rules and the forms the library answers to.
#include "Dialog.h"
#include "LibraryPanelFixture.h"
#include "UnitsForm.h"
#include "frmAddIngredient.h"
#include "frmAddLocation.h"

#include <FlatButton.h>
#include <Ingredient.h>
#include <Location.h>

#include <QLineEdit>
#include <QTest>

namespace {

class StockDialogsTest : public LibraryPanelTest<pnlCabinet::Dialog>
{
protected:
    StockDialogsTest() : LibraryPanelTest(QSize(640, 480)) {}
};

// An item of 3 at 10.00 in all shows 3.33 a unit; confirmed unchanged it keeps its 10.00, and
// only a new quantity or unit cost makes a new total.
TEST_F(StockDialogsTest, AnUnchangedEditKeepsTheStoredTotalCost)
{
    const qint32 id = insert(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Flour')"),
                             QStringLiteral("ingredients"));
    std::unique_ptr<QObject> flour(application().GetItem(TW3Lib::twItemType::Ingredient, id));
    const qint32 unit = count(QStringLiteral("SELECT MIN(id) FROM units"));
    const auto editBag = [&] {
        bag.Clear();
        bag.Add(QStringLiteral("Ingredient"), QVariant::fromValue(flour.get()));
        bag.Add(QStringLiteral("Quantity"), QStringLiteral("3"));
        bag.Add(QStringLiteral("UnitID"), unit);
        bag.Add(QStringLiteral("Cost"), 10.0);
        bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    };
    editBag();
    EXPECT_FALSE(show<pnlCabinet::frmAddIngredient>(
        "AddIngredient", Panels::RecordEdit,
        [](pnlCabinet::frmAddIngredient* window) { window->confirm(); }));
    EXPECT_DOUBLE_EQ(bag.valueOr(QStringLiteral("Cost")).toDouble(), 10.0);

    editBag();
    EXPECT_FALSE(show<pnlCabinet::frmAddIngredient>(
        "AddIngredient", Panels::RecordEdit, [](pnlCabinet::frmAddIngredient* window) {
            window->unitEntry()->setQuantity(QStringLiteral("6"));
            window->confirm();
        }));
    EXPECT_NEAR(bag.valueOr(QStringLiteral("Cost")).toDouble(), 6 * 3.33, 0.005);
}

// The location dialog wants "Location" first; without a bag it makes one, and an empty name
// is refused with its message while the window stays.
TEST_F(StockDialogsTest, TheLocationDialogNamesTheLocationItHandsBack)
{
    bag.Add(QStringLiteral("Aisle"), 1);
    EXPECT_TRUE(dialog.Show(QStringLiteral("AddLocation"), &bag));
    EXPECT_EQ(bag.Count(), 1);

    bag.Clear();
    messages.clear();
    EXPECT_FALSE(show<pnlCabinet::frmAddLocation>(
        "AddLocation", Panels::RecordAdd, [this](pnlCabinet::frmAddLocation* window) {
            window->confirm();
            EXPECT_EQ(messages.messages().size(), 1);
            EXPECT_TRUE(window->isVisible());
            window->nameBox()->setText(QStringLiteral("  Cellar  "));
            window->confirm();
        }));
    std::unique_ptr<QObject> made(bag.valueOr(QStringLiteral("Location")).value<QObject*>());
    ASSERT_TRUE(qobject_cast<TW3Lib::Location*>(made.get()));
    EXPECT_EQ(made->property("Name").toString(), QStringLiteral("Cellar"));
    EXPECT_EQ(made->parent(), nullptr);
}

} // namespace
