#pragma once

class QString;

namespace Panels {
class LibraryContext;
}

namespace TW3Lib {
class Options;
}

// What the settings dialogs of the common library share.
namespace basSettings {

// The options of the library's application; raises error 91 when there is none, so a dialog
// without its application ends as cancelled instead of showing defaults it cannot store.
TW3Lib::Options& ProgramOptions(Panels::LibraryContext& library, const QString& source);

} // namespace basSettings
