#pragma once

#include "InstrumentedSlowdown.h"

#include <QByteArray>
#include <QFile>
#include <functional>

// The resident memory a call adds at its peak, in bytes; -1 where the kernel cannot be asked
// to forget the process's earlier peak, or where the address sanitizer keeps freed memory and
// guard zones (then nothing the program itself takes can be measured).
inline qint64 peakMemoryOf(const std::function<void()>& call)
{
#ifdef PANTRIO_MEMORY_INSTRUMENTED
    call();
    return -1;
#endif
    const auto kibibytes = [](const QByteArray& key) -> qint64 {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith(key))
                return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
        return -1;
    };
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1 || !clear.flush())
        return -1;
    clear.close();
    const qint64 start = kibibytes("VmRSS:");
    call();
    const qint64 peak = kibibytes("VmHWM:");
    return start < 0 || peak < 0 ? -1 : (peak - start) * 1024;
}
