#pragma once

#include "PanelServices.h"

namespace Panels {
class LibraryContext;
}

namespace basMealPlans {

// The values every panel, dialog and Dialog object of the meal plan panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

} // namespace basMealPlans
