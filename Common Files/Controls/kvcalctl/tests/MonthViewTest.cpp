/*
 * Drives the month calendar widget as a host program and a user would: properties are set, mouse
 * and drag events are sent straight to it, and signals, stored values and grabbed pixels are
 * compared. Setting Value chooses the month and empties its days, so texts, marks and entries are
 * added after it. Entries get their boxes only when the view is drawn, so tests that point at one
 * grab a picture first. Tests that depend on weekday names change the default locale of the
 * process and put it back at the end.
 */
#include "MonthView.h"
#include "DayItem.h"
#include "DayItems.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QDragMoveEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0));
}

// The view's colours keep red in the lowest byte: 0x123456 gives red 0x56, green 0x34 and blue
// 0x12.
QColor oleColour(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Each call draws the view anew through grab(), which works without a window on screen, so the
// pixel shows the state at the moment of the call.
QColor pixel(MonthView& view, const QPoint& point)
{
    return view.grab().toImage().pixelColor(point);
}

// A day's colour where neither its number nor its text is drawn.
QPoint fillPoint(MonthView& view, int dayOfMonth)
{
    const QRect cell = view.dayRect(dayOfMonth);
    return QPoint(cell.right() - 3, cell.bottom() - 3);
}

// A move of the pointer over the view, as the window system reports it.
void moveTo(MonthView& view, const QPoint& point)
{
    QMouseEvent move(QEvent::MouseMove, point, view.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent() returns only after the view has handled the move, so a caller can check the
    // result at once. The real cursor stays where it is.
    QApplication::sendEvent(&view, &move);
}

} // namespace

TEST(MonthView, ANewViewShowsThisMonthWithWeekNumbersFromMonday)
{
    MonthView view;
    EXPECT_EQ(view.Value(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_TRUE(view.ShowWeeks());
    EXPECT_FALSE(view.ShowTitle());
    EXPECT_EQ(view.FirstDayOfWeek(), MonthView::FirstDayMonday);
    EXPECT_EQ(view.Arrows(), MonthView::ArrowNone);
    EXPECT_FALSE(view.DayUnderline());
}

TEST(MonthView, ValueShowsItsMonthAndRaisesChanged)
{
    MonthView view;
    // Both spies are attached before the change, so each must hear the one assignment exactly
    // once.
    QSignalSpy changes(&view, &MonthView::Changed);
    QSignalSpy reports(&view, &MonthView::propertyChanged);
    view.setValue(QDateTime(QDate(2005, 3, 15), QTime(10, 0)));
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports[0][0].toString(), "Value");
    EXPECT_TRUE(view.dayRect(31).isValid());
    EXPECT_FALSE(view.dayRect(32).isValid());
    EXPECT_EQ(view.Value().time(), QTime(10, 0)); // kept as given
    EXPECT_EQ(view.FirstDay(), day(2005, 3, 1));
    EXPECT_EQ(view.LastDay(), day(2005, 3, 31));
    view.setValue(day(2024, 2, 10));
    EXPECT_EQ(view.LastDay(), day(2024, 2, 29));
}

TEST(MonthView, SettingValueInTheShownMonthStillEmptiesEveryDay)
{
    MonthView view;
    view.setValue(day(2025, 4, 1));
    view.setDateText(day(2025, 4, 15), "Soup");
    view.setDateBold(day(2025, 4, 15), true);
    view.setDateTag(day(2025, 4, 15), "42");
    EXPECT_EQ(view.DateText(day(2025, 4, 15)), "Soup");
    // Made after the texts and marks are set, so that it counts only the second assignment of
    // Value.
    QSignalSpy changes(&view, &MonthView::Changed);
    // The month stays April, yet the days are emptied and Changed is raised. A host has to fill in
    // its days again after every assignment, even one that only moves the day.
    view.setValue(day(2025, 4, 20));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(view.DateText(day(2025, 4, 15)), "");
    EXPECT_FALSE(view.DateBold(day(2025, 4, 15)));
    EXPECT_EQ(view.DateTag(day(2025, 4, 15)), "");
}

TEST(MonthView, PerDateMembersGoByTheDayOfTheMonthOnly)
{
    MonthView view;
    view.setValue(day(2025, 4, 1));
    // Only the 31 counts here, and April has no such day: the text is dropped without an error and
    // reads back as empty.
    view.setDateText(day(2025, 3, 31), "gone"); // April has no 31st
    EXPECT_EQ(view.DateText(day(2025, 3, 31)), "");
    // The month of the date is ignored, so the 15th of March writes to the 15th of the shown
    // April.
    view.setDateText(day(2025, 3, 15), "Ides");
    EXPECT_EQ(view.DateText(day(2025, 4, 15)), "Ides");
    view.setDateBold(day(2025, 4, 2), true);
    view.ClearDay(2);
    EXPECT_FALSE(view.DateBold(day(2025, 4, 2)));
    EXPECT_EQ(view.DateText(day(2025, 4, 15)), "Ides");
    view.Clear();
    EXPECT_EQ(view.DateText(day(2025, 4, 15)), "");
}

TEST(MonthView, ADaysEntriesListIsMadeOnceAndEmptiedWithTheMonth)
{
    MonthView view;
    view.setValue(day(2025, 4, 1));
    // Asking for the list creates it. A second call returns the same object, and a day the shown
    // month lacks gives null.
    DayItems* items = view.DateItems(day(2025, 4, 9));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(view.DateItems(day(2025, 4, 9)), items);
    EXPECT_EQ(view.DateItems(day(2025, 3, 31)), nullptr);
    items->Add("Pasta");
    view.setValue(day(2025, 7, 1)); // July begins on a Tuesday too: the 9th keeps its cell
    EXPECT_EQ(view.DateItems(day(2025, 7, 9)), items);
    // The list object outlives the change of month, but its entries do not.
    EXPECT_EQ(items->Count(), 0);
}

TEST(MonthView, ADayWithAnEntriesListShowsNoText)
{
    MonthView view;
    view.resize(280, 200);
    view.setValue(day(2025, 4, 1));
    const QRect cell = view.dayRect(9);
    // Taken before any text is set, as the picture the day must return to once its list exists.
    const QImage blank = view.grab().toImage().copy(cell);
    view.setDateText(day(2025, 4, 9), "Lentil soup with bread");
    EXPECT_NE(view.grab().toImage().copy(cell), blank);
    // A mere read of DateItems has a visible effect, because it creates the list that hides the
    // day's text.
    view.DateItems(day(2025, 4, 9)); // empty, yet it takes the text's place
    EXPECT_EQ(view.grab().toImage().copy(cell), blank);
}

TEST(MonthView, EntriesAnswerThePointer)
{
    MonthView view;
    view.resize(420, 300);
    view.setValue(day(2025, 4, 1));
    DayItem* pasta = view.DateItems(day(2025, 4, 9))->Add("Pasta", "7", -1);
    view.grab(); // the entries' boxes are laid out as they are drawn
    const QPoint over = pasta->Rect().toQRect().center();
    QSignalSpy hovered(&view, &MonthView::ItemHovered);
    QSignalSpy clicked(&view, &MonthView::ItemClicked);
    QSignalSpy rightClicked(&view, &MonthView::ItemRightClicked);
    moveTo(view, over);
    ASSERT_EQ(hovered.count(), 1);
    EXPECT_EQ(hovered[0][0].toInt(), 9);
    // Hovering alone selects the entry; no button has been pressed yet.
    EXPECT_EQ(view.SelectedItem(), pasta);
    QTest::mouseClick(&view, Qt::LeftButton, {}, over);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][1].value<DayItem*>(), pasta);
    QTest::mouseClick(&view, Qt::RightButton, {}, over);
    EXPECT_EQ(rightClicked.count(), 1);
    // The middle button raises neither signal, so the sum stays at one left click plus one right
    // click.
    QTest::mouseClick(&view, Qt::MiddleButton, {}, over);
    EXPECT_EQ(clicked.count() + rightClicked.count(), 2); // marked only
    EXPECT_EQ(view.SelectedItem(), pasta);
    // The 20th has no entries, so moving there takes the selection off the entry.
    moveTo(view, view.dayRect(20).center());
    EXPECT_EQ(view.SelectedItem(), nullptr);
}

