/*
 * Turns an item's selected state into font weight and writes the item as one XML element.
 */
#include "ToolbarItem.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

void ToolbarItem::setSelected(bool selected)
{
    setSelectedFlag(selected);
    // Only the font changes here: the bounds keep the width measured when the caption was last
    // written.
    Font().setBold(selected);
}

QString ToolbarItem::ToXML() const
{
    return QStringLiteral("<item") + LayoutXml::attribute(QStringLiteral("key"), Key()) +
           LayoutXml::attribute(QStringLiteral("caption"), Caption()) +
           LayoutXml::attribute(QStringLiteral("itemstyle"), m_itemStyle) +
           LayoutXml::attribute(QStringLiteral("forecolor"), qint32(ForeColor())) +
           LayoutXml::attribute(QStringLiteral("forecolorover"), qint32(ForeColorOver())) +
           LayoutXml::attribute(QStringLiteral("disabledcolor"), qint32(DisabledColor())) +
           QStringLiteral("></item>");
}
