#pragma once

#include "TitleArrow.h"

#include <array>

class MonthGrid;

// Where every part of a month view lies for its size: the weekday header, the title bar, the
// navigation arrows, and the rectangles of the grid's cells. Columns and rows share their
// border pixel.
class MonthViewLayout
{
public:
    static constexpr int HeaderHeight = 20;

    struct Settings
    {
        int width = 0;
        int height = 0;
        bool showTitle = false;
        int titleHeight = 20;
        bool showWeeks = true;
        int arrows = 0; // ArrowsEnum
    };

    // Lays out the view and gives the grid's cells their rectangles.
    void ArrangePositions(const Settings& settings, MonthGrid& grid);

    int columnWidth() const { return m_columnWidth; }
    const WinRect& header(int column) const { return m_header.at(column); }
    const WinRect& title() const { return m_title; }
    // Arrow 1 is the left one, 2 the right one (ArrowsEnum).
    TitleArrow& arrow(int which) { return m_arrows.at(which - 1); }
    const TitleArrow& arrow(int which) const { return m_arrows.at(which - 1); }

private:
    int layOutHeader(const Settings& settings, int top);
    void layOutCells(const Settings& settings, int top, int weekRight, MonthGrid& grid);
    void layOutArrows(const Settings& settings);

    int m_columnWidth = 0;
    std::array<WinRect, 7> m_header{};
    WinRect m_title;
    std::array<TitleArrow, 2> m_arrows{};
};
