/*
 * Checks an explorer-style pane: a scrollable surface showing titled bars, each with a list of
 * items. The pane owns a collection of bars and each bar a collection of items; both are reached
 * by key or by position from 1. Layout is read back through Top and Height, and hit tests and
 * mouse clicks use points computed from those offsets, so painting, layout and input have to
 * agree. Changes made while redraw is off reach the collections at once but the screen only when
 * redraw is switched on again.
 */
#include "ExplorerBar.h"
#include "ExplorerBarItem.h"
#include "ExplorerBarItems.h"
#include "ExplorerBars.h"
#include "vbalExplorerBarCtl.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A pane with the bars a panel builds: a special first bar, a popup item, a bar added after
// the first one.
struct PaneFixture
{
    // Fills the pane with redraw off and shows it once complete. The bars are added as common,
    // other, view but end up as common, view, other.
    PaneFixture()
    {
        pane.resize(200, 400);
        pane.setRedraw(false);
        ExplorerBar* common =
            pane.Bars()->Add(QStringLiteral("barCommon"), QStringLiteral("Tasks"));
        common->setIsSpecial(false);
        common->setState(1);
        // The value 0xB56129 is the item's text colour, which a test reads back through
        // TextColor().
        details = common->Items()->Add(QStringLiteral("itmDetails"), QStringLiteral("Details"), -1,
                                       QString(), 0, 0xB56129, true);
        details->setTag(QStringLiteral("Extra"));
        remove = common->Items()->Add(QStringLiteral("itmDelete"), QStringLiteral("Delete"));
        other = pane.Bars()->Add(QStringLiteral("barOther"), QStringLiteral("Other"));
        work = other->Items()->Add(QStringLiteral("itmWork"), QStringLiteral("Work"));
        work->setIsPopup(true);
        // Passing a bar as the first argument places the new bar directly after it instead of at
        // the end.
        view = pane.Bars()->Add(common, QStringLiteral("barView"), QStringLiteral("View"));
        view->Items()->Add(QStringLiteral("itmList"), QStringLiteral("List"));
        pane.setRedraw(true);
        pane.show();
    }

    // The middle of an item's line, in the pane's coordinates.
    QPoint pointOf(ExplorerBarItem* item) const
    {
        // An item's Top counts from its bar and the bar's Top from the pane, so both are added.
        // Item lines begin 12 pixels inside the bar, so x = 30 hits them for left margins up to
        // 18.
        return {30, item->Bar()->Top() + item->Top() + 10};
    }

    // The pointers below lead into this pane's bars, and the tests stop using them once the bars
    // are cleared.
    vbalExplorerBarCtl pane;
    ExplorerBarItem* details = nullptr;
    ExplorerBarItem* remove = nullptr;
    ExplorerBarItem* work = nullptr;
    ExplorerBar* other = nullptr;
    ExplorerBar* view = nullptr;
};

} // namespace

TEST(ExplorerBar, BarsAndItemsByKeyAndPosition)
{
    PaneFixture fixture;
    ExplorerBars* bars = fixture.pane.Bars();
    ASSERT_EQ(bars->Count(), 3);
    // "barView" was added after "barCommon", so it stands second.
    EXPECT_EQ(bars->Item(2), fixture.view);
    EXPECT_EQ(bars->Item(QStringLiteral("BAROTHER")), fixture.other);
    EXPECT_EQ(bars->Item(QStringLiteral("missing")), nullptr);
    // Positions run from 1 to 3 here, so 0 and 4 are the nearest misses on either side.
    EXPECT_EQ(bars->Item(0), nullptr);
    EXPECT_EQ(bars->Item(4), nullptr);
    // A key already in use, in whatever case, gives nullptr and adds nothing. Unlike the command
    // bars, these collections raise no error for it.
    EXPECT_EQ(bars->Add(QStringLiteral("barcommon"), QStringLiteral("again")), nullptr);

    ExplorerBarItems* items = bars->Item(QStringLiteral("barCommon"))->Items();
    EXPECT_EQ(items->Item(QStringLiteral("itmdetails"))->Tag(), QStringLiteral("Extra"));
    EXPECT_EQ(items->Item(QStringLiteral("itmDetails"))->TextColor(), 0xB56129);
    EXPECT_EQ(items->Item(QStringLiteral("nothing")), nullptr);
    EXPECT_EQ(items->Add(QStringLiteral("itmDelete"), QStringLiteral("twice")), nullptr);
    EXPECT_TRUE(items->Remove(QStringLiteral("itmDelete")));
    EXPECT_FALSE(items->Remove(QStringLiteral("itmDelete")));
    EXPECT_EQ(items->Count(), 1);

    bars->Clear();
    EXPECT_EQ(bars->Count(), 0);
}

TEST(ExplorerBar, OffsetsPlaceBarsAndItemsTopToBottom)
{
    PaneFixture fixture;
    ExplorerBar* common = fixture.details->Bar();
    // The first item starts below the bar's title, so its offset is greater than zero.
    EXPECT_GT(fixture.details->Top(), 0);
    EXPECT_GT(fixture.remove->Top(), fixture.details->Top());
    // At least, not equal, since a gap may separate two bars.
    EXPECT_GE(fixture.view->Top(), common->Top() + common->Height());
    EXPECT_GE(fixture.other->Top(), fixture.view->Top() + fixture.view->Height());
    // The points computed from the offsets hit the items.
    EXPECT_EQ(fixture.pane.itemAt(fixture.pointOf(fixture.work)), fixture.work);
    EXPECT_EQ(fixture.pane.itemAt(fixture.pointOf(fixture.remove)), fixture.remove);

    // Extra spacing moves the following items down.
    const int before = fixture.remove->Top();
    // The new offset is read back at once, with no event processing in between, so Top must not
    // depend on a pending layout.
    fixture.details->setSpacingBefore(3);
    EXPECT_EQ(fixture.remove->Top(), before + 3);
}

