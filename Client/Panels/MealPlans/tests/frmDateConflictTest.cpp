/*
 * Drives the date conflict dialog through its answers "do not save", delete and merge, and checks
 * what they leave in the shared bag. Where a test needs plans, plan() stores them first; ask()
 * then fills the bag, and show() opens the window and runs the given function on it. The bag
 * carries the question in and the answer out, so the checks on it come after show() has returned.
 * A true result from show() means that the dialog ended cancelled.
 */
#include "frmDateConflict.h"
#include "FlatButton.h"
#include "MealPlanDialogFixture.h"
#include "basMealPlans.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

using pnlMealPlans::frmDateConflict;

namespace {

const QDate kTaken(2026, 3, 7);

// The date conflict dialog as the meal plan editor opens it for "FormDateConflict", over
// plans stored on dates of the test's own.
class DateConflictDialog : public MealPlanDialogTest
{
protected:
    // Writes the plan and its calendar entry, both at midnight of the date. The id is looked up by
    // name, so a test that compares it needs a name used once.
    qint32 plan(const QString& name, const QDate& date, bool deleted = false)
    {
        execute(
            QStringLiteral("INSERT INTO mealplans (name, plan_date, deleted_yn) VALUES (?, ?, ?)"),
            {name, QDateTime(date, QTime(0, 0)), deleted});
        const qint32 id = idOf("mealplans", name);
        execute(QStringLiteral("INSERT INTO calendar (name, \"date\", parent_table, parent_id) "
                               "VALUES (?, ?, 'mealplans', ?)"),
                {name, QDateTime(date, QTime(0, 0)), id});
        return id;
    }

    // Takes a QVariant so that a test can pass a date with a time, a bare date or a text that is
    // no date. The bag is cleared first because the tests count its entries afterwards.
    void ask(const QVariant& date)
    {
        bag.Clear();
        bag.Add(QStringLiteral("Date"), date);
        bag.Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    }

    static QStringList entries(const QComboBox* list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }
};

} // namespace

// The one plan on the date is chosen in both lists; an option enables only its own list.
TEST_F(DateConflictDialog, OnePlanOnTheDateIsChosenForDeleteAndMerge)
{
    const qint32 sunday = plan(QStringLiteral("Sunday roast"), kTaken);
    // This plan and the next are there to be left out: one is deleted on the right day, the other
    // is live a day later.
    plan(QStringLiteral("Deleted plan"), kTaken, true);
    plan(QStringLiteral("Next day"), kTaken.addDays(1));
    // The plans are stored at midnight and asked for at 18:30, so the match has to go by the day
    // alone.
    ask(QDateTime(kTaken, QTime(18, 30)));
    EXPECT_FALSE(show<frmDateConflict>("DateConflict", 0, [](frmDateConflict* window) {
        EXPECT_TRUE(window->titleLabel()->text().contains(
            QLocale().toString(kTaken, QLocale::ShortFormat)));
        EXPECT_EQ(entries(window->deleteList()), QStringList{QStringLiteral("Sunday roast")});
        EXPECT_EQ(window->deleteList()->currentIndex(), 0);
        EXPECT_EQ(window->mergeList()->currentIndex(), 0);
        EXPECT_TRUE(window->actionOption(0)->isChecked());
        EXPECT_FALSE(window->deleteList()->isEnabled());
        // The click is aimed near the left edge, where the indicator is drawn, since the middle of
        // a wide radio button can lie beyond its text and miss.
        QTest::mouseClick(window->actionOption(2), Qt::LeftButton, {}, QPoint(6, 9));
        EXPECT_TRUE(window->mergeList()->isEnabled());
        EXPECT_FALSE(window->deleteList()->isEnabled());
        QTest::mouseClick(window->actionOption(1), Qt::LeftButton, {}, QPoint(6, 9));
        EXPECT_TRUE(window->deleteList()->isEnabled());
        EXPECT_TRUE(window->deleteList()->hasFocus());
        EXPECT_FALSE(window->mergeList()->isEnabled());
        savePicture(*window, QStringLiteral("frmDateConflict.png"));
        QTest::keyClick(window->deleteList(), Qt::Key_Return);
    }));
    // The two entries of the question are gone; the answer takes their place.
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Action"));
    EXPECT_EQ(bag.Item(1).Value().toInt(), 1);
    EXPECT_EQ(bag.Item(QStringLiteral("OldMealPlanID")).Value().toInt(), sunday);
}

// Several plans are all listed, a name as often as it occurs, and none is chosen for the
// user: merging without a choice ends cancelled with only the action in the bag.
TEST_F(DateConflictDialog, SeveralPlansWaitForAChoice)
{
    plan(QStringLiteral("Brunch"), kTaken);
    plan(QStringLiteral("Brunch"), kTaken);
    ask(kTaken);
    EXPECT_TRUE(show<frmDateConflict>("DateConflict", 0, [](frmDateConflict* window) {
        EXPECT_EQ(entries(window->mergeList()),
                  (QStringList{QStringLiteral("Brunch"), QStringLiteral("Brunch")}));
        // An index of -1 means that nothing is selected, although the list has entries.
        EXPECT_EQ(window->mergeList()->currentIndex(), -1);
        QTest::mouseClick(window->actionOption(2), Qt::LeftButton, {}, QPoint(6, 9));
        window->okButton()->Click();
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Value().toInt(), 2);
}

// OK untouched answers "do not save"; without a date the dialog never shows.
TEST_F(DateConflictDialog, OkAloneAnswersDoNotSaveAndNoDateShowsNothing)
{
    // No plan is stored here, so the lists stay empty and only option 0 is left to answer with.
    ask(kTaken);
    EXPECT_FALSE(show<frmDateConflict>("DateConflict", 0, [](frmDateConflict* window) {
        EXPECT_TRUE(window->deleteList()->count() == 0);
        QTest::keyClick(window->actionOption(0), Qt::Key_Return);
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(QStringLiteral("Action")).Value().toInt(), 0);
    bag.Clear();
    bag.Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    EXPECT_FALSE(dialog.Show(QStringLiteral("DateConflict"), &bag));
    EXPECT_EQ(bag.Count(), 1);
    // A Date entry that cannot be read as a date still opens the dialog, and its text appears in
    // the title as it stands.
    ask(QStringLiteral("no date"));
    EXPECT_TRUE(show<frmDateConflict>("DateConflict", 0, [](frmDateConflict* window) {
        EXPECT_TRUE(window->titleLabel()->text().contains(QStringLiteral("no date")));
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 2);
}
