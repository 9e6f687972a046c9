/*
 * Drives the week view as a host and a user would: it sets properties, moves the real pointer,
 * sends clicks and drops, and compares signals, geometry and painted pixels. Most pointer tests
 * start from ShownWeek, which shows the week around a fixed Wednesday at a known size, then use
 * moveTo and middleOf to aim at a cell. Two ways of counting meet here: cell() takes positions
 * from 0, while the day data such as DateItems and DateText is numbered from 1. Entries have no
 * usable rectangle until the view has been drawn, so tests grab it before reading one.
 */
#include "WeekView.h"
#include "DayItem.h"
#include "TestSupport.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QCursor>
#include <QDragMoveEvent>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// With Monday first, this date's week runs from 9 to 15 March and the date itself sits at position
// 2.
const QDate kWednesday(2026, 3, 11);

QDateTime wednesdayAt(int hour, int minute)
{
    return QDateTime(kWednesday, QTime(hour, minute));
}

// A view as the hosts set it up, showing the week of kWednesday.
struct ShownWeek
{
    WeekView view;

    explicit ShownWeek(QSize size = QSize(401, 300))
    {
        view.resize(size);
        view.setValue(wednesdayAt(9, 0));
        view.show();
    }
    // Counts from 0 like cell(). At the default size cell 0 has the inner area {1, 1, 199, 99}, so
    // its middle is (100, 50).
    QPoint middleOf(int position) const
    {
        const WinRect inner = view.cell(position).Inner;
        return QPoint((inner.left + inner.right) / 2, (inner.top + inner.bottom) / 2);
    }
    // grab() renders the view anew, so the colour reflects the view's current state and needs no
    // wait for a paint event.
    QColor pixel(QPoint point) { return view.grab().toImage().pixelColor(point); }
};

// The pointer goes there for real, since the hover timer reads where it is, and the view is
// told of the movement.
void moveTo(QWidget& widget, QPoint point)
{
    QCursor::setPos(widget.mapToGlobal(point));
    QCoreApplication::processEvents();
    // Sent in addition to the real movement, so that the view gets its event even where the
    // platform delivers none for setPos.
    QTest::mouseMove(&widget, point);
}

} // namespace

TEST(WeekView, SevenCellsShareTheirOutlines)
{
    WeekView view;
    view.resize(401, 300);
    view.show();
    // Three cells stand on the left, two full and two half-height ones on the right. Right and
    // bottom are exclusive, and neighbours overlap by one pixel: cell 0 ends at 100 and cell 1
    // starts at 99, so row 99 is the outline of both.
    const WinRect expected[] = {
        {0, 0, 200, 100},    {0, 99, 200, 200},    {0, 199, 200, 300},   {199, 0, 401, 100},
        {199, 99, 401, 200}, {199, 199, 401, 250}, {199, 249, 401, 300},
    };
    for (int position = 0; position < 7; ++position) {
        EXPECT_EQ(view.cell(position).Bounds, expected[position]) << position;
        // The inner area leaves out the one-pixel outline on all four sides.
        EXPECT_EQ(view.cell(position).Inner, expected[position].inflated(-1, -1));
    }
    // An odd third: the half-height cells meet at the same row.
    view.resize(40, 15);
    // A height of 15 gives thirds of 5, and the last one is halved at 10 + 2.5 = 12.5, which
    // rounds half to even to 12. One pixel less is 11.5, which rounds to 12 too, so the usual
    // overlap of one pixel vanishes here.
    EXPECT_EQ(view.cell(5).Bounds.bottom, 12);
    EXPECT_EQ(view.cell(6).Bounds.top, 12);
}

