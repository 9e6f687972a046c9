/*
 * Copies the answer of the add ingredient dialog from its bag into a new ingredient, with defaults
 * for missing entries and place ids supplied by the caller's function.
 */
#include "NewIngredientAnswer.h"

#include <Ingredient.h>
#include <Parameters.h>
#include <Variant.h>
#include <twEnums.h>

#include <stdexcept>

namespace Panels {

bool NewIngredientAnswer::fill(TW3Lib::Ingredient& ingredient, const Parameters& bag,
                               const QString& typedName, const PlaceId& placeId)
{
    // A conversion or `placeId` that throws ends the filling midway: the ingredient keeps the
    // values set so far, and the two flags below stay untouched.
    try {
        ingredient.setName(Vb::CStr(bag.valueOr(QStringLiteral("Ingredient"), typedName)));
        ingredient.setIngredientType(Vb::CLng(bag.valueOr(QStringLiteral("Type"), 0)));
        ingredient.setIsAlcoholic(Vb::CBool(bag.valueOr(QStringLiteral("Alcohol"), false)));
        ingredient.setIsFavorite(Vb::CBool(bag.valueOr(QStringLiteral("Favorite"), false)));
        ingredient.setAisleID(placeId(TW3Lib::twItemType::Aisle, "Aisle"));
        ingredient.setLocationID(placeId(TW3Lib::twItemType::Location, "Location"));
        ingredient.setCategoryID(placeId(TW3Lib::twItemType::Category, "Category"));
    } catch (const std::exception&) {
        return false;
    }
    ingredient.setAsked(false);
    ingredient.setIsSilent(true);
    return true;
}

} // namespace Panels
