/*
 * Drives a DateBox the way a user does, with key strokes, focus changes and button clicks, and
 * checks its text, its Value and the signals it raises. The fixture puts the box and a second
 * field into an active window under a US locale; moving the focus to the second field is what
 * makes the box judge its text. Signal spies are often created or cleared in the middle of a test,
 * because setting up a date can raise signals of its own. Tests that open the panel work on the
 * box's own calendar and buttons.
 */
#include "DateBox.h"
#include "FlatButton.h"
#include "Hyperlink.h"
#include "MonthView.h"
#include "PropertyBag.h"
#include "Variant.h"

#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using kvcmctl1::DateBox;

namespace {

// A date box and a second field to move the focus to, in an active window, in a US locale.
class DateBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default locale is shared by the whole process, so it is remembered here and put back
        // in TearDown.
        m_previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Created after the locale is set, so the box starts with US dates. The window owns both
        // fields and deletes them with the fixture.
        box = new DateBox(&window);
        other = new QLineEdit(&window);
        window.resize(300, 100);
        box->setGeometry(10, 10, 120, 21);
        other->setGeometry(10, 50, 120, 21);
        window.show();
        window.activateWindow();
        // Focus moves only count in an active window. If the wait fails, the test body is skipped,
        // but TearDown still restores the locale.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->textBox()->setFocus();
    }

    void TearDown() override { QLocale::setDefault(m_previousLocale); }

    // Sends one key at a time, so each character passes through the box's key handling; setText on
    // the line edit would go round it.
    void type(const QString& text) { QTest::keyClicks(box->textBox(), text); }

    // Moves the focus away and delivers the box's queued call that brings it back when the box
    // keeps it.
    void leave()
    {
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    void clearText()
    {
        // Deletes by key, as a user would, so the box notices the change itself.
        box->textBox()->selectAll();
        QTest::keyClick(box->textBox(), Qt::Key_Delete);
    }

    // The pattern is spelled out, so the expected text does not come from the box's own
    // formatting.
    static QString shortDate(const QDate& date) { return QLocale().toString(date, "M/d/yyyy"); }

    QWidget window;
    DateBox* box = nullptr;
    QLineEdit* other = nullptr;

private:
    QLocale m_previousLocale;
};

} // namespace

TEST_F(DateBoxTest, StartsEmptyWithShortDates)
{
    EXPECT_TRUE(Vb::isEmpty(box->Value()));
    EXPECT_EQ(box->DateFormat(), DateBox::ShortDate);
    EXPECT_EQ(box->displayedMonth(), QDate::currentDate().month());
    EXPECT_EQ(box->textBox()->text(), "");
}

TEST_F(DateBoxTest, TypingKeepsWhatDatesAreWrittenWithAndSwallowsTheRest)
{
    QList<qint16> seen;
    QObject::connect(box, &DateBox::KeyPress, [&](qint16* ascii) { seen.append(*ascii); });
    // KeyPress comes before the filter: all nine keys are seen, but '!' and '*' are swallowed and
    // seven characters stay. The letter is kept because months can be written as names.
    type("3!/1*5.2a");
    EXPECT_EQ(box->textBox()->text(), "3/15.2a");
    EXPECT_EQ(seen, QList<qint16>({'3', '!', '/', '1', '*', '5', '.', '2', 'a'}));
    EXPECT_TRUE(box->Datachanged());
}