TEST(WeekView, TheTitleBarMovesTheCellsAndCarriesTheArrows)
{
    WeekView view;
    view.resize(401, 300);
    view.show();
    view.setShowTitle(true);
    view.setArrows(kvcalctl::ArrowBoth);
    // The title takes rows 0 to 19 and the cells start at 21.
    EXPECT_EQ(view.cell(0).Bounds.top, 21);
    EXPECT_EQ(view.titleRect(), (WinRect{0, 0, 401, 20}));
    EXPECT_TRUE(view.arrow(1).Shown);
    EXPECT_EQ(view.arrow(1).HitRect, (WinRect{2, 5, 12, 15}));
    // The left arrow's tip lies at (7, 10) and its base at x = 10, inside a larger square that
    // takes the clicks. The right arrow's tip is measured from the far edge: 401 - 8 = 393.
    EXPECT_EQ(view.arrow(1).Region, QPolygon({QPoint(7, 10), QPoint(10, 7), QPoint(10, 13)}));
    EXPECT_EQ(view.arrow(2).Region.at(0), QPoint(401 - 8, 10));

    view.setArrows(kvcalctl::ArrowRight);
    EXPECT_FALSE(view.arrow(1).Shown);
    EXPECT_TRUE(view.arrow(2).Shown);
    view.setArrows(kvcalctl::ArrowBoth);
    view.setShowTitle(false);
    // The arrows live in the title bar, so hiding it hides them although both are still asked for.
    EXPECT_FALSE(view.arrow(1).Shown);
    EXPECT_FALSE(view.arrow(2).Shown);
}

