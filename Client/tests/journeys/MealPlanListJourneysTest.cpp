#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "UserInput.h"

#include <DateBox.h>
#include <DayItem.h>
#include <DayItems.h>
#include <FlatButton.h>
#include <MonthView.h>
#include <Toolbar.h>
#include <WeekView.h>
#include <vbalExplorerBarCtl.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <memory>

using namespace UserInput;
using namespace PlanSteps;

// A cook's ways through the meal plan list: opening it, finding a plan in it, shaping it from
// its view line and deleting a plan; its month and week calendars with the plans on their days.
class MealPlanListJourneys : public JourneyWindow
{
protected:
    // The shipped database holds no plans: they are written in the meal plan editor, the
    // first three as favourites.
    void startWithPlans()
    {
        ASSERT_TRUE(startProgram());
        const std::pair<const char*, int> favourites[] = {
            {"Sunday roast", 2}, {"Chicken week", 4}, {"Pasta night", 6}};
        for (const auto& [name, daysAhead] : favourites)
            writePlan(QLatin1String(name), QDate::currentDate().addDays(daysAhead), true);
        writePlan(QStringLiteral("Soup of the day"), QDate::currentDate().addDays(8), false);
    }

    // Plans written on days of the current month, favourites: the harvest supper on the 10th
    // and, by its schedule, again on the 20th; the pancake brunch on the 14th.
    void startWithPlansThisMonth()
    {
        ASSERT_TRUE(startProgram());
        const QDate today = QDate::currentDate();
        writePlan(QStringLiteral("Harvest supper"), QDate(today.year(), today.month(), 10), true,
                  everyTenDaysTwice);
        writePlan(QStringLiteral("Pancake brunch"), QDate(today.year(), today.month(), 14), true);
    }

    // The editor's Schedule...: daily, every ten days, twice.
    static void everyTenDaysTwice()
    {
        auto set = std::make_shared<bool>(false);
        whenWindowShows("Schedule", [set](QWidget* dialog) {
            EXPECT_TRUE(click("Daily", dialog));
            EXPECT_TRUE(fill("Every", "10"));
            EXPECT_TRUE(click("End after:", dialog));
            EXPECT_TRUE(fill("End after:", "2"));
            *set = true;
            EXPECT_TRUE(click("OK", dialog));
        });
        ASSERT_TRUE(click("Schedule...", OnScreen::first<vbalExplorerBarCtl>()));
        ASSERT_TRUE(waitFor([set] { return *set; })) << OnScreen::describe().toStdString();
    }

    // The toolbar's Planning tab, then its Meal Plans item: the month shows first.
    static void openMealPlanMonth()
    {
        ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(waitFor([] { return shownMonth() != nullptr; }))
            << OnScreen::describe().toStdString();
    }

    // The list of the favourite plans, chosen from the view line over the month.
    static void openMealPlanList()
    {
        openMealPlanMonth();
        fromTheViewLine("Showing Favorite Meal Plans, Details (Plan, ascending)",
                        {"My Meal Plans", "Favorite Meal Plans"});
        ASSERT_TRUE(waitFor([] {
            auto* grid = OnScreen::first<QTableView>();
            return grid && grid->isVisible();
        })) << OnScreen::describe().toStdString();
    }

    // The last day of the month that holds none of the stored plans.
    static QDate freeDayThisMonth()
    {
        const QDate today = QDate::currentDate();
        QDate day(today.year(), today.month(), today.daysInMonth());
        for (const int ahead : {2, 4, 6, 8})
            if (day == today.addDays(ahead))
                day = day.addDays(-1);
        return day;
    }

