/*
 * Drives a real DayView on screen and checks what a host would see: signals, selection, saved
 * properties, box geometry in pixels and painted pictures. Tests that need a laid-out view start
 * from PlacedView, whose constructor sizes, configures and shows it, then add groups and entries
 * and send mouse or drop events to the viewport. Expected pixels come from a few fixed sizes: 48
 * half-hour slots 22 pixels apart, a ruler 52 wide and a title 20 high. Boxes are in coordinates
 * of the whole day's surface, so a point meant for the window must have the scroll position taken
 * off first.
 */
#include "DayView.h"
#include "DayGroup.h"
#include "DayGroups.h"
#include "DayItem.h"
#include "DayItems.h"
#include "TestSupport.h"
#include "TimeZoneTypes.h"
#include "TimeZones.h"
#include "kvcalctlLog.h"

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Local time on the current date. The views that take these entries are not given a Value of their
// own, so the entries are dated by the clock rather than by a fixed day.
QDateTime today(int hour, int minute)
{
    return QDateTime(QDate::currentDate(), QTime(hour, minute));
}

// A view as the hosts place it: group titles on, no all-day strip, filled and shown.
struct PlacedView
{
    DayView view;

    // Tall enough for the whole day, so no scroll bar narrows it.
    explicit PlacedView(QSize size = QSize(460, 1100))
    {
        view.resize(size);
        // With the title, the group titles and the all-day strip off, no header sits above the
        // grid: slot 0 starts at y -1, and the pixel numbers in the tests need no offset. A test
        // that turns a title on must add its height.
        view.setShowTitle(false);
        view.setShowGroupTitle(false);
        view.setShowEvents(false);
        // A new view has Redraw off and owns no surface, so without this the boxes would have no
        // positions to click on or compare.
        view.setRedraw(true);
        view.show();
    }

    // The point of a slot in window coordinates.
    QPoint slotPoint(DayGroup* group, int slot)
    {
        const WinRect& box = group->Box(slot).InnerRect().ToRect();
        // The bar's value counts only while the bar is shown. Scrolled by 300, a slot whose middle
        // lies at y 561 of the day is clicked at y 261 of the window.
        const int scroll =
            view.verticalScrollBar()->isVisible() ? view.verticalScrollBar()->value() : 0;
        return QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2 - scroll);
    }
};

