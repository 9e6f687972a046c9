/*
 * Fills and searches the lines of one event's menu. Add, RemoveByID and ItemByID find an object
 * line through IndexOf by its type and id together, because an ingredient and a recipe may share a
 * number. Loaded lines get their keys from keyOfLoaded, new ones from Add, both with the same
 * letters, so a line is found under the same kind of key before and after storing.
 */
#include "EventItems.h"

#include <memory>

namespace TW3Lib {

namespace {

// Header and text lines share the letter H through the default case.
QString eventKeyLetter(int type)
{
    switch (type) {
    case twEventIngredient:
        return QStringLiteral("I");
    case twEventRecipe:
        return QStringLiteral("R");
    case twEventWine:
        return QStringLiteral("W");
    default:
        return QStringLiteral("H");
    }
}

} // namespace

EventItems::EventItems(QObject* parent) : RecordCollection<EventItem>(parent) {}

// In the order the lines were stored: the order Add gave them.
QString EventItems::loadStatement() const
{
    return QStringLiteral("SELECT id, recipe_id, ingredient_id, wine_id FROM events_items "
                          "WHERE event_id = ? ORDER BY id");
}

QString EventItems::keyOfLoaded(ChildRecord* item) const
{
    // The load statement selects no type, so the kind follows from the id column that is above 0,
    // with the recipe asked first.
    auto* line = static_cast<EventItem*>(item);
    if (line->RecipeID() > 0)
        return QString::number(line->RecipeID()) + eventKeyLetter(twEventRecipe);
    if (line->IngredientID() > 0)
        return QString::number(line->IngredientID()) + eventKeyLetter(twEventIngredient);
    if (line->WineID() > 0)
        return QString::number(line->WineID()) + eventKeyLetter(twEventWine);
    // The row id becomes the line's number before ItemID is read: row 41 gets the key "41H".
    line->setTextItemID(line->ID());
    return QString::number(line->ItemID()) + eventKeyLetter(twEventHeader);
}

void EventItems::Clear()
{
    releaseAll();
}

int EventItems::IndexOf(int ItemType, qint32 ItemID) const
{
    if (EventItem::isTextKind(ItemType))
        return 0;
    for (int position = 1; position <= Count(); ++position) {
        const EventItem* line = item(position);
        if (line->ItemType() == ItemType && line->ItemID() == ItemID)
            return position;
    }
    return 0;
}

EventItem* EventItems::Add(int ItemType, qint32 ItemID, const QString& Header, qint16 Order,
                           QString* sKey)
{
    try {
        const int found = IndexOf(ItemType, ItemID);
        std::unique_ptr<EventItem> created;
        EventItem* line = found > 0 ? item(found) : nullptr;
        if (line) {
            line->setToDelete(false);
        } else {
            created = std::make_unique<EventItem>();
            created->Init(m_application);
            line = created.get();
        }
        line->setItemType(ItemType);
        // Count does not include a new line yet: with three lines and no Order it gets 4.
        line->setOrder(static_cast<qint16>(Order > 0 ? Order : Count() + 1));
        const bool textLine = EventItem::isTextKind(ItemType);
        // The ids of the other kinds are set to 0, so a reused line names one object at most and a
        // text line none.
        line->setIngredientID(ItemType == twEventIngredient ? ItemID : 0);
        line->setRecipeID(ItemType == twEventRecipe ? ItemID : 0);
        line->setWineID(ItemType == twEventWine ? ItemID : 0);
        if (textLine)
            line->setTextItemID(EventItem::nextTextItemID());
        line->setText(textLine ? Header : QString());
        // A line found again keeps its key, and sKey is left as it was.
        if (!created)
            return line;
        QString key = sKey ? *sKey : QString();
        if (key.isEmpty())
            key = QString::number(line->ItemID()) + eventKeyLetter(ItemType);
        if (!appendNew(created.release(), &key))
            return nullptr;
        // Handed back only after the line was accepted under this key.
        if (sKey)
            *sKey = key;
        return line;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Add"), error);
        return nullptr;
    }
}

void EventItems::RemoveByID(int ItemType, qint32 ItemID)
{
    const int position = IndexOf(ItemType, ItemID);
    if (position > 0)
        Remove(position);
}

EventItem* EventItems::ItemByID(int ItemType, qint32 ItemID) const
{
    const int position = IndexOf(ItemType, ItemID);
    return position > 0 ? item(position) : nullptr;
}

EventItems* EventItems::Clone() const
{
    try {
        return clonedLines<EventItems>();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Clone"), error);
        return nullptr;
    }
}

} // namespace TW3Lib