    // The day a plan's row shows in the list's Date column.
    static QDate rowDate(const QString& name)
    {
        auto* grid = OnScreen::first<QTableView>();
        if (!grid)
            return {};
        QAbstractItemModel* rows = grid->model();
        int dateColumn = -1;
        for (int column = 0; column < rows->columnCount(); ++column)
            if (rows->headerData(column, Qt::Horizontal).toString() == QLatin1String("Date") &&
                !grid->isColumnHidden(column) && grid->columnWidth(column) > 0)
                dateColumn = column;
        for (int row = 0; dateColumn >= 0 && row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data().toString() == name)
                return QLocale().toDate(rows->index(row, dateColumn).data().toString(),
                                        QLocale::ShortFormat);
        return {};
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
    // The view line may name the order before the rows are in it: wait on the first row.
    const auto firstRow = [] {
        auto* grid = OnScreen::first<QTableView>();
        return grid ? grid->model()->index(0, 0).data().toString() : QString();
    };
    EXPECT_TRUE(waitFor([&] { return firstRow() == QLatin1String("Sunday roast"); }))
        << firstRow().toStdString();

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
    // The editor shows its controls before the plan is in them: wait on the name itself.
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Chicken week"); }))
        << fieldText("Name:").toStdString();

    ASSERT_TRUE(fill("Name:", "Chicken and leek week"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(listShows("Chicken and leek week")) << OnScreen::describe().toStdString();
    EXPECT_FALSE(listRow("Chicken week").isValid());
}

// The row's popup moves a plan to a free day and copies another onto a day that holds a plan,
// each date typed (in the form the box shows, and in the short numeric form): the conflict is
// answered in its dialog, and the list shows both plans on their new days.
TEST_F(MealPlanListJourneys, APlanIsMovedAndCopiedFromItsPopup)
{
    startWithPlans();
    openMealPlanList();
    ASSERT_TRUE(listShows("Pasta night"));
    // The Plans columns show each plan's day.
    fromTheViewLine("Showing Favorite Meal Plans, Details (Plan, ascending)", {"Plans"});
    ASSERT_TRUE(waitForText("Showing Favorite Meal Plans, Plans (Plan, ascending)"))
        << OnScreen::describe(contentArea()).toStdString();
    const QDate movedTo = freeDayThisMonth();
    ASSERT_TRUE(rightClick("Pasta night", OnScreen::first<QTableView>()));
    whenWindowShows("Move Meal Plan", [movedTo](QWidget* move) {
        EXPECT_FALSE(OnScreen::find("OK", move).enabled);
        typeDate("New date:", QLocale().toString(movedTo, QLocale::ShortFormat));
        EXPECT_TRUE(waitFor([move] { return OnScreen::find("OK", move).enabled; }))
            << OnScreen::describe(move).toStdString();
        picture(QStringLiteral("meal_plan_move"), move);
        EXPECT_TRUE(click("OK", move));
    });
    ASSERT_TRUE(click("Move..."));
    ASSERT_TRUE(waitFor([movedTo] { return rowDate("Pasta night") == movedTo; }))
        << OnScreen::describe(contentArea()).toStdString();

    // The copy goes to the day of "Chicken week": both plans are kept there.
    const QDate taken = QDate::currentDate().addDays(4);
    ASSERT_TRUE(rightClick("Sunday roast", OnScreen::first<QTableView>()));
    whenWindowShows("Copy Meal Plan", [taken](QWidget* copy) {
        EXPECT_TRUE(fill("Name:", "Sunday roast for guests"));
        typeDate("Date:", shortNumericDate(taken));
        whenWindowShows(QString(), [](QWidget* conflict) {
            EXPECT_TRUE(OnScreen::find("Keep both meal plans on this date", conflict).isValid())
                << OnScreen::describe(conflict).toStdString();
            picture(QStringLiteral("meal_plan_date_conflict"), conflict);
            EXPECT_TRUE(click("Keep both meal plans on this date", conflict));
            EXPECT_TRUE(click("OK", conflict));
        });
        EXPECT_TRUE(waitFor([copy] { return OnScreen::find("OK", copy).enabled; }));
        EXPECT_TRUE(click("OK", copy));
    });
    ASSERT_TRUE(click("Copy..."));
    EXPECT_TRUE(waitFor([taken] { return rowDate("Sunday roast for guests") == taken; }))
        << OnScreen::describe(contentArea()).toStdString();
    EXPECT_EQ(rowDate("Chicken week"), taken);
    picture(QStringLiteral("meal_plan_list_after_move_and_copy"));
    EXPECT_EQ(shownMessages(), "");
}

// The month shows every planned day of the plans: the harvest supper on the 10th and the 20th.
// A right click on an entry offers the plan's commands, and Go to Meal Plan opens it.
TEST_F(MealPlanListJourneys, TheMonthShowsThePlansOnTheirDaysAndOpensOneFromItsMenu)
{
    startWithPlansThisMonth();
    openMealPlanMonth();
    ASSERT_TRUE(waitFor([] { return monthEntry(10, "Harvest supper").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitFor([] {
        return monthEntry(20, "Harvest supper").isValid() &&
               monthEntry(14, "Pancake brunch").isValid();
    })) << OnScreen::describe().toStdString();
    EXPECT_FALSE(monthEntry(11, "Harvest supper").isValid());
    picture(QStringLiteral("meal_plan_month"));

    click(monthEntry(20, "Harvest supper"), Qt::RightButton);
    ASSERT_TRUE(waitForText("Go to Meal Plan", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("Move...", QApplication::activePopupWidget()).enabled);
    EXPECT_FALSE(OnScreen::find("New Meal Plan...", QApplication::activePopupWidget()).enabled);
    picture(QStringLiteral("meal_plan_month_menu"));
    ASSERT_TRUE(click("Go to Meal Plan", QApplication::activePopupWidget()));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();
    // The editor shows its controls before the plan is in them: wait on the name itself.
    EXPECT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Harvest supper"); }))
        << fieldText("Name:").toStdString();
    EXPECT_EQ(shownMessages(), "");
}

// A planned day is moved from its menu in the month; the week of the new day shows it, from
// the entry's menu, and the view line's Month brings the month back.
TEST_F(MealPlanListJourneys, APlanIsMovedInTheMonthAndItsWeekShowsIt)
{
    startWithPlansThisMonth();
    openMealPlanMonth();
    ASSERT_TRUE(waitFor([] { return monthEntry(14, "Pancake brunch").isValid(); }))
        << OnScreen::describe().toStdString();
    const QDate today = QDate::currentDate();
    const QDate movedTo(today.year(), today.month(), 16);
    click(monthEntry(14, "Pancake brunch"), Qt::RightButton);
    whenWindowShows("Move Meal Plan", [movedTo](QWidget* move) {
        pickDay("New date:", movedTo);
        EXPECT_TRUE(waitFor([move] { return OnScreen::find("OK", move).enabled; }))
            << OnScreen::describe(move).toStdString();
        EXPECT_TRUE(click("OK", move));
    });
    ASSERT_TRUE(click("Move...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return monthEntry(16, "Pancake brunch").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(monthEntry(14, "Pancake brunch").isValid());

    click(monthEntry(16, "Pancake brunch"), Qt::RightButton);
    ASSERT_TRUE(click("Show the Week", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([movedTo] { return weekEntry(movedTo, "Pancake brunch").isValid(); }))
        << OnScreen::describe().toStdString();
    // The week's title bar names its first and last day.
    EXPECT_TRUE(shownWeek()->Caption().startsWith(QStringLiteral("From ")))
        << shownWeek()->Caption().toStdString();
    picture(QStringLiteral("meal_plan_week"));

    // The week's entry opens its plan with a click.
    click(weekEntry(movedTo, "Pancake brunch"));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();
    EXPECT_EQ(shownMessages(), "");
}
