#include "WindowServices.h"

#include <QImage>
#include <atomic>

namespace Platform {

namespace {

class NoWindowServices final : public WindowServices
{
public:
    QImage captureWindow(qint64) override { return QImage(); }
    void beep() override {}
};

std::atomic<WindowServices*>& installed()
{
    // Kept inside the function so that callers during static initialisation find it ready.
    static std::atomic<WindowServices*> services = nullptr;
    return services;
}

} // namespace

WindowServices::~WindowServices() = default;

WindowServices& WindowServices::current()
{
    static NoWindowServices none;
    WindowServices* services = installed().load();
    return services ? *services : none;
}

WindowServices* WindowServices::install(WindowServices* services)
{
    return installed().exchange(services);
}

} // namespace Platform
