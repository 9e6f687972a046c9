#pragma once

#include <QRect>
#include <QtGlobal>

// A rectangle as the calendar views keep it: left, top, right and bottom, with the right and
// bottom edges outside the rectangle. Every coordinate rule of the views is written this way.
struct WinRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    qint32 width() const { return right - left; }
    qint32 height() const { return bottom - top; }
    bool contains(qint32 x, qint32 y) const
    {
        return x >= left && x < right && y >= top && y < bottom;
    }
    // Grown by dx and dy on each side; negative values shrink it.
    WinRect inflated(qint32 dx, qint32 dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const WinRect& other) const = default;
};
