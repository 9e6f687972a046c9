#pragma once

#include "CalendarExportWizard.h"

namespace pnlShopping {

// The shopping list export: the days of one list on the calendar (from the shopping list
// editor, "Caller" "ShoppingDetails" with its "ShopList") or the days of every list within a
// range (from the list of shopping lists, "From" and "To"), written as calendar entries, tasks
// or both, as calendar files in the export folder. OK ends not cancelled, also when the export
// reported an error; an export that cannot run at all ends cancelled.
class frmShopListExport : public Panels::CalendarExportWizard
{
    Q_OBJECT

public:
    explicit frmShopListExport(QWidget* parent = nullptr);
};

} // namespace pnlShopping
