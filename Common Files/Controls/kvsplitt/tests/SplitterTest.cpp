/*
 * Drives a real Splitter inside a shown form and checks the geometry, properties and signals that
 * result. The checks cover pane layout in both orientations and in the single-pane styles, the
 * choice of panes by tag, dragging the bar, saving to a property bag, and the signals for
 * resizing, painting and clicks. Mouse input goes straight to the drag band or the surface through
 * a helper, and each step takes effect before the next expectation reads it. Lengths are set in
 * twips and compared in pixels, so the expected figures hold only at 15 twips per pixel.
 */
#include "Splitter.h"
#include "PropertyBag.h"
#include "TestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Mouse events sent straight to a widget, so that a drag carries its held button on every move.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint position,
               Qt::MouseButton button = Qt::LeftButton)
{
    // The held buttons describe the state after the event, so a release reports none while a press
    // or move still reports the button. A move names no button as its cause, as Qt does for real
    // moves.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, position, widget->mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the handlers have finished before the next line of a
    // test runs. The local event object relies on this too.
    QApplication::sendEvent(widget, &event);
}

// The parent owns the returned child. A null tag leaves the property unset, which makes the child
// a candidate by creation order alone.
QWidget* childWithTag(QWidget* parent, const char* tag)
{
    auto* child = new QWidget(parent);
    if (tag)
        child->setProperty("tag", QString::fromLatin1(tag));
    return child;
}

class SplitterTest : public ::testing::Test
{
protected:
    SplitterTest()
    {
        form.resize(900, 700);
        splitter = new Splitter(&form);
        // Qt reports a child as visible only when its ancestors are shown, so the feedback bar
        // checks during a drag need the form on screen.
        form.show();
    }

    // Twips in whole pixels at the test screen's 15 twips per pixel.
    static int px(double twips) { return int(std::nearbyint(twips / 15)); }

    // The form owns the splitter through Qt parentage and deletes it, so the raw pointer below
    // needs no delete.
    QWidget form;
    Splitter* splitter;
    // Members are built before the constructor body runs, so the recorder already exists when the
    // Splitter is created.
    TestSupport::MessageRecorder messages;
};

TEST_F(SplitterTest, NewControlTakesHalfItsCreationSizeAsBarPositions)
{
    // Stops the test here if the scale differs, because the pixel sizes below are worked out from
    // it.
    ASSERT_DOUBLE_EQ(splitter->twipsPerPixelX(), 15.0);
    EXPECT_EQ(splitter->size(), QSize(189, 148)); // 2835 x 2220 twips
    EXPECT_EQ(splitter->SplitterTop(), 1110);
    EXPECT_EQ(splitter->SplitterLeft(), 1418); // 1417.5 to the even neighbour
    EXPECT_EQ(splitter->SplitterWidth(), 60);
    EXPECT_EQ(splitter->MinHorizontalSize(), 300);
    EXPECT_EQ(splitter->Version(), QStringLiteral("1.0.7"));
}

TEST_F(SplitterTest, DoublePaneLeavesOneAndAHalfBarWidthsBetweenThePanes)
{
    QWidget* first = childWithTag(splitter, nullptr);
    QWidget* second = childWithTag(splitter, nullptr);
    splitter->setSplitterOrientation(Splitter::vbuVertical);
    splitter->Size(11070, 3000);
    splitter->setSplitterLeft(7000);

    // Pane 0 ends half a bar width before the position, 7000 - 30 = 6970, and pane 1 starts a
    // whole width after it, 7000 + 60 = 7060. The gap is 90 twips. Each edge is rounded by itself:
    // 6970 / 15 = 464.67 gives 465 pixels, and 7060 / 15 = 470.67 gives 471.
    EXPECT_EQ(first->geometry(), QRect(0, 0, px(6970), 200));
    EXPECT_EQ(second->geometry(), QRect(px(7060), 0, px(4010), 200));
    // The band and the feedback bar cover 6980 to 7080 twips.
    EXPECT_EQ(splitter->hitBand()->geometry(), QRect(px(6980), 0, px(100), 200));
    // Outside a drag the feedback bar is hidden but still laid out exactly over the band.
    EXPECT_EQ(splitter->feedbackBar()->geometry(), splitter->hitBand()->geometry());
    EXPECT_FALSE(splitter->feedbackBar()->isVisible());
}

