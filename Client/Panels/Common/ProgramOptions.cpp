#include "ProgramOptions.h"

#include "Application.h"
#include "LibraryContext.h"
#include "Options.h"
#include "basCommon.h"

#include <stdexcept>

namespace basCommon {

TW3Lib::Options& ProgramOptions()
{
    TW3Lib::Application* application = Library().application();
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    if (!options)
        throw std::runtime_error("no application settings");
    return *options;
}

} // namespace basCommon
