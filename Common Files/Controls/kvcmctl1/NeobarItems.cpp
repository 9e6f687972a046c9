/*
 * Builds navigation items from plain values and writes them out as one layout element; the list
 * itself, its keys and its order come from the base class.
 */
#include "NeobarItems.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

NeobarItems::NeobarItems() : KeyedItemList(QStringLiteral("NeobarItems")) {}

NeobarItem* NeobarItems::Add(const QString& caption, qint32 left, qint32 iconIndex,
                             const QString& key, const QVariant& before)
{
    auto item = std::make_shared<NeobarItem>();
    item->setCaption(caption);
    item->setLeft(left);
    item->setIconIndex(iconIndex);
    item->setKey(keyFor(key, "itm"));
    return insert(std::move(item), before);
}

QString NeobarItems::ToXML() const
{
    // An empty list still gives both tags, on two lines.
    QString xml = QStringLiteral("<items>") + LayoutXml::lineEnd;
    for (const auto* item : *this)
        xml += item->ToXML() + LayoutXml::lineEnd;
    return xml + QStringLiteral("</items>");
}
