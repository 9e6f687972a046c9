/*
 * Manages the hour rulers of the day view: it creates them, gives them keys and reports each
 * change by signal. A zone becomes a child of this object and is listed under its key, and the
 * zone added to an empty collection is marked as the default. RaiseZoneEvent lets other code raise
 * the same signals by name.
 */
#include "TimeZones.h"

#include <memory>

TimeZones::TimeZones(QObject* parent) : QObject(parent) {}

QString TimeZones::nextKey()
{
    // Numbered from the count + 1, but never a number given before or a key in use:
    // after a removal the count alone would name a zone that is still there.
    int number = qMax(m_lastNumber, int(m_zones.Count())) + 1;
    // With zon1 to zon3 given and zon2 removed, the count is 2 but m_lastNumber is 3, so the
    // search starts at zon4. The loop then steps over keys that callers chose themselves.
    while (m_zones.Exists(QStringLiteral("zon") + QString::number(number)))
        ++number;
    m_lastNumber = number;
    return QStringLiteral("zon") + QString::number(number);
}

TimeZone* TimeZones::Add(TimeZoneType* type, const QString& Caption, bool AdjustDLT,
                         const QString& Key)
{
    // The pointer owns the zone until the collection has taken it, so a throwing Add destroys the
    // zone on the way out.
    auto zone = std::make_unique<TimeZone>(this);
    zone->setOwner(this);
    zone->setTimeZoneType(type);
    zone->setCaption(Caption);
    zone->setAdjustDLT(AdjustDLT);
    zone->setIsDefault(m_zones.Count() == 0);
    const int savedNumber = m_lastNumber;
    zone->setKey(Key.isEmpty() ? nextKey() : Key);
    try {
        m_zones.Add(zone.get(), zone->Key());
    } catch (...) {
        // The failed zone used no key, so its number becomes available again.
        m_lastNumber = savedNumber;
        throw;
    }
    TimeZone* added = zone.release();
    Q_EMIT TimeZoneAdded(added);
    return added;
}

TimeZone* TimeZones::DefaultTimeZone()
{
    for (TimeZone* zone : m_zones) {
        if (zone->IsDefault())
            return zone;
    }
    return nullptr;
}

TimeZone* TimeZones::Item(const QVariant& Index)
{
    if (Index.typeId() == QMetaType::QString)
        return m_zones.Item(Index.toString());
    return m_zones.Item(Index.toInt());
}

void TimeZones::Remove(const QVariant& Index)
{
    const int position =
        Index.typeId() == QMetaType::QString ? m_zones.IndexOf(Index.toString()) : Index.toInt();
    if (position < 1 || position > m_zones.Count())
        return;
    TimeZone* zone = m_zones.Item(position);
    if (zone->IsDefault())
        return;
    // The signal goes out while the zone is still listed, so handlers can look it up. They may
    // also change the collection, which is why the position is found again by key afterwards.
    Q_EMIT TimeZoneRemoved(zone);
    m_zones.Remove(m_zones.IndexOf(zone->Key()));
    zone->deleteLater();
}

void TimeZones::Clear()
{
    for (TimeZone* zone : m_zones) {
        zone->deleteLater();
    }
    m_zones.Clear();
    // One signal with a null zone stands for the whole emptied collection; the zones are not
    // reported one by one.
    Q_EMIT TimeZoneRemoved(nullptr);
}

void TimeZones::RaiseZoneEvent(const QString& name, const QVariant& parameter)
{
    if (name == QLatin1String("TimeZoneAdjusted")) {
        const QString key = parameter.toString();
        if (!key.isEmpty())
            Q_EMIT TimeZoneAdjusted(m_zones.Item(key));
        return;
    }
    // A parameter that holds no TimeZone becomes null, and the signal is still raised with it.
    auto* zone = qobject_cast<TimeZone*>(parameter.value<QObject*>());
    if (name == QLatin1String("TimeZoneAdded"))
        Q_EMIT TimeZoneAdded(zone);
    else if (name == QLatin1String("TimeZoneRemoved"))
        Q_EMIT TimeZoneRemoved(zone);
}