TEST(ExplorerBar, TheLeftMarginMovesBarsAndItemsFromTheLeftEdge)
{
    PaneFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.pane));
    // Both heights are taken once before the loop, since the margin moves things sideways only.
    const int line = fixture.pointOf(fixture.work).y();
    const int title = fixture.other->Top() + 5;
    // An item's line starts 12 pixels inside its bar.
    for (const int margin : {12, 6}) {
        fixture.pane.setLeftMargin(margin);
        EXPECT_EQ(fixture.pane.LeftMargin(), margin);
        // With a margin of 12 the item is hit at x = 24 and missed at 23; with 6 the limits are 18
        // and 17.
        EXPECT_EQ(fixture.pane.itemAt({margin + 12, line}), fixture.work) << margin;
        EXPECT_EQ(fixture.pane.itemAt({margin + 11, line}), nullptr) << margin;
        // The column just left of the bar shows the pane's background and the next one the bar's
        // title, so their colours differ exactly at the margin.
        const QImage picture = fixture.pane.widget()->grab().toImage();
        EXPECT_NE(picture.pixelColor(margin - 1, title), picture.pixelColor(margin, title))
            << margin;
    }
}

TEST(ExplorerBar, ClickingAnEnabledItemRaisesItemClick)
{
    PaneFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.pane));
    QSignalSpy clicks(&fixture.pane, &vbalExplorerBarCtl::ItemClick);
    QWidget* surface = fixture.pane.widget();

    // Mouse events go to the scrolled surface inside the pane, which is the widget that receives a
    // user's clicks.
    QTest::mouseClick(surface, Qt::LeftButton, {}, fixture.pointOf(fixture.work));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].value<ExplorerBarItem*>(), fixture.work);

    fixture.remove->setEnabled(false);
    QTest::mouseClick(surface, Qt::LeftButton, {}, fixture.pointOf(fixture.remove));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(2, 2)); // margin, no item
    QTest::mouseClick(surface, Qt::RightButton, {}, fixture.pointOf(fixture.details));
    // Still the one click from before: a disabled item, a spot without an item and the right
    // button each add nothing.
    EXPECT_EQ(clicks.size(), 1);
}

TEST(ExplorerBar, ColoursAndRedraw)
{
    PaneFixture fixture;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.pane));
    // This point lies left of the bars and close to the bottom of the 400-pixel pane, so only
    // background is painted there.
    const QPoint background(3, 390);

    fixture.pane.setRedraw(false);
    fixture.pane.setBackColorStart(0x0000FF); // red
    fixture.pane.setBackColorEnd(0x0000FF);
    fixture.pane.setUseExplorerStyle(false);
    fixture.pane.setGradientBack(false);
    fixture.pane.Bars()->Clear();
    // While drawing is off the pane keeps showing what it showed.
    const QImage frozen = fixture.pane.grab().toImage();
    EXPECT_NE(frozen.pixelColor(background), QColor(Qt::red));
    // The bars are gone already although the picture above still showed the old state.
    EXPECT_EQ(fixture.pane.Bars()->Count(), 0);

    fixture.pane.setRedraw(true);
    // Switching redraw on is enough to bring in every change made meanwhile; no single setter is
    // repeated.
    EXPECT_EQ(fixture.pane.grab().toImage().pixelColor(background), QColor(Qt::red));

    // The explorer style keeps its own look whatever the colours say.
    fixture.pane.setUseExplorerStyle(true);
    EXPECT_NE(fixture.pane.grab().toImage().pixelColor(background), QColor(Qt::red));
}

TEST(ExplorerBar, BarsNarrowWhenTheirItemsNeedAScrollBar)
{
    PaneFixture fixture;
    fixture.pane.resize(200, 120);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.pane));
    for (int i = 0; i < 20; ++i)
        fixture.other->Items()->Add(QStringLiteral("itm%1").arg(i), QStringLiteral("Entry"));
    // Lets the posted layout events run, so that the scroll bar appears before it is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(fixture.pane.verticalScrollBar()->isVisible());
    // The surface is exactly as wide as the viewport, so the scroll bar takes its room from the
    // bars and does not cover them.
    EXPECT_EQ(fixture.pane.widget()->width(), fixture.pane.viewport()->width());
    // Offsets follow the scrolling, so popups still open beside the item.
    ExplorerBarItem* last = fixture.other->Items()->Item(fixture.other->Items()->Count());
    const int before = last->Bar()->Top();
    fixture.pane.verticalScrollBar()->setValue(40);
    // Top is measured from the visible edge, so scrolling down by 40 lowers it by 40, and it may
    // become negative.
    EXPECT_EQ(last->Bar()->Top(), before - 40);
    EXPECT_EQ(fixture.pane.itemAt(fixture.pointOf(fixture.work)), fixture.work);
}
