/*
 * Joins class, routine and description into one critical message: "ScrollBox", "Clear" and "x"
 * reach the message sink as "kvsclpbx.ScrollBox.Clear():x".
 */
#include "ErrorBox.h"

#include "MessageSink.h"

namespace kvsclpbx {

void showErrorBox(const char* className, const char* routine, const QString& description)
{
    Platform::MessageRequest request;
    request.text = QStringLiteral("kvsclpbx.") + QLatin1String(className) + QLatin1Char('.') +
                   QLatin1String(routine) + QStringLiteral("():") + description;
    request.icon = Platform::MessageRequest::Icon::Critical;
    Platform::MessageSink::show(request);
}

} // namespace kvsclpbx
