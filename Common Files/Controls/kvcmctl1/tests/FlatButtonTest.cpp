/*
 * Drives a FlatButton through its properties and through keyboard and mouse input, then judges it
 * by the pixels it paints and by how often its Click and propertyChanged signals fire. Some tests
 * use a bare button that is given a size but never shown; those that depend on focus, the pointer
 * or key delivery use ShownButton, which needs an active window. Each test builds its own button,
 * so no state passes between tests. Colours are compared exactly, often at fixed pixels, so a
 * changed margin or border width in the button moves what these tests read.
 */
#include "FlatButton.h"
#include "PropertyBag.h"
#include "vbalImageList.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using kvcmctl1::FlatButton;
using kvcmctl1::PropertyBag;

namespace {

// A button in an active window, focused.
struct ShownButton
{
    // Declared before button, so it exists when the constructor passes its address to the new
    // button as parent; the window then deletes the button along with itself.
    QWidget window;
    FlatButton* button;

    ShownButton() : button(new FlatButton(&window))
    {
        window.resize(200, 100);
        button->setGeometry(10, 10, 80, 24);
        window.show();
        window.activateWindow();
        // An expectation, as the ASSERT macros contain a return that a constructor cannot use: a
        // window that does not become active is recorded as a failure and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        // Parks the pointer inside the window but clear of the button, which covers x 10 to 89 and
        // y 10 to 33, so the button does not start out hovered.
        QCursor::setPos(window.mapToGlobal(QPoint(190, 90)));
    }

    // grab() makes the button paint itself during the call, so the picture shows its hover, focus
    // and enabled state of that moment, in the button's own coordinates.
    QImage picture() { return button->grab().toImage(); }
};

const QColor kHover = QColor::fromRgb(FlatButton::kHoverFace);

} // namespace

TEST(FlatButton, NewButtonHasAOnePixelBlackBorderOnButtonFace)
{
    FlatButton button;
    button.resize(80, 24);
    EXPECT_EQ(button.Caption(), "FlatButton");
    EXPECT_EQ(button.IconIndex(), 0);
    const QImage picture = button.grab().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black));
    // Pixels count from zero, so the far corner of an 80 by 24 button is 79, 23.
    EXPECT_EQ(picture.pixelColor(79, 23), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(1, 1), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE));
}

TEST(FlatButton, DefaultButtonHasATwoPixelBorderFromOneOne)
{
    FlatButton button;
    button.resize(80, 24);
    button.setDefaultButton(true);
    const QImage picture = button.grab().toImage();
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(3, 3), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE));
    // One pixel in from the far corner at 79, 23: the border is inset by one on this side as well.
    EXPECT_EQ(picture.pixelColor(78, 22), QColor(Qt::black));
}

// Switching off either of the first two flags is enough to suppress the hover face. The border has
// no say in it: the last row still expects the face without one.
TEST(FlatButton, HoverFaceOnlyWhenClickableAndEnabled)
{
    struct Case
    {
        bool allowClick, enabled, drawBorder;
        bool hoverFace;
    };
    const Case cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, true},
    };
    for (const Case& c : cases) {
        // A new button for each row, so neither a hover nor a flag carries over from the row
        // before.
        ShownButton shown;
        shown.button->setAllowClick(c.allowClick);
        shown.button->setEnabledProperty(c.enabled);
        shown.button->setDrawBorder(c.drawBorder);
        // The real pointer is moved as well as the event sent, because the button drops its hover
        // once the pointer itself is elsewhere.
        QCursor::setPos(shown.button->mapToGlobal(QPoint(40, 12)));
        QTest::mouseMove(shown.button, QPoint(40, 12));
        const QImage picture = shown.picture();
        // Row 2 lies just inside the one-pixel border. Comparing the match with the expected flag
        // checks both the presence and the absence of the face.
        EXPECT_EQ(picture.pixelColor(40, 2) == kHover, c.hoverFace)
            << c.allowClick << c.enabled << c.drawBorder;
        if (!c.drawBorder) { // a frame of BackColor around the hover face
            EXPECT_EQ(picture.pixelColor(0, 0), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE));
        }
    }
}

