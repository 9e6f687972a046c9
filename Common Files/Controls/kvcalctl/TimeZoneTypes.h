#pragma once

#include "KeyedCollection.h"
#include "TimeZoneType.h"

#include <QObject>
#include <QVariant>

// The system's time zones in the order the system lists them, keyed by zone name (without
// regard to case). The day view reads the list once and keeps it.
class TimeZoneTypes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint16 Count READ Count)

public:
    explicit TimeZoneTypes(QObject* parent = nullptr);

    // The first entry whose names equal the text exactly, with case; none when no entry does.
    Q_INVOKABLE TimeZoneType* ItemByDaylightName(const QString& DaylightName) const;
    Q_INVOKABLE TimeZoneType* ItemByStandardName(const QString& StandardName) const;
    // By 1-based position or by key; none when there is no such entry.
    Q_INVOKABLE TimeZoneType* Item(const QVariant& Index) const;
    qint16 Count() const { return qint16(m_types.Count()); }

    // Range-for over the entries in order.
    auto begin() { return m_types.begin(); }
    auto end() { return m_types.end(); }

    // Filling the list.
    TimeZoneType* AddType(const TimeZoneType::Values& values);
    void RemoveType(const QVariant& index);
    void ClearTypes();

private:
    Platform::KeyedCollection<TimeZoneType*> m_types{QStringLiteral("TimeZoneTypes")};
};
