/*
 * Installs itself as the window services on construction and puts the previous ones back on
 * destruction, so doubles that overlap must end in reverse order.
 */
#include "WindowServicesDouble.h"

namespace TestSupport {

WindowServicesDouble::WindowServicesDouble() : m_previous(Platform::WindowServices::install(this))
{
}

WindowServicesDouble::~WindowServicesDouble()
{
    Platform::WindowServices::install(m_previous);
}

void WindowServicesDouble::setWindowPicture(qint64 windowHandle, const QImage& picture)
{
    m_pictures.insert(windowHandle, picture);
}

QImage WindowServicesDouble::captureWindow(qint64 windowHandle)
{
    return m_pictures.value(windowHandle);
}

} // namespace TestSupport
