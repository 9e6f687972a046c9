#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CommandBarButton;

namespace Panels {

// A list panel's commands as a table keyed by menu key: a click runs the entry of the
// button's key, or of the first prefix its key starts with (entries a panel adds to a menu at
// run time, such as its saved searches). Keys compare exactly, as the menu files give them.
class ListCommands
{
public:
    using Action = std::function<void(CommandBarButton& button)>;

    void add(const QString& key, Action action);
    // A command that needs nothing of its button.
    void add(const QString& key, const std::function<void()>& action);
    void addPrefix(const QString& prefix, Action action);
    // The sort commands of a menu: "<menu>_<column key>" orders by that column in the order
    // shown, "<menu>_Asc" and "<menu>_Desc" keep the column and set the order.
    using Sort = std::function<void(const QString& by, const QString& order)>;
    void addSorts(const QString& menu, const QStringList& columnKeys, const Sort& sort,
                  const std::function<QString()>& currentColumn);

    // Runs the button's command; false when the table has none for its key.
    bool run(CommandBarButton& button) const;
    bool contains(const QString& key) const { return m_actions.contains(key); }
    // Whether a click on `key` runs an entry: its own or a prefix's.
    bool handles(const QString& key) const;

private:
    QHash<QString, Action> m_actions;
    std::vector<std::pair<QString, Action>> m_prefixes;
};

} // namespace Panels
