/*
 * Paints a rectangle with the painter's pen and brush, or just its frame in a given colour; empty
 * or inverted rectangles draw nothing.
 */
#include "DayRect.h"

#include <QPainter>

void DayRect::Paint(QPainter& painter) const
{
    if (m_right <= m_left || m_bottom <= m_top)
        return;
    if (painter.pen().style() == Qt::NoPen) {
        // Without an outline the platform filled one pixel less on the right and bottom.
        painter.fillRect(QRect(m_left, m_top, m_right - m_left - 1, m_bottom - m_top - 1),
                         painter.brush());
        return;
    }
    // A one-pixel outline reaches one pixel past the width given: left 10 and right 20 make a
    // width of 9, covering pixels 10 to 19.
    painter.drawRect(QRect(m_left, m_top, m_right - m_left - 1, m_bottom - m_top - 1));
}

void DayRect::Frame(QPainter& painter, const QColor& colour) const
{
    if (m_right <= m_left || m_bottom <= m_top)
        return;
    painter.save();
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(m_left, m_top, m_right - m_left - 1, m_bottom - m_top - 1));
    painter.restore();
}
