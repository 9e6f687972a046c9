/*
 * Sets TZ to the system zone file; once TZ is set, further calls do nothing.
 */
#include "LocalTimeZone.h"

#include <QFileInfo>
#include <QtGlobal>
#include <ctime>

namespace Platform {

void pinLocalTimeZone()
{
    static const char kSystemZone[] = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QLatin1String(kSystemZone)))
        return;
    // The colon marks the rest as a file name.
    qputenv("TZ", QByteArray(":") + kSystemZone);
    tzset();
}

} // namespace Platform
