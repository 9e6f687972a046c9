#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "basMain.h"

#include <Application.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <Toolbar.h>
#include <twEnums.h>

#include <QDateTime>
#include <QLineEdit>
#include <QTableView>
#include <memory>

using namespace UserInput;

// A cook's ways through the meal plan list: opening it, finding a plan in it, shaping it from
// its view line and deleting a plan.
class MealPlanListJourneys : public JourneyWindow
{
protected:
    // The shipped database holds no plans: the program is started and these are saved into
    // its copy of the database through its business library, the first three as favourites.
    void startWithPlans()
    {
        ASSERT_TRUE(startProgram());
        TW3Lib::Application* application = basMain::Globals().Application;
        ASSERT_NE(application, nullptr);
        const struct
        {
            const char* name;
            int daysAhead;
            bool favourite;
            int rating;
        } plans[] = {{"Sunday roast", 2, true, 5},
                     {"Chicken week", 4, true, 4},
                     {"Pasta night", 6, true, 2},
                     {"Soup of the day", 8, false, 0}};
        for (const auto& [name, daysAhead, favourite, rating] : plans) {
            std::unique_ptr<TW3Lib::MealPlan> plan(qobject_cast<TW3Lib::MealPlan*>(
                application->CreateItem(TW3Lib::twItemType::MealPlan)));
            plan->setName(QLatin1String(name));
            plan->setDatePlanned(QDateTime(QDate::currentDate().addDays(daysAhead), QTime(0, 0)));
            plan->setIsFavorite(favourite);
            plan->setRating(static_cast<quint8>(rating));
            plan->Items()->Add(1, 1, TW3Lib::twMealPlanHeader, 0, QVariant(), 0, QString(),
                               QStringLiteral("Dinner"), 0);
            ASSERT_EQ(plan->Save(), TW3Lib::twRecordSuccess) << name;
        }
    }

    // The toolbar's Planning tab, then its Meal Plans item.
    static void openMealPlanList()
    {
        ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe().toStdString();
    }

    static OnScreen::Spot listRow(const QString& name)
    {
        return OnScreen::find(name, OnScreen::first<QTableView>());
    }

    static bool listShows(const QString& name)
    {
        return waitFor([name] { return listRow(name).isValid(); });
    }

    // Opens the view line's menu by the line it shows and chooses along a path in it.
    static void fromTheViewLine(const QString& line, const QStringList& path)
    {
        ASSERT_TRUE(click(line)) << OnScreen::describe().toStdString();
        for (const QString& entry : path) {
            ASSERT_TRUE(waitForText(entry)) << entry.toStdString();
            ASSERT_TRUE(click(entry)) << entry.toStdString();
        }
    }
};

// From the toolbar the list shows the favourite plans; Quick Find narrows them to the plans
// whose name holds the word typed.
TEST_F(MealPlanListJourneys, TheStoredPlansShowAndQuickFindNarrowsThem)
{
    startWithPlans();
    openMealPlanList();
    ASSERT_TRUE(listShows("Sunday roast")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(listRow("Chicken week").isValid());
    EXPECT_TRUE(listRow("Pasta night").isValid());
    EXPECT_FALSE(listRow("Soup of the day").isValid());
    EXPECT_TRUE(waitForText("Showing Favorite Meal Plans, Details (Plan, ascending)"))
        << OnScreen::describe(contentArea()).toStdString();
    picture(QStringLiteral("meal_plan_list"));

    key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitForText("Look for:")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Look for:", "chick"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitFor([] { return !listRow("Sunday roast").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(listRow("Chicken week").isValid());
    picture(QStringLiteral("meal_plan_list_quick_find"));
}

// The view line's menu sorts the list the other way round and shows every plan.
TEST_F(MealPlanListJourneys, TheViewLineSortsTheListAndShowsEveryPlan)
{
    startWithPlans();
    openMealPlanList();
    ASSERT_TRUE(listShows("Sunday roast"));
    fromTheViewLine("Showing Favorite Meal Plans, Details (Plan, ascending)",
                    {"Sort", "Descending"});
    EXPECT_TRUE(waitForText("Showing Favorite Meal Plans, Details (Plan, descending)"))
        << OnScreen::describe(contentArea()).toStdString();
    auto* grid = OnScreen::first<QTableView>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("Sunday roast"));

    fromTheViewLine("Showing Favorite Meal Plans, Details (Plan, descending)", {"All Meal Plans"});
    EXPECT_TRUE(listShows("Soup of the day")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Showing All Meal Plans, Details (Plan, descending)"))
        << OnScreen::describe(contentArea()).toStdString();
}

// Delete asks first: No keeps the plan, Yes takes it from the list.
TEST_F(MealPlanListJourneys, APlanIsDeletedAfterItsQuestion)
{
    startWithPlans();
    openMealPlanList();
    ASSERT_TRUE(listShows("Pasta night"));
    click(listRow("Pasta night"));
    auto question = answer("No");
    ASSERT_TRUE(click("Delete", contentArea()));
    EXPECT_TRUE(waitFor([&] { return !question->isEmpty(); }));
    EXPECT_TRUE(question->contains("Pasta night")) << question->toStdString();
    EXPECT_TRUE(listRow("Pasta night").isValid());

    click(listRow("Pasta night"));
    question = answer("Yes");
    ASSERT_TRUE(click("Delete", contentArea()));
    EXPECT_TRUE(waitFor([] { return !listRow("Pasta night").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(listRow("Sunday roast").isValid());
}

// Go to Meal Plan opens the chosen plan in the editor; a new name kept with Done shows in the
// list the editor returns to.
TEST_F(MealPlanListJourneys, APlanOpensInTheEditorAndItsNewNameShowsInTheList)
{
    startWithPlans();
    openMealPlanList();
    ASSERT_TRUE(listShows("Chicken week"));
    click(listRow("Chicken week"));
    ASSERT_TRUE(click("Go to Meal Plan", contentArea()));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();
    auto* name = qobject_cast<QLineEdit*>(OnScreen::fieldBeside(OnScreen::find("Name:")));
    ASSERT_NE(name, nullptr) << OnScreen::describe().toStdString();
    EXPECT_EQ(name->text(), QStringLiteral("Chicken week"));

    ASSERT_TRUE(fill("Name:", "Chicken and leek week"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(listShows("Chicken and leek week")) << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Chicken week").isValid());
}
