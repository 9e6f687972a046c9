#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "frmMainMenu.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolTip>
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
    ASSERT_TRUE(waitFor([] { return listRow("Tomato soup").isValid(); }))
        << OnScreen::describe().toStdString();
    picture("list_after_import");

    const auto backToTheList = [] {
        ASSERT_TRUE(click("Go to Recipe List", taskPane()));
        ASSERT_TRUE(waitFor([] { return listRow("Tomato soup").isValid(); }));
    };
    doubleClick(listRow("Buttered toast"));
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == "Buttered toast"; }));
    backToTheList();

    click(listRow("Tomato soup"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == "Tomato soup"; }));
    backToTheList();

    click(listRow("Milk and egg test"));
    ASSERT_TRUE(click("Go to Recipe"));
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == "Milk and egg test"; }));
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

// Every way out of the program asks about a recipe being written: Cancel keeps the program
// running, Yes saves the recipe before it ends, No ends without it; the window's close box
// asks as File › Exit does.
TEST_F(RecipeJourneys, LeavingTheProgramAsksToSaveTheRecipeBeingWritten)
{
    ASSERT_TRUE(startProgram());
    chooseMeasureSystem("US");
    startRecipe("Exit pudding", "Breakfast");
    ASSERT_TRUE(click("Ingredients", taskPane()));
    addIngredient("egg", "2", "each", false);
    ASSERT_TRUE(waitForText("Egg", OnScreen::first<vbalGrid>()));
    auto question = answer("Cancel");
    ASSERT_TRUE(choose({"File", "Exit"}));
    ASSERT_TRUE(waitFor([&question] { return !question->isEmpty(); })) << "asked";
    EXPECT_TRUE(m_window && m_window->isVisible()) << "Cancel keeps the program running";
    EXPECT_EQ(fieldText("Name:"), "Exit pudding");

    question = answer("Yes");
    quitProgram();
    EXPECT_FALSE(question->isEmpty()) << "asked";
    ASSERT_TRUE(startProgram());
    openRecipeList();
    showMyRecipes("Latest Recipes");
    EXPECT_TRUE(waitFor([] { return listRow("Exit pudding").isValid(); })) << "saved by Yes";

    startRecipe("Unsaved stew", "Breakfast");
    question = answer("No");
    closeBox(m_window);
    ASSERT_TRUE(waitFor([this] { return !m_window || !m_window->isVisible(); }));
    EXPECT_FALSE(question->isEmpty()) << "the close box asks too";
    stop();
    ASSERT_TRUE(startProgram());
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Exit pudding").isValid(); }));
    EXPECT_FALSE(listRow("Unsaved stew").isValid()) << "No leaves it unsaved";
    picture("recipes_after_leaving");
}

// A name the catalogue lacks, typed in the line dialog, is added through the New Ingredient
// dialog (never an Edit Ingredient one); the line dialog keeps its Add title. The line's
// marks say why they are there when the pointer rests on them.
TEST_F(RecipeJourneys, ANewIngredientTypedInTheLineDialogIsAddedAndTheLineMarksSayWhy)
{
    ASSERT_TRUE(startProgram());
    chooseMeasureSystem("US");
    startRecipe("Dukkah eggs", "Breakfast");
    ASSERT_TRUE(click("Ingredients", taskPane()));
    addIngredient("dukkah", "2", "tablespoons");
    auto* grid = OnScreen::first<vbalGrid>();
    ASSERT_TRUE(waitForText("Dukkah", grid)) << OnScreen::describe(grid).toStdString();
    picture("new_ingredient_line");

    // The icon columns at the left of the lines, 19 pixels each: pantry, supplier, nutrients.
    const auto tipAt = [grid](const QString& line, int iconColumn) {
        const OnScreen::Spot row = OnScreen::find(line, grid);
        if (!row.isValid())
            return QStringLiteral("(no line ") + line + QLatin1Char(')');
        QToolTip::hideText();
        waitFor([] { return !QToolTip::isVisible(); });
        // The pointer comes to rest on the mark, as a hand moves it there.
        const QPoint mark(19 * iconColumn + 9, row.point.y());
        hover({row.widget, mark + QPoint(2, 1), line});
        hover({row.widget, mark, line});
        waitFor([] { return QToolTip::isVisible(); });
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt("Dukkah", 0), "Not in the pantry");
    EXPECT_EQ(tipAt("Dukkah", 1), "No supplier carries this ingredient yet.");
    EXPECT_EQ(tipAt("Dukkah", 2), "No nutrient source");
}