TEST(FlatButton, HoverEndsWhenThePointerLeavesUnseen)
{
    ShownButton shown;
    QCursor::setPos(shown.button->mapToGlobal(QPoint(40, 12)));
    QTest::mouseMove(shown.button, QPoint(40, 12));
    // Without a hover to begin with, the wait below would succeed at once and prove nothing.
    ASSERT_TRUE(shown.button->isHovered());
    QCursor::setPos(shown.window.mapToGlobal(QPoint(190, 90)));
    // No event is sent to the button here. qWaitFor keeps the event loop running until the button
    // has noticed for itself or the time is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.button->isHovered(); }));
    EXPECT_NE(shown.picture().pixelColor(40, 2), kHover);
}

TEST(FlatButton, EnterClicksSpaceDoesNot)
{
    ShownButton shown;
    QSignalSpy clicks(shown.button, &FlatButton::Click);
    QTest::keyClick(shown.button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(shown.button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    // The spy's count runs on: Enter brought it to 1, so one mouse click must bring it to 2.
    QTest::mouseClick(shown.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 2);
}

TEST(FlatButton, AccessKeyClicksEvenWithoutAllowClickButNotWhenDisabled)
{
    ShownButton shown;
    shown.button->setCaption("&Save");
    EXPECT_EQ(shown.button->accessKey(), QChar('S'));
    QSignalSpy clicks(shown.button, &FlatButton::Click);
    shown.button->setAllowClick(false);
    // Sent to the window and not to the button, as an access key has to work wherever the focus
    // is.
    QTest::keyClick(&shown.window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(shown.button, Qt::Key_Return);
    QTest::mouseClick(shown.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);

    // Clicking is allowed again, so that Enabled is the one thing left to refuse the three inputs
    // that follow.
    shown.button->setAllowClick(true);
    shown.button->setEnabledProperty(false);
    QTest::keyClick(&shown.window, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(shown.button, Qt::Key_Return);
    QTest::mouseClick(shown.button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(FlatButton, TheWidgetsOwnEnabledStateIsTheEnabledProperty)
{
    // Late-bound writes of "Enabled" may reach the widget's own state: both are one.
    ShownButton shown;
    shown.button->setCaption("&Save");
    QSignalSpy clicks(shown.button, &FlatButton::Click);
    QSignalSpy changes(shown.button, &FlatButton::propertyChanged);
    shown.button->setEnabled(false);
    EXPECT_FALSE(shown.button->Enabled());
    // Stops the test here if nothing was reported, since the next line reads the first entry.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toString(), "Enabled");
    QTest::keyClick(&shown.window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 0);
    shown.window.setEnabled(false); // a disabled container leaves the property alone
    shown.window.setEnabled(true);
    shown.button->setEnabled(true);
    EXPECT_TRUE(shown.button->Enabled());
    // Qt now treats the button as disabled through its parent, so Enabled() has to follow the
    // button's own flag and not the effective state.
    shown.window.setEnabled(false);
    EXPECT_TRUE(shown.button->Enabled());
}

// A doubled ampersand is a literal one and is skipped as a pair. In "a&&&b" the first two form the
// pair and the third marks b; in "Close&" nothing follows the mark, so there is no key.
TEST(FlatButton, AccessKeyFollowsTheFirstSingleAmpersand)
{
    struct Case
    {
        const char* caption;
        QChar key;
    };
    const Case cases[] = {
        {"&Save", 'S'},      {"Fish && &Chips", 'C'}, {"Fish && Chips", QChar()},
        {"Close&", QChar()}, {"a&&&b", 'b'},          {"No key", QChar()},
    };
    // One button serves all rows, so a caption without a key must also clear the key of the row
    // before: "Fish && Chips" comes right after C.
    FlatButton button;
    for (const Case& c : cases) {
        button.setCaption(c.caption);
        EXPECT_EQ(button.accessKey(), c.key) << c.caption;
    }
}

TEST(FlatButton, DisabledDrawsInButtonShadowWithoutFocusRectangle)
{
    ShownButton shown;
    shown.button->setCaption("WWWW");
    // The red channel is the low byte here, so this value is painted as QColor(255, 0, 0).
    shown.button->setTextColor(0x0000FF);
    // An arrow also suppresses the focus rectangle, which is drawn in button shadow and would add
    // to the shadow count below.
    shown.button->setArrowDirection(FlatButton::DirectionDown);
    QImage picture = shown.picture();
    // Counts exact matches, so blended pixels at the edges of glyphs are left out.
    auto count = [](const QImage& image, const QColor& colour) {
        int found = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                found += image.pixelColor(x, y) == colour;
        return found;
    };
    const QColor text(255, 0, 0);
    const QColor shadow = kvcmctl1::toQColor(kvcmctl1::COLOR_BTNSHADOW);
    EXPECT_GT(count(picture, text), 0);
    shown.button->setEnabledProperty(false);
    picture = shown.picture();
    EXPECT_EQ(count(picture, text), 0);
    EXPECT_GT(count(picture, shadow), 0);
}

TEST(FlatButton, FocusRectangleOnlyWithoutArrow)
{
    ShownButton shown;
    ASSERT_TRUE(shown.button->hasFocus());
    const QColor shadow = kvcmctl1::toQColor(kvcmctl1::COLOR_BTNSHADOW);
    EXPECT_EQ(shown.picture().pixelColor(3, 3), shadow);
    // The rectangle is inset by three on each side: 79 - 3 = 76 and 23 - 3 = 20.
    EXPECT_EQ(shown.picture().pixelColor(76, 20), shadow);
    shown.button->setArrowDirection(FlatButton::DirectionRight);
    EXPECT_NE(shown.picture().pixelColor(3, 3), shadow);
}

TEST(FlatButton, ArrowAtTheLeftLiesBetweenFourAndTen)
{
    FlatButton button;
    button.resize(80, 24);
    button.setTextColor(0x0000FF);
    // With no caption, the arrow is the one thing painted in the text colour.
    button.setCaption("");
    button.setArrowDirection(FlatButton::DirectionDown);
    button.setArrowPosition(FlatButton::PositionLeft);
    const QImage picture = button.grab().toImage();
    int minX = 100, maxX = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixelColor(x, y) == QColor(255, 0, 0)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    EXPECT_GE(minX, 4);
    EXPECT_LE(maxX, 10);
}

TEST(FlatButton, LongCaptionEndsInAnEllipsisBeforeTheRightMargin)
{
    FlatButton button;
    button.resize(60, 24);
    button.setTextColor(0x0000FF);
    button.setCaption("A caption far too long for this button");
    const QImage picture = button.grab().toImage();
    // Columns 48 to 59 are the right margin, where no pixel of the caption's colour may fall.
    for (int x = 60 - 12; x < 60; ++x)
        for (int y = 0; y < 24; ++y)
            EXPECT_NE(picture.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
}

TEST(FlatButton, RestoredButtonDrawsImageZeroOnceGivenAList)
{
    // Declared before the button, so the list outlives the button that is given its address.
    vbalImageList images;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    images.AddPixmap(red);
    FlatButton button;
    button.resize(80, 24);
    button.setCaption("");
    button.setImageList(&images);
    button.setCaption("x"); // any redraw shows the icon
    // The icon index was never set, so its initial 0 picks the image. The icon is 16 wide and
    // starts at column 5, which puts its middle at column 13; row 12 is half the button's height.
    EXPECT_EQ(button.grab().toImage().pixelColor(5 + 8, 12), QColor(Qt::red));
    button.setIconIndex(-1);
    button.setCaption("y");
    EXPECT_NE(button.grab().toImage().pixelColor(5 + 8, 12), QColor(Qt::red));
}

TEST(FlatButton, PropertiesPersistUnderTheirSavedNames)
{
    FlatButton button;
    QSignalSpy changes(&button, &FlatButton::propertyChanged);
    button.setCaption("FlatButton"); // the same value: nothing
    EXPECT_EQ(changes.count(), 0);
    button.setDefaultButton(true);
    button.setCancelButton(true);
    button.setArrowDirection(FlatButton::DirectionDown);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes[0][0].toString(), "Default");
    EXPECT_EQ(changes[1][0].toString(), "Cancel");

    PropertyBag bag;
    button.WriteProperties(bag);
    // The keys come out in alphabetical order, not in the order they were set. The caption still
    // has its initial value and so is not written.
    EXPECT_EQ(bag.values().keys(), QStringList({"ArrowDirection", "Cancel", "Default"}));
    FlatButton restored;
    restored.ReadProperties(bag);
    EXPECT_TRUE(restored.DefaultButton());
    EXPECT_TRUE(restored.CancelButton());
    EXPECT_EQ(restored.ArrowDirection(), FlatButton::DirectionDown);
}
