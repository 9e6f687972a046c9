/*
 * Tests the tree from which a course within a meal plan is picked. The fixture writes plans and
 * their lines straight into the tables, and key() builds the text by which the tests find a node
 * in the window. Mouse and key events then go to the tree itself, and the bag is checked for the
 * three ids of the chosen place. A choice replaces what the bag held, while Escape leaves it
 * alone.
 */
#include "frmSelectCourse.h"
#include "FlatButton.h"
#include "MealPlanDialogFixture.h"

#include <QTest>
#include <QTreeWidget>

using pnlMealPlans::frmSelectCourse;

namespace {

// The course picker as the recipe editor opens it for "FormSelectCourse", over stored plans.
class SelectCourseDialog : public MealPlanDialogTest
{
protected:
    void SetUp() override
    {
        MealPlanDialogTest::SetUp();
        // The counters run against the order of insertion, and Starter before Main is not
        // alphabetical either, so the order checked later can only come from the counter.
        execute(QStringLiteral("INSERT INTO meal_types (name, counter) VALUES ('Lunch', 2), "
                               "('Breakfast', 1)"));
        execute(QStringLiteral("INSERT INTO courses (name, counter) VALUES ('Main', 2), "
                               "('Starter', 1)"));
        // These ids must be read before plan() is called, because it writes a line with lunch and
        // main.
        lunch = idOf("meal_types", QStringLiteral("Lunch"));
        breakfast = idOf("meal_types", QStringLiteral("Breakfast"));
        main = idOf("courses", QStringLiteral("Main"));
        starter = idOf("courses", QStringLiteral("Starter"));
        week = plan("Week", false);
        // The deleted plan also gets a line, so it is missing from the tree because of its flag
        // and not because it is empty.
        plan("Old", true);
        // plan() has already added this same line, so the week holds it three times and must still
        // show one Main under Lunch.
        line(week, lunch, main);
        line(week, lunch, main); // shown once
        line(week, lunch, starter);
        line(week, breakfast, 0); // a meal type without a course
    }

    // Stores a plan with one lunch and main line and returns its id. The id is looked up by name,
    // so each plan in a test needs a name of its own.
    qint32 plan(const char* name, bool deleted)
    {
        execute(QStringLiteral("INSERT INTO mealplans (name, deleted_yn) VALUES (?, ?)"),
                {QLatin1String(name), deleted});
        const qint32 id = idOf("mealplans", QLatin1String(name));
        line(id, lunch, main);
        return id;
    }

    // A course of 0 stores a line that has a meal type but no course.
    void line(qint32 plan, qint32 mealType, qint32 course)
    {
        execute(QStringLiteral("INSERT INTO mealplans_items (mealplan_id, mealtype_id, course_id) "
                               "VALUES (?, ?, ?)"),
                {plan, mealType, course});
    }

    // Builds the key of a node in the week plan. With week 5 and lunch 2, the meal type has the
    // key "5;2;" and its course 7 has "5;2;7"; the closing semicolon stays when no course is
    // given.
    QString key(qint32 mealType, qint32 course = -1) const
    {
        QString made =
            QString::number(week) + QLatin1Char(';') + QString::number(mealType) + QLatin1Char(';');
        return course < 0 ? made : made + QString::number(course);
    }

    qint32 week = 0;
    qint32 lunch = 0;
    qint32 breakfast = 0;
    qint32 main = 0;
    qint32 starter = 0;
};

// Scrolls first, so that the rectangle lies within the viewport, which is where the tests send
// their clicks.
QRect place(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    return tree->visualItemRect(item);
}

} // namespace

// Plans by name, their meal types and courses in their order; only a course can be chosen,
// and the three ids go back as texts.
TEST_F(SelectCourseDialog, ChoosingACourseReturnsItsPlace)
{
    EXPECT_FALSE(show<frmSelectCourse>("SelectCourse", 0, [this](frmSelectCourse* window) {
        QTreeWidget* tree = window->tree();
        ASSERT_EQ(tree->topLevelItemCount(), 1) << "a deleted plan is not offered";
        QTreeWidgetItem* plan = tree->topLevelItem(0);
        EXPECT_EQ(plan->text(0), QStringLiteral("Week"));
        EXPECT_TRUE(plan->font(0).bold());
        ASSERT_EQ(plan->childCount(), 2);
        EXPECT_EQ(plan->child(0)->text(0), QStringLiteral("Breakfast"));
        EXPECT_EQ(plan->child(0)->childCount(), 0);
        QTreeWidgetItem* lunchNode = window->node(key(lunch));
        ASSERT_NE(lunchNode, nullptr);
        ASSERT_EQ(lunchNode->childCount(), 2);
        EXPECT_EQ(lunchNode->child(0)->text(0), QStringLiteral("Starter"));
        EXPECT_EQ(lunchNode->child(1)->text(0), QStringLiteral("Main"));
        // Neither a click on the plan nor a double click on a meal type that has courses may
        // enable OK or end the dialog.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place(tree, plan).center());
        EXPECT_FALSE(window->okButton()->Enabled());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, place(tree, lunchNode).center());
        EXPECT_FALSE(window->okButton()->Enabled());
        QTreeWidgetItem* mainNode = window->node(key(lunch, main));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place(tree, mainNode).center());
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmSelectCourse.png"));
        // Return in the tree accepts the selected course just as OK would.
        QTest::keyClick(tree, Qt::Key_Return);
    }));
    ASSERT_EQ(bag.Count(), 3);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("MealPlanID"));
    EXPECT_EQ(bag.Item(1).Value(), QVariant(QString::number(week)));
    EXPECT_EQ(bag.Item(2).Value(), QVariant(QString::number(lunch)));
    EXPECT_EQ(bag.Item(3).Value(), QVariant(QString::number(main)));
}

// A meal type without courses is a leaf: choosing it gives an empty "CourseID".
TEST_F(SelectCourseDialog, AMealTypeWithoutCoursesGivesAnEmptyCourse)
{
    bag.Add(QStringLiteral("Kept"), 1);
    EXPECT_TRUE(show<frmSelectCourse>("SelectCourse", 0, [](frmSelectCourse* window) {
        QTest::keyClick(window->tree(), Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 1) << "Escape leaves the bag";
    EXPECT_FALSE(show<frmSelectCourse>("SelectCourse", 0, [this](frmSelectCourse* window) {
        QTreeWidget* tree = window->tree();
        QTreeWidgetItem* breakfastNode = window->node(key(breakfast));
        ASSERT_NE(breakfastNode, nullptr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          place(tree, breakfastNode).center());
        EXPECT_TRUE(window->okButton()->Enabled());
        QTest::keyClick(tree, Qt::Key_Return);
    }));
    // "Kept" is gone: accepting replaces the contents of the bag instead of adding to them.
    ASSERT_EQ(bag.Count(), 3);
    // The count above shows that the third entry is there; its text is empty because the line was
    // stored with course 0.
    EXPECT_EQ(bag.Item(QStringLiteral("CourseID")).Value().toString(), QString());
}
