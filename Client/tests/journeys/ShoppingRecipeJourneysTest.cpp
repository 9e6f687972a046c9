#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <Database.h>
#include <Namespace.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>

using namespace UserInput;

// A cook puts a recipe on a shopping list: its ingredients become lines, the recipe shows on
// the list's recipes page.
class ShoppingRecipeJourneys : public JourneyWindow
{
protected:
    // A kitchen's database from earlier sessions with a soup of plum tomatoes; the program
    // then starts anew on it.
    void startWithTomatoSoup()
    {
        ASSERT_TRUE(startProgram());
        KvADO::Database* db = basMain::Globals().Application->Session()->Database();
        for (const char* statement :
             {"INSERT INTO recipes (name, \"type\") VALUES ('Tomato soup', 1)",
              "INSERT INTO ingredients (name) VALUES ('Plum tomatoes')",
              "INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty) SELECT r.id, "
              "1, 1, i.id, '3' FROM recipes r, ingredients i WHERE r.name = 'Tomato soup' AND "
              "i.name = 'Plum tomatoes'"})
            ASSERT_TRUE(db->ExecuteSQL(QLatin1String(statement))) << statement;
        quitProgram();
        ASSERT_TRUE(startProgram());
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
    ASSERT_TRUE(waitForText("Plum tomatoes", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    // The status bar names what was added: recipes found, not favourites.
    EXPECT_TRUE(waitForText("Recipes added.")) << OnScreen::describe().toStdString();
    EXPECT_FALSE(OnScreen::find("Favourite recipes added.").isValid());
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