TEST(WeekView, TheShownWeekHoldsValueFromTheFirstDayOfTheWeek)
{
    WeekView view;
    view.setValue(wednesdayAt(14, 30));
    // Wednesday minus two days is Monday the 9th. The time of day of Value, 14:30, is carried
    // along to the first and last day, so compare dates and not whole times when only the day
    // matters.
    EXPECT_EQ(view.FirstDay(), QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
    EXPECT_EQ(view.LastDay(), QDateTime(QDate(2026, 3, 15), QTime(14, 30)));
    EXPECT_EQ(view.cell(2).Date, wednesdayAt(14, 30));
    EXPECT_EQ(view.cell(2).WeekdayNumber, 3);
    // ToDay, in contrast, has no time of day and stands at midnight.
    EXPECT_EQ(view.ToDay().time(), QTime(0, 0));

    view.setFirstDayOfWeek(kvcalctl::FirstDaySunday);
    EXPECT_EQ(view.FirstDay().date(), QDate(2026, 3, 8));
    view.setValue(QDateTime(QDate(2026, 3, 15), QTime(8, 0))); // a Sunday
    // A Sunday opens its own week when Sunday comes first; with Monday first the same date would
    // close the week of the 9th.
    EXPECT_EQ(view.FirstDay().date(), QDate(2026, 3, 15));

    view.setFirstDayOfWeek(kvcalctl::FirstDayUseSystem);
    // The system's first day differs between machines, so the test asks the locale and then checks
    // only that the seven days enclose Value.
    EXPECT_EQ(view.FirstDay().date().dayOfWeek(), QLocale::system().firstDayOfWeek());
    EXPECT_LE(view.FirstDay(), view.Value());
    EXPECT_GE(view.LastDay(), view.Value());
    EXPECT_EQ(view.FirstDay().daysTo(view.LastDay()), 6);
}

TEST(WeekView, ValueAlwaysRaisesChangedAndIgnoresWhatIsNoDate)
{
    WeekView view;
    QSignalSpy changed(&view, &WeekView::Changed);
    view.setValue(wednesdayAt(9, 0));
    view.setValue(wednesdayAt(9, 0));
    // Setting the same value again raises Changed too, so a handler that sets Value itself would
    // call itself without end.
    EXPECT_EQ(changed.count(), 2);
    // Text that cannot be read as a date is ignored: no signal, and the old value stays.
    view.setValue(QVariant(QStringLiteral("soon")));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(view.Value(), wednesdayAt(9, 0));
}

TEST(WeekView, DayDataBelongsToThePositionUntilCleared)
{
    WeekView view;
    view.setValue(wednesdayAt(9, 0));
    view.setDateText(2, QStringLiteral("Soup"));
    view.setDateTag(7, QStringLiteral("42"));
    DayItems* items = view.DateItems(3);
    items->Add(QStringLiteral("Dinner"));
    // Asking again gives the same collection, so the pointer can be kept.
    EXPECT_EQ(view.DateItems(3), items);
    // Numbers that match no day address the first one.
    view.setDateText(0, QStringLiteral("first"));
    EXPECT_EQ(view.DateText(1), QStringLiteral("first"));
    EXPECT_EQ(view.DateText(8), QStringLiteral("first"));

    view.setValue(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    // The data hangs on the position and not on the date, so moving to April leaves March's texts,
    // tags and entries in place until they are cleared.
    EXPECT_EQ(view.DateText(2), QStringLiteral("Soup"));
    EXPECT_EQ(view.DateTag(7), QStringLiteral("42"));
    EXPECT_EQ(view.DateItems(3)->Count(), 1);
    // Changing the first day renumbers the cells; the data stays at its position.
    view.setFirstDayOfWeek(kvcalctl::FirstDaySunday);
    EXPECT_EQ(view.DateText(2), QStringLiteral("Soup"));

    view.ClearWeekday(9);
    // A number that matches no day leaves day 2 untouched.
    EXPECT_EQ(view.DateText(2), QStringLiteral("Soup"));
    view.ClearWeekday(2);
    EXPECT_EQ(view.DateText(2), QString());
    view.Clear();
    EXPECT_EQ(view.DateTag(7), QString());
    // Clear empties the collection but keeps the object, so pointers taken earlier remain valid.
    EXPECT_EQ(view.DateItems(3), items);
    EXPECT_EQ(items->Count(), 0);
    // With no day selected the answer is 0 and the argument is left alone; 99 is no weekday, so
    // any write to it would show.
    qint16 weekday = 99;
    EXPECT_EQ(view.SelectedDay(&weekday), 0);
    EXPECT_EQ(weekday, 99);
}

TEST(WeekView, OnlyWhatDiffersFromTheDefaultsIsWritten)
{
    WeekView view;
    QVariantMap written = view.writeProperties();
    // The two fonts are taken out so that the comparison covers the remaining properties alone.
    written.remove(QStringLiteral("TitleFont"));
    written.remove(QStringLiteral("WeekdayFont"));
    // A new control's window drops nothing, while the bag's default is a manual
    // drop.
    EXPECT_EQ(written, (QVariantMap{{QStringLiteral("OLEDropMode"), qint16(0)}}));

    view.setTitleText(QStringLiteral("From... to..."));
    view.setShowTitle(true);
    view.setTodayColor(12640511);
    WeekView copy;
    copy.readProperties(view.writeProperties());
    EXPECT_EQ(copy.TitleText(), QStringLiteral("From... to..."));
    EXPECT_TRUE(copy.ShowTitle());
    EXPECT_EQ(copy.TodayColor(), 12640511u);
    // A missing entry reads as 1, as the empty bag below shows, so 0 has to be written or the copy
    // would come back with a different drop mode.
    EXPECT_EQ(copy.OLEDropMode(), 0);

    WeekView fromEmpty;
    fromEmpty.readProperties({});
    EXPECT_EQ(fromEmpty.OLEDropMode(), 1);
    EXPECT_EQ(fromEmpty.FirstDayOfWeek(), kvcalctl::FirstDayMonday);
    EXPECT_EQ(fromEmpty.Caption(), QString());
}

TEST(WeekView, PointingAtADayHighlightsItAndShowsTheHand)
{
    ShownWeek week;
    QSignalSpy highlighted(&week.view, &WeekView::DayHighlighted);
    // Taken before the pointer arrives, to prove further down that the cell really changed colour.
    const QColor back = week.pixel(week.middleOf(0));
    moveTo(week.view, week.middleOf(0));
    ASSERT_GE(highlighted.count(), 1);
    // Monday is the 9th, so the first argument is the day of the month.
    EXPECT_EQ(highlighted.last()[0].value<qint16>(), 9);
    // The position, not the weekday number.
    EXPECT_EQ(highlighted.last()[1].value<qint32>(), 0);
    EXPECT_EQ(week.view.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(week.pixel(week.middleOf(0)), kvcalctl::PaintColor(week.view.HoverColor()));
    EXPECT_NE(back, week.pixel(week.middleOf(0)));

    // The shared outline belongs to no cell.
    const int before = highlighted.count();
    // Row 99 is the top of cell 1 and the last row of cell 0. Both inner areas leave it out, so
    // the pointer there hits neither, raises no signal and loses the hand.
    moveTo(week.view, QPoint(week.view.cell(1).Bounds.left + 50, week.view.cell(1).Bounds.top));
    EXPECT_EQ(highlighted.count(), before);
    EXPECT_NE(week.view.cursor().shape(), Qt::PointingHandCursor);
}

TEST(WeekView, AClickSelectsTheDayAndReportsItTwice)
{
    ShownWeek week;
    DayItem* dinner = week.view.DateItems(3)->Add(QStringLiteral("Dinner"), QString(), -1);
    week.view.grab(); // the entries get their boxes when drawn
    QStringList events;
    QObject::connect(&week.view, &WeekView::DayClicked, [&](qint16 day, qint32 weekday) {
        // Here the second argument is the weekday number, 3 for position 2, unlike in
        // DayHighlighted, which passes the position.
        events << QStringLiteral("day %1/%2").arg(day).arg(weekday);
    });
    QObject::connect(&week.view, &WeekView::ItemClicked, [&](qint16, qint32, DayItem* item) {
        events << QStringLiteral("item ") + item->Caption();
    });
    QObject::connect(&week.view, &WeekView::MouseDown, [&]() { events << "down"; });
    QObject::connect(&week.view, &WeekView::MouseUp, [&]() { events << "up"; });

    const WinRect box = dinner->Rect();
    const QPoint onEntry(box.left + 2, box.top + 2);
    moveTo(week.view, onEntry);
    // Moving onto the entry is enough to select it; no button has been pressed yet.
    EXPECT_EQ(week.view.SelectedItem(), dinner);
    QTest::mouseClick(&week.view, Qt::LeftButton, {}, onEntry);
    // One click raises DayClicked before MouseDown and again after MouseUp, with ItemClicked in
    // between. A host that acts on DayClicked has to bear being called twice.
    EXPECT_EQ(events, (QStringList{"day 11/3", "down", "item Dinner", "up", "day 11/3"}));
    EXPECT_EQ(week.view.Value().date(), kWednesday);
    qint16 weekday = 0;
    // The day of the month is returned, and the weekday number goes into the argument.
    EXPECT_EQ(week.view.SelectedDay(&weekday), 11);
    EXPECT_EQ(weekday, 3);
    // A red frame marks the selected day.
    const WinRect inner = week.view.cell(2).Inner;
    // The bottom is exclusive, so bottom - 1 is the last row inside the outline, where the frame
    // runs.
    EXPECT_EQ(week.pixel(QPoint(inner.left + 30, inner.bottom - 1)), QColor(255, 0, 0));

    // Moving to an empty part of the cell leaves no entry under the pointer.
    moveTo(week.view, week.middleOf(2) + QPoint(0, 30));
    EXPECT_EQ(week.view.SelectedItem(), nullptr);
}

// An entry under the pointer is the selected one, also after an earlier day's entry was
// clicked: the menu a press opens acts on it.
TEST(WeekView, TheEntryUnderThePointerIsSelectedWhateverWasClickedBefore)
{
    ShownWeek week;
    DayItem* lunch = week.view.DateItems(1)->Add(QStringLiteral("Lunch"), QString(), -1);
    DayItem* dinner = week.view.DateItems(5)->Add(QStringLiteral("Dinner"), QString(), -1);
    week.view.grab();
    const auto inside = [](DayItem* item) {
        const WinRect box = item->Rect();
        return QPoint(box.left + 2, box.top + 2);
    };
    // The click is sent without moving the pointer first: the press itself selects the entry under
    // it.
    QTest::mouseClick(&week.view, Qt::RightButton, {}, inside(lunch));
    ASSERT_EQ(week.view.SelectedItem(), lunch);
    // No button is involved here, so the selection must follow the pointer alone, from day 1 to
    // day 5.
    moveTo(week.view, inside(dinner));
    EXPECT_EQ(week.view.SelectedItem(), dinner);
}

TEST(WeekView, TheSecondaryButtonSelectsOnPressAndArrowsAnswerOnlyThePrimary)
{
    ShownWeek week;
    week.view.setShowTitle(true);
    week.view.setArrows(kvcalctl::ArrowBoth);
    QSignalSpy days(&week.view, &WeekView::DayClicked);
    QSignalSpy downs(&week.view, &WeekView::MouseDown);
    QSignalSpy arrows(&week.view, &WeekView::ArrowClicked);

    moveTo(week.view, week.middleOf(4));
    QTest::mousePress(&week.view, Qt::RightButton, {}, week.middleOf(4));
    // The secondary button reports the day once, on the press, and the release adds nothing. Value
    // has already moved to Friday the 13th at that point, so a menu opened by the press sees the
    // new day.
    EXPECT_EQ(days.count(), 1);
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(week.view.Value().date(), QDate(2026, 3, 13));
    QTest::mouseRelease(&week.view, Qt::RightButton, {}, week.middleOf(4));
    EXPECT_EQ(days.count(), 1);

    // The tip of the right arrow at the default width of 401.
    const QPoint right(401 - 8, 10);
    moveTo(week.view, right);
    EXPECT_EQ(week.view.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&week.view, Qt::RightButton, {}, right);
    EXPECT_EQ(arrows.count(), 0);
    QTest::mouseClick(&week.view, Qt::LeftButton, {}, right);
    ASSERT_EQ(arrows.count(), 1);
    EXPECT_EQ(arrows[0][0].value<qint32>(), kvcalctl::ArrowRight);
    week.view.setArrows(kvcalctl::ArrowNone);
    // The same spot without arrows: the count must stay at 1.
    QTest::mouseClick(&week.view, Qt::LeftButton, {}, right);
    EXPECT_EQ(arrows.count(), 1);
}

TEST(WeekView, ADoubleClickOutsideEveryDayReportsNoDay)
{
    ShownWeek week;
    week.view.setShowTitle(true);
    QSignalSpy doubles(&week.view, &WeekView::DblClick);
    // Row 5 lies in the title bar, above every cell.
    moveTo(week.view, QPoint(100, 5));
    QTest::mouseDClick(&week.view, Qt::LeftButton, {}, QPoint(100, 5));
    ASSERT_EQ(doubles.count(), 1);
    // Day 0 and weekday -1 together stand for no day; -1 is needed because 0 is a valid position
    // elsewhere.
    EXPECT_EQ(doubles[0][0].value<qint16>(), 0);
    EXPECT_EQ(doubles[0][1].value<qint32>(), -1);
}

TEST(WeekView, LeavingTheViewClearsItsHoverMarks)
{
    ShownWeek week;
    const QPoint middle = week.middleOf(1);
    moveTo(week.view, middle);
    const QColor hover = kvcalctl::PaintColor(week.view.HoverColor());
    ASSERT_EQ(week.pixel(middle), hover);
    // Only the pointer moves and no mouse event is sent, so the view has to notice through its
    // hover timer. That takes a moment, hence the wait of up to two seconds.
    QCursor::setPos(week.view.mapToGlobal(QPoint(-50, -50)));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return week.pixel(middle) != hover; }, 2000));
    // A second round shows that the watch starts again after it has cleared the marks once.
    moveTo(week.view, middle);
    ASSERT_EQ(week.pixel(middle), hover);
    QCursor::setPos(week.view.mapToGlobal(QPoint(-50, -50)));
    EXPECT_TRUE(QTest::qWaitFor([&]() { return week.pixel(middle) != hover; }, 2000));
}