// Gives an empty string both when the log cannot be opened and when it holds no line, so a caller
// that looks for a text in it fails plainly instead of crashing.
QString lastLogLine()
{
    QFile log(kvcalctl::logFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // The file is opened without the Text flag, which leaves the line ends as they are on every
    // platform. Skipping empty parts keeps the line end that closes the file from counting as a
    // last, empty line.
    const QStringList lines =
        QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

} // namespace

TEST(DayView, PaintsNothingUntilRedrawIsSetThenAtOnce)
{
    DayView view;
    view.resize(300, 400);
    view.show();
    EXPECT_FALSE(view.Redraw());
    // Being sized and shown is not enough: the surface is made only once Redraw is on, and until
    // then the window shows the palette's base colour.
    EXPECT_TRUE(view.surface().isNull());
    const QImage before = view.grab().toImage();
    EXPECT_EQ(before.pixelColor(150, 200), view.palette().color(QPalette::Base));
    view.setRedraw(true);
    ASSERT_FALSE(view.surface().isNull());
    // No title is shown, so the header adds nothing and the height is 48 slots of 22 pixels, 1056.
    // It is the height of the whole day, not of the 400 pixel window.
    EXPECT_EQ(view.surface().height(), 20 * 0 + 1056);
}

// Two sets of defaults are at work and must not be merged. A view just created holds one set,
// while an entry absent from a stored map is read as the other: ShowTitle is false on creation but
// true when missing.
TEST(DayView, NewViewsSaveTheirCreationValuesAndMissingEntriesReadDefaults)
{
    DayView placed;
    const QVariantMap saved = placed.writeProperties();
    EXPECT_EQ(saved.value("ShowTitle"), QVariant(false));
    EXPECT_EQ(saved.value("ShowEvents"), QVariant(false));
    EXPECT_EQ(saved.value("DayBackColor").toInt(), 15724527);
    EXPECT_FALSE(saved.contains("BackColor"));
    EXPECT_TRUE(saved.contains("TitleFont"));
    EXPECT_EQ(saved.value("OLEDropMode").toInt(), 0);

    DayView stored;
    // An empty map stands for a stored view with nothing written, so each property read here falls
    // back to its read default and not to the value the constructor gave it.
    stored.readProperties({});
    EXPECT_TRUE(stored.ShowTitle());
    EXPECT_TRUE(stored.ShowEvents());
    EXPECT_EQ(stored.DayBackColor(), 13553614);
    EXPECT_EQ(stored.OLEDropMode(), 1);

    DayView reread;
    // This works only because the writer stores ShowTitle although it still has its creation
    // value. Were it left out as unchanged, the reader would turn it into true.
    reread.readProperties(saved);
    EXPECT_FALSE(reread.ShowTitle());
    EXPECT_EQ(reread.DayBackColor(), 15724527);
}

TEST(DayView, ValueRepaintsAndReportsEvenWhenUnchanged)
{
    DayView view;
    QSignalSpy changed(&view, &DayView::Changed);
    QSignalSpy notified(&view, &DayView::propertyChanged);
    const QDateTime day(QDate(2026, 12, 24), QTime(8, 0));
    view.setValue(day);
    // The second call passes the same day and must still raise both signals. An early return for
    // an equal value would break hosts that set Value to force a repaint.
    view.setValue(day);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(notified.count(), 2);
    EXPECT_EQ(view.Caption(), QLocale::system().toString(day.date(), QLocale::LongFormat));
}

TEST(DayView, GroupsKeepAPlaceholderUntilTheHostAddsOne)
{
    PlacedView placed;
    DayView& view = placed.view;
    // A view with no groups from the host still has one column, under the key "_TEMP", so that
    // Items() has a list to return.
    ASSERT_EQ(view.Groups()->Count(), 1);
    EXPECT_EQ(view.Groups()->Item(1)->Key(), "_TEMP");
    // This entry lands in the placeholder's list. Adding the first real group replaces the
    // placeholder, so the count of groups stays 1, Items() becomes the new group's list and the
    // entry is gone from it.
    view.Items()->Add(QStringLiteral("Lost"), QString(), 0, today(9, 0), today(9, 30));
    EXPECT_EQ(view.Items()->Count(), 1);
    DayGroup* soup =
        view.Groups()->Add(QStringLiteral("Soup"), QStringLiteral("12"), QStringLiteral("R12"));
    EXPECT_EQ(view.Groups()->Count(), 1);
    EXPECT_EQ(view.Items(), soup->Items());
    EXPECT_EQ(view.Items()->Count(), 0);

    view.Events()->Add(QStringLiteral("All day"));
    view.timeZones()->Add(view.CurrentTimeZone(), QStringLiteral("Here"));
    // Clear empties the all-day entries and the groups and brings the placeholder back, but leaves
    // the rulers alone: the one the view began with and the one added above make 2.
    view.Clear();
    EXPECT_EQ(view.Events()->Count(), 0);
    EXPECT_EQ(view.Groups()->Count(), 1);
    EXPECT_EQ(view.Groups()->Item(1)->Key(), "_TEMP");
    EXPECT_EQ(view.timeZones()->Count(), 2);

    view.Groups()->Add(QStringLiteral("One"), QString(), QStringLiteral("A"));
    // Clearing the group list directly must restore the placeholder just as the view's own Clear
    // does.
    view.Groups()->Clear();
    EXPECT_EQ(view.Groups()->Count(), 1);
    EXPECT_EQ(view.Groups()->Item(1)->Key(), "_TEMP");
    view.Groups()->Add(QStringLiteral("One"), QString(), QStringLiteral("A"));
    view.Groups()->Remove(QStringLiteral("A"));
    // Removing the last group by its key is the odd case: no placeholder returns and the list
    // stays empty.
    EXPECT_EQ(view.Groups()->Count(), 0);
    // With no column to divide the width among, the layout logs and keeps what it had.
    view.resize(470, 600);
    // The error is written during the resize, which changes the width from 460 to 470 and so
    // forces a layout. The log's last line is enough, provided nothing else logs in between.
    EXPECT_TRUE(
        lastLogLine().contains(QStringLiteral(": ERROR: DayView.ArrangePositions(): 11 - ")))
        << lastLogLine().toStdString();
}

TEST(DayView, HidingTheLastVisibleGroupShowsTheFirstAgain)
{
    PlacedView placed;
    DayGroup* first = placed.view.Groups()->Add(QStringLiteral("First"));
    DayGroup* second = placed.view.Groups()->Add(QStringLiteral("Second"));
    first->setVisible(false);
    // Hiding the first group was allowed because the second was still visible. This call would
    // leave no column at all, so the view hides the second and shows the first again.
    second->setVisible(false);
    EXPECT_TRUE(first->Visible());
    EXPECT_FALSE(second->Visible());
}

TEST(DayView, ColumnsShareTheWidthRightOfTheRulers)
{
    PlacedView placed;
    DayView& view = placed.view;
    QList<DayGroup*> groups;
    for (const char* name : {"A", "B", "C"})
        groups.append(view.Groups()->Add(QLatin1String(name)));
    const auto columns = [&] {
        QList<int> edges;
        for (DayGroup* group : groups)
            edges << group->Box(0).Rect().Left() << group->Box(0).Rect().Right();
        return edges;
    };
    // The ruler takes 52 of the 460 pixels and leaves 408, which is 136 for each of three columns:
    // 52, 188, 324 and 460. Each right edge is the next column's left edge.
    EXPECT_EQ(columns(), (QList<int>{52, 188, 188, 324, 324, 460}));
    EXPECT_EQ(groups[0]->Box(0).Rect().Top(), -1);
    // Slots follow each other every 22 pixels but each box is 24 high, so neighbours overlap by 2
    // and share their border lines. The last one ends at -1 + 1034 + 24 = 1057.
    EXPECT_EQ(groups[0]->Box(47).Rect().Bottom(), -1 + 47 * 22 + 24);

    groups[2]->setVisible(false);
    // A hidden group gives up its share: 408 / 2 = 204, so the first column ends at 52 + 204 =
    // 256.
    EXPECT_EQ(groups[0]->Box(0).Rect().Right(), 256);
    EXPECT_EQ(groups[1]->Box(0).Rect().Right(), 460);
    groups[2]->setVisible(true);
    groups[1]->setVisible(false);
    // The last visible column ends at left + width when a hidden one follows in the list... and
    // at the window's edge only when it is the last group.
    EXPECT_EQ(groups[2]->Box(0).Rect().Right(), 460);

    TimeZoneType* tokyo = view.timeZoneTypes()->Item(QStringLiteral("Asia/Tokyo"));
    view.timeZones()->Add(tokyo, QStringLiteral("Tokyo"));
    // New rulers go in at the far left. Tokyo takes x 0, the machine's ruler moves to 52 although
    // it is still item 1, and the columns start at 2 * 52 = 104.
    EXPECT_EQ(view.timeZones()->Item(1)->Box(0).Rect().Left(), 52);
    EXPECT_EQ(view.timeZones()->Item(2)->Box(0).Rect().Left(), 0);
    EXPECT_EQ(groups[0]->Box(0).Rect().Left(), 104);
}

TEST(DayView, TheDayScrollsWhenItDoesNotFit)
{
    PlacedView placed(QSize(460, 1100));
    DayView& view = placed.view;
    view.setShowTitle(true);
    EXPECT_EQ(view.GetHeaderHeight(), 20);
    // The title's 20 pixels and the day's 1056 make 1076, which fits in the 1100 pixel window
    // without a bar.
    EXPECT_EQ(view.surface().height(), 1076);
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
    view.resize(460, 600);
    ASSERT_TRUE(view.verticalScrollBar()->isVisible());
    // The range is what does not fit, 1076 - 600 = 476. The page step of 300 is half the window's
    // height.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 476);
    EXPECT_EQ(view.verticalScrollBar()->singleStep(), 8);
    EXPECT_EQ(view.verticalScrollBar()->pageStep(), 300);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST(DayView, RulersLabelTheHoursOfTheirZones)
{
    PlacedView placed;
    DayView& view = placed.view;
    // A ruler has one box per hour, unlike a group, which has one per half hour: Box(13) here is
    // 13:00, while a group's Box(13) is 06:30. The am and pm marks stand in for the minutes at
    // midnight and noon only among the hours checked.
    TimeZone* here = view.timeZones()->Item(1);
    EXPECT_EQ(here->Box(0).HourText(), "12");
    EXPECT_EQ(here->Box(0).MinuteText(), "am");
    EXPECT_EQ(here->Box(12).HourText(), "12");
    EXPECT_EQ(here->Box(12).MinuteText(), "pm");
    EXPECT_EQ(here->Box(13).HourText(), "13");
    EXPECT_EQ(here->Box(13).MinuteText(), "00");

    // A zone an hour west of the machine's (UTC in the tests) starts at 23.
    TimeZone* west =
        view.timeZones()->Add(view.timeZoneTypes()->Item(QStringLiteral("Atlantic/Cape_Verde")));
    // Box(0) lines up with the machine's midnight, which is 23:00 of the day before one hour to
    // the west. That zone's own midnight therefore falls in Box(1), and the "am" mark moves there
    // with it.
    EXPECT_EQ(west->Box(0).HourText(), "23");
    EXPECT_EQ(west->Box(1).HourText(), "12");
    EXPECT_EQ(west->Box(1).MinuteText(), "am");
}

TEST(DayView, RulersFollowTheMachinesDaylightTime)
{
    // Sydney is 11 hours east in its summer, 10 in its winter; Tokyo 9 the year round. The Tokyo
    // ruler follows the machine's time in force, although the machine's ruler does not adjust.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Taken from the zone database before the process changes its zone, and for the present
    // moment, so the test holds in either half of the year: 11 - 9 = 2 in Sydney's summer, 10 - 9
    // = 1 in its winter.
    const int ahead = QTimeZone("Australia/Sydney").offsetFromUtc(now) / 3600 - 9;
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Australia/Sydney");
    // The C library caches the zone, so changing the variable takes effect for sure only after
    // this call. It must come before the view is built.
    tzset();
    {
        // The inner block ends the view's life before the zone is put back, so the view never sees
        // two machine zones.
        PlacedView placed;
        TimeZone* tokyo = placed.view.timeZones()->Add(
            placed.view.timeZoneTypes()->Item(QStringLiteral("Asia/Tokyo")), QString(), true);
        EXPECT_FALSE(placed.view.timeZones()->Item(1)->AdjustDLT());
        // At Sydney's midnight Tokyo is still on the day before: with 2 hours between them the
        // first box reads 24 - 2 = 22, with 1 hour it reads 23.
        EXPECT_EQ(tokyo->Box(0).HourText(), QString::number(24 - ahead));
    }
    // The zone belongs to the whole process. Left on Sydney, it would upset the tests that expect
    // UTC, such as the ruler labels above.
    qputenv("TZ", saved);
    tzset();
}

TEST(DayView, ClickingASlotReportsItsHourAndSelectsIt)
{
    // At 600 pixels the day's 1056 do not fit, so there is a bar to scroll and the clicks below
    // prove that the scroll position is added back.
    PlacedView placed(QSize(460, 600));
    DayView& view = placed.view;
    DayGroup* group = view.Groups()->Add(QStringLiteral("Soup"));
    QList<int> hours;
    QObject::connect(&view, &DayView::HourClicked, [&](DayGroup* clicked, qint16 hour) {
        EXPECT_EQ(clicked, group);
        hours.append(hour);
    });
    view.verticalScrollBar()->setValue(300);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, placed.slotPoint(group, 25));
    // The signal carries the hour and the selection carries the slot: slot 25 begins at 12:30, so
    // the hour is 25 / 2 = 12, while SelectedDay stays 25.
    EXPECT_EQ(hours, QList<int>{12});
    EXPECT_EQ(view.SelectedGroup(), group);
    EXPECT_EQ(view.SelectedDay(), 25);

    QList<float> ys;
    QObject::connect(&view, &DayView::HourRightClicked,
                     [&](DayGroup*, qint16, float, float y) { ys.append(y); });
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(200, 100));
    // The signal's y is on the day's surface, not in the window: 100 plus the 300 scrolled gives
    // 400. Slot 18 begins at -1 + 18 * 22 = 395, so the right click has also selected slot 18, as
    // the next check shows.
    EXPECT_EQ(ys, QList<float>{400});

    // The ruler is no part of the grid.
    EXPECT_EQ(view.SelectedDay(), 18);
    // The ruler is no part of the grid, and the middle button selects nothing: both leave the
    // selection as it was and raise only MouseUp.
    QSignalSpy ups(&view, &DayView::MouseUp);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(40, 100));
    QTest::mouseClick(view.viewport(), Qt::MiddleButton, {}, placed.slotPoint(group, 30));
    // Still the one hour from the first left click: the right click raised its own signal and the
    // two clicks above raised none of this kind.
    EXPECT_EQ(hours.size(), 1);
    EXPECT_EQ(ups.count(), 2);
    EXPECT_EQ(view.SelectedDay(), 18);

    QList<qint16> doubleClicked;
    QObject::connect(&view, &DayView::DblClick, [&](qint16 day) { doubleClicked.append(day); });
    // The first click of a double click selects the slot.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, placed.slotPoint(group, 19));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, placed.slotPoint(group, 19));
    view.ClearSelection();
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(40, 100));
    // A double click reports the selected slot, not the one under the pointer. With the selection
    // cleared and the pointer on the ruler, that is 0.
    EXPECT_EQ(doubleClicked, (QList<qint16>{19, 0}));
}

