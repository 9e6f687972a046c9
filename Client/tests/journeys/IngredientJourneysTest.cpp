#include "GridCuts.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "SeparateRun.h"
#include "UserInput.h"

#include <FlatButton.h>
#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <cstdlib>

using namespace UserInput;

// A cook's ways through the ingredient catalogue: listing it, adding to it, finding in it.
class IngredientJourneys : public JourneyWindow
{
protected:
    // The toolbar's Recipes tab, then its Ingredients item.
    static void openIngredientList()
    {
        ASSERT_TRUE(click("Recipes", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Ingredients", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitForText("Go to Ingredient")) << OnScreen::describe().toStdString();
    }
};

// New... in the list opens the add-ingredient dialog; the ingredient typed there joins the
// list, and Go to Ingredient opens it in the ingredient editor.
TEST_F(IngredientJourneys, AnIngredientAddedInTheListOpensInTheEditor)
{
    ASSERT_TRUE(startProgram());
    openIngredientList();
    picture(QStringLiteral("ingredient_list"));
    whenWindowShows("New Ingredient", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Juniper berries"));
        picture(QStringLiteral("ingredient_list_new"), dialog);
        EXPECT_TRUE(click("Add", dialog) || click("Modify", dialog) || click("OK", dialog));
    });
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(listShows("Juniper berries")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Go to Ingredient"));
    EXPECT_TRUE(waitFor([] {
        auto* field = qobject_cast<QLineEdit*>(OnScreen::fieldBeside(OnScreen::find("Name:")));
        return field && field->text() == QLatin1String("Juniper berries");
    })) << OnScreen::describe().toStdString();
    picture(QStringLiteral("ingredient_list_to_editor"));
}

// The list's Drinks task narrows it to drinks and its title says so.
TEST_F(IngredientJourneys, TheDrinksTaskListsTheDrinks)
{
    ASSERT_TRUE(startProgram());
    openIngredientList();
    ASSERT_TRUE(click("Drinks", OnScreen::first<vbalExplorerBarCtl>()));
    EXPECT_TRUE(waitForText("Drink Ingredients")) << OnScreen::describe().toStdString();
}

// Tools › Find › Ingredients: a simple search; its answer is what the list then shows.
TEST_F(IngredientJourneys, FindIngredientsShowsWhatItFoundInTheList)
{
    ASSERT_TRUE(startProgram());
    openIngredientList();
    whenWindowShows("New Ingredient", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Sloe berries"));
        EXPECT_TRUE(click("Add", dialog) || click("Modify", dialog) || click("OK", dialog));
    });
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(listShows("Sloe berries"));
    whenWindowShows(QString(), [](QWidget* find) {
        EXPECT_TRUE(click("Search for a word", find));
        EXPECT_TRUE(fill("Look for:", "Sloe"));
        EXPECT_TRUE(pick("Look in:", "All fields"));
        EXPECT_TRUE(click("Next", find));
        EXPECT_TRUE(waitFor([find] { return OnScreen::find("OK", find).enabled; }))
            << OnScreen::describe(find).toStdString();
        picture(QStringLiteral("find_ingredients"), find);
        EXPECT_TRUE(click("OK", find));
    });
    ASSERT_TRUE(choose({"Tools", "Find", "Ingredients..."}));
    ASSERT_TRUE(listShows("Sloe berries"));
    auto* grid = OnScreen::first<QTableView>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 1) << OnScreen::describe().toStdString();
    picture(QStringLiteral("find_ingredients_list"));
}

// The ingredient find starts with "All fields" in its Look in box: a word typed is enough to
// go on.
TEST_F(IngredientJourneys, FindIngredientsGoesOnWithTheWordAlone)
{
    ASSERT_TRUE(startProgram());
    openIngredientList();
    whenWindowShows(QString(), [](QWidget* find) {
        EXPECT_TRUE(click("Search for a word", find));
        EXPECT_TRUE(fill("Look for:", "Hazelnut"));
        auto* lookIn = qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Look in:")));
        ASSERT_TRUE(lookIn);
        EXPECT_EQ(lookIn->currentText(), QStringLiteral("All fields"));
        EXPECT_TRUE(click("Next", find));
        EXPECT_TRUE(waitFor([find] { return OnScreen::find("OK", find).enabled; }))
            << OnScreen::describe(find).toStdString();
        EXPECT_TRUE(click("OK", find));
    });
    ASSERT_TRUE(choose({"Tools", "Find", "Ingredients..."}));
    EXPECT_TRUE(waitFor([] { return listShows("Hazelnuts"); }))
        << OnScreen::describe().toStdString();
}

// An aisle changed in the ingredient editor shows in the list's Aisle column once the cook is
// back, without a refresh.
TEST_F(IngredientJourneys, AnAisleChangedInTheEditorShowsInTheList)
{
    ASSERT_TRUE(startProgram());
    openIngredientList();
    // The cell shown on the ingredient's row with that text.
    const auto rowShows = [this](const QString& ingredient, const QString& text) {
        const OnScreen::Spot row = listRow(ingredient);
        for (const OnScreen::Spot& cell : OnScreen::findAll(text, contentArea()))
            if (row.isValid() && std::abs(cell.global().y() - row.global().y()) < 4)
                return true;
        return false;
    };
    ASSERT_TRUE(waitFor([] { return listRow("Allspice").isValid(); }));
    ASSERT_FALSE(rowShows("Allspice", "Produce"));
    click(listRow("Allspice"));
    ASSERT_TRUE(click("Go to Ingredient"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Allspice"); }));
    ASSERT_TRUE(pick("Aisle:", "Produce"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Ingredient")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitFor([&] { return rowShows("Allspice", "Produce"); }))
        << OnScreen::describe(contentArea()).toStdString();
    picture("aisle_changed_in_the_list");
}

// On a 1024x700 screen no type ("Drinks and meals") or name is cut while another column has
// room it does not need.
TEST_F(IngredientJourneys, DISABLED_TheListShowsWholeInASmallWindow)
{
    ASSERT_TRUE(startProgram());
    openIngredientList();
    auto* list = OnScreen::first<QTableView>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitForText("Drinks and meals", list)) << OnScreen::describe(list).toStdString();
    picture(QStringLiteral("ingredient_list_small_window"));
    EXPECT_EQ(cutWithRoomToSpare(*list).join(QStringLiteral(" | ")).toStdString(), "");
}

TEST(IngredientScreens, TheListShowsWholeInASmallWindow)
{
    EXPECT_TRUE(SeparateRun::test(
        QStringLiteral("IngredientJourneys.DISABLED_TheListShowsWholeInASmallWindow"),
        {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1024x700")}}));
}
