#pragma once

#include "PanelServices.h"

namespace Panels {
class LibraryContext;
}

namespace basCookbooks {

// The values every panel, dialog and Dialog object of the cookbook panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

} // namespace basCookbooks