TEST_F(SplitterTest, HorizontalDoublePaneStacksThePanes)
{
    QWidget* upper = childWithTag(splitter, nullptr);
    QWidget* lower = childWithTag(splitter, nullptr);
    splitter->Size(6000, 3000);
    splitter->setSplitterTop(1500);
    // The same arithmetic on the vertical axis: 1500 - 30 = 1470 twips is 98 pixels, the lower
    // pane starts at 1560, or 104 pixels, and its 1440 twips (96 pixels) reach the full height of
    // 200.
    EXPECT_EQ(upper->geometry(), QRect(0, 0, 400, px(1470)));
    EXPECT_EQ(lower->geometry(), QRect(0, px(1560), 400, px(1440)));
    EXPECT_EQ(splitter->hitBand()->geometry(), QRect(0, px(1480), 400, px(100)));
    EXPECT_EQ(splitter->hitBand()->cursor().shape(), Qt::SplitVCursor);

    // With a border the panes sit inside it.
    splitter->setBorderStyle(Splitter::FixedSingle);
    EXPECT_EQ(upper->pos(), QPoint(1, 1));
}

TEST_F(SplitterTest, ABorderedControlLaysOutInsideItsBorder)
{
    QWidget* first = childWithTag(splitter, nullptr);
    QWidget* second = childWithTag(splitter, nullptr);
    splitter->Size(6000, 3000);
    splitter->setBorderStyle(Splitter::FixedSingle);
    // The border takes one pixel on each side, so nothing laid out may touch the outermost row or
    // column.
    const QRect inside = splitter->rect().adjusted(1, 1, -1, -1);
    for (int orientation : {Splitter::vbuHorizontal, Splitter::vbuVertical}) {
        splitter->setSplitterOrientation(orientation);
        for (QWidget* element : {first, second, splitter->hitBand(), splitter->feedbackBar()})
            EXPECT_TRUE(inside.contains(element->geometry()))
                << orientation << " " << element->geometry().right() << ","
                << element->geometry().bottom();
    }
    // The far pane reaches the border on the far side.
    EXPECT_EQ(second->geometry().right(), inside.right());
    // The loop ends in the vertical orientation, where pane 1 fills both the remaining width and
    // the whole inner height, so its right and bottom edges can be checked together.
    EXPECT_EQ(second->geometry().bottom(), inside.bottom());
}

TEST_F(SplitterTest, TagsChooseThePanesCaseSensitivelyAndOrderFillsTheRest)
{
    splitter->setSplitterOrientation(Splitter::vbuVertical);
    splitter->Size(6000, 3000);
    splitter->setSplitterLeft(3000);
    QWidget* a = childWithTag(splitter, nullptr);
    // The tag outranks creation order: this second child becomes pane 0, and the untagged first
    // child fills the free place as pane 1, starting at 3000 + 60 = 3060 twips.
    QWidget* b = childWithTag(splitter, "Pane0");
    QWidget* c = childWithTag(splitter, nullptr);
    c->setGeometry(5, 5, 7, 7);
    // The children were added after the last property change, so a layout has to be asked for
    // before their geometry means anything.
    splitter->Refresh();
    EXPECT_EQ(b->geometry().left(), 0);
    EXPECT_EQ(b->width(), px(2970));
    EXPECT_EQ(a->geometry().left(), px(3060));
    EXPECT_EQ(c->geometry(), QRect(5, 5, 7, 7)); // a third control is never moved

    // Being a local object, this splitter is destroyed before the form and detaches itself from
    // it, so it is not deleted twice.
    Splitter single(&form);
    single.setSplitterOrientation(Splitter::vbuVertical);
    single.Size(6000, 3000);
    single.setSplitterLeft(3000);
    QWidget* only = childWithTag(&single, "Pane1");
    single.Refresh();
    EXPECT_EQ(only->geometry().left(), px(3060)); // pane 1, and there is no pane 0

    Splitter caseDiffers(&form);
    caseDiffers.setSplitterOrientation(Splitter::vbuVertical);
    caseDiffers.Size(6000, 3000);
    caseDiffers.setSplitterLeft(3000);
    QWidget* upper = childWithTag(&caseDiffers, nullptr);
    QWidget* lower = childWithTag(&caseDiffers, "pane0");
    caseDiffers.Refresh();
    EXPECT_EQ(upper->geometry().left(), 0);
    EXPECT_EQ(lower->geometry().left(), px(3060)); // not a tag match: second in order
}

