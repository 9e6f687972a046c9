#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <Application.h>
#include <Database.h>
#include <Field.h>
#include <Fields.h>
#include <Namespace.h>
#include <OpenRows.h>
#include <Recordset.h>
#include <basMain.h>

#include <QTableView>
#include <QTreeWidget>
#include <vbalExplorerBarCtl.h>

using namespace UserInput;

// A cook's ways into the meal plan library's dialogs that the program already offers: the
// recipe editor puts its recipe into a course of a stored meal plan.
class MealPlanDialogJourneys : public JourneyWindow
{
protected:
    // A stored plan "Week" with a line under the shipped dinner's main course.
    static void storeWeekPlan()
    {
        KvADO::Database* database = basMain::Globals().Application->Session()->Database();
        for (const char* statement :
             {"INSERT INTO mealplans (name, servings, plan_date) VALUES ('Week', 2, '2026-03-07 "
              "00:00:00')",
              "INSERT INTO mealplans_items (mealplan_id, mealtype_id, course_id, \"type\", "
              "header) SELECT (SELECT MAX(id) FROM mealplans), (SELECT id FROM meal_types WHERE "
              "name = "
              "'Dinner'), (SELECT id FROM courses WHERE name = 'Main Course'), 4, 'Bread'"})
            ASSERT_TRUE(database->ExecuteSQL(QLatin1String(statement))) << statement;
    }

    static qint32 linesOfTheWeek()
    {
        KvADO::Database* database = basMain::Globals().Application->Session()->Database();
        return scalarOf(database, "SELECT COUNT(*) FROM mealplans_items WHERE mealplan_id = "
                                  "(SELECT MAX(id) FROM mealplans)");
    }

    static qint32 scalarOf(KvADO::Database* database, const char* statement);

    // A recipe written, stored with Done and opened again from the latest recipes.
    static void storedRecipe(const QString& name)
    {
        openRecipeList();
        ASSERT_TRUE(click("Measurement System", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(waitForText("US"));
        ASSERT_TRUE(click("US"));
        ASSERT_TRUE(choose({"File", "New", "Recipe", "Standard Recipe"}));
        ASSERT_TRUE(waitForText("New Recipe"));
        ASSERT_TRUE(fill("Name:", name));
        ASSERT_TRUE(pick("Category:", "Breakfast"));
        // A standard recipe is stored with at least one ingredient line.
        ASSERT_TRUE(click("Ingredients", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(click("Add..."));
        whenWindowShows("Add Ingredient", [](QWidget* dialog) {
            // The catalogue's split peas; Tab closes the list of names.
            EXPECT_TRUE(fill("Ingredient:", "split peas"));
            key(Qt::Key_Tab);
            EXPECT_TRUE(fill("Quantity:", "1"));
            EXPECT_TRUE(pick("Quantity:", "c.", 1));
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("Ingredient..."));
        ASSERT_TRUE(click("Done"));
        ASSERT_TRUE(waitForText("Go to Recipe")) << "Done goes back to the list";
        const OnScreen::Spot title = OnScreen::findOn("Recipes", "kvcmctl1::Hyperlink");
        ASSERT_TRUE(title.isValid()) << OnScreen::describe().toStdString();
        click(title);
        ASSERT_TRUE(choose({"My Recipes", "Latest Recipes"}));
        const auto row = [name] { return OnScreen::find(name, OnScreen::first<QTableView>()); };
        ASSERT_TRUE(waitFor([row] { return row().isValid(); }));
        doubleClick(row());
        ASSERT_TRUE(waitForText("Work with Recipe"));
    }
};

qint32 MealPlanDialogJourneys::scalarOf(KvADO::Database* database, const char* statement)
{
    const TW3Lib::OpenRows rows(database, database->OpenRecordset(QLatin1String(statement)));
    return rows ? rows->Fields()->Item(1)->Value().toInt() : -1;
}

// Work with Recipe › Add to Meal Plan... lists the stored plans by meal type and course; the
// course chosen takes the recipe.
TEST_F(MealPlanDialogJourneys, ARecipeGoesIntoACourseOfAStoredMealPlan)
{
    ASSERT_TRUE(startProgram());
    storeWeekPlan();
    storedRecipe("Pea soup");
    whenWindowShows("Add to Meal Plan", [](QWidget* dialog) {
        EXPECT_TRUE(waitForText("Week", dialog)) << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(click("Week", dialog));
        EXPECT_FALSE(OnScreen::find("Select...", dialog).enabled) << "a plan is no course";
        key(Qt::Key_Down); // Dinner
        key(Qt::Key_Down); // its main course
        EXPECT_TRUE(waitFor([dialog] { return OnScreen::find("Select...", dialog).enabled; }));
        picture("select_course", dialog);
        key(Qt::Key_Return);
    });
    ASSERT_TRUE(click("Work with Recipe", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(click("Add to Meal Plan..."));
    EXPECT_TRUE(waitFor([] { return linesOfTheWeek() == 2; }));
    EXPECT_EQ(shownMessages(), "");
}
