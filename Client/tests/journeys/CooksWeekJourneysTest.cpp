#include "CatalogueFacts.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "SeparateRun.h"
#include "ShoppingSteps.h"
#include "UserInput.h"

#include "TestSupport.h"

#include <Toolbar.h>
#include <frmMainMenu.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QScreen>
#include <QTableView>
#include <QToolTip>
#include <memory>

using namespace UserInput;

namespace {

const char* const kWeekRecipes = "Client/tests/journeys/data/week-recipes.mmf";
// The same week as a market sees it: the pie's eggs written as large ones, and a chili pepper
// in the stew in small ones, which the catalogue has no measure of.
const char* const kWeekMarket = "Client/tests/journeys/data/week-market.mmf";

} // namespace

// A new cook's week from the program as shipped: a recipe written, recipes imported, a week
// planned and shopped for, everything made through the program's own windows. The suite runs
// at the screen the journeys run at, and again on a 1024x700 screen after a run at 1280x800.
class CooksWeekJourneys : public JourneyWindow
{
protected:
    // The program started as a cook finds it. On a screen smaller than 1280x800 it ran at that
    // size before, so that its window comes back from a larger placement and must fit.
    frmMainMenu* startAsShipped()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        if (screen.width() < 1280 || screen.height() < 800) {
            if (!startProgram(QSize(1280, 800)))
                return nullptr;
            quitProgram();
        }
        frmMainMenu* window = startProgram();
        if (window) {
            const QRect shown = window->frameGeometry();
            EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(shown))
                << "the window " << shown.width() << "x" << shown.height() << " fits the screen "
                << screen.width() << "x" << screen.height();
            EXPECT_GE(helpPane()->width(), 200) << "the help pane is readable beside the content";
        }
        return window;
    }

    static vbalExplorerBarCtl* tasks() { return OnScreen::first<vbalExplorerBarCtl>(); }

    // The pancakes' lines as the recipe's grid shows them.
    static void showsThePancakeLines(const char* when)
    {
        auto* grid = OnScreen::first<vbalGrid>();
        ASSERT_TRUE(waitForText("Butter", grid)) << when;
        for (const char* shown : {"Flour", "Egg", "Milk", "Butter"})
            EXPECT_TRUE(OnScreen::find(shown, grid).isValid())
                << when << " " << shown << OnScreen::describe(grid).toStdString();
    }

    // File › New › Meal Plan: one recipe for a meal on a day; false unless the plan is stored.
    static bool planOneRecipe(const QString& plan, const QDate& day, const QString& meal,
                              const QString& recipe)
    {
        if (!choose({"File", "New", "Meal Plan"}) || !waitForText("(empty)", planLines()))
            return false;
        fill("Name:", plan);
        PlanSteps::pickDay("Date:", day);
        planRecipe(meal, QStringLiteral("Week"), recipe);
        return click("Done") && waitFor([plan] { return storedPlans(plan) == 1; });
    }

    // Create Shopping List... on the plan's entry in the month, under a name of the cook's.
    static bool createListFrom(int day, const QString& plan, const QString& list)
    {
        click(PlanSteps::monthEntry(day, plan), Qt::RightButton);
        whenWindowShows("Create Shopping List", [list](QWidget* dialog) {
            EXPECT_TRUE(fill("Name:", list));
            EXPECT_TRUE(click("OK", dialog));
        });
        return click("Create Shopping List...", QApplication::activePopupWidget()) &&
               waitFor([] { return QApplication::activeModalWidget() == nullptr; });
    }

    // The stored list opened from the shopping lists, once a line of its ingredient shows.
    static bool openList(const QString& list, const QString& ingredient)
    {
        if (!ShoppingSteps::openShoppingLists() || !listShows(list))
            return false;
        doubleClick(OnScreen::find(list, OnScreen::first<QTableView>()));
        return waitForText(ingredient, OnScreen::first<vbalGrid>());
    }

    // Everything on the open list bought: Advanced Reconcile books every ticked line.
    static void reconcileEverything(const QString& list)
    {
        ASSERT_TRUE(click("Reconcile", tasks()));
        ASSERT_TRUE(click("Advanced Reconcile..."));
        ASSERT_TRUE(waitForText(QStringLiteral("Reconcile ") + list))
            << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("Reconcile"));
        ASSERT_TRUE(click("Reconcile All Ticked Items"));
        ASSERT_TRUE(waitFor([] { return !OnScreen::find("Reconcile").enabled; }))
            << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("Done"));
    }

    TestSupport::TempFolder m_files;
};

