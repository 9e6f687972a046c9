/*
 * Sets the shared colours, line style and row sizes on a grid.
 */
#include "EntryGridLook.h"

#include <vbalGrid.h>

#include <QtGlobal>

namespace {

// Too large for a positive qint32, hence the cast.
constexpr qint32 kEntryGridWindowText = static_cast<qint32>(0x80000008);
// Blue is the high byte: 198 * 65536 + 243 * 256 + 255 = 13038591.
constexpr qint32 kEntryGridHighlight = 13038591; // RGB(255,243,198) as BGR
constexpr qint32 kEntryGridAlternate = 15726583; // RGB(247,247,239) as BGR

} // namespace

namespace pnlCalendar {

void applyEntryGridLook(vbalGrid* grid)
{
    grid->setHighlightBackColor(kEntryGridHighlight);
    grid->setHighlightForeColor(kEntryGridWindowText);
    grid->setAlternateRowBackColor(kEntryGridAlternate);
    grid->setGridLines(true);
    grid->setVerticalGridLines(false);
    grid->setHeaderHeight(18);
    grid->setRowMode(true);
    grid->setHeaderFlat(true);
    grid->setHeaderButtons(false);
    grid->setDrawFocusRectangle(false);
    grid->setDefaultRowHeight(17);
}

} // namespace pnlCalendar
