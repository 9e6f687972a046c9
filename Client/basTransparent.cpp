#include "basTransparent.h"

#include <QVariant>
#include <QWidget>

namespace basTransparent {

namespace {

constexpr char kLayered[] = "Layered";

} // namespace

void MakeLayered(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    // Every top-level window of Qt takes an opacity of its own; the mark tells that the window
    // is meant to be seen through.
    window->setProperty(kLayered, true);
}

bool IsLayered(const QWidget* window)
{
    return window && window->property(kLayered).toBool();
}

} // namespace basTransparent
