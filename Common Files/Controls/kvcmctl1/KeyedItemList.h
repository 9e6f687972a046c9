#pragma once

#include "KeyedCollection.h"

#include <QVariant>
#include <memory>

namespace kvcmctl1 {

// The lists of the bars' entries (navigation bar items, toolbar tabs and their items): in
// order, keyed without regard to case, positions from 1. Unlike the collection underneath
// they never raise: Item gives null and Remove does nothing for a key or position that names
// no entry, and adding under a taken key or before an unknown entry gives null.
template <typename T> class KeyedItemList
{
public:
    T* Item(const QVariant& index) const
    {
        const int position = positionOf(index);
        return position == 0 ? nullptr : m_entries.Item(position).get();
    }
    T* Item(const QString& key) const { return Item(QVariant(key)); }
    T* Item(const char* key) const { return Item(QString::fromUtf8(key)); }
    T* Item(int position) const { return Item(QVariant(position)); }
    qint16 Count() const { return static_cast<qint16>(m_entries.Count()); }
    void Remove(const QVariant& index)
    {
        const int position = positionOf(index);
        if (position != 0)
            m_entries.Remove(position);
    }
    void Clear()
    {
        for (int position = m_entries.Count(); position >= 1; --position)
            m_entries.Remove(position);
    }

    // Range-for over the entries in list order.
    class const_iterator
    {
    public:
        const_iterator(const KeyedItemList* list, int position) : m_list(list), m_position(position)
        {
        }
        T* operator*() const { return m_list->Item(m_position); }
        const_iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator!=(const const_iterator& other) const
        {
            return m_position != other.m_position;
        }

    private:
        const KeyedItemList* m_list;
        int m_position;
    };
    const_iterator begin() const { return {this, 1}; }
    const_iterator end() const { return {this, Count() + 1}; }

protected:
    explicit KeyedItemList(QString source) : m_entries(std::move(source)) {}

    // The key a new entry gets: `key`, or the prefix and the count plus one when it is empty.
    QString keyFor(const QString& key, const char* defaultPrefix) const
    {
        return key.isEmpty() ? QString::fromLatin1(defaultPrefix) + QString::number(Count() + 1)
                             : key;
    }
    // Files a prepared entry under its own key, at the end or before the entry `before`
    // names (a key or a position); null when that names nothing or the key is taken.
    T* insert(std::shared_ptr<T> entry, const QVariant& before)
    {
        int beforePosition = 0;
        if (before.isValid()) {
            beforePosition = positionOf(before);
            if (beforePosition == 0)
                return nullptr;
        }
        if (m_entries.Exists(entry->Key()))
            return nullptr;
        m_entries.Add(entry, entry->Key(), beforePosition);
        return entry.get();
    }

private:
    int positionOf(const QVariant& index) const
    {
        if (index.typeId() == QMetaType::QString)
            return m_entries.IndexOf(index.toString());
        bool numeric = false;
        const int position = index.toInt(&numeric);
        return numeric && position >= 1 && position <= m_entries.Count() ? position : 0;
    }

    mutable Platform::KeyedCollection<std::shared_ptr<T>> m_entries;
};

} // namespace kvcmctl1
