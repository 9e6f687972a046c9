#pragma once

namespace Panels {
class LibraryContext;
}

namespace basCommon {

// The values every pane, panel and dialog of the common panel library shares.
Panels::LibraryContext& Library();

} // namespace basCommon
