#include "GridCuts.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "SeparateRun.h"
#include "ShoppingSteps.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <memory>

using namespace UserInput;

// A cook with the program as shipped (no shop of their own) puts an item on a list by hand
// and books what was bought into the pantry.
class ShoppingFreshStartJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }

    // File › New › Shopping List, then Add... › Ingredient...: the catalogue's butter in its
    // dairy aisle, 2 tablespoons typed again as 3, at 0.25 each; the unit stays chosen.
    static void makeListWithButter(const QString& name)
    {
        ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
        ASSERT_TRUE(waitForText("New Shopping List"));
        ASSERT_TRUE(fill("Shopping list:", name));
        auto unitAfterRetyping = std::make_shared<QString>();
        whenWindowShows("Add to Shopping List", [unitAfterRetyping](QWidget* dialog) {
            EXPECT_TRUE(fill("Ingredient:", "Butter"));
            key(Qt::Key_Tab);
            EXPECT_TRUE(pick("Aisle:", "Dairy"));
            EXPECT_TRUE(fill("Quantity:", "2"));
            EXPECT_TRUE(pick("Quantity:", "tablespoons", 1));
            EXPECT_TRUE(fill("Quantity:", "3"));
            auto* units = qobject_cast<QComboBox*>(
                OnScreen::fieldBeside(OnScreen::find("Quantity:", dialog), 1));
            *unitAfterRetyping = units ? units->currentText() : QStringLiteral("no unit box");
            EXPECT_TRUE(fill("Cost:", "0.25"));
            picture(QStringLiteral("shopping_fresh_item"), dialog);
            EXPECT_TRUE(OnScreen::find("Add", dialog).enabled)
                << "no shop is needed: " << OnScreen::describe(dialog).toStdString();
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click("Ingredient..."));
        ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()))
            << OnScreen::describe().toStdString();
        EXPECT_EQ(*unitAfterRetyping, QStringLiteral("tablespoons"));
    }
};

