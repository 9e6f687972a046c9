#pragma once

#include "PanelServices.h"

#include <QVariant>
#include <memory>
#include <vector>

class Parameters;

namespace Panels {
class LibraryContext;
}

namespace basCabinet {

// The values every panel, dialog and Dialog object of the pantry panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

// A dialog's answer in the bag by name; the fallback when the dialog left none.
QVariant Answer(Parameters& bag, const char* name, const QVariant& fallback = QVariant());
// A record a dialog answered as the bag's own child: it joins `kept`, the caller's from now on.
// A record of another owner stays with it.
QObject* TakeAnswer(Parameters& bag, const char* name, std::vector<std::unique_ptr<QObject>>& kept);

} // namespace basCabinet
