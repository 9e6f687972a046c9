#pragma once

#include <QString>

namespace kvcmnfnc::IcmpEcho {

// Sends one ICMP echo request carrying "ping" to a dotted IPv4 address (no name is looked up)
// through an unprivileged ICMP socket, and waits up to `timeoutMilliseconds` for the reply.
// False when the text is no address, when this user may not open such a socket
// (net.ipv4.ping_group_range) or when no reply came; `roundTripMilliseconds` is set only on
// success.
bool send(const QString& address, int timeoutMilliseconds, int* roundTripMilliseconds);

} // namespace kvcmnfnc::IcmpEcho