// A press on an entry makes it the selected one even when an entry of an earlier day was
// clicked before: the menu the press opens acts on the entry under the pointer.
TEST(MonthView, APressOnAnEntryMakesItTheSelectedOneWhateverWasClickedBefore)
{
    MonthView view;
    view.resize(420, 300);
    view.setValue(day(2025, 4, 1));
    DayItem* soup = view.DateItems(day(2025, 4, 2))->Add("Soup", "1", -1);
    DayItem* pie = view.DateItems(day(2025, 4, 23))->Add("Pie", "2", -1);
    view.grab();
    // Leaves the entry of the 2nd selected, so the later press on the 23rd has an older selection
    // to replace.
    QTest::mouseClick(&view, Qt::RightButton, {}, soup->Rect().toQRect().center());
    ASSERT_EQ(view.SelectedItem(), soup);
    DayItem* pressed = nullptr;
    // The selection is read inside the handler, not after the press: it must already be the new
    // entry when MouseDown is raised, since a host may open its menu from there.
    QObject::connect(&view, &MonthView::MouseDown,
                     [&](qint16*, qint16*, float*, float*) { pressed = view.SelectedItem(); });
    const QPoint overPie = pie->Rect().toQRect().center();
    moveTo(view, overPie);
    QTest::mousePress(&view, Qt::RightButton, {}, overPie);
    EXPECT_EQ(pressed, pie);
    QTest::mouseRelease(&view, Qt::RightButton, {}, overPie);
}

