#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cstdio>

using namespace UserInput;

// A cook's ways through the recipes: writing one, finding it again in the list, opening it.
class RecipeJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }
    // Add... › Step... in the procedure section.
    static void addDirection(const QString& text)
    {
        ASSERT_TRUE(click("Add..."));
        whenWindowShows(QString(), [=](QWidget* dialog) {
            picture("add_direction", dialog);
            type(text);
            EXPECT_TRUE(click("Add", dialog) || click("OK", dialog));
        });
        ASSERT_TRUE(click("Step..."));
    }

    // The program started and the three recipes of the journeys' Meal-Master file imported.
    void startWithImportedRecipes()
    {
        ASSERT_TRUE(
            QFile::copy(TestSupport::sourcePath("Client/tests/journeys/data/three-recipes.mmf"),
                        m_files.file("three-recipes.mmf")));
        ASSERT_TRUE(startProgram());
        m_importSaid = importFolder("Meal-Master", m_files.path());
    }

    // Find Recipes... of the list's task pane, a word looked for in a field; the recipes found
    // fill the list.
    static void findWord(const QString& word, const QString& in = QStringLiteral("All fields"))
    {
        whenWindowShows(QString(), [word, in](QWidget* find) {
            EXPECT_TRUE(fill("Look for:", word));
            EXPECT_TRUE(pick("Look in:", in));
            EXPECT_TRUE(click("Next", find));
            EXPECT_TRUE(waitFor([find] { return OnScreen::find("OK", find).enabled; }))
                << OnScreen::describe(find).toStdString();
            picture("find_" + word, find);
            EXPECT_TRUE(click("OK", find));
        });
        ASSERT_TRUE(click("Find Recipes...", taskPane()));
    }

    TestSupport::TempFolder m_files;
    QString m_importSaid;
};

// Add… in the editor opens its menu; the lines typed through the line dialog are saved with the
// recipe, which opens again from the list after the program started anew.
TEST_F(RecipeJourneys, AWrittenRecipeIsSavedAndOpensAgainAfterARestart)
{
    ASSERT_TRUE(startProgram());
    chooseMeasureSystem("US");
    startRecipe("Milk and egg test", "Breakfast");
    ASSERT_TRUE(click("Extra Details", taskPane()));
    ASSERT_TRUE(fill("Serves:", "2"));
    ASSERT_TRUE(click("Ingredients", taskPane()));
    addIngredient("whole milk", "2", "cups", false);
    addIngredient("egg", "1", "ea", false);
    // Both lines are the catalogue's: "whole milk" is Milk by its alias.
    ASSERT_TRUE(waitForText("Milk", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(waitForText("Egg", OnScreen::first<vbalGrid>()));
    picture("recipe_lines");
    ASSERT_TRUE(click("Procedures", taskPane()));
    addDirection("Beat in the egg.");
    addDirection("Warm the milk and pour it over.");
    ASSERT_TRUE(waitForText("Beat in the egg."));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Recipe")) << "Done goes back to the list";
    EXPECT_EQ(shownMessages(), "");

    quitProgram();
    ASSERT_TRUE(startProgram());
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Milk and egg test").isValid(); }));
    doubleClick(listRow("Milk and egg test"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == "Milk and egg test"; }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Ingredients", taskPane()));
    // The lines are read one by one: each is waited on.
    EXPECT_TRUE(waitForText("Milk", OnScreen::first<vbalGrid>()));
    EXPECT_TRUE(waitForText("Egg", OnScreen::first<vbalGrid>()));
    picture("recipe_reopened");
}

// Imported recipes are stored without a kind; each opens from the list by a double click, by
// Enter and by Go to Recipe. (The text formats give titles in proper case.)
TEST_F(RecipeJourneys, ImportedRecipesOpenFromTheListByDoubleClickEnterAndGoTo)
{
    startWithImportedRecipes();
    EXPECT_TRUE(m_importSaid.contains("3 recipes were stored, 0 were skipped as recipes you "
                                      "already have and 0 could not be stored."));
    // Again: the same recipes are now there already.
    EXPECT_TRUE(importFolder("Meal-Master", m_files.path())
                    .contains("0 recipes were stored, 3 were skipped"));
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Tomato Soup").isValid(); }))
        << OnScreen::describe().toStdString();
    picture("list_after_import");

    const auto backToTheList = [] {
        ASSERT_TRUE(click("Go to Recipe List", taskPane()));
        ASSERT_TRUE(waitFor([] { return listRow("Tomato Soup").isValid(); }));
    };
    doubleClick(listRow("Buttered Toast"));
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == "Buttered Toast"; }));
    backToTheList();

    click(listRow("Tomato Soup"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == "Tomato Soup"; }));
    backToTheList();

    click(listRow("Milk And Egg Test"));
    ASSERT_TRUE(click("Go to Recipe"));
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == "Milk And Egg Test"; }));
    ASSERT_TRUE(click("Ingredients", taskPane()));
    // The file's "Whole milk" is the catalogue's Milk by its alias.
    EXPECT_TRUE(waitForText("Milk", OnScreen::first<vbalGrid>()))
        << OnScreen::describe(OnScreen::first<vbalGrid>()).toStdString();
    picture("imported_recipe");
}

