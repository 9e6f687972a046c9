#pragma once

#include "PanelServices.h"

namespace Panels {
class LibraryContext;
}

namespace basSuppliers {

// The values every panel, dialog and Dialog object of the supplier panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

} // namespace basSuppliers
