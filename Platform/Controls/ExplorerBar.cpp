/*
 * Holds one bar's title, state and place in its pane. The property setters store their value and
 * then have the pane refresh, while setLayout only stores.
 */
#include "ExplorerBar.h"

#include "ExplorerBarItems.h"
#include "vbalExplorerBarCtl.h"

ExplorerBar::ExplorerBar(vbalExplorerBarCtl* pane, const QString& key, const QString& title)
    : QObject(pane), m_pane(pane), m_key(key), m_title(title), m_items(new ExplorerBarItems(this))
{
}

void ExplorerBar::setTitle(const QString& title)
{
    m_title = title;
    changed();
}

void ExplorerBar::setIsSpecial(bool special)
{
    m_special = special;
    changed();
}

void ExplorerBar::setState(int state)
{
    // Any value but 0 counts as expanded: 5 is stored as 1.
    m_state = state == Collapsed ? Collapsed : Expanded;
    changed();
}

int ExplorerBar::Top() const
{
    // m_top leaves scrolling out: 120 with a scroll offset of 50 gives 70.
    return m_top - m_pane->scrollOffset();
}

void ExplorerBar::setLayout(int top, int height)
{
    m_top = top;
    m_height = height;
}

void ExplorerBar::changed()
{
    m_pane->refresh();
}
