#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace TW3Lib {

class Application;
class Conversion;
class Ingredient;

// What one of a unit of an ingredient weighs, to count its nutrient values by: they are given
// per 100 g, or per 100 ml of a fluid measured by volume. The ways tried, in order: the
// ingredient's own measures, the household weights of the USDA food it is linked to, and a
// plain conversion of a mass unit (of a volume unit too for a fluid). A count without a unit
// counts pieces: in the "each" measure, else in a large, medium or small one or a piece.
class IngredientWeight
{
public:
    static constexpr qint32 kMillilitre = 52;
    static constexpr qint32 kGram = 71;
    static constexpr qint32 kEach = 124;

    // So many of the base unit (grams or millilitres).
    struct Amount
    {
        double amount = 0;
        qint32 unitId = 0;
    };

    // `usdaNumber` names the food whose household weights count, empty for none.
    IngredientWeight(TW3Lib::Application* application, TW3Lib::Ingredient& ingredient,
                     const QString& usdaNumber, bool isFluid);
    ~IngredientWeight();
    IngredientWeight(const IngredientWeight&) = delete;
    IngredientWeight& operator=(const IngredientWeight&) = delete;

    // One of the unit; none when no way weighs it.
    std::optional<Amount> of(qint32 unitId);
    // A line in no unit, or in "each", counts pieces.
    static bool countsPieces(qint32 unitId) { return unitId == 0 || unitId == kEach; }

private:
    // A household weight of the food in a unit of ours: the grams one of the unit weighs.
    struct HouseholdWeight
    {
        qint32 unitId;
        double grams;
    };

    std::optional<Amount> fromOwnMeasure(qint32 unitId);
    std::optional<Amount> fromHouseholdWeight(qint32 unitId);
    // So many of a unit in grams (or millilitres, for a fluid); none when it is neither.
    std::optional<Amount> inBaseUnit(qint32 unitId, double quantity);
    const QList<HouseholdWeight>& householdWeights();
    QList<HouseholdWeight> readHouseholdWeights() const;

    TW3Lib::Application* m_application;
    TW3Lib::Ingredient& m_ingredient;
    QString m_usdaNumber;
    bool m_isFluid;
    std::unique_ptr<TW3Lib::Conversion> m_units; // the shared factors between units
    std::optional<QList<HouseholdWeight>> m_householdWeights;
};

} // namespace TW3Lib
