#include "EventItem.h"

#include "Fields.h"
#include "Ingredient.h"
#include "Recipe.h"
#include "Wine.h"

#include <QDateTime>

namespace TW3Lib {

EventItem::EventItem(QObject* parent) : ChildRecord(parent) {}

EventItem::~EventItem() = default;

qint32 EventItem::nextTempID()
{
    static qint32 last = 0;
    const auto tick = static_cast<qint32>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff);
    last = tick > last ? tick : last + 1;
    return last;
}

int EventItem::ItemType() const
{
    return read<qint32>(column("ItemType"));
}

void EventItem::setItemType(int type)
{
    if (type != ItemType())
        m_item.reset();
    write(column("ItemType"), type);
}

QObject* EventItem::Item()
{
    try {
        if (m_item)
            return m_item.get();
        switch (ItemType()) {
        case twEventIngredient:
            m_item = loadedItem<Ingredient>(IngredientID());
            break;
        case twEventRecipe:
            m_item = loadedItem<Recipe>(RecipeID());
            break;
        case twEventWine:
            m_item = loadedItem<Wine>(WineID());
            break;
        default:
            break;
        }
        return m_item.get();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Item_Get"), error);
        return nullptr;
    }
}

QString EventItem::Text()
{
    if (isTextKind(ItemType()))
        return read<QString>(column("Text"));
    const QObject* item = Item();
    return item ? item->property("Name").toString() : QString();
}

qint32 EventItem::ItemID() const
{
    switch (ItemType()) {
    case twEventIngredient:
        return IngredientID();
    case twEventRecipe:
        return RecipeID();
    case twEventWine:
        return WineID();
    default:
        if (m_tempId == 0)
            m_tempId = nextTempID();
        return m_tempId;
    }
}

void EventItem::writeItemColumn(const RecordColumn& column, qint32 id)
{
    if (id == 0 || id != read<qint32>(column))
        m_item.reset();
    write(column, id);
}

void EventItem::setIngredientID(qint32 id)
{
    writeItemColumn(column("IngredientID"), id);
}

void EventItem::setRecipeID(qint32 id)
{
    writeItemColumn(column("RecipeID"), id);
}

void EventItem::setWineID(qint32 id)
{
    writeItemColumn(column("WineID"), id);
}

EventItem* EventItem::Clone() const
{
    try {
        auto copy = std::make_unique<EventItem>();
        copy->Init(m_application);
        copy->m_row.reset(m_row->Clone(true));
        copy->setID(0);
        copy->setKey(Key());
        copy->m_tempId = m_tempId;
        copy->setIsChanged(true);
        return copy.release();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
