#pragma once

#include "KvError.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Platform {

// The keyed collection the components share: items in order, counted from 1, optionally
// keyed; keys compare without regard to case. Bad positions raise 9, unknown keys 5 and
// duplicate keys 457, the numbers callers test.
template <typename T> class KeyedCollection
{
    // Declared ahead of the iterator, which names it.
    struct Entry
    {
        T item;
        QString key;
        QString folded; // the key as the index holds it, folded once
    };

public:
    explicit KeyedCollection(QString source = QStringLiteral("Collection"))
        : m_source(std::move(source))
    {
    }

    int Count() const { return m_items.size(); }

    // Adds at the end, or before the item at `before` (1-based) when it is given.
    void Add(const T& item, const QString& key = QString(), int before = 0)
    {
        const QString folded = key.toCaseFolded();
        if (!key.isEmpty() && m_keys.contains(folded))
            throw KvError::duplicateKey(m_source);
        if (before != 0 && (before < 1 || before > m_items.size()))
            throw KvError::subscriptOutOfRange(m_source);
        const int position = before == 0 ? m_items.size() : before - 1;
        m_items.insert(position, Entry{item, key, folded});
        if (!key.isEmpty())
            m_keys.insert(folded, position);
        // An append onto a current index moves nothing.
        if (position == m_items.size() - 1 && m_positionsKnownBelow == position)
            m_positionsKnownBelow = m_items.size();
        else
            m_positionsKnownBelow = qMin(m_positionsKnownBelow, position);
    }

    T& Item(int position)
    {
        if (position < 1 || position > m_items.size())
            throw KvError::subscriptOutOfRange(m_source);
        return m_items[position - 1].item;
    }
    const T& Item(int position) const { return const_cast<KeyedCollection*>(this)->Item(position); }
    T& Item(const QString& key)
    {
        const int position = positionOf(key.toCaseFolded());
        if (position < 0)
            throw KvError::invalidProcedureCall(m_source);
        return m_items[position].item;
    }
    const T& Item(const QString& key) const
    {
        return const_cast<KeyedCollection*>(this)->Item(key);
    }

    bool Exists(const QString& key) const { return m_keys.contains(key.toCaseFolded()); }
    // 1-based position of a key, 0 when absent.
    int IndexOf(const QString& key) const { return positionOf(key.toCaseFolded()) + 1; }
    QString KeyAt(int position) const
    {
        if (position < 1 || position > m_items.size())
            throw KvError::subscriptOutOfRange(m_source);
        return m_items[position - 1].key;
    }

    void Remove(int position)
    {
        if (position < 1 || position > m_items.size())
            throw KvError::subscriptOutOfRange(m_source);
        if (!m_items[position - 1].key.isEmpty())
            m_keys.remove(m_items[position - 1].folded);
        m_items.removeAt(position - 1);
        m_positionsKnownBelow = qMin(m_positionsKnownBelow, position - 1);
    }
    void Remove(const QString& key)
    {
        const int position = IndexOf(key);
        if (position == 0)
            throw KvError::invalidProcedureCall(m_source);
        Remove(position);
    }
    void Clear()
    {
        m_items.clear();
        m_keys.clear();
        m_positionsKnownBelow = 0;
    }

    // Range-for over the items.
    class iterator
    {
    public:
        using Inner = typename QList<typename KeyedCollection::Entry>::iterator;
        explicit iterator(Inner inner) : m_inner(inner) {}
        T& operator*() const { return m_inner->item; }
        iterator& operator++()
        {
            ++m_inner;
            return *this;
        }
        bool operator!=(const iterator& other) const { return m_inner != other.m_inner; }

    private:
        Inner m_inner;
    };
    iterator begin() { return iterator(m_items.begin()); }
    iterator end() { return iterator(m_items.end()); }

private:
    // 0-based position of a folded key, -1 when absent. An insert or removal leaves the
    // positions the index holds from its place on as they were, so filling a list stays
    // linear; a lookup checks the held position and else walks the moved part. Lookups
    // change nothing, so readers on several threads stay safe.
    int positionOf(const QString& folded) const
    {
        const auto found = m_keys.constFind(folded);
        if (found == m_keys.constEnd())
            return -1;
        const int held = found.value();
        if (held < m_items.size() && m_items[held].folded == folded)
            return held;
        // Below the mark every held position is current: a moved entry lies past it.
        for (int i = m_positionsKnownBelow; i < m_items.size(); ++i) {
            if (m_items[i].folded == folded)
                return i;
        }
        return -1;
    }

    QString m_source;
    QList<Entry> m_items;
    // Folded key to 0-based position; those below m_positionsKnownBelow are current.
    QHash<QString, int> m_keys;
    int m_positionsKnownBelow = 0;
};

} // namespace Platform