TEST(WeekView, NothingIsPaintedWhileRedrawIsOff)
{
    ShownWeek week;
    const QPoint middle = week.middleOf(6);
    const QColor before = week.pixel(middle);
    week.view.setRedraw(false);
    // 255 is pure red, since red is the lowest byte, so a stray repaint would be easy to see.
    week.view.setBackColor(255);
    week.view.setTodayColor(255);
    moveTo(week.view, middle);
    EXPECT_EQ(week.pixel(middle), before);
    week.view.setRedraw(true);
    // What changed meanwhile was remembered, not lost: switching redraw on paints the hover that
    // began while it was off.
    EXPECT_EQ(week.pixel(middle), kvcalctl::PaintColor(week.view.HoverColor()));
}

TEST(WeekView, ACellShowsItsEntriesInsteadOfItsText)
{
    ShownWeek week;
    week.view.setDateText(1, QStringLiteral("Only text"));
    week.view.setDateText(2, QStringLiteral("Hidden text"));
    DayItems* items = week.view.DateItems(2);
    DayItem* first = items->Add(QStringLiteral("Breakfast"), QString(), -1);
    DayItem* second = items->Add(QStringLiteral("Lunch"), QString(), -1);
    week.view.grab();
    const WinRect cell = week.view.cell(1).Bounds;
    // The first entry starts 5 pixels in and 22 below the cell's top, under the day's title strip.
    // The next one begins exactly where it ends.
    EXPECT_EQ(first->Rect().left, cell.left + 5);
    EXPECT_EQ(first->Rect().top, cell.top + 22);
    EXPECT_EQ(second->Rect().top, first->Rect().bottom);
}

