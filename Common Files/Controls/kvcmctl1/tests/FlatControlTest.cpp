/*
 * Attaches a FlatControl to an ordinary combo box or text box and checks what it does to it: the
 * frame and button it paints, the moved text box, the hover state, the drop-down signals and the
 * balloon of an empty list. Window supplies both widgets on a shown window, with the pointer
 * parked away from them. Each test creates its FlatControl after the Window, so it is destroyed
 * before the widget it decorates. Pixel positions are worked out from the widget's size and the
 * style's scroll bar width, since the button's width depends on the style.
 */
#include "FlatControl.h"
#include "KvError.h"
#include "TipWindow.h"
#include "Tooltip.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using kvcmctl1::FlatControl;

namespace {

struct Window
{
    // Must come first: the two widgets below are constructed with its address as their parent, and
    // it deletes them.
    QWidget window;
    QComboBox* combo;
    QLineEdit* edit;

    Window() : combo(new QComboBox(&window)), edit(new QLineEdit(&window))
    {
        window.resize(300, 120);
        combo->setGeometry(20, 20, 150, 22);
        edit->setGeometry(20, 60, 150, 22);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A spot covered by neither widget: both span x 20 to 169, with the combo at y 20 to 41
        // and the text box at y 60 to 81.
        QCursor::setPos(window.mapToGlobal(QPoint(290, 110)));
    }

    QImage comboPicture() { return combo->grab().toImage(); }
};

// True if the outermost pixels on all four sides have the colour; the first one that differs ends
// the search.
bool outerRingIs(const QImage& image, const QColor& colour)
{
    const int w = image.width(), h = image.height();
    for (int x = 0; x < w; ++x)
        if (image.pixelColor(x, 0) != colour || image.pixelColor(x, h - 1) != colour)
            return false;
    for (int y = 0; y < h; ++y)
        if (image.pixelColor(0, y) != colour || image.pixelColor(w - 1, y) != colour)
            return false;
    return true;
}

} // namespace

TEST(FlatControl, AnObjectWithoutAWindowRaisesTheWrongObjectError)
{
    FlatControl flat;
    QObject notAControl;
    try {
        flat.Attach(&notAControl);
        // Reached if Attach returns normally. FAIL leaves the test at once, so the checks after
        // the catch block are then skipped.
        FAIL() << "no error raised";
    } catch (const KvError& error) {
        // The literal is too large for a signed 32-bit number, so the cast turns it into the
        // negative value that number() is compared with.
        EXPECT_EQ(error.number(), qint32(0x80040419u));
        EXPECT_EQ(error.source(), "kvcmctl1.cFlatControl");
        EXPECT_EQ(error.description(), "Incorrect control type passed to 'Attach' parameter - "
                                       "must be a control with a hWnd property.");
    }
    // A refused Attach leaves nothing attached.
    EXPECT_EQ(flat.decoratedWidget(), nullptr);
}

TEST(FlatControl, ATextBoxIsMovedAndShrunkOnEveryAttach)
{
    Window shown;
    FlatControl flat;
    flat.Attach(shown.edit);
    // Two pixels go on each side to make room for the frame: 20 + 2 = 22 and 150 - 4 = 146.
    EXPECT_EQ(shown.edit->geometry(), QRect(22, 62, 146, 18));
    flat.Attach(shown.edit);
    // Attach starts from the present geometry and not from the first one, so a second call on the
    // same box takes off two more pixels per side.
    EXPECT_EQ(shown.edit->geometry(), QRect(24, 64, 142, 14));
}

TEST(FlatControl, ATextBoxGetsAFlatFrameAroundIt)
{
    Window shown;
    FlatControl flat;
    flat.Attach(shown.edit);
    QCoreApplication::processEvents();
    // The frame lies outside the shrunken text box, which now starts at 22, 62, so the window has
    // to be grabbed and not the box.
    const QImage window = shown.window.grab().toImage();
    // The outer ring is the frame colour of the unfocused style (window background).
    EXPECT_EQ(window.pixelColor(20, 60), kvcmctl1::toQColor(kvcmctl1::COLOR_WINDOW));
    shown.edit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.window.grab().toImage().pixelColor(20, 60),
              kvcmctl1::toQColor(kvcmctl1::COLOR_HIGHLIGHT));
}

TEST(FlatControl, TheOuterRingOfAComboIsBlackInEveryStyleAndState)
{
    for (int style : {0, 1, 2}) {
        for (bool enabled : {true, false}) {
            // A new window for each of the six combinations, so a combo is attached once and
            // starts out enabled.
            Window shown;
            shown.combo->addItem("one");
            FlatControl flat;
            flat.setFlatStyle(style);
            flat.Attach(shown.combo);
            shown.combo->setEnabled(enabled);
            EXPECT_TRUE(outerRingIs(shown.comboPicture(), Qt::black)) << style << enabled;
        }
    }
}

