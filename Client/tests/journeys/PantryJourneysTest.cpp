#include "GridCuts.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "SeparateRun.h"
#include "ShoppingSteps.h"
#include "UserInput.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <memory>

using namespace UserInput;

// A cook's ways through the pantry: reached from an ingredient, stocked through its dialog,
// narrowed by where things are kept, and the storage locations themselves.
class PantryJourneys : public JourneyWindow
{
protected:
    // An ingredient opened in its editor, then the editor's Pantry task.
    static void openPantryFrom(const QString& ingredient)
    {
        openIngredient(ingredient);
        ASSERT_TRUE(click("Pantry", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(
            waitForText(QStringLiteral("Total cost:   ") + QLocale::system().toCurrencyString(0.0)))
            << OnScreen::describe().toStdString();
    }

    // Ticks "Show the entry form" of the list shown; gives the strip once it shows.
    static QWidget* showEntryForm()
    {
        EXPECT_TRUE(click("Show the entry form"));
        QWidget* strip = nullptr;
        EXPECT_TRUE(waitFor([&strip] {
            strip = shownStrip();
            return strip != nullptr;
        })) << OnScreen::describe().toStdString();
        return strip;
    }

    static QWidget* shownStrip()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            for (auto* found : window->findChildren<QWidget*>(QStringLiteral("pbxForm")))
                if (found->isVisible())
                    return found;
        return nullptr;
    }

    // Add... of the strip, the stock typed into its fields, and its Add.
    static void stockInStrip(QWidget* strip, const char* name, const char* quantity,
                             const char* unit, const char* cost)
    {
        ASSERT_TRUE(click("Add...", strip)) << OnScreen::describe(strip).toStdString();
        ASSERT_TRUE(waitFor([strip] {
            return OnScreen::fieldBeside(OnScreen::find("Ingredient:", strip));
        })) << OnScreen::describe(strip).toStdString();
        EXPECT_TRUE(fill("Ingredient:", name));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", quantity));
        EXPECT_TRUE(pick("Quantity:", unit, 1));
        EXPECT_TRUE(fill("Cost:", cost));
        ASSERT_TRUE(click("Add", strip)) << OnScreen::describe(strip).toStdString();
        ASSERT_TRUE(listShows(QLatin1String(name))) << OnScreen::describe().toStdString();
    }

    static QString totalText(double total)
    {
        return QStringLiteral("Total cost:   ") + QLocale::system().toCurrencyString(total);
    }

    // Every control the strip lays out (its buttons, its labels, the fields of its form, the
    // unit entry as one) lies inside it, and none covers another.
    static void fitsTheStrip(QWidget* strip)
    {
        QList<QRect> places;
        for (QWidget* child : strip->findChildren<QWidget*>()) {
            QWidget* parent = child->parentWidget();
            const bool laidOut = (parent == strip && !child->findChild<QWidget*>()) ||
                                 (parent && parent != strip && parent->parentWidget() == strip);
            if (!child->isVisible() || !laidOut)
                continue;
            const QRect place(child->mapTo(strip, QPoint(0, 0)), child->size());
            EXPECT_TRUE(strip->rect().contains(place))
                << child->objectName().toStdString() << " leaves the strip";
            for (const QRect& other : places)
                EXPECT_FALSE(other.intersects(place))
                    << child->objectName().toStdString() << " covers another control";
            places << place;
        }
        EXPECT_GT(places.size(), 6);
    }
};

// The ingredient editor's Pantry task opens the pantry, empty in a fresh kitchen.
TEST_F(PantryJourneys, ThePantryOpensFromAnIngredient)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    picture(QStringLiteral("pantry_empty"));
}

