#pragma once

#include <QtGlobal>

#include <memory>

namespace TW3Lib {

class Application;
class Conversion;
class Ingredient;

// Amounts of one ingredient from unit to unit: by the factors of the unit table, else through
// the ingredient's own measures (one unit of a measure weighs so much of its actual unit).
class IngredientUnits
{
public:
    IngredientUnits(TW3Lib::Application* application, TW3Lib::Ingredient* ingredient);
    ~IngredientUnits();

    // False when the amount cannot be expressed in the unit.
    bool convert(double amount, qint32 from, qint32 to, double& converted);

private:
    bool byFactor(double amount, qint32 from, qint32 to, double& converted);
    // The weight of one unit in the measure's actual unit, false without such a measure.
    bool measureOf(qint32 unitId, double& weight, qint32& actualUnitId) const;
    bool intoMeasured(double amount, qint32 from, qint32 to, double& converted);

    TW3Lib::Ingredient* m_ingredient;
    std::unique_ptr<TW3Lib::Conversion> m_units;
};

} // namespace TW3Lib