TEST(MonthView, SavedPropertiesKeepTheirDefaultsAndQuirks)
{
    MonthView view;
    view.setShowTitle(true);
    view.setBackColor(0x123456);
    // Properties equal to their saved default are left out of the bag, while the four fonts are
    // written even though nothing has set them here.
    const QVariantMap saved = view.writeProperties();
    EXPECT_EQ(saved.value("ShowTitle").toBool(), true);
    EXPECT_EQ(saved.value("BackColor").toUInt(), 0x123456u);
    EXPECT_FALSE(saved.contains("ShowWeeks")); // equal to its default
    for (const char* font : {"TitleFont", "WeekdayFont", "WeekFont", "DayFont"})
        EXPECT_TRUE(saved.contains(font)) << font;

    // A new view's plain days and drop mode differ from their saved defaults: both are written.
    EXPECT_EQ(saved.value("DayUnderline"), QVariant(false));
    EXPECT_EQ(saved.value("OLEDropMode"), QVariant(0));
    // Taking out both entries imitates a bag without them, so that loading falls back on the saved
    // defaults, true and 1, and not on the state of a new view.
    QVariantMap bag = saved;
    bag.remove("DayUnderline");
    bag.remove("OLEDropMode");
    MonthView loaded;
    loaded.readProperties(bag);
    EXPECT_TRUE(loaded.ShowTitle());
    EXPECT_EQ(loaded.BackColor(), 0x123456u);
    // Entries a bag lacks: underlined days and manual drops, though a new view has neither.
    EXPECT_TRUE(loaded.DayUnderline());
    EXPECT_EQ(loaded.OLEDropMode(), 1);
    // Loading must also switch on the widget's own acceptance of drops; a restored property value
    // alone would let no drag in.
    EXPECT_TRUE(loaded.acceptDrops());
}

TEST(MonthView, ColumnsAndWeekdayNamesFollowTheWidth)
{
    const QLocale saved;
    // The expected names are English, so the test must not depend on the language of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MonthView view;
    view.setValue(day(2025, 4, 1));
    view.resize(350, 200);
    view.grab();
    EXPECT_EQ(view.dayRect(7).width(), 44); // nearest(350 / 8)
    EXPECT_EQ(view.weekdayTitle(Qt::Monday), "Mon");
    // Without the week column seven columns share the width: 800 / 7 is 114.3, so 114 pixels,
    // which is wide enough for full weekday names.
    view.setShowWeeks(false);
    view.resize(800, 200);
    view.grab();
    EXPECT_EQ(view.dayRect(7).width(), 114);
    EXPECT_EQ(view.weekdayTitle(Qt::Monday), "Monday");
    QLocale::setDefault(saved);
}