// A recipe written from the list's New... joins the latest recipes, and its preview shows the
// line just saved.
TEST_F(RecipeJourneys, ARecipeJustSavedShowsInThePreview)
{
    ASSERT_TRUE(startProgram());
    openRecipeList();
    ASSERT_TRUE(click("Show recipe details"));
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(click("Standard Recipe..."));
    ASSERT_TRUE(waitForText("New Recipe"));
    ASSERT_TRUE(fill("Name:", "Juniper stew"));
    ASSERT_TRUE(pick("Category:", "Breakfast"));
    ASSERT_TRUE(click("Ingredients", taskPane()));
    addIngredient("Juniper berries", "2", "grams");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return listRow("Juniper stew").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Juniper berries", contentArea()))
        << OnScreen::describe(contentArea()).toStdString();
    picture("preview_of_a_recipe_just_saved");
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

// Tools › Find: Quick Find is offered on the list just opened, and the find wizard goes on by
// Enter alone, step after step; the list then names what it shows as found, not the list it
// showed before.
TEST_F(RecipeJourneys, ToolsFindOffersQuickFindAndTheWizardGoesOnByEnter)
{
    startWithImportedRecipes();
    openRecipeList();
    ASSERT_TRUE(waitForText("Showing Every Recipe, Details (Recipe, ascending)"));
    ASSERT_TRUE(choose({"Tools", "Find", "Quick Find"}));
    EXPECT_TRUE(waitForText("Find Now")) << OnScreen::describe().toStdString();
    picture("tools_quick_find");

    whenWindowShows(QString(), [](QWidget* find) {
        EXPECT_TRUE(fill("Look for:", "simmer"));
        EXPECT_TRUE(pick("Look in:", "All fields"));
        EXPECT_TRUE(click("Look for:", find)); // the focus back in the text box
        key(Qt::Key_Return);
        EXPECT_TRUE(waitFor([find] { return OnScreen::find("OK", find).enabled; }))
            << OnScreen::describe(find).toStdString();
        picture("find_by_enter", find);
        key(Qt::Key_Return);
    });
    ASSERT_TRUE(choose({"Tools", "Find", "Recipes..."}));
    EXPECT_TRUE(waitFor([] { return listRow("Tomato soup").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Buttered toast").isValid());
    EXPECT_TRUE(waitForText("Showing All Recipes, Details (Recipe, ascending)"))
        << OnScreen::describe(contentArea()).toStdString();
    picture("found_by_tools_find");
}

// Find Recipes by a word: a word of the directions finds its recipe, an ingredient typed in
// lower case finds the recipes that use it.
TEST_F(RecipeJourneys, FindRecipesByAWordOfTheDirectionsAndByAnIngredient)
{
    startWithImportedRecipes();
    openRecipeList();
    findWord("simmer", "All fields");
    EXPECT_TRUE(waitFor([] { return listRow("Tomato soup").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Buttered toast").isValid());

    findWord("beat", "All fields");
    EXPECT_TRUE(waitFor([] { return listRow("Milk and egg test").isValid(); }))
        << OnScreen::describe().toStdString();

    findWord("butter", "Ingredients");
    EXPECT_TRUE(waitFor([] { return listRow("Buttered toast").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Tomato soup").isValid());
    picture("found");
}

// The view line names the list shown: the recipes found, then, after a restart that shows the
// favourites again, the favourites.
TEST_F(RecipeJourneys, TheViewLineNamesTheListShown)
{
    startWithImportedRecipes();
    openRecipeList();
    findWord("simmer");
    ASSERT_TRUE(waitFor([] { return listRow("Tomato soup").isValid(); }));
    EXPECT_TRUE(waitForText("Showing All Recipes, Details (Recipe, ascending)"));

    quitProgram();
    ASSERT_TRUE(startProgram());
    openRecipeList();
    EXPECT_TRUE(waitForText("Showing Favorite Recipes, Details (Recipe, ascending)"))
        << OnScreen::describe(contentArea()).toStdString();
    EXPECT_FALSE(listRow("Tomato soup").isValid());
}

// The view line follows a change of the sort at once; a new cook's list shows every recipe.
TEST_F(RecipeJourneys, TheViewLineFollowsTheSort)
{
    ASSERT_TRUE(startProgram());
    openRecipeList();
    ASSERT_TRUE(waitForText("Showing Every Recipe, Details (Recipe, ascending)"));
    const auto sortBy = [](const QString& entry) {
        ASSERT_TRUE(click("Sort Recipes", taskPane()));
        ASSERT_TRUE(waitForText(entry));
        ASSERT_TRUE(click(entry));
    };
    sortBy("By Category");
    EXPECT_TRUE(waitForText("Showing Every Recipe, Details (Category, ascending)"))
        << OnScreen::describe(contentArea()).toStdString();
    sortBy("Descending");
    EXPECT_TRUE(waitForText("Showing Every Recipe, Details (Category, descending)"))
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
    ASSERT_TRUE(click("Wine", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Wines", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("This item is not installed"));
    ASSERT_TRUE(click("go back"));
    EXPECT_TRUE(waitForText("Go to Recipe")) << OnScreen::describe(contentArea()).toStdString();
    picture(QStringLiteral("back_from_not_installed"));
}

namespace {

// The names the list on screen shows, top down.
QStringList namesListed()
{
    QStringList names;
    auto* list = OnScreen::first<QTableView>();
    QAbstractItemModel* rows = list ? list->model() : nullptr;
    int name = -1;
    for (int column = 0; rows && column < rows->columnCount(); ++column)
        if (rows->headerData(column, Qt::Horizontal).toString() == QLatin1String("Name"))
            name = column;
    for (int row = 0; name >= 0 && row < rows->rowCount(); ++row)
        names << rows->index(row, name).data().toString();
    names.sort();
    return names;
}

} // namespace

// The Favorite Recipes view of the list shows the favourites and nothing else, and follows
// them while it is the list's view: recipes written from its New... that are no favourites stay
// out,
// one made a favourite from the list comes in, and so does one ticked as a favourite in its
// editor and saved later in the run.
TEST_F(RecipeJourneys, TheFavouriteRecipesViewShowsExactlyTheFavourites)
{
    ASSERT_TRUE(startProgram());
    openRecipeList();
    showMyRecipes(QStringLiteral("Favorite Recipes"));
    for (const char* name : {"Apricot Jam", "Plain Toast"}) {
        ASSERT_TRUE(click("New...", contentArea()));
        ASSERT_TRUE(click("Standard Recipe...")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(waitForText("New Recipe")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(fill("Name:", QLatin1String(name)));
        ASSERT_TRUE(pick("Category:", QStringLiteral("Breakfast")));
        ASSERT_TRUE(click("Ingredients", taskPane()));
        addIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("grams"), false);
        ASSERT_TRUE(click("Done"));
        ASSERT_TRUE(waitForText("Go to Recipe")) << OnScreen::describe().toStdString();
    }
    EXPECT_TRUE(waitFor([] { return namesListed().isEmpty(); }))
        << namesListed().join(", ").toStdString();

    showMyRecipes(QStringLiteral("Latest Recipes"));
    ASSERT_TRUE(listShows(QStringLiteral("Apricot Jam")));
    click(listRow(QStringLiteral("Apricot Jam")));
    ASSERT_TRUE(choose({"Favorites", "Add to Favorites"}));
    showMyRecipes(QStringLiteral("Favorite Recipes"));
    EXPECT_TRUE(waitFor([] { return namesListed() == QStringList{"Apricot Jam"}; }))
        << namesListed().join(", ").toStdString();

    startRecipe(QStringLiteral("Oat Porridge"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Favorite", contentArea()));
    ASSERT_TRUE(click("Ingredients", taskPane()));
    addIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("grams"), false);
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes(QStringLiteral("Oat Porridge")) == 1; }));
    openRecipeList();
    EXPECT_TRUE(waitFor([] {
        return namesListed() == QStringList{"Apricot Jam", "Oat Porridge"};
    })) << namesListed().join(", ").toStdString();
    picture(QStringLiteral("recipe_list_favourites"));
}
