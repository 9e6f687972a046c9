/*
 * Converts OLE colours to Qt colours, tests the pointer against a widget, rounds to whole pixels
 * and paints rectangles. Both painters take WinRect's exclusive right and bottom edges and draw
 * nothing for an empty rectangle.
 */
#include "kvcalctlHelpers.h"

#include "OleColour.h"
#include "Variant.h"

#include <QCursor>
#include <QPainter>
#include <QWidget>

namespace kvcalctl {

qint32 TranslateColor(qint64 oleColour)
{
    const QColor colour = OleColour::toColor(oleColour);
    if (!colour.isValid())
        return -1;
    // Red goes in the low byte: red 255, green 192, blue 128 pack to 8438015.
    return qint32(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

QColor PaintColor(qint64 oleColour)
{
    const qint32 rgb = TranslateColor(oleColour);
    // A packed colour fills 24 bits at most, so a negative value can only mean failure.
    if (rgb < 0)
        return {};
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

bool IsPointerInside(const QWidget* control)
{
    if (control == nullptr)
        return false;
    const QPoint point = control->mapFromGlobal(QCursor::pos());
    // Column 0 and row 0 count as outside.
    return point.x() > 0 && point.y() > 0 && point.x() < control->width() &&
           point.y() < control->height();
}

qint32 Nearest(double value)
{
    return qint32(Vb::roundHalfEven(value));
}

void DrawRectangle(QPainter& painter, const WinRect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // A one-pixel outline on the outermost pixels, as the rectangle of the Windows drawer.
    painter.fillRect(rect.toQRect(), painter.brush());
    // Framed after the fill, which would otherwise cover the outline; the pen's width is ignored.
    if (painter.pen().style() != Qt::NoPen)
        FrameRect(painter, rect, painter.pen().color());
}

void FrameRect(QPainter& painter, const WinRect& rect, const QColor& colour)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QRect inner = rect.toQRect();
    painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), 1), colour);
    // QRect's bottom is the last row inside: edges 0 and 20 give row 19.
    painter.fillRect(QRect(inner.left(), inner.bottom(), inner.width(), 1), colour);
    painter.fillRect(QRect(inner.left(), inner.top(), 1, inner.height()), colour);
    painter.fillRect(QRect(inner.right(), inner.top(), 1, inner.height()), colour);
}

} // namespace kvcalctl