TEST_F(SplitterTest, DragAppliesOnReleaseWithinTheMinimumSizes)
{
    QWidget* first = childWithTag(splitter, nullptr);
    childWithTag(splitter, nullptr);
    splitter->setSplitterOrientation(Splitter::vbuVertical);
    splitter->Size(9000, 3000); // 600 x 200 pixels
    splitter->setSplitterLeft(4500);
    QWidget* band = splitter->hitBand();
    QSignalSpy downs(splitter, &Splitter::MouseDown);
    QSignalSpy ups(splitter, &Splitter::MouseUp);
    QList<float> downPosition;
    // The signal passes pointers, so the values are copied while the handler runs. The spy alone
    // would keep only the pointers.
    QObject::connect(splitter, &Splitter::MouseDown, [&](qint16*, qint16*, float* x, float* y) {
        downPosition = {*x, *y};
    });

    // Pixel (3, 10) of the band is 3 * 15 = 45 and 10 * 15 = 150 twips.
    sendMouse(band, QEvent::MouseButtonPress, QPoint(3, 10));
    EXPECT_TRUE(splitter->feedbackBar()->isVisible());
    EXPECT_EQ(downPosition, (QList<float>{45, 150})); // relative to the band, in twips
    // 500 pixels are 7500 twips, which would take the bar from 4500 to 12000, well past the
    // control's width of 9000. The upper bound, 9000 - 300 = 8700, therefore decides the result.
    sendMouse(band, QEvent::MouseMove, QPoint(3 + 500, 10));
    // Stopped at W - MinHorizontalSize; the bar's leading edge 20 twips before it.
    EXPECT_EQ(splitter->feedbackBar()->x(), px(9000 - 300 - 20));
    EXPECT_EQ(first->width(), px(4470)); // panes wait for the release
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(3 + 500, 10));

    EXPECT_FALSE(splitter->feedbackBar()->isVisible());
    EXPECT_EQ(splitter->SplitterLeft(), 9000 - 300);
    EXPECT_EQ(first->width(), px(8700 - 30));
    EXPECT_EQ(downs.size(), 1);
    EXPECT_EQ(ups.size(), 1);

    // A press and release without moving keeps a position inside the range, and pulls one
    // outside it back in.
    splitter->setSplitterLeft(200);
    // The setter accepted 200 although the minimum is 300. The range is enforced by the drag, so
    // even a press and release on one spot moves the bar to 300.
    sendMouse(band, QEvent::MouseButtonPress, QPoint(2, 2));
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(2, 2));
    EXPECT_EQ(splitter->SplitterLeft(), 300);
    // Repeating the click at 300, the lower bound itself, must not shift the bar by the offset of
    // the press within the band.
    sendMouse(band, QEvent::MouseButtonPress, QPoint(2, 2));
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(2, 2));
    EXPECT_EQ(splitter->SplitterLeft(), 300);
}

TEST_F(SplitterTest, EdgeStylesLayOutOnlyPaneZeroAndFixTheBar)
{
    QWidget* first = childWithTag(splitter, nullptr);
    QWidget* second = childWithTag(splitter, nullptr);
    splitter->Size(6000, 3000);
    ASSERT_EQ(splitter->SplitterOrientation(), Splitter::vbuHorizontal);
    // An arbitrary geometry that no layout would produce, so a later change to it would show that
    // pane 1 had been laid out.
    second->setGeometry(1, 2, 3, 4);

    splitter->setStyle(Splitter::vbuSinglePaneRight);
    // The style overrides the horizontal orientation set before, since a bar on the left or right
    // edge can only be vertical.
    EXPECT_EQ(splitter->SplitterOrientation(), Splitter::vbuVertical);
    EXPECT_EQ(splitter->SplitterLeft(), 6000 - 60);
    EXPECT_EQ(first->geometry(), QRect(0, 0, px(5940 - 30), 200));
    EXPECT_EQ(second->geometry(), QRect(1, 2, 3, 4));

    splitter->setStyle(Splitter::vbuSinglePaneLeft);
    EXPECT_EQ(splitter->SplitterLeft(), 0);
    // With the bar at 0 the pane starts one bar width in, at 60 twips, and takes the remaining
    // 5940, or 396 pixels.
    EXPECT_EQ(first->geometry(), QRect(px(60), 0, px(6000 - 60), 200));
}

