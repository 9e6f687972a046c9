/*
 * Looks up what one unit of an ingredient amounts to in grams or millilitres. The unit becomes a
 * list of candidates that is run through the ingredient's measures and then through the household
 * weights; a unit that is no count of pieces falls back to plain conversion. Household weights are
 * read from the database at first need and kept with the object, while the other two ways share
 * inBaseUnit, which turns away results not above 0.
 */
#include "IngredientWeight.h"

#include "Application.h"
#include "Conversion.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientMeasure.h"
#include "IngredientMeasures.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "UnitWords.h"
#include "basServer.h"

#include <QRegularExpression>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

namespace {

// The units a count of pieces is weighed in, in this order: each, large, medium, small, piece.
const QList<qint32>& pieceUnits()
{
    static const QList<qint32> units = {IngredientWeight::kEach, 138, 137, 136, 123};
    return units;
}

// The unit a household measure's description begins with: "fl oz" by its two words, "cup
// (4.86 large eggs)" by its first; 0 when it names none of ours ("extra large", "pat").
qint32 unitBeginning(const UnitWords& words, const QString& description)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;:()]+"));
    const QStringList parts = description.split(separators, Qt::SkipEmptyParts);
    if (parts.size() >= 2) {
        // "cup (4.86 large eggs)" is looked up as "cup 4.86" and then as "cup"; the longer try
        // comes first so that "fl oz" is not cut to "fl".
        if (const qint32 unit = words.find(parts.at(0) + QLatin1Char(' ') + parts.at(1)))
            return unit;
    }
    return parts.isEmpty() ? 0 : words.find(parts.at(0));
}

} // namespace

// The ingredient is held by reference and the application by plain pointer, so both must outlive
// this object.
IngredientWeight::IngredientWeight(Application* application, Ingredient& ingredient,
                                   const QString& usdaNumber, bool isFluid)
    : m_application(application), m_ingredient(ingredient), m_usdaNumber(usdaNumber),
      m_isFluid(isFluid), m_units(std::make_unique<Conversion>())
{
    m_units->Init(application);
}

IngredientWeight::~IngredientWeight() = default;

std::optional<IngredientWeight::Amount> IngredientWeight::of(qint32 unitId)
{
    const QList<qint32> units = countsPieces(unitId) ? pieceUnits() : QList<qint32>{unitId};
    for (const qint32 unit : units) {
        if (const std::optional<Amount> found = fromOwnMeasure(unit))
            return found;
    }
    // A second loop, so that the ingredient's own measure of any candidate wins over a household
    // weight.
    for (const qint32 unit : units) {
        if (const std::optional<Amount> found = fromHouseholdWeight(unit))
            return found;
    }
    return countsPieces(unitId) ? std::nullopt : inBaseUnit(unitId, 1);
}

std::optional<IngredientWeight::Amount> IngredientWeight::fromOwnMeasure(qint32 unitId)
{
    IngredientMeasures* measures = m_ingredient.Measures();
    double factor = 1;
    IngredientMeasure* measure = measures ? measures->ItemReachedFrom(unitId, factor) : nullptr;
    if (!measure)
        return std::nullopt;
    // A weight of 240 reached with factor 0.0625 passes on 15 of the actual unit. If that unit
    // converts to no base unit, the result is none and the next candidate is tried.
    return inBaseUnit(measure->ActualUnitID(), measure->Weight() * factor);
}

std::optional<IngredientWeight::Amount> IngredientWeight::fromHouseholdWeight(qint32 unitId)
{
    const QList<HouseholdWeight>& weights = householdWeights();
    // An exact unit match anywhere in the list goes before a converted one; among several matches
    // the first in the view's counter order wins.
    for (const HouseholdWeight& weight : weights) {
        if (weight.unitId == unitId)
            return Amount{weight.grams, kGram};
    }
    // A unit the food has no weight in may convert to one it has: a tablespoon of a cup.
    for (const HouseholdWeight& weight : weights) {
        double factor = 1;
        if (m_units->FactorBetween(unitId, weight.unitId, factor))
            return Amount{weight.grams * factor, kGram};
    }
    return std::nullopt;
}

std::optional<IngredientWeight::Amount> IngredientWeight::inBaseUnit(qint32 unitId, double quantity)
{
    double factor = 1;
    std::optional<Amount> found;
    // Grams are tried first, so a fluid given in a mass unit comes out in grams; millilitres count
    // only for a fluid.
    if (m_units->FactorBetween(unitId, kGram, factor))
        found = Amount{quantity * factor, kGram};
    else if (m_isFluid && m_units->FactorBetween(unitId, kMillilitre, factor))
        found = Amount{quantity * factor, kMillilitre};
    // A measure that weighs nothing weighs nothing known.
    if (found && !(found->amount > 0))
        return std::nullopt;
    return found;
}

const QList<IngredientWeight::HouseholdWeight>& IngredientWeight::householdWeights()
{
    // The optional tells a list not read yet from an empty one, so a food without weights is not
    // queried again.
    if (!m_householdWeights)
        m_householdWeights = readHouseholdWeights();
    return *m_householdWeights;
}

QList<IngredientWeight::HouseholdWeight> IngredientWeight::readHouseholdWeights() const
{
    QList<HouseholdWeight> weights;
    Namespace* session = m_application ? m_application->Session() : nullptr;
    KvADO::Database* db = session ? session->Database() : nullptr;
    if (m_usdaNumber.isEmpty() || !db)
        return weights;
    // Without the nutrient database the view cannot be read, and there are no weights.
    OpenRows rows(db, db->OpenRecordset(QStringLiteral("SELECT amount, description, weight FROM "
                                                       "search_usda_measures WHERE ndb_no = ? "
                                                       "ORDER BY counter"),
                                        QVariantList{m_usdaNumber}));
    if (!rows || rows->State() != 1)
        return weights;
    const UnitWords words(m_application->Conversions());
    for (; !rows->isEOF(); rows->MoveNext()) {
        const KvADO::Fields* row = rows->Fields();
        // Item counts the columns from 1 in the order of the SELECT: amount, description, weight.
        const double amount = basServer::NzDouble(row->Item(1)->Value());
        const double grams = basServer::NzDouble(row->Item(3)->Value());
        const qint32 unit = unitBeginning(words, basServer::NzString(row->Item(2)->Value()));
        // A row for 2 units at 30 g is stored as 15 g each; the check on amount keeps the division
        // from being by 0.
        if (unit > 0 && amount > 0 && grams > 0)
            weights.append({unit, grams / amount});
    }
    return weights;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