TEST(DayView, ClickingAnEntrySelectsItAndNotItsGroup)
{
    PlacedView placed;
    DayView& view = placed.view;
    DayGroup* group = view.Groups()->Add(QStringLiteral("Soup"));
    DayItem* entry =
        group->Items()->Add(QStringLiteral("Simmer"), QString(), 0, today(2, 0), today(3, 0));
    // Clicks are matched against the boxes that drawing gives the entries, so the new entry is
    // drawn before the first click.
    view.setRedraw(true);
    QStringList seen;
    QObject::connect(&view, &DayView::ItemClicked, [&](DayGroup* g, DayItem* item) {
        EXPECT_EQ(g, group);
        EXPECT_EQ(item, entry);
        seen << QStringLiteral("item");
    });
    QObject::connect(&view, &DayView::GroupClicked,
                     [&](DayGroup*) { seen << QStringLiteral("group"); });
    QSignalSpy hours(&view, &DayView::HourClicked);
    // Slot 4 begins at 02:00, so the middle of its box lies on the entry.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, placed.slotPoint(group, 4));
    // The order counts: the entry is reported before its group. The slot beneath is not reported
    // at all, and the selection holds the entry alone, with no group and slot 0.
    EXPECT_EQ(seen, (QStringList{"item", "group"}));
    EXPECT_EQ(hours.count(), 0);
    EXPECT_EQ(view.SelectedItem(), entry);
    EXPECT_EQ(view.SelectedGroup(), nullptr);
    EXPECT_EQ(view.SelectedDay(), 0);

    QSignalSpy hovered(&view, &DayView::ItemHovered);
    QTest::mouseMove(view.viewport(), placed.slotPoint(group, 4));
    EXPECT_EQ(hovered.count(), 1);
    EXPECT_TRUE(entry->Hot());
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
    // x 20 is on the ruler, so the entry loses its mark and the pointer its hand shape.
    QTest::mouseMove(view.viewport(), QPoint(20, 200));
    EXPECT_FALSE(entry->Hot());
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);

    // Leaving the view clears the hover marks at the next tick of the hover timer.
    QTest::mouseMove(view.viewport(), placed.slotPoint(group, 4));
    ASSERT_TRUE(entry->Hot());
    ASSERT_TRUE(view.hasHoverTimer());
    // The cursor is moved for real and out of the window, so no mouse move over the view tells it
    // to drop the mark. Only the timer can notice, hence the wait of up to two seconds.
    QCursor::setPos(view.viewport()->mapToGlobal(QPoint(-50, -50)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !entry->Hot(); }, 2000));
}

