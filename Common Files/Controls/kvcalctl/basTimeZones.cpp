#include "basTimeZones.h"

#include "TimeZoneTypes.h"

#include <QDateTime>
#include <QTimeZone>

namespace kvcalctl {

namespace {

// "(UTC+01:00)", "(UTC-05:00)", "(UTC)".
QString offsetText(qint32 seconds)
{
    if (seconds == 0)
        return QStringLiteral("(UTC)");
    const qint32 minutes = qAbs(seconds) / 60;
    return QStringLiteral("(UTC%1%2:%3)")
        .arg(QChar(seconds < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The offset of daylight time this year: mid-January or mid-July, whichever is in daylight
// time (so both hemispheres are found); the standard offset when neither is.
qint32 daylightOffset(const QTimeZone& zone, qint32 standardOffset)
{
    const int year = QDate::currentDate().year();
    for (const QDate day : {QDate(year, 1, 15), QDate(year, 7, 15)}) {
        const QDateTime noon(day, QTime(12, 0), QTimeZone::utc());
        if (zone.isDaylightTime(noon))
            return zone.offsetFromUtc(noon);
    }
    return standardOffset;
}

TimeZoneType::Values valuesOf(const QByteArray& id, qint32 index)
{
    const QTimeZone zone(id);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint32 standardOffset = zone.standardTimeOffset(now);
    TimeZoneType::Values values;
    values.index = index;
    values.zone = QString::fromLatin1(id);
    values.displayName = offsetText(standardOffset) + QLatin1Char(' ') +
                         zone.displayName(QTimeZone::GenericTime, QTimeZone::LongName);
    values.standardName = zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName);
    values.daylightName = zone.displayName(QTimeZone::DaylightTime, QTimeZone::LongName);
    values.standardBias = -standardOffset / 60;
    values.daylightBias = -daylightOffset(zone, standardOffset) / 60;
    return values;
}

// Reading every zone takes a noticeable moment, and the data does not change while the program
// runs, so each process reads it once for all its day views. The system may name its own zone
// by an alias the list leaves out ("Etc/UTC"); it is added, so that the machine's zone is found.
const QList<TimeZoneType::Values>& systemZones()
{
    static const QList<TimeZoneType::Values> zones = [] {
        QList<TimeZoneType::Values> read;
        QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        const QByteArray machine = QTimeZone::systemTimeZoneId();
        if (!machine.isEmpty() && !ids.contains(machine))
            ids.append(machine);
        for (const QByteArray& id : ids)
            read.append(valuesOf(id, qint32(read.size())));
        return read;
    }();
    return zones;
}

} // namespace

qint32 GetCurrentZoneState()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return -1;
    return zone.isDaylightTime(QDateTime::currentDateTime()) ? 2 : 1;
}

QString GetCurrentStandardName()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return {};
    return zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName);
}

QString GetCurrentZoneName()
{
    return QString::fromLatin1(QTimeZone::systemTimeZoneId());
}

bool LoadTimeZoneTypes(TimeZoneTypes& types)
{
    for (const TimeZoneType::Values& values : systemZones())
        types.AddType(values);
    return true;
}

} // namespace kvcalctl
