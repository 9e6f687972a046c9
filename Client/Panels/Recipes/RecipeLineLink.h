#pragma once

#include <QString>

class Parameters;
namespace TW3Lib {
class Ingredient;
class RecipeItem;
} // namespace TW3Lib

// What the ingredient line dialog answers beside the line itself, as every caller writes it:
// the source of the line's nutrients and a measure of the ingredient learnt on the way.
namespace RecipeLineLink {

// The nutrient link's first part, up to the first colon, names the source (exactly, case
// included: "USDA", "Ingredient", "Recipe", "CUSTOM"); the rest is its number.
void writeNutrientLink(TW3Lib::RecipeItem& line, const QString& link);
// What the cook said one of the chosen unit weighs ("UnitID", "Weight", "ActualUnitID",
// "Cost") becomes a measure of the ingredient, stored at once. False when there was none to
// learn or it could not be stored.
bool learnMeasure(const Parameters& answer, TW3Lib::Ingredient& ingredient, bool& tried);

} // namespace RecipeLineLink
