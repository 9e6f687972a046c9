/*
 * Builds the item list of a tab, placing each new item to the right of the one that is last in the
 * list.
 */
#include "ToolbarItems.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

ToolbarItems::ToolbarItems(const pcMetrics* metrics)
    : KeyedItemList(QStringLiteral("ToolbarItems")), m_metrics(metrics)
{
}

void ToolbarItems::setForeColor(OleColor colour)
{
    for (ToolbarItem* item : *this)
        item->setForeColor(colour);
}

ToolbarItem* ToolbarItems::SelectedItem() const
{
    for (ToolbarItem* item : *this) {
        if (item->isSelected())
            return item;
    }
    return nullptr;
}

ToolbarItem* ToolbarItems::Add(const QString& caption, int itemStyle, const QString& key,
                               const QVariant& before)
{
    auto item = std::make_shared<ToolbarItem>();
    item->setMetrics(m_metrics);
    if (Count() > 0) {
        // Positions count from 1, so this is the last item, whatever before says. With left 12 and
        // width 50 the new one starts at 12 + 50 + 24 = 86.
        const QRect last = Item(Count())->bounds();
        item->setLeft(last.left() + last.width() + 24);
    } else {
        item->setLeft(12);
        if (itemStyle == itmStandard)
            item->setSelected(true);
    }
    // After the selection above: a first item is selected but shows in regular weight.
    item->Font().setBold(false);
    // The style must precede the caption, since setCaption adds the 14 pixels of a drop-down
    // through extraWidth().
    item->setItemStyle(itemStyle);
    item->setCaption(caption);
    item->setKey(keyFor(key, "itm"));
    return insert(std::move(item), before);
}

QString ToolbarItems::ToXML() const
{
    QString xml;
    for (const ToolbarItem* item : *this)
        xml += item->ToXML() + LayoutXml::lineEnd;
    return xml;
}