TEST_F(SplitterTest, OrientationAgainstASinglePaneStyleIsRefusedWithABox)
{
    splitter->setStyle(Splitter::vbuSinglePaneLeft);
    splitter->setSplitterOrientation(Splitter::vbuHorizontal);
    // An assertion that ends the test, because first() on an empty list is not allowed.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().caption, QStringLiteral("vbuSplitter"));
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("Cannot Set Orientation to Horizontal while the Style property is "
                             "set to vbSinglePaneLeft or vbuSinglePaneRight"));
    EXPECT_EQ(splitter->SplitterOrientation(), Splitter::vbuVertical);
    // Setting the orientation that the style already requires raises no further box.
    splitter->setSplitterOrientation(Splitter::vbuVertical);
    EXPECT_EQ(messages.messages().size(), 1);

    splitter->setStyle(Splitter::vbuSinglePaneBottom);
    splitter->setSplitterOrientation(Splitter::vbuVertical);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_TRUE(messages.messages().last().text.startsWith(
        QStringLiteral("Cannot Set Orientation to Vertical while")));
    EXPECT_EQ(splitter->SplitterOrientation(), Splitter::vbuHorizontal);
}

TEST_F(SplitterTest, RightEdgeDragMovesTheControlsOwnEdgeOnRelease)
{
    childWithTag(splitter, nullptr);
    splitter->move(30, 15); // 450, 225 twips
    splitter->Size(3000, 3000);
    splitter->setStyle(Splitter::vbuSinglePaneRight);
    ASSERT_EQ(splitter->SplitterLeft(), 2940);
    QWidget* band = splitter->hitBand();

    sendMouse(band, QEvent::MouseButtonPress, QPoint(2, 5));
    // While the edge is dragged the bar is a child of the form, so its coordinates are the form's:
    // its top equals the control's 15 pixels, and its x includes the control's left of 450 twips.
    EXPECT_EQ(splitter->feedbackBar()->parentWidget(), &form); // drawn outside the control
    EXPECT_EQ(splitter->feedbackBar()->y(), 15);
    sendMouse(band, QEvent::MouseMove, QPoint(2 + 100, 5));
    EXPECT_EQ(splitter->feedbackBar()->x(), px(450 + 2940 + 1500 - 20));
    EXPECT_EQ(splitter->width(), 200); // nothing moves before the release
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(2 + 100, 5));

    EXPECT_EQ(splitter->SplitterLeft(), 2940 + 1500);
    // The bar stays on the right edge, so the width follows the position: 2940 + 1500 + 60 = 4500
    // twips, or 300 pixels.
    EXPECT_EQ(splitter->width(), px(4440 + 60));
    EXPECT_EQ(splitter->feedbackBar()->parentWidget(), splitter);
    EXPECT_FALSE(splitter->feedbackBar()->isVisible());

    // The far bound: 240 twips short of the form's outer width (its frame included).
    sendMouse(band, QEvent::MouseButtonPress, QPoint(2, 5));
    // 5000 pixels are 75000 twips, more than the qint16 property can hold, so the value read back
    // must come from the bound. SplitterLeft counts from the control's own left edge, hence the
    // 450 subtracted below.
    sendMouse(band, QEvent::MouseMove, QPoint(2 + 5000, 5));
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(2 + 5000, 5));
    EXPECT_EQ(splitter->SplitterLeft(), form.frameGeometry().width() * 15 - 240 - 450);
}

