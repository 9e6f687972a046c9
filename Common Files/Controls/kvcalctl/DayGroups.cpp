/*
 * Manages the day view's groups: gives out keys, adds and removes groups and signals the changes.
 * Add sets up a group before it enters the collection and sends GroupAdded last, while Remove
 * sends GroupRemoved first and takes the group out afterwards. Removed groups go through
 * deleteLater, so a handler that is still running can go on using its pointer.
 */
#include "DayGroups.h"

#include <memory>

DayGroups::DayGroups(QObject* parent) : QObject(parent) {}

QString DayGroups::nextKey()
{
    // Numbered from the count + 1, but never a number given before or a key in use:
    // the count alone repeats after any removal and already on the second Add.
    int number = qMax(m_lastNumber, int(m_groups.Count())) + 1;
    while (m_groups.Exists(QStringLiteral("grp") + QString::number(number)))
        ++number;
    m_lastNumber = number;
    return QStringLiteral("grp") + QString::number(number);
}

void DayGroups::removeQuietly(const QString& key)
{
    const int position = m_groups.IndexOf(key);
    if (position == 0)
        return;
    DayGroup* group = m_groups.Item(position);
    m_groups.Remove(position);
    group->deleteLater();
}

void DayGroups::Clear()
{
    for (DayGroup* group : m_groups)
        group->deleteLater();
    m_groups.Clear();
    // Null stands for all groups at once; unlike in Remove, the collection is already empty here.
    Q_EMIT GroupRemoved(nullptr);
}

DayGroup* DayGroups::Add(const QString& Caption, const QString& Tag, const QString& Key)
{
    // The unique_ptr deletes the group again if m_groups.Add throws.
    auto group = std::make_unique<DayGroup>(this);
    group->setMetrics(m_metrics);
    group->sethDC(m_view);
    group->setOwner(this);
    group->setCaption(Caption);
    group->setTag(Tag);
    // The placeholder still counts here: the first automatic key beside it is 1 + 1, "grp2", and
    // the next is max(2, 1) + 1, "grp3".
    group->setKey(Key.isEmpty() ? nextKey() : Key);
    if (m_groups.Count() > 0)
        removeQuietly(PlaceholderKey());
    m_groups.Add(group.get(), group->Key());
    DayGroup* added = group.release();
    Q_EMIT GroupAdded(added);
    return added;
}

DayGroup* DayGroups::Item(const QVariant& Index)
{
    if (Index.typeId() == QMetaType::QString)
        return m_groups.Item(Index.toString());
    return m_groups.Item(Index.toInt());
}

void DayGroups::Remove(const QVariant& Index)
{
    const int position =
        Index.typeId() == QMetaType::QString ? m_groups.IndexOf(Index.toString()) : Index.toInt();
    if (position < 1 || position > m_groups.Count())
        return;
    DayGroup* group = m_groups.Item(position);
    Q_EMIT GroupRemoved(group);
    // A handler of GroupRemoved may have changed the collection: if it took out position 1, a
    // group that was at 3 is now at 2.
    const int now = m_groups.IndexOf(group->Key());
    if (now != 0)
        m_groups.Remove(now);
    group->deleteLater();
}

qint16 DayGroups::VisibleCount()
{
    qint16 visible = 0;
    for (DayGroup* group : m_groups) {
        if (group->Visible())
            ++visible;
    }
    return visible;
}

void DayGroups::RaiseGroupEvent(const QString& name, const QVariantList& arguments)
{
    if (name == QLatin1String("GroupVisible") && arguments.size() >= 2)
        Q_EMIT GroupVisible(m_groups.Item(arguments.at(0).toString()), arguments.at(1).toBool());
}