TEST(MonthView, FirstDayOfWeekPlacesDayOne)
{
    MonthView view;
    // Eight columns of 160 / 8 = 20 pixels share a border line with their neighbour, so each
    // starts 19 pixels after the one before.
    view.resize(160, 160); // columns of 20 pixels sharing their borders
    view.setValue(QDateTime(QDate(2005, 3, 1), QTime())); // a Tuesday
    // Taken while weeks still begin on Monday: 7 March 2005 is a Monday, so this is the first day
    // column. It serves below as a fixed reference.
    const QRect monday = view.dayRect(7);
    view.setFirstDayOfWeek(MonthView::FirstDayMonday);
    // From Monday, the 1st (a Tuesday) is in the second column and the 7th in the first.
    EXPECT_EQ(view.dayRect(1).left(), view.dayRect(7).left() + 19);
    view.setFirstDayOfWeek(MonthView::FirstDaySunday);
    // From Sunday, the 6th opens its week and the 1st is two columns further on.
    EXPECT_EQ(view.dayRect(1).left(), view.dayRect(6).left() + 2 * 19);
    view.setFirstDayOfWeek(MonthView::FirstDayTuesday);
    EXPECT_EQ(view.dayRect(1).left(), view.dayRect(8).left());
    // With weeks from Tuesday, Monday the 7th moves from the first column to the seventh, six
    // steps of 19 pixels to the right.
    EXPECT_EQ(monday.left() + 6 * 19, view.dayRect(7).left());
    EXPECT_EQ(view.dayRect(7).right(), 160 - 1); // the last column ends at the edge
}

TEST(MonthView, ArrowsShowOnlyWithTheTitleAndReportClicksOnRelease)
{
    MonthView view;
    view.resize(300, 220);
    view.setValue(day(2025, 4, 10));
    view.setArrows(MonthView::ArrowBoth);
    // The arrows are already switched on, but without a title neither is shown.
    EXPECT_FALSE(view.arrowShown(1));
    EXPECT_FALSE(view.arrowShown(2));
    view.setShowTitle(true);
    ASSERT_TRUE(view.arrowShown(1));
    ASSERT_TRUE(view.arrowShown(2));
    EXPECT_EQ(view.dayRect(1).top() > 20 + 20 - 2, true); // below the title and the weekdays

    QSignalSpy arrows(&view, &MonthView::ArrowClicked);
    const QPoint left = view.arrowRect(1).center();
    QTest::mousePress(&view, Qt::LeftButton, {}, left);
    // The press alone reports nothing; the signal waits for the release.
    EXPECT_EQ(arrows.count(), 0);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, left);
    ASSERT_EQ(arrows.count(), 1);
    EXPECT_EQ(arrows[0][0].toInt(), 1);
    QTest::mouseClick(&view, Qt::RightButton, {}, view.arrowRect(2).center());
    EXPECT_EQ(arrows.count(), 1); // the right button does not count
    // An arrow only reports its click. The month stays as it was, and moving to another one is
    // left to the host.
    EXPECT_EQ(view.Value(), day(2025, 4, 10));

    view.setArrows(MonthView::ArrowNone);
    // The point was taken while the arrow was still shown, so this click lands where it used to
    // be.
    QTest::mouseClick(&view, Qt::LeftButton, {}, left);
    EXPECT_EQ(arrows.count(), 1);
}

