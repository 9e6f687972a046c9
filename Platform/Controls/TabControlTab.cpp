#include "TabControlTab.h"

#include "TabControl.h"

TabControlTab::TabControlTab(TabControl* control, const QString& key, const QString& caption,
                             int iconIndex, QWidget* page)
    : QObject(control), m_control(control), m_key(key), m_caption(caption), m_iconIndex(iconIndex),
      m_page(page)
{
}

void TabControlTab::setCaption(const QString& caption)
{
    m_caption = caption;
    m_control->showTab(this);
}

void TabControlTab::setIconIndex(int index)
{
    m_iconIndex = index;
    m_control->showTab(this);
}

bool TabControlTab::Selected() const
{
    return m_control->SelectedTab() == this;
}
