#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "ShoppingSteps.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <Ingredient.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QComboBox>
#include <QDate>
#include <memory>

using namespace UserInput;

// A cook puts one item on a shopping list with where it is bought: the ingredient typed in
// part, the shop that sells it (which knows the aisle), a coupon of that shop, how much and
// at what cost.
class ShoppingItemJourneys : public JourneyWindow
{
protected:
    // The kitchen's yoghurt is sold at the corner shop in the shipped dairy aisle, as its editor
    // writes it; the shop has a coupon, written from the editor's Coupons. Only the yoghurt is
    // saved into the program's copy through its business library.
    void startWithAShop()
    {
        ASSERT_TRUE(startProgram());
        // A metric cook: the lines are bought in kilograms and litres.
        chooseMeasureSystem("Metric");
        TW3Lib::Application* application = basMain::Globals().Application;
        ASSERT_NE(application, nullptr);
        std::unique_ptr<TW3Lib::Ingredient> yoghurt(qobject_cast<TW3Lib::Ingredient*>(
            application->CreateItem(TW3Lib::twItemType::Ingredient)));
        yoghurt->setName(QStringLiteral("Greek yoghurt"));
        ASSERT_EQ(yoghurt->Save(), TW3Lib::twRecordSuccess);
        ASSERT_TRUE(ShoppingSteps::startShop(
            QStringLiteral("Corner shop"),
            {{QStringLiteral("Greek yoghurt"), QStringLiteral("Dairy"), QStringLiteral("1"),
              QStringLiteral("kg"), QStringLiteral("1.80")}}));
        picture(QStringLiteral("shopping_item_shop"));
        writeCoupon(QStringLiteral("YOG10"));
        ASSERT_TRUE(ShoppingSteps::keepShop());
    }

    // Coupons of the shop's editor (the shop kept on the way), then New... in the coupon list:
    // the code for the shop, due in a week; Done goes back to the editor.
    static void writeCoupon(const QString& code)
    {
        const auto kept = answer("Yes");
        ASSERT_TRUE(click("Coupons", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(waitForText("New...")) << OnScreen::describe().toStdString();
        EXPECT_FALSE(kept->isEmpty()) << "the new shop was offered for saving";
        const QDate due = QDate::currentDate().addDays(7);
        whenWindowShows("Add Coupon", [code, due](QWidget* dialog) {
            EXPECT_TRUE(pick("Supplier:", "Corner shop"));
            EXPECT_TRUE(fill("Code:", code));
            PlanSteps::pickDay("Expires:", due);
            EXPECT_TRUE(click("Add", dialog)) << OnScreen::describe(dialog).toStdString();
        });
        ASSERT_TRUE(click("New..."));
        ASSERT_TRUE(waitForText(code)) << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("Done"));
        ASSERT_TRUE(waitForText("Wine Producer")) << OnScreen::describe().toStdString();
    }
};

// File › New › Shopping List, then Add... › Ingredient...: "greek yogh" completes to the yoghurt,
// the corner shop brings its dairy aisle, its coupon is chosen, and the line Add puts on the
// list shows in the list's grid with its cost.
TEST_F(ShoppingItemJourneys, AnItemTypedInPartIsBoughtAtItsShopWithACoupon)
{
    startWithAShop();
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Shopping list:", "Saturday"));
    auto seen = std::make_shared<QString>();
    whenWindowShows("Add to Shopping List", [seen](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "greek yogh"));
        key(Qt::Key_Tab); // closes the list of names and takes the one completed
        EXPECT_TRUE(waitForText("Greek yoghurt", dialog))
            << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(pick("Supplier:", "Corner shop"));
        EXPECT_TRUE(waitForText("Dairy", dialog)) << "the shop's aisle for it";
        EXPECT_TRUE(pick("Coupon:", "YOG10"));
        EXPECT_TRUE(fill("Quantity:", "2"));
        EXPECT_TRUE(pick("Quantity:", "kilograms", 1));
        EXPECT_TRUE(fill("Cost:", "1.80"));
        picture(QStringLiteral("shopping_item"), dialog);
        *seen = OnScreen::describe(dialog);
        EXPECT_TRUE(click("Add", dialog)) << seen->toStdString();
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitForText("Greek yoghurt", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("YOG10", OnScreen::first<vbalGrid>()))
        << OnScreen::describe(OnScreen::first<vbalGrid>()).toStdString();
    EXPECT_TRUE(waitForText(QStringLiteral("Total:    3.60")))
        << "two kilograms at 1.80: " << OnScreen::describe().toStdString();
    picture(QStringLiteral("shopping_item_line"));
}

// Cancel after choosing the ingredient and its shop leaves the list as it was; the line is
// not offered for adding before it has an amount and a cost.
TEST_F(ShoppingItemJourneys, CancelLeavesTheListAsItWas)
{
    startWithAShop();
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List"));
    whenWindowShows("Add to Shopping List", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "greek yogh"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(pick("Supplier:", "Corner shop"));
        EXPECT_FALSE(OnScreen::find("Add", dialog).enabled) << "no amount or cost yet";
        EXPECT_TRUE(click("Cancel", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Add to Shopping List").isValid(); }));
    EXPECT_FALSE(OnScreen::find("Greek yoghurt", OnScreen::first<vbalGrid>()).isValid());
}
