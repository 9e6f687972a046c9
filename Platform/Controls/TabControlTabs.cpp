#include "TabControlTabs.h"

#include "TabControl.h"
#include "TabControlTab.h"

TabControlTabs::TabControlTabs(TabControl* control) : QObject(control), m_control(control) {}

TabControlTab* TabControlTabs::Add(const QString& key, const QString& caption, int iconIndex,
                                   QWidget* page)
{
    if (key.isEmpty() || Item(key) != nullptr)
        return nullptr;
    auto* tab = new TabControlTab(m_control, key, caption, iconIndex, page);
    m_tabs.append(tab);
    m_control->tabAdded(tab);
    return tab;
}

TabControlTab* TabControlTabs::Item(const QString& key) const
{
    for (TabControlTab* tab : m_tabs) {
        if (tab->Key().compare(key, Qt::CaseInsensitive) == 0)
            return tab;
    }
    return nullptr;
}

TabControlTab* TabControlTabs::Item(int position) const
{
    return position >= 1 && position <= m_tabs.size() ? m_tabs[position - 1] : nullptr;
}

bool TabControlTabs::Remove(const QString& key)
{
    TabControlTab* tab = Item(key);
    if (tab == nullptr)
        return false;
    const int position = IndexOf(tab);
    m_tabs.removeAll(tab);
    m_control->tabRemoved(position, tab);
    delete tab;
    return true;
}

void TabControlTabs::Clear()
{
    while (!m_tabs.isEmpty())
        Remove(m_tabs.last()->Key());
}
