#pragma once

namespace Platform {

// Names the system's local time zone file in TZ when TZ is unset, so that the C library reads
// the zone once instead of checking the file with a system call on every local-time
// conversion (a walk over 100,000 stored dates makes 100,000 of them). Qt reads the same zone
// from that value. A change of the system's zone while the program runs is then seen at its
// next start. Call first thing in main(), before any thread starts; the database layer calls it
// at its first connection too, for programs that did not.
void pinLocalTimeZone();

} // namespace Platform
