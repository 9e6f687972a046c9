#include "JourneyWindow.h"
#include "OnScreen.h"
#include "ShoppingSteps.h"
#include "UserInput.h"
#include "basMain.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <memory>

using namespace UserInput;

// A cook's ways through the shopping lists: making one from the File menu with an ingredient
// on it, finding it in the list of shopping lists, opening it again and choosing how it prints.
class ShoppingJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }

    // The name is one the starter catalogue does not hold: a catalogue ingredient's own
    // measures would narrow the units a line can be bought in.
    void startWithIngredient(const QString& name)
    {
        ASSERT_TRUE(startProgram());
        // A metric cook: the lines are bought in kilograms and litres.
        chooseMeasureSystem("Metric");
        ASSERT_TRUE(ShoppingSteps::saveIngredientAndShop(name));
    }
    static void addLine(const QString& ingredient, const QString& quantity, const QString& unit)
    {
        ASSERT_TRUE(ShoppingSteps::addLine(ingredient, quantity, unit,
                                           QStringLiteral("shopping_line_dialog")));
    }
    static void openShoppingLists() { ASSERT_TRUE(ShoppingSteps::openShoppingLists()); }
};

// File › New › Shopping List starts a list; the line added there and the list saved with Done
// are in the list of shopping lists, which opens the list again with its line.
TEST_F(ShoppingJourneys, AListMadeFromTheMenuShowsInTheListAndOpensAgain)
{
    startWithIngredient(QStringLiteral("Whole milk"));
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Shopping list:", "Weekend market"));
    addLine(QStringLiteral("Whole milk"), QStringLiteral("2"), QStringLiteral("litres"));
    picture(QStringLiteral("shopping_details_lines"));
    ASSERT_TRUE(click("General Details", taskPane()));
    ASSERT_TRUE(pick("Print layout:", "Ask when printing"));
    picture(QStringLiteral("shopping_details_general"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }))
        << "Done leaves the editor";

    openShoppingLists();
    ASSERT_TRUE(listShows("Weekend market")) << OnScreen::describe().toStdString();
    picture(QStringLiteral("shopping_lists"));
    doubleClick(OnScreen::find("Weekend market", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Whole milk", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();

    // The list asks how it prints; a cancel prints nothing and keeps the list shown.
    auto asked = std::make_shared<bool>(false);
    whenWindowShows("Print Shopping List", [asked](QWidget* dialog) {
        *asked = true;
        EXPECT_TRUE(click("Grouped by supplier", dialog));
        picture(QStringLiteral("shopping_print_choice"), dialog);
        EXPECT_TRUE(click("Cancel", dialog));
    });
    ASSERT_TRUE(choose({"File", "Print Preview"}));
    EXPECT_TRUE(waitFor([asked] { return *asked; })) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Weekend market"));
}

// Delete in the list of shopping lists asks, then takes the list away.
TEST_F(ShoppingJourneys, AListIsDeletedFromTheListOfLists)
{
    startWithIngredient(QStringLiteral("Pumpernickel"));
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List"));
    ASSERT_TRUE(fill("Shopping list:", "Bakery"));
    addLine(QStringLiteral("Pumpernickel"), QStringLiteral("1"), QStringLiteral("kg"));
    ASSERT_TRUE(click("Done"));
    openShoppingLists();
    ASSERT_TRUE(listShows("Bakery"));
    click(OnScreen::find("Bakery", OnScreen::first<QTableView>()));
    whenWindowShows(QString(), [](QWidget* box) { EXPECT_TRUE(click("Yes", box)); });
    ASSERT_TRUE(click("Delete"));
    EXPECT_TRUE(waitFor([] {
        return !OnScreen::find("Bakery", OnScreen::first<QTableView>()).isValid();
    })) << "the list leaves the list of shopping lists";
}

// Schedule... in the editor sets a weekly recurrence; the list saved with Done keeps it, as the
// schedule shows when the list is opened again.
TEST_F(ShoppingJourneys, AWeeklyScheduleIsKeptWithTheList)
{
    startWithIngredient(QStringLiteral("Oat flakes"));
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List"));
    ASSERT_TRUE(fill("Shopping list:", "Tuesday market"));
    addLine(QStringLiteral("Oat flakes"), QStringLiteral("1"), QStringLiteral("kg"));

    auto set = std::make_shared<bool>(false);
    whenWindowShows("Schedule", [set](QWidget* dialog) {
        EXPECT_TRUE(click("Weekly", dialog));
        EXPECT_TRUE(fill("Recur every", "2"));
        EXPECT_TRUE(click("Tuesday", dialog));
        EXPECT_TRUE(click("End after:", dialog));
        EXPECT_TRUE(fill("End after:", "6"));
        picture(QStringLiteral("shopping_schedule"), dialog);
        *set = true;
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Schedule...", taskPane()));
    ASSERT_TRUE(waitFor([set] { return *set; })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Range of recurrence").isValid(); }));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }));

    openShoppingLists();
    ASSERT_TRUE(listShows("Tuesday market"));
    doubleClick(OnScreen::find("Tuesday market", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Oat flakes", OnScreen::first<vbalGrid>()));
    auto shown = std::make_shared<QString>();
    whenWindowShows("Schedule", [shown](QWidget* dialog) {
        const auto checked = [dialog](const char* name) {
            auto* box = dialog->findChild<QAbstractButton*>(QLatin1String(name));
            return box && box->isVisible() && box->isChecked();
        };
        auto* weeks = dialog->findChild<QLineEdit*>(QStringLiteral("freq_w_everyweeks_no"));
        auto* count = dialog->findChild<QLineEdit*>(QStringLiteral("freq_range_endafter_no"));
        // The dialog may show before the list's pattern is in it: wait on the count.
        waitFor([count] { return count && !count->text().isEmpty(); });
        *shown = QStringLiteral("%1 %2 %3 %4")
                     .arg(checked("optPattern1") ? "weekly" : "not weekly",
                          weeks ? weeks->text() : QString(), count ? count->text() : QString())
                     .arg(checked("freq_range_endafter_yn") ? "after" : "no count");
        EXPECT_TRUE(click("Cancel", dialog));
    });
    ASSERT_TRUE(click("Schedule...", taskPane()));
    ASSERT_TRUE(waitFor([shown] { return !shown->isEmpty(); }));
    EXPECT_EQ(*shown, QStringLiteral("weekly 2 6 after"));
}

// Quick Reconcile... of the editor's Reconcile task books the list into the pantry after the
// list is saved, and tells how many items it booked.
TEST_F(ShoppingJourneys, AQuickReconcileTellsWhatItBooked)
{
    startWithIngredient(QStringLiteral("Spelt flakes"));
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List"));
    ASSERT_TRUE(fill("Shopping list:", "Market run"));
    whenWindowShows("Add to Shopping List", [](QWidget* dialog) {
        ShoppingSteps::fillLine(dialog, QStringLiteral("Spelt flakes"), QStringLiteral("2"),
                                QStringLiteral("kilograms"), QStringLiteral("2.40"));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitForText("Spelt flakes", OnScreen::first<vbalGrid>()));

    auto report = std::make_shared<QString>();
    whenWindowShows(QString(), [](QWidget* box) { EXPECT_TRUE(click("Yes", box)); });
    whenWindowShows("Reconcile Market run", [report](QWidget* dialog) {
        EXPECT_TRUE(waitForText("Spelt flakes", dialog))
            << OnScreen::describe(dialog).toStdString();
        picture(QStringLiteral("shopping_quick_reconcile"), dialog);
        ShoppingSteps::reconcileAndReadReport(dialog, report,
                                              QStringLiteral("shopping_quick_reconcile_report"));
    });
    ASSERT_TRUE(click("Reconcile", taskPane()));
    ASSERT_TRUE(click("Quick Reconcile..."));
    ASSERT_TRUE(waitFor([report] { return !report->isEmpty(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(report->contains(QStringLiteral("1 item(s) of the shopping list were booked")))
        << report->toStdString();
}

// Advanced Reconcile... of a stored list opens the reconcile panel with the bought line ticked;
// Reconcile All Ticked Items books it, and once booked it stays booked: after leaving and
// opening the panel again it comes unticked, and it hides with the booked items.
TEST_F(ShoppingJourneys, AReconciledLineStaysBookedWhenTheListIsReconciledAgain)
{
    startWithIngredient(QStringLiteral("Freekeh"));
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List"));
    ASSERT_TRUE(fill("Shopping list:", "Pantry top-up"));
    whenWindowShows("Add to Shopping List", [](QWidget* dialog) {
        ShoppingSteps::fillLine(dialog, QStringLiteral("Freekeh"), QStringLiteral("1.5"),
                                QStringLiteral("kilograms"), QStringLiteral("3.20"));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitForText("Freekeh", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }));

    const auto openReconcile = [] {
        openShoppingLists();
        ASSERT_TRUE(listShows("Pantry top-up"));
        doubleClick(OnScreen::find("Pantry top-up", OnScreen::first<QTableView>()));
        ASSERT_TRUE(waitForText("Freekeh", OnScreen::first<vbalGrid>()));
        ASSERT_TRUE(click("Reconcile", taskPane()));
        ASSERT_TRUE(click("Advanced Reconcile..."));
        ASSERT_TRUE(waitForText("Reconcile Pantry top-up")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(waitForText("Freekeh", OnScreen::first<vbalGrid>()));
    };
    const auto reconcileEnabled = [] { return OnScreen::find("Reconcile").enabled; };
    openReconcile();
    EXPECT_TRUE(reconcileEnabled()) << "the costed line comes ticked";
    picture(QStringLiteral("shopping_reconcile_ticked"));
    ASSERT_TRUE(click("Reconcile"));
    ASSERT_TRUE(click("Reconcile All Ticked Items"));
    ASSERT_TRUE(waitFor([&] { return !reconcileEnabled(); })) << OnScreen::describe().toStdString();
    picture(QStringLiteral("shopping_reconcile_booked"));

    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Reconcile Pantry top-up").isValid(); }));
    openReconcile();
    EXPECT_FALSE(reconcileEnabled()) << "the booked line is not offered for booking again";
    picture(QStringLiteral("shopping_reconcile_reopened"));
    QString view;
    for (const OnScreen::Spot& spot : OnScreen::spots(OnScreen::windows().value(0))) {
        if (spot.text.startsWith(QStringLiteral("Showing ")))
            view = spot.text;
    }
    ASSERT_FALSE(view.isEmpty()) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click(view));
    ASSERT_TRUE(click("Show Reconciled Items"));
    EXPECT_TRUE(waitFor([] {
        return !OnScreen::find("Freekeh", OnScreen::first<vbalGrid>()).isValid();
    })) << "the booked line hides with the booked items";
    picture(QStringLiteral("shopping_reconcile_again"));
}