// Typed by keys as a person types them: the box's own display form and the locale's short
// form are dates, under the C locale too (where the box shows "24 Dec 2026").
TEST_F(DateBoxTest, TypedDatesInTheShownAndTheShortFormAreTaken)
{
    // A default-constructed QLocale takes the US locale set in SetUp. It is copied before the loop
    // changes the default.
    const QLocale us;
    for (const QLocale& locale : {us, QLocale::c()}) {
        QLocale::setDefault(locale);
        // A new box for each locale, built after the switch, so nothing is carried over from the
        // round before.
        DateBox shownBox(&window);
        shownBox.setGeometry(10, 10, 120, 21);
        shownBox.show();
        shownBox.setValue(QDateTime(QDate(2026, 12, 24), QTime(0, 0)));
        const QString shown = shownBox.textBox()->text();
        for (const QString& typed : {shown, QStringLiteral("12/24/2026")}) {
            shownBox.textBox()->setFocus();
            shownBox.textBox()->selectAll();
            QTest::keyClick(shownBox.textBox(), Qt::Key_Delete);
            QTest::keyClicks(shownBox.textBox(), typed);
            EXPECT_EQ(shownBox.textBox()->text(), typed) << locale.name().toStdString();
            // The spies start only after the typing, because deleting the shown date raises a
            // DateChange with the zero date, which would spoil the count.
            QSignalSpy changes(&shownBox, &DateBox::DateChange);
            QSignalSpy invalid(&shownBox, &DateBox::InvalidInput);
            leave();
            EXPECT_EQ(invalid.count(), 0) << typed.toStdString();
            ASSERT_EQ(changes.count(), 1) << typed.toStdString();
            EXPECT_EQ(changes[0][0].toDateTime().date(), QDate(2026, 12, 24));
        }
    }
    // Pins the short form Qt uses for the C locale, with its spaces and month name, which the box
    // has to let through as typed keys.
    EXPECT_EQ(QLocale::c().toString(QDate(2026, 12, 24), QLocale::ShortFormat), "24 Dec 2026");
}

// A refused text is told once: leaving again with it lets the focus go; a new text that is
// refused is told again.
TEST_F(DateBoxTest, ARefusedDateIsToldOnce)
{
    QSignalSpy invalid(box, &DateBox::InvalidInput);
    type("31/31");
    leave();
    EXPECT_EQ(invalid.count(), 1);
    EXPECT_TRUE(box->textBox()->hasFocus());
    // The first of these two calls lets the focus go, as the text was already refused once. The
    // second starts with the focus on the other field, so the box has nothing to judge.
    leave();
    leave();
    EXPECT_EQ(invalid.count(), 1);
    EXPECT_TRUE(other->hasFocus());
    box->textBox()->setFocus();
    // The key is added to the refused text, giving "31/319". As this differs from "31/31", it
    // counts as a new refusal.
    type("9");
    leave();
    EXPECT_EQ(invalid.count(), 2);
    EXPECT_EQ(invalid[1][0].toString(), "31/319");
}

TEST_F(DateBoxTest, TheHostMayChangeOrCancelAKey)
{
    // The handler gets a pointer to the key code: another code written there replaces the key and
    // 0 cancels it, so "123" ends up as 7, nothing, 3.
    QObject::connect(box, &DateBox::KeyPress, [](qint16* ascii) {
        if (*ascii == '1')
            *ascii = '7';
        else if (*ascii == '2')
            *ascii = 0;
    });
    type("123");
    EXPECT_EQ(box->textBox()->text(), "73");
}

TEST_F(DateBoxTest, PlusAndMinusStepOneDayOrPutInToday)
{
    box->textBox()->setText("3/15/2005");
    // The signs act as commands and are not typed into the text: 15 goes to 14, then two steps
    // forward give 16.
    type("-");
    EXPECT_EQ(box->textBox()->text(), "3/14/2005");
    type("++");
    EXPECT_EQ(box->textBox()->text(), "3/16/2005");
    // With no date to step from, the minus only puts in today; it does not go on to yesterday.
    box->textBox()->setText("no date");
    type("-");
    EXPECT_EQ(box->textBox()->text(), shortDate(QDate::currentDate()));
}

