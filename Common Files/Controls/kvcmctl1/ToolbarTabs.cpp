/*
 * Builds the row of tabs and answers colour, selection and XML over it. Each new tab starts 24
 * pixels after the right edge of the last one in the list.
 */
#include "ToolbarTabs.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

ToolbarTabs::ToolbarTabs(const pcMetrics* metrics, OleColor defaultForeColor)
    : KeyedItemList(QStringLiteral("ToolbarTabs")), m_metrics(metrics),
      m_defaultForeColor(defaultForeColor)
{
}

OleColor ToolbarTabs::ForeColor() const
{
    return Count() > 0 ? Item(1)->ForeColor() : 0;
}

void ToolbarTabs::setForeColor(OleColor colour)
{
    for (ToolbarTab* tab : *this)
        tab->setForeColor(colour);
}

ToolbarTab* ToolbarTabs::SelectedTab() const
{
    for (ToolbarTab* tab : *this) {
        if (tab->isSelected())
            return tab;
    }
    return nullptr;
}

ToolbarTab* ToolbarTabs::Add(const QString& caption, const QString& key, const QVariant& before)
{
    auto tab = std::make_shared<ToolbarTab>();
    tab->setMetrics(m_metrics);
    tab->setForeColor(m_defaultForeColor);
    if (Count() > 0) {
        const QRect last = Item(Count())->bounds();
        tab->setLeft(last.left() + last.width() + 24);
    } else {
        // A tab added to an empty list is the selected one; later tabs start unselected, so adding
        // never changes the selection.
        tab->setLeft(12);
        tab->setSelected(true);
    }
    // Bold has to be set before the caption, because setCaption measures with the font as it is at
    // that moment.
    tab->Font().setBold(true);
    tab->setCaption(caption);
    tab->setKey(keyFor(key, "tab"));
    return insert(std::move(tab), before);
}

QString ToolbarTabs::ToXML() const
{
    QString xml = QStringLiteral("<tabs>") + LayoutXml::lineEnd;
    for (const ToolbarTab* tab : *this)
        xml += tab->ToXML() + LayoutXml::lineEnd;
    return xml + QStringLiteral("</tabs>");
}
