/*
 * Keeps the guests of an event as links, one per attendee when filled through Add. Add asks
 * IndexOf first and either revives the link it finds or appends a new one with the next order
 * number.
 */
#include "EventAttendees.h"

#include <memory>

namespace TW3Lib {

EventAttendees::EventAttendees(QObject* parent) : RecordCollection<EventAttendee>(parent) {}

// In the order the links were stored: the order Add gave them.
QString EventAttendees::loadStatement() const
{
    return QStringLiteral("SELECT id FROM events_attendees WHERE event_id = ? ORDER BY id");
}

void EventAttendees::Clear()
{
    releaseAll();
}

int EventAttendees::IndexOf(qint32 AttendeeID) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->AttendeeID() == AttendeeID)
            return position;
    }
    return 0;
}

EventAttendee* EventAttendees::Add(qint32 AttendeeID)
{
    try {
        const int found = IndexOf(AttendeeID);
        if (found > 0) {
            EventAttendee* link = item(found);
            // Clearing the flag takes back a guest removed earlier, who keeps the old place in the
            // order.
            link->setToDelete(false);
            link->setAttendeeID(AttendeeID);
            return link;
        }
        auto link = std::make_unique<EventAttendee>();
        link->Init(m_application);
        // With two links present, Count() is 2 and the new one gets order 3. Links flagged for
        // deletion still count.
        link->setOrder(static_cast<qint16>(Count() + 1));
        link->setAttendeeID(AttendeeID);
        // The link is filed under its own key, read before release() gives the pointer away.
        QString key = link->Key();
        return static_cast<EventAttendee*>(appendNew(link.release(), &key));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

EventAttendees* EventAttendees::Clone() const
{
    try {
        return clonedLines<EventAttendees>();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
