/*
 * Keeps an amount as entered beside its decimal value and reads its unit on demand. Quantity and
 * Capacity present the stored value through that unit, while convertToUsersSystem rewrites value
 * and unit id together. The unit object is a cache beside the stored id, so changing the id alone
 * leaves a unit already read in use until the cache is cleared.
 */
#include "IngredientQuantityRow.h"

#include "Application.h"
#include "Conversion.h"
#include "Quantities.h"
#include "Variant.h"

namespace TW3Lib {

namespace {

// Places above 5 read a quantity without rounding.
constexpr int kRowPrecision = 6;

} // namespace

IngredientQuantityRow::IngredientQuantityRow(QObject* parent) : ChildRecord(parent) {}

IngredientQuantityRow::~IngredientQuantityRow() = default;

QVariant IngredientQuantityRow::Quantity()
{
    const quint8 places = Unit()->Decimals();
    if (!m_application)
        return rawValue(column("Quantity"));
    return m_application->ConvertToDefault(rawValue(column("Quantity")), places);
}

void IngredientQuantityRow::setQuantity(const QVariant& quantity)
{
    writeColumn(column("Quantity").columnName(), quantity);
    writeColumn(column("QuantityDecimal").columnName(), basServer::ParseQuantity(quantity, 2));
}

QString IngredientQuantityRow::Capacity()
{
    try {
        Conversion* unit = Unit();
        return unit->Capacity(Vb::CStr(Quantity()),
                              doubleValue(column("QuantityDecimal").columnName()), true, true);
    } catch (const std::exception&) {
        return QString();
    }
}

Conversion* IngredientQuantityRow::Unit()
{
    if (!m_unit) {
        auto* unit = new Conversion(this);
        unit->Init(m_application);
        m_unit = unit;
    }
    // An empty unit cached while the row had no unit id is filled here once there is one; a unit
    // that has an id is not compared with UnitID.
    if (m_unit->ID() == 0 && UnitID() > 0)
        m_unit->Load(UnitID());
    return m_unit;
}

void IngredientQuantityRow::setUnit(Conversion* unit)
{
    m_unit = unit;
    writeColumn(column("UnitID").columnName(), unit ? unit->ID() : 0);
}

qint32 IngredientQuantityRow::UnitID() const
{
    return longValue(column("UnitID").columnName());
}

void IngredientQuantityRow::setUnitID(qint32 unitId)
{
    writeColumn(column("UnitID").columnName(), unitId);
}

void IngredientQuantityRow::convertToUsersSystem()
{
    const qint32 unitId = UnitID();
    if (unitId <= 0)
        return;
    Conversion* unit = Unit();
    // Only this copy is converted, to learn the target unit. The stored value is then converted
    // unrounded: 4 with a factor of 2.5 becomes 10.
    QVariant shown = rawValue(column("Quantity"));
    qint32 target = unitId;
    unit->ConvertToDefault(shown, target, false);
    if (target != unitId) {
        const double stored = basServer::ParseQuantity(rawValue(column("Quantity")), kRowPrecision);
        setQuantity(stored * unit->GetFactor(unitId, target, false));
        setUnitID(target);
    }
    // Unit() does not reload a cached unit that has an id, so the old one has to go.
    m_unit.clear();
}

} // namespace TW3Lib
