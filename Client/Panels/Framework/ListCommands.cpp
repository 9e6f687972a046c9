/*
 * Maps the key of a menu button to the action it runs. run tries the exact keys first and then the
 * prefixes; handles answers by the same rule without running anything.
 */
#include "ListCommands.h"

#include <CommandBarButton.h>

namespace Panels {

void ListCommands::add(const QString& key, Action action)
{
    m_actions.insert(key, std::move(action));
}

void ListCommands::add(const QString& key, const std::function<void()>& action)
{
    m_actions.insert(key, [action](CommandBarButton&) { action(); });
}

void ListCommands::addPrefix(const QString& prefix, Action action)
{
    m_prefixes.emplace_back(prefix, std::move(action));
}

void ListCommands::addSorts(const QString& menu, const QStringList& columnKeys, const Sort& sort,
                            const std::function<QString()>& currentColumn)
{
    // For the menu "Sort" and the column "Name" this adds Sort_Name, Sort_Asc and Sort_Desc. The
    // last two ask for the current column when they run, not now.
    const QString stem = menu + QLatin1Char('_');
    for (const QString& key : columnKeys)
        add(stem + key, [sort, key] { sort(key, QString()); });
    for (const char* order : {"Asc", "Desc"}) {
        const QString text = QLatin1String(order);
        add(stem + text, [sort, currentColumn, text] { sort(currentColumn(), text); });
    }
}

bool ListCommands::handles(const QString& key) const
{
    if (m_actions.contains(key))
        return true;
    for (const auto& prefix : m_prefixes) {
        if (key.startsWith(prefix.first))
            return true;
    }
    return false;
}

bool ListCommands::run(CommandBarButton& button) const
{
    const QString key = button.Key();
    const auto found = m_actions.constFind(key);
    if (found != m_actions.constEnd()) {
        (*found)(button);
        return true;
    }
    // The first prefix added that fits wins, so a longer prefix must be added before a shorter one
    // it begins with.
    for (const auto& [prefix, action] : m_prefixes) {
        if (key.startsWith(prefix)) {
            action(button);
            return true;
        }
    }
    return false;
}

} // namespace Panels