TEST(DayView, TitleArrowsAnswerTheLeftButtonOnly)
{
    PlacedView placed;
    DayView& view = placed.view;
    view.setShowTitle(true);
    view.setArrows(kvcalctl::ArrowBoth);
    ASSERT_TRUE(view.ArrowShown(1));
    // Arrows are numbered 1 for left and 2 for right, the same numbers ArrowClicked reports.
    const WinRect left = view.ArrowRect(1);
    const WinRect right = view.ArrowRect(2);
    EXPECT_EQ(left.left, 2);
    EXPECT_EQ(right.right, 460 - 8 + 5);
    QList<qint32> arrows;
    QObject::connect(&view, &DayView::ArrowClicked, [&](qint32 arrow) { arrows.append(arrow); });
    const QPoint leftMiddle((left.left + left.right) / 2, (left.top + left.bottom) / 2);
    // The right button goes first on the very spot the left one then uses. Had it been answered,
    // the list would begin with two entries of 1.
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, leftMiddle);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, leftMiddle);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint((right.left + right.right) / 2, leftMiddle.y()));
    EXPECT_EQ(arrows, (QList<qint32>{1, 2}));
    view.setArrows(kvcalctl::ArrowNone);
    EXPECT_FALSE(view.ArrowShown(1));
    EXPECT_FALSE(view.ArrowShown(2));
}

