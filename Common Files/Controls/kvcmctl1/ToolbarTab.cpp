/*
 * Creates a tab's item list on demand and writes the tab with its items as nested XML.
 */
#include "ToolbarTab.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

ToolbarItems& ToolbarTab::Items()
{
    // The list takes the metrics pointer once, here; a later setMetrics on the tab does not reach
    // it.
    if (!m_items)
        m_items = std::make_unique<ToolbarItems>(metrics());
    return *m_items;
}

QString ToolbarTab::ToXML() const
{
    QString xml = QStringLiteral("<tab") + LayoutXml::attribute(QStringLiteral("key"), Key()) +
                  LayoutXml::attribute(QStringLiteral("caption"), Caption()) +
                  LayoutXml::attribute(QStringLiteral("forecolor"), qint32(ForeColor())) +
                  LayoutXml::attribute(QStringLiteral("forecolorover"), qint32(ForeColorOver())) +
                  LayoutXml::attribute(QStringLiteral("disabledcolor"), qint32(DisabledColor())) +
                  QStringLiteral(">") + LayoutXml::lineEnd;
    // Tested directly because Items() would create the list.
    if (m_items)
        xml += m_items->ToXML();
    return xml + QStringLiteral("</tab>");
}