TEST(FlatControl, ADisabledComboInStyleOneShowsTheDisabledFrame)
{
    Window shown;
    // No style is set, so this runs with the one a new FlatControl starts with.
    FlatControl flat;
    flat.Attach(shown.combo);
    shown.combo->setEnabled(false);
    const QImage picture = shown.comboPicture();
    const int w = picture.width(), h = picture.height();
    EXPECT_EQ(picture.pixelColor(1, h / 2),
              kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE)); // inner ring
    // Near the button's right edge and above the arrow, so the plain fill is what gets read.
    EXPECT_EQ(picture.pixelColor(w - 5, 4), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE)); // button
    // The arrow: five pixels in button shadow on the button's middle row less one.
    const int thumb = shown.combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Two pixels of frame lie right of the button. With a combo of 150 by 22 and a scroll bar
    // width of 16, left is 150 - 2 - 16 = 132, cx is 132 + 16 / 2 = 140 and cy is 2 + 18 / 2 = 11.
    const int left = w - 2 - thumb;
    const int cx = left + (w - 2 - left) / 2, cy = 2 + (h - 4) / 2;
    for (int x = cx - 2; x <= cx + 2; ++x)
        EXPECT_EQ(picture.pixelColor(x, cy - 1), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNSHADOW));
    // The arrow's tip, two rows below its five-pixel top row: with the numbers above, 140, 12
    // under columns 138 to 142 of row 10.
    EXPECT_EQ(picture.pixelColor(cx, cy + 1), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNSHADOW));
}

TEST(FlatControl, ARightToLeftComboHasItsButtonAtTheLeft)
{
    Window shown;
    shown.combo->setLayoutDirection(Qt::RightToLeft);
    FlatControl flat;
    flat.Attach(shown.combo);
    shown.combo->setEnabled(false); // a flat button-face button with a shadow arrow
    const QImage picture = shown.comboPicture();
    const int thumb = shown.combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The button is measured from the frame's 2 pixels up to the scroll bar width. With a width of
    // 16 that gives cx = 2 + 14 / 2 = 9.
    const int cx = 2 + (thumb - 2) / 2, cy = 2 + (picture.height() - 4) / 2;
    EXPECT_EQ(picture.pixelColor(cx, cy - 1), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNSHADOW));
}

TEST(FlatControl, HoverHighlightsAnUnfocusedComboUntilThePointerLeaves)
{
    Window shown;
    FlatControl flat;
    flat.Attach(shown.combo);
    // Gives the focus to the other widget, so that a highlight on the combo can come from hovering
    // alone.
    shown.edit->setFocus();
    ASSERT_FALSE(shown.combo->hasFocus());
    QCursor::setPos(shown.combo->mapToGlobal(QPoint(30, 10)));
    QTest::mouseMove(shown.combo, QPoint(30, 10));
    // Sent by hand, so the hover does not depend on the platform producing an Enter event for a
    // simulated move.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(shown.combo, &enter);
    EXPECT_TRUE(flat.isHovering());
    // The button takes the hot fill; the outermost ring stays black.
    const QPoint inButton(shown.combo->width() - 5, 4);
    // Computed from the current system colours, so the expected fill follows the colour scheme of
    // the machine.
    const QColor hot = kvcmctl1::toQColor(
        kvcmctl1::BlendColor(kvcmctl1::COLOR_HIGHLIGHT, kvcmctl1::COLOR_WINDOW, 70));
    EXPECT_EQ(shown.comboPicture().pixelColor(inButton), hot);
    QCursor::setPos(shown.window.mapToGlobal(QPoint(290, 110)));
    // No Leave event is sent; the wait gives the FlatControl time to notice that the pointer has
    // gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !flat.isHovering(); }));
    EXPECT_EQ(shown.comboPicture().pixelColor(inButton),
              kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE));
}

TEST(FlatControl, DropDownAndDropUpFollowTheList)
{
    Window shown;
    shown.combo->addItem("one");
    FlatControl flat;
    flat.Attach(shown.combo);
    QSignalSpy downs(&flat, &FlatControl::DropDown);
    QSignalSpy ups(&flat, &FlatControl::DropUp);
    shown.combo->showPopup();
    EXPECT_EQ(downs.count(), 1);
    EXPECT_TRUE(flat.DroppedDown());
    shown.combo->hidePopup();
    // DropUp may arrive after hidePopup has returned, so events are processed until it does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ups.count() == 1; }));
    EXPECT_FALSE(flat.DroppedDown());
}

TEST(FlatControl, AnEmptyComboShowsItsBalloonUnderItWhenDroppedDown)
{
    Window shown;
    FlatControl flat;
    flat.Attach(shown.combo, true, true, "Nothing here", "The list is empty.");
    // The pointer is used further down, so a missing tooltip must end the test here.
    ASSERT_NE(flat.tooltip(), nullptr);
    QSignalSpy downs(&flat, &FlatControl::DropDown);
    QSignalSpy ups(&flat, &FlatControl::DropUp);
    // An empty list does not open; the click that asked for it counts as the drop-down.
    QTest::mouseClick(shown.combo, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(downs.count(), 1);
    EXPECT_TRUE(flat.DroppedDown());
    TipWindow* tip = flat.tooltip()->tipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    // The point just under the combo's lower left corner; the balloon is expected 14 pixels below
    // it.
    const QPoint corner = shown.combo->mapToGlobal(QPoint(0, shown.combo->height()));
    EXPECT_EQ(tip->pos(), QPoint(corner.x(), corner.y() + 14));
    // With no list open there is no popup to close, so a click elsewhere in the window is what
    // ends the drop-down.
    QTest::mouseClick(&shown.window, Qt::LeftButton, {}, QPoint(250, 100));
    EXPECT_EQ(ups.count(), 1);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(flat.DroppedDown());

    // Once the combo has an item its list really opens, and the same balloon window must stay
    // hidden.
    shown.combo->addItem("one");
    shown.combo->showPopup();
    EXPECT_FALSE(tip->isVisible());
    shown.combo->hidePopup();
}
