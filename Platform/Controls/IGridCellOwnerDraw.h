#pragma once

#include "GridCell.h"

class QPainter;

// A grid's owner drawing: the grid calls Draw for each shown cell at each drawing stage with
// the cell's rectangle in pixels of the painter. Setting bSkipDefault tells the grid not to
// draw that stage of the cell itself.
class IGridCellOwnerDraw
{
public:
    // The stages of a cell: its background, its content (icon and text), and after both.
    enum DrawStage { StageBackground = 0, StageContent = 10, StageAfter = 20 };

    virtual ~IGridCellOwnerDraw() = default;
    virtual void Draw(const GridCell& cell, QPainter* lhDC, int eDrawStage, int lLeft, int lTop,
                      int lRight, int lBottom, bool& bSkipDefault) = 0;
};