TEST(MonthView, AClickOnADayRaisesDayClickedOnPressAndAgainOnClick)
{
    MonthView view;
    view.resize(140, 140);
    view.setValue(QDateTime(QDate(2005, 3, 15), QTime(9, 30)));
    QSignalSpy changes(&view, &MonthView::Changed);
    QList<QDate> seen;
    // Value must already be the clicked day when DayClicked is raised, as handlers may read the
    // date from the view and not from the argument.
    QObject::connect(&view, &MonthView::DayClicked, [&](qint16 clicked) {
        EXPECT_EQ(clicked, view.Value().date().day());
        seen << view.Value().date();
    });
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.dayRect(10).center());
    // One full click gives two signals, one for the press and one for the click, so a handler runs
    // twice and has to cope with that.
    EXPECT_EQ(seen, QList<QDate>({QDate(2005, 3, 10), QDate(2005, 3, 10)}));
    EXPECT_EQ(view.Value(), day(2005, 3, 10)); // the day without a time
    EXPECT_EQ(view.SelectedDay(), 10);
    // Selecting a day with the mouse changes Value without raising Changed, which the earlier test
    // expects when Value is assigned.
    EXPECT_EQ(changes.count(), 0);

    // A right press selects too; a press outside the month clears the selection quietly.
    seen.clear();
    // Only a press is sent, so DayClicked comes once and not twice.
    QTest::mousePress(&view, Qt::RightButton, {}, view.dayRect(20).center());
    EXPECT_EQ(seen.size(), 1);
    EXPECT_EQ(view.SelectedDay(), 20);
    QTest::mouseRelease(&view, Qt::RightButton, {}, view.dayRect(20).center());
    seen.clear();
    // March 2005 starts in cell 1 from Monday and ends in cell 31. The bottom right corner belongs
    // to cell 41, which has no day.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() - 3, view.height() - 3));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(view.SelectedDay(), 0);
}

TEST(MonthView, AWeekNumberGivesTheMonthsDaysOfItsRow)
{
    MonthView view;
    view.resize(240, 180);
    view.setValue(day(2025, 10, 20)); // 1 October 2025 is a Wednesday
    QSignalSpy weeks(&view, &MonthView::WeekClicked);
    QSignalSpy days(&view, &MonthView::DayClicked);
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.weekRect(0).center());
    // Week clicks come twice as well, on the press and on the click, and both leave DayClicked
    // silent.
    ASSERT_EQ(weeks.count(), 2);
    EXPECT_EQ(weeks[0][0].toInt(), 40);
    EXPECT_EQ(weeks[0][1].toDateTime(), day(2025, 10, 1));
    // The row ends on Sunday the 5th and starts at the 1st, not at Monday 29 September: days of
    // the neighbouring month are left out.
    EXPECT_EQ(weeks[0][2].toDateTime(), day(2025, 10, 5));
    EXPECT_EQ(days.count(), 0);
    qint16 from = 0;
    qint16 to = 0;
    EXPECT_EQ(view.SelectedWeek(from, to), 40);
}

TEST(MonthView, DoubleClickOutsideAnyDayGivesDayZero)
{
    MonthView view;
    view.resize(200, 160);
    view.setFirstDayOfWeek(MonthView::FirstDaySunday);
    view.setValue(day(2015, 2, 1)); // rows 4 and 5 hold no day
    QSignalSpy doubles(&view, &MonthView::DblClick);
    // From Sunday, the 28th closes row 3, so a point 30 pixels below its centre falls among the
    // cells without a day.
    moveTo(view, view.dayRect(28).center() + QPoint(0, 30));
    QTest::mouseDClick(&view, Qt::LeftButton, {}, view.dayRect(28).center() + QPoint(0, 30));
    ASSERT_EQ(doubles.count(), 1);
    EXPECT_EQ(doubles[0][0].toInt(), 0);
    moveTo(view, view.dayRect(3).center());
    QTest::mouseDClick(&view, Qt::LeftButton, {}, view.dayRect(3).center());
    EXPECT_EQ(doubles.last()[0].toInt(), 3);
}

