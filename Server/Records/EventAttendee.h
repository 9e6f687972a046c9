#pragma once

#include "ChildRecord.h"

#include <QPointer>

namespace TW3Lib {

class Attendee;

namespace EventAttendeeColumns {
using namespace ColumnRules;
// Every write marks the link changed and raises nothing.
constexpr RecordColumn table[] = {
    {"counter", "Order", Long, Silent},
    {"attendee_id", "AttendeeID", Long, Silent},
    {"event_id", "EventID", Long, Silent},
};
} // namespace EventAttendeeColumns

// One guest of an event: a row of "events_attendees" naming an attendee and its place in the
// list. Filed under a GUID key of its own.
class EventAttendee : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::Attendee* Attendee READ Attendee WRITE setAttendee STORED false)
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder)
    Q_MOC_INCLUDE("Attendee.h")

public:
    RECORD_COLUMNS(EventAttendeeColumns::table)

    explicit EventAttendee(QObject* parent = nullptr);
    ~EventAttendee() override;

    int Class() const override { return twEventAttendee; }

    // The attendee the link names, made and loaded on first read.
    TW3Lib::Attendee* Attendee();
    // Keeps the caller's attendee and names it (0 for none).
    void setAttendee(TW3Lib::Attendee* attendee);
    RECORD_COLUMN(qint16, Order, setOrder)

    // Library-internal. A copy under a key of its own: the same attendee and order, never
    // stored, changed.
    TW3Lib::EventAttendee* Clone() const;
    RECORD_COLUMN_READ(qint32, AttendeeID)
    // Written only when it names another attendee; the cached one goes then.
    void setAttendeeID(qint32 id);
    RECORD_COLUMN(qint32, EventID, setEventID)

protected:
    QString tableName() const override { return QStringLiteral("events_attendees"); }
    QString parentColumn() const override { return QStringLiteral("event_id"); }
    void rowLoaded() override { dropAttendee(); }

private:
    void dropAttendee();

    // The caller's attendee or one made here (then a child of the link).
    QPointer<TW3Lib::Attendee> m_attendee;
};

} // namespace TW3Lib
