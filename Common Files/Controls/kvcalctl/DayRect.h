#pragma once

#include <QRect>

class QColor;
class QPainter;

// A rectangle as the views lay it out: left and top inside, right and bottom outside, so that
// neighbours share their border coordinate. All 0 when made.
class DayRect
{
public:
    DayRect() = default;
    DayRect(qint32 left, qint32 top, qint32 right, qint32 bottom)
        : m_top(top), m_left(left), m_bottom(bottom), m_right(right)
    {
    }

    qint32 Top() const { return m_top; }
    qint32 Left() const { return m_left; }
    qint32 Bottom() const { return m_bottom; }
    qint32 Right() const { return m_right; }

    void FromRect(qint32 left, qint32 top, qint32 right, qint32 bottom)
    {
        m_left = left;
        m_top = top;
        m_right = right;
        m_bottom = bottom;
    }
    // The Qt rectangle of the same pixels (width right - left).
    QRect ToRect() const { return QRect(m_left, m_top, m_right - m_left, m_bottom - m_top); }
    // A point on the right or bottom edge is outside.
    bool contains(qint32 x, qint32 y) const
    {
        return x >= m_left && x < m_right && y >= m_top && y < m_bottom;
    }

    // The rectangle shrunk (or grown, for negative amounts) on each side.
    DayRect inflated(qint32 dx, qint32 dy) const
    {
        return DayRect(m_left - dx, m_top - dy, m_right + dx, m_bottom + dy);
    }

    // Drawing as the platform's rectangle calls did: Paint outlines the rectangle with the
    // painter's pen (up to right - 1 and bottom - 1) and fills it with its brush; Frame draws a
    // one-pixel border just inside it.
    void Paint(QPainter& painter) const;
    void Frame(QPainter& painter, const QColor& colour) const;

private:
    qint32 m_top = 0;
    qint32 m_left = 0;
    qint32 m_bottom = 0;
    qint32 m_right = 0;
};
