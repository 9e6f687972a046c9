/*
 * Checks how system fonts are kept as records and turned into fonts. FontHandle caches its result
 * until ClearUp, while BoldenedFontHandle and Font make a new object on each call. Tests write to
 * the records through FontRecord, which returns a reference, and the next font made picks the
 * change up.
 */
#include "pcMetrics.h"

#include <QFontDatabase>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A paint device of the given vertical resolution.
QImage deviceOf(int pixelsPerInch)
{
    QImage image(4, 4, QImage::Format_RGB32);
    // Qt stores the resolution in dots per metre: 96 / 0.0254 rounds to 3780.
    image.setDotsPerMeterY(qRound(pixelsPerInch / 0.0254));
    return image;
}

} // namespace

TEST(pcMetrics, CachedFontsLastUntilTheNextClearUp)
{
    pcMetrics metrics;
    ASSERT_TRUE(metrics.GetMetrics());
    const QFont* first = metrics.FontHandle(pcMetrics::IconTitleFont);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(metrics.FontHandle(pcMetrics::IconTitleFont), first);
    EXPECT_EQ(metrics.FontHandle(7), nullptr);
    metrics.ClearUp();
    // ClearUp ends the life of the cached font, so it is fetched anew and the old pointer is not
    // used again.
    const QFont* remade = metrics.FontHandle(pcMetrics::IconTitleFont);
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_GT(metrics.ScrollWidth(), 0);
    EXPECT_GT(metrics.CaptionHeight(), 0);
}

TEST(pcMetrics, BoldenedFontsAreNewAndOneStepBolder)
{
    pcMetrics metrics;
    metrics.FontRecord(pcMetrics::CaptionFont).Weight = 400;
    metrics.FontRecord(pcMetrics::MenuFont).Weight = 700;
    metrics.FontRecord(pcMetrics::StatusFont).Weight = 800;
    const auto first = metrics.BoldenedFontHandle(pcMetrics::CaptionFont);
    const auto second = metrics.BoldenedFontHandle(pcMetrics::CaptionFont);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->weight(), 700);
    // 400 goes to 700, while 700 and 800 both go to 900, the heaviest result.
    EXPECT_EQ(metrics.BoldenedFontHandle(pcMetrics::MenuFont)->weight(), 900);
    EXPECT_EQ(metrics.BoldenedFontHandle(pcMetrics::StatusFont)->weight(), 900);
}

TEST(pcMetrics, FontObjectsFollowTheRecordAndTheDevice)
{
    pcMetrics metrics;
    LogFontRecord& record = metrics.FontRecord(pcMetrics::IconTitleFont);
    record.FaceName = QByteArray("Abcdefghijklmnopqrstuvwxyz0123456789");
    record.Height = -11;
    record.Weight = 401;
    record.Italic = 1;
    const QImage device = deviceOf(96);
    const FontRef font = metrics.Font(&device, pcMetrics::IconTitleFont);
    // A negative height is in device pixels: 11 * 72 / 96 = 8.25 points.
    EXPECT_DOUBLE_EQ(font->pointSizeF(), 8.25);
    // The name is cut to 29 characters, the 26 letters and three digits.
    EXPECT_EQ(font->family(), QStringLiteral("Abcdefghijklmnopqrstuvwxyz012"));
    EXPECT_TRUE(font->bold());
    EXPECT_TRUE(font->italic());
    EXPECT_FALSE(font->underline());

    record.Height = 13;
    record.Weight = 400;
    const FontRef again = metrics.Font(&device, pcMetrics::IconTitleFont);
    // A positive height is taken as points unchanged. Weight 400 is not bold, though 401 was.
    EXPECT_DOUBLE_EQ(again->pointSizeF(), 13);
    EXPECT_FALSE(again->bold());
    // Every call gives a new object: changing one changes no other.
    EXPECT_NE(again.get(), font.get());
    EXPECT_DOUBLE_EQ(font->pointSizeF(), 8.25);

    // An unknown number gives a default font here, where FontHandle gives null.
    const FontRef unfilled = metrics.Font(&device, 7);
    EXPECT_EQ(*unfilled, QFont());
}
