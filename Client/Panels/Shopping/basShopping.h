#pragma once

#include "PanelServices.h"

#include <QPoint>
#include <optional>

namespace Panels {
class LibraryContext;
}
class vbalGrid;

namespace basShopping {

// The record modes of the library's dialogs.
constexpr int kRecordAdd = 1;
constexpr int kRecordEdit = 2;

// The values every panel, dialog and Dialog object of the shopping panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

// The user's measure system as it stands now (metric when it cannot be read): the lists hand it
// to each dialog they open, so a change in the recipe list applies without a restart.
qint32 measureSystem();

// The top left corner of the Total column's first cell, while the column shows and there are rows;
// the panels draw their rule in front of the totals from it.
std::optional<QPoint> totalColumnCorner(vbalGrid* grid);

} // namespace basShopping
