#include "IngredientQuantityRow.h"

#include "Application.h"
#include "Conversion.h"
#include "Quantities.h"
#include "Variant.h"

namespace TW3Lib {

namespace {

const QString kQuantity = QStringLiteral("qty");
const QString kDecimal = QStringLiteral("qty_dec");
const QString kRowUnit = QStringLiteral("unit_id");

// Places above 5 read a quantity without rounding.
constexpr int kRowPrecision = 6;

} // namespace

IngredientQuantityRow::IngredientQuantityRow(QObject* parent) : ChildRecord(parent) {}

IngredientQuantityRow::~IngredientQuantityRow() = default;

QVariant IngredientQuantityRow::Quantity()
{
    const quint8 places = Unit()->Decimals();
    if (!m_application)
        return value(kQuantity);
    return m_application->ConvertToDefault(value(kQuantity), places);
}

void IngredientQuantityRow::setQuantity(const QVariant& quantity)
{
    writeColumn(kQuantity, quantity);
    writeColumn(kDecimal, basServer::ParseQuantity(quantity, 2));
}

QString IngredientQuantityRow::Capacity()
{
    try {
        Conversion* unit = Unit();
        return unit->Capacity(Vb::CStr(Quantity()), doubleValue(kDecimal), true, true);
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
    if (m_unit->ID() == 0 && UnitID() > 0)
        m_unit->Load(UnitID());
    return m_unit;
}

void IngredientQuantityRow::setUnit(Conversion* unit)
{
    m_unit = unit;
    writeColumn(kRowUnit, unit ? unit->ID() : 0);
}

qint32 IngredientQuantityRow::UnitID() const
{
    return longValue(kRowUnit);
}

void IngredientQuantityRow::setUnitID(qint32 unitId)
{
    writeColumn(kRowUnit, unitId);
}

void IngredientQuantityRow::convertToUsersSystem()
{
    const qint32 unitId = UnitID();
    if (unitId <= 0)
        return;
    Conversion* unit = Unit();
    QVariant shown = value(kQuantity);
    qint32 target = unitId;
    unit->ConvertToDefault(shown, target, false);
    if (target != unitId) {
        const double stored = basServer::ParseQuantity(value(kQuantity), kRowPrecision);
        setQuantity(stored * unit->GetFactor(unitId, target, false));
        setUnitID(target);
    }
    m_unit.clear();
}

} // namespace TW3Lib
