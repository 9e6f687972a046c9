/*
 * Keeps a bar's entries in order and finds them by key or position. Each item is owned by the bar
 * as its QObject parent, and the list holds only QPointers, which turn null when an item is
 * destroyed elsewhere. Adding, removing and clearing end by telling the bar that it changed.
 */
#include "ExplorerBarItems.h"

#include "ExplorerBar.h"
#include "ExplorerBarItem.h"

ExplorerBarItems::ExplorerBarItems(ExplorerBar* bar) : QObject(bar), m_bar(bar) {}

ExplorerBarItem* ExplorerBarItems::Add(const QString& key, const QString& text, int iconIndex,
                                       const QString& toolTip, int itemType, qint32 textColor,
                                       bool hoverUnderline)
{
    if (key.isEmpty() || Exists(key))
        return nullptr;
    auto* item = new ExplorerBarItem(m_bar, key, text);
    // Some of these setters already refresh the pane, but the item joins the list only at the
    // append, so the changed() after it is the one that counts.
    item->setIconIndex(iconIndex);
    item->setToolTipText(toolTip);
    item->setItemType(itemType);
    item->setTextColor(textColor);
    item->setHoverUnderline(hoverUnderline);
    m_items.append(item);
    m_bar->changed();
    return item;
}

ExplorerBarItem* ExplorerBarItems::Item(const QString& key) const
{
    for (const auto& item : m_items) {
        if (item && item->Key().compare(key, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

ExplorerBarItem* ExplorerBarItems::Item(int position) const
{
    return position >= 1 && position <= m_items.size() ? m_items[position - 1].data() : nullptr;
}

bool ExplorerBarItems::Remove(const QString& key)
{
    ExplorerBarItem* item = Item(key);
    if (item == nullptr)
        return false;
    // Must come before the delete, which would null the stored pointer and leave nothing to match.
    m_items.removeAll(item);
    delete item;
    m_bar->changed();
    return true;
}

void ExplorerBarItems::Clear()
{
    const auto items = m_items;
    m_items.clear();
    for (const auto& item : items)
        delete item.data();
    m_bar->changed();
}

QList<ExplorerBarItem*> ExplorerBarItems::all() const
{
    QList<ExplorerBarItem*> items;
    // Entries whose item was destroyed elsewhere are skipped, so the result can be shorter than
    // Count().
    for (const auto& item : m_items) {
        if (item)
            items.append(item);
    }
    return items;
}