TEST_F(SplitterTest, LeftEdgeDragMovesTheLeftEdgeAndKeepsTheRightOne)
{
    childWithTag(splitter, nullptr);
    splitter->move(30, 15);
    splitter->Size(3000, 3000);
    splitter->setStyle(Splitter::vbuSinglePaneLeft);
    QWidget* band = splitter->hitBand();
    sendMouse(band, QEvent::MouseButtonPress, QPoint(3, 5));
    sendMouse(band, QEvent::MouseMove, QPoint(3 - 10, 5));
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(3 - 10, 5));
    // Moving 10 pixels left takes the left edge from 30 to 20 and widens the control from 200 to
    // 210, so the right edge stays at 230. The bar remains at 0 within the control.
    EXPECT_EQ(splitter->geometry(), QRect(20, 15, 210, 200));
    EXPECT_EQ(splitter->SplitterLeft(), 0);

    // Never past the form's left edge.
    sendMouse(band, QEvent::MouseButtonPress, QPoint(3, 5));
    sendMouse(band, QEvent::MouseMove, QPoint(3 - 100, 5));
    sendMouse(band, QEvent::MouseButtonRelease, QPoint(3 - 100, 5));
    // From 20 the left edge stops at 0 instead of going to -80, and the width of 230 again keeps
    // the right edge in place.
    EXPECT_EQ(splitter->geometry(), QRect(0, 15, 230, 200));
}

TEST_F(SplitterTest, SavedPropertiesLeaveOutDefaultsButAlwaysKeepStyle)
{
    // Zero counts as the default for this property, so it is not written. Style is written even at
    // its default of 0.
    splitter->setSplitterTop(0);
    splitter->setSplitterWidth(90);
    kvcmctl1::PropertyBag bag;
    splitter->WriteProperties(bag);
    EXPECT_TRUE(bag.contains(QStringLiteral("Style")));
    EXPECT_FALSE(bag.contains(QStringLiteral("SplitterTop")));
    EXPECT_FALSE(bag.contains(QStringLiteral("BackColor")));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("SplitterWidth")).toInt(), 90);

    Splitter restored(&form);
    restored.ReadProperties(bag);
    // With no entry in the bag, the restored control keeps its own starting value, 2220 / 2,
    // rather than the 0 set on the saved one.
    EXPECT_EQ(restored.SplitterTop(), 1110); // half the height at creation
    EXPECT_EQ(restored.SplitterWidth(), 90);
    EXPECT_EQ(restored.SplitterLeft(), splitter->SplitterLeft());
}

TEST_F(SplitterTest, ResizeIsRaisedTwicePerSizeChangeAndOncePerLayout)
{
    QSignalSpy resizes(splitter, &Splitter::Resize);
    splitter->Size(4500, 3000);
    // A size change raises the signal twice, while a property change that only lays out again
    // raises it once. Clearing the spy keeps the two counts apart.
    EXPECT_EQ(resizes.size(), 2);
    resizes.clear();
    splitter->setSplitterWidth(90);
    EXPECT_EQ(resizes.size(), 1);
}

TEST_F(SplitterTest, PaintLaysOutOnlyWhenTheNumberOfChildrenChanged)
{
    QSignalSpy resizes(splitter, &Splitter::Resize);
    // grab() renders the widget at once, which runs its paint handler without waiting for the
    // event loop.
    splitter->grab();
    EXPECT_EQ(resizes.size(), 0);
    QWidget* child = childWithTag(splitter, nullptr);
    splitter->grab();
    EXPECT_EQ(resizes.size(), 1);
    EXPECT_EQ(child->pos(), QPoint(0, 0));
    // The child count is the same as at the previous paint, so this one must not lay out again.
    splitter->grab();
    EXPECT_EQ(resizes.size(), 1);
}

TEST_F(SplitterTest, ClicksOnTheSurfaceAreRaisedButNotOnTheBand)
{
    splitter->Size(3000, 3000);
    splitter->Refresh();
    QSignalSpy clicks(splitter, &Splitter::Click);
    QSignalSpy doubleClicks(splitter, &Splitter::DblClick);
    // This is the order in which Qt delivers a double click: press, release, double click,
    // release. The last release must not count as a second Click.
    sendMouse(splitter, QEvent::MouseButtonPress, QPoint(5, 5));
    sendMouse(splitter, QEvent::MouseButtonRelease, QPoint(5, 5));
    sendMouse(splitter, QEvent::MouseButtonDblClick, QPoint(5, 5));
    sendMouse(splitter, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(doubleClicks.size(), 1);

    sendMouse(splitter->hitBand(), QEvent::MouseButtonPress, QPoint(1, 1));
    sendMouse(splitter->hitBand(), QEvent::MouseButtonRelease, QPoint(1, 1));
    // The band raises MouseDown and MouseUp for its presses but no Click, so the count is
    // unchanged.
    EXPECT_EQ(clicks.size(), 1);
}

} // namespace
