#pragma once

#include "NeobarItem.h"

#include "KeyedCollection.h"

#include <QVariant>
#include <memory>

// The navigation bar's items in order, keyed without regard to case, positions from 1. Add
// gives null when the key is taken or Before names no item; Item gives null and Remove does
// nothing for a key or position that names no item.
class NeobarItems
{
public:
    NeobarItems();

    // An empty key becomes "itm" and the count plus one. Before is a key or a position.
    NeobarItem* Add(const QString& caption, qint32 left, qint32 iconIndex = -1,
                    const QString& key = QString(), const QVariant& before = QVariant());
    void Clear();
    NeobarItem* Item(const QVariant& index) const;
    NeobarItem* Item(const QString& key) const;
    NeobarItem* Item(int position) const;
    NeobarItem* Item(const char* key) const { return Item(QString::fromUtf8(key)); }
    qint16 Count() const { return static_cast<qint16>(m_items.Count()); }
    void Remove(const QVariant& index);

    // The items element of the layout file, every line ended by CR LF but the last.
    QString ToXML() const;

    // Range-for over the items in list order.
    class const_iterator
    {
    public:
        const_iterator(const NeobarItems* items, int position)
            : m_items(items), m_position(position)
        {
        }
        NeobarItem* operator*() const { return m_items->Item(m_position); }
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
        const NeobarItems* m_items;
        int m_position;
    };
    const_iterator begin() const { return {this, 1}; }
    const_iterator end() const { return {this, Count() + 1}; }

private:
    int positionOf(const QVariant& index) const;

    mutable Platform::KeyedCollection<std::shared_ptr<NeobarItem>> m_items;
};
