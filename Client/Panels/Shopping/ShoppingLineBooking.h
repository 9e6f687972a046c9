#pragma once

namespace TW3Lib {
class Application;
class ShoppingList;
class ShoppingListIngredient;
} // namespace TW3Lib

// What the reconcile windows share about booking one shopping line into the pantry.
namespace ShoppingLineBooking {

// True when the line was booked for the list's current occurrence: it has a reconcile date,
// and the list has no open occurrence before that date (a list without a schedule has none).
// Such a line is not offered for booking again unless the user asks for it.
bool isBooked(TW3Lib::ShoppingList* list, TW3Lib::ShoppingListIngredient& line);

// The line's quantity as a number: the stored quantity is the user's form, a fraction text
// such as "1 1/2" under the fraction setting.
double quantityOf(TW3Lib::Application& application, TW3Lib::ShoppingListIngredient& line);

// Books the line as the list plans it (its quantity, unit, cost, weight and actual unit),
// purchased today; true when everything was stored. Never throws.
bool bookAsPlanned(TW3Lib::Application& application, TW3Lib::ShoppingListIngredient& line);

} // namespace ShoppingLineBooking
