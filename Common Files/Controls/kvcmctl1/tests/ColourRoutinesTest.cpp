/*
 * Checks the colour conversions, the tinting of glyph bitmaps and two small helpers against values
 * worked out by hand. Plain colour numbers here keep red in the low byte, while QImage pixels are
 * compared as qRgb, so the two forms must not be mixed. Expected system colours are read from the
 * application palette and the cursor test shows a real widget, so the tests need a running
 * QApplication.
 */
#include "basAPI.h"
#include "basColouriseGlyph.h"
#include "pcAlphaDibSection.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kvcmctl1;

namespace {

// Reading the palette at run time instead of using fixed numbers keeps the system colour cases
// valid under any theme.
qint32 paletteRgb(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    const QColor colour = QApplication::palette().color(group, role);
    return rgbValue(colour.red(), colour.green(), colour.blue());
}

// A white bitmap with a black square in the middle (the glyph).
void drawGlyph(pcAlphaDibSection& bitmap)
{
    // ASSERT_TRUE returns without a value, so this helper has to be void; a failure ends drawGlyph
    // but not the test that called it.
    ASSERT_TRUE(bitmap.Create(8, 8));
    QPainter painter(bitmap.hDC());
    painter.fillRect(0, 0, 8, 8, Qt::white);
    painter.fillRect(2, 2, 4, 4, Qt::black);
}

} // namespace

TEST(TranslateColor, TranslatesRgbSystemAndUnknownColours)
{
    struct Case
    {
        OleColor colour;
        qint32 expected;
    };
    // A top byte of 0x02 is dropped, so 0x02123456 gives 0x123456. The last four rows have no
    // colour to give and must yield -1.
    const Case cases[] = {
        {0x00FF8080, 0x00FF8080},
        {0, 0},
        {0x02123456, 0x123456},
        {COLOR_BTNFACE, paletteRgb(QPalette::Active, QPalette::Button)},
        {COLOR_BTNTEXT, paletteRgb(QPalette::Active, QPalette::ButtonText)},
        {COLOR_WINDOW, paletteRgb(QPalette::Active, QPalette::Base)},
        {COLOR_WINDOWTEXT, paletteRgb(QPalette::Active, QPalette::Text)},
        {COLOR_HIGHLIGHT, paletteRgb(QPalette::Active, QPalette::Highlight)},
        {COLOR_BTNSHADOW, paletteRgb(QPalette::Active, QPalette::Dark)},
        {COLOR_BTNHIGHLIGHT, paletteRgb(QPalette::Active, QPalette::Light)},
        {COLOR_APPWORKSPACE, paletteRgb(QPalette::Active, QPalette::Mid)},
        {COLOR_WINDOWFRAME, paletteRgb(QPalette::Active, QPalette::Shadow)},
        {0x80000040, -1}, // no such system colour
        {0x80001205, -1}, // system colour with stray middle bytes
        {0xFFFFFFFF, -1}, // "use the container's colour" is no colour
        {0x01000003, -1}, // palette index without a palette
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateColor(c.colour, 0), c.expected) << std::hex << c.colour;
}

TEST(BlendColor, WeighsTheTwoColoursWithBankersRounding)
{
    // The last argument weighs the first colour: 255 gives it alone, 0 gives the second alone. At
    // 128 the low byte becomes 128 = 0x80 and the high byte 127 = 0x7F.
    EXPECT_EQ(BlendColor(0x0000FF, 0xFF0000, 255), 0x0000FF);
    EXPECT_EQ(BlendColor(0x0000FF, 0xFF0000, 0), 0xFF0000);
    // 128/255 of 255 is 128.0; 127/255 of 255 is 127.0
    EXPECT_EQ(BlendColor(0x0000FF, 0xFF0000, 128), 0x7F0080);
    // System colours are translated first, both ways round.
    const qint32 face = TranslateColor(COLOR_BTNFACE);
    const qint32 highlight = TranslateColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(BlendColor(COLOR_BTNFACE, COLOR_HIGHLIGHT, 255), face);
    EXPECT_EQ(BlendColor(COLOR_BTNFACE, COLOR_HIGHLIGHT, 0), highlight);
}

TEST(Hls, GreysHaveNoHueAndComeBackUnchanged)
{
    for (int grey : {0, 1, 127, 128, 200, 255}) {
        const Hls hls = RgbToHls(grey, grey, grey);
        // Equal channels have no defined hue, so H and S must be exactly 0, and the grey comes
        // back from L alone.
        EXPECT_EQ(hls.S, 0.0f);
        EXPECT_EQ(hls.H, 0.0f);
        const Rgb rgb = HlsToRgb(hls.H, hls.S, hls.L);
        EXPECT_EQ(rgb.red, grey);
        EXPECT_EQ(rgb.green, grey);
        EXPECT_EQ(rgb.blue, grey);
    }
}