// Typed work is not dropped without a word: leaving a changed recipe asks first, Cancel stays
// with what was typed, No leaves it.
TEST_F(RecipeJourneys, LeavingAChangedRecipeAsksFirst)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Recipe", "Standard Recipe"}));
    ASSERT_TRUE(waitForText("New Recipe"));
    ASSERT_TRUE(fill("Name:", "Half-typed soup"));

    auto question = answer("Cancel");
    ASSERT_TRUE(click("Go to Recipe List", taskPane()));
    ASSERT_TRUE(waitFor([&] { return !question->isEmpty(); })) << "asked";
    EXPECT_EQ(fieldText("Name:"), "Half-typed soup");

    question = answer("Cancel");
    ASSERT_TRUE(click("Nutrition Facts", taskPane())); // a part not installed yet
    ASSERT_TRUE(waitFor([&] { return !question->isEmpty(); })) << "asked";
    EXPECT_EQ(fieldText("Name:"), "Half-typed soup");

    question = answer("No");
    ASSERT_TRUE(click("Go to Recipe List", taskPane()));
    EXPECT_TRUE(waitFor([&] { return !question->isEmpty(); })) << "asked";
    EXPECT_TRUE(waitForText("Go to Recipe"));
}

// Quick Find opens by its shortcut in the list the user works in.
TEST_F(RecipeJourneys, QuickFindOpensByItsShortcut)
{
    ASSERT_TRUE(startProgram());
    openRecipeList();
    const QString before = OnScreen::describe();
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return OnScreen::describe() != before; }))
        << OnScreen::describe().toStdString();
    picture("quick_find");
}

