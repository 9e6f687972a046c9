/*
 * Keeps the measures of one ingredient and finds them by unit, by physical kind or by conversion.
 * Add relies on ItemByUnitID to keep one measure per unit: a match is updated in place, and
 * otherwise a new measure is filled in and then passed to appendNew. The searches walk the list
 * from the start, so the first match wins, which after a load is the one with the lowest id.
 */
#include "IngredientMeasures.h"

#include "Application.h"
#include "Conversion.h"
#include "basServer.h"

namespace TW3Lib {

namespace {

QString newMeasureKey()
{
    return QStringLiteral("M") + basServer::NewGuidText();
}

} // namespace

IngredientMeasures::IngredientMeasures(QObject* parent)
    : RecordCollection<IngredientMeasure>(parent)
{
}

QString IngredientMeasures::loadStatement() const
{
    return QStringLiteral(
        "SELECT id FROM ingredients_measures WHERE ingredient_id = ? ORDER BY id");
}

QString IngredientMeasures::keyOfLoaded(ChildRecord*) const
{
    return newMeasureKey();
}

IngredientMeasure* IngredientMeasures::FindByMeasure(qint32 System, qint32 Measure)
{
    try {
        for (IngredientMeasure* measure : *this) {
            Conversion* unit = measure->ActualUnit();
            if (unit->MeasureSystemType() == System && unit->MeasureType() == Measure)
                return measure;
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("FindByMeasure"), error);
    }
    return nullptr;
}

qint32 IngredientMeasures::Exists(qint32 UnitID) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (item(position)->UnitID() == UnitID)
            return position;
    }
    return 0;
}

IngredientMeasure* IngredientMeasures::ItemByUnitID(qint32 UnitID) const
{
    const qint32 position = Exists(UnitID);
    return position > 0 ? item(position) : nullptr;
}

IngredientMeasure* IngredientMeasures::ItemReachedFrom(qint32 UnitID, double& factor) const
{
    factor = 1;
    // An exact unit wins over list order: with a pound measure before an ounce measure, a quantity
    // in ounces gets the ounce measure and factor 1.
    if (IngredientMeasure* measure = ItemByUnitID(UnitID))
        return measure;
    for (IngredientMeasure* measure : *this) {
        Conversion* unit = measure->Unit();
        if (unit && unit->FactorBetween(UnitID, measure->UnitID(), factor))
            return measure;
    }
    // A failed FactorBetween may have touched factor, so the caller gets 1 again along with no
    // measure.
    factor = 1;
    return nullptr;
}

IngredientMeasure* IngredientMeasures::Default() const
{
    for (IngredientMeasure* measure : *this) {
        if (measure->IsDefault())
            return measure;
    }
    return nullptr;
}

IngredientMeasure* IngredientMeasures::Add(qint32 UnitID, double Weight, qint32 ActualUnitID,
                                           const QVariant& Cost, bool Default, QString* sKey)
{
    IngredientMeasure* measure = ItemByUnitID(UnitID);
    const bool listed = measure != nullptr;
    try {
        if (listed) {
            measure->setToDelete(false);
        } else {
            measure = new IngredientMeasure();
            measure->Init(m_application);
            // Needed before setIsDefault below, which reaches the other measures through Parent
            // while this one is not yet in the list.
            measure->setParentObject(this);
            measure->setKey(newMeasureKey());
        }
        measure->setUnitID(UnitID);
        measure->setWeight(Weight);
        measure->setActualUnitID(ActualUnitID);
        // An invalid or null Cost leaves the cost alone, while a given 0 is stored as 0.
        if (Cost.isValid() && !Cost.isNull())
            measure->setCost(Cost.toDouble());
        // Only the measure added with Default keeps the flag; one added without it loses it.
        measure->setIsDefault(Default);
    } catch (const std::exception& error) {
        // Only a measure made here is deleted; a listed one still belongs to the collection.
        if (!listed)
            delete measure;
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
    if (listed)
        return measure;
    return static_cast<IngredientMeasure*>(appendNew(measure, sKey));
}

} // namespace TW3Lib
