/*
 * Measures one ping round trip. The address is parsed, a socket is opened for this call alone, and
 * an echo request with a fresh sequence number is sent. The call then blocks until a reply with
 * that number arrives, an error occurs or the time is used up.
 */
#include "IcmpEcho.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvcmnfnc::IcmpEcho {

namespace {

constexpr char kPayload[] = "ping";
// Leaves out the literal's closing NUL, which sizeof would count.
constexpr int kPayloadSize = 4;

// Closes the socket on every way out.
class Socket
{
public:
    Socket() : m_descriptor(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP)) {}
    ~Socket()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same descriptor twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

// A datagram ICMP socket delivers the ICMP header first, without the IP header. Copying it out
// avoids a misaligned read, and the size check comes first so that a short packet is not read past
// its end.
bool isReplyTo(const unsigned char* data, ssize_t size, quint16 sequence)
{
    if (size < static_cast<ssize_t>(sizeof(icmphdr)))
        return false;
    icmphdr reply{};
    std::memcpy(&reply, data, sizeof reply);
    return reply.type == ICMP_ECHOREPLY && ntohs(reply.un.echo.sequence) == sequence;
}

} // namespace

bool send(const QString& address, int timeoutMilliseconds, int* roundTripMilliseconds)
{
    const QByteArray text = address.toLatin1();
    const in_addr_t target = ::inet_addr(text.constData());
    if (address.isEmpty() || target == INADDR_NONE)
        return false;
    Socket socket;
    if (socket.descriptor() < 0)
        return false;

    // Atomic, so concurrent calls draw different numbers; after 65535 it wraps to 0.
    static std::atomic<quint16> nextSequence{1};
    const quint16 sequence = nextSequence++;
    unsigned char request[sizeof(icmphdr) + kPayloadSize] = {};
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.sequence = htons(sequence); // the kernel sets the id and the checksum
    std::memcpy(request, &header, sizeof header);
    std::memcpy(request + sizeof header, kPayload, kPayloadSize);

    sockaddr_in destination{};
    destination.sin_family = AF_INET;
    destination.sin_addr.s_addr = target;
    QElapsedTimer clock;
    clock.start();
    if (::sendto(socket.descriptor(), request, sizeof request, 0,
                 reinterpret_cast<const sockaddr*>(&destination), sizeof destination) < 0)
        return false;

    unsigned char reply[512];
    for (;;) {
        // A packet that does not match uses up time without restarting the wait: with a timeout of
        // 1000 ms and a stray packet at 300 ms, the next poll waits up to 700 ms.
        const qint64 left = timeoutMilliseconds - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd waiting{socket.descriptor(), POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(left)) <= 0)
            return false;
        const ssize_t size = ::recv(socket.descriptor(), reply, sizeof reply, 0);
        if (size < 0)
            return false;
        if (isReplyTo(reply, size, sequence)) {
            // Whole milliseconds, so a reply in under one gives 0.
            if (roundTripMilliseconds)
                *roundTripMilliseconds = static_cast<int>(clock.elapsed());
            return true;
        }
    }
}

} // namespace kvcmnfnc::IcmpEcho
