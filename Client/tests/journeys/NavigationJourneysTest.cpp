#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "UserInput.h"

#include <Neobar.h>
#include <TestSupport.h>
#include <Toolbar.h>
#include <ToolbarItem.h>
#include <ToolbarTab.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>

using namespace UserInput;

// A cook's ways between the pages: the toolbar's tabs and items, Back and Forward, the address
// box.
class NavigationJourneys : public JourneyWindow
{
protected:
    static QWidget* toolbar() { return OnScreen::first<Toolbar>(); }
    static QWidget* navigationBar() { return OnScreen::first<Neobar>(); }
    // An item of the toolbar's lower row (the sub-tabs), which may bear its tab's name.
    static bool clickSubTab(const QString& name)
    {
        OnScreen::Spot lowest;
        for (const OnScreen::Spot& spot : OnScreen::findAll(name, toolbar()))
            if (!lowest.isValid() || spot.point.y() > lowest.point.y())
                lowest = spot;
        if (!lowest.isValid())
            return false;
        click(lowest);
        return true;
    }
    static bool offered(const char* item)
    {
        return OnScreen::find(QLatin1String(item), navigationBar()).enabled;
    }
    // The highlighted item of the toolbar, as a person reads it: its text is drawn in the
    // selection's colour; the toolbar says which through its selected item.
    static QString highlighted()
    {
        auto* bar = qobject_cast<Toolbar*>(toolbar());
        const ToolbarItem* item = bar ? bar->SelectedItem() : nullptr;
        return item ? item->Caption() : QString();
    }
    // The lit tab and every lit item of its row as the bar shows them, "Planning: Meal Plans"
    // (two names when two items are lit): a lit tab stands on its own lighter ground, a lit
    // item is written in the highlight colour.
    static std::string litTabAndItems()
    {
        auto* bar = qobject_cast<Toolbar*>(toolbar());
        if (!bar)
            return {};
        const QImage shown = bar->grab().toImage();
        QStringList tabs;
        QStringList items;
        for (ToolbarTab* tab : bar->Tabs()) {
            const QRect bounds = tab->bounds();
            const int y = bounds.center().y();
            if (shown.pixelColor(bounds.left() - 6, y) != shown.pixelColor(shown.width() - 3, y))
                tabs << tab->Caption();
            if (!tab->isSelected())
                continue;
            for (ToolbarItem* item : tab->Items())
                if (writtenInHighlight(shown, item->bounds()))
                    items << item->Caption();
        }
        return (tabs.join(QStringLiteral(", ")) + QStringLiteral(": ") +
                items.join(QStringLiteral(", ")))
            .toStdString();
    }
    static bool writtenInHighlight(const QImage& shown, const QRect& bounds)
    {
        const QColor highlight(255, 224, 127); // the items' colour under the pointer or lit
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                if (qAbs(pixel.red() - highlight.red()) + qAbs(pixel.green() - highlight.green()) +
                        qAbs(pixel.blue() - highlight.blue()) <
                    30)
                    return true;
            }
        return false;
    }
    // Clicks a tab (the upper row) and waits until the page of its current item shows.
    static bool clickTab(const QString& name, const QString& shows)
    {
        OnScreen::Spot highest;
        for (const OnScreen::Spot& spot : OnScreen::findAll(name, toolbar()))
            if (!highest.isValid() || spot.point.y() < highest.point.y())
                highest = spot;
        if (!highest.isValid())
            return false;
        click(highest);
        return waitForText(shows);
    }
    // The editor shows its controls before the plan is in them: wait on the name itself.
    static bool editorShowsPlan(const QString& name)
    {
        return waitFor([name] { return fieldText("Name:") == name; });
    }
    // The month of the meal plan list: a plan's entry on a day, its menu's Go to Meal Plan.
    static void openFromMonth(int day, const QString& plan)
    {
        ASSERT_TRUE(waitFor([day, plan] { return PlanSteps::monthEntry(day, plan).isValid(); }))
            << OnScreen::describe().toStdString();
        click(PlanSteps::monthEntry(day, plan), Qt::RightButton);
        ASSERT_TRUE(waitForText("Go to Meal Plan", QApplication::activePopupWidget()))
            << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("Go to Meal Plan", QApplication::activePopupWidget()));
        ASSERT_TRUE(editorShowsPlan(plan)) << fieldText("Name:").toStdString();
    }
};

