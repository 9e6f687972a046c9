/*
 * Drives the meal type and course dialog with key presses over rows that the fixture inserts. The
 * bag carries data both ways: pair() fills it with id pairs, the dialog reads them, and an
 * accepted choice replaces them with two named ids. The tests therefore check the bag after each
 * run as well as the lists inside the window. The result of show and Show is true when the dialog
 * ended cancelled.
 */
#include "frmMealTypeCourse.h"
#include "FlatButton.h"
#include "MealPlanDialogFixture.h"
#include "SortedComboBox.h"

#include <Application.h>
#include <Database.h>
#include <Namespace.h>

#include <QTest>

using pnlMealPlans::frmMealTypeCourse;

namespace {

// The meal type and course dialog as the meal plan editor opens it for "FormMealTypeCourse",
// with the pairs "meal type id;course id" of its plan.
class MealTypeCourseDialog : public MealPlanDialogTest
{
protected:
    void SetUp() override
    {
        MealPlanDialogTest::SetUp();
        for (const char* name : {"Lunch", "Breakfast", "breakfast"})
            execute(QStringLiteral("INSERT INTO meal_types (name) VALUES (?)"),
                    {QLatin1String(name)});
        for (const char* name : {"Main", "Dessert"})
            execute(QStringLiteral("INSERT INTO courses (name) VALUES (?)"), {QLatin1String(name)});
        lunch = idOf("meal_types", QStringLiteral("Lunch"));
        // Two rows differ only in case, so the query takes the lowest matching id, which is the
        // row inserted first.
        breakfast =
            scalar(application().Session()->Database(),
                   QStringLiteral("SELECT MIN(id) FROM meal_types WHERE name = 'Breakfast'"))
                .toInt();
        // Relies on the two breakfast rows being inserted directly after each other and getting
        // consecutive ids.
        secondBreakfast = breakfast + 1;
        main = idOf("courses", QStringLiteral("Main"));
        dessert = idOf("courses", QStringLiteral("Dessert"));
    }

    void pair(qint32 mealType, qint32 course)
    {
        // Meal type 3 with course 7 becomes "3;7", used as both the name and the value of the
        // entry.
        const QString value =
            QString::number(mealType) + QLatin1Char(';') + QString::number(course);
        bag.Add(value, value);
    }

    static QStringList entries(const QComboBox* list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }

    qint32 lunch = 0;
    qint32 breakfast = 0;
    qint32 secondBreakfast = 0;
    qint32 main = 0;
    qint32 dessert = 0;
};

} // namespace

// Each meal type is listed once, by its first pair; its courses follow the chosen meal type.
TEST_F(MealTypeCourseDialog, ListsThePlansPairsAndHandsBackTheChoice)
{
    pair(breakfast, main);
    pair(breakfast, dessert);
    pair(breakfast, main);
    pair(lunch, main);
    pair(secondBreakfast, dessert); // a name that differs only in case: the earlier one stays
    bag.Add(QStringLiteral("x"), QStringLiteral("not a pair"));
    EXPECT_FALSE(show<frmMealTypeCourse>("MealTypeCourse", 0, [this](frmMealTypeCourse* window) {
        EXPECT_EQ(entries(window->mealTypeList()),
                  (QStringList{QStringLiteral("Breakfast"), QStringLiteral("Lunch")}));
        EXPECT_EQ(window->mealTypeList()->currentText(), QStringLiteral("Breakfast"));
        // Main was paired before Dessert, so this order comes from the names and not from the
        // order of the pairs.
        EXPECT_EQ(entries(window->courseList()),
                  (QStringList{QStringLiteral("Dessert"), QStringLiteral("Main")}));
        EXPECT_EQ(window->courseList()->currentText(), QStringLiteral("Dessert"));
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmMealTypeCourse.png"));
        window->mealTypeList()->setFocus();
        // Moves from Breakfast to Lunch, which must refill the course list: Lunch was paired with
        // Main alone.
        QTest::keyClick(window->mealTypeList(), Qt::Key_Down);
        EXPECT_EQ(entries(window->courseList()), QStringList{QStringLiteral("Main")});
        EXPECT_EQ(window->courseList()->currentText(), QStringLiteral("Main"));
        QTest::keyClick(window->mealTypeList(), Qt::Key_Return);
    }));
    // The six entries put in, five pairs and one that is no pair, have given way to the two chosen
    // ids.
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("MealType"));
    EXPECT_EQ(bag.Item(1).Value().toInt(), lunch);
    EXPECT_EQ(bag.Item(2).Name(), QStringLiteral("Course"));
    EXPECT_EQ(bag.Item(2).Value().toInt(), main);
}

// An empty bag gives nothing to list, so it cancels without a window. Closing a shown window
// cancels too and must leave the pair that was passed in.
TEST_F(MealTypeCourseDialog, NoPairsOrTheCloseBoxCancel)
{
    EXPECT_TRUE(dialog.Show(QStringLiteral("MealTypeCourse"), &bag)); // never shown
    pair(lunch, main);
    EXPECT_TRUE(show<frmMealTypeCourse>("MealTypeCourse", 0,
                                        [](frmMealTypeCourse* window) { window->close(); }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Value().toString(),
              QString::number(lunch) + QStringLiteral(";") + QString::number(main));
}
