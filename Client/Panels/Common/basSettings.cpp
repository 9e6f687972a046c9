/*
 * Follows the library to its application and on to the options, and hands back a reference, so
 * callers need no null check: a gap at either step throws.
 */
#include "basSettings.h"

#include "Application.h"
#include "KvError.h"
#include "LibraryContext.h"
#include "Options.h"

namespace basSettings {

TW3Lib::Options& ProgramOptions(Panels::LibraryContext& library, const QString& source)
{
    TW3Lib::Application* application = library.application();
    TW3Lib::Options* options = application ? application->Options() : nullptr;
    if (!options)
        throw KvError(91, source, QStringLiteral("Object variable or With block variable not set"));
    return *options;
}

} // namespace basSettings
