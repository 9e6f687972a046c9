#pragma once

#include "KeyedCollection.h"

#include <QObject>
#include <QVariant>

class Balloon;

// A keyed list of balloons in the order they were added; keys are optional and unique
// (compared without regard to case). The list owns its balloons.
class Balloons : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(QString Version READ Version)

public:
    explicit Balloons(QObject* parent = nullptr);

    // Null when the key is already taken (after the error box).
    Q_INVOKABLE Balloon* Add(QObject* Control, int BalloonTipIcon = 0,
                             const QString& BalloonTipTitle = QString(),
                             const QString& BalloonTipText = QString(),
                             const QString& CueBanner = QString(), qint32 Notify = 0,
                             const QString& sKey = QString());
    // By key (a text) or by position from 1; null when absent.
    Q_INVOKABLE Balloon* Item(const QVariant& vntIndexKey);
    int Count() const { return m_items.Count(); }
    // Removes by key or position; an absent one is ignored.
    Q_INVOKABLE void Remove(const QVariant& vntIndexKey);
    QString Version() const;

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }

private:
    int positionOf(const QVariant& indexKey) const;

    Platform::KeyedCollection<Balloon*> m_items{QStringLiteral("Balloons")};
};
