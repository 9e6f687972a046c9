/*
 * Holds one measure of an ingredient, with a weight that follows the user's measure system and two
 * units loaded on demand. Load and LoadFrom both run through loadedBy, which reads the row,
 * forgets the units of the previous row, converts the weight and clears the changed flag. The unit
 * getters share cachedUnit, so a change of id has to drop the cached unit, or the getter would go
 * on returning the old one.
 */
#include "IngredientMeasure.h"

#include "Application.h"
#include "Conversion.h"
#include "IngredientMeasures.h"
#include "Quantities.h"

namespace TW3Lib {

namespace {

// Read without rounding: a number stays as it is, a legacy text becomes its value.
constexpr int kFullPrecision = 6;

} // namespace

IngredientMeasure::IngredientMeasure(QObject* parent) : ChildRecord(parent) {}

IngredientMeasure::~IngredientMeasure() = default;

void IngredientMeasure::Init(Application* application)
{
    if (application)
        ChildRecord::Init(application);
}

double IngredientMeasure::Weight()
{
    return basServer::ParseQuantity(rawValue(column("Weight")), ActualUnit()->Decimals());
}

void IngredientMeasure::setWeight(double weight)
{
    writeColumn(column("Weight").columnName(), weight);
}

QString IngredientMeasure::Capacity()
{
    if (!m_application)
        return QString();
    try {
        // The number is kept beside its shown text because Capacity of the unit takes both.
        const double weight = Weight();
        Conversion* unit = ActualUnit();
        const QString shown = m_application->ConvertToDefault(weight, unit->Decimals()).toString();
        return unit->Capacity(shown, weight, false, true);
    } catch (const std::exception&) {
        return QString();
    }
}

bool IngredientMeasure::IsDefault() const
{
    return read<bool>(column("IsDefault"));
}

void IngredientMeasure::setIsDefault(bool isDefault)
{
    if (isDefault) {
        if (auto* siblings = qobject_cast<IngredientMeasures*>(Parent())) {
            // The loop passes false, so the nested calls skip this branch and cannot recurse
            // further. It clears this measure too if it is listed, which is why the flag is
            // written afterwards.
            for (IngredientMeasure* measure : *siblings)
                measure->setIsDefault(false);
        }
    }
    write(column("IsDefault"), isDefault);
}

Conversion* IngredientMeasure::cachedUnit(QPointer<Conversion>& cache, qint32 unitId)
{
    // The QPointer turns null when its unit is deleted elsewhere, and a new one is then made as a
    // child of this measure.
    if (!cache) {
        auto* unit = new Conversion(this);
        unit->Init(m_application);
        cache = unit;
    }
    // A unit that already has an id is not compared with unitId; one still at 0 is loaded as soon
    // as an id is known.
    if (cache->ID() == 0 && unitId > 0)
        cache->LoadStored(unitId);
    return cache;
}

Conversion* IngredientMeasure::Unit()
{
    return cachedUnit(m_unit, UnitID());
}

void IngredientMeasure::setUnit(Conversion* unit)
{
    m_unit = unit;
    writeColumn(column("UnitID").columnName(), unit ? unit->ID() : 0);
}

Conversion* IngredientMeasure::ActualUnit()
{
    return cachedUnit(m_actualUnit, ActualUnitID());
}

void IngredientMeasure::setActualUnit(Conversion* unit)
{
    m_actualUnit = unit;
    writeColumn(column("ActualUnitID").columnName(), unit ? unit->ID() : 0);
}

qint32 IngredientMeasure::UnitID() const
{
    return longValue(column("UnitID").columnName());
}

void IngredientMeasure::setUnitID(qint32 unitId)
{
    // Compared before the write below, while UnitID still returns the old id. Clearing only
    // forgets the pointer, so a unit given by a caller is not deleted.
    if (unitId != UnitID())
        m_unit.clear();
    writeColumn(column("UnitID").columnName(), unitId);
}

qint32 IngredientMeasure::ActualUnitID() const
{
    return longValue(column("ActualUnitID").columnName());
}

void IngredientMeasure::setActualUnitID(qint32 unitId)
{
    if (unitId != ActualUnitID())
        m_actualUnit.clear();
    writeColumn(column("ActualUnitID").columnName(), unitId);
}

template <class ReadRow> bool IngredientMeasure::loadedBy(ReadRow readRow)
{
    bool found = false;
    try {
        found = readRow();
        if (found) {
            m_unit.clear();
            m_actualUnit.clear();
            convertToUsersSystem();
        }
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Load"), error);
        found = false;
    }
    // What loading converted is for display: the measure is not changed by it.
    m_changed = false;
    return found;
}

bool IngredientMeasure::Load(qint32 ID)
{
    return loadedBy([this, ID] { return loadRow(ID); });
}

bool IngredientMeasure::LoadFrom(const KvADO::Fields& stored)
{
    return loadedBy([this, &stored] { return loadRowFrom(stored); });
}

void IngredientMeasure::convertToUsersSystem()
{
    const qint32 unitId = ActualUnitID();
    if (unitId <= 0)
        return;
    const double stored = basServer::ParseQuantity(rawValue(column("Weight")), kFullPrecision);
    store(column("Weight"), stored);
    // ConvertToDefault works on copies: only the target unit it chooses is used, and the shown
    // value is dropped because it may be rounded or a text.
    QVariant shown = stored;
    qint32 target = unitId;
    Conversion* unit = ActualUnit();
    unit->ConvertToDefault(shown, target, false);
    if (target == unitId)
        return;
    // Computed from the full stored number: a weight of 2 and a factor of 28.35 store 56.7. The
    // old unit supplies the factor, so this comes before setActualUnitID, which drops it from the
    // cache.
    store(column("Weight"), stored * unit->GetFactor(unitId, target, false));
    setActualUnitID(target);
}

} // namespace TW3Lib
