#pragma once

#include "PanelServices.h"

#include <QVariant>

class Parameters;

namespace Panels {
class LibraryContext;
}

namespace basCabinet {

// The values every panel, dialog and Dialog object of the pantry panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

// A dialog's answer in the bag by name; an invalid value when the dialog left none.
QVariant Answer(Parameters& bag, const char* name);

} // namespace basCabinet