// The sub-tabs, Back and Forward follow the cook: Back is offered and Forward is not right
// after each move; Back from a page of a part not installed returns to the list the cook came
// from; the highlighted sub-tab names the list shown and, clicked while another page shows,
// opens its list again.
TEST_F(NavigationJourneys, SubTabsBackAndForwardFollowTheCook)
{
    ASSERT_TRUE(startProgram());
    openRecipeList();
    EXPECT_TRUE(offered("Back"));
    EXPECT_FALSE(offered("Forward"));
    EXPECT_EQ(highlighted(), QStringLiteral("Recipes"));

    ASSERT_TRUE(clickSubTab("Ingredients"));
    ASSERT_TRUE(waitForText("Go to Ingredient"));
    ASSERT_TRUE(clickSubTab("Recipes"));
    ASSERT_TRUE(waitForText("Go to Recipe"));
    EXPECT_TRUE(offered("Back"));
    EXPECT_FALSE(offered("Forward")) << "a move is no step back";

    ASSERT_TRUE(clickSubTab("Cookbooks"));
    ASSERT_TRUE(waitForText("Go to Cookbook"));
    ASSERT_TRUE(click("Back", navigationBar()));
    EXPECT_TRUE(waitForText("Go to Recipe")) << OnScreen::describe(contentArea()).toStdString();
    EXPECT_EQ(highlighted(), QStringLiteral("Recipes"));
    EXPECT_TRUE(offered("Forward"));
    picture("back_from_cookbooks_by_the_bar");

    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("New Meal Plan"));
    EXPECT_EQ(highlighted(), QStringLiteral("Meal Plans"));
    ASSERT_TRUE(clickSubTab("Meal Plans"));
    EXPECT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe(contentArea()).toStdString();
    EXPECT_TRUE(offered("Back"));
    EXPECT_FALSE(offered("Forward"));
    picture("highlighted_sub_tab_opens_its_list");
}

