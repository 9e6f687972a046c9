/*
 * Picks one of the entry's two stored biases by combining its own daylight switch with the
 * machine's zone state.
 */
#include "TimeZoneType.h"

#include "basTimeZones.h"

TimeZoneType::TimeZoneType(const Values& values, QObject* parent)
    : QObject(parent), m_values(values)
{
}

qint32 TimeZoneType::CurrentBias() const
{
    // The switch is tested first, so with it off the system is not asked.
    const bool daylight = m_applyDaylight && kvcalctl::GetCurrentZoneState() == 2;
    return daylight ? m_values.daylightBias : m_values.standardBias;
}
