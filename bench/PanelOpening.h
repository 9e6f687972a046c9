#pragma once

namespace Panels {
class PanelControl;
}

namespace Bench {

class LibrarySession;

// Binds and creates a panel as the main window does, on the session's library with the built
// program's language and resource files, and shows it at 1000 × 700. What a benchmark does
// before its first timed run (naming, laying out, serving the event loop) stays its own.
void openPanel(Panels::PanelControl& panel, const LibrarySession& session);

} // namespace Bench
