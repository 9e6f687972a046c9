/*
 * Stores two by-products of the ingredient dialog: the source of a line's nutrients, written to
 * the recipe line, and a unit weight, added to the ingredient as a measure.
 */
#include "RecipeLineLink.h"

#include "Parameters.h"

#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <RecipeItem.h>
#include <Variant.h>
#include <twEnums.h>

namespace RecipeLineLink {

void writeNutrientLink(TW3Lib::RecipeItem& line, const QString& link)
{
    // Without a colon the whole link is the kind, so "CUSTOM" has no number, while "USDA:123"
    // splits into "USDA" and "123". A kind missing from the table leaves the origin at
    // twOriginNone, which clears the number as well.
    const int colon = link.indexOf(QLatin1Char(':'));
    const QString kind = colon < 0 ? link : link.left(colon);
    const QString number = colon < 0 ? QString() : link.mid(colon + 1);
    static const std::pair<const char*, qint32> kinds[] = {
        {"USDA", TW3Lib::twOriginUSDA},
        {"Ingredient", TW3Lib::twOriginIngredient},
        {"Recipe", TW3Lib::twOriginRecipe},
        {"CUSTOM", TW3Lib::twOriginCustom}};
    qint32 origin = TW3Lib::twOriginNone;
    for (const auto& [name, value] : kinds) {
        if (kind == QLatin1String(name))
            origin = value;
    }
    line.setNutrientOrigin(origin);
    const bool numbered = origin == TW3Lib::twOriginUSDA || origin == TW3Lib::twOriginIngredient ||
                          origin == TW3Lib::twOriginRecipe;
    // A numbered source without its number keeps the number the line had.
    if (!numbered || !number.isEmpty())
        line.setNutrientNo(numbered ? number : QString());
}

// The tried flag separates the two meanings of false: it stays false when the unit, weight or
// weighing unit is missing, and is true once storing was attempted. Blank answers count as 0, and
// Save runs only after Add succeeded.
bool learnMeasure(const Parameters& answer, TW3Lib::Ingredient& ingredient, bool& tried)
{
    tried = false;
    const auto numberOf = [&answer](const char* name) {
        const QVariant value = answer.valueOr(QString::fromLatin1(name));
        return Vb::isBlank(value) ? 0.0 : Vb::CDbl(value);
    };
    const qint32 unitId = static_cast<qint32>(numberOf("UnitID"));
    if (unitId <= 0)
        return false;
    const double weight = numberOf("Weight");
    const qint32 actualUnitId = static_cast<qint32>(numberOf("ActualUnitID"));
    if (weight == 0 || actualUnitId == 0)
        return false;
    tried = true;
    return ingredient.Measures()->Add(unitId, weight, actualUnitId,
                                      answer.valueOr(QStringLiteral("Cost"))) &&
           ingredient.Save() == TW3Lib::twRecordSuccess;
}

} // namespace RecipeLineLink
