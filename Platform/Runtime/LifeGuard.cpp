/*
 * Processes events first, then reads the QPointer, which Qt clears on deletion.
 */
#include "LifeGuard.h"

#include <QCoreApplication>

namespace Platform {

bool LifeGuard::yield(QEventLoop::ProcessEventsFlags flags) const
{
    QCoreApplication::processEvents(flags);
    return alive();
}

} // namespace Platform
