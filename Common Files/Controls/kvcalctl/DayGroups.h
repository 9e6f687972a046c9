#pragma once

#include "DayGroup.h"
#include "KeyedCollection.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <memory>

class QWidget;
class pcMetrics;

// The day view's columns, in the order of adding and keyed without regard to case. The view
// keeps a placeholder group "_TEMP" in it while the host has added none; the first Add takes it
// away, with the entries that were added to it.
class DayGroups : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint16 Count READ Count)

public:
    explicit DayGroups(QObject* parent = nullptr);

    Q_INVOKABLE void Clear();
    // An empty Key gets the next unused automatic key "grp" + number (the placeholder counted);
    // a key in use fails the call, and nothing is added.
    Q_INVOKABLE DayGroup* Add(const QString& Caption, const QString& Tag = QString(),
                              const QString& Key = QString());
    // By 1-based position or key; a missing group fails the call.
    Q_INVOKABLE DayGroup* Item(const QVariant& Index);
    DayGroup* Item(int position) { return m_groups.Item(position); }
    qint16 Count() const { return qint16(m_groups.Count()); }
    // A missing group is passed over.
    Q_INVOKABLE void Remove(const QVariant& Index);

    auto begin() { return m_groups.begin(); }
    auto end() { return m_groups.end(); }

    // Library-internal.
    // The key of the group the view keeps while the host has added none.
    static QString PlaceholderKey() { return QStringLiteral("_TEMP"); }
    void setMetrics(std::shared_ptr<pcMetrics> metrics) { m_metrics = std::move(metrics); }
    void sethDC(QWidget* view) { m_view = view; }
    qint16 VisibleCount();
    // "GroupVisible" with the group's key and the new visibility.
    void RaiseGroupEvent(const QString& name, const QVariantList& arguments);

Q_SIGNALS:
    void GroupAdded(DayGroup* oGroup);
    void GroupRemoved(DayGroup* oGroup);
    void GroupVisible(DayGroup* oGroup, bool bVisible);

private:
    QString nextKey();
    void removeQuietly(const QString& key);

    Platform::KeyedCollection<DayGroup*> m_groups{QStringLiteral("DayGroups")};
    std::shared_ptr<pcMetrics> m_metrics;
    QPointer<QWidget> m_view;
    int m_lastNumber = 0; // of the automatic keys, so that none is given twice
};
