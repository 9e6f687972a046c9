#pragma once

#include <QDateTime>
#include <QHash>

namespace KvADO {

// Stored dates as local date-times, remembered by their value: building a local QDateTime asks
// the C library for the time-zone rules (a file check and mktime) every time, which a walk
// over many rows of few distinct dates would repeat for each value. A remembered value is the
// very object the constructor gave, so callers see no difference. Kept per connection, so a
// new connection follows a changed time zone.
class LocalDates
{
public:
    QDateTime at(QDate date, QTime time);
    void clear() { m_stamps.clear(); }

private:
    QHash<qint64, QDateTime> m_stamps; // by milliseconds since the start of the Julian day count
};

} // namespace KvADO
