/*
 * Recolours a bitmap by giving its pixels the hue and saturation of one colour and scaling their
 * lightness against the top-left pixel. ColouriseGlyph converts the reference and the target once,
 * then passes each pixel through RgbToHls and HlsToRgb.
 */
#include "basColouriseGlyph.h"

#include "pcAlphaDibSection.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace kvcmctl1 {

namespace {

qint32 toChannel(float value)
{
    return qint32(std::nearbyint(value * 255.0f));
}

void tintPixel(uchar* pixel, const Hls& target, float referenceLightness)
{
    const Hls hls = RgbToHls(pixel[2], pixel[1], pixel[0]);
    // With reference 0.5, target 0.6 and a pixel at 0.25 this gives 0.3. A result above 1 yields
    // channels of 255 or more, which the limits below turn into white.
    const float lightness = hls.L / referenceLightness * target.L;
    const Rgb rgb = HlsToRgb(target.H, target.S, lightness);
    pixel[3] = 255;
    pixel[2] = uchar(std::min(rgb.red, 255));
    pixel[1] = uchar(std::min(rgb.green, 255));
    pixel[0] = uchar(std::min(rgb.blue, 255));
}

} // namespace

void ColouriseGlyph(pcAlphaDibSection& bitmap, OleColor colour)
{
    const QImage* image = bitmap.hDib();
    if (!image || image->isNull())
        return;
    // The reference is the top-left pixel as stored, its alpha ignored.
    const uchar* reference = image->constScanLine(0);
    // Taken by value before the loop, which overwrites this pixel too.
    const Hls referenceHls = RgbToHls(reference[2], reference[1], reference[0]);
    // A black reference makes the lightness ratio meaningless: leave the bitmap alone.
    if (referenceHls.L <= 0.0f)
        return;
    const qint32 target = TranslateColor(colour);
    const Hls targetHls = RgbToHls(redOf(target), greenOf(target), blueOf(target));
    const int bytesPerLine = bitmap.BytesPerScanLine();
    for (int row = 0; row < bitmap.Height(); ++row) {
        uchar* line = bitmap.scanLine(row);
        for (int offset = 0; offset + 3 < bytesPerLine; offset += 4)
            tintPixel(line + offset, targetHls, referenceHls.L);
    }
}

Hls RgbToHls(int red, int green, int blue)
{
    const float r = red / 255.0f;
    const float g = green / 255.0f;
    const float b = blue / 255.0f;
    const float max = MaxOfThree(r, g, b);
    const float min = MinOfThree(r, g, b);
    Hls hls;
    hls.L = (max + min) / 2.0f;
    // Greys keep hue and saturation 0; going on would divide by a zero delta.
    if (max == min)
        return hls;
    const float delta = max - min;
    hls.S = hls.L <= 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
    // Red is tested first, so magenta (255, 0, 255) gets hue -1, not 5.
    if (r == max)
        hls.H = (g - b) / delta;
    else if (g == max)
        hls.H = 2.0f + (b - r) / delta;
    else
        hls.H = 4.0f + (r - g) / delta;
    return hls;
}

Rgb HlsToRgb(float hue, float saturation, float lightness)
{
    if (saturation == 0.0f) {
        const qint32 grey = toChannel(lightness);
        return {grey, grey, grey};
    }
    // lo and hi are the smallest and largest channel, equally far from the lightness: lightness
    // 0.3 and saturation 0.5 give 0.15 and 0.45.
    const float lo = lightness <= 0.5f ? lightness * (1.0f - saturation)
                                       : lightness - saturation * (1.0f - lightness);
    const float hi = 2.0f * lightness - lo;
    const float d = hi - lo;
    float r, g, b;
    // Negative hues lie between magenta and red: blue rises above lo as the hue falls, reaching hi
    // at -1.
    if (hue < 0.0f) {
        r = hi, g = lo, b = lo - hue * d;
    } else if (hue < 1.0f) {
        r = hi, g = lo + hue * d, b = lo;
    } else if (hue < 2.0f) {
        r = lo - (hue - 2.0f) * d, g = hi, b = lo;
    } else if (hue < 3.0f) {
        r = lo, g = hi, b = lo + (hue - 2.0f) * d;
    } else if (hue < 4.0f) {
        r = lo, g = lo - (hue - 4.0f) * d, b = hi;
    } else {
        r = lo + (hue - 4.0f) * d, g = lo, b = hi;
    }
    return {toChannel(r), toChannel(g), toChannel(b)};
}

float MaxOfThree(float first, float second, float third)
{
    return std::max({first, second, third});
}

float MinOfThree(float first, float second, float third)
{
    return std::min({first, second, third});
}

} // namespace kvcmctl1
