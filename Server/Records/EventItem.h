#pragma once

#include "ItemLine.h"

namespace TW3Lib {

// The kinds of event lines.
enum twEventItemType {
    twEventIngredient = 1,
    twEventRecipe = 2,
    twEventWine = 3,
    twEventHeader = 4,
    twEventText = 5,
};

namespace EventItemColumns {
using namespace ColumnRules;
// Every write marks the line changed and raises nothing.
constexpr RecordColumn table[] = {
    {"counter", "Order", Long, Silent},
    {"type", "ItemType", Long, Silent},
    {"header", "Text", Text, Silent},
    {"event_id", "EventID", Long, Silent},
    {"ingredient_id", "IngredientID", Long, Silent},
    {"recipe_id", "RecipeID", Long, Silent},
    {"wine_id", "WineID", Long, Silent},
};
} // namespace EventItemColumns

// One line of an event's menu (a row of "events_items"): an ingredient, a recipe or a wine,
// or a header or text line. Text lines have no object; in memory they carry a number of their
// own in its place.
class EventItem : public ItemLine
{
    Q_OBJECT
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder)
    Q_PROPERTY(int ItemType READ ItemType STORED false)
    Q_PROPERTY(QObject* Item READ Item STORED false)
    Q_PROPERTY(QString Text READ Text WRITE setText STORED false)
    Q_PROPERTY(qint32 ItemID READ ItemID STORED false)

public:
    RECORD_COLUMNS(EventItemColumns::table)

    explicit EventItem(QObject* parent = nullptr);
    ~EventItem() override;

    int Class() const override { return twEventItem; }

    RECORD_COLUMN(qint16, Order, setOrder)
    int ItemType() const override;
    // The text of a header or text line; the name of the item on the other lines.
    QString Text();
    void setText(const QString& text) { write(column("Text"), text); }

    // Library-internal. A line's copy: the same values and key, never stored, changed.
    TW3Lib::EventItem* Clone() const;
    void setItemType(int type);
    RECORD_COLUMN(qint32, EventID, setEventID)
    RECORD_COLUMN_READ(qint32, IngredientID)
    void setIngredientID(qint32 id);
    RECORD_COLUMN_READ(qint32, RecipeID)
    void setRecipeID(qint32 id);
    RECORD_COLUMN_READ(qint32, WineID)
    void setWineID(qint32 id);
    // True for header and text lines.
    static bool isTextKind(int type) { return type == twEventHeader || type == twEventText; }

protected:
    QString tableName() const override { return QStringLiteral("events_items"); }
    QString parentColumn() const override { return QStringLiteral("event_id"); }
    std::span<const ItemKind> itemKinds() const override;
};

} // namespace TW3Lib