TEST(MonthView, PaintsSelectionTodayAndHoverInTheirColours)
{
    MonthView view;
    view.resize(280, 200);
    view.setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    const int today = QDate::currentDate().day();
    // A second day that is never today; every month has both a 1st and a 2nd.
    const int other = today == 1 ? 2 : 1;
    EXPECT_EQ(pixel(view, fillPoint(view, today)), oleColour(view.TodayColor()));
    EXPECT_EQ(pixel(view, fillPoint(view, other)), oleColour(view.DayBackColor()));

    QTest::mouseClick(&view, Qt::LeftButton, {}, view.dayRect(other).center());
    const QRect cell = view.dayRect(other);
    // The selection shows as a red frame. The point is one pixel inside the left edge and at half
    // height, clear of the number at the top.
    EXPECT_EQ(pixel(view, QPoint(cell.left() + 1, cell.center().y())), QColor(Qt::red));

    moveTo(view, view.dayRect(other).center());
    // This day is selected and hovered at once: the hover colour takes the fill.
    EXPECT_EQ(pixel(view, fillPoint(view, other)), oleColour(view.HoverColor()));

    // Without day borders only today and the hovered day are filled.
    view.setDayBorder(false);
    // The pointer has to leave the day first, or its hover fill would hide the plain background
    // expected here.
    moveTo(view, view.weekRect(5).center());
    EXPECT_EQ(pixel(view, fillPoint(view, other)), oleColour(view.BackColor()));
    EXPECT_EQ(pixel(view, fillPoint(view, today)), oleColour(view.TodayColor()));
}

TEST(MonthView, NothingPaintsWhileRedrawIsOff)
{
    MonthView view;
    view.resize(200, 160);
    view.setValue(day(2015, 2, 1));
    // Rows share a border line, so each starts one pixel less than a cell's height below the last;
    // four rows down is 4 * height - 4. From Monday, 1 February 2015 is in cell 6, so this point
    // is in cell 34, one past the 28th in cell 33.
    const QPoint empty = fillPoint(view, 1) + QPoint(0, 4 * view.dayRect(1).height() - 4);
    EXPECT_EQ(pixel(view, empty), oleColour(view.DisabledColor())); // row 4 is outside February
    // From here on a new colour and a new month are set, and neither may show until drawing is on
    // again.
    view.setRedraw(false);
    view.setDisabledColor(0x00FF00);
    view.setValue(day(2015, 3, 1));
    EXPECT_EQ(pixel(view, empty), oleColour(0xEFEFEF));
    view.setRedraw(true);
    // March 2015 also starts in cell 6, so cell 34 now holds the 29th and no longer has the colour
    // of an empty cell.
    EXPECT_NE(pixel(view, empty), oleColour(0xEFEFEF));
}

TEST(MonthView, HoverMarksGoSoonAfterThePointerLeaves)
{
    MonthView view;
    view.resize(200, 160);
    view.setValue(day(2025, 4, 1));
    view.show();
    // This test needs a real window on screen, because it places the real cursor in and out of it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // moveTo() only sends an event, so the real cursor is put over the same day to agree with it.
    QCursor::setPos(view.mapToGlobal(view.dayRect(9).center()));
    moveTo(view, view.dayRect(9).center());
    EXPECT_EQ(pixel(view, fillPoint(view, 9)), oleColour(view.HoverColor()));
    QCursor::setPos(view.mapToGlobal(QPoint(-50, -50)));
    // The test sends the view no event of its own for the leaving. The mark may take a moment to
    // go, so the pixel is polled for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pixel(view, fillPoint(view, 9)) == oleColour(view.DayBackColor()); }, 2000));
}

