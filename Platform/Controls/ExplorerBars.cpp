/*
 * Keeps a pane's bars in display order and finds them by key or position. The pane is the QObject
 * parent of each bar, and the list holds QPointers that turn null if a bar is destroyed elsewhere.
 * A successful change of the list refreshes the pane.
 */
#include "ExplorerBars.h"

#include "ExplorerBar.h"
#include "vbalExplorerBarCtl.h"

ExplorerBars::ExplorerBars(vbalExplorerBarCtl* pane) : QObject(pane), m_pane(pane) {}

ExplorerBar* ExplorerBars::Add(const QString& key, const QString& title)
{
    return Add(nullptr, key, title);
}

ExplorerBar* ExplorerBars::Add(ExplorerBar* after, const QString& key, const QString& title)
{
    if (key.isEmpty() || Exists(key))
        return nullptr;
    int position = m_bars.size();
    if (after != nullptr) {
        // Found before the bar is created, so a refused call leaves nothing behind. With three
        // bars and `after` the first, found is 0 and the new bar goes in at index 1, as position
        // 2.
        const int found = m_bars.indexOf(after);
        if (found < 0)
            return nullptr;
        position = found + 1;
    }
    auto* bar = new ExplorerBar(m_pane, key, title);
    m_bars.insert(position, bar);
    m_pane->refresh();
    return bar;
}

ExplorerBar* ExplorerBars::Item(const QString& key) const
{
    for (const auto& bar : m_bars) {
        if (bar && bar->Key().compare(key, Qt::CaseInsensitive) == 0)
            return bar;
    }
    return nullptr;
}

ExplorerBar* ExplorerBars::Item(int position) const
{
    return position >= 1 && position <= m_bars.size() ? m_bars[position - 1].data() : nullptr;
}

bool ExplorerBars::Remove(const QString& key)
{
    ExplorerBar* bar = Item(key);
    if (bar == nullptr)
        return false;
    m_bars.removeAll(bar);
    delete bar;
    m_pane->refresh();
    return true;
}

void ExplorerBars::Clear()
{
    // The list is emptied before the bars are deleted, so it holds none of them while they are
    // destroyed.
    const auto bars = m_bars;
    m_bars.clear();
    for (const auto& bar : bars)
        delete bar.data();
    m_pane->refresh();
}

QList<ExplorerBar*> ExplorerBars::all() const
{
    QList<ExplorerBar*> bars;
    for (const auto& bar : m_bars) {
        if (bar)
            bars.append(bar);
    }
    return bars;
}
