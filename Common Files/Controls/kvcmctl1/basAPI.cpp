#include "basAPI.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace kvcmctl1 {

namespace {

struct SystemColourRole
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colour indexes in palette terms. Captions, borders and the desktop have no palette
// role of their own; they take the nearest one.
constexpr SystemColourRole kSystemColours[] = {
    {QPalette::Active, QPalette::Button},          // scroll bar
    {QPalette::Active, QPalette::Window},          // desktop
    {QPalette::Active, QPalette::Highlight},       // active caption
    {QPalette::Inactive, QPalette::Highlight},     // inactive caption
    {QPalette::Active, QPalette::Window},          // menu
    {QPalette::Active, QPalette::Base},            // window
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // caption text
    {QPalette::Active, QPalette::Button},          // active border
    {QPalette::Inactive, QPalette::Button},        // inactive border
    {QPalette::Active, QPalette::Mid},             // application workspace
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlight text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3D light
    {QPalette::Active, QPalette::ToolTipText},     // tool tip text
    {QPalette::Active, QPalette::ToolTipBase},     // tool tip background
};

qint32 systemColour(quint32 index)
{
    if (index >= std::size(kSystemColours))
        return -1;
    const SystemColourRole& entry = kSystemColours[index];
    const QColor colour = QApplication::palette().color(entry.group, entry.role);
    return rgbValue(colour.red(), colour.green(), colour.blue());
}

int blendChannel(int channelA, int channelB, qint32 weight)
{
    const double value = (255.0 - weight) * channelB / 255.0 + double(weight) * channelA / 255.0;
    return int(std::nearbyint(value));
}

// How many of a unit make one inch.
double unitsPerInch(int scale, double pixelsPerInch, bool horizontal)
{
    switch (scale) {
    case vbTwips:
        return 1440.0;
    case vbPoints:
        return 72.0;
    case vbCharacters:
        return 1440.0 / (horizontal ? 120.0 : 240.0);
    case vbInches:
        return 1.0;
    case vbMillimeters:
        return 25.4;
    case vbCentimeters:
        return 2.54;
    default:
        return pixelsPerInch;
    }
}

} // namespace

float ScaleUnits(float value, int fromScale, int toScale, double pixelsPerInch, bool horizontal)
{
    const double inches = value / unitsPerInch(fromScale, pixelsPerInch, horizontal);
    return float(inches * unitsPerInch(toScale, pixelsPerInch, horizontal));
}

qint32 TranslateColor(OleColor colour, qint32 /*palette*/)
{
    switch (colour >> 24) {
    case 0x00: // RGB
    case 0x02: // palette-relative RGB: the RGB part, as without a palette
        return qint32(colour & 0xFFFFFF);
    case 0x80:
        // A system colour names its index in the low byte; the middle bytes must be clear.
        if (colour & 0x00FFFF00)
            return -1;
        return systemColour(colour & 0xFF);
    default:
        return -1;
    }
}

qint32 BlendColor(OleColor colourA, OleColor colourB, qint32 weight)
{
    const qint32 a = TranslateColor(colourA);
    const qint32 b = TranslateColor(colourB);
    return rgbValue(blendChannel(redOf(a), redOf(b), weight),
                    blendChannel(greenOf(a), greenOf(b), weight),
                    blendChannel(blueOf(a), blueOf(b), weight));
}

bool IsCursorOver(const QWidget* control)
{
    if (!control)
        return false;
    const QPoint point = control->mapFromGlobal(QCursor::pos());
    return point.x() > 0 && point.y() > 0 && point.x() < control->width() &&
           point.y() < control->height();
}

QColor toQColor(OleColor colour)
{
    const qint32 rgb = TranslateColor(colour);
    return QColor(redOf(rgb), greenOf(rgb), blueOf(rgb));
}

} // namespace kvcmctl1
