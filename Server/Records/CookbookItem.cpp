#include "CookbookItem.h"

#include "Application.h"
#include "MealPlan.h"
#include "Recipe.h"
#include "Wine.h"

#include <QElapsedTimer>

namespace TW3Lib {

namespace {

template <class T> std::unique_ptr<MainRecord> emptyRecord(TW3Lib::Application* application)
{
    auto record = std::make_unique<T>();
    record->Init(application);
    return record;
}

} // namespace

CookbookItem::CookbookItem(QObject* parent) : ChildRecord(parent) {}

CookbookItem::~CookbookItem() = default;

quint32 CookbookItem::nextStamp()
{
    // Lines stamped within one millisecond must still tell apart.
    static QElapsedTimer clock;
    static quint32 last = 0;
    if (!clock.isValid())
        clock.start();
    const auto now = static_cast<quint32>(clock.elapsed());
    last = now > last ? now : last + 1;
    return last;
}

QString CookbookItem::referenceColumn(int type)
{
    switch (type) {
    case twCookbookRecipe:
        return column("RecipeID").columnName();
    case twCookbookMealPlan:
        return column("MealPlanID").columnName();
    case twCookbookWine:
        return column("WineID").columnName();
    default:
        return QString();
    }
}

qint16 CookbookItem::Order() const
{
    return static_cast<qint16>(longValue(column("Order").columnName()));
}

void CookbookItem::setOrder(qint16 order)
{
    writeColumn(column("Order").columnName(), order);
}

bool CookbookItem::IsEdible() const
{
    const int type = ItemType();
    return type != twCookbookHeader && type != twCookbookText;
}

int CookbookItem::ItemType() const
{
    return longValue(column("ItemType").columnName());
}

void CookbookItem::setItemType(int type)
{
    writeColumn(column("ItemType").columnName(), type);
    m_item.reset();
}

QObject* CookbookItem::Item()
{
    try {
        const int type = ItemType();
        const QString column = referenceColumn(type);
        if (column.isEmpty())
            return nullptr;
        if (!m_item) {
            if (type == twCookbookRecipe)
                m_item = emptyRecord<Recipe>(m_application);
            else if (type == twCookbookMealPlan)
                m_item = emptyRecord<MealPlan>(m_application);
            else
                m_item = emptyRecord<Wine>(m_application);
        }
        auto* record = static_cast<MainRecord*>(m_item.get());
        if (record->ID() == 0 && longValue(column) > 0)
            record->Load(longValue(column));
        return record;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Item"), error);
        return nullptr;
    }
}

QString CookbookItem::Text()
{
    if (!IsEdible())
        return textValue(column("Text").columnName());
    auto* record = qobject_cast<MainRecord*>(Item());
    return record ? record->Name() : QString();
}

void CookbookItem::setText(const QString& text)
{
    writeColumn(column("Text").columnName(), text);
}

qint32 CookbookItem::ItemID()
{
    const QString column = referenceColumn(ItemType());
    if (!column.isEmpty())
        return longValue(column);
    if (m_stamp == 0)
        m_stamp = nextStamp();
    return static_cast<qint32>(m_stamp);
}

void CookbookItem::setReference(int type, qint32 id)
{
    const QString column = referenceColumn(type);
    const bool moved = longValue(column) != id;
    writeColumn(column, id);
    // The cached record belongs to the old id.
    if ((id == 0 || moved) && ItemType() == type)
        m_item.reset();
}

qint32 CookbookItem::RecipeID() const
{
    return longValue(referenceColumn(twCookbookRecipe));
}

void CookbookItem::setRecipeID(qint32 id)
{
    setReference(twCookbookRecipe, id);
}

qint32 CookbookItem::MealPlanID() const
{
    return longValue(referenceColumn(twCookbookMealPlan));
}

void CookbookItem::setMealPlanID(qint32 id)
{
    setReference(twCookbookMealPlan, id);
}

qint32 CookbookItem::WineID() const
{
    return longValue(referenceColumn(twCookbookWine));
}

void CookbookItem::setWineID(qint32 id)
{
    setReference(twCookbookWine, id);
}

} // namespace TW3Lib