TEST(Hls, RoundTripsColoursAndKeepsNegativeHues)
{
    struct Case
    {
        int red, green, blue;
        float hue;
    };
    // Hue runs in sixths of the circle: red 0, green 2, blue 4. For (255, 0, 128) it is (0 - 128)
    // / 255 = -0.50196, and for (10, 200, 60) it is 2 + (60 - 10) / 190 = 2.263158.
    const Case cases[] = {
        {255, 0, 0, 0.0f},        {0, 255, 0, 2.0f},        {0, 0, 255, 4.0f},
        {255, 0, 128, -0.50196f}, // red largest, blue above green: hue below 0
        {128, 128, 255, 4.0f},    {10, 200, 60, 2.263158f}, {255, 192, 128, 0.503937f},
    };
    for (const Case& c : cases) {
        const Hls hls = RgbToHls(c.red, c.green, c.blue);
        EXPECT_NEAR(hls.H, c.hue, 1e-4) << c.red << "," << c.green << "," << c.blue;
        const Rgb rgb = HlsToRgb(hls.H, hls.S, hls.L);
        EXPECT_EQ(rgb.red, c.red);
        EXPECT_EQ(rgb.green, c.green);
        EXPECT_EQ(rgb.blue, c.blue);
    }
    EXPECT_EQ(MaxOfThree(0.2f, 0.9f, -1.0f), 0.9f);
    EXPECT_EQ(MinOfThree(0.2f, 0.9f, -1.0f), -1.0f);
}

TEST(ColouriseGlyph, TintsTheWhiteBackgroundAndKeepsTheBlackGlyph)
{
    pcAlphaDibSection bitmap;
    drawGlyph(bitmap);
    ColouriseGlyph(bitmap, rgbValue(0, 128, 255)); // a colour, given as red-low RGB
    const QImage& image = *bitmap.hDib();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 128, 255));
    EXPECT_EQ(image.pixel(7, 7), qRgb(0, 128, 255));
    // Pixel (3, 3) lies inside the square, which covers columns and rows 2 to 5.
    EXPECT_EQ(image.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(3, 3)), 255);
}

TEST(ColouriseGlyph, LighterPixelsThanTheReferenceAreLimitedTo255)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(2, 1));
    // The temporary painter ends with the statement, which frees the image for the next one; a
    // QImage takes only one active painter at a time.
    QPainter(bitmap.hDC()).fillRect(0, 0, 1, 1, QColor(64, 64, 64));
    QPainter(bitmap.hDC()).fillRect(1, 0, 1, 1, Qt::white);
    ColouriseGlyph(bitmap, rgbValue(200, 100, 50));
    // The grey pixel at the origin is the reference and takes the colour exactly. White is lighter
    // than it, so its red must stop at 255 instead of wrapping round.
    EXPECT_EQ(bitmap.hDib()->pixel(0, 0), qRgb(200, 100, 50));
    const QRgb light = bitmap.hDib()->pixel(1, 0);
    EXPECT_EQ(qRed(light), 255);
    EXPECT_EQ(qAlpha(light), 255);
}

TEST(ColouriseGlyph, BlackReferencePixelLeavesTheBitmapUnchanged)
{
    pcAlphaDibSection bitmap;
    ASSERT_TRUE(bitmap.Create(4, 4));
    QPainter painter(bitmap.hDC());
    painter.fillRect(0, 0, 4, 4, QColor(90, 90, 90, 128));
    // Only the pixel at the origin is black, and that alone must stop the tinting of the other
    // fifteen.
    painter.fillRect(0, 0, 1, 1, Qt::black);
    painter.end();
    // A deep copy, so that writes to the bitmap's own memory cannot change what it is compared
    // with.
    const QImage before = bitmap.hDib()->copy();
    ColouriseGlyph(bitmap, 0x0000FF);
    EXPECT_EQ(*bitmap.hDib(), before);
}

TEST(ColouriseGlyph, AnEmptyBitmapIsLeftAlone)
{
    pcAlphaDibSection bitmap;
    ColouriseGlyph(bitmap, 0x0000FF);
    EXPECT_EQ(bitmap.hDib(), nullptr);
}

TEST(IsCursorOver, TheLeftColumnAndTopRowCountAsOutside)
{
    QWidget control;
    control.setGeometry(100, 100, 40, 20);
    control.show();
    struct Case
    {
        QPoint point;
        bool inside;
    };
    // The widget is 40 x 20, so (39, 19) is its last pixel and x = 40 or y = 20 is just past it.
    // Column 0 and row 0 belong to the widget but still count as outside.
    const Case cases[] = {
        {{0, 5}, false},  {{5, 0}, false},  {{1, 1}, true},   {{39, 19}, true},
        {{40, 5}, false}, {{5, 20}, false}, {{-3, 5}, false},
    };
    for (const Case& c : cases) {
        QCursor::setPos(control.mapToGlobal(c.point));
        EXPECT_EQ(IsCursorOver(&control), c.inside) << c.point.x() << "," << c.point.y();
    }
    EXPECT_FALSE(IsCursorOver(nullptr));
}

TEST(ObjectFromPointer, AGoneObjectReadsAsNull)
{
    auto* object = new QObject;
    // QPointer resets itself when its QObject is destroyed, so the second call below never sees
    // the dead address.
    const QPointer<QObject> remembered(object);
    EXPECT_EQ(ObjectFromPointer(remembered), object);
    delete object;
    EXPECT_EQ(ObjectFromPointer(remembered), nullptr);
}