TEST_F(DateBoxTest, CtrlDPutsInTodayAndRaisesDateChange)
{
    QSignalSpy changes(box, &DateBox::DateChange);
    QTest::keyClick(box->textBox(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(box->textBox()->text(), shortDate(QDate::currentDate()));
    ASSERT_EQ(changes.count(), 1);
    // The date is passed with midnight as its time.
    EXPECT_EQ(changes[0][0].toDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// Ctrl+A selects the date shown, so that the date typed next replaces it.
TEST_F(DateBoxTest, CtrlASelectsTheDateSoThatTypingReplacesIt)
{
    type("12/30/2026");
    QTest::keyClick(box->textBox(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->textBox()->selectedText(), "12/30/2026");
    type("1/4/2027");
    EXPECT_EQ(box->textBox()->text(), "1/4/2027");
}

TEST_F(DateBoxTest, LeavingAcceptsYearsBetween1901And2199)
{
    struct Case
    {
        const char* text;
        bool accepted;
    };
    // The rows stand on both sides of each limit: 1900 and 2200 fail, 1901 and 2199 pass.
    // "13/45/2005" has a year in range but is no date at all.
    const Case cases[] = {
        {"12/31/1900", false}, {"1/1/1901", true},    {"12/31/2199", true},
        {"1/1/2200", false},   {"13/45/2005", false}, {"3/15/05", true},
    };
    for (const Case& c : cases) {
        // An accepted row leaves the focus on the other field, so it has to come back first;
        // otherwise leave would move nothing and no signal would be raised.
        box->textBox()->setFocus();
        box->textBox()->setText(c.text);
        QSignalSpy changes(box, &DateBox::DateChange);
        QSignalSpy invalid(box, &DateBox::InvalidInput);
        leave();
        EXPECT_EQ(changes.count(), c.accepted ? 1 : 0) << c.text;
        EXPECT_EQ(invalid.count(), c.accepted ? 0 : 1) << c.text;
        if (c.accepted) {
            EXPECT_TRUE(other->hasFocus());
            EXPECT_EQ(box->Value().typeId(), QMetaType::QDateTime);
            // Accepting a date must also move the calendar to it, so that the panel and the text
            // agree.
            EXPECT_EQ(box->calendar()->Value().date(), box->Value().toDateTime().date());
        } else {
            EXPECT_TRUE(box->textBox()->hasFocus()) << c.text;
            EXPECT_EQ(invalid[0][0].toString(), c.text);
        }
    }
    // Two-digit years read in this century.
    box->textBox()->setText("3/15/05");
    EXPECT_EQ(box->Value().toDateTime().date(), QDate(2005, 3, 15));
}

TEST_F(DateBoxTest, LeavingAnEmptyBoxRaisesNothing)
{
    QSignalSpy changes(box, &DateBox::DateChange);
    QSignalSpy invalid(box, &DateBox::InvalidInput);
    leave();
    EXPECT_EQ(changes.count() + invalid.count(), 0);
    // The value must hold an empty string; an invalid QVariant would not compare equal to it.
    EXPECT_EQ(box->Value(), QVariant(QString()));
}

TEST_F(DateBoxTest, ClearingADateRaisesTheZeroDateButNotAfterAnInvalidEntry)
{
    box->setValue(QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
    EXPECT_EQ(box->textBox()->text(), "3/15/2005");
    QSignalSpy changes(box, &DateBox::DateChange);
    clearText();
    // The box held a date, so clearing the text is a change, and the zero date tells the host that
    // there is none any more.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toDateTime(), DateBox::zeroDate());
    EXPECT_TRUE(Vb::isEmpty(box->Value()));

    type("1/1/1850");
    leave(); // rejected: Value becomes the empty text
    // Cleared after the rejection, so only the deletion that follows is counted. No date is held
    // by then, so there is nothing to report as gone.
    changes.clear();
    clearText();
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(DateBoxTest, WritingValueShowsItAndEmptyOverADateRaisesTheZeroDate)
{
    QSignalSpy changes(box, &DateBox::DateChange);
    box->setValue(QDateTime(QDate(2010, 7, 4), QTime(15, 30)));
    EXPECT_EQ(box->textBox()->text(), "7/4/2010");
    box->setValue(Vb::empty());
    // One signal for two writes: setting a date from code raises none, only emptying the box over
    // a date does.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toDateTime(), DateBox::zeroDate());
    box->setValue(QDateTime(QDate(2010, 7, 4), QTime(0, 0)));
    changes.clear();
    // The date was put back just above, so only the kind of empty value differs: Vb::empty() over
    // a date raises the zero date, an empty string raises nothing.
    box->setValue(QString());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(box->textBox()->text(), "");
}

TEST_F(DateBoxTest, OpeningShowsTheTypedMonthAndADayClickChoosesIt)
{
    box->textBox()->setText("3/15/2005");
    // Both signals write to one list, because their order relative to each other is what the test
    // checks.
    QStringList events;
    QObject::connect(box, &DateBox::DropDown, [&](int direction) {
        events << (direction == DateBox::Down ? "Down" : "Up");
    });
    QObject::connect(box, &DateBox::DateChange,
                     [&](const QDateTime& date) { events << date.date().toString(Qt::ISODate); });
    box->dropDownButton()->Click();
    ASSERT_TRUE(box->panel()->isVisible());
    EXPECT_EQ(box->displayedMonth(), 3);
    EXPECT_EQ(box->displayedYear(), 2005);
    EXPECT_EQ(box->monthLink()->Text(), "March 2005");

    MonthView* calendar = box->calendar();
    // dayRect is in the calendar's own coordinates, as mouseClick expects; the centre keeps clear
    // of the cell borders.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->dayRect(10).center());
    EXPECT_FALSE(box->panel()->isVisible());
    // Up is raised twice for one Down, before and after the date, so a host must not expect the
    // two to pair off.
    EXPECT_EQ(events, QStringList({"Down", "Up", "2005-03-10", "Up"}));
    EXPECT_EQ(box->Value().toDateTime(), QDateTime(QDate(2005, 3, 10), QTime(0, 0)));
    EXPECT_EQ(box->textBox()->text(), "3/10/2005");
    EXPECT_TRUE(box->Datachanged());
}

// A host that reads Value when told of the change reads the day chosen, and the choice stays,
// also over a date the box showed before.
TEST_F(DateBoxTest, AHostReadingValueOnTheChangeKeepsTheDayChosen)
{
    box->setValue(QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
    QList<QDateTime> read;
    QObject::connect(box, &DateBox::DateChange,
                     [&](const QDateTime&) { read << box->Value().toDateTime(); });
    box->dropDownButton()->Click();
    MonthView* calendar = box->calendar();
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->dayRect(10).center());
    const QDateTime chosen(QDate(2005, 3, 10), QTime(0, 0));
    ASSERT_FALSE(read.isEmpty());
    // The first reading is taken while DateChange is being raised, when an old 3/15 would still
    // show if Value were updated too late.
    EXPECT_EQ(read.first(), chosen);
    EXPECT_EQ(box->Value().toDateTime(), chosen);
    EXPECT_EQ(box->textBox()->text(), "3/10/2005");
}

TEST_F(DateBoxTest, BackAndForwardMoveTheMonthAcrossTheYear)
{
    box->textBox()->setText("1/15/2005");
    box->dropDownButton()->Click();
    // One step back from January 2005 gives December 2004; the two steps forward then cross the
    // year again to February 2005.
    box->backButton()->Click();
    EXPECT_EQ(box->displayedMonth(), 12);
    EXPECT_EQ(box->displayedYear(), 2004);
    box->forwardButton()->Click();
    box->forwardButton()->Click();
    EXPECT_EQ(box->displayedMonth(), 2);
    EXPECT_EQ(box->displayedYear(), 2005);

    box->monthLink()->Click(); // the month page: the buttons move the year
    EXPECT_TRUE(box->monthPage()->isVisible());
    box->forwardButton()->Click();
    EXPECT_EQ(box->displayedYear(), 2006);
    box->Hide();
    EXPECT_FALSE(box->monthPage()->isVisible()); // the calendar page comes back
}

TEST_F(DateBoxTest, AMonthButtonKeepsTheDayOrEmptiesAnImpossibleDate)
{
    box->setValue(QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
    box->setShowMonths(true);
    box->dropDownButton()->Click();
    EXPECT_TRUE(box->monthPage()->isVisible());
    EXPECT_EQ(box->monthButton(0)->Caption(), "Jan");
    QSignalSpy changes(box, &DateBox::DateChange);
    // Buttons count from 0, so 5 is June. The day is kept: March 15 becomes June 15.
    box->monthButton(5)->Click();
    EXPECT_EQ(box->Value().toDateTime().date(), QDate(2005, 6, 15));
    EXPECT_FALSE(box->panel()->isVisible());

    box->setValue(QDateTime(QDate(2005, 3, 30), QTime(0, 0)));
    box->dropDownButton()->Click();
    changes.clear();
    box->monthButton(1)->Click(); // February has no 30th
    EXPECT_TRUE(Vb::isEmpty(box->Value()));
    // More than one signal is allowed here, but the first has to carry the zero date.
    ASSERT_GE(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toDateTime(), DateBox::zeroDate());
}

TEST_F(DateBoxTest, EscapeClosesThePanel)
{
    QSignalSpy drops(box, &DateBox::DropDown);
    box->dropDownButton()->Click();
    ASSERT_TRUE(box->panel()->isVisible());
    // The key goes to the text box, not to the panel, so the box has to close the panel itself.
    QTest::keyClick(box->textBox(), Qt::Key_Escape);
    EXPECT_FALSE(box->panel()->isVisible());
    ASSERT_EQ(drops.count(), 2);
    EXPECT_EQ(drops[1][0].toInt(), int(DateBox::Up));
}

TEST_F(DateBoxTest, ThePanelOpensAboveOrRightAlignedNearTheScreenEdges)
{
    const QRect screen = window.screen()->geometry();
    // This leaves 150 pixels to the right of the window's corner and 60 below it, less than the
    // panel's 193 x 160, so it fits neither to the right nor downwards.
    const QPoint nearBottomRight(screen.right() - 150, screen.bottom() - 60);
    window.move(nearBottomRight);
    // A window manager may carry out the move later, and the panel's place is worked out from
    // where the window really is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == nearBottomRight; }));
    box->dropDownButton()->Click();
    const QPoint corner = box->mapToGlobal(QPoint(0, 0));
    // The right edges line up: with a box 120 wide, the panel starts 193 - 120 = 73 pixels left of
    // it. Its top is 160 pixels of height plus a gap of 2 above the box.
    EXPECT_EQ(box->panel()->x(), corner.x() - (193 - box->width()));
    EXPECT_EQ(box->panel()->y(), corner.y() - 160 - 2);
    // Closed before the move, so that the next click opens the panel and places it afresh.
    box->Hide();

    const QPoint nearTopLeft(screen.left() + 10, screen.top() + 10);
    window.move(nearTopLeft);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == nearTopLeft; }));
    box->dropDownButton()->Click();
    const QPoint near = box->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(box->panel()->pos(), QPoint(near.x(), near.y() + box->textBox()->height() + 2));
}

TEST_F(DateBoxTest, DisabledOpensNothingAndGreysTheBox)
{
    QSignalSpy drops(box, &DateBox::DropDown);
    box->setEnabledProperty(false);
    box->dropDownButton()->Click(); // even raised directly
    EXPECT_EQ(drops.count(), 0);
    EXPECT_FALSE(box->textBox()->isEnabled());
    EXPECT_FALSE(box->dropDownButton()->Enabled());
}

TEST_F(DateBoxTest, ASavedLongDateStillShowsShortDatesAfterLoading)
{
    kvcmctl1::PropertyBag bag;
    // The third argument is the default; the long format differs from it and so really ends up in
    // the bag.
    bag.WriteProperty("DateFormat", int(DateBox::LongDate), int(DateBox::ShortDate));
    bag.WriteProperty("ShowMonths", true, false);
    box->ReadProperties(bag);
    EXPECT_EQ(box->DateFormat(), DateBox::ShortDate);
    EXPECT_TRUE(box->ShowMonths());
    box->setValue(QDateTime(QDate(2005, 3, 15), QTime(0, 0)));
    EXPECT_EQ(box->textBox()->text(), "3/15/2005");

    kvcmctl1::PropertyBag saved;
    box->WriteProperties(saved);
    // Values equal to their default are not saved. DateFormat is short again after loading, so
    // only ShowMonths is left.
    EXPECT_EQ(saved.values().keys(), QStringList({"ShowMonths"}));
}
