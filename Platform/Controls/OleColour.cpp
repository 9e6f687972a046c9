/*
 * Converts between Windows colour values and QColor. toColor first tests for a system colour,
 * which systemRole maps to a palette role, and otherwise reads the three colour bytes. fromColor
 * goes the other way but yields only plain colour values, so a system colour does not come back as
 * its index.
 */
#include "OleColour.h"

#include <QApplication>
#include <QPalette>

namespace OleColour {

namespace {

// Leaves *role untouched when it returns false.
bool systemRole(int index, QPalette::ColorRole* role)
{
    switch (index) {
    case 5: // window
        *role = QPalette::Base;
        return true;
    case 6: // window frame
        *role = QPalette::Shadow;
        return true;
    case 7: // menu text
        *role = QPalette::WindowText;
        return true;
    case 8: // window text
        *role = QPalette::Text;
        return true;
    case 12: // application workspace
        *role = QPalette::Mid;
        return true;
    case 13: // highlight
        *role = QPalette::Highlight;
        return true;
    case 14: // highlight text
        *role = QPalette::HighlightedText;
        return true;
    case 15: // button face
        *role = QPalette::Button;
        return true;
    case 16: // button shadow
        *role = QPalette::Dark;
        return true;
    case 18: // button text
        *role = QPalette::ButtonText;
        return true;
    case 20: // button highlight
        *role = QPalette::Light;
        return true;
    default:
        return false;
    }
}

} // namespace

QColor toColor(qint64 value, const QPalette& palette)
{
    // Narrowing to 32 bits lets a system colour arrive signed or unsigned: -2147483643 and
    // 0x80000005 both give index 5, the window colour.
    const quint32 bits = quint32(value);
    if ((bits & 0xFF000000u) == 0x80000000u) {
        QPalette::ColorRole role = QPalette::NoRole;
        if (!systemRole(int(bits & 0xFF), &role))
            return {};
        return palette.color(role);
    }
    // -1 ends here: its top byte is 0xFF, not 0x80.
    if (value < 0 || (bits & 0xFF000000u) != 0)
        return {};
    // 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

QColor toColor(qint64 value)
{
    return toColor(value, QApplication::palette());
}

qint32 fromColor(const QColor& colour)
{
    // -1 is what toColor reads as an invalid colour, so "no colour" survives a round trip. Alpha
    // is dropped for valid colours.
    if (!colour.isValid())
        return -1;
    return qint32(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

} // namespace OleColour
