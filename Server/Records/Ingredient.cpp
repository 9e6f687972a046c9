#include "Ingredient.h"

#include "Application.h"
#include "Glossary.h"
#include "IngredientMeasures.h"
#include "ItemFactory.h"
#include "Options.h"
#include "Quantities.h"
#include "Variant.h"

#include <cmath>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Ingredient, TW3Lib::Ingredient);

namespace TW3Lib {

Ingredient::Ingredient(QObject* parent) : MainRecord(parent) {}

Ingredient::~Ingredient() = default;

void Ingredient::Init(TW3Lib::Application* application)
{
    MainRecord::Init(application);
    const QString dailyValue = QStringLiteral("daily_value");
    if (hasColumn(dailyValue))
        storeValue(dailyValue,
                   static_cast<qint32>(std::lround(application->Options()->DailyValue())));
    m_proteinFactor = 4;
    m_fatFactor = 9;
    m_carbohydrateFactor = 4;
}

void Ingredient::letColumn(const QString& column, const QVariant& value,
                           const QString& propertyName)
{
    const QVariant stored = this->value(column);
    if (!Vb::isNull(stored) && Vb::CStr(stored) == Vb::CStr(value))
        return;
    writeProperty(column, value, propertyName);
}

QVariant Ingredient::shownQuantity(const QString& column) const
{
    const int system =
        m_application ? m_application->Options()->QuantitySystem() : basServer::twQuantityDecimal;
    return basServer::FormatQuantity(value(column), 2, system);
}

bool Ingredient::IsPerishable() const
{
    return flagValue(QStringLiteral("perish_yn"));
}

void Ingredient::setIsPerishable(bool perishable)
{
    letColumn(QStringLiteral("perish_yn"), perishable, QStringLiteral("IsPerishable"));
}

qint32 Ingredient::Life() const
{
    return longValue(QStringLiteral("perish_life"));
}

void Ingredient::setLife(qint32 days)
{
    letColumn(QStringLiteral("perish_life"), days, QStringLiteral("Life"));
}

QVariant Ingredient::ReorderQuantity() const
{
    return shownQuantity(QStringLiteral("reorder_qty"));
}

void Ingredient::setReorderQuantity(const QVariant& quantity)
{
    letColumn(QStringLiteral("reorder_qty"), quantity, QStringLiteral("ReorderQuantity"));
}

QVariant Ingredient::MinimumQuantity() const
{
    return shownQuantity(QStringLiteral("minimum_qty"));
}

void Ingredient::setMinimumQuantity(const QVariant& quantity)
{
    letColumn(QStringLiteral("minimum_qty"), quantity, QStringLiteral("MinimumQuantity"));
}

qint32 Ingredient::ReorderUnitID() const
{
    return longValue(QStringLiteral("reorder_unit_id"));
}

void Ingredient::setReorderUnitID(qint32 id)
{
    letColumn(QStringLiteral("reorder_unit_id"), id, QStringLiteral("ReorderUnit"));
}

qint32 Ingredient::MinimumUnitID() const
{
    return longValue(QStringLiteral("minimum_unit_id"));
}

void Ingredient::setMinimumUnitID(qint32 id)
{
    letColumn(QStringLiteral("minimum_unit_id"), id, QStringLiteral("MinimumUnit"));
}

qint32 Ingredient::LocationID() const
{
    return longValue(QStringLiteral("location_id"));
}

void Ingredient::setLocationID(qint32 id)
{
    letColumn(QStringLiteral("location_id"), id, QStringLiteral("Location"));
}

TW3Lib::IngredientMeasures* Ingredient::Measures()
{
    if (!m_measures) {
        m_measures = new IngredientMeasures();
        m_measures->Init(m_application);
        m_measures->setParentObject(this);
        // Saved with the ingredient, inside its transaction.
        adoptChildren(m_measures);
        m_measuresLoaded = false;
    }
    if (ID() > 0 && !m_measuresLoaded)
        m_measuresLoaded = m_measures->Load(ID());
    return m_measures;
}

TW3Lib::Glossary* Ingredient::Glossary()
{
    if (!m_glossary) {
        auto entry = std::make_unique<TW3Lib::Glossary>();
        entry->Init(m_application);
        m_glossary = std::move(entry);
    }
    const qint32 entryId = longValue(QStringLiteral("glossary_id"));
    if (m_glossary->ID() == 0 && entryId > 0)
        m_glossary->Load(entryId);
    return m_glossary.get();
}

void Ingredient::rowLoaded()
{
    m_glossary.reset();
    // The next get reads the measures of the loaded id (the load empties the list first).
    m_measuresLoaded = false;
}

bool Ingredient::EventRaise(const QString& EventName, const QVariant& Argument)
{
    if (EventName == QLatin1String("BeforeDelete"))
        return deleteCancelled();
    if (EventName == QLatin1String("PropertyChange"))
        Q_EMIT PropertyChange(Vb::CStr(Argument));
    else if (EventName == QLatin1String("WriteItem"))
        Q_EMIT WriteItem();
    return false;
}

bool Ingredient::validate()
{
    return validateName(twErrIngredientNoName);
}

} // namespace TW3Lib