// The line reads "3 tablespoons" whole in its column; Quick Reconcile lists it (its cost was
// typed, no shop has it) and books it into the pantry.
TEST_F(ShoppingFreshStartJourneys, AnItemTypedByHandIsAddedWithoutAShopAndBookedQuickly)
{
    ASSERT_TRUE(startProgram());
    makeListWithButter(QStringLiteral("Saturday"));
    auto* grid = OnScreen::first<vbalGrid>();
    const OnScreen::Spot capacity = OnScreen::find("3 tablespoons", grid);
    ASSERT_TRUE(capacity.isValid()) << OnScreen::describe(grid).toStdString();
    int row = 0;
    int column = 0;
    grid->CellFromPoint(capacity.point.x(), capacity.point.y(), row, column);
    EXPECT_LE(grid->fontMetrics().horizontalAdvance(capacity.text), grid->ColumnWidth(column))
        << "the capacity is not cut";
    picture(QStringLiteral("shopping_fresh_line"));

    auto report = std::make_shared<QString>();
    auto listed = std::make_shared<bool>(false);
    whenWindowShows(QString(), [](QWidget* box) { EXPECT_TRUE(click("Yes", box)); });
    whenWindowShows("Reconcile Saturday", [report, listed](QWidget* dialog) {
        *listed = OnScreen::find("Butter", dialog).isValid();
        picture(QStringLiteral("shopping_fresh_quick_reconcile"), dialog);
        ShoppingSteps::reconcileAndReadReport(dialog, report);
    });
    ASSERT_TRUE(click("Reconcile", taskPane()));
    ASSERT_TRUE(click("Quick Reconcile..."));
    ASSERT_TRUE(waitFor([report] { return !report->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(*listed) << "the saved line is offered";
    EXPECT_TRUE(report->contains(QStringLiteral("1 item(s) of the shopping list were booked")))
        << report->toStdString();
}

// Quick Reconcile offers only what has a price: the salt a recipe brought onto the list, at no
// cost, stays off it. With the butter unticked there is nothing to book and Reconcile is off;
// ticked again, the butter alone is booked.
TEST_F(ShoppingFreshStartJourneys, QuickReconcileOffersOnlyPricedLines)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Salted water"), QStringLiteral("Salt"), QStringLiteral("10"));
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List"));
    ASSERT_TRUE(fill("Shopping list:", "Picnic"));
    addRecipeFound("Salted", "Salted water");
    ASSERT_TRUE(waitForText("Salt", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(ShoppingSteps::addListLine(QStringLiteral("Butter"), QStringLiteral("3"),
                                           QStringLiteral("tablespoons"), QStringLiteral("0.25")));
    picture(QStringLiteral("shopping_priced_and_unpriced"));

    auto report = std::make_shared<QString>();
    auto seen = std::make_shared<QStringList>();
    whenWindowShows(QString(), [](QWidget* box) { EXPECT_TRUE(click("Yes", box)); });
    whenWindowShows("Reconcile Picnic", [report, seen](QWidget* dialog) {
        auto* lines = OnScreen::first<vbalGrid>(dialog);
        ASSERT_NE(lines, nullptr);
        *seen << QStringLiteral("rows %1").arg(lines->Rows());
        if (OnScreen::find("Salt", dialog).isValid())
            *seen << QStringLiteral("salt listed");
        OnScreen::Spot tick = OnScreen::find("Butter", lines);
        ASSERT_TRUE(tick.isValid()) << OnScreen::describe(dialog).toStdString();
        tick.point.setX(lines->ColumnWidth(QStringLiteral("Checkbox")) / 2);
        click(tick);
        *seen << QStringLiteral("Reconcile %1")
                     .arg(OnScreen::find("Reconcile", dialog).enabled ? "on" : "off");
        picture(QStringLiteral("shopping_quick_reconcile_unticked"), dialog);
        click(tick);
        ShoppingSteps::reconcileAndReadReport(dialog, report);
    });
    ASSERT_TRUE(click("Reconcile", taskPane()));
    ASSERT_TRUE(click("Quick Reconcile..."));
    ASSERT_TRUE(waitFor([report] { return !report->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(*seen, (QStringList{"rows 1", "Reconcile off"}));
    // One priced line: one item booked.
    EXPECT_TRUE(report->contains(QStringLiteral("1 item(s) of the shopping list were booked")))
        << report->toStdString();
}

// Advanced Reconcile... of the saved list comes with the line ticked as bought: Reconcile and
// the entry's Reconcile Now are usable, and booking it leaves nothing ticked.
TEST_F(ShoppingFreshStartJourneys, AdvancedReconcileBooksTheLineBought)
{
    ASSERT_TRUE(startProgram());
    makeListWithButter(QStringLiteral("Sunday"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }));
    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(waitForText("Sunday", OnScreen::first<QTableView>()));
    doubleClick(OnScreen::find("Sunday", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(click("Reconcile", taskPane()));
    ASSERT_TRUE(click("Advanced Reconcile..."));
    ASSERT_TRUE(waitForText("Reconcile Sunday")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()));
    // Read again in the metric system the tablespoons are millilitres; what they cost stays.
    EXPECT_TRUE(OnScreen::find("Total:    0.75").isValid()) << OnScreen::describe().toStdString();
    const auto enabled = [](const char* text) { return OnScreen::find(text).enabled; };
    EXPECT_TRUE(enabled("Reconcile")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Butter", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(waitFor([&] { return enabled("Reconcile Now"); }))
        << OnScreen::describe().toStdString();
    picture(QStringLiteral("shopping_fresh_reconcile"));
    ASSERT_TRUE(click("Reconcile"));
    ASSERT_TRUE(click("Reconcile All Ticked Items"));
    ASSERT_TRUE(waitFor([&] { return !enabled("Reconcile"); }))
        << OnScreen::describe().toStdString();
}

// A list saved as a favourite is offered under Favorites › Shopping Lists at the next start.
TEST_F(ShoppingFreshStartJourneys, AFavouriteListIsOfferedInTheFavouritesMenu)
{
    ASSERT_TRUE(startProgram());
    makeListWithButter(QStringLiteral("Weekly staples"));
    ASSERT_TRUE(click("General Details", taskPane()));
    ASSERT_TRUE(waitForText("Favorite")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Favorite"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }));
    quitProgram();
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"Favorites", "Shopping Lists"}));
    EXPECT_TRUE(waitForText("Weekly staples")) << OnScreen::describe().toStdString();
    picture(QStringLiteral("shopping_fresh_favourite"));
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
}

// On a 1024x700 screen beside the help pane a line's aisle is not cut ("Canned goods") while
// the name or another column has room it does not need.
TEST_F(ShoppingFreshStartJourneys, DISABLED_TheLinesShowWholeInASmallWindow)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(ShoppingSteps::startListWith(
        QStringLiteral("Small window"), QStringLiteral("Canned salmon"), QStringLiteral("2"),
        QStringLiteral("tablespoons"), QStringLiteral("3.20")));
    auto* grid = OnScreen::first<vbalGrid>();
    ASSERT_TRUE(waitForText("Canned goods", grid)) << OnScreen::describe(grid).toStdString();
    picture(QStringLiteral("shopping_small_window_lines"));
    EXPECT_EQ(cutWithRoomToSpare(*grid).join(QStringLiteral(" | ")).toStdString(), "");
}

TEST(ShoppingFreshStartScreens, TheLinesShowWholeInASmallWindow)
{
    EXPECT_TRUE(SeparateRun::test(
        QStringLiteral("ShoppingFreshStartJourneys.DISABLED_TheLinesShowWholeInASmallWindow"),
        {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1024x700")}}));
}
