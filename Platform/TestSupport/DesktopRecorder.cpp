/*
 * Routes URLs of the named schemes that are opened through QDesktopServices to the open slot,
 * which lists them, until the destructor unsets the handlers.
 */
#include "DesktopRecorder.h"

#include <QDesktopServices>

namespace TestSupport {

DesktopRecorder::DesktopRecorder(const QStringList& schemes) : m_schemes(schemes)
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

DesktopRecorder::~DesktopRecorder()
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void DesktopRecorder::open(const QUrl& url)
{
    opened << url;
}

} // namespace TestSupport
