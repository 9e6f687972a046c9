#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>

#include <QTableView>

using namespace UserInput;

// A cook's ways through the meal planner's catalogues: cuisines, meal types, courses,
// preparation methods and kitchen equipment, opened from the home page or the meal plan
// editor, each entry added, changed and deleted through the list's own dialogs.
class MealCatalogueJourneys : public JourneyWindow
{
protected:
    // The meal plan editor's task that opens a list.
    static void openFromTheEditor(const char* task, const char* title)
    {
        ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
        ASSERT_TRUE(waitForText("New Meal Plan")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(click(QLatin1String(task), OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(waitForText(QLatin1String(title))) << OnScreen::describe().toStdString();
    }
    static bool listLacks(const QString& name)
    {
        return waitFor([name] { return !listRow(name).isValid(); });
    }
    // New... with the dialog of that title: the name typed, then Add.
    static void addNamed(const char* dialogTitle, const QString& name,
                         const std::function<void(QWidget*)>& more = {})
    {
        whenWindowShows(QLatin1String(dialogTitle), [name, more](QWidget* dialog) {
            EXPECT_TRUE(fill("Name:", name));
            if (more)
                more(dialog);
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("New..."));
        ASSERT_TRUE(listShows(name)) << OnScreen::describe().toStdString();
    }
    // A double click on the row opens the dialog of that title; the name is typed over.
    static void rename(const QString& name, const char* dialogTitle, const QString& newName)
    {
        whenWindowShows(QLatin1String(dialogTitle), [newName](QWidget* dialog) {
            EXPECT_TRUE(fill("Name:", newName));
            EXPECT_TRUE(click("OK", dialog));
        });
        ASSERT_TRUE(doubleClick(name, OnScreen::first<QTableView>()));
        ASSERT_TRUE(listShows(newName)) << OnScreen::describe().toStdString();
    }
    // Delete after the question, answered Yes.
    void deleteRow(const QString& name)
    {
        click(listRow(name));
        auto question = answer("Yes");
        ASSERT_TRUE(click("Delete", contentArea()));
        EXPECT_TRUE(waitFor([&] { return !question->isEmpty(); }));
        EXPECT_TRUE(question->contains(name)) << question->toStdString();
        EXPECT_TRUE(listLacks(name)) << OnScreen::describe().toStdString();
    }
    // Quick Find by its shortcut; the word typed narrows the list.
    static void quickFind(const QString& word)
    {
        key(Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(waitForText("Look for:")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(fill("Look for:", word));
        ASSERT_TRUE(click("Find Now"));
    }
};

// A cuisine grouped under another shows under its parent's task; it is renamed, found by a
// word and deleted.
TEST_F(MealCatalogueJourneys, ACuisineIsGroupedUnderAParentRenamedFoundAndDeleted)
{
    ASSERT_TRUE(startProgram());
    openFromHome("Cuisines", "Cuisines");
    addNamed("Add Cuisine", QStringLiteral("Italian"));
    addNamed("Add Cuisine", QStringLiteral("Tuscan"), [](QWidget* dialog) {
        EXPECT_TRUE(pick("Parent", "Italian"));
        picture(QStringLiteral("cuisine_list_new"), dialog);
    });
    ASSERT_TRUE(click("Italian", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("Cuisines - Italian")) << OnScreen::describe().toStdString();
    picture(QStringLiteral("cuisine_list"));
    rename(QStringLiteral("Tuscan"), "Edit Cuisine", QStringLiteral("Tuscan hills"));
    quickFind(QStringLiteral("hills"));
    picture(QStringLiteral("cuisine_list_found"));
    EXPECT_TRUE(listLacks(QStringLiteral("Unknown (imported)")))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(listShows(QStringLiteral("Tuscan hills"))) << OnScreen::describe().toStdString();
    deleteRow(QStringLiteral("Tuscan hills"));
}

// The meal plan editor's Meal Types task opens the meal types, where one is added as a
// default, renamed and deleted.
TEST_F(MealCatalogueJourneys, AMealTypeIsKeptFromTheMealPlanEditor)
{
    ASSERT_TRUE(startProgram());
    openFromTheEditor("Meal Types", "Meal Types");
    addNamed("Add Meal Type", QStringLiteral("Brunch"), [](QWidget* dialog) {
        EXPECT_TRUE(click("Default meal type", dialog));
        EXPECT_TRUE(fill("Notes:", "Late on Sundays"));
    });
    EXPECT_TRUE(waitForText("True", OnScreen::first<QTableView>()));
    picture(QStringLiteral("meal_type_list"));
    rename(QStringLiteral("Brunch"), "Edit Meal Type", QStringLiteral("Sunday brunch"));
    deleteRow(QStringLiteral("Sunday brunch"));
}

// The editor's Courses task opens the courses: one is added, renamed and deleted.
TEST_F(MealCatalogueJourneys, ACourseIsKeptFromTheMealPlanEditor)
{
    ASSERT_TRUE(startProgram());
    openFromTheEditor("Courses", "Courses");
    addNamed("Add Course", QStringLiteral("Amuse-bouche"));
    picture(QStringLiteral("course_list"));
    rename(QStringLiteral("Amuse-bouche"), "Edit Course", QStringLiteral("Palate cleanser"));
    deleteRow(QStringLiteral("Palate cleanser"));
}

// A preparation is added with the time it takes, renamed and deleted.
TEST_F(MealCatalogueJourneys, APreparationIsAddedWithItsTime)
{
    ASSERT_TRUE(startProgram());
    openFromHome("Preparation methods", "Preparation Methods");
    addNamed("Add Preparation", QStringLiteral("Julienned"), [](QWidget* dialog) {
        EXPECT_TRUE(fill("Preparation time:", "10"));
        picture(QStringLiteral("preparation_list_new"), dialog);
    });
    picture(QStringLiteral("preparation_list"));
    rename(QStringLiteral("Julienned"), "Edit Preparation", QStringLiteral("Fine julienne"));
    deleteRow(QStringLiteral("Fine julienne"));
}

// A piece of equipment is added, renamed and deleted.
TEST_F(MealCatalogueJourneys, KitchenEquipmentIsAddedRenamedAndDeleted)
{
    ASSERT_TRUE(startProgram());
    openFromHome("Kitchen equipment", "Equipment / Resources");
    addNamed("New Equipment", QStringLiteral("Mandoline"));
    picture(QStringLiteral("equipment_list"));
    rename(QStringLiteral("Mandoline"), "Equipment Properties", QStringLiteral("Safety mandoline"));
    deleteRow(QStringLiteral("Safety mandoline"));
}
