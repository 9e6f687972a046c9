/*
 * Drives three planner dialogs by keyboard and checks which input they refuse and what they leave
 * in the bag. SetUp stores a recipe with one milk line and answers message boxes with Ok while
 * collecting them, so a refusal does not wait for a user. In the three cases Return on a bad value
 * must leave the window open, and Return on a good one then closes it. show gives false because
 * the dialog was not cancelled.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "RecipeLineCalendarPage.h"
#include "frmCookingPlannerItem.h"
#include "frmCookingPlannerMoveItem.h"
#include "frmDateRange.h"

#include <DateBox.h>
#include <MessageSink.h>
#include <Recipe.h>
#include <RecipeItem.h>
#include <RecipeItems.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The planner's dialogs, opened through the library's Dialog as the planner raises them.
class CookingPlannerDialogs : public LineDialogTest
{
protected:
    void SetUp() override
    {
        LineDialogTest::SetUp();
        recipe = storedRecipe(QStringLiteral("Dialog stew"), [this](TW3Lib::Recipe& made) {
            made.Items()->Add(TW3Lib::twRecipeIngredient, milk, QStringLiteral("1"), kCup);
        });
        // A plain pointer to the first line, counted from 1. The recipe owns the line, so it may
        // be used only while recipe is held.
        line = recipe->Items()->item(1);
        // The handler captures this fixture and stays installed beyond this call, so the previous
        // one is kept for TearDown.
        previous = Platform::MessageSink::setHandler([this](const Platform::MessageRequest& box) {
            messages << box;
            return Platform::MessageAnswer::Ok;
        });
    }

    void TearDown() override
    {
        // Without this, a later message would call a handler whose fixture no longer exists.
        Platform::MessageSink::setHandler(previous);
        // The recipe is released while what the base class set up still stands; from here on line
        // must not be used.
        recipe.reset();
        LineDialogTest::TearDown();
    }

    // The case chooses days, start type and start. The other values are fixed, among them a
    // reminder of 45, which the dialog's list does not have.
    void fillItemBag(Parameters& bag, const QVariant& days, const QVariant& startType,
                     const QVariant& start)
    {
        bag.Add(QStringLiteral("Item"), QVariant::fromValue<QObject*>(line));
        bag.Add(QStringLiteral("PreparationID"), 0);
        bag.Add(QStringLiteral("Days"), days);
        bag.Add(QStringLiteral("Time"), 20);
        bag.Add(QStringLiteral("Ready"), 0);
        bag.Add(QStringLiteral("StartType"), startType);
        bag.Add(QStringLiteral("StartTime"), start);
        bag.Add(QStringLiteral("HasReminder"), false);
        bag.Add(QStringLiteral("Reminder"), 45);
        bag.Add(QStringLiteral("Color"), 0);
    }

    std::unique_ptr<TW3Lib::Recipe> recipe;
    TW3Lib::RecipeItem* line = nullptr;
    QList<Platform::MessageRequest> messages;
    Platform::MessageSink::Handler previous;
};

} // namespace

TEST_F(CookingPlannerDialogs, TheItemDialogRefusesABoxOutOfRangeEvenOnEnter)
{
    Parameters bag;
    fillItemBag(bag, 0, 1, QStringLiteral("1.5"));
    EXPECT_FALSE(show<frmCookingPlannerItem>(
        QStringLiteral("CookingPlannerItem"), bag, 1, [](frmCookingPlannerItem* window) {
            RecipeLineCalendarPage* page = window->calendarPage();
            EXPECT_TRUE(page->daysBox()->text().isEmpty()) << "0 days shows empty";
            EXPECT_EQ(page->timeBox()->text(), QStringLiteral("20"));
            EXPECT_EQ(page->startBox()->text(), QStringLiteral("1.5"));
            // For a value it lacks, the list shows the entry for 10 instead.
            EXPECT_EQ(page->reminderList()->currentData().toInt(), 10) << "45 is no entry";
            EXPECT_FALSE(window->okButton()->isEnabled()) << "nothing changed yet";
            QTest::keyClicks(page->startBox(), QStringLiteral("x"));
            EXPECT_EQ(page->startBox()->text(), QStringLiteral("1.5")) << "a letter is refused";
            page->readyBox()->setFocus();
            QTest::keyClicks(page->readyBox(), QStringLiteral("256"));
            // OK is switched on by hand, so that the refusal of 256 must come from the check of
            // the value and not from a disabled button.
            window->okButton()->setEnabledProperty(true);
            QTest::keyClick(page->readyBox(), Qt::Key_Return);
            EXPECT_TRUE(window->isVisible()) << "256 minutes cannot be stored";
            // 255 is accepted and 256 is not, so the case tests both sides of the limit.
            page->readyBox()->setText(QStringLiteral("255"));
            window->okButton()->setEnabledProperty(true);
            savePicture(*window, QStringLiteral("frmCookingPlannerItem.png"));
            QTest::keyClick(page->readyBox(), Qt::Key_Return);
        }));
    // "Item" and "PreparationID" went in but are not among the answers. The order of the names is
    // compared too.
    EXPECT_EQ(names(bag), (QStringList{"Days", "Time", "Ready", "StartType", "StartTime",
                                       "HasReminder", "Reminder", "Color"}));
    EXPECT_EQ(bag.Item("Ready").Value().toDouble(), 255.0);
    EXPECT_EQ(bag.Item("StartType").Value().toInt(), 1);
    EXPECT_EQ(bag.Item("StartTime").Value().toString(), QStringLiteral("1.5"));
    // "Color" went in as 0 and the case never touches it, so the dialog itself replaces a 0 with
    // this value.
    EXPECT_EQ(bag.Item("Color").Value().toInt(), 8447227);
}

TEST_F(CookingPlannerDialogs, TheMoveDialogTypesAClockTimeAndRefusesOneOfNoDay)
{
    // The time to move is taken from the line, as the bag holds nothing but the item. With start
    // type 2 the line's start is a clock time.
    line->setStartTimeType(2);
    line->setStartTime(QStringLiteral("18:15"));
    Parameters bag;
    bag.Add(QStringLiteral("Item"), QVariant::fromValue<QObject*>(line));
    EXPECT_FALSE(show<frmCookingPlannerMoveItem>(
        QStringLiteral("CookingPlannerMoveItem"), bag, 1, [](frmCookingPlannerMoveItem* window) {
            EXPECT_TRUE(window->typedOption()->isChecked()) << "18:15 is no half hour";
            EXPECT_EQ(window->timeBox()->text(), QStringLiteral("18:15"));
            window->timeBox()->clear();
            window->timeBox()->setFocus();
            // Typed key by key, because the box itself puts in the colon: four digits become
            // "24:00". The box was cleared first so that they land in an empty field.
            QTest::keyClicks(window->timeBox(), QStringLiteral("2400"));
            EXPECT_EQ(window->timeBox()->text(), QStringLiteral("24:00"));
            // The box accepts the digits while they are typed; the hour is refused only when
            // Return tries to confirm.
            QTest::keyClick(window->timeBox(), Qt::Key_Return);
            EXPECT_TRUE(window->isVisible()) << "24:00 is no time of a day";
            window->timeBox()->clear();
            QTest::keyClicks(window->timeBox(), QStringLiteral("0730"));
            EXPECT_EQ(window->timeBox()->text(), QStringLiteral("07:30"));
            savePicture(*window, QStringLiteral("frmCookingPlannerMoveItem.png"));
            QTest::keyClick(window->timeBox(), Qt::Key_Return);
        }));
    // The answer replaces the item, so "Time" is the only entry left.
    EXPECT_EQ(names(bag), QStringList{"Time"});
    EXPECT_EQ(bag.Item("Time").Value().toString(), QStringLiteral("07:30"));
}

TEST_F(CookingPlannerDialogs, TheDateRangeShowsTheTargetAndRefusesATimeOfNoDay)
{
    Parameters bag;
    // The moment is given twice, as a date with a time and as text. The check at the end compares
    // only the day of the date, which must stay as it was.
    bag.Add(QStringLiteral("Date"), QDateTime(QDate(2024, 3, 14), QTime(18, 45)));
    bag.Add(QStringLiteral("Time"), QStringLiteral("18:45"));
    EXPECT_FALSE(show<frmDateRange>(QStringLiteral("DateRange"), bag, 0, [](frmDateRange* window) {
        EXPECT_EQ(window->timeBox()->currentText(), QStringLiteral("18:45"));
        EXPECT_TRUE(window->okButton()->isEnabled());
        // Set as a whole instead of typed, so the impossible time is sure to stand in the box when
        // Return is pressed.
        window->timeBox()->setEditText(QStringLiteral("25:99"));
        QTest::keyClick(window->timeBox(), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible()) << "25:99 is refused";
        // An empty box switches OK off at once, whereas a wrong time is refused only on
        // confirming.
        window->timeBox()->setEditText(QString());
        EXPECT_FALSE(window->okButton()->isEnabled());
        window->timeBox()->setEditText(QStringLiteral("20:00"));
        savePicture(*window, QStringLiteral("frmDateRange.png"));
        QTest::keyClick(window->timeBox(), Qt::Key_Return);
    }));
    EXPECT_EQ(names(bag), (QStringList{"Date", "Time"}));
    EXPECT_EQ(bag.Item("Date").Value().toDate(), QDate(2024, 3, 14));
    EXPECT_EQ(bag.Item("Time").Value().toString(), QStringLiteral("20:00"));
    // Only the refusal of 25:99 raised a message; neither the emptied box nor the accepted 20:00
    // added one.
    ASSERT_EQ(messages.size(), 1);
}
