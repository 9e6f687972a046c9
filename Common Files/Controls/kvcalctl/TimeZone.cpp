/*
 * Keeps the ruler's daylight choice and its zone entry in step: reading or setting the entry, or
 * setting the choice, passes m_adjustDLT on, and a changed choice is announced through the owning
 * collection.
 */
#include "TimeZone.h"

#include "TimeZones.h"

TimeZone::TimeZone(QObject* parent) : QObject(parent) {}

TimeZoneType* TimeZone::timeZoneType()
{
    // Passed on again at each read, in case the entry was given another choice meanwhile.
    if (m_type)
        m_type->setApplyDaylight(m_adjustDLT);
    return m_type;
}

void TimeZone::setTimeZoneType(TimeZoneType* type)
{
    m_type = type;
    if (m_type)
        m_type->setApplyDaylight(m_adjustDLT);
}

void TimeZone::setAdjustDLT(bool adjust)
{
    const bool old = m_adjustDLT;
    m_adjustDLT = adjust;
    if (m_type)
        m_type->setApplyDaylight(adjust);
    if (old == adjust || !m_owner)
        return;
    m_owner->RaiseZoneEvent(QStringLiteral("TimeZoneAdjusted"), m_key);
}
