#include "CatalogueFacts.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "PlanSteps.h"
#include "UserInput.h"

#include <DateBox.h>
#include <MonthView.h>
#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QTableView>
#include <string>

using namespace UserInput;

// A cook's ways through the meal plan editor: a new plan named, given a course and recipes,
// and saved.
class MealPlanEditorJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }

    // Two recipes written in the recipe editor beside the meals and courses and the
    // catalogue (its leek) every new database ships with (breakfast, lunch and dinner are
    // planned by default).
    void startWithMealsAndRecipes()
    {
        ASSERT_TRUE(startProgram());
        writeRecipe(QStringLiteral("Tomato soup"));
        writeRecipe(QStringLiteral("Buttered toast"));
    }

    // The course heading above dinner's first line.
    static QString dinnersFirstCourse()
    {
        auto* grid = qobject_cast<vbalGrid*>(planLines());
        const int row = firstLineOf(QStringLiteral("Dinner"));
        for (int above = row - 1; grid && row > 0 && above >= 1; --above)
            if (grid->RowIsGroup(above) && grid->RowGroupingLevel(above) == 2)
                return grid->CellText(above, QStringLiteral("Course")).toString();
        return QString();
    }

    // The meal type headings of the grid, top to bottom.
    static QStringList shownMealTypes()
    {
        QStringList shown;
        auto* grid = qobject_cast<vbalGrid*>(planLines());
        for (int row = 1; grid && row <= grid->Rows(); ++row)
            if (grid->RowIsGroup(row) && grid->RowGroupingLevel(row) == 1)
                shown << grid->CellText(row, QStringLiteral("MealType")).toString();
        return shown;
    }

    // Texts as one line, for a failure to show.
    static std::string shown(const QStringList& texts)
    {
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    // The texts of a meal type's lines, top to bottom, without the headings.
    static QStringList shownLines(const QString& mealType = QStringLiteral("Dinner"))
    {
        QStringList shown;
        auto* grid = qobject_cast<vbalGrid*>(planLines());
        const int first = firstLineOf(mealType);
        for (int row = first; grid && first > 0 && row <= grid->Rows(); ++row) {
            if (grid->RowIsGroup(row) && grid->RowGroupingLevel(row) == 1)
                break;
            if (!grid->RowIsGroup(row))
                shown << grid->CellText(row, QStringLiteral("Item")).toString();
        }
        return shown;
    }

    // Add › Header... or Add › Text... with the text typed into the dialog.
    static void addTextLine(const char* choice, const char* label, const QString& text)
    {
        whenWindowShows(QString(), [label, text](QWidget* dialog) {
            EXPECT_TRUE(fill(QLatin1String(label), text));
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click(QLatin1String(choice)));
        ASSERT_TRUE(waitForText(text, planLines())) << OnScreen::describe().toStdString();
    }

    // The calendar strip's list of one day's plans: the grid of a single column without a
    // header.
    static QWidget* dayPlans()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* grid = qobject_cast<vbalGrid*>(widget);
            if (grid && grid->isVisible() && grid->ColumnCount() == 1)
                return grid;
        }
        return nullptr;
    }

    // A plan written in the editor for a day; where the day holds a plan already, the date
    // conflict dialog keeps both.
    static void writePlanOn(const QString& name, const QDate& date, bool dayTaken = false)
    {
        writePlan(name, date, false, [dayTaken] {
            if (!dayTaken)
                return;
            whenWindowShows(QString(), [](QWidget* dialog) {
                EXPECT_TRUE(click("Keep both meal plans on this date", dialog))
                    << OnScreen::describe(dialog).toStdString();
                EXPECT_TRUE(click("OK", dialog));
            });
        });
    }
};

// File › New › Meal Plan opens the editor on a new plan with the default meal; a course added
// from the Add menu takes recipes found with the recipe finder, and Done stores the plan.
TEST_F(MealPlanEditorJourneys, ANewPlanGetsACourseAndRecipesAndIsSaved)
{
    startWithMealsAndRecipes();
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("New Meal Plan")) << OnScreen::describe().toStdString();
    // The shipped default meals, in the order of the day, wait for their courses on empty lines.
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitFor([] {
        return shownMealTypes() == QStringList({"Breakfast", "Lunch", "Dinner"});
    })) << shown(shownMealTypes());
    for (const char* meal : {"Breakfast", "Lunch", "Dinner"})
        EXPECT_TRUE(waitFor([meal] {
            return shownLines(QLatin1String(meal)) == QStringList{"(empty)"};
        })) << meal
            << ": " << shown(shownLines(QLatin1String(meal)));
    ASSERT_TRUE(fill("Name:", "Sunday dinner"));

    click(firstLineSpot(QStringLiteral("Dinner")));
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));
    ASSERT_TRUE(waitFor([] { return dinnersFirstCourse() == QLatin1String("Main Course"); }))
        << dinnersFirstCourse().toStdString();
    click(firstLineSpot(QStringLiteral("Dinner")));
    addRecipeFound("soup", "Tomato soup");
    EXPECT_TRUE(waitFor([] { return shownLines() == QStringList{"Tomato soup"}; }))
        << shown(shownLines());
    EXPECT_EQ(shownLines(QStringLiteral("Lunch")), QStringList{"(empty)"});
    picture("meal_plan_editor");

    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedPlans("Sunday dinner") == 1; }));
    EXPECT_EQ(shownMessages(), "");
}

