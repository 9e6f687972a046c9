#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

// Objects in order, found by position (from 1) or by key without regard to case in constant
// time, so that a menu of thousands of entries is read in linear time. An object destroyed
// elsewhere leaves the list the next time the list is read.
template <class T> class KeyedObjectList
{
public:
    void append(T* object, const QString& key)
    {
        prune();
        m_items.append(object);
        m_byKey.insert(key.toCaseFolded(), object);
        std::shared_ptr<bool> stale = m_stale;
        QObject::connect(object, &QObject::destroyed, [stale] { *stale = true; });
    }
    void remove(T* object, const QString& key)
    {
        m_items.removeAll(object);
        const auto found = m_byKey.constFind(key.toCaseFolded());
        if (found != m_byKey.constEnd() && *found == object)
            m_byKey.erase(found);
    }
    T* byKey(const QString& key) const
    {
        prune();
        return m_byKey.value(key.toCaseFolded()).data();
    }
    T* at(int position) const
    {
        prune();
        return position >= 1 && position <= m_items.size() ? m_items.at(position - 1).data()
                                                           : nullptr;
    }
    int size() const
    {
        prune();
        return static_cast<int>(m_items.size());
    }
    QList<T*> items() const
    {
        prune();
        QList<T*> objects;
        objects.reserve(m_items.size());
        for (const QPointer<T>& object : m_items)
            objects.append(object.data());
        return objects;
    }

private:
    void prune() const
    {
        if (!*m_stale)
            return;
        *m_stale = false;
        m_items.removeAll(nullptr);
        m_byKey.removeIf([](const auto& entry) { return entry.value().isNull(); });
    }

    mutable QList<QPointer<T>> m_items;
    mutable QHash<QString, QPointer<T>> m_byKey;
    std::shared_ptr<bool> m_stale = std::make_shared<bool>(false);
};
