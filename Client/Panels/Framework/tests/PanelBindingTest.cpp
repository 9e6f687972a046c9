/*
 * Checks the conversion between twips and pixels, first as a plain function given a resolution,
 * then through a widget that uses its own screen's resolution. An inch is 1440 twips, so a pixel
 * is 1440 divided by the dots per inch.
 */
#include "PanelBinding.h"
#include "LibraryContext.h"

#include <gtest/gtest.h>

using Panels::PanelBinding;

namespace {

Panels::LibraryContext& library()
{
    static Panels::LibraryContext context(QStringLiteral("pnlBinding"), QStringLiteral("Binding"));
    return context;
}

} // namespace

TEST(PanelBinding, TwipsAndPixelsConvertAtTheScreensResolution)
{
    // Each row is used in both directions. At 144 dots per inch a pixel is 1440 / 144 = 10 twips,
    // so 3 pixels are 30; negative and fractional values are neither clamped nor rounded.
    const struct
    {
        double dotsPerInch;
        double pixels;
        double twips;
    } cases[] = {
        {96, 1, 15},  {96, 0, 0},   {96, 64, 960}, {96, -2, -30},
        {120, 1, 12}, {144, 3, 30}, {72, 1, 20},   {96, 0.5, 7.5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.pixels << " px at " << row.dotsPerInch << " dpi");
        EXPECT_DOUBLE_EQ(PanelBinding::convertScale(row.pixels, PanelBinding::vbPixels,
                                                    PanelBinding::vbTwips, row.dotsPerInch),
                         row.twips);
        EXPECT_DOUBLE_EQ(PanelBinding::convertScale(row.twips, PanelBinding::vbTwips,
                                                    PanelBinding::vbPixels, row.dotsPerInch),
                         row.pixels);
    }
    // An unknown unit leaves the value alone.
    EXPECT_DOUBLE_EQ(PanelBinding::convertScale(42, 4, PanelBinding::vbPixels, 96), 42);

    // A widget converts at its screen's resolution, across and down alike.
    PanelBinding widget(library());
    const double perInchX = widget.logicalDpiX();
    const double perInchY = widget.logicalDpiY();
    // Without units given, ScaleX takes twips and answers pixels.
    EXPECT_DOUBLE_EQ(widget.ScaleX(1440), perInchX);
    EXPECT_DOUBLE_EQ(widget.ScaleY(perInchY, PanelBinding::vbPixels, PanelBinding::vbTwips), 1440);
    EXPECT_DOUBLE_EQ(widget.ScaleX(10, PanelBinding::vbPixels, PanelBinding::vbTwips),
                     10 * 1440 / perInchX);
}
