#pragma once

#include "WinRect.h"

#include <QString>

class DayItems;

// One cell of the month grid: a day place of the six weeks, or the week number of a row.
struct MonthGridCell
{
    WinRect Bounds;
    // Bounds shrunk by one pixel on every side: the pointer is tested against it.
    WinRect Inner;
    // A day of the shown month; a week cell whose row holds at least one.
    bool Active = false;
    // The day of the month (0 outside it), or the week number.
    qint16 Number = 0;
    bool Hovered = false;
    QString Text;
    bool Selected = false;
    QString Tag;
    bool Bold = false;
    // The day's entries, made on first request; the view owns them.
    DayItems* Items = nullptr;
};