// Under "(no course)" the Add menu's recipe and ingredient entries wait for a course, and the
// status bar says so; with a course, the one recipe a search finds comes chosen and OK adds
// it, while OK with nothing chosen says what to do. Weekly in the schedule ticks the weekday
// the plan starts on.
TEST_F(MealPlanEditorJourneys, RecipesAreAddedUnderACourseFromWhatTheSearchFound)
{
    startWithMealsAndRecipes();
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Weekday dinners"));

    click(firstLineSpot(QStringLiteral("Dinner")));
    EXPECT_TRUE(waitForText("This meal type has no course yet. Choose one with Add › Course, "
                            "then add recipes and ingredients to it."))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(waitForText("Other Recipe..."));
    EXPECT_FALSE(OnScreen::find("Other Recipe...").enabled);
    EXPECT_FALSE(OnScreen::find("Ingredient...").enabled);
    picture("meal_plan_add_without_course");
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));
    ASSERT_TRUE(waitFor([] { return dinnersFirstCourse() == QLatin1String("Main Course"); }));

    click(firstLineSpot(QStringLiteral("Dinner")));
    whenWindowShows(QString(), [](QWidget* find) {
        EXPECT_TRUE(fill("Look for:", "soup"));
        EXPECT_TRUE(click("Next", find));
        EXPECT_TRUE(waitFor([find] { return OnScreen::find("OK", find).enabled; }));
        picture("meal_plan_one_recipe_found", find);
        EXPECT_TRUE(click("OK", find)); // the one found is chosen already
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Other Recipe..."));
    ASSERT_TRUE(waitForText("Tomato soup", planLines())) << OnScreen::describe().toStdString();

    click(firstLineSpot(QStringLiteral("Dinner")));
    std::shared_ptr<QString> told;
    whenWindowShows(QString(), [&told](QWidget* find) {
        EXPECT_TRUE(fill("Look for:", "t"));
        EXPECT_TRUE(click("Next", find));
        EXPECT_TRUE(waitFor([find] { return OnScreen::find("Buttered toast", find).isValid(); }));
        told = answer("OK");
        EXPECT_TRUE(click("OK", find));
        EXPECT_TRUE(waitFor([&told] { return !told->isEmpty(); }));
        EXPECT_TRUE(find->isVisible()) << "nothing chosen: the window stays";
        EXPECT_TRUE(click("Buttered toast", find));
        EXPECT_TRUE(click("OK", find));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Other Recipe..."));
    ASSERT_TRUE(waitForText("Buttered toast", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->startsWith(QStringLiteral("Nothing is chosen."))) << told->toStdString();
    EXPECT_EQ(shownLines(), (QStringList{"Tomato soup", "Buttered toast"}));

    whenWindowShows(QString(), [](QWidget* schedule) {
        EXPECT_TRUE(click("Weekly", schedule));
        auto* start = OnScreen::first<kvcmctl1::DateBox>(schedule);
        ASSERT_TRUE(start);
        const QDate starts = start->Value().toDateTime().date();
        ASSERT_TRUE(starts.isValid());
        QStringList ticked;
        for (QCheckBox* day : schedule->findChildren<QCheckBox*>())
            if (day->isVisible() && day->isChecked())
                ticked << day->text();
        EXPECT_EQ(ticked, QStringList{QLocale().dayName(starts.dayOfWeek())});
        picture("meal_plan_weekly", schedule);
        EXPECT_TRUE(click("OK", schedule));
    });
    ASSERT_TRUE(click("Schedule...", taskPane()));
}

// The lines of a plan by the buttons beside the grid: a header, a text line and an ingredient
// added from the Add menu, the header renamed with Edit, the ingredient moved up, the text line
// removed. Opened again from the meal plan list, the plan shows the same lines in that order.
TEST_F(MealPlanEditorJourneys, LinesAreAddedEditedMovedAndRemovedAndOpenAgainAsSaved)
{
    startWithMealsAndRecipes();
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Garden party"));
    click(firstLineSpot(QStringLiteral("Dinner")));
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));

    ASSERT_TRUE(waitFor([] { return dinnersFirstCourse() == QLatin1String("Main Course"); }))
        << dinnersFirstCourse().toStdString();
    click(firstLineSpot(QStringLiteral("Dinner")));
    addTextLine("Header...", "Header:", QStringLiteral("Drinks first"));
    ASSERT_TRUE(click("Drinks first", planLines()));
    addTextLine("Text...", "Text:", QStringLiteral("Chill the glasses"));
    ASSERT_TRUE(click("Drinks first", planLines()));
    PlanSteps::addPlanIngredient(QStringLiteral("Leek"), QStringLiteral("2"));
    EXPECT_TRUE(waitFor([] {
        return shownLines() == QStringList({"Drinks first", "Chill the glasses", "Leek"});
    })) << shown(shownLines());

    // The header renamed.
    ASSERT_TRUE(click("Drinks first", planLines()));
    whenWindowShows(QString(), [](QWidget* dialog) {
        EXPECT_TRUE(fill("Header:", "Drinks at six"));
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Edit...", contentArea()));
    ASSERT_TRUE(waitForText("Drinks at six", planLines())) << OnScreen::describe().toStdString();
    // The ingredient moved above the text line.
    ASSERT_TRUE(click("Leek", planLines()));
    ASSERT_TRUE(click("Move Up", contentArea()));
    EXPECT_TRUE(waitFor([] {
        return shownLines() == QStringList({"Drinks at six", "Leek", "Chill the glasses"});
    })) << shown(shownLines());
    // The text line removed after its question.
    ASSERT_TRUE(click("Chill the glasses", planLines()));
    const auto question = answer("Yes");
    ASSERT_TRUE(click("Remove", contentArea()));
    ASSERT_TRUE(waitFor([] { return shownLines().size() == 2; }));
    EXPECT_EQ(*question, QStringLiteral("Remove \"Chill the glasses\" from the meal plan?"));
    picture("meal_plan_editor_lines");

    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedPlans("Garden party") == 1; }));
    // Opened again from the list of every plan.
    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("Showing Favorite Meal Plans, Details (Plan, ascending)"))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Showing Favorite Meal Plans, Details (Plan, ascending)"));
    ASSERT_TRUE(waitForText("All Meal Plans"));
    ASSERT_TRUE(click("All Meal Plans"));
    ASSERT_TRUE(waitForText("Garden party")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Garden party", OnScreen::first<QTableView>()));
    ASSERT_TRUE(click("Go to Meal Plan", contentArea()));
    // The lines are read one by one: wait on all of them, not on the first one shown.
    EXPECT_TRUE(waitFor([] {
        return shownLines() == QStringList({"Drinks at six", "Leek"});
    })) << shown(shownLines());
    EXPECT_EQ(shownMessages(), "");
}

// A cook in metric measures plans a cup of butter by the butter's own measure; opened again
// and calculated, the plan's Nutrition Facts give the cup's energy, as before the plan was
// stored.
TEST_F(MealPlanEditorJourneys, ACupOfButterCountsItsCupWhenThePlanIsOpenedAgain)
{
    const QString food = CatalogueFacts::catalogueRow(QStringLiteral("Butter")).value(3);
    const double cup = CatalogueFacts::householdGrams(food, QStringLiteral("cup"));
    const double kcal = CatalogueFacts::usdaFood(food).value(3).toDouble() * cup / 100;
    ASSERT_GT(kcal, 1000) << "a cup of butter weighs about 227 g";
    ASSERT_TRUE(startProgram());
    chooseMeasureSystem(QStringLiteral("Metric"));
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Baking day"));
    click(firstLineSpot(QStringLiteral("Dinner")));
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));
    ASSERT_TRUE(waitFor([] { return dinnersFirstCourse() == QLatin1String("Main Course"); }))
        << dinnersFirstCourse().toStdString();
    click(firstLineSpot(QStringLiteral("Dinner")));
    whenWindowShows("Add Ingredient", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Ingredient:", "Butter"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Serves:", "1"));
        EXPECT_TRUE(pick("Serves:", "c.", 1)) << OnScreen::describe(dialog).toStdString();
        EXPECT_TRUE(click("Add", dialog)) << OnScreen::describe(dialog).toStdString();
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitFor([] { return shownLines() == QStringList({"Butter"}); }))
        << shown(shownLines());
    // A new plan is stored before its nutrients show; values already stored are replaced
    // after a question, and the plan they change is stored first.
    const auto calculatedEnergy = [](bool replacing) {
        if (!replacing)
            answer("Yes");
        ASSERT_TRUE(click("Nutrition Facts", taskPane()));
        ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();
        if (replacing) {
            whenWindowShows("Nutrition", [](QWidget* dialog) {
                EXPECT_TRUE(click("OK", dialog)) << OnScreen::describe(dialog).toStdString();
            });
            answer("Yes");
        }
        ASSERT_TRUE(click("Calculate Nutrients"));
        ASSERT_TRUE(waitFor([] { return shownNutrient("Energy") > 0; }))
            << OnScreen::describe().toStdString();
    };
    calculatedEnergy(false);
    EXPECT_NEAR(shownNutrient("Energy"), kcal, 1.0);
    // Where the plan needs no storing or replacing first nothing is asked: the answers armed
    // for those questions go unused.
    forgetArmedWaits();
    // Done in the nutrient list goes back to the plan, Done there stores it.
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return shownLines() == QStringList({"Butter"}); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedPlans("Baking day") == 1; }));

    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("Showing Favorite Meal Plans, Details (Plan, ascending)"))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Showing Favorite Meal Plans, Details (Plan, ascending)"));
    ASSERT_TRUE(waitForText("All Meal Plans"));
    ASSERT_TRUE(click("All Meal Plans"));
    ASSERT_TRUE(waitForText("Baking day")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Baking day", OnScreen::first<QTableView>()));
    ASSERT_TRUE(click("Go to Meal Plan", contentArea()));
    ASSERT_TRUE(waitFor([] { return shownLines() == QStringList({"Butter"}); }))
        << shown(shownLines());
    calculatedEnergy(true);
    EXPECT_NEAR(shownNutrient("Energy"), kcal, 1.0);
    forgetArmedWaits();
    picture("meal_plan_cup_of_butter");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return shownLines() == QStringList({"Butter"}); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Meal Plan")) << OnScreen::describe().toStdString();
    EXPECT_EQ(shownMessages(), "");
}

