#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <Neobar.h>
#include <TestSupport.h>
#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>

#include <QComboBox>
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
    ASSERT_TRUE(waitForText("This item is not installed"));
    ASSERT_TRUE(click("Back", navigationBar()));
    EXPECT_TRUE(waitForText("Go to Recipe")) << OnScreen::describe(contentArea()).toStdString();
    EXPECT_EQ(highlighted(), QStringLiteral("Recipes"));
    EXPECT_TRUE(offered("Forward"));
    picture("back_from_not_installed_by_the_bar");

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
