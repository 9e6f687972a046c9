#include "ToolbarTabs.h"

#include "LayoutXml.h"

using namespace kvcmctl1;

ToolbarTabs::ToolbarTabs(const pcMetrics* metrics, OleColor defaultForeColor)
    : m_metrics(metrics), m_defaultForeColor(defaultForeColor),
      m_tabs(QStringLiteral("ToolbarTabs"))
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
        tab->setLeft(12);
        tab->setSelected(true);
    }
    tab->Font().setBold(true);
    tab->setCaption(caption);
    tab->setKey(key.isEmpty() ? QStringLiteral("tab") + QString::number(Count() + 1) : key);

    int beforePosition = 0;
    if (before.isValid()) {
        beforePosition = positionOf(before);
        if (beforePosition == 0)
            return nullptr;
    }
    if (m_tabs.Exists(tab->Key()))
        return nullptr;
    m_tabs.Add(tab, tab->Key(), beforePosition);
    return tab.get();
}

void ToolbarTabs::Clear()
{
    for (int position = m_tabs.Count(); position >= 1; --position)
        m_tabs.Remove(position);
}

ToolbarTab* ToolbarTabs::Item(const QVariant& index) const
{
    const int position = positionOf(index);
    return position == 0 ? nullptr : m_tabs.Item(position).get();
}

void ToolbarTabs::Remove(const QVariant& index)
{
    const int position = positionOf(index);
    if (position != 0)
        m_tabs.Remove(position);
}

QString ToolbarTabs::ToXML() const
{
    QString xml = QStringLiteral("<tabs>") + LayoutXml::lineEnd;
    for (const ToolbarTab* tab : *this)
        xml += tab->ToXML() + LayoutXml::lineEnd;
    return xml + QStringLiteral("</tabs>");
}

int ToolbarTabs::positionOf(const QVariant& index) const
{
    if (index.typeId() == QMetaType::QString)
        return m_tabs.IndexOf(index.toString());
    bool numeric = false;
    const int position = index.toInt(&numeric);
    return numeric && position >= 1 && position <= m_tabs.Count() ? position : 0;
}
