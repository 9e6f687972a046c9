#pragma once

#include "basAPI.h"

// Tinting of a 32-bit bitmap toward one colour through the hue, lightness and saturation model.
namespace kvcmctl1 {

class pcAlphaDibSection;

// Hue in sextants (0 red, 2 green, 4 blue; from -1 to below 5; 0 for greys), lightness and
// saturation from 0 to 1.
struct Hls
{
    float H = 0;
    float L = 0;
    float S = 0;
};

struct Rgb
{
    qint32 red = 0;
    qint32 green = 0;
    qint32 blue = 0;
};

// Tints the bitmap in place: the top-left pixel becomes the colour, darker and lighter pixels
// proportionally darker and lighter shades of it, every pixel opaque. A black top-left pixel
// leaves the bitmap as it was.
void ColouriseGlyph(pcAlphaDibSection& bitmap, OleColor colour);

Hls RgbToHls(int red, int green, int blue);
// Channels are scaled to 0..255 and rounded halves to even; lightness above 1 gives values
// above 255, which callers limit.
Rgb HlsToRgb(float hue, float saturation, float lightness);

float MaxOfThree(float first, float second, float third);
float MinOfThree(float first, float second, float third);

} // namespace kvcmctl1
