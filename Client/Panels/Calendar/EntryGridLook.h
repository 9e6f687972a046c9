#pragma once

class vbalGrid;

namespace pnlCalendar {

// The look of the entry lists of the view dialogs: whole rows, banded, horizontal lines only
// and flat headers.
void applyEntryGridLook(vbalGrid* grid);

} // namespace pnlCalendar