TEST(DayView, RemindersComeOnceAtTheTickAfterTheirTime)
{
    PlacedView placed;
    DayView& view = placed.view;
    DayGroup* shown = view.Groups()->Add(QStringLiteral("Shown"));
    DayGroup* hidden = view.Groups()->Add(QStringLiteral("Hidden"));
    hidden->setVisible(false);
    DayItem* due = shown->Items()->Add(QStringLiteral("Due"), QString(), 0, today(9, 0));
    // The reminder time is independent of the entry's start, so the outcome does not hang on the
    // hour at which the test runs.
    due->setReminderDateTime(QDateTime::currentDateTime().addSecs(-60));
    DayItem* later = shown->Items()->Add(QStringLiteral("Later"), QString(), 0, today(9, 0));
    later->setReminderDateTime(QDateTime::currentDateTime().addSecs(300));
    shown->Items()->Add(QStringLiteral("None"), QString(), 0, today(9, 0));
    DayItem* away = hidden->Items()->Add(QStringLiteral("Away"), QString(), 0, today(9, 0));
    away->setReminderDateTime(QDateTime::currentDateTime().addSecs(-1));
    // An invalid date and time means no reminder, for an all-day entry too.
    view.Events()->Add(QStringLiteral("All day"))->setReminderDateTime(QDateTime());

    QList<DayItem*> reminded;
    QObject::connect(&view, &DayView::ItemReminder,
                     [&](DayGroup*, DayItem* item) { reminded.append(item); });
    ASSERT_TRUE(view.hasMinuteTimer());
    // The tick is called by hand, so nothing waits for a minute to pass. The first call reports
    // what is overdue and disarms it, and the second must add nothing.
    view.minuteTick();
    view.minuteTick();
    // Reported in the order of the groups. Hiding a group does not silence its entries, while the
    // entry due in 300 seconds and the one without a reminder stay out.
    EXPECT_EQ(reminded, (QList<DayItem*>{due, away}));

    view.setShowCurrentTime(false);
    // The same timer serves the time line and the reminders, so turning the line off stops the
    // automatic ticks for both.
    EXPECT_FALSE(view.hasMinuteTimer());
    view.setShowCurrentTime(true);
    EXPECT_TRUE(view.hasMinuteTimer());
}

TEST(DayView, ADisarmedReminderStaysQuietAndAHandlerMayRemoveTheEntryItWasCalledFor)
{
    PlacedView placed;
    DayView& view = placed.view;
    DayGroup* group = view.Groups()->Add(QStringLiteral("Soup"), QString(), QStringLiteral("R1"));
    const QDateTime past = QDateTime::currentDateTime().addSecs(-60);
    DayItem* done = group->Items()->Add(QStringLiteral("Done"), QString(), 0, today(9, 0));
    done->setReminderDateTime(past);
    // There are two ways to disarm a reminder whose time has passed: this call, and setting an
    // invalid date and time as for the next entry. Neither entry may be reported.
    done->ClearReminder();
    DayItem* unset = group->Items()->Add(QStringLiteral("Unset"), QString(), 0, today(9, 0));
    unset->setReminderDateTime(past);
    unset->setReminderDateTime(QDateTime());
    for (const char* caption : {"First", "Second"})
        group->Items()
            ->Add(QString::fromLatin1(caption), QString(), 0, today(9, 0), QVariant(),
                  QString::fromLatin1(caption))
            ->setReminderDateTime(past);

    QStringList reminded;
    QObject::connect(&view, &DayView::ItemReminder, [&](DayGroup* owner, DayItem* item) {
        reminded.append(item->Caption());
        // The handler takes the caption before removing the entry and does not touch the pointer
        // afterwards. The tick must survive its list shrinking under it: stepping on by position
        // alone would skip "Second" once "First" is gone.
        owner->Items()->Remove(item->Key());
    });
    view.minuteTick();
    EXPECT_EQ(reminded, (QStringList{"First", "Second"}));
    // The two disarmed entries are what is left.
    EXPECT_EQ(group->Items()->Count(), 2);
    EXPECT_FALSE(done->HasReminder());
}

