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
#include <Toolbar.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QTableView>

using namespace UserInput;

// A cook saves a new meal plan on a day that has one already: the program asks what to do,
// and the plan is stored only as the cook chose.
class MealPlanDateConflictJourneys : public JourneyWindow
{
protected:
    static KvADO::Database* database()
    {
        return basMain::Globals().Application->Session()->Database();
    }

    // Two recipes written in the recipe editor; the plan "Old" is then written for today with
    // tomato soup and stored.
    void startWithTodaysPlan()
    {
        ASSERT_TRUE(startProgram());
        writeRecipe(QStringLiteral("Tomato soup"));
        writeRecipe(QStringLiteral("Buttered toast"));
        writeNewPlan("Old", "soup", "Tomato soup");
        ASSERT_TRUE(click("Done"));
        ASSERT_TRUE(waitFor([] { return storedPlans("Old") == 1; }));
        ASSERT_TRUE(waitFor([] { return planLines() == nullptr; }));
    }

    // File › New › Meal Plan: a plan for today named, with the recipe found by the word as its
    // main course.
    static void writeNewPlan(const QString& name, const QString& word, const QString& recipe)
    {
        ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
        ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
        ASSERT_TRUE(fill("Name:", name));
        ASSERT_TRUE(click("(empty)", planLines()));
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click("Course"));
        ASSERT_TRUE(click("Main Course"));
        ASSERT_TRUE(click("(empty)", planLines()));
        addRecipeFound(word, recipe);
        ASSERT_TRUE(waitForText(recipe, planLines())) << OnScreen::describe().toStdString();
    }

    // Done, answered in the date conflict dialog by the choice and the button.
    static void saveChoosing(const QString& choice, const QString& button,
                             const QString& pictureName = QString())
    {
        whenWindowShows(QString(), [=](QWidget* dialog) {
            EXPECT_TRUE(waitForText("Old", dialog)) << OnScreen::describe(dialog).toStdString();
            EXPECT_TRUE(click(choice, dialog));
            if (!pictureName.isEmpty())
                picture(pictureName, dialog);
            EXPECT_TRUE(click(button, dialog));
        });
        ASSERT_TRUE(click("Done"));
    }

    static int linesOfOld()
    {
        KvADO::Database* db = database();
        TW3Lib::OpenRows rows(
            db, db->OpenRecordset(QStringLiteral(
                    "SELECT COUNT(*) FROM mealplans_items WHERE mealplan_id = (SELECT id FROM "
                    "mealplans WHERE name = 'Old' AND deleted_yn = 0)")));
        return rows && !rows->isEOF() ? rows->Fields()->Item(1)->Value().toInt() : -1;
    }
};

// Cancel keeps the new plan on screen with its edits and stores nothing; "delete an old plan"
// then stores the new plan and removes the old one, and the editor is left.
TEST_F(MealPlanDateConflictJourneys, CancelKeepsThePlanThenTheOldOneMakesWay)
{
    startWithTodaysPlan();
    writeNewPlan("Birthday dinner", "toast", "Buttered toast");
    saveChoosing("Delete an old meal plan and save this one", "Cancel", "meal_plan_date_conflict");
    ASSERT_TRUE(waitFor([] { return OnScreen::windows().size() == 1; }));
    EXPECT_TRUE(waitForText("Buttered toast", planLines())) << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Birthday dinner").isValid()) << OnScreen::describe().toStdString();
    EXPECT_EQ(storedPlans("Birthday dinner"), 0);
    EXPECT_EQ(storedPlans("Old"), 1);
    // The status bar no longer says that the plan is being saved.
    EXPECT_FALSE(OnScreen::find("Saving...").isValid());

    saveChoosing("Delete an old meal plan and save this one", "OK");
    ASSERT_TRUE(waitFor([] { return storedPlans("Birthday dinner") == 1; }));
    EXPECT_EQ(storedPlans("Old"), 0);
    EXPECT_TRUE(waitFor([] { return planLines() == nullptr; }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(shownMessages(), "");
}

// Adding the items to the old plan stores them there and leaves the editor; the old plan,
// opened again from the meal plan list, shows both lines.
TEST_F(MealPlanDateConflictJourneys, MergingPutsTheNewLinesIntoTheOldPlan)
{
    startWithTodaysPlan();
    writeNewPlan("Birthday dinner", "toast", "Buttered toast");
    saveChoosing("Add the items of this meal plan to an old one", "OK");
    ASSERT_TRUE(waitFor([] { return linesOfOld() == 2; })) << linesOfOld();
    EXPECT_EQ(storedPlans("Birthday dinner"), 0);
    EXPECT_EQ(storedPlans("Old"), 1);

    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Showing Favorite Meal Plans, Details (Plan, ascending)"));
    ASSERT_TRUE(waitForText("All Meal Plans"));
    ASSERT_TRUE(click("All Meal Plans"));
    ASSERT_TRUE(waitFor([] {
        return OnScreen::find("Old", OnScreen::first<QTableView>()).isValid();
    })) << OnScreen::describe().toStdString();
    click(OnScreen::find("Old", OnScreen::first<QTableView>()));
    ASSERT_TRUE(click("Go to Meal Plan", contentArea()));
    EXPECT_TRUE(waitForText("Tomato soup", planLines())) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Buttered toast", planLines()));
    picture("meal_plan_merged");
    EXPECT_EQ(shownMessages(), "");
}
