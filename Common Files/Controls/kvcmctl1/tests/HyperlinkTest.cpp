/*
 * Exercises a Hyperlink as a widget that sets its own size, paints its own text and tracks the
 * pointer. ShownLink puts one on a shown window for tests that need a parent, resize events or
 * hovering, while the others use a link without a parent. Hovering starts with a move delivered to
 * the link and ends when the link itself finds the real pointer gone, so tests move the real
 * pointer as well as sending events. Layout is checked as differences in width and as columns in a
 * grabbed picture, since the text's own width depends on the font.
 */
#include "Hyperlink.h"
#include "HandCursor.h"
#include "PropertyBag.h"

#include <QCursor>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using kvcmctl1::Hyperlink;
using kvcmctl1::PropertyBag;

namespace {

struct ShownLink
{
    // Declared ahead of link because the initialiser needs its address; as the parent, it also
    // deletes the link.
    QWidget window;
    Hyperlink* link;

    ShownLink() : link(new Hyperlink(&window))
    {
        window.resize(300, 100);
        // Just a position is given, as the link works out its own size from its text.
        link->move(20, 20);
        window.show();
        QCursor::setPos(window.mapToGlobal(QPoint(250, 90)));
    }

    void pointAt(QPoint point)
    {
        // The real pointer goes first: the link compares its position with its own area, so a move
        // event on its own could be undone by the next poll.
        QCursor::setPos(link->mapToGlobal(point));
        QTest::mouseMove(link, point);
    }
};

// The leftmost column holding a pixel in the colour, or -1.
int firstColumnIn(const QImage& image, const QColor& colour)
{
    // Going column by column makes the first match the leftmost one, whatever its row.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour)
                return x;
    return -1;
}

} // namespace

TEST(Hyperlink, NewLinkIsTheWordHyperlinkInButtonTextOnButtonFace)
{
    ShownLink shown;
    Hyperlink& link = *shown.link;
    EXPECT_EQ(link.Text(), "Hyperlink");
    // Reads the text through Qt's property system, which must agree with the getter.
    EXPECT_EQ(link.property("Text").toString(), "Hyperlink");
    const QImage picture = link.grab().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0), kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE));
    EXPECT_GE(firstColumnIn(picture, kvcmctl1::toQColor(kvcmctl1::COLOR_BTNTEXT)), 0);
    EXPECT_FALSE(link.isHovered());
}

TEST(Hyperlink, SizesItselfToItsTextWithRoomForButtonAndSeparator)
{
    ShownLink shown;
    Hyperlink& link = *shown.link;
    link.setText("Find Now");
    const int plain = link.width();
    // Three pixels are added to the width of the text, so any visible text has to give more than
    // 3.
    EXPECT_GT(plain, 3);
    link.setShowButton(true);
    // The button adds 15 pixels and the separator 10 more, hence the 25 below.
    EXPECT_EQ(link.width(), plain + 15);
    link.setShowSeparator(true);
    EXPECT_EQ(link.width(), plain + 25);
    // Takes effect at once because the link is shown; Qt holds back the resize event of a hidden
    // widget until it is shown.
    link.resize(400, 80); // a resize sizes it back to its text
    EXPECT_EQ(link.width(), plain + 25);

    link.setText("");
    EXPECT_EQ(link.Text(), ""); // stays empty at run time
    // Without text, the 3 spare pixels and the 25 for button and separator are left, which makes
    // 28.
    EXPECT_EQ(link.width(), 3 + 25);
}

TEST(Hyperlink, ButtonAndSeparatorMoveTheTextRight)
{
    struct Case
    {
        bool button, separator;
        int textStart;
    };
    // The text starts at column 13 after the button. The separator moves it on by 6 to 19, less
    // than the 10 it adds to the width.
    for (const Case& c : {Case{true, false, 13}, Case{true, true, 19}}) {
        ShownLink shown;
        Hyperlink& link = *shown.link;
        link.setText("W");
        link.setForeColor(0x0000FF);
        link.setShowButton(c.button);
        link.setShowSeparator(c.separator);
        const QImage picture = link.grab().toImage();
        // Triangle and separator are drawn in the fore colour too: look right of them.
        int first = -1;
        // Stops at the first column holding a pixel that is not background: the inner loop ends
        // with break, the outer one once first is set.
        for (int x = c.textStart; x < picture.width() && first < 0; ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixelColor(x, y) != kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE)) {
                    first = x;
                    break;
                }
        // The scan starts at textStart, so this fails when nothing was found and first is still
        // -1.
        EXPECT_GE(first, c.textStart);
        EXPECT_LE(first, c.textStart + 2); // the glyph's own side bearing
        EXPECT_EQ(picture.pixelColor(c.textStart - 1, picture.height() / 2),
                  kvcmctl1::toQColor(kvcmctl1::COLOR_BTNFACE));
        // A pixel inside the triangle. The height follows the font, and nearbyint rounds halves to
        // the even number by default: a height of 15 gives 6.5, then 6, so row 7; a height of 13
        // gives 5.5, then 6, so row 7 again.
        EXPECT_EQ(picture.pixelColor(4, int(std::nearbyint(picture.height() / 2.0 - 1)) + 1),
                  QColor(255, 0, 0));
    }
}

