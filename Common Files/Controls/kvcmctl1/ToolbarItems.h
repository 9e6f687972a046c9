#pragma once

#include "ToolbarItem.h"

#include "KeyedItemList.h"

// The items of one toolbar tab in order, keyed without regard to case, positions from 1.
// Entries are laid out left to right as they are added; nothing moves them afterwards.
class ToolbarItems : public kvcmctl1::KeyedItemList<ToolbarItem>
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

    // The items' lines of the layout file, each ended by CR LF.
    QString ToXML() const;

private:
    const kvcmctl1::pcMetrics* m_metrics;
};
