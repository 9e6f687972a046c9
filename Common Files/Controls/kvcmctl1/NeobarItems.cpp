#include "NeobarItems.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

NeobarItems::NeobarItems() : m_items(QStringLiteral("NeobarItems")) {}

NeobarItem* NeobarItems::Add(const QString& caption, qint32 left, qint32 iconIndex,
                             const QString& key, const QVariant& before)
{
    auto item = std::make_shared<NeobarItem>();
    item->setCaption(caption);
    item->setLeft(left);
    item->setIconIndex(iconIndex);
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

void NeobarItems::Clear()
{
    for (int position = m_items.Count(); position >= 1; --position)
        m_items.Remove(position);
}

NeobarItem* NeobarItems::Item(const QVariant& index) const
{
    const int position = positionOf(index);
    return position == 0 ? nullptr : m_items.Item(position).get();
}

NeobarItem* NeobarItems::Item(const QString& key) const
{
    return Item(QVariant(key));
}

NeobarItem* NeobarItems::Item(int position) const
{
    return Item(QVariant(position));
}

void NeobarItems::Remove(const QVariant& index)
{
    const int position = positionOf(index);
    if (position != 0)
        m_items.Remove(position);
}

QString NeobarItems::ToXML() const
{
    QString xml = QStringLiteral("<items>") + LayoutXml::lineEnd;
    for (const auto* item : *this)
        xml += item->ToXML() + LayoutXml::lineEnd;
    return xml + QStringLiteral("</items>");
}

int NeobarItems::positionOf(const QVariant& index) const
{
    if (index.typeId() == QMetaType::QString)
        return m_items.IndexOf(index.toString());
    bool numeric = false;
    const int position = index.toInt(&numeric);
    return numeric && position >= 1 && position <= m_items.Count() ? position : 0;
}
