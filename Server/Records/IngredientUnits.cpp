/*
 * Converts an amount of one ingredient by trying the shared factor table first, then the
 * ingredient's measure of the target unit, then its measure of the source unit. That last way
 * turns the amount into the measure's actual unit and runs the first two again from there. The
 * output argument is written only on success.
 */
#include "IngredientUnits.h"

#include "Conversion.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"

namespace TW3Lib {

IngredientUnits::IngredientUnits(Application* application, Ingredient* ingredient)
    : m_ingredient(ingredient), m_units(std::make_unique<Conversion>())
{
    m_units->Init(application);
}

IngredientUnits::~IngredientUnits() = default;

bool IngredientUnits::convert(double amount, qint32 from, qint32 to, double& converted)
{
    if (byFactor(amount, from, to, converted) || intoMeasured(amount, from, to, converted))
        return true;
    double weight = 0;
    qint32 actualUnit = 0;
    // An actual unit equal to the source would only repeat the two attempts that just failed.
    if (!measureOf(from, weight, actualUnit) || actualUnit == from)
        return false;
    // With a source measure of 120 and a target measure of 8 in the same actual unit, 2 becomes
    // 240 and then 30.
    return byFactor(amount * weight, actualUnit, to, converted) ||
           intoMeasured(amount * weight, actualUnit, to, converted);
}

// A pair is stored one way: the other way takes its inverse.
bool IngredientUnits::byFactor(double amount, qint32 from, qint32 to, double& converted)
{
    double factor = 1;
    // Equal ids succeed with the factor still 1, even when they are 0 or negative.
    if (from == to || (from > 0 && to > 0 && m_units->FactorBetween(from, to, factor))) {
        converted = amount * factor;
        return true;
    }
    if (from <= 0 || to <= 0 || !m_units->FactorBetween(to, from, factor))
        return false;
    converted = amount * m_units->GetFactor(to, from, true);
    return true;
}

// Into a unit the ingredient measures: the amount in that measure's actual unit, divided by
// what one unit weighs.
bool IngredientUnits::intoMeasured(double amount, qint32 from, qint32 to, double& converted)
{
    double weight = 0;
    qint32 actualUnit = 0;
    double inActual = 0;
    if (!measureOf(to, weight, actualUnit) || actualUnit == to ||
        !byFactor(amount, from, actualUnit, inActual))
        return false;
    converted = inActual / weight;
    return true;
}

bool IngredientUnits::measureOf(qint32 unitId, double& weight, qint32& actualUnitId) const
{
    IngredientMeasures* measures = m_ingredient ? m_ingredient->Measures() : nullptr;
    IngredientMeasure* measure = measures && unitId > 0 ? measures->ItemByUnitID(unitId) : nullptr;
    // The negated comparison also rejects NaN, and a weight above 0 keeps the division in
    // intoMeasured defined.
    if (!measure || !(measure->Weight() > 0) || measure->ActualUnitID() <= 0)
        return false;
    weight = measure->Weight();
    actualUnitId = measure->ActualUnitID();
    return true;
}

} // namespace TW3Lib
