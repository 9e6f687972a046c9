#pragma once

namespace Panels {
class ListPanel;
class PanelControl;
} // namespace Panels

namespace Bench {

class LibrarySession;

// Before a panel benchmark makes its Qt application: the layer reads local times as the
// program does, and the panel draws without a display unless QT_QPA_PLATFORM names one.
void preparePanelProcess();

// Binds and creates a panel as the main window does, on the session's library with the built
// program's language and resource files, and shows it at 1000 × 700. What a benchmark does
// before its first timed run (naming, laying out, serving the event loop) stays its own.
void openPanel(Panels::PanelControl& panel, const LibrarySession& session);

// openPanel for a list panel whose grid gets its size before the first refresh is timed: the
// panel places its controls itself by its size.
void openListPanel(Panels::ListPanel& panel, const LibrarySession& session);

} // namespace Bench
