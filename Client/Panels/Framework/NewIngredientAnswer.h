#pragma once

#include <QString>
#include <functional>

class Parameters;
namespace TW3Lib {
class Ingredient;
}

namespace Panels {

// The ingredient that the add ingredient dialog's answer describes, for the line dialogs that
// create the ingredient a user typed: the caller says which aisle, location and category ids
// it takes.
class NewIngredientAnswer
{
public:
    // The id kept for an aisle, location or category entry of the bag (0 for none).
    using PlaceId = std::function<qint32(int kind, const char* entry)>;

    // Fills the new ingredient from the bag, `typedName` standing for a missing name, and makes
    // its save silent; false when a value of the bag cannot be read.
    static bool fill(TW3Lib::Ingredient& ingredient, const Parameters& bag,
                     const QString& typedName, const PlaceId& placeId);
};

} // namespace Panels