// The 50 ms goal is the benchmark's (bench/PlannerDayBench); on a busy machine this test only
// catches a layout that grows out of all proportion.
TEST(DayView, TwoHundredEntriesOfADayAreLaidOutAndPaintedInProportion)
{
    PlacedView placed(QSize(700, 600));
    DayView& view = placed.view;
    QElapsedTimer timer;
    timer.start();
    // Filling with Redraw off leaves the layout and the painting to the single setRedraw(true)
    // below, as a host would do for a large day.
    view.setRedraw(false);
    view.Clear();
    for (int column = 0; column < 4; ++column) {
        DayGroup* group = view.Groups()->Add(QStringLiteral("Recipe %1").arg(column));
        for (int entry = 0; entry < 50; ++entry) {
            // Starts run from 06:00 to 19:45 and lengths from 20 to 69 minutes, so entries overlap
            // in many ways yet stay within the day. The latest end is that of entry 27, 19:45 plus
            // 47 minutes, or 20:32.
            const QDateTime start = today(6 + entry % 14, (entry % 4) * 15);
            group->Items()->Add(QStringLiteral("Step %1").arg(entry), QString(), -1, start,
                                start.addSecs(20 * 60 + entry * 60));
        }
    }
    view.setRedraw(true);
    const QImage picture = view.grab().toImage();
    const qint64 elapsed = timer.elapsed();
    std::printf("[ figure ] 200 entries of a day laid out and painted in %lld ms\n",
                static_cast<long long>(elapsed));
    EXPECT_FALSE(picture.isNull());
    EXPECT_LT(elapsed, 2000);
}

TEST(DayView, TheCurrentTimeLineFollowsTheClock)
{
    PlacedView placed;
    DayView& view = placed.view;
    view.setShowTitle(true);
    view.setShowGroupTitle(true);
    const auto expected = [&] {
        const QTime now = QTime::currentTime();
        // The two titles make a header of 42 pixels, then an hour is two slots, 44 pixels, and the
        // minutes take their share of that. At 09:30 the line is at 42 + 396 + 22 = 460.
        return 42 + 44 * now.hour() + qRound(now.minute() * 44 / 60.0);
    };
    const int before = expected();
    view.minuteTick();
    const int after = expected();
    // The minute may turn while the tick runs, so the line may match the clock as read before or
    // after it.
    EXPECT_TRUE(view.CurrentTimePosition() == before || view.CurrentTimePosition() == after);
}

