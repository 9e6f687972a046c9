#pragma once

#include "WindowServices.h"

#include <QHash>
#include <QImage>

namespace TestSupport {

// Stands in for the program's window services while the object lives: a capture gives the
// picture set for that window handle (an empty one for any other), and beeps are counted.
class WindowServicesDouble : public Platform::WindowServices
{
public:
    WindowServicesDouble();
    ~WindowServicesDouble() override;
    WindowServicesDouble(const WindowServicesDouble&) = delete;
    WindowServicesDouble& operator=(const WindowServicesDouble&) = delete;

    void setWindowPicture(qint64 windowHandle, const QImage& picture);
    int beeps() const { return m_beeps; }

    QImage captureWindow(qint64 windowHandle) override;
    void beep() override { ++m_beeps; }

private:
    QHash<qint64, QImage> m_pictures;
    int m_beeps = 0;
    Platform::WindowServices* m_previous;
};

} // namespace TestSupport
