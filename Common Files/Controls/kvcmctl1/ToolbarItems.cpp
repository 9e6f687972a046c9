#include "ToolbarItems.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

ToolbarItems::ToolbarItems(const pcMetrics* metrics)
    : m_metrics(metrics), m_items(QStringLiteral("ToolbarItems"))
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
        const QRect last = Item(Count())->bounds();
        item->setLeft(last.left() + last.width() + 24);
    } else {
        item->setLeft(12);
        if (itemStyle == itmStandard)
            item->setSelected(true);
    }
    // After the selection above: a first item is selected but shows in regular weight.
    item->Font().setBold(false);
    item->setItemStyle(itemStyle);
    item->setCaption(caption);
    item->setKey(key.isEmpty() ? QStringLiteral("itm") + QString::number(Count() + 1) : key);

    int beforePosition = 0;
    if (before.isValid()) {
        beforePosition = positionOf(before);
        if (beforePosition == 0)
            return nullptr;
    }
    if (m_items.Exists(item->Key()))
        return nullptr;
    m_items.Add(item, item->Key(), beforePosition);
    return item.get();
}

void ToolbarItems::Clear()
{
    for (int position = m_items.Count(); position >= 1; --position)
        m_items.Remove(position);
}

ToolbarItem* ToolbarItems::Item(const QVariant& index) const
{
    const int position = positionOf(index);
    return position == 0 ? nullptr : m_items.Item(position).get();
}

void ToolbarItems::Remove(const QVariant& index)
{
    const int position = positionOf(index);
    if (position != 0)
        m_items.Remove(position);
}

QString ToolbarItems::ToXML() const
{
    QString xml;
    for (const ToolbarItem* item : *this)
        xml += item->ToXML() + LayoutXml::lineEnd;
    return xml;
}

int ToolbarItems::positionOf(const QVariant& index) const
{
    if (index.typeId() == QMetaType::QString)
        return m_items.IndexOf(index.toString());
    bool numeric = false;
    const int position = index.toInt(&numeric);
    return numeric && position >= 1 && position <= m_items.Count() ? position : 0;
}
