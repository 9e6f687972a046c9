#pragma once

namespace TW3Lib {
class Options;
}

namespace basCommon {

// The settings of the application the common library serves; raises std::runtime_error
// without one, so a settings dialog that cannot load them ends as a failure.
TW3Lib::Options& ProgramOptions();

} // namespace basCommon
