#pragma once

#include "KeyedCollection.h"
#include "TimeZone.h"

#include <QObject>
#include <QVariant>

// The day view's hour rulers, in the order of adding and keyed without regard to case. The
// first zone added to an empty collection is the default zone: the machine's own, which only
// Clear removes.
class TimeZones : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint16 Count READ Count)

public:
    explicit TimeZones(QObject* parent = nullptr);

    // An empty Key gets the next unused automatic key "zon" + number. A key in use fails.
    Q_INVOKABLE TimeZone* Add(TimeZoneType* type, const QString& Caption = QString(),
                              bool AdjustDLT = false, const QString& Key = QString());
    TimeZone* DefaultTimeZone();
    // By 1-based position or key; a missing zone fails the call.
    Q_INVOKABLE TimeZone* Item(const QVariant& Index);
    qint16 Count() const { return qint16(m_zones.Count()); }
    // Does nothing for the default zone or a missing one.
    Q_INVOKABLE void Remove(const QVariant& Index);
    Q_INVOKABLE void Clear();

    auto begin() { return m_zones.begin(); }
    auto end() { return m_zones.end(); }

    // Library-internal: raises a zone event by name; the zone of TimeZoneAdjusted is named by its
    // key (nothing for an empty key).
    void RaiseZoneEvent(const QString& name, const QVariant& parameter);

Q_SIGNALS:
    void TimeZoneAdded(TimeZone* oTimeZone);
    void TimeZoneRemoved(TimeZone* oTimeZone);
    void TimeZoneAdjusted(TimeZone* oTimeZone);

private:
    QString nextKey();

    Platform::KeyedCollection<TimeZone*> m_zones{QStringLiteral("TimeZones")};
    int m_lastNumber = 0; // of the automatic keys, so that none is given twice
};
