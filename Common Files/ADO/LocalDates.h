#pragma once

#include <QDateTime>
#include <memory>

namespace KvADO {

// Stored dates as local date-times, remembered by their value: building a local QDateTime asks
// the C library for the time-zone rules (mktime) every time, which a walk over many rows of few
// distinct dates would repeat for each value. A remembered value is the very object the
// constructor gave, so callers see no difference. The values sit in a fixed table of slots
// chosen by the value (a newer value takes its slot over), so a walk over distinct dates costs
// no allocation and no growing table. Kept per connection, so a new connection follows a
// changed time zone.
class LocalDates
{
public:
    LocalDates();
    ~LocalDates();
    QDateTime at(QDate date, QTime time);
    void clear();

private:
    struct Slot;
    std::unique_ptr<Slot[]> m_slots; // made at the first value
};

} // namespace KvADO
