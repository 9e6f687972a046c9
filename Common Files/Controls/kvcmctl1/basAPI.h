#pragma once

#include <QColor>
#include <QPointer>
#include <QtGlobal>

class QObject;
class QWidget;

// The small routines the controls of this library share: colour translation and blending, the
// pointer-inside test and the re-taking of a remembered object.
namespace kvcmctl1 {

// A 32-bit OLE colour: with the top bit set, the low byte names a system colour; otherwise red
// is the low byte, then green, then blue.
using OleColor = quint32;

// The system colours the controls name (their index with the top bit set).
enum SystemColor : OleColor {
    COLOR_SCROLLBAR = 0x80000000,
    COLOR_BACKGROUND = 0x80000001,
    COLOR_ACTIVECAPTION = 0x80000002,
    COLOR_INACTIVECAPTION = 0x80000003,
    COLOR_MENU = 0x80000004,
    COLOR_WINDOW = 0x80000005,
    COLOR_WINDOWFRAME = 0x80000006,
    COLOR_MENUTEXT = 0x80000007,
    COLOR_WINDOWTEXT = 0x80000008,
    COLOR_CAPTIONTEXT = 0x80000009,
    COLOR_ACTIVEBORDER = 0x8000000A,
    COLOR_INACTIVEBORDER = 0x8000000B,
    COLOR_APPWORKSPACE = 0x8000000C,
    COLOR_HIGHLIGHT = 0x8000000D,
    COLOR_HIGHLIGHTTEXT = 0x8000000E,
    COLOR_BTNFACE = 0x8000000F,
    COLOR_BTNSHADOW = 0x80000010,
    COLOR_GRAYTEXT = 0x80000011,
    COLOR_BTNTEXT = 0x80000012,
    COLOR_INACTIVECAPTIONTEXT = 0x80000013,
    COLOR_BTNHIGHLIGHT = 0x80000014,
    COLOR_3DDKSHADOW = 0x80000015,
    COLOR_3DLIGHT = 0x80000016,
    COLOR_INFOTEXT = 0x80000017,
    COLOR_INFOBK = 0x80000018,
};

// The RGB value of a colour (system colours from the application palette), or -1 when the
// value names no colour. The palette argument is kept for callers; it is always 0.
qint32 TranslateColor(OleColor colour, qint32 palette = 0);

// Mixes A and B: weight 255 gives A, 0 gives B. Both are translated first.
qint32 BlendColor(OleColor colourA, OleColor colourB, qint32 weight);

// True when the pointer lies inside the control, its left column and top row counting as
// outside (0 < x < width and 0 < y < height).
bool IsCursorOver(const QWidget* control);

// A remembered object taken back: null once the object is gone, never a dangling address.
inline QObject* ObjectFromPointer(const QPointer<QObject>& remembered)
{
    return remembered.data();
}

// The controls' ScaleX and ScaleY: a value converted between scale modes (0 user and 3 pixels,
// 1 twips, 2 points, 4 characters, 5 inches, 6 millimetres, 7 centimetres) at the screen's
// pixels per inch; characters are 120 twips wide and 240 high.
enum ScaleModes {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbCharacters = 4,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7
};
float ScaleUnits(float value, int fromScale, int toScale, double pixelsPerInch, bool horizontal);

// The parts of an RGB value (red in the low byte).
inline int redOf(qint32 rgb)
{
    return rgb & 0xFF;
}
inline int greenOf(qint32 rgb)
{
    return (rgb >> 8) & 0xFF;
}
inline int blueOf(qint32 rgb)
{
    return (rgb >> 16) & 0xFF;
}
inline qint32 rgbValue(int red, int green, int blue)
{
    return red + green * 256 + blue * 65536;
}

// The colour to paint with (translated first); an untranslatable colour paints with the low
// 24 bits of -1, white, as the platform's brushes did.
QColor toQColor(OleColor colour);

} // namespace kvcmctl1
