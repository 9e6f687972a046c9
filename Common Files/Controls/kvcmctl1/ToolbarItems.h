#pragma once

#include "ToolbarItem.h"

#include "KeyedCollection.h"

#include <QVariant>
#include <memory>

// The items of one toolbar tab in order, keyed without regard to case, positions from 1.
// Entries are laid out left to right as they are added; nothing moves them afterwards.
class ToolbarItems
{
public:
    explicit ToolbarItems(const kvcmctl1::pcMetrics* metrics = nullptr);

    // Writes ForeColor of every item.
    void setForeColor(kvcmctl1::OleColor colour);
    // The first selected item, null when none is.
    ToolbarItem* SelectedItem() const;
    // Null when the key is taken or Before names no item. An empty key becomes "itm" and the
    // count plus one.
    ToolbarItem* Add(const QString& caption, int itemStyle = itmStandard,
                     const QString& key = QString(), const QVariant& before = QVariant());
    void Clear();
    // Null when no item has that key or position.
    ToolbarItem* Item(const QVariant& index) const;
    ToolbarItem* Item(const QString& key) const { return Item(QVariant(key)); }
    ToolbarItem* Item(const char* key) const { return Item(QString::fromUtf8(key)); }
    ToolbarItem* Item(int position) const { return Item(QVariant(position)); }
    qint16 Count() const { return static_cast<qint16>(m_items.Count()); }
    // An unknown key or position is ignored.
    void Remove(const QVariant& index);

    // The items' lines of the layout file, each ended by CR LF.
    QString ToXML() const;

    class const_iterator
    {
    public:
        const_iterator(const ToolbarItems* items, int position)
            : m_items(items), m_position(position)
        {
        }
        ToolbarItem* operator*() const { return m_items->Item(m_position); }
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
        const ToolbarItems* m_items;
        int m_position;
    };
    const_iterator begin() const { return {this, 1}; }
    const_iterator end() const { return {this, Count() + 1}; }

private:
    int positionOf(const QVariant& index) const;

    const kvcmctl1::pcMetrics* m_metrics;
    mutable Platform::KeyedCollection<std::shared_ptr<ToolbarItem>> m_items;
};