TEST(WeekView, ABusyWeekShowsEveryDaysMeals)
{
    ShownWeek week(QSize(640, 420));
    // Off while the week is filled; it has to be on again before the picture is taken, or the
    // picture would miss the changes.
    week.view.setRedraw(false);
    week.view.setShowTitle(true);
    week.view.setArrows(kvcalctl::ArrowBoth);
    week.view.setTitleText(QStringLiteral("March 9 to March 15"));
    week.view.setWeekdayUnderline(true);
    week.view.setTodayColor(12640511);
    const QStringList meals{QStringLiteral("Porridge & berries"), QStringLiteral("Lentil soup"),
                            QStringLiteral("Roast chicken"), QStringLiteral("Apple pie")};
    const quint32 colours[] = {kvcalctl::BackColorBlue, kvcalctl::BackColorGreen,
                               kvcalctl::BackColorOrange, kvcalctl::BackColorRed};
    for (int day = 1; day <= 7; ++day) {
        // This day gets a text and no entries, to have both kinds of cell in one picture; the
        // check below skips it.
        if (day == 4) {
            week.view.setDateText(day, QStringLiteral("Fasting day"));
            continue;
        }
        DayItems* items = week.view.DateItems(day);
        // Gives two to four meals: day 1 has 1 + 2 = 3, day 2 has 4 and day 3 has 2. Four is also
        // the length of both lists, so a larger count would read past the end of the colours.
        for (int meal = 0; meal < (day % 3) + 2; ++meal) {
            const QDateTime start = week.view.cell(day - 1).Date.addSecs(3600 * (7 + 3 * meal));
            DayItem* item = items->Add(meals[meal], QString(), -1, start, start.addSecs(5400));
            item->setBackColor(colours[meal]);
        }
    }
    week.view.setRedraw(true);
    const QImage picture(TestSupport::savePicture(week.view, QStringLiteral("WeekView.png")));
    ASSERT_FALSE(picture.isNull());

    // Every entry got a line of its own below its day's title strip, and its caption is drawn.
    const QColor back = kvcalctl::PaintColor(week.view.BackColor());
    for (int day = 1; day <= 7; ++day) {
        if (day == 4)
            continue;
        const WinRect cell = week.view.cell(day - 1).Bounds;
        // Starts below the title strip and moves to the bottom of each entry in turn, so a gap or
        // an overlap fails at the entry where it occurs.
        int bottom = cell.top + 22;
        for (DayItem* item : week.view.DateItems(day)->NewEnum()) {
            EXPECT_EQ(item->Rect().top, bottom);
            bottom = item->Rect().bottom;
            bool inked = false;
            for (int x = item->Rect().left; x < item->Rect().right && !inked; ++x) {
                for (int y = item->Rect().top; y < item->Rect().bottom && !inked; ++y)
                    inked = picture.pixelColor(x, y) != back &&
                            picture.pixelColor(x, y) != kvcalctl::PaintColor(12640511);
            }
            EXPECT_TRUE(inked) << item->Caption().toStdString();
        }
    }
}

