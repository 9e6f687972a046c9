#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QLineEdit>
#include <QTableView>

using namespace UserInput;

// A cook's way to an ingredient's nutrient values: from the ingredient editor's Nutrition
// Facts task into the nutrient panel, a value typed into its grid, and back.
class NutrientJourneys : public JourneyWindow
{
protected:
    // A new ingredient, added in the ingredient list and opened in the editor.
    static void openNewIngredient(const QString& name)
    {
        ASSERT_TRUE(click("Recipes", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Ingredients", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitForText("Go to Ingredient")) << OnScreen::describe().toStdString();
        whenWindowShows("New Ingredient", [name](QWidget* dialog) {
            EXPECT_TRUE(fill("Name:", name));
            EXPECT_TRUE(click("Add", dialog) || click("Modify", dialog) || click("OK", dialog));
        });
        ASSERT_TRUE(click("New..."));
        ASSERT_TRUE(waitFor(
            [name] { return OnScreen::find(name, OnScreen::first<QTableView>()).isValid(); }));
        ASSERT_TRUE(click("Go to Ingredient"));
        ASSERT_TRUE(waitFor([name] {
            auto* field = qobject_cast<QLineEdit*>(OnScreen::fieldBeside(OnScreen::find("Name:")));
            return field && field->text() == name;
        })) << OnScreen::describe().toStdString();
    }

    static vbalExplorerBarCtl* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }
};

// Nutrition Facts opens the nutrient panel; after Clear the All view lists every nutrient, a
// value typed into the grid is kept by Done, and the ingredient shows it when opened again.
TEST_F(NutrientJourneys, AValueTypedInTheNutrientPanelIsKept)
{
    ASSERT_TRUE(startProgram());
    openNewIngredient(QStringLiteral("Juniper berries"));
    ASSERT_TRUE(click("Nutrition Facts", taskPane()));
    ASSERT_TRUE(waitForText("Clear All")) << OnScreen::describe().toStdString();
    auto* grid = OnScreen::first<vbalGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Rows(), 0);

    ASSERT_TRUE(click("Remove"));
    ASSERT_TRUE(click("Clear"));
    const OnScreen::Spot view =
        OnScreen::findOn("Showing Common Nutrients, 2000 calorie diet", "kvcmctl1::Hyperlink");
    ASSERT_TRUE(view.isValid()) << OnScreen::describe().toStdString();
    click(view);
    ASSERT_TRUE(click("All Nutrients"));
    ASSERT_TRUE(waitFor([grid] { return grid->Rows() > 0; }));
    picture(QStringLiteral("nutrient_list_all"));

    const OnScreen::Spot value = OnScreen::find("0", grid);
    ASSERT_TRUE(value.isValid()) << OnScreen::describe().toStdString();
    click(value);
    type(QStringLiteral("5"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([grid] { return OnScreen::find("5", grid).isValid(); }));
    picture(QStringLiteral("nutrient_list_typed"));

    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Nutrition Facts", taskPane()));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Ingredient")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Go to Ingredient"));
    ASSERT_TRUE(waitForText("Nutrition Facts", taskPane()));
    ASSERT_TRUE(click("Nutrition Facts", taskPane()));
    ASSERT_TRUE(waitFor([] {
        auto* shown = OnScreen::first<vbalGrid>();
        return shown && OnScreen::find("5", shown).isValid();
    })) << OnScreen::describe().toStdString();
    picture(QStringLiteral("nutrient_list_kept"));
}
