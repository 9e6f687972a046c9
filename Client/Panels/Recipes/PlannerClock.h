#pragma once

#include <QString>

// The check of a clock time the cook types into the planner's dialogs: hours 0 to 23 and
// minutes 0 to 59, both given as whole numbers, "7:5" as well as "07:05".
namespace PlannerClock {

bool accepted(const QString& typed);

} // namespace PlannerClock
