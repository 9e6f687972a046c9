/*
 * Drives the schedule dialog through its widgets and checks what reaches the scheduler of a stored
 * shopping list. The fixture puts that scheduler, a caller name and a fixed date into a bag, and a
 * showing takes a callback that acts while the window is open. The outcome is then judged on the
 * scheduler itself and, where a pattern was stored, in a second showing as well. The storable
 * patterns run one after another on the same list, so each starts from what the one before it
 * left, while the incomplete ones store nothing and start alike.
 */
#include "frmScheduler.h"
#include "ShoppingPanelFixture.h"

#include <DateBox.h>
#include <FlatButton.h>
#include <OccurrenceDates.h>
#include <Scheduler.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using pnlShopping::frmScheduler;

namespace {

// A Tuesday, so its box on the weekly page has index 1. Being fixed, it keeps the expected dates
// independent of the day the tests run on.
const QDate kScheduleCallerDate(2026, 3, 10);

// Replaces the text by key events, so the box sends the signals of a real edit; setText() would
// not emit textEdited(). An empty text leaves the box as the Backspace cleared it.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(box, text);
}

// Drops the time of day, so the half past nine that comes with the caller's date does not disturb
// a comparison with a plain QDate.
QDate shownDate(kvcmctl1::DateBox* box)
{
    return box->Value().toDateTime().date();
}

} // namespace

class SchedulerDialogTest : public ShoppingPanelTest
{
protected:
    void SetUp() override
    {
        ShoppingPanelTest::SetUp();
        list = storedList(QStringLiteral("Weekly shop"), {QStringLiteral("Milk")});
        // A fatal failure here keeps GoogleTest from running the test body, which is why
        // scheduler() can dereference the pointer without a check.
        ASSERT_TRUE(list && list->Scheduler());
    }
    TW3Lib::Scheduler& scheduler() { return *list->Scheduler(); }
    // Opens the dialog on the list's schedule; true when it ended cancelled.
    bool showSchedule(const std::function<void(frmScheduler*)>& act)
    {
        // A test may show the dialog many times with this one bag, so the entries of the showing
        // before are dropped first.
        bag.Clear();
        bag.Add(QStringLiteral("Scheduler"), QVariant::fromValue<QObject*>(list->Scheduler()));
        bag.Add(QStringLiteral("Caller"), QStringLiteral("ShoppingList"));
        bag.Add(QStringLiteral("Date"), QDateTime(kScheduleCallerDate, QTime(9, 30)));
        return show<frmScheduler>("Scheduler", act);
    }

    // Owns the scheduler's list for the whole test. The bag carries just a raw pointer, and what
    // the dialog stores can be read from this object without loading the list again.
    std::unique_ptr<TW3Lib::ShoppingList> list;
};

