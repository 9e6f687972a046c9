#include "LocalDates.h"

#include "LocalTimeZone.h"

#include <limits>

namespace KvADO {

namespace {

constexpr int kSlotBits = 12;
constexpr qint64 kNoKey = std::numeric_limits<qint64>::min();

} // namespace

struct LocalDates::Slot
{
    qint64 key = kNoKey; // milliseconds since the start of the Julian day count
    QDateTime stamp;
};

LocalDates::LocalDates()
{
    // Without TZ the C library checks the zone file on every conversion, which costs more than
    // the conversion: the first connection pins the zone for a program whose main did not.
    static const bool pinned = [] {
        Platform::pinLocalTimeZone();
        return true;
    }();
    Q_UNUSED(pinned);
}

LocalDates::~LocalDates() = default;

QDateTime LocalDates::at(QDate date, QTime time)
{
    const qint64 key = date.toJulianDay() * 86400000 + time.msecsSinceStartOfDay();
    if (!m_slots)
        m_slots = std::make_unique<Slot[]>(std::size_t(1) << kSlotBits);
    // Fibonacci hashing spreads neighbouring values (a minute, a day apart) over the slots.
    const auto index = static_cast<std::size_t>(
        (static_cast<quint64>(key) * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
    Slot& slot = m_slots[index];
    if (slot.key != key) {
        slot.stamp = QDateTime(date, time);
        slot.key = key;
    }
    return slot.stamp;
}

void LocalDates::clear()
{
    m_slots.reset();
}

} // namespace KvADO