// An ingredient a recipe line adds to the catalogue shows in the ingredient list opened before,
// without a refresh.
TEST_F(NavigationJourneys, AnIngredientAddedByARecipeLineShowsInTheListOpenedBefore)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(click("Recipes", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(clickSubTab("Ingredients"));
    ASSERT_TRUE(waitForText("Go to Ingredient"));
    ASSERT_FALSE(listShows("Juniper berries"));
    startRecipe("Juniper stew", "Breakfast");
    ASSERT_TRUE(click("Ingredients", OnScreen::first<vbalExplorerBarCtl>()));
    addIngredient("Juniper berries", "2", "grams");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(clickSubTab("Ingredients"));
    ASSERT_TRUE(waitForText("Go to Ingredient"));
    EXPECT_TRUE(waitFor([] { return listShows("Juniper berries"); }))
        << OnScreen::describe(contentArea()).toStdString();
    picture("new_ingredient_in_the_list");
}

// A recipe's name typed in the address box opens the recipe list with the recipes whose names
// hold the words typed, instead of a page for a part not installed.
TEST_F(NavigationJourneys, ARecipeNameInTheAddressBoxOpensTheRecipesFound)
{
    TestSupport::TempFolder files;
    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath("Client/tests/journeys/data/three-recipes.mmf"),
                            files.file("three-recipes.mmf")));
    ASSERT_TRUE(startProgram());
    importFolder("Meal-Master", files.path());
    auto* address = OnScreen::first<QComboBox>(navigationBar());
    ASSERT_TRUE(address);
    click(OnScreen::Spot{address, address->rect().center(), QString(), true});
    type(QStringLiteral("soup tomato"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitFor([] { return listRow("Tomato soup").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Buttered toast").isValid());
    EXPECT_FALSE(OnScreen::find("This item is not installed").isValid());
    EXPECT_EQ(highlighted(), QStringLiteral("Recipes"));
    picture("address_box_recipe_name");
}

// A new plan saved when the cook leaves it for a page of a part not installed is the plan Back
// returns to, not an empty new one.
TEST_F(NavigationJourneys, BackFromANotInstalledPageShowsThePlanJustSaved)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Lentil supper"));
    ASSERT_NO_FATAL_FAILURE(addDinnerHeader(QStringLiteral("Lentils")));

    auto question = std::make_shared<QString>();
    whenWindowShows(QString(), [question](QWidget* box) {
        *question = OnScreen::describe(box);
        EXPECT_TRUE(click("Yes", box));
    });
    ASSERT_TRUE(clickSubTab("Wine"));
    ASSERT_TRUE(waitForText("This item is not installed")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(question->contains(
        QLatin1String("The meal plan has changed. Do you want to save the changes?")))
        << question->toStdString();
    EXPECT_EQ(storedPlans(QStringLiteral("Lentil supper")), 1);

    ASSERT_TRUE(click("Back", navigationBar()));
    EXPECT_TRUE(editorShowsPlan(QStringLiteral("Lentil supper")))
        << fieldText("Name:").toStdString() << OnScreen::describe(contentArea()).toStdString();
    EXPECT_TRUE(waitForText("Lentils", planLines())) << OnScreen::describe().toStdString();
    EXPECT_FALSE(OnScreen::find("New Meal Plan", contentArea()).isValid());
    EXPECT_EQ(storedPlans(QStringLiteral("Lentil supper")), 1);
    picture("back_to_the_plan_just_saved");
}

// A plan the month opened stays reachable by Back after the month opened another plan (which
// lets the first one's object go): Back shows the first plan again, read from the kitchen's
// file.
TEST_F(NavigationJourneys, BackReachesAPlanTheMonthOpenedBeforeAnother)
{
    ASSERT_TRUE(startProgram());
    const QDate today = QDate::currentDate();
    writePlan(QStringLiteral("Harvest supper"), QDate(today.year(), today.month(), 10), false);
    writePlan(QStringLiteral("Pancake brunch"), QDate(today.year(), today.month(), 14), false);
    ASSERT_TRUE(click("Planning", toolbar()));
    ASSERT_TRUE(clickSubTab("Meal Plans"));
    ASSERT_TRUE(waitFor([] { return PlanSteps::shownMonth() != nullptr; }))
        << OnScreen::describe().toStdString();

    openFromMonth(10, QStringLiteral("Harvest supper"));
    ASSERT_TRUE(clickSubTab("Meal Plans"));
    ASSERT_TRUE(waitFor([] { return PlanSteps::shownMonth() != nullptr; }))
        << OnScreen::describe().toStdString();
    openFromMonth(14, QStringLiteral("Pancake brunch"));

    ASSERT_TRUE(click("Back", navigationBar()));
    ASSERT_TRUE(waitFor([] { return PlanSteps::shownMonth() != nullptr; }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Back", navigationBar()));
    EXPECT_TRUE(editorShowsPlan(QStringLiteral("Harvest supper")))
        << fieldText("Name:").toStdString();
    EXPECT_TRUE(waitForText("Dinner", planLines())) << OnScreen::describe().toStdString();
    picture("back_to_the_plan_the_month_opened_first");

    ASSERT_TRUE(click("Forward", navigationBar()));
    ASSERT_TRUE(click("Forward", navigationBar()));
    EXPECT_TRUE(editorShowsPlan(QStringLiteral("Pancake brunch")))
        << fieldText("Name:").toStdString();
}

// The bar lights the tab and the one item of the page shown, whichever way the cook went:
// tabs, sub-tabs, the pantry's own sub-tab, and the tab of a list left for another.
TEST_F(NavigationJourneys, TheLitTabAndSubTabNameThePageShown)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(clickTab("Planning", "Go to Meal Plan")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Planning: Meal Plans");
    ASSERT_TRUE(clickSubTab("Shopping Lists"));
    ASSERT_TRUE(waitForText("Go to Shopping List")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Planning: Shopping Lists");
    ASSERT_TRUE(clickSubTab("Pantry"));
    ASSERT_TRUE(waitForText("Storage Locations")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Planning: Pantry");
    picture("pantry_sub_tab_lit");

    ASSERT_TRUE(clickTab("Recipes", "Go to Recipe")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Recipes: Recipes");
    ASSERT_TRUE(clickTab("Tools", "Reports")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Tools: Reports");
    picture("tools_tab_lit_on_reports");
    ASSERT_TRUE(clickTab("Planning", "Storage Locations")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Planning: Pantry");
    ASSERT_TRUE(clickTab("Recipes", "Go to Recipe")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(clickSubTab("Ingredients"));
    ASSERT_TRUE(waitForText("Go to Ingredient"));
    EXPECT_EQ(litTabAndItems(), "Recipes: Ingredients");
}

// From the home page, a part not installed shows its page with Back offered, and Back returns
// home.
TEST_F(NavigationJourneys, BackIsOfferedOnTheNotInstalledPageReachedFromHome)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(clickTab("Wine", "This item is not installed"))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(offered("Back"));
    EXPECT_FALSE(offered("Forward"));
    picture("not_installed_page_from_home");
    ASSERT_TRUE(click("Back", navigationBar()));
    EXPECT_TRUE(waitFor([] { return !OnScreen::find("This item is not installed").isValid(); }))
        << OnScreen::describe(contentArea()).toStdString();
    EXPECT_TRUE(offered("Forward"));
}

// The pantry reached from a new ingredient's task lights its own sub-tab, and the Planning tab
// clicked from there keeps its row of sub-tabs.
TEST_F(NavigationJourneys, ThePantryReachedByATaskLightsItsSubTab)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Ingredient"}));
    ASSERT_TRUE(waitForText("New Ingredient"));
    ASSERT_TRUE(click("Pantry", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("Storage Locations")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Planning: Pantry");
    ASSERT_TRUE(clickTab("Planning", "Storage Locations")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Planning: Pantry");
    EXPECT_TRUE(clickSubTab("Meal Plans"));
    EXPECT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe().toStdString();
    EXPECT_EQ(litTabAndItems(), "Planning: Meal Plans");
    picture("planning_row_after_the_pantry");
}
