#pragma once

#include "WinRect.h"

// The rectangle record of a slot box: the view fills it in place from a laid-out rectangle
// and reads it back for drawing and hit tests. All 0 when made.
class DayRect
{
public:
    qint32 Top() const { return m_rect.top; }
    qint32 Left() const { return m_rect.left; }
    qint32 Bottom() const { return m_rect.bottom; }
    qint32 Right() const { return m_rect.right; }

    void FromRect(const WinRect& rect) { m_rect = rect; }
    const WinRect& ToRect() const { return m_rect; }

private:
    WinRect m_rect;
};