TEST(MonthView, LetterStyleShowsALetterForEveryWeekdayInEveryLocale)
{
    const QLocale saved;
    MonthView view;
    view.setWeekdayStyle(MonthView::StyleLetter);
    struct Case
    {
        QLocale locale;
        QString letters;
    };
    // The C locale gives digits as narrow day names; the titles must still be letters.
    for (const Case& c : {Case{QLocale::c(), "MTWTFSS"}, Case{QLocale(QLocale::English), "MTWTFSS"},
                          Case{QLocale(QLocale::German), "MDMDFSS"}}) {
        // The view was made before this change, so the titles have to follow the default locale in
        // force when they are asked for.
        QLocale::setDefault(c.locale);
        QString shown;
        // Going from Monday to Sunday gives the order of the expected letters; German gives M, D,
        // M, D, F, S, S from Montag to Sonntag.
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            shown += view.weekdayTitle(Qt::DayOfWeek(day));
        EXPECT_EQ(shown.toStdString(), c.letters.toStdString()) << c.locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

// A manual drop mode hands every drag over the view to the host, which decides; a drop keeps
// the host's answer and reaches it with its data.
TEST(MonthView, DropsReachTheHostWhoseAnswerTheWindowKeeps)
{
    MonthView view;
    view.resize(420, 300);
    view.setValue(day(2026, 12, 1));
    view.setOLEDropMode(1);
    EXPECT_TRUE(view.acceptDrops());
    // The handler below captures this by reference, so a later assignment changes the reply to the
    // next drag. 0 refuses, 1 means copy and 2 move.
    qint32 answer = 0;
    QList<qint16> states;
    QString dropped;
    QObject::connect(
        &view, &MonthView::OLEDragOver,
        [&](const QMimeData*, qint32* effect, qint16*, qint16*, float*, float*, qint16* state) {
            states << *state;
            *effect = answer;
        });
    QObject::connect(&view, &MonthView::OLEDragDrop,
                     [&](const QMimeData* data, qint32* effect, qint16*, qint16*, float*, float*) {
                         dropped = data->text();
                         *effect = 2;
                     });
    QMimeData data;
    data.setText(QStringLiteral("Sunday roast"));
    const QPoint onTheSeventeenth = view.dayRect(17).center();
    QDragMoveEvent refused(onTheSeventeenth, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                           {});
    // With the reply at 0 the view must leave the event refused, so that the source shows that no
    // drop is possible here.
    QApplication::sendEvent(&view, &refused);
    EXPECT_FALSE(refused.isAccepted());

    answer = 1; // copy
    QDragEnterEvent accepted(onTheSeventeenth, Qt::CopyAction | Qt::MoveAction, &data,
                             Qt::LeftButton, {});
    QApplication::sendEvent(&view, &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    EXPECT_EQ(accepted.dropAction(), Qt::CopyAction);

    // The drop handler answers 2 although the drag was accepted as a copy. The last answer wins,
    // so the event must end as a move.
    QDropEvent drop(QPointF(onTheSeventeenth), Qt::CopyAction | Qt::MoveAction, &data,
                    Qt::LeftButton, {});
    QApplication::sendEvent(&view, &drop);
    EXPECT_EQ(dropped, QStringLiteral("Sunday roast"));
    EXPECT_EQ(drop.dropAction(), Qt::MoveAction);

    // The fallback of -1 makes the check fail, rather than read out of range, if no drag was
    // reported at all.
    EXPECT_EQ(states.value(0, -1), 0); // the accepted drag was heard entering
}

TEST(MonthView, PictureOfAPlannedMonth)
{
    MonthView view;
    view.resize(640, 460);
    // Drawing stays off while the month is filled, so that the view is drawn once with everything
    // in place.
    view.setRedraw(false);
    view.setShowTitle(true);
    view.setArrows(MonthView::ArrowBoth);
    // Must come before the entries, text and bold mark, since assigning Value empties every day.
    view.setValue(day(2025, 4, 1));
    const struct
    {
        int dayOfMonth;
        QStringList meals;
    } plans[] = {{2, {"Porridge", "Lentil soup"}},
                 {9, {"Roast chicken", "Potato gratin", "Apple pie"}},
                 {15, {"Pasta"}},
                 {23, {"Fish pie", "Green salad", "Lemon tart", "Cheese board"}},
                 {30, {"Curry"}}};
    for (const auto& plan : plans) {
        DayItems* items = view.DateItems(day(2025, 4, plan.dayOfMonth));
        for (const QString& meal : plan.meals)
            items->Add(meal, QString(), -1);
    }
    view.setDateText(day(2025, 4, 18), QStringLiteral("Good Friday: fish"));
    view.setDateBold(day(2025, 4, 9), true);
    view.setRedraw(true);
    // Drawing the picture also gives the entries their boxes, which the loop below reads.
    const QImage picture(TestSupport::savePicture(view, QStringLiteral("MonthView.png")));
    ASSERT_FALSE(picture.isNull());

    // Every entry's line lies inside its own day and below the one before it.
    for (const auto& plan : plans) {
        const QRect cell = view.dayRect(plan.dayOfMonth);
        // Starts at the top of the cell and then follows the bottom of each line, so an entry that
        // overlaps the one before it fails.
        int top = cell.top();
        for (DayItem* item : view.DateItems(day(2025, 4, plan.dayOfMonth))->NewEnum()) {
            const QRect line = item->Rect().toQRect();
            EXPECT_TRUE(cell.contains(line.topLeft())) << item->Caption().toStdString();
            EXPECT_GE(line.top(), top) << item->Caption().toStdString();
            top = line.bottom();
        }
    }
}

// Narrow columns, as the meal plan editor's calendar strip has: two-digit days show whole,
// not cut off by the day drawn next to them.
TEST(MonthView, TwoDigitDaysShowWholeInNarrowColumns)
{
    MonthView view;
    // Eight columns in 153 pixels leave about 19 for each, hardly more than two digits need.
    view.resize(153, 129);
    view.setDayAlign(37); // centred on one line
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    view.setDayFont(font);
    view.setValue(day(2026, 12, 1));
    const QImage picture = view.grab().toImage();
    const QRect cell = view.dayRect(28);
    // The bottom right corner just inside the border is free of digits and gives the background
    // that the scan compares with.
    const QColor fill = picture.pixelColor(cell.right() - 1, cell.bottom() - 1);
    // The limits start crossed over, so if no digit is drawn the width comes out negative and the
    // check fails.
    int first = cell.right();
    int last = cell.left();
    for (int x = cell.left() + 1; x < cell.right(); ++x) {
        // Only the height of one text line is scanned, and the border lines are left out, as they
        // would count as ink.
        for (int y = cell.top() + 1; y < cell.top() + QFontMetrics(font).height(); ++y) {
            if (picture.pixelColor(x, y) != fill) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    // Anti-aliasing may leave an edge column of the glyphs in the fill colour.
    EXPECT_GE(last - first + 2, QFontMetrics(font).tightBoundingRect(QStringLiteral("28")).width())
        << "cell " << cell.left() << ".." << cell.right();
}

// A month of 100,000 entries (about 3,200 a day; the refresh took most of a minute while
// every entry was filed against all the others) is filled and drawn within a bound generous
// enough for a busy machine, and the pointer still finds a day's first entry.
TEST(MonthView, AMonthOfAHundredThousandEntriesRefreshesInLinearTime)
{
    MonthView view;
    view.resize(1000, 700);
    view.setValue(day(2025, 4, 1));
    QElapsedTimer timer;
    timer.start();
    // Without this each of the 100,000 additions could ask for a redraw of its own.
    view.setRedraw(false);
    // The entries go round the 30 days in turn. 100,000 is 30 * 3,333 + 10, so days 1 to 10 get
    // one extra and the 9th ends with 3,334.
    for (int entry = 0; entry < 100000; ++entry)
        view.DateItems(day(2025, 4, 1 + entry % 30))->Add(QStringLiteral("Plan %1").arg(entry));
    view.setRedraw(true);
    EXPECT_FALSE(view.grab().isNull());
    // The clock covers both the filling and the first drawing, which includes laying out all the
    // entries.
    EXPECT_LT(timer.elapsed(), 20000);
    DayItems* ninth = view.DateItems(day(2025, 4, 9));
    EXPECT_EQ(ninth->Count(), 3334);
    QSignalSpy hovered(&view, &MonthView::ItemHovered);
    moveTo(view, ninth->Item(1)->Rect().toQRect().center());
    ASSERT_EQ(hovered.size(), 1);
    EXPECT_EQ(hovered.at(0).at(1).value<DayItem*>(), ninth->Item(1));
}
