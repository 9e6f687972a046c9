#pragma once

#include "WindowServices.h"

namespace Platform {

// The window services of a widget program: windows are the program's own widgets, found by
// their native handle, and the beep is the desktop's.
class WidgetWindowServices final : public WindowServices
{
public:
    QImage captureWindow(qint64 windowHandle) override;
    void beep() override;
};

} // namespace Platform
