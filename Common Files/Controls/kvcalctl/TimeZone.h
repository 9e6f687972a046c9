#pragma once

#include "DayBox.h"
#include "TimeZoneType.h"

#include <QObject>
#include <QPointer>
#include <array>

class TimeZones;

// One hour ruler of the day view: a system time zone with a caption and the choice whether its
// daylight time applies, and the 24 hour rows the view lays out and draws for it.
class TimeZone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsDefault READ IsDefault)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool AdjustDLT READ AdjustDLT WRITE setAdjustDLT)
    Q_PROPERTY(QString Key READ Key)

public:
    explicit TimeZone(QObject* parent = nullptr);

    bool IsDefault() const { return m_isDefault; }
    // Reading and writing hand the ruler's daylight choice to the entry, so that the entry's
    // CurrentBias follows the ruler that uses it.
    Q_INVOKABLE TimeZoneType* timeZoneType();
    Q_INVOKABLE void setTimeZoneType(TimeZoneType* type);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    bool AdjustDLT() const { return m_adjustDLT; }
    // A change raises TimeZoneAdjusted through the collection; a zone no longer in its
    // collection fails the call after storing the value.
    void setAdjustDLT(bool adjust);
    QString Key() const { return m_key; }

    // Library-internal.
    void setOwner(TimeZones* owner) { m_owner = owner; }
    void setIsDefault(bool isDefault) { m_isDefault = isDefault; }
    void setKey(const QString& key) { m_key = key; }
    static constexpr int LastBoxIndex() { return 23; }
    DayBox& Box(int index) { return m_boxes.at(size_t(index)); }

private:
    QPointer<TimeZones> m_owner;
    std::array<DayBox, 24> m_boxes;
    QPointer<TimeZoneType> m_type;
    QString m_caption;
    bool m_adjustDLT = true;
    QString m_key;
    bool m_isDefault = false;
};