// Pancakes for 4 typed as a cook writes them show USDA's nutrition per serving; File › Exit
// asks to save the change made after, and the next start finds the recipe by Quick Find with
// the same lines and the same nutrition.
TEST_F(CooksWeekJourneys, PancakesAreWrittenSavedOnExitAndFoundAgain)
{
    const CatalogueFacts::Serving expected = CatalogueFacts::pancakeServing();
    ASSERT_GT(expected.kcal, 250) << "the four foods are in ABBREV.txt";

    ASSERT_TRUE(startAsShipped());
    ASSERT_NO_FATAL_FAILURE(writePancakeLines());
    showsThePancakeLines("written");
    picture("cooks_week_pancake_lines");

    calculateRecipeNutrients();
    showsTheServing(expected, "calculated");
    picture("cooks_week_pancake_nutrition");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();

    // A note typed after the save is asked about on the way out.
    ASSERT_TRUE(click("General Details", tasks()));
    ASSERT_TRUE(fill("Notes:", "Serve them warm."));
    const std::shared_ptr<QString> exitAsked = answer("Yes");
    quitProgram();
    EXPECT_FALSE(exitAsked->isEmpty()) << "File › Exit asks about the unsaved recipe";

    // Quick Find narrows the list shown: the latest recipes.
    ASSERT_TRUE(startProgram());
    openRecipeList();
    showMyRecipes("Latest Recipes");
    key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitForText("Look for:")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Look for:", "pancakes"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return listRow("Pancakes").isValid(); }))
        << OnScreen::describe().toStdString();
    doubleClick(listRow("Pancakes"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Pancakes"); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitFor([] { return fieldText("Notes:") == QLatin1String("Serve them warm."); }))
        << fieldText("Notes:").toStdString();
    ASSERT_TRUE(click("Ingredients", tasks()));
    showsThePancakeLines("found again");
    ASSERT_TRUE(click("Nutrition Facts", tasks()));
    showsTheServing(expected, "found again");
    picture("cooks_week_pancake_found_again");
    EXPECT_EQ(shownMessages(), "");
}

// The whole week once more on a small screen, after the program ran on a larger one.
TEST(CooksWeekScreens, TheWeekFitsA1024x700ScreenAfterA1280x800One)
{
    EXPECT_TRUE(
        SeparateRun::test(QStringLiteral("CooksWeekJourneys.*"),
                          {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1024x700")}}));
}

// Three imported recipes planned on three days of this month, the pancakes every week for four
// weeks: the month shows each planned day, a plan moved by typing its new date shows on that
// day, and the week of the first day shows its meals.
TEST_F(CooksWeekJourneys, AWeekIsPlannedSeenOnTheCalendarAndMoved)
{
    using namespace PlanSteps;
    const QDate today = QDate::currentDate();
    const auto day = [today](int number) { return QDate(today.year(), today.month(), number); };
    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath(QLatin1String(kWeekRecipes)),
                            m_files.file("week-recipes.mmf")));
    ASSERT_TRUE(startAsShipped());
    importFolder("Meal-Master", m_files.path());

    const struct
    {
        const char* plan;
        int day;
        const char* meal;
        const char* recipe;
    } week[] = {{"Pancake mornings", 3, "Breakfast", "Week pancakes"},
                {"Pie lunch", 4, "Lunch", "Week onion pie"},
                {"Stew dinner", 5, "Dinner", "Week chicken stew"}};
    for (const auto& [plan, number, meal, recipe] : week) {
        ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
        ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
        ASSERT_TRUE(fill("Name:", QLatin1String(plan)));
        pickDay("Date:", day(number));
        planRecipe(QLatin1String(meal), QStringLiteral("Week"), QLatin1String(recipe));
        if (number == 3) {
            // Weekly from its own weekday, four times.
            auto set = std::make_shared<bool>(false);
            whenWindowShows("Schedule", [set, weekday = QLocale().dayName(day(3).dayOfWeek())](
                                            QWidget* dialog) {
                EXPECT_TRUE(click("Weekly", dialog));
                auto* ticked =
                    qobject_cast<QAbstractButton*>(OnScreen::find(weekday, dialog).widget);
                EXPECT_TRUE(ticked && ticked->isChecked())
                    << weekday.toStdString() << " is ticked for a plan on that day";
                EXPECT_TRUE(click("End after:", dialog));
                EXPECT_TRUE(fill("End after:", "4"));
                picture(QStringLiteral("cooks_week_schedule"), dialog);
                *set = true;
                EXPECT_TRUE(click("OK", dialog));
            });
            ASSERT_TRUE(click("Schedule...", tasks()));
            ASSERT_TRUE(waitFor([set] { return *set; })) << OnScreen::describe().toStdString();
        }
        ASSERT_TRUE(click("Done"));
        ASSERT_TRUE(waitFor([plan] { return storedPlans(QLatin1String(plan)) == 1; }))
            << plan << OnScreen::describe().toStdString();
    }

    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitFor([] { return monthEntry(3, "Pancake mornings").isValid(); }))
        << OnScreen::describe().toStdString();
    for (const int weekly : {10, 17, 24})
        EXPECT_TRUE(monthEntry(weekly, "Pancake mornings").isValid()) << "day " << weekly;
    EXPECT_FALSE(monthEntry(4, "Pancake mornings").isValid()) << "only weekly";
    EXPECT_TRUE(monthEntry(4, "Pie lunch").isValid());
    EXPECT_TRUE(monthEntry(5, "Stew dinner").isValid());
    picture(QStringLiteral("cooks_week_month"));

    // The pie moves to the 12th, its date typed as the calendar writes dates.
    click(monthEntry(4, "Pie lunch"), Qt::RightButton);
    whenWindowShows("Move Meal Plan", [moved = day(12)](QWidget* move) {
        EXPECT_TRUE(fill("New date:", QLocale().toString(moved, QLocale::ShortFormat)));
        key(Qt::Key_Tab);
        EXPECT_TRUE(waitFor([move] { return OnScreen::find("OK", move).enabled; }))
            << OnScreen::describe(move).toStdString();
        picture(QStringLiteral("cooks_week_move"), move);
        EXPECT_TRUE(click("OK", move));
    });
    ASSERT_TRUE(click("Move...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return monthEntry(12, "Pie lunch").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(monthEntry(4, "Pie lunch").isValid());
    EXPECT_EQ(shownMessages(), "");

    // The week of the 3rd holds the pancakes and the stew.
    click(monthEntry(3, "Pancake mornings"), Qt::RightButton);
    ASSERT_TRUE(click("Show the Week", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([&day] { return weekEntry(day(3), "Pancake mornings").isValid(); }))
        << OnScreen::describe().toStdString();
    if (day(5).weekNumber() == day(3).weekNumber()) {
        EXPECT_TRUE(weekEntry(day(5), "Stew dinner").isValid());
    }
    picture(QStringLiteral("cooks_week_week"));
    EXPECT_EQ(shownMessages(), "");
}

namespace {

// What a recipe line's grid row shows under a column's header ("" when there is no such
// column), and the row whose Item is the name (0 when none is).
QString shownUnder(vbalGrid* grid, int row, const QString& header)
{
    for (int column = 1; column <= grid->ColumnCount(); ++column)
        if (grid->ColumnHeader(column) == header)
            return grid->CellText(row, column).toString();
    return {};
}

int rowOfColumnText(vbalGrid* grid, const QString& header, const QString& text)
{
    for (int row = 1; row <= grid->Rows(); ++row)
        if (shownUnder(grid, row, header) == text)
            return row;
    return 0;
}

} // namespace

// Two Meal-Master files imported: a recipe with a range and a list in two columns keeps every
// line of both columns, the range's lower bound as its quantity, and the other file's recipe
// is there too.
TEST_F(CooksWeekJourneys, TwoMealMasterFilesImportWithTheirLinesAsWritten)
{
    for (const char* file : {"drop-scones.mmf", "tomato-soup.mmf"})
        ASSERT_TRUE(QFile::copy(
            TestSupport::sourcePath(QStringLiteral("Client/tests/journeys/data/") + file),
            m_files.file(QLatin1String(file))));
    ASSERT_TRUE(startAsShipped());
    const QString said = importFolder("Meal-Master", m_files.path());
    EXPECT_TRUE(said.contains(QStringLiteral("2 recipes were stored"))) << said.toStdString();

    openRecipeList();
    chooseMeasureSystem("US");
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Tomato Soup For Two").isValid(); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(listRow("Margarine Drop Scones").isValid());
    doubleClick(listRow("Margarine Drop Scones"));
    ASSERT_TRUE(waitFor([] {
        return fieldText("Name:") == QLatin1String("Margarine Drop Scones");
    })) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Ingredients", tasks()));
    ASSERT_TRUE(waitForText("Salt", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    picture("cooks_week_imported_lines");
    auto* grid = OnScreen::first<vbalGrid>();
    // Both columns of the file, each line once under its catalogue name.
    QStringList items;
    for (int row = 1; row <= grid->Rows(); ++row)
        items << shownUnder(grid, row, QStringLiteral("Item"));
    items.sort();
    EXPECT_EQ(items,
              QStringList({"Baking soda", "Buttermilk", "Egg", "Flour", "Margarine", "Salt"}));
    // "1-2 tb" is at least one tablespoon, never a negative amount.
    const QString margarine =
        shownUnder(grid, rowOfColumnText(grid, "Item", "Margarine"), "Amount");
    EXPECT_TRUE(margarine.startsWith(QLatin1String("1 "))) << margarine.toStdString();
    for (int row = 1; row <= grid->Rows(); ++row)
        EXPECT_FALSE(shownUnder(grid, row, QStringLiteral("Amount")).startsWith('-'))
            << shownUnder(grid, row, QStringLiteral("Item")).toStdString();
    EXPECT_EQ(shownMessages(), "");
}

// The week's shopping: a list made from a plan of three imported recipes, an item typed by
// hand beside them; the lines stand combined in their aisles; what was bought is ticked and
// booked into the pantry, whose stock of butter rises by the tablespoons bought.
TEST_F(CooksWeekJourneys, TheWeeksShoppingIsBoughtAndBookedIntoThePantry)
{
    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath(QLatin1String(kWeekMarket)),
                            m_files.file("week-recipes.mmf")));
    ASSERT_TRUE(startAsShipped());
    importFolder("Meal-Master", m_files.path());
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Shopping week"));
    planRecipe(QStringLiteral("Breakfast"), QStringLiteral("Week"),
               QStringLiteral("Week pancakes"));
    planRecipe(QStringLiteral("Lunch"), QStringLiteral("Week"), QStringLiteral("Week onion pie"));
    planRecipe(QStringLiteral("Dinner"), QStringLiteral("Week"),
               QStringLiteral("Week chicken stew"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedPlans("Shopping week") == 1; }));

    // The list made from the plan's entry in the month.
    const int today = QDate::currentDate().day();
    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitFor([today] { return planEntry(today, "Shopping week").isValid(); }))
        << OnScreen::describe().toStdString();
    click(planEntry(today, "Shopping week"), Qt::RightButton);
    whenWindowShows("Create Shopping List", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Saturday market"));
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Create Shopping List...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(listShows("Saturday market")) << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Saturday market", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();

    // Six apples typed by hand, in the produce aisle: counted in their own unit, the each,
    // and added without a price.
    whenWindowShows("Add to Shopping List", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Apple"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(pick("Aisle:", "Produce"));
        EXPECT_TRUE(fill("Quantity:", "6"));
        auto* unit =
            qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Quantity:", dialog), 1));
        EXPECT_TRUE(unit && unit->currentText() == QLatin1String("each"))
            << (unit ? unit->currentText().toStdString() : std::string("no unit box"));
        picture("cooks_week_apples", dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitForText("Apple", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    auto* grid = OnScreen::first<vbalGrid>();
    // Butter once, its 2 + 1 + 3 tablespoons together, in the dairy aisle; the apples in theirs.
    const int butter = rowOfColumnText(grid, "Ingredient", "Butter");
    ASSERT_GT(butter, 0) << OnScreen::describe(grid).toStdString();
    EXPECT_EQ(shownUnder(grid, butter, "Amount"), "6 tablespoons");
    EXPECT_EQ(shownUnder(grid, butter, "Aisle"), "Dairy");
    const int apples = rowOfColumnText(grid, "Ingredient", "Apple");
    ASSERT_GT(apples, 0);
    EXPECT_EQ(shownUnder(grid, apples, "Aisle"), "Produce");
    EXPECT_EQ(shownUnder(grid, apples, "Amount"), "6 each");
    // The pancakes' two eggs, written without a unit, and the pie's three large ones.
    const int eggs = rowOfColumnText(grid, "Ingredient", "Egg");
    ASSERT_GT(eggs, 0);
    EXPECT_EQ(shownUnder(grid, eggs, "Amount"), QStringLiteral("%1 each").arg(2 + 3));
    EXPECT_EQ(rowOfColumnText(grid, "Ingredient", "Egg"), eggs) << "one line of eggs";
    // A chili pepper written in small ones, which it has no measure of, is flagged and says why.
    const OnScreen::Spot chili = OnScreen::find("Chili pepper", grid);
    ASSERT_TRUE(chili.isValid()) << OnScreen::describe(grid).toStdString();
    QToolTip::hideText();
    const QPoint flag(9, chili.point.y());
    hover({chili.widget, flag + QPoint(2, 1), QStringLiteral("flag")});
    hover({chili.widget, flag, QStringLiteral("flag")});
    EXPECT_TRUE(waitFor([] {
        return QToolTip::isVisible() &&
               QToolTip::text().contains(QLatin1String("Chili pepper has no measure in small"));
    })) << (QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string("no tip"));
    picture("cooks_week_shopping_list");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }));

    // Everything bought: the reconcile panel comes with the lines ticked, and books them.
    doubleClick(OnScreen::find("Saturday market", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(click("Reconcile", tasks()));
    ASSERT_TRUE(click("Advanced Reconcile..."));
    ASSERT_TRUE(waitForText("Reconcile Saturday market")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()));
    picture("cooks_week_reconcile");
    ASSERT_TRUE(click("Reconcile"));
    ASSERT_TRUE(click("Reconcile All Ticked Items"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Reconcile").enabled; }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));

    // The butter's pantry figures in its editor.
    openIngredient("Butter");
    EXPECT_TRUE(waitForText("6 tablespoons")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Yes").isValid()) << "in the pantry";
    picture("cooks_week_butter_in_the_pantry");

    // What was bought keeps as long as it does: nothing perishable expires the day it came.
    ASSERT_TRUE(click("Pantry", tasks()));
    ASSERT_TRUE(waitForText("Milk")) << OnScreen::describe().toStdString();
    picture("cooks_week_pantry");
    EXPECT_FALSE(OnScreen::find("Expires today").isValid()) << OnScreen::describe().toStdString();
    // Milk keeps a week in the refrigerator, eggs four weeks, butter two months; flour keeps.
    auto* pantry = OnScreen::first<QTableView>();
    ASSERT_TRUE(pantry);
    const auto expiresOf = [pantry](const QString& ingredient) {
        const QAbstractItemModel* rows = pantry->model();
        int name = -1;
        int expires = -1;
        for (int column = 0; column < rows->columnCount(); ++column) {
            const QString header = rows->headerData(column, Qt::Horizontal).toString();
            name = header == QLatin1String("Ingredient") ? column : name;
            expires = header == QLatin1String("Expires") ? column : expires;
        }
        for (int row = 0; row < rows->rowCount() && name >= 0 && expires >= 0; ++row)
            if (rows->index(row, name).data().toString() == ingredient)
                return rows->index(row, expires).data().toString();
        return QStringLiteral("(no row)");
    };
    const QDate bookedOn = QDate::currentDate();
    for (const auto& [bought, days] :
         {std::pair{"Milk", 7}, std::pair{"Egg", 28}, std::pair{"Butter", 60}}) {
        EXPECT_EQ(expiresOf(QLatin1String(bought)),
                  QLocale(QLocale::English)
                      .toString(bookedOn.addDays(days), QStringLiteral("d MMM yyyy")))
            << bought;
    }
    EXPECT_EQ(expiresOf(QStringLiteral("Flour")), QString());
    EXPECT_EQ(shownMessages(), "");
}

// Two days' plans fill one list: the stew's list is made from its day, the pancakes' plan is
// added to it from theirs, and their butter stands on one line. The pancakes were bought and
// booked the week before, so the list leaves out what the pantry holds once the cook ticks
// that, and keeps what the pantry lacks.
TEST_F(CooksWeekJourneys, TwoPlansFillOneListThatLeavesOutWhatThePantryHolds)
{
    const QDate today = QDate::currentDate();
    const QDate stewDay(today.year(), today.month(), today.day() > 1 ? 1 : 2);
    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath(QLatin1String(kWeekRecipes)),
                            m_files.file("week-recipes.mmf")));
    ASSERT_TRUE(startAsShipped());
    importFolder("Meal-Master", m_files.path());
    ASSERT_TRUE(planOneRecipe(QStringLiteral("Pancake day"), today, QStringLiteral("Breakfast"),
                              QStringLiteral("Week pancakes")))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(planOneRecipe(QStringLiteral("Stew day"), stewDay, QStringLiteral("Dinner"),
                              QStringLiteral("Week chicken stew")))
        << OnScreen::describe().toStdString();
    const auto showMonth = [] {
        ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    };
    showMonth();
    ASSERT_TRUE(waitFor([&] {
        return PlanSteps::monthEntry(today.day(), "Pancake day").isValid();
    })) << OnScreen::describe().toStdString();

    // Last week's pancakes, bought and booked into the pantry.
    ASSERT_TRUE(
        createListFrom(today.day(), QStringLiteral("Pancake day"), QStringLiteral("Last market")));
    ASSERT_TRUE(openList(QStringLiteral("Last market"), QStringLiteral("Butter")))
        << OnScreen::describe().toStdString();
    reconcileEverything(QStringLiteral("Last market"));

    // This week's list: the stew's, with the pancakes' plan added from its day.
    showMonth();
    ASSERT_TRUE(waitFor([&] { return PlanSteps::monthEntry(stewDay.day(), "Stew day").isValid(); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(
        createListFrom(stewDay.day(), QStringLiteral("Stew day"), QStringLiteral("This market")));
    auto picked = std::make_shared<bool>(false);
    whenWindowShows("Select Shopping List", [picked](QWidget* dialog) {
        EXPECT_TRUE(waitForText("This market", dialog)) << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(click("This market", dialog));
        *picked = true;
        EXPECT_TRUE(click("Select...", dialog));
    });
    click(PlanSteps::monthEntry(today.day(), "Pancake day"), Qt::RightButton);
    ASSERT_TRUE(click("Add to Shopping List...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([picked] { return *picked; }));
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(openList(QStringLiteral("This market"), QStringLiteral("Onion")))
        << OnScreen::describe().toStdString();
    auto* grid = OnScreen::first<vbalGrid>();
    ASSERT_TRUE(waitForText("Flour", grid)) << "the pancakes' lines joined the stew's";
    // The stew's tablespoon of butter and the pancakes' two.
    const int butter = rowOfColumnText(grid, "Ingredient", "Butter");
    ASSERT_GT(butter, 0) << OnScreen::describe(grid).toStdString();
    EXPECT_EQ(shownUnder(grid, butter, "Amount"), QStringLiteral("%1 tablespoons").arg(1 + 2));
    picture("cooks_week_two_plans_one_list");

    // Ticked on the list's details: what the pantry holds leaves the list, what it lacks stays.
    ASSERT_TRUE(click("General Details", tasks()));
    const std::shared_ptr<QString> asked = answer("Yes");
    ASSERT_TRUE(click("Leave out what the pantry holds"));
    ASSERT_TRUE(click("Ingredients", tasks()));
    ASSERT_TRUE(waitFor([grid] { return rowOfColumnText(grid, "Ingredient", "Butter") == 0; }))
        << OnScreen::describe(grid).toStdString();
    EXPECT_TRUE(asked->contains(QStringLiteral("already in the pantry"))) << asked->toStdString();
    for (const char* bought : {"Flour", "Milk", "Egg", "Butter"})
        EXPECT_EQ(rowOfColumnText(grid, "Ingredient", QLatin1String(bought)), 0) << bought;
    for (const char* lacking : {"Onion", "Chicken breast"})
        EXPECT_GT(rowOfColumnText(grid, "Ingredient", QLatin1String(lacking)), 0) << lacking;
    picture("cooks_week_list_without_the_pantry");
    EXPECT_EQ(shownMessages(), "");
}

// The preparations recipe files write are the shipped database's own: an imported line keeps
// "melted", "diced" or "chopped" as its preparation, not as a note, and the line dialog offers
// them.
TEST_F(CooksWeekJourneys, ImportedPreparationsAreTheLinesPreparations)
{
    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath(QLatin1String(kWeekRecipes)),
                            m_files.file("week-recipes.mmf")));
    ASSERT_TRUE(startAsShipped());
    importFolder("Meal-Master", m_files.path());
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Week chicken stew").isValid(); }))
        << OnScreen::describe().toStdString();
    doubleClick(listRow("Week chicken stew"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Week chicken stew"); }));
    ASSERT_TRUE(click("Ingredients", tasks()));
    auto* grid = OnScreen::first<vbalGrid>();
    ASSERT_TRUE(waitForText("Onion", grid)) << OnScreen::describe().toStdString();
    picture("cooks_week_imported_preparations");
    const struct
    {
        const char* item;
        const char* preparation;
    } prepared[] = {{"Chicken breast", "diced"}, {"Onion", "chopped"}, {"Potato", "diced"}};
    for (const auto& [item, preparation] : prepared) {
        const int row = rowOfColumnText(grid, "Item", QLatin1String(item));
        ASSERT_GT(row, 0) << item << OnScreen::describe(grid).toStdString();
        EXPECT_EQ(shownUnder(grid, row, QStringLiteral("Preparation")), QLatin1String(preparation))
            << item;
    }
    EXPECT_EQ(grid->Rows(), 6) << "one row a line, no note rows";
    // The onion's line dialog shows its preparation and offers the others.
    ASSERT_TRUE(click("Onion", grid));
    auto seen = std::make_shared<QString>();
    whenWindowShows(QString(), [seen](QWidget* dialog) {
        // The box stands under its label.
        auto* box = dialog->findChild<QComboBox*>(QStringLiteral("cboPreparation"));
        if (box) {
            *seen = box->currentText();
            // Typing the start of another preparation completes it.
            click(OnScreen::Spot{box, QPoint(8, box->height() / 2), QStringLiteral("box"), true});
            key(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("sof"));
            if (!waitFor([box] { return box->currentText() == QLatin1String("softened"); }))
                *seen += QStringLiteral(" then ") + box->currentText();
        }
        picture("cooks_week_line_preparation", dialog);
        // The completion's list closes first; then the dialog is left as it was.
        if (QApplication::activePopupWidget())
            key(Qt::Key_Escape);
        EXPECT_TRUE(click("Cancel", dialog));
    });
    ASSERT_TRUE(click("Edit..."));
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(*seen, QStringLiteral("chopped"));
    EXPECT_EQ(shownMessages(), "");
}

// A plan of next month opened from its month comes back to that month after Done, not to
// today's.
TEST_F(CooksWeekJourneys, DoneInAPlanOpenedFromItsMonthReturnsToThatMonth)
{
    const QDate next = QDate::currentDate().addMonths(1);
    const QDate planned(next.year(), next.month(), 10);
    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath(QLatin1String(kWeekRecipes)),
                            m_files.file("week-recipes.mmf")));
    ASSERT_TRUE(startAsShipped());
    importFolder("Meal-Master", m_files.path());
    ASSERT_TRUE(planOneRecipe(QStringLiteral("Next month's pie"), planned, QStringLiteral("Lunch"),
                              QStringLiteral("Week onion pie")))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitFor([] { return PlanSteps::shownMonth() != nullptr; }));
    PlanSteps::typeDate(QStringLiteral("Date:"), PlanSteps::shortNumericDate(planned));
    ASSERT_TRUE(waitFor([] { return PlanSteps::monthEntry(10, "Next month's pie").isValid(); }))
        << OnScreen::describe().toStdString();
    doubleClick(PlanSteps::monthEntry(10, "Next month's pie"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Next month's pie"); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return PlanSteps::monthEntry(10, "Next month's pie").isValid(); }))
        << "the plan's month shows again" << OnScreen::describe().toStdString();
    picture("cooks_week_back_in_the_plans_month");
    EXPECT_EQ(shownMessages(), "");
}
