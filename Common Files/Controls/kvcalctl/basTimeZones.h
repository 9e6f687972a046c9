#pragma once

#include <QString>

class TimeZoneTypes;

// The system's time zones and the machine's own zone, from the system's zone data.
namespace kvcalctl {

// 2 when the machine's zone is in daylight time now, 1 otherwise (zones without daylight time
// included), -1 when the machine names no zone.
qint32 GetCurrentZoneState();
// The standard-time name of the machine's zone; empty when it names none.
QString GetCurrentStandardName();
// The zone name (the list's key) of the machine's zone.
QString GetCurrentZoneName();
// Adds every zone of the system to the list, in the system's order; True, also when the system
// keeps no zone data and the list stays empty.
bool LoadTimeZoneTypes(TimeZoneTypes& types);
// Kept for callers that ask which form of zone data to read; ours has one form.
constexpr bool IsNTPlatform()
{
    return true;
}

} // namespace kvcalctl
