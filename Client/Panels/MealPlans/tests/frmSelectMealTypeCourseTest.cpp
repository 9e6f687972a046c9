/*
 * Tests the picker that offers meal types or courses a plan does not use yet. The fixture builds a
 * small grid of plan lines, ask() puts it in the bag with the name of the caller, and the caller
 * decides which of the two lists appears. The ids already in the grid are left out of the offer,
 * and the selected rows come back as bag entries.
 */
#include "frmSelectMealTypeCourse.h"
#include "FlatButton.h"
#include "GridRows.h"
#include "MealPlanDialogFixture.h"
#include "basMealPlans.h"
#include "vbalGrid.h"

#include <Application.h>
#include <twEnums.h>

#include <QLabel>
#include <QTest>
#include <memory>

using pnlMealPlans::frmSelectMealTypeCourse;

namespace {

// The picker as the meal plan editor opens it for "FormSelectMealTypeCourse", with its grid
// of plan lines: one line of the shipped breakfast with the shipped main course.
class SelectMealTypeCourseDialog : public MealPlanDialogTest
{
protected:
    void SetUp() override
    {
        MealPlanDialogTest::SetUp();
        breakfast = idOf("meal_types", QStringLiteral("Breakfast"));
        lunch = idOf("meal_types", QStringLiteral("Lunch"));
        dinner = idOf("meal_types", QStringLiteral("Dinner"));
        main = idOf("courses", QStringLiteral("Main Course"));
        dessert = idOf("courses", QStringLiteral("Dessert"));
        // One id of 0 makes the whole product 0. A failed assertion here also keeps the test body
        // from running without its data.
        ASSERT_GT(breakfast * lunch * dinner * main * dessert, 0) << "the shipped meals";
        planLines.AddColumn(QStringLiteral("MealTypeID"));
        planLines.AddColumn(QStringLiteral("CourseID"));
        const int row = planLines.AddRow();
        // The ids go into the item data of the cells and the cells get no text, so the picker has
        // to compare ids and not names.
        planLines.setCellItemData(row, QStringLiteral("MealTypeID"), breakfast);
        planLines.setCellItemData(row, QStringLiteral("CourseID"), main);
    }

    // Starts a fresh request. The bag carries only a pointer to the grid, which belongs to the
    // fixture and so outlives the dialog.
    void ask(const char* caller)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Caller"), QLatin1String(caller));
        bag.Add(QStringLiteral("Grid"), QVariant::fromValue<QObject*>(&planLines));
    }

    static QStringList offered(frmSelectMealTypeCourse* window)
    {
        return GridRows::columnTexts(window->grid(), 1);
    }

    vbalGrid planLines;
    qint32 breakfast = 0;
    qint32 lunch = 0;
    qint32 dinner = 0;
    qint32 main = 0;
    qint32 dessert = 0;
};

} // namespace

// What the plan uses is not offered again; every selected row goes back as an "Item".
TEST_F(SelectMealTypeCourseDialog, OffersTheMealTypesNotUsedAndReturnsTheSelected)
{
    ask("MealType");
    EXPECT_FALSE(show<frmSelectMealTypeCourse>(
        "SelectMealTypeCourse", 0, [this](frmSelectMealTypeCourse* window) {
            EXPECT_EQ(window->windowTitle(), basMealPlans::Services().text(9260));
            EXPECT_FALSE(offered(window).contains(QStringLiteral("Breakfast")));
            EXPECT_TRUE(offered(window).contains(QStringLiteral("Lunch")));
            EXPECT_TRUE(offered(window).contains(QStringLiteral("Dinner")));
            // Grid rows count from 1, so the last row is Rows() itself.
            for (int row = 1; row <= window->grid()->Rows(); ++row)
                window->grid()->setCellSelected(row, 1, true);
            savePicture(*window, QStringLiteral("frmSelectMealTypeCourse.png"));
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        }));
    // At least two, since meal types other than Lunch and Dinner may be on offer and every row was
    // selected.
    ASSERT_GE(bag.Count(), 2);
    QList<qint32> items;
    for (int i = 1; i <= bag.Count(); ++i) {
        // All entries share one name, so they have to be read by position. This also shows that
        // "Caller" and "Grid" are gone.
        EXPECT_EQ(bag.Item(i).Name(), QStringLiteral("Item"));
        items << bag.Item(i).Value().toInt();
    }
    EXPECT_TRUE(items.contains(lunch));
    EXPECT_TRUE(items.contains(dinner));
    EXPECT_FALSE(items.contains(breakfast));
}

// Any other caller than exactly "MealType" is offered courses, under the other name too;
// Select with nothing selected ends cancelled with the bag emptied.
TEST_F(SelectMealTypeCourseDialog, OtherCallersGetCoursesAndNothingSelectedCancels)
{
    // Differs from "MealType" only in case, which is enough to get courses.
    ask("mealtype");
    EXPECT_TRUE(
        show<frmSelectMealTypeCourse>("SelectMealPlan", 0, [this](frmSelectMealTypeCourse* window) {
            EXPECT_EQ(window->windowTitle(), basMealPlans::Services().text(9262));
            EXPECT_TRUE(offered(window).contains(QStringLiteral("Dessert")));
            EXPECT_FALSE(offered(window).contains(QStringLiteral("Main Course")));
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        }));
    EXPECT_EQ(bag.Count(), 0);
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Course"));
    // Without a grid the result is false, as after a choice, although no window appeared. Only the
    // untouched bag tells the two apart.
    EXPECT_FALSE(dialog.Show(QStringLiteral("SelectMealTypeCourse"), &bag)) << "no grid: unseen";
    EXPECT_EQ(bag.Count(), 1);
}
