/*
 * Turns the view's size and settings into pixel rectangles for the title, weekday header, cells
 * and arrows. Header, title and arrows are kept in the layout itself, while cell rectangles are
 * written into the grid passed in. The steps depend on each other: cells copy their left and right
 * edges from the header, the title starts at a laid-out cell, and the arrows are placed from the
 * title.
 */
#include "MonthViewLayout.h"

#include "MonthGrid.h"
#include "kvcalctlHelpers.h"

using kvcalctl::Nearest;

void MonthViewLayout::ArrangePositions(const Settings& settings, MonthGrid& grid)
{
    const int top = settings.showTitle ? settings.titleHeight : 0;
    const int weekRight = layOutHeader(settings, top);
    layOutCells(settings, top, weekRight, grid);
    m_title = {settings.showWeeks ? 0 : grid.dayCell(0).Bounds.left, 0, m_header[6].right, top - 1};
    layOutArrows(settings);
}

// Right to left, so that the last column ends at the control's edge; returns where the week
// column ends (one pixel into the first weekday column).
int MonthViewLayout::layOutHeader(const Settings& settings, int top)
{
    m_columnWidth = Nearest(double(settings.width) / (settings.showWeeks ? 8 : 7));
    int x = settings.width;
    for (int column = 6; column >= 0; --column) {
        m_header[column] = {x - m_columnWidth, top, x, top + HeaderHeight};
        // Neighbouring columns overlap by one pixel. With width 240 and weeks shown, columns are
        // 30 wide, the lefts run 210, 181, down to 36, and 37 is returned.
        x = x - m_columnWidth + 1;
    }
    return x;
}

void MonthViewLayout::layOutCells(const Settings& settings, int top, int weekRight, MonthGrid& grid)
{
    // Rows overlap by one pixel too and are stacked from the bottom, so spare pixels end up under
    // the header: 120 available gives rows of 20 that span 115, leaving 5.
    const int rowHeight = Nearest(double(settings.height - HeaderHeight - top) / 6);
    int bottom = settings.height;
    for (int row = MonthGrid::WeekCellCount - 1; row >= 0; --row) {
        MonthGridCell& week = grid.weekCell(row);
        week.Bounds = {0, bottom - rowHeight, weekRight, bottom};
        week.Inner = week.Bounds.inflated(-1, -1);
        for (int column = 0; column < MonthGrid::Columns; ++column) {
            MonthGridCell& day = grid.dayCell(row * MonthGrid::Columns + column);
            day.Bounds = {m_header[column].left, week.Bounds.top, m_header[column].right, bottom};
            day.Inner = day.Bounds.inflated(-1, -1);
        }
        bottom = bottom - rowHeight + 1;
    }
}

void MonthViewLayout::layOutArrows(const Settings& settings)
{
    const bool any = settings.showTitle && settings.arrows != 0;
    const int left = m_title.left;
    const int right = m_title.right;
    const int middle = Nearest(double(m_title.bottom - m_title.top) / 2 + m_title.top);
    TitleArrow& leftArrow = arrow(1);
    // Bit 1 asks for the left arrow and bit 2 for the right, so 3 shows both. A hidden arrow keeps
    // its old Region and HitRect, so check Shown before using them.
    leftArrow.Shown = any && (settings.arrows & 1);
    if (leftArrow.Shown) {
        leftArrow.Region =
            QPolygon({{left + 7, middle}, {left + 10, middle - 3}, {left + 10, middle + 3}});
        leftArrow.HitRect = {left + 2, middle - 5, left + 12, middle + 5};
    }
    TitleArrow& rightArrow = arrow(2);
    rightArrow.Shown = any && (settings.arrows & 2);
    if (rightArrow.Shown) {
        rightArrow.Region =
            QPolygon({{right - 8, middle}, {right - 11, middle - 3}, {right - 11, middle + 3}});
        rightArrow.HitRect = {right - 13, middle - 5, right - 3, middle + 5};
    }
}
