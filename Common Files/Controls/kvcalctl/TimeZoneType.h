#pragma once

#include <QObject>
#include <QString>

// One time zone of the system: its names and its offsets from universal time as biases, the
// minutes to add to the zone's local time to get universal time (one hour east is -60).
class TimeZoneType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Index READ Index)
    Q_PROPERTY(QString TimeZone READ TimeZone)
    Q_PROPERTY(QString DisplayName READ DisplayName)
    Q_PROPERTY(QString StandardTimeName READ StandardTimeName)
    Q_PROPERTY(QString DaylightTimeName READ DaylightTimeName)
    Q_PROPERTY(qint32 StandardBias READ StandardBias)
    Q_PROPERTY(qint32 CurrentBias READ CurrentBias)
    Q_PROPERTY(qint32 DaylightBias READ DaylightBias)

public:
    struct Values
    {
        qint32 index = 0;
        QString zone;
        QString displayName;
        QString standardName;
        QString daylightName;
        qint32 standardBias = 0;
        qint32 daylightBias = 0;
    };

    explicit TimeZoneType(const Values& values, QObject* parent = nullptr);

    qint32 Index() const { return m_values.index; }
    QString TimeZone() const { return m_values.zone; }
    QString DisplayName() const { return m_values.displayName; }
    QString StandardTimeName() const { return m_values.standardName; }
    QString DaylightTimeName() const { return m_values.daylightName; }
    qint32 StandardBias() const { return m_values.standardBias; }
    qint32 DaylightBias() const { return m_values.daylightBias; }
    // The daylight bias while daylight saving applies to this entry and the machine's own zone
    // is in daylight time now; the standard bias otherwise. Asks the system at every read.
    qint32 CurrentBias() const;

    // Whether CurrentBias may use the daylight bias: the choice of the ruler that touched the
    // entry last.
    bool ApplyDaylight() const { return m_applyDaylight; }
    void setApplyDaylight(bool apply) { m_applyDaylight = apply; }

private:
    Values m_values;
    bool m_applyDaylight = true;
};