// Find Recipes by a word: a word of the directions finds its recipe, an ingredient typed in
// lower case finds the recipes that use it.
TEST_F(RecipeJourneys, FindRecipesByAWordOfTheDirectionsAndByAnIngredient)
{
    startWithImportedRecipes();
    openRecipeList();
    findWord("simmer", "All fields");
    EXPECT_TRUE(waitFor([] { return listRow("Tomato Soup").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Buttered Toast").isValid());

    findWord("beat", "All fields");
    EXPECT_TRUE(waitFor([] { return listRow("Milk And Egg Test").isValid(); }))
        << OnScreen::describe().toStdString();

    findWord("butter", "Ingredients");
    EXPECT_TRUE(waitFor([] { return listRow("Buttered Toast").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Tomato Soup").isValid());
    picture("found");
}

// The view line names the list shown: the recipes found, then, after a restart that shows the
// favourites again, the favourites.
TEST_F(RecipeJourneys, TheViewLineNamesTheListShown)
{
    startWithImportedRecipes();
    openRecipeList();
    findWord("simmer");
    ASSERT_TRUE(waitFor([] { return listRow("Tomato Soup").isValid(); }));
    EXPECT_TRUE(waitForText("Showing All Recipes, Details (Recipe, ascending)"));

    quitProgram();
    ASSERT_TRUE(startProgram());
    openRecipeList();
    EXPECT_TRUE(waitForText("Showing Favorite Recipes, Details (Recipe, ascending)"))
        << OnScreen::describe(contentArea()).toStdString();
    EXPECT_FALSE(listRow("Tomato Soup").isValid());
}

// The view line follows a change of the sort at once.
TEST_F(RecipeJourneys, TheViewLineFollowsTheSort)
{
    ASSERT_TRUE(startProgram());
    openRecipeList();
    ASSERT_TRUE(waitForText("Showing Favorite Recipes, Details (Recipe, ascending)"));
    const auto sortBy = [](const QString& entry) {
        ASSERT_TRUE(click("Sort Recipes", taskPane()));
        ASSERT_TRUE(waitForText(entry));
        ASSERT_TRUE(click(entry));
    };
    sortBy("By Category");
    EXPECT_TRUE(waitForText("Showing Favorite Recipes, Details (Category, ascending)"))
        << OnScreen::describe(contentArea()).toStdString();
    sortBy("Descending");
    EXPECT_TRUE(waitForText("Showing Favorite Recipes, Details (Category, descending)"))
        << OnScreen::describe(contentArea()).toStdString();
}

// A line is changed through Edit..., the change is saved and shows again after the recipe is
// opened anew, in millilitres once the list's measure system is metric; the line's ingredient
// opens from its menu.
TEST_F(RecipeJourneys, ALineIsEditedSavedAndItsIngredientOpened)
{
    ASSERT_TRUE(startProgram());
    chooseMeasureSystem("US");
    startRecipe("Warm milk", "Breakfast");
    ASSERT_TRUE(click("Ingredients", taskPane()));
    addIngredient("whole milk", "2", "cups", false);
    ASSERT_TRUE(waitForText("2 cups", OnScreen::first<vbalGrid>()));

    ASSERT_TRUE(click("Milk", OnScreen::first<vbalGrid>()));
    whenWindowShows(QString(), [](QWidget* dialog) {
        EXPECT_TRUE(fill("Quantity:", "3"));
        picture("edit_line", dialog);
        EXPECT_TRUE(click("OK", dialog) || click("Add", dialog));
    });
    ASSERT_TRUE(click("Edit..."));
    ASSERT_TRUE(waitForText("3 cups", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Recipe"));

    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Warm milk").isValid(); }));
    doubleClick(listRow("Warm milk"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == "Warm milk"; }));
    ASSERT_TRUE(click("Ingredients", taskPane()));
    ASSERT_TRUE(waitForText("3 cups", OnScreen::first<vbalGrid>()));

    // In the metric system the recipe shows its cups in millilitres.
    ASSERT_TRUE(click("Go to Recipe List", taskPane()));
    ASSERT_TRUE(waitForText("Go to Recipe"));
    ASSERT_TRUE(click("Measurement System", taskPane()));
    ASSERT_TRUE(waitForText("Metric"));
    ASSERT_TRUE(click("Metric"));
    ASSERT_TRUE(waitFor([] { return listRow("Warm milk").isValid(); }));
    doubleClick(listRow("Warm milk"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == "Warm milk"; }));
    ASSERT_TRUE(click("Ingredients", taskPane()));
    EXPECT_TRUE(waitFor([] {
        for (const OnScreen::Spot& spot : OnScreen::spots(OnScreen::first<vbalGrid>()))
            if (spot.text.contains(QLatin1String("millilitre")))
                return true;
        return false;
    })) << OnScreen::describe(OnScreen::first<vbalGrid>()).toStdString();
    picture("recipe_in_metric");

    ASSERT_TRUE(rightClick("Milk", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(waitForText("Ingredient Details"));
    ASSERT_TRUE(click("Ingredient Details"));
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == "Milk"; }))
        << OnScreen::describe().toStdString();
    picture("ingredient_from_line");
}

// The "go back" of the page that says a part is not installed returns to the panel the user
// came from, not to whatever page the browser showed before.
TEST_F(RecipeJourneys, GoBackFromAPartNotInstalledReturnsToTheRecipeList)
{
    ASSERT_TRUE(startProgram());
    openRecipeList();
    ASSERT_TRUE(click("Cookbooks", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("This item is not installed"));
    ASSERT_TRUE(click("go back"));
    EXPECT_TRUE(waitForText("Go to Recipe")) << OnScreen::describe(contentArea()).toStdString();
    picture(QStringLiteral("back_from_not_installed"));
}
