#pragma once

#include <QColor>
#include <QtGlobal>

class QPalette;

// Colours as the controls receive them: a Windows colour value (red in the low byte) or a
// system colour (0x80000000 plus the system colour index), read from the palette.
namespace OleColour {

// An invalid colour for -1 and for system colour indexes the palette does not map.
QColor toColor(qint64 value, const QPalette& palette);
QColor toColor(qint64 value);
qint32 fromColor(const QColor& colour);

} // namespace OleColour
