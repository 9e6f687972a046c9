#pragma once

#include "EventAttendee.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The guests of one event, in order, each link under its own key.
class EventAttendees : public RecordCollection<EventAttendee>
{
    Q_OBJECT

public:
    explicit EventAttendees(QObject* parent = nullptr);

    int Class() const override { return twEventAttendees; }

    // Lets go of the links in memory; their stored rows stay.
    Q_INVOKABLE void Clear();
    // The link to the attendee (flagged for deletion or not, then no longer flagged), or a
    // new one behind all others. None after an error.
    Q_INVOKABLE TW3Lib::EventAttendee* Add(qint32 AttendeeID);

    // Library-internal. 1-based position of the first link to the attendee, 0 when none.
    int IndexOf(qint32 AttendeeID) const;
    // Copies of every link, each under its own new key; none after an error.
    TW3Lib::EventAttendees* Clone() const;

protected:
    QString loadStatement() const override;
    bool emptiedByLoad() const override { return true; }
    bool yieldsWhileLoading() const override { return true; }
};

} // namespace TW3Lib
