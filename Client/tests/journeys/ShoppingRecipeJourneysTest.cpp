#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>

using namespace UserInput;

// A cook puts a recipe on a shopping list: its ingredients become lines, the recipe shows on
// the list's recipes page.
class ShoppingRecipeJourneys : public JourneyWindow
{
protected:
    // A soup of three plum tomatoes written in the recipe editor: the catalogue names the
    // ingredient "Plum tomato".
    void startWithTomatoSoup()
    {
        ASSERT_TRUE(startProgram());
        writeRecipe(QStringLiteral("Tomato soup"), QStringLiteral("Plum tomatoes"),
                    QStringLiteral("3"), QStringLiteral("each"));
    }
};

// Add › Other Recipe... on a new list finds the soup; its tomatoes are a line, and the soup is
// on the recipes page.
TEST_F(ShoppingRecipeJourneys, ARecipeFoundBringsItsIngredientsOntoTheList)
{
    startWithTomatoSoup();
    ASSERT_TRUE(choose({"File", "New", "Shopping List"}));
    ASSERT_TRUE(waitForText("New Shopping List")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Shopping list:", "Soup night"));
    addRecipeFound("soup", "Tomato soup");
    ASSERT_TRUE(waitForText("Plum tomato", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    // The status bar names what was added: recipes found, not favourites.
    EXPECT_TRUE(waitForText("Recipes added.")) << OnScreen::describe().toStdString();
    EXPECT_FALSE(OnScreen::find("Favorite recipes added.").isValid());
    picture(QStringLiteral("shopping_recipe_lines"));

    ASSERT_TRUE(click("Recipes", OnScreen::first<vbalExplorerBarCtl>()));
    const auto recipesGrid = [] {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* grid = qobject_cast<vbalGrid*>(widget);
            if (grid && grid->isVisible() && grid->ColumnHeader(1) == QLatin1String("Recipe"))
                return grid;
        }
        return static_cast<vbalGrid*>(nullptr);
    };
    ASSERT_TRUE(waitFor([&] { return recipesGrid() != nullptr; }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Tomato soup", recipesGrid()));
    picture(QStringLiteral("shopping_recipe_page"));
}