// Two tablespoons of butter at 0.25 each, stocked through the pantry's Add... dialog: the row shows
// them with the cost of both, and the total under the list is that cost.
TEST_F(PantryJourneys, StockAddedThroughTheDialogShowsItsCostAndTheTotal)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    whenWindowShows("Add to Pantry", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Butter"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "2"));
        EXPECT_TRUE(pick("Quantity:", "tablespoons", 1));
        EXPECT_TRUE(fill("Cost:", "0.25"));
        picture(QStringLiteral("pantry_add_dialog"), dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    const QString total = QLocale::system().toCurrencyString(2 * 0.25);
    EXPECT_TRUE(waitForText(QStringLiteral("Total cost:   ") + total))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find(total, OnScreen::first<QTableView>()).isValid());
    EXPECT_TRUE(OnScreen::find("2 tablespoons", OnScreen::first<QTableView>()).isValid())
        << OnScreen::describe(OnScreen::first<QTableView>()).toStdString();
    EXPECT_TRUE(OnScreen::find("Refrigerator", OnScreen::first<vbalExplorerBarCtl>()).isValid());
    picture(QStringLiteral("pantry_stocked"));
    EXPECT_EQ(shownMessages(), "");
}

// The pantry's Inventory task: levels given to butter through the inventory dialog show in the
// list with its aisle, a minimum of one unit by its short name and a reorder of four by its
// plural; the aisle's task narrows the list to it.
TEST_F(PantryJourneys, InventoryLevelsAddedShowWithTheirAisle)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    ASSERT_TRUE(click("Inventory", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("No ingredient has inventory levels. Add some with Add."))
        << OnScreen::describe().toStdString();
    QString single;
    QString plural;
    whenWindowShows("Add Inventory Levels", [&](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Butter"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Minimum level:", "1"));
        auto* minimum = qobject_cast<QComboBox*>(dialog->findChild<QWidget*>("cboMinimum"));
        ASSERT_TRUE(minimum && minimum->count() > 0) << OnScreen::describe(dialog).toStdString();
        single = minimum->itemText(0);
        EXPECT_TRUE(pick("Minimum level:", single, 1));
        EXPECT_TRUE(fill("Reorder level:", "4"));
        auto* reorder = qobject_cast<QComboBox*>(dialog->findChild<QWidget*>("cboReorder"));
        ASSERT_TRUE(reorder && reorder->count() > 0);
        plural = reorder->itemText(0);
        EXPECT_TRUE(pick("Reorder level:", plural, 1));
        picture(QStringLiteral("inventory_add_dialog"), dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    auto* list = OnScreen::first<QTableView>();
    EXPECT_TRUE(OnScreen::find("1 " + single, list).isValid())
        << OnScreen::describe(list).toStdString();
    EXPECT_TRUE(OnScreen::find("4 " + plural, list).isValid());
    EXPECT_TRUE(OnScreen::find("Dairy", list).isValid());
    ASSERT_TRUE(click("Dairy", OnScreen::first<vbalExplorerBarCtl>()));
    EXPECT_TRUE(listShows("Butter"));
    picture(QStringLiteral("inventory_levels"));
    EXPECT_EQ(shownMessages(), "");
}

// An item's Stock History from its row's menu lists what was added, with the cost the cook
// gave; a change of its amount adds a line of its own.
TEST_F(PantryJourneys, TheStockHistoryListsWhatWasAddedAndChanged)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    whenWindowShows("Add to Pantry", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Butter"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "4"));
        EXPECT_TRUE(pick("Quantity:", "tablespoons", 1));
        EXPECT_TRUE(fill("Cost:", "0.30"));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    whenWindowShows("Edit Pantry Item", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Quantity:", "3"));
        picture(QStringLiteral("pantry_edit_dialog"), dialog);
        EXPECT_TRUE(click("OK", dialog));
    });
    doubleClick(listRow(QStringLiteral("Butter")));
    // Three tablespoons at the same 0.30 each.
    const QString changed = QLocale::system().toCurrencyString(3 * 0.30);
    ASSERT_TRUE(waitForText(QStringLiteral("Total cost:   ") + changed))
        << OnScreen::describe().toStdString();
    QString added;
    QString edited;
    whenWindowShows("Stock History of Butter", [&](QWidget* dialog) {
        added = OnScreen::find("Added", dialog).isValid() ? "Added" : "";
        edited = OnScreen::find("Changed", dialog).isValid() ? "Changed" : "";
        EXPECT_TRUE(OnScreen::find(QLocale::system().toCurrencyString(4 * 0.30), dialog).isValid())
            << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(OnScreen::find(changed, dialog).isValid());
        EXPECT_TRUE(
            OnScreen::find(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
                           dialog)
                .isValid());
        picture(QStringLiteral("pantry_history"), dialog);
        EXPECT_TRUE(click("Close", dialog));
    });
    click(listRow(QStringLiteral("Butter")), Qt::RightButton);
    ASSERT_TRUE(click("Stock History...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(added, "Added");
    EXPECT_EQ(edited, "Changed");
    EXPECT_EQ(shownMessages(), "");
}

// The history's amounts take the unit by the quantity's whole value: three quarters of a
// tablespoon, then one and a half tablespoons.
TEST_F(PantryJourneys, TheStockHistoryNamesTheUnitByTheQuantity)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    whenWindowShows("Add to Pantry", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Butter"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "3/4"));
        EXPECT_TRUE(pick("Quantity:", "tbsp", 1));
        EXPECT_TRUE(fill("Cost:", "0.40"));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    whenWindowShows("Edit Pantry Item", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Quantity:", "1.5"));
        EXPECT_TRUE(click("OK", dialog));
    });
    doubleClick(listRow(QStringLiteral("Butter")));
    // One and a half tablespoons at 0.40 each.
    ASSERT_TRUE(waitForText(totalText(1.5 * 0.40))) << OnScreen::describe().toStdString();
    auto amounts = std::make_shared<QStringList>();
    whenWindowShows("Stock History of Butter", [amounts](QWidget* dialog) {
        for (const char* amount :
             {"3/4 tablespoon", "3/4 tablespoons", "1 1/2 tablespoons", "1 1/2 tablespoon"})
            if (OnScreen::find(amount, dialog).isValid())
                *amounts << QLatin1String(amount);
        picture(QStringLiteral("pantry_history_units"), dialog);
        EXPECT_TRUE(click("Close", dialog));
    });
    click(listRow(QStringLiteral("Butter")), Qt::RightButton);
    ASSERT_TRUE(click("Stock History...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    // The pantry keeps the 1.5 typed as the kitchen fraction "1 1/2".
    EXPECT_EQ(*amounts, (QStringList{"3/4 tablespoon", "1 1/2 tablespoons"}));
}

// Butter stocked through the pantry's dialog, its Stock History's Report: the preview's page
// shows the history's line with the amount typed and "Added".
TEST_F(PantryJourneys, TheStockHistoryReportShowsWhatWasAdded)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    whenWindowShows("Add to Pantry", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Butter"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "5"));
        EXPECT_TRUE(pick("Quantity:", "tablespoons", 1));
        EXPECT_TRUE(fill("Cost:", "0.20"));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    whenWindowShows("Stock History of Butter", [](QWidget* dialog) {
        EXPECT_TRUE(OnScreen::find("Added", dialog).isValid())
            << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(click("Report", dialog));
    });
    click(listRow(QStringLiteral("Butter")), Qt::RightButton);
    ASSERT_TRUE(click("Stock History...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitForText("Stock History")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitForText("Added")) << OnScreen::describe().toStdString();
    const QStringList line = OnScreen::lineOf(QStringLiteral("Added"));
    const QString shown = line.join(QStringLiteral(" | "));
    EXPECT_TRUE(line.contains(QStringLiteral("Butter"))) << shown.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("5"))) << shown.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("tablespoons"))) << shown.toStdString();
    EXPECT_TRUE(
        line.contains(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << shown.toStdString();
    // The page fits the pane: its last column shows without a scroll bar to reach it.
    const OnScreen::Spot cost = OnScreen::find(QStringLiteral("Cost"));
    ASSERT_TRUE(cost.isValid()) << OnScreen::describe().toStdString();
    QScrollArea* page = nullptr;
    for (QWidget* up = cost.widget; up && !page; up = up->parentWidget())
        page = qobject_cast<QScrollArea*>(up);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
    EXPECT_EQ(shownMessages(), "");
    picture(QStringLiteral("pantry_history_report"));
}

// The pantry's Storage Locations task: a location added through its dialog joins the list in
// its place by name, its name trimmed, and the list prints with it.
TEST_F(PantryJourneys, AStorageLocationAddedJoinsTheList)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    ASSERT_TRUE(click("Storage Locations", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(listShows("Freezer")) << OnScreen::describe().toStdString();
    whenWindowShows("Add Storage Location", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "  Cellar shelf  "));
        picture(QStringLiteral("location_add_dialog"), dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(listShows("Cellar shelf")) << OnScreen::describe().toStdString();
    picture(QStringLiteral("location_list"));
    EXPECT_EQ(shownMessages(), "");

    // The list's print preview prints every location, the new one with them.
    ASSERT_TRUE(choose({"File", "Print Preview"}));
    ASSERT_TRUE(waitForText("Storage Locations")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Cellar shelf")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Freezer").isValid()) << OnScreen::describe().toStdString();
    EXPECT_EQ(shownMessages(), "");
    picture(QStringLiteral("location_list_report"));
}

// The pantry's Create Shopping List...: a list named in its dialog restocks what the pantry
// holds, and the pantry's row then carries the shopping list's mark.
TEST_F(PantryJourneys, AShoppingListIsMadeFromThePantry)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    whenWindowShows("Add to Pantry", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Butter"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "2"));
        EXPECT_TRUE(pick("Quantity:", "tablespoons", 1));
        EXPECT_TRUE(fill("Cost:", "0.25"));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    whenWindowShows("Create Shopping List", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Pantry restock"));
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Create Shopping List...", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    auto* list = OnScreen::first<QTableView>();
    ASSERT_TRUE(waitFor([list] {
        const int row = OnScreen::find("Butter", list).isValid() ? 0 : -1;
        return row == 0 && !list->model()->index(0, 1).data(Qt::DecorationRole).isNull();
    })) << OnScreen::describe(list).toStdString();
    picture(QStringLiteral("pantry_on_a_list"));
    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    EXPECT_TRUE(listShows("Pantry restock")) << OnScreen::describe().toStdString();
    EXPECT_EQ(shownMessages(), "");
}

// Milk that expired yesterday stands in red with its remark, and the Expired view lists it
// alone; the total is then the milk's cost.
TEST_F(PantryJourneys, AnExpiredItemIsMarkedAndTheExpiredViewListsIt)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    const auto stock = [](const char* name, const QString& expires, const char* cost) {
        whenWindowShows("Add to Pantry", [=](QWidget* dialog) {
            EXPECT_TRUE(fill("Ingredient:", name));
            key(Qt::Key_Tab);
            if (!expires.isEmpty()) {
                EXPECT_TRUE(fill("Expires:", expires));
                key(Qt::Key_Tab);
            }
            EXPECT_TRUE(fill("Quantity:", "1"));
            EXPECT_TRUE(pick("Quantity:", "c.", 1));
            EXPECT_TRUE(fill("Cost:", cost));
            EXPECT_TRUE(click("Add", dialog)) << OnScreen::describe(dialog).toStdString();
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(listShows(QLatin1String(name))) << OnScreen::describe().toStdString();
    };
    const QDate yesterday = QDate::currentDate().addDays(-1);
    stock("Milk", QLocale::system().toString(yesterday, QLocale::ShortFormat), "0.90");
    stock("Flour", QString(), "0.40");
    auto* list = OnScreen::first<QTableView>();
    EXPECT_TRUE(waitForText("Expired yesterday", list)) << OnScreen::describe(list).toStdString();
    picture(QStringLiteral("pantry_expired_marked"));
    click(OnScreen::find("Showing All Ingredients, Stock (Ingredient, ascending)"));
    ASSERT_TRUE(click("Expired Ingredients", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitFor([list] { return !OnScreen::find("Flour", list).isValid(); }));
    EXPECT_TRUE(OnScreen::find("Milk", list).isValid());
    EXPECT_TRUE(
        waitForText(QStringLiteral("Total cost:   ") + QLocale::system().toCurrencyString(0.90)));
    picture(QStringLiteral("pantry_expired_view"));
    EXPECT_EQ(shownMessages(), "");
}

// With "Show the entry form" ticked, Add... opens the entry under the list instead of a
// dialog: three tablespoons of butter at 0.35 each typed there show in their row with the cost
// of all three, the total under the list is that cost, and the entry then shows the butter.
TEST_F(PantryJourneys, StockTypedInTheEntryFormShowsItsCostAndTheTotal)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    ASSERT_TRUE(click("Show the entry form"));
    QWidget* strip = nullptr;
    ASSERT_TRUE(waitFor([&strip] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* found = window->findChild<QWidget*>(QStringLiteral("pbxForm")))
                strip = found->isVisible() ? found : nullptr;
        return strip != nullptr;
    })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Add...")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitForText("Ingredient:", strip)) << OnScreen::describe(strip).toStdString();
    EXPECT_TRUE(fill("Ingredient:", "Butter"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(fill("Quantity:", "3"));
    EXPECT_TRUE(pick("Quantity:", "tablespoons", 1));
    EXPECT_TRUE(fill("Cost:", "0.35"));
    picture(QStringLiteral("pantry_entry_form"));
    ASSERT_TRUE(click("Add", strip)) << OnScreen::describe(strip).toStdString();
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    const QString total = QLocale::system().toCurrencyString(3 * 0.35);
    EXPECT_TRUE(waitForText(QStringLiteral("Total cost:   ") + total))
        << OnScreen::describe().toStdString();
    auto* list = OnScreen::first<QTableView>();
    EXPECT_TRUE(OnScreen::find(total, list).isValid()) << OnScreen::describe(list).toStdString();
    EXPECT_TRUE(OnScreen::find("3 tablespoons", list).isValid());
    EXPECT_TRUE(waitForText("Refrigerator", strip)) << OnScreen::describe(strip).toStdString();
    picture(QStringLiteral("pantry_entry_form_stocked"));
    EXPECT_EQ(shownMessages(), "");
}

// Butter and flour stocked in the entry form under the list: the total is the cost of both;
// the flour removed with the form's Remove leaves the list, and the total is the butter's.
TEST_F(PantryJourneys, ARowRemovedThroughTheEntryFormLeavesTheListAndTheTotal)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    QWidget* strip = showEntryForm();
    ASSERT_TRUE(strip);
    stockInStrip(strip, "Butter", "3", "tablespoons", "0.35");
    stockInStrip(strip, "Flour", "2", "cups", "0.40");
    const double butter = 3 * 0.35;
    EXPECT_TRUE(waitForText(totalText(butter + 2 * 0.40))) << OnScreen::describe().toStdString();
    click(listRow(QStringLiteral("Flour")));
    ASSERT_TRUE(waitForText("Flour", strip)) << OnScreen::describe(strip).toStdString();
    // The form shows the flour's unit cost and the cost of both cups.
    EXPECT_TRUE(OnScreen::find(QLocale::system().toString(0.40, 'f', 2), strip).isValid())
        << OnScreen::describe(strip).toStdString();
    picture(QStringLiteral("pantry_entry_form_shown"));
    const std::shared_ptr<QString> asked = answer("Yes");
    ASSERT_TRUE(click("Remove", strip));
    auto* list = OnScreen::first<QTableView>();
    EXPECT_TRUE(waitFor([list] { return !OnScreen::find("Flour", list).isValid(); }))
        << OnScreen::describe(list).toStdString();
    EXPECT_TRUE(asked->contains(QLatin1String("Flour"))) << asked->toStdString();
    EXPECT_TRUE(OnScreen::find("Butter", list).isValid());
    EXPECT_TRUE(waitForText(totalText(butter))) << OnScreen::describe().toStdString();
    EXPECT_EQ(shownMessages(), "");
}

// The entry form ticked stays shown after a restart, and the pantry's and the inventory's
// forms show whole on the screen the journeys run at: every field inside its strip, none over
// another.
TEST_F(PantryJourneys, TheEntryFormIsShownAgainAfterARestart)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    ASSERT_TRUE(showEntryForm());
    quitProgram();

    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    QWidget* strip = nullptr;
    ASSERT_TRUE(waitFor([&strip] { return (strip = shownStrip()) != nullptr; }))
        << OnScreen::describe().toStdString();
    fitsTheStrip(strip);
    ASSERT_TRUE(click("Add...", strip));
    ASSERT_TRUE(waitForText("Storage location:", strip)) << OnScreen::describe(strip).toStdString();
    fitsTheStrip(strip);
    const QString screen = QString::fromLocal8Bit(qgetenv("PANTRIO_TEST_SCREEN"));
    picture(QStringLiteral("pantry_entry_form_") + screen);
    ASSERT_TRUE(click("Cancel", strip));

    ASSERT_TRUE(click("Inventory", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("No ingredient has inventory levels. Add some with Add."));
    QWidget* levels = showEntryForm();
    ASSERT_TRUE(levels);
    ASSERT_TRUE(click("Add...", levels));
    ASSERT_TRUE(waitForText("Reorder level:", levels)) << OnScreen::describe(levels).toStdString();
    fitsTheStrip(levels);
    picture(QStringLiteral("inventory_entry_form_") + screen);
    EXPECT_EQ(shownMessages(), "");
}

// The entry forms once more on a small screen.
TEST(PantryScreens, TheEntryFormsFitA1024x700Screen)
{
    EXPECT_TRUE(
        SeparateRun::test(QStringLiteral("PantryJourneys.TheEntryFormIsShownAgainAfterARestart"),
                          {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1024x700")}}));
}

// Levels typed into the inventory's entry form: butter's minimum of one unit by its short name
// and reorder of four by its plural show in its row and in the form.
TEST_F(PantryJourneys, LevelsTypedInTheInventoryEntryFormShowInTheList)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    ASSERT_TRUE(click("Inventory", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("No ingredient has inventory levels. Add some with Add."));
    QWidget* strip = showEntryForm();
    ASSERT_TRUE(strip);
    ASSERT_TRUE(click("Add...", strip));
    ASSERT_TRUE(waitForText("Minimum level:", strip)) << OnScreen::describe(strip).toStdString();
    EXPECT_TRUE(fill("Ingredient:", "Butter"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(fill("Minimum level:", "1"));
    auto* minimum = qobject_cast<QComboBox*>(strip->findChild<QWidget*>("cboMinimum"));
    ASSERT_TRUE(minimum && minimum->count() > 0) << OnScreen::describe(strip).toStdString();
    const QString single = minimum->itemText(0);
    EXPECT_TRUE(pick("Minimum level:", single, 1));
    EXPECT_TRUE(fill("Reorder level:", "4"));
    auto* reorder = qobject_cast<QComboBox*>(strip->findChild<QWidget*>("cboReorder"));
    ASSERT_TRUE(reorder && reorder->count() > 0);
    const QString plural = reorder->itemText(0);
    EXPECT_TRUE(pick("Reorder level:", plural, 1));
    picture(QStringLiteral("inventory_entry_form"));
    ASSERT_TRUE(click("Add", strip)) << OnScreen::describe(strip).toStdString();
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    auto* list = OnScreen::first<QTableView>();
    EXPECT_TRUE(OnScreen::find("1 " + single, list).isValid())
        << OnScreen::describe(list).toStdString();
    EXPECT_TRUE(OnScreen::find("4 " + plural, list).isValid());
    EXPECT_TRUE(waitForText("4 " + plural, strip)) << OnScreen::describe(strip).toStdString();
    EXPECT_TRUE(OnScreen::find("1 " + single, strip).isValid());
    picture(QStringLiteral("inventory_entry_form_levels"));
    EXPECT_EQ(shownMessages(), "");
}

// Butter stocked in the entry form, then changed through Edit...: the form under the list
// shows the new quantity and cost as the list does, also after Locations and back.
TEST_F(PantryJourneys, TheEntryFormFollowsAnEdit)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    QWidget* strip = showEntryForm();
    ASSERT_TRUE(strip);
    stockInStrip(strip, "Butter", "2", "tablespoons", "0.50");
    click(listRow(QStringLiteral("Butter")));
    ASSERT_TRUE(click("Edit...", strip)) << OnScreen::describe(strip).toStdString();
    ASSERT_TRUE(
        waitFor([strip] { return OnScreen::fieldBeside(OnScreen::find("Quantity:", strip)); }));
    EXPECT_TRUE(fill("Quantity:", "1"));
    EXPECT_TRUE(fill("Cost:", "1.99"));
    ASSERT_TRUE(click("OK", strip));
    ASSERT_TRUE(waitForText(totalText(1.99))) << OnScreen::describe().toStdString();
    // The form's display: the quantity, the cost of one and the total, as the list now shows.
    const auto showsTheEdit = [strip] {
        return OnScreen::find("1  tbsp", strip).isValid() &&
               OnScreen::find(QLocale().toString(1.99, 'f', 2), strip).isValid() &&
               !OnScreen::find(QLocale().toString(1.0, 'f', 2), strip).isValid();
    };
    EXPECT_TRUE(waitFor(showsTheEdit)) << OnScreen::describe(strip).toStdString();
    picture(QStringLiteral("pantry_entry_form_edited"));

    ASSERT_TRUE(click("Storage Locations", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(listShows("Freezer")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Back", part("barMain")));
    ASSERT_TRUE(listShows("Butter")) << OnScreen::describe().toStdString();
    click(listRow(QStringLiteral("Butter")));
    strip = shownStrip();
    ASSERT_TRUE(strip);
    EXPECT_TRUE(waitFor(showsTheEdit)) << OnScreen::describe(strip).toStdString();
}

// On a 1024x700 screen a stocked row's name and dates are not cut while another column has
// room it does not need.
TEST_F(PantryJourneys, DISABLED_TheListShowsWholeInASmallWindow)
{
    ASSERT_TRUE(startProgram());
    openPantryFrom(QStringLiteral("Butter"));
    whenWindowShows("Add to Pantry", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Sweetened condensed milk"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "2"));
        EXPECT_TRUE(pick("Quantity:", "fluid ounces", 1));
        EXPECT_TRUE(fill("Cost:", "0.25"));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(listShows("Sweetened condensed milk")) << OnScreen::describe().toStdString();
    auto* list = OnScreen::first<QTableView>();
    picture(QStringLiteral("pantry_small_window"));
    EXPECT_EQ(cutWithRoomToSpare(*list).join(QStringLiteral(" | ")).toStdString(), "");
}

TEST(PantryScreens, TheListShowsWholeInASmallWindow)
{
    EXPECT_TRUE(
        SeparateRun::test(QStringLiteral("PantryJourneys.DISABLED_TheListShowsWholeInASmallWindow"),
                          {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1024x700")}}));
}