TEST(WeekView, EntryIconsComeOnlyFromAnImageList)
{
    ShownWeek week;
    vbalImageList images;
    QPixmap green(16, 16);
    green.fill(Qt::green);
    images.AddPixmap(green);
    DayItem* item = week.view.DateItems(1)->Add(QStringLiteral("Salad"), QString(), 0);
    // Grabs first, so that the entry's rectangle is up to date when it is read. Eight pixels in
    // from its corner falls within the 16 by 16 icon.
    const auto iconPixel = [&]() {
        const QImage picture = week.view.grab().toImage();
        return picture.pixelColor(item->Rect().left + 8, item->Rect().top + 8);
    };
    // The entry asks for icon 0, but no list has been set yet, so nothing is drawn for it.
    EXPECT_NE(iconPixel(), QColor(Qt::green));
    week.view.setImageList(QVariant::fromValue<QObject*>(&images));
    EXPECT_EQ(iconPixel(), QColor(Qt::green));
    // A bare number or another object leaves the entries without icons.
    week.view.setImageList(QVariant(0));
    EXPECT_NE(iconPixel(), QColor(Qt::green));
    // This is a valid object of the wrong kind, so the view has to check the type and not just for
    // null.
    week.view.setImageList(QVariant::fromValue<QObject*>(&week.view));
    EXPECT_NE(iconPixel(), QColor(Qt::green));
}

