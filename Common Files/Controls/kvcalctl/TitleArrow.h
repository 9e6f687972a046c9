#pragma once

#include "WinRect.h"

#include <QPolygon>

// One navigation arrow of a view's title bar: where it answers the pointer, whether it is
// shown and under the pointer, and the triangle it is painted as (empty for none).
struct TitleArrow
{
    WinRect HitRect;
    bool Shown = false;
    bool Hovered = false;
    QPolygon Region;
};