TEST(DayView, PictureOfAPlannedDay)
{
    DayView view;
    // Everything up to setRedraw(true) is done with painting off, so the view is laid out with its
    // titles, entries and both rulers in place.
    view.resize(720, 560);
    view.setShowTitle(true);
    view.setShowGroupTitle(true);
    view.setShowEvents(true);
    view.setArrows(kvcalctl::ArrowBoth);
    view.setValue(QDateTime(QDate(2026, 12, 24), QTime(8, 0)));
    // Entries are dated on the day given to setValue, not on today as elsewhere, so the picture
    // does not change with the date of the run.
    const auto at = [](int hour, int minute) {
        return QDateTime(QDate(2026, 12, 24), QTime(hour, minute));
    };
    struct Entry
    {
        const char* caption;
        QDateTime start;
        QDateTime end;
        qint32 colour;
    };
    const struct
    {
        const char* title;
        QList<Entry> entries;
    } plan[] = {
        {"Roast chicken",
         {{"Brine the bird", at(9, 0), at(10, 30), kvcalctl::BackColorBlueLight},
          {"Make the stuffing", at(9, 30), at(10, 0), kvcalctl::BackColorGreenLight},
          {"Roast", at(11, 0), at(12, 45), kvcalctl::BackColorOrange}}},
        {"Potato gratin",
         {{"Peel and slice", at(10, 0), at(10, 45), kvcalctl::BackColorYellowLight},
          {"Bake", at(11, 15), at(12, 30), kvcalctl::BackColorOrange}}},
        {"Apple pie",
         {{"Pastry", at(9, 15), at(10, 15), kvcalctl::BackColorViolet},
          {"Filling", at(9, 45), at(10, 30), kvcalctl::BackColorRed},
          {"Chill", at(10, 0), at(11, 0), kvcalctl::BackColorBlue}}},
    };
    for (const auto& recipe : plan) {
        DayGroup* group = view.Groups()->Add(QLatin1String(recipe.title));
        for (const Entry& entry : recipe.entries) {
            DayItem* item = group->Items()->Add(QLatin1String(entry.caption), QString(), -1,
                                                entry.start, entry.end);
            item->setBackColor(quint32(entry.colour));
            item->setNotes(QStringLiteral("Keep an eye on it"));
        }
    }
    view.Events()->Add(QStringLiteral("Christmas Eve dinner for eight"));
    view.timeZones()->Add(view.timeZoneTypes()->Item(QStringLiteral("America/New_York")),
                          QStringLiteral("NY"), true);
    view.setRedraw(true);
    view.show();
    // Scrolls eight hours and one more slot of 22 pixels down, which brings the morning's entries
    // into the window.
    view.verticalScrollBar()->setValue(8 * DayView::kHourHeight + 22);
    QTest::mouseMove(view.viewport(), QPoint(400, 200));

    const QString path = TestSupport::savePicture(view, QStringLiteral("DayView.png"));
    // Read back from the saved file, so a picture that could not be written fails here as a null
    // image.
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    // The two rulers, then the columns.
    EXPECT_EQ(view.timeZones()->Item(2)->Box(0).Rect().Left(), 0);
    // Two rulers of 52 pixels. Item(1) is the first recipe, since the placeholder went when it was
    // added.
    EXPECT_EQ(view.Groups()->Item(1)->Box(0).Rect().Left(), 104);
    // Midnight UTC is 19:00 of the day before in New York on standard time, five hours behind.
    EXPECT_EQ(view.timeZones()->Item(2)->Box(0).HourText(), "19");
}

TEST(DayView, AnEntryRunningPastMidnightIsDrawnInTheLastSlot)
{
    PlacedView placed;
    DayView& view = placed.view;
    DayGroup* group = view.Groups()->Add(QStringLiteral("Bread"));
    // From 23:30 to 02:30 of the next day. Only the half hour in slot 47 belongs to this day, so
    // an end slot taken from the time of day alone would lie above the start.
    DayItem* proofing = group->Items()->Add(QStringLiteral("Proof overnight"), QString(), 0,
                                            today(23, 30), today(23, 30).addSecs(3 * 3600));
    view.setRedraw(true);
    const WinRect box = proofing->InnerRect();
    // A box worked out from that end would have a negative height, and the next check makes sure
    // that it starts no higher than its slot.
    EXPECT_GT(box.height(), 0);
    EXPECT_GE(box.top, group->Box(47).Rect().Top());

    // A selected all-day entry is no selected item of the grid.
    view.Events()->Add(QStringLiteral("Bake day"))->setSelected(true);
    EXPECT_EQ(view.SelectedItem(), nullptr);
    proofing->setSelected(true);
    // Shows that the null above came from the kind of entry, not from a selection that is never
    // reported.
    EXPECT_EQ(view.SelectedItem(), proofing);
}