TEST(WeekView, DropsReachTheHostWhoseAnswerTheWindowKeeps)
{
    ShownWeek week;
    week.view.setOLEDropMode(1);
    EXPECT_TRUE(week.view.acceptDrops());
    // Captured by reference, so changing it later changes what the host answers; 0 refuses the
    // drop.
    qint32 answer = 0;
    QString dropped;
    QObject::connect(&week.view, &WeekView::OLEDragOver,
                     [&](const QMimeData*, qint32* effect, qint16*, qint16*, float*, float*,
                         qint16*) { *effect = answer; });
    QObject::connect(&week.view, &WeekView::OLEDragDrop,
                     [&](const QMimeData* data, qint32* effect, qint16*, qint16*, float*, float*) {
                         dropped = data->text();
                         *effect = 1;
                     });
    QMimeData data;
    data.setText(QStringLiteral("Roast chicken"));
    QDragMoveEvent refused(week.middleOf(2), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                           {});
    // The events are sent straight to the view, with no real drag, which keeps the outcome
    // independent of the window system.
    QApplication::sendEvent(&week.view, &refused);
    EXPECT_FALSE(refused.isAccepted());

    answer = 1; // copy
    QDragEnterEvent accepted(week.middleOf(2), Qt::CopyAction | Qt::MoveAction, &data,
                             Qt::LeftButton, {});
    QApplication::sendEvent(&week.view, &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    // Both copy and move are offered, so the copy can only come from the host's answer of 1.
    EXPECT_EQ(accepted.dropAction(), Qt::CopyAction);

    QDropEvent drop(QPointF(week.middleOf(2)), Qt::CopyAction | Qt::MoveAction, &data,
                    Qt::LeftButton, {});
    QApplication::sendEvent(&week.view, &drop);
    EXPECT_EQ(dropped, QStringLiteral("Roast chicken"));
    // The effect that the host sets while handling the drop is passed back to the source in the
    // same way.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}
