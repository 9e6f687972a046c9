/*
 * Drives a PaneSelector with synthetic mouse events and checks its mask, its signals and the
 * pixels of grabbed images. The fixture lays the selector over a plain sibling widget inside a
 * shown host and parks the cursor clear of it, so a test starts idle. Presses are checked straight
 * after the event is sent. The hover test also moves the real cursor and runs the event loop until
 * the selector's state follows.
 */
#include "PaneSelector.h"
#include "PropertyBag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Delivery is synchronous: the widget's handlers have finished when this returns, so callers can
// check state and signal counts on the next line.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButton button)
{
    // Follows Qt's rules for real events: a move has no causing button, and a release names its
    // button while the set of held buttons is already without it.
    QMouseEvent event(type, position, widget->mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QColor colourOf(qint32 rgb)
{
    return kvcmctl1::toQColor(kvcmctl1::OleColor(rgb));
}

class PaneSelectorTest : public ::testing::Test
{
protected:
    // The host owns both children, so nothing is deleted here. The selector is created after the
    // widget beneath, which puts it on top in the stacking order.
    PaneSelectorTest()
    {
        host.resize(300, 200);
        beneath = new QWidget(&host);
        beneath->setGeometry(0, 0, 300, 200);
        selector = new PaneSelector(&host);
        selector->setGeometry(10, 40, 200, 22);
        host.show();
        // The selector covers x 10 to 209 and y 40 to 61 of the host, so this point lies outside
        // it and a stray pointer cannot start a hover.
        QCursor::setPos(host.mapToGlobal(QPoint(290, 190)));
    }

    // Two pixels in from the corner is past the one-pixel edge of the button and short of the
    // arrow, whose columns begin 7 pixels in and whose rows begin 8 pixels in.
    QPoint buttonFacePoint() const { return selector->buttonRect().topLeft() + QPoint(2, 2); }

    QWidget host;
    QWidget* beneath;
    PaneSelector* selector;
};

TEST_F(PaneSelectorTest, OnlyTheRingAndTheButtonPartBelongToTheSelector)
{
    // For a selector of 200 by 22 the button keeps 2 pixels clear on three sides: left is 200 - 18
    // - 2 = 180, and the height is 22 - 4 = 18.
    EXPECT_EQ(selector->buttonRect(), QRect(200 - 20, 2, 18, 18));
    const QRegion mask = selector->mask();
    EXPECT_TRUE(mask.contains(QPoint(0, 10)));
    EXPECT_TRUE(mask.contains(QPoint(100, 21)));
    EXPECT_TRUE(mask.contains(QPoint(185, 10)));
    EXPECT_FALSE(mask.contains(QPoint(100, 10)));
    // childAt honours masks, so a point in the cut-out finds the sibling. Host coordinates add the
    // selector's offset of 10, 40.
    EXPECT_EQ(host.childAt(QPoint(10 + 100, 40 + 10)), beneath); // the row beneath shows through
    EXPECT_EQ(host.childAt(QPoint(10 + 185, 40 + 10)), selector);

    selector->setLayoutDirection(Qt::RightToLeft);
    // The width grows by one pixel so that a real resize follows the change of direction; the
    // button then sits 2 pixels from the left edge.
    selector->resize(201, 22);
    EXPECT_EQ(selector->buttonRect(), QRect(2, 2, 18, 18));
}

TEST_F(PaneSelectorTest, PressOnTheButtonPartClicksAtOnceWithEitherButton)
{
    QSignalSpy clicks(selector, &PaneSelector::Click);
    sendMouse(selector, QEvent::MouseButtonPress, QPoint(100, 0), Qt::LeftButton); // the ring
    EXPECT_EQ(clicks.size(), 0);

    sendMouse(selector, QEvent::MouseButtonPress, buttonFacePoint(), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1); // before the release
    EXPECT_TRUE(selector->isPressed());
    // The expected face is computed from the selector's current colours, so the check holds
    // whatever the system palette is.
    const qint32 pressedFace =
        kvcmctl1::BlendColor(selector->BorderColor(), selector->BackColor(), 192);
    EXPECT_EQ(selector->grab().toImage().pixelColor(buttonFacePoint()), colourOf(pressedFace));
    sendMouse(selector, QEvent::MouseButtonRelease, buttonFacePoint(), Qt::LeftButton);
    EXPECT_FALSE(selector->isPressed());

    // The right button counts like the left and brings the total to 2; the middle button leaves it
    // there.
    sendMouse(selector, QEvent::MouseButtonPress, buttonFacePoint(), Qt::RightButton);
    EXPECT_EQ(clicks.size(), 2);
    sendMouse(selector, QEvent::MouseButtonRelease, buttonFacePoint(), Qt::RightButton);
    sendMouse(selector, QEvent::MouseButtonPress, buttonFacePoint(), Qt::MiddleButton);
    EXPECT_EQ(clicks.size(), 2);

    // A disabled widget still receives the sent event, but QWidget drops mouse events before the
    // press handler runs.
    selector->setEnabledProperty(false);
    sendMouse(selector, QEvent::MouseButtonPress, buttonFacePoint(), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(PaneSelectorTest, HoverLightsTheButtonAndThePollClearsItAfterLeaving)
{
    // The cursor has to be in place before the move is sent, because the poll follows the real
    // pointer and would otherwise clear the hover again.
    QCursor::setPos(selector->mapToGlobal(buttonFacePoint()));
    sendMouse(selector, QEvent::MouseMove, buttonFacePoint(), Qt::NoButton);
    // These must stop the test on failure: had the hover never begun, the waits below for it to
    // end would succeed at once.
    ASSERT_TRUE(selector->isHot());
    ASSERT_TRUE(selector->isTracking());
    const qint32 hotFace =
        kvcmctl1::BlendColor(selector->BorderColor(), selector->BackColor(), 128);
    const QImage hot = selector->grab().toImage();
    EXPECT_EQ(hot.pixelColor(buttonFacePoint()), colourOf(hotFace));
    EXPECT_EQ(hot.pixelColor(selector->buttonRect().topLeft()),
              kvcmctl1::toQColor(selector->BorderColor()));

    // Onto the ring: the hot look goes within one poll, tracking stays.
    QCursor::setPos(selector->mapToGlobal(QPoint(50, 0)));
    // qWaitFor keeps the event loop running so that the poll can fire, and returns as soon as the
    // condition holds, or fails after 500 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !selector->isHot(); }, 500));
    EXPECT_TRUE(selector->isTracking());
    // Away from the control: tracking ends and the poll stops.
    QCursor::setPos(host.mapToGlobal(QPoint(290, 190)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !selector->isTracking(); }, 500));
    const QImage idle = selector->grab().toImage();
    EXPECT_EQ(idle.pixelColor(buttonFacePoint()), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE));
    EXPECT_EQ(idle.pixelColor(selector->buttonRect().topLeft()),
              kvcmctl1::toQColor(kvcmctl1::COLOR_BTNSHADOW));
}

TEST_F(PaneSelectorTest, ArrowIsNinePixelsInTheForeColourAroundTheCentre)
{
    // Colour values carry red in the lowest byte.
    selector->setForeColor(0x0000FF); // red, drawn at the next Draw
    selector->Refresh();
    const QImage image = selector->grab().toImage();
    const QRect button = selector->buttonRect();
    // For the button at 180, 2 the centre is 189, 11, so the arrow has five pixels on row 10,
    // three on row 11 and one on row 12.
    const int cx = button.left() + button.width() / 2;
    const int cy = button.top() + button.height() / 2;
    const QList<QPoint> arrow = {{cx - 2, cy - 1}, {cx - 1, cy - 1}, {cx, cy - 1},
                                 {cx + 1, cy - 1}, {cx + 2, cy - 1}, {cx - 1, cy},
                                 {cx, cy},         {cx + 1, cy},     {cx, cy + 1}};
    for (const QPoint& point : arrow)
        EXPECT_EQ(image.pixelColor(point), QColor(Qt::red)) << point.x() << "," << point.y();
    // Pixels just outside the slope keep a filled block from passing as an arrow.
    EXPECT_NE(image.pixelColor(cx - 2, cy), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(cx - 1, cy + 1), QColor(Qt::red));
}

TEST_F(PaneSelectorTest, OnlyTheBorderColourRedrawsAtOnce)
{
    const QPoint ring(100, 0);
    QSignalSpy changes(selector, &PaneSelector::propertyChanged);
    selector->setForeColor(0x00FF00);
    selector->setBackColor(0xFF0000);
    const QImage before = selector->grab().toImage();
    EXPECT_EQ(before.pixelColor(buttonFacePoint()), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE));

    selector->setBorderColor(0x00FFFF); // yellow
    EXPECT_EQ(selector->grab().toImage().pixelColor(ring), QColor(Qt::yellow));
    selector->setBorderColor(0x00FFFF); // unchanged: no report
    // One report each for the text colour, the background and the first border colour.
    EXPECT_EQ(changes.size(), 3);
}

TEST_F(PaneSelectorTest, SavedColoursAndVersion)
{
    kvcmctl1::PropertyBag restored;
    selector->WriteProperties(restored);
    // Values equal to their default are left out of the bag.
    EXPECT_TRUE(restored.values().isEmpty()); // a restored control holds the saved defaults

    selector->InitProperties(); // a control placed for the first time: button colours
    kvcmctl1::PropertyBag placed;
    selector->WriteProperties(placed);
    EXPECT_EQ(placed.ReadProperty(QStringLiteral("BackColor")).toUInt(),
              quint32(kvcmctl1::COLOR_BTNFACE));
    EXPECT_EQ(placed.ReadProperty(QStringLiteral("ForeColor")).toUInt(),
              quint32(kvcmctl1::COLOR_BTNTEXT));
    EXPECT_FALSE(placed.contains(QStringLiteral("BorderColor")));

    // Being a local, this selector is destroyed before the host, and so detaches itself from its
    // parent in time.
    PaneSelector other(&host);
    other.ReadProperties(placed);
    EXPECT_EQ(other.BackColor(), quint32(kvcmctl1::COLOR_BTNFACE));
    // Three dot-separated numbers without leading zeros: 1.0.12 matches, 1.02.3 does not.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^(0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)$"))
            .match(selector->Version())
            .hasMatch());
}

} // namespace
