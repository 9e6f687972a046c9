#pragma once

#include "PanelServices.h"

namespace Panels {
class LibraryContext;
}

namespace basReports {

// The values every panel, dialog and Dialog object of the reports panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs without a host.
Panels::PanelServices Services();

} // namespace basReports
