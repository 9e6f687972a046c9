#pragma once

#include "ToolbarTab.h"

#include "KeyedCollection.h"

#include <QVariant>
#include <memory>

// The toolbar's tabs in order, keyed without regard to case, positions from 1. Tabs are bold,
// laid out left to right as they are added, and take the list's default text colour.
class ToolbarTabs
{
public:
    ToolbarTabs(const kvcmctl1::pcMetrics* metrics, kvcmctl1::OleColor defaultForeColor);

    // Reading gives the first tab's ForeColor, 0 when there is none; writing sets every tab's.
    kvcmctl1::OleColor ForeColor() const;
    void setForeColor(kvcmctl1::OleColor colour);
    // The first selected tab, null when none is.
    ToolbarTab* SelectedTab() const;
    // Null when the key is taken or Before names no tab. An empty key becomes "tab" and the
    // count plus one.
    ToolbarTab* Add(const QString& caption, const QString& key = QString(),
                    const QVariant& before = QVariant());
    void Clear();
    ToolbarTab* Item(const QVariant& index) const;
    ToolbarTab* Item(const QString& key) const { return Item(QVariant(key)); }
    ToolbarTab* Item(const char* key) const { return Item(QString::fromUtf8(key)); }
    ToolbarTab* Item(int position) const { return Item(QVariant(position)); }
    qint16 Count() const { return static_cast<qint16>(m_tabs.Count()); }
    void Remove(const QVariant& index);

    // "<tabs>", every tab followed by CR LF, then "</tabs>".
    QString ToXML() const;

    class const_iterator
    {
    public:
        const_iterator(const ToolbarTabs* tabs, int position) : m_tabs(tabs), m_position(position)
        {
        }
        ToolbarTab* operator*() const { return m_tabs->Item(m_position); }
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
        const ToolbarTabs* m_tabs;
        int m_position;
    };
    const_iterator begin() const { return {this, 1}; }
    const_iterator end() const { return {this, Count() + 1}; }

private:
    int positionOf(const QVariant& index) const;

    const kvcmctl1::pcMetrics* m_metrics;
    kvcmctl1::OleColor m_defaultForeColor;
    mutable Platform::KeyedCollection<std::shared_ptr<ToolbarTab>> m_tabs;
};