// Plans stored this month show bold in the editor's calendar strip; a click on their day lists
// them beside the months, and a double click on one opens it in the editor.
TEST_F(MealPlanEditorJourneys, TheCalendarStripListsADaysPlansAndOpensOne)
{
    startWithMealsAndRecipes();
    const QDate today = QDate::currentDate();
    const QDate planned(today.year(), today.month(), 10);
    writePlanOn(QStringLiteral("Sunday roast"), planned);
    writePlanOn(QStringLiteral("Leek soup"), planned, true);
    writePlanOn(QStringLiteral("Pasta night"), planned.addDays(2));
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("New Meal Plan")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Show calendar"));
    ASSERT_TRUE(waitFor([] { return OnScreen::first<MonthView>() != nullptr; }))
        << OnScreen::describe().toStdString();
    MonthView* month = OnScreen::first<MonthView>();
    EXPECT_EQ(month->Value().date().month(), today.month());
    // The stored plans' days are marked once the strip has read them.
    EXPECT_TRUE(waitFor([month, planned] {
        return month->DateBold(QDateTime(planned, QTime(0, 0))) &&
               month->DateBold(QDateTime(planned.addDays(2), QTime(0, 0)));
    }));
    EXPECT_FALSE(month->DateBold(QDateTime(planned.addDays(1), QTime(0, 0))));

    click(OnScreen::Spot{month, month->dayRect(planned.day()).center(), QString(), true});
    ASSERT_TRUE(waitForText("Leek soup", dayPlans())) << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Sunday roast", dayPlans())) << OnScreen::describe().toStdString();
    EXPECT_FALSE(OnScreen::find("Pasta night", dayPlans()).isValid());
    picture("meal_plan_editor_calendar");

    ASSERT_TRUE(doubleClick("Leek soup", dayPlans()));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Leek soup"); }))
        << OnScreen::describe().toStdString();
    // The strip stays open on the plan's month.
    EXPECT_TRUE(OnScreen::first<MonthView>() != nullptr);
    EXPECT_EQ(shownMessages(), "");
}

// The Extra Details task shows the plan's further fields in place of its lines; General
// Details brings the lines back, each time under the other name.
TEST_F(MealPlanEditorJourneys, TheTaskPaneSwitchesBetweenTheGeneralAndExtraDetails)
{
    startWithMealsAndRecipes();
    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Extra Details", taskPane()));
    ASSERT_TRUE(waitForText("Author:")) << OnScreen::describe().toStdString();
    EXPECT_FALSE(planLines());
    ASSERT_TRUE(fill("Author:", "Grandma"));
    picture("meal_plan_editor_extra");
    ASSERT_TRUE(click("General Details", taskPane()));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    EXPECT_FALSE(OnScreen::find("Author:").isValid());
    EXPECT_TRUE(OnScreen::find("Extra Details", taskPane()).isValid());
}
