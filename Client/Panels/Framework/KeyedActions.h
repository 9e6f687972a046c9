#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

namespace Panels {

// One entry of a small command table: a task item's or a menu entry's key and what it does.
struct KeyedAction
{
    const char* key;
    std::function<void()> run;
};

// Runs the entry of `key`; false when the table has none. Keys compare exactly.
bool runKeyed(const QString& key, std::initializer_list<KeyedAction> actions);

} // namespace Panels
