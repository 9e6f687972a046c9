#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <Database.h>
#include <Field.h>
#include <Fields.h>
#include <Namespace.h>
#include <OpenRows.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

using namespace UserInput;

// A cook's ways through the meal plan editor: a new plan named, given a course and recipes,
// and saved.
class MealPlanEditorJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }
    // The editor's grid of lines, the one grid of the window whose header says "Item".
    static QWidget* lines()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* grid = qobject_cast<vbalGrid*>(widget);
            if (grid && grid->isVisible() && grid->ColumnCount() > 2 &&
                grid->ColumnHeader(3) == QLatin1String("Item"))
                return grid;
        }
        return nullptr;
    }

    static KvADO::Database* database()
    {
        return basMain::Globals().Application->Session()->Database();
    }

    // A kitchen's database from earlier sessions: the meals and courses it keeps (the program
    // ships none; dinner is planned by default, lunch only on request) and two recipes. The
    // program then starts anew on it.
    void startWithMealsAndRecipes()
    {
        ASSERT_TRUE(startProgram());
        for (const char* statement :
             {"INSERT INTO meal_types (name, default_yn, counter) VALUES ('Dinner', 1, 3)",
              "INSERT INTO meal_types (name, default_yn, counter) VALUES ('Lunch', 0, 2)",
              "INSERT INTO courses (name, counter) VALUES ('Starter', 1)",
              "INSERT INTO courses (name, counter) VALUES ('Main Course', 2)",
              "INSERT INTO recipes (name, \"type\") VALUES ('Tomato soup', 1)",
              "INSERT INTO recipes (name, \"type\") VALUES ('Buttered toast', 1)"})
            ASSERT_TRUE(database()->ExecuteSQL(QLatin1String(statement))) << statement;
        quitProgram();
        ASSERT_TRUE(startProgram());
    }

    // Add › Other Recipe... in the editor: the recipes found by a word, one of them chosen.
    static void addRecipeFound(const QString& word, const QString& choice)
    {
        whenWindowShows(QString(), [word, choice](QWidget* find) {
            EXPECT_TRUE(fill("Look for:", word));
            EXPECT_TRUE(click("Next", find));
            EXPECT_TRUE(waitFor([find] { return OnScreen::find("OK", find).enabled; }))
                << OnScreen::describe(find).toStdString();
            EXPECT_TRUE(click(choice, find));
            EXPECT_TRUE(click("OK", find));
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click("Other Recipe..."));
    }

    // How many stored plans bear the name.
    static int storedPlans(const QString& name)
    {
        KvADO::Database* db = database();
        TW3Lib::OpenRows rows(
            db,
            db->OpenRecordset(
                QStringLiteral("SELECT COUNT(*) FROM mealplans WHERE name = ? AND deleted_yn = 0"),
                {name}));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }
};

// File › New › Meal Plan opens the editor on a new plan with the default meal; a course added
// from the Add menu takes recipes found with the recipe finder, and Done stores the plan.
TEST_F(MealPlanEditorJourneys, ANewPlanGetsACourseAndRecipesAndIsSaved)
{
    startWithMealsAndRecipes();
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("New Meal Plan")) << OnScreen::describe().toStdString();
    // Dinner, the default meal, waits for its courses on an empty line.
    ASSERT_TRUE(waitForText("(empty)", lines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Sunday dinner"));

    ASSERT_TRUE(click("(empty)", lines()));
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));
    ASSERT_TRUE(click("(empty)", lines()));
    addRecipeFound("soup", "Tomato soup");
    ASSERT_TRUE(waitForText("Tomato soup", lines())) << OnScreen::describe().toStdString();
    picture("meal_plan_editor");

    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedPlans("Sunday dinner") == 1; }));
    EXPECT_EQ(shownMessages(), "");
}
