/*
 * Formats the library's error messages and passes them to the message sink; class "Balloons" and
 * member "Add" give a text starting "kvxpblns.Balloons.Add():".
 */
#include "ErrorBox.h"

#include "MessageSink.h"

namespace kvxpblns {

void showErrorBox(const char* className, const char* member, const QString& description)
{
    Platform::MessageRequest request;
    request.text = QStringLiteral("kvxpblns.") + QLatin1String(className) + QLatin1Char('.') +
                   QLatin1String(member) + QStringLiteral("():") + description;
    request.caption = QStringLiteral("kvxpblns");
    request.icon = Platform::MessageRequest::Icon::Critical;
    Platform::MessageSink::show(request);
}

QString libraryVersion()
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

} // namespace kvxpblns
