/*
 * Keeps the zone list as a keyed collection of child objects and answers lookups by position, key
 * or exact name. AddType makes each entry a child of this object. RemoveType and ClearTypes take
 * entries out at once but delete them through the event loop, so a pointer still in use by a
 * running caller outlives the call.
 */
#include "TimeZoneTypes.h"

TimeZoneTypes::TimeZoneTypes(QObject* parent) : QObject(parent) {}

TimeZoneType* TimeZoneTypes::ItemByDaylightName(const QString& DaylightName) const
{
    for (int position = 1; position <= m_types.Count(); ++position) {
        if (m_types.Item(position)->DaylightTimeName() == DaylightName)
            return m_types.Item(position);
    }
    return nullptr;
}

TimeZoneType* TimeZoneTypes::ItemByStandardName(const QString& StandardName) const
{
    for (int position = 1; position <= m_types.Count(); ++position) {
        if (m_types.Item(position)->StandardTimeName() == StandardName)
            return m_types.Item(position);
    }
    return nullptr;
}

TimeZoneType* TimeZoneTypes::Item(const QVariant& Index) const
{
    if (Index.typeId() == QMetaType::QString) {
        const int position = m_types.IndexOf(Index.toString());
        return position == 0 ? nullptr : m_types.Item(position);
    }
    // A value that does not convert to a number gives 0, which the range check turns into none.
    const int position = Index.toInt();
    return position >= 1 && position <= m_types.Count() ? m_types.Item(position) : nullptr;
}

TimeZoneType* TimeZoneTypes::AddType(const TimeZoneType::Values& values)
{
    auto* type = new TimeZoneType(values, this);
    try {
        m_types.Add(type, values.zone);
    } catch (...) {
        // The collection did not take the entry, so it is deleted here instead of staying on as an
        // unlisted child.
        delete type;
        throw;
    }
    return type;
}

void TimeZoneTypes::RemoveType(const QVariant& index)
{
    TimeZoneType* type = Item(index);
    if (type == nullptr)
        return;
    m_types.Remove(m_types.IndexOf(type->TimeZone()));
    type->deleteLater();
}

void TimeZoneTypes::ClearTypes()
{
    // The deletions are scheduled first because the loop needs the pointers that Clear drops.
    for (TimeZoneType* type : m_types)
        type->deleteLater();
    m_types.Clear();
}
