/*
 * Looks a key up in a small table, in order; the first match runs alone.
 */
#include "KeyedActions.h"

namespace Panels {

bool runKeyed(const QString& key, std::initializer_list<KeyedAction> actions)
{
    for (const KeyedAction& action : actions) {
        if (key == QLatin1String(action.key)) {
            action.run();
            return true;
        }
    }
    return false;
}

} // namespace Panels