TEST(DayView, DropsReachTheHostWhileTheDropModeAllowsThem)
{
    PlacedView placed;
    DayView& view = placed.view;
    EXPECT_FALSE(view.viewport()->acceptDrops());
    // The drop mode starts at 0, which makes the viewport turn drags away before any signal is
    // raised. Mode 1 opens it.
    view.setOLEDropMode(1);
    EXPECT_TRUE(view.viewport()->acceptDrops());
    QMimeData data;
    data.setText(QStringLiteral("Roast chicken"));
    QStringList seen;
    QObject::connect(&view, &DayView::OLEDragOver,
                     [&](const QMimeData* over, qint32*, qint16, qint16, float, float, qint16) {
                         seen << QStringLiteral("over ") + over->text();
                     });
    // The effect is passed by pointer so that the handler can answer: what it leaves there decides
    // whether the event counts as accepted.
    QObject::connect(&view, &DayView::OLEDragDrop,
                     [&](const QMimeData* dropped, qint32* effect, qint16, qint16, float x, float) {
                         seen << QStringLiteral("drop ") + dropped->text() + QLatin1Char(' ') +
                                     QString::number(x);
                         *effect = 0;
                     });
    QDragEnterEvent enter(QPoint(120, 80), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and returns when the handlers are done, so the event and the data
    // may live on the stack.
    QApplication::sendEvent(view.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(120, 80), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    // The host refused it by setting the effect to none.
    EXPECT_FALSE(drop.isAccepted());
    // Entering with a drag already raises OLEDragOver once, without a separate move, and the drop
    // reports x in pixels as it was sent.
    EXPECT_EQ(seen, (QStringList{"over Roast chicken", "drop Roast chicken 120"}));
}

// A cook's week as the planner shows it: one group a day, each with meals that overlap, a
// second ruler for another time zone. Overlapping entries of a day sit side by side.
TEST(DayView, PictureOfABusyWeek)
{
    DayView view;
    // The strip of all-day entries is left off, as a new view has it.
    view.resize(900, 560);
    view.setShowTitle(true);
    view.setShowGroupTitle(true);
    view.setValue(QDateTime(QDate(2026, 3, 9), QTime(8, 0)));
    view.timeZones()->Add(view.timeZoneTypes()->Item(QStringLiteral("Europe/Paris")),
                          QStringLiteral("Paris"), true);
    // Both tables are indexed by meal, which goes up to 3 because a day has at most 2 + 2 = 4
    // meals. A longer day needs more rows in both.
    const quint32 colours[] = {kvcalctl::BackColorBlueLight, kvcalctl::BackColorGreenLight,
                               kvcalctl::BackColorOrange, kvcalctl::BackColorViolet};
    const char* meals[] = {"Porridge", "Bake bread", "Soup", "Roast"};
    for (int day = 0; day < 7; ++day) {
        const QDate date = QDate(2026, 3, 9).addDays(day);
        // The C locale keeps the headings the same on any machine, "Mon 9" for the first day.
        DayGroup* group = view.Groups()->Add(QLocale::c().toString(date, QStringLiteral("ddd d")));
        for (int meal = 0; meal < 2 + day % 3; ++meal) {
            // Meals begin an hour apart and last 90 minutes, so each one overlaps the next by half
            // an hour. The days begin at 0, 15, 30 or 45 minutes past, which also tries entries
            // that do not start on a slot.
            const QDateTime start(date, QTime(8 + meal, (day * 15) % 60));
            DayItem* item = group->Items()->Add(QLatin1String(meals[meal]), QString(), -1, start,
                                                start.addSecs(5400));
            item->setBackColor(colours[meal]);
        }
    }
    view.setRedraw(true);
    view.show();
    view.verticalScrollBar()->setValue(7 * DayView::kHourHeight);
    const QImage picture(TestSupport::savePicture(view, QStringLiteral("DayViewWeek.png")));
    ASSERT_FALSE(picture.isNull());

    for (int day = 1; day <= 7; ++day) {
        // Groups count from 1, while the list from NewEnum counts from 0.
        DayGroup* group = view.Groups()->Item(day);
        const QList<DayItem*> entries = group->Items()->NewEnum();
        for (int a = 0; a < entries.size(); ++a) {
            const QRect box = entries[a]->InnerRect().toQRect();
            EXPECT_GT(box.width(), 0) << day << " " << entries[a]->Caption().toStdString();
            EXPECT_GE(box.left(), group->Box(0).Rect().Left());
            // Each pair is compared once. Inner boxes are used because the outer ones of
            // neighbours share a border line and would meet.
            for (int b = a + 1; b < entries.size(); ++b)
                EXPECT_FALSE(box.intersects(entries[b]->InnerRect().toQRect()))
                    << day << " " << entries[a]->Caption().toStdString() << " / "
                    << entries[b]->Caption().toStdString();
        }
    }
}

// A day of 40,000 entries (counted as -25,536 in 16 bits, and minutes to lay out while every
// entry was filed against all the others): 30,000 in one half hour side by side, 10,000 across
// the two hours after it. The whole day is filed, arranged and drawn within a bound generous
// enough for a busy machine, and every count holds.
TEST(DayView, ADayOfFortyThousandEntriesIsLaidOutWholeInLinearTime)
{
    PlacedView placed;
    DayView& view = placed.view;
    QElapsedTimer timer;
    timer.start();
    view.setRedraw(false);
    DayGroup* group = view.Groups()->Add(QStringLiteral("Monday"));
    DayItems* items = group->Items();
    for (int entry = 0; entry < 40000; ++entry) {
        const bool crowded = entry < 30000;
        // Two separate crowds: 09:00 to 09:30 fills slot 18 alone, and 10:00 to 12:00 fills slots
        // 20 to 23. Slot 19 between them stays empty, so the second crowd starts a block of its
        // own.
        const QDateTime start = today(crowded ? 9 : 10, 0);
        items->Add(QStringLiteral("Meal %1").arg(entry), QString(), -1, start,
                   start.addSecs(crowded ? 1800 : 7200));
    }
    view.setRedraw(true);
    const QImage picture = view.grab().toImage();
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(items->Count(), 40000);
    DayItems* crowdedSlot = group->Box(18).SlotItems();
    // Stops the test here when the slot has no list, since the next check goes through the
    // pointer.
    ASSERT_NE(crowdedSlot, nullptr);
    EXPECT_EQ(crowdedSlot->Count(), 30000);
    // The block is as wide as its most crowded slot, with one column for each of the 30,000
    // entries.
    EXPECT_EQ(group->Box(18).BlockSize(), 30000);
    EXPECT_EQ(group->Box(23).SlotItems()->Count(), 10000);
    EXPECT_EQ(items->Item(30000)->Column(), 30000);
    // Entries and columns both count from 1. The last entry is the 10,000th of the second crowd
    // and has column 10,000, not 40,000, because columns begin again once nothing overlaps.
    EXPECT_EQ(items->Item(40000)->Column(), 10000);
}
