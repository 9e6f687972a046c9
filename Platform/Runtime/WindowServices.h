#pragma once

#include <QtGlobal>

class QImage;

namespace Platform {

// What the libraries ask of the windowing system: a picture of one of the program's windows
// and the warning beep. The business library links no widgets, so it reaches both through the
// implementation the program installs at start-up, and tests install a double. With none
// installed a capture gives an empty picture and a beep does nothing.
class WindowServices
{
public:
    virtual ~WindowServices();

    // The client area of the program's window with that handle; an empty picture when the
    // program has no such window.
    virtual QImage captureWindow(qint64 windowHandle) = 0;
    virtual void beep() = 0;

    // The installed services, or inert ones while none are installed.
    static WindowServices& current();
    // Installs `services` (not owned; nullptr uninstalls) and returns the ones it replaces.
    static WindowServices* install(WindowServices* services);
};

} // namespace Platform