TEST(Hyperlink, HoverTakesTheLinkColourAndUnderlineUntilThePointerLeaves)
{
    ShownLink shown;
    Hyperlink& link = *shown.link;
    // Green sits in the middle byte, so the link colour is painted as QColor(0, 255, 0), which
    // differs from the ordinary text colour.
    link.setLinkColor(0x00FF00);
    link.setShowUnderline(Hyperlink::ShowOnHover);
    shown.pointAt(QPoint(5, 5));
    EXPECT_TRUE(link.isHovered());
    EXPECT_EQ(link.cursor().shape(), Qt::BitmapCursor); // the library's hand
    EXPECT_GE(firstColumnIn(link.grab().toImage(), QColor(0, 255, 0)), 0);

    // The pointer leaves without a move reaching the link: the poll notices.
    QCursor::setPos(shown.window.mapToGlobal(QPoint(250, 90)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link.isHovered(); }));
    // -1 means that not one pixel of the link colour is left in the picture.
    EXPECT_EQ(firstColumnIn(link.grab().toImage(), QColor(0, 255, 0)), -1);
}

TEST(Hyperlink, TheLeftColumnCountsAsOutside)
{
    ShownLink shown;
    shown.pointAt(QPoint(0, 5));
    EXPECT_FALSE(shown.link->isHovered());
    // The last column still counts as inside, so the hover area runs from 1 to width - 1.
    shown.pointAt(QPoint(shown.link->width() - 1, 5));
    EXPECT_TRUE(shown.link->isHovered());
}

TEST(Hyperlink, TheHandPointerIsTheLibrarysOwnWithItsHotSpotAtTheFingertip)
{
    const QCursor hand = kvcmctl1::HandCursor();
    // BitmapCursor is the shape Qt reports for a cursor made from a picture, as opposed to the
    // system's own pointing hand.
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(5, 0));
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
}

TEST(Hyperlink, WithoutShowCursorTheArrowStays)
{
    ShownLink shown;
    shown.link->setShowCursor(false);
    shown.pointAt(QPoint(5, 5));
    EXPECT_EQ(shown.link->cursor().shape(), Qt::ArrowCursor);
}

TEST(Hyperlink, ClickRaisesClick)
{
    ShownLink shown;
    QSignalSpy clicks(shown.link, &Hyperlink::Click);
    QTest::mouseClick(shown.link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Hyperlink, ChangesAreReportedOnlyWhenTheValueDiffersButFontAlways)
{
    Hyperlink link;
    QSignalSpy changes(&link, &Hyperlink::propertyChanged);
    // Both calls pass the value the link already has.
    link.setText("Hyperlink");
    link.setBackColor(kvcmctl1::COLOR_BTNFACE);
    EXPECT_EQ(changes.count(), 0);
    link.setText("Other");
    // Hands the link its own font back unchanged, which is still reported.
    link.setFontProperty(link.Font());
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].toString(), "Text");
    EXPECT_EQ(changes[1][0].toString(), "Font");
}

TEST(Hyperlink, FontSizeAndBoldCountButNotItsFace)
{
    Hyperlink link;
    link.setText("Some text");
    const int plain = link.width();
    // A copy: changes to it reach the link when it is passed to setFontProperty.
    QFont font = link.Font();
    font.setFamily("Some Face That Is Not Installed");
    link.setFontProperty(font);
    // The face is ignored, so the text is measured as before.
    EXPECT_EQ(link.width(), plain);
    font.setPointSizeF(font.pointSizeF() * 2);
    font.setBold(true);
    // The copy still carries the foreign face, so the growth is due to the size and weight.
    link.setFontProperty(font);
    EXPECT_GT(link.width(), plain);
}

TEST(Hyperlink, TheWidgetsOwnFontIsTheFontProperty)
{
    Hyperlink link;
    link.setText("Some text");
    const int plain = link.width();
    QFont big = link.font();
    big.setPointSizeF(big.pointSizeF() * 2);
    // Goes through QWidget's own setter, yet must resize the link and show up in Font() just as
    // setFontProperty would.
    link.setFont(big); // as a late-bound write of "Font" may arrive
    EXPECT_GT(link.width(), plain);
    EXPECT_EQ(link.Font().pointSizeF(), big.pointSizeF());
}

TEST(Hyperlink, ContainerBackgroundWhenBackColorIsMinusOne)
{
    ShownLink shown;
    QPalette palette = shown.window.palette();
    // An unusual colour, so that a match must come from the container's palette and not from a
    // default.
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    shown.window.setPalette(palette);
    shown.link->setBackColor(Hyperlink::kContainerBackground);
    EXPECT_EQ(shown.link->grab().toImage().pixelColor(0, 0), QColor(10, 20, 30));

    Hyperlink orphan; // no container: its own brush, no error
    orphan.setBackColor(Hyperlink::kContainerBackground);
    EXPECT_FALSE(orphan.grab().isNull());
}

TEST(Hyperlink, PropertiesPersistWithoutTheirDefaults)
{
    Hyperlink link;
    PropertyBag bag;
    link.WriteProperties(bag);
    // Properties that still have their default value are not written, so a new link leaves the bag
    // empty.
    EXPECT_TRUE(bag.values().isEmpty());

    link.setText("&Recipes");
    link.setLinkColor(16744576);
    link.setShowButton(true);
    link.setTag("1234");
    link.WriteProperties(bag);
    // One entry for each of the four properties changed above.
    EXPECT_EQ(bag.values().size(), 4);

    Hyperlink restored;
    restored.ReadProperties(bag);
    EXPECT_EQ(restored.Text(), "&Recipes");
    EXPECT_EQ(restored.LinkColor(), 16744576u);
    EXPECT_TRUE(restored.ShowButton());
    EXPECT_EQ(restored.Tag(), "1234");
    // The fore colour is not in the bag, so reading falls back to its default.
    EXPECT_EQ(restored.ForeColor(), quint32(kvcmctl1::COLOR_BTNTEXT));
    // The width is not saved. It matches because the restored link sizes itself again from the
    // restored text and button.
    EXPECT_EQ(restored.width(), link.width());
}
