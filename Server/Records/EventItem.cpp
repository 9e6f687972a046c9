/*
 * Keeps one menu line as a row whose type decides which id column names its object. Text answers
 * from the row for header and text lines, and from the object's name otherwise. Clone builds an
 * unsaved copy with a row of its own.
 */
#include "EventItem.h"

#include "Fields.h"
#include "Ingredient.h"
#include "Recipe.h"
#include "Wine.h"

namespace TW3Lib {

EventItem::EventItem(QObject* parent) : ItemLine(parent) {}

EventItem::~EventItem() = default;

std::span<const ItemLine::ItemKind> EventItem::itemKinds() const
{
    // Static, because the returned span only points at the array.
    static const ItemKind kinds[] = {
        {twEventIngredient, column("IngredientID"), &loaded<Ingredient>},
        {twEventRecipe, column("RecipeID"), &loaded<Recipe>},
        {twEventWine, column("WineID"), &loaded<Wine>},
    };
    return kinds;
}

int EventItem::ItemType() const
{
    return read<qint32>(column("ItemType"));
}

void EventItem::setItemType(int type)
{
    // The held object belongs to the old type, so it is let go before the new type is written.
    if (type != ItemType())
        m_item.reset();
    write(column("ItemType"), type);
}

QString EventItem::Text()
{
    if (isTextKind(ItemType()))
        return read<QString>(column("Text"));
    const QObject* item = Item();
    return item ? item->property("Name").toString() : QString();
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
        copy->m_textItemId = m_textItemId;
        copy->setIsChanged(true);
        // Until here the unique_ptr frees the copy if a step throws; now the caller owns it.
        return copy.release();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
