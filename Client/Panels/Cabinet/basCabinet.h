#pragma once

#include "PanelServices.h"

namespace Panels {
class LibraryContext;
}

namespace basCabinet {

// The values every panel, dialog and Dialog object of the pantry panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

} // namespace basCabinet
