/*
 * Links an event to one attendee, holding both the id in the row and a cached object that is made
 * on first read. The setters keep the two in step: naming another attendee drops the old object.
 */
#include "EventAttendee.h"

#include "Attendee.h"

#include <memory>

namespace TW3Lib {

EventAttendee::EventAttendee(QObject* parent) : ChildRecord(parent) {}

EventAttendee::~EventAttendee() = default;

TW3Lib::Attendee* EventAttendee::Attendee()
{
    if (!m_attendee) {
        auto* attendee = new TW3Lib::Attendee(this);
        attendee->Init(m_application);
        m_attendee = attendee;
    }
    if (m_attendee->ID() == 0 && AttendeeID() > 0)
        m_attendee->Load(AttendeeID());
    return m_attendee;
}

void EventAttendee::setAttendee(TW3Lib::Attendee* attendee)
{
    // Setting the same object again must not drop it, since that could delete the very object
    // passed in.
    if (attendee != m_attendee.data()) {
        dropAttendee();
        m_attendee = attendee;
    }
    const qint32 id = attendee ? attendee->ID() : 0;
    if (id != AttendeeID())
        write(column("AttendeeID"), id);
}

void EventAttendee::setAttendeeID(qint32 id)
{
    if (id == AttendeeID())
        return;
    write(column("AttendeeID"), id);
    dropAttendee();
}

void EventAttendee::dropAttendee()
{
    // Only an object made here has the link as parent; a caller's attendee is merely forgotten.
    if (m_attendee && m_attendee->parent() == this)
        delete m_attendee.data();
    m_attendee.clear();
}

EventAttendee* EventAttendee::Clone() const
{
    try {
        auto copy = std::make_unique<EventAttendee>();
        copy->Init(m_application);
        copy->setAttendeeID(AttendeeID());
        copy->setOrder(Order());
        // Marked changed so that the copy counts as work for the next save.
        copy->setIsChanged(true);
        return copy.release();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
