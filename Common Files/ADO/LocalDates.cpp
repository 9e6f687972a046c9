#include "LocalDates.h"

namespace KvADO {

namespace {

// Enough for the dates of a large walk; a bound keeps a walk over distinct dates from
// growing the table without end.
constexpr qsizetype kRememberedLimit = 16384;

} // namespace

QDateTime LocalDates::at(QDate date, QTime time)
{
    const qint64 key = date.toJulianDay() * 86400000 + time.msecsSinceStartOfDay();
    const auto found = m_stamps.constFind(key);
    if (found != m_stamps.constEnd())
        return found.value();
    if (m_stamps.size() >= kRememberedLimit)
        m_stamps.clear();
    const QDateTime stamp(date, time);
    m_stamps.insert(key, stamp);
    return stamp;
}

} // namespace KvADO
