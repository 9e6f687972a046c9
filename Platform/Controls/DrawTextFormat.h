#pragma once

#include <QString>

class QFont;
class QPainter;
class QRect;

// Cell texts carry the text format flags of the Windows text drawer that the callers pass
// (32804 = one line, vertically centred, end ellipsis, and so on). These routines draw and
// measure a text by those flags with Qt.
namespace DrawTextFormat {

enum Flag : int {
    Left = 0x0,
    Center = 0x1,
    Right = 0x2,
    VCenter = 0x4,
    Bottom = 0x8,
    WordBreak = 0x10,
    SingleLine = 0x20,
    ExpandTabs = 0x40, // tabs always expand here
    NoClip = 0x100,    // drawn past the rectangle, even one of no height
    EndEllipsis = 0x8000,
    WordEllipsis = 0x40000,
};

// What a cell gets when its caller leaves the flags to the grid.
constexpr int DefaultFlags = SingleLine | VCenter | EndEllipsis;

// The text as it fits one line of `width` pixels: unchanged when it fits, else cut at the
// end (EndEllipsis) or after the last whole word that fits (WordEllipsis) with "...".
QString elided(const QString& text, const QFont& font, int width, int flags);

void draw(QPainter& painter, const QRect& rect, const QString& text, int flags);

// The height in pixels the text needs at that width, as the drawer would lay it out.
int height(const QFont& font, int width, const QString& text, int flags);

} // namespace DrawTextFormat
