#pragma once

#include <QEventLoop>
#include <QPointer>

namespace Platform {

// Serves the event loop from inside a member and tells whether the object lived through it.
// Whatever runs meanwhile (a timer, a queued call) may delete the object or its owner, so a
// member that yields touches `this` afterwards only when its guard says it is still there, and
// tells its caller when it is not (a false or a none the member documents); a caller that
// touches its own `this` after such a call keeps a guard of its own.
class LifeGuard
{
public:
    explicit LifeGuard(QObject* object) : m_object(object) {}

    // Serves the pending events; false when the object was deleted meanwhile.
    [[nodiscard]] bool yield(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) const;
    // False once the object was deleted.
    [[nodiscard]] bool alive() const { return !m_object.isNull(); }

private:
    QPointer<QObject> m_object;
};

} // namespace Platform
