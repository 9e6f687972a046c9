#pragma once

#include "PanelServices.h"

#include <QVariant>

namespace Panels {
class LibraryContext;
}

#include <memory>

namespace TW3Lib {
class Application;
class MealPlan;
} // namespace TW3Lib

namespace basMealPlans {

// The values every panel, dialog and Dialog object of the meal plan panel library shares.
Panels::LibraryContext& Library();

// Texts and messages of the library, for its dialogs and helpers without a host.
Panels::PanelServices Services();

// A date (or text that reads as one) as a Jet date literal "#mm/dd/yyyy#" whatever the
// regional settings, the time dropped; anything else gives an empty value, which joins into
// statement text as nothing.
QVariant FormatSQLDate(const QVariant& value);

// The stored plan of that id, read afresh; none for an id of 0 or below (which would read a
// new, empty plan) or without an application.
std::unique_ptr<TW3Lib::MealPlan> StoredPlan(TW3Lib::Application* application, qint32 id);

// Adds every line of `from` to `into` (a line `into` holds already takes the new quantities),
// recalculates the nutrients of `into` and stores it, its date taken whatever else falls on
// it. The code of the Save.
qint32 MergeLinesInto(TW3Lib::MealPlan& from, TW3Lib::MealPlan& into);

} // namespace basMealPlans
