/*
 * Sends each passed-over error to an info log category of its own, naming the error before the
 * reason.
 */
#include "Swallowed.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(swallowedErrors, "pantrio.swallowed", QtInfoMsg)
}

namespace Platform {

void traceSwallowed(const char* kind, const char* what, const char* why, const char* error)
{
    qCInfo(swallowedErrors, "%s \"%s\" passed over: %s (%s)", kind, what, error, why);
}

} // namespace Platform