// A list never scheduled opens on the caller's date with no end, every day; Escape writes
// nothing.
TEST_F(SchedulerDialogTest, AnUnscheduledListOpensOnTheCallersDateWithNoEnd)
{
    const bool cancelled = showSchedule([](frmScheduler* w) {
        EXPECT_EQ(shownDate(w->startBox()), kScheduleCallerDate);
        // The end date box is filled with the start date even though no end is chosen.
        EXPECT_EQ(shownDate(w->endByBox()), kScheduleCallerDate);
        EXPECT_TRUE(w->noEndOption()->isChecked());
        EXPECT_TRUE(w->page(frmScheduler::Daily)->isVisible());
        EXPECT_FALSE(w->page(frmScheduler::Weekly)->isVisible());
        EXPECT_TRUE(w->everyDaysOption()->isChecked());
        EXPECT_EQ(w->dayCountBox()->text(), QStringLiteral("1"));
        EXPECT_EQ(w->yearMonthList()->count(), 12);
        EXPECT_EQ(w->monthDayKindList()->count(), 10);
        // Something is changed before Escape, a pattern and the Wednesday box; otherwise the
        // unchanged scheduler below would prove little.
        w->patternOption(frmScheduler::Weekly)->click();
        w->weekDayBox(2)->click();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(scheduler().IsChanged());
}

// What OK stores, and the same pattern shown again when the dialog reopens.
TEST_F(SchedulerDialogTest, OkStoresThePatternAndTheDialogShowsItAgain)
{
    // One pattern in three steps: set works the open dialog, stored checks the scheduler after OK,
    // and reopened checks a fresh dialog on the same scheduler. The text in what labels failures
    // and also picks the case whose picture is saved.
    struct Case
    {
        const char* what;
        std::function<void(frmScheduler*)> set;
        std::function<void(TW3Lib::Scheduler&)> stored;
        std::function<void(frmScheduler*)> reopened;
    };
    // The order matters, as nothing resets the schedule between cases. The last one, for instance,
    // needs the 5 occurrences stored by the yearly case before it to show that an end date
    // replaces a count.
    const std::vector<Case> cases = {
        {"every weekday", [](frmScheduler* w) { w->everyWeekdayOption()->click(); },
         [](TW3Lib::Scheduler& s) {
             EXPECT_EQ(s.RecurrenceType(), TW3Lib::twRecursDaily);
             // Every weekday is a daily pattern with interval 0 and the days in the mask; shown
             // again, that 0 becomes an empty day count.
             EXPECT_EQ(s.Interval(), 0);
             EXPECT_EQ(s.DayofWeekMask(), TW3Lib::twWeekday);
             EXPECT_TRUE(s.NoEndDate());
         },
         [](frmScheduler* w) {
             EXPECT_TRUE(w->everyWeekdayOption()->isChecked());
             EXPECT_TRUE(w->dayCountBox()->text().isEmpty());
         }},
        {"every second week on Monday and Sunday",
         [](frmScheduler* w) {
             w->patternOption(frmScheduler::Weekly)->click();
             // Weekly ticks the start date's weekday (Monday is the first box).
             const int startDay = w->startBox()->Value().toDateTime().date().dayOfWeek() - 1;
             for (int day = 0; day < 7; ++day)
                 EXPECT_EQ(w->weekDayBox(day)->isChecked(), day == startDay) << day;
             // A click toggles, so this takes the start's weekday off again. For a Tuesday start,
             // box 1 goes off and boxes 0 and 6 go on, which leaves just Monday and Sunday in the
             // mask.
             w->weekDayBox(startDay)->click();
             typeInto(w->weekCountBox(), QStringLiteral("2"));
             w->weekDayBox(0)->click();
             w->weekDayBox(6)->click();
         },
         [](TW3Lib::Scheduler& s) {
             EXPECT_EQ(s.RecurrenceType(), TW3Lib::twRecursWeekly);
             EXPECT_EQ(s.Interval(), 2);
             EXPECT_EQ(s.DayofWeekMask(), TW3Lib::twMonday | TW3Lib::twSunday);
         },
         [](frmScheduler* w) {
             EXPECT_TRUE(w->page(frmScheduler::Weekly)->isVisible());
             EXPECT_EQ(w->weekCountBox()->text(), QStringLiteral("2"));
             for (int day = 0; day < 7; ++day)
                 EXPECT_EQ(w->weekDayBox(day)->isChecked(), day == 0 || day == 6) << day;
         }},
        {"the last weekend day of March, 5 times",
         [](frmScheduler* w) {
             w->patternOption(frmScheduler::Yearly)->click();
             w->yearTheOption()->click();
             // Instance and day kind are looked up by the data of their entries, not by position,
             // so the order of the entries may change. The 5 stands for the last one in the month.
             w->yearInstanceList()->setCurrentIndex(w->yearInstanceList()->findData(5));
             w->yearDayKindList()->setCurrentIndex(
                 w->yearDayKindList()->findData(TW3Lib::twWeekendday));
             // The index counts from 0, so 2 is March, while the data of that entry and the stored
             // month are 3.
             w->yearMonthList()->setCurrentIndex(2);
             w->endAfterOption()->click();
             typeInto(w->occurrencesBox(), QStringLiteral("5"));
         },
         [](TW3Lib::Scheduler& s) {
             EXPECT_EQ(s.RecurrenceType(), TW3Lib::twRecursYearNth);
             EXPECT_EQ(s.DayofWeekMask(), TW3Lib::twWeekendday);
             EXPECT_EQ(s.MonthOfYear(), 3);
             EXPECT_EQ(s.Instance(), 5);
             EXPECT_EQ(s.Interval(), 12);
             EXPECT_EQ(s.Occurrences(), 5);
         },
         [](frmScheduler* w) {
             EXPECT_TRUE(w->page(frmScheduler::Yearly)->isVisible());
             EXPECT_TRUE(w->yearTheOption()->isChecked());
             EXPECT_EQ(w->yearInstanceList()->currentData().toInt(), 5);
             EXPECT_EQ(w->yearMonthList()->currentData().toInt(), 3);
             EXPECT_TRUE(w->endAfterOption()->isChecked());
             EXPECT_EQ(w->occurrencesBox()->text(), QStringLiteral("5"));
         }},
        {"a count changed to an end date",
         [](frmScheduler* w) {
             w->endByOption()->click();
             // An invalid QTime() beside a valid date gives midnight. Twenty days after 10 March
             // is 30 March.
             w->endByBox()->setValue(QDateTime(kScheduleCallerDate.addDays(20), QTime()));
         },
         [](TW3Lib::Scheduler& s) {
             // The ways to end exclude each other: choosing a date sets the count back to 0, and
             // the pattern still has an end.
             EXPECT_EQ(s.Occurrences(), 0);
             EXPECT_FALSE(s.NoEndDate());
             EXPECT_EQ(s.PatternStartDate(), kScheduleCallerDate);
             EXPECT_EQ(s.PatternEndDate(), kScheduleCallerDate.addDays(20));
         },
         [](frmScheduler* w) {
             EXPECT_TRUE(w->endByOption()->isChecked());
             EXPECT_EQ(shownDate(w->endByBox()), kScheduleCallerDate.addDays(20));
         }},
    };
    for (const Case& c : cases) {
        const bool cancelled = showSchedule([&c](frmScheduler* w) {
            c.set(w);
            EXPECT_TRUE(w->okButton()->Enabled()) << c.what;
            // Compared as std::string, because == on two char pointers would compare addresses and
            // not the text.
            if (std::string(c.what) == "every second week on Monday and Sunday")
                TestSupport::savePicture(*w, QStringLiteral("shopping_schedule_weekly.png"));
            w->okButton()->Click();
        });
        // Stops the whole test and not just this case, since the later cases build on what this
        // one stores.
        ASSERT_FALSE(cancelled) << c.what;
        c.stored(scheduler());
        // This showing is left by Cancel, so the next case starts from exactly what OK stored.
        const bool reopenedCancelled = showSchedule([&c](frmScheduler* w) {
            c.reopened(w);
            w->cancelButton()->Click();
        });
        EXPECT_TRUE(reopenedCancelled) << c.what;
    }
}

// A pattern without a step, without a day or ending before it starts keeps OK disabled, and
// Enter does not store it either.
TEST_F(SchedulerDialogTest, IncompletePatternsCannotBeStored)
{
    struct Case
    {
        const char* what;
        std::function<void(frmScheduler*)> set;
    };
    // None of these gets stored, so each case opens on the same unscheduled list and their order
    // is free.
    const std::vector<Case> cases = {
        {"every 0 days", [](frmScheduler* w) { typeInto(w->dayCountBox(), QStringLiteral("0")); }},
        {"an empty week count",
         [](frmScheduler* w) {
             w->patternOption(frmScheduler::Weekly)->click();
             w->weekDayBox(1)->click();
             typeInto(w->weekCountBox(), QString());
         }},
        {"a week without a day",
         [](frmScheduler* w) {
             w->patternOption(frmScheduler::Weekly)->click();
             for (int day = 0; day < 7; ++day) // the start's weekday, ticked by Weekly, off
                 if (w->weekDayBox(day)->isChecked())
                     w->weekDayBox(day)->click();
         }},
        {"day 32 of the month",
         [](frmScheduler* w) {
             w->patternOption(frmScheduler::Monthly)->click();
             typeInto(w->monthDayBox(), QStringLiteral("32"));
         }},
        {"after 0 occurrences",
         [](frmScheduler* w) {
             w->endAfterOption()->click();
             typeInto(w->occurrencesBox(), QStringLiteral("0"));
         }},
        {"an end before the start",
         [](frmScheduler* w) {
             w->endByOption()->click();
             // 9 March, a single day before the start, is already too early.
             w->endByBox()->setValue(QDateTime(kScheduleCallerDate.addDays(-1), QTime()));
         }},
    };
    for (const Case& c : cases) {
        const bool cancelled = showSchedule([&c](frmScheduler* w) {
            // Checked before the edit as well, so that the disabled button below is the work of
            // this case and not the state the dialog opened in.
            EXPECT_TRUE(w->okButton()->Enabled()) << c.what;
            c.set(w);
            EXPECT_FALSE(w->okButton()->Enabled()) << c.what;
            // Enter could reach OK without a click on it. The window must still be there
            // afterwards, and the test then leaves by Cancel.
            QTest::keyClick(w, Qt::Key_Return);
            EXPECT_TRUE(w->isVisible()) << c.what;
            w->cancelButton()->Click();
        });
        EXPECT_TRUE(cancelled) << c.what;
        EXPECT_FALSE(scheduler().IsChanged()) << c.what;
    }
}

// With something else under "Scheduler", or nothing, no window shows and the dialog answers
// cancelled.
TEST_F(SchedulerDialogTest, ABagWithoutASchedulerIsCancelledUnseen)
{
    // The first bag holds a text under the right name beside a usable date, so the wrong kind of
    // value alone has to stop the dialog. The second bag is empty. Show() is called directly,
    // because there is no window for a callback to act on.
    bag.Clear();
    bag.Add(QStringLiteral("Scheduler"), QStringLiteral("not a schedule"));
    bag.Add(QStringLiteral("Date"), QDateTime::currentDateTime());
    EXPECT_TRUE(dialog.Show(QStringLiteral("Scheduler"), &bag));
    bag.Clear();
    EXPECT_TRUE(dialog.Show(QStringLiteral("Scheduler"), &bag));
}
