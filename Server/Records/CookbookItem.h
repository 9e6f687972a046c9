#pragma once

#include "ItemLine.h"

namespace TW3Lib {

// The kinds of cookbook lines.
enum twCookbookItemType {
    twCookbookRecipe = 1,
    twCookbookMealPlan = 2,
    twCookbookHeader = 3,
    twCookbookText = 4,
    twCookbookWine = 5,
};

namespace CookbookItemColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"type", "ItemType", Long, Silent},
    {"header", "Text", Text, Silent},
    {"counter", "Order", Long, Silent},
    // The item of a food line, by its kind.
    {"recipe_id", "RecipeID", Long, Silent},
    {"mealplan_id", "MealPlanID", Long, Silent},
    {"wine_id", "WineID", Long, Silent},
};
} // namespace CookbookItemColumns

// One line of a cookbook chapter (a row of "cookbooks_items"): a recipe, a meal plan or a wine,
// or a header or text line of its own, with its order number.
class CookbookItem : public ItemLine
{
    Q_OBJECT
    Q_PROPERTY(qint16 Order READ Order WRITE setOrder STORED false)
    Q_PROPERTY(bool IsEdible READ IsEdible STORED false)
    Q_PROPERTY(int ItemType READ ItemType STORED false)
    Q_PROPERTY(QObject* Item READ Item STORED false)
    Q_PROPERTY(QString Text READ Text WRITE setText STORED false)
    Q_PROPERTY(qint32 ItemID READ ItemID STORED false)
    Q_PROPERTY(bool ToDelete READ ToDelete STORED false)

public:
    RECORD_COLUMNS(CookbookItemColumns::table)

    explicit CookbookItem(QObject* parent = nullptr);
    ~CookbookItem() override;

    int Class() const override { return twCookbookItem; }

    qint16 Order() const;
    void setOrder(qint16 order);
    // False for header and text lines only.
    bool IsEdible() const;
    int ItemType() const override;
    // The stored text of a header or text line, else the name of the line's record.
    QString Text();
    void setText(const QString& text);

    // Library-internal.
    void setItemType(int type);
    qint32 ChapterID() const { return ParentID(); }
    void setChapterID(qint32 id) { setParentID(id); }
    RECORD_COLUMN_READ(qint32, RecipeID)
    void setRecipeID(qint32 id) { writeItemColumn(column("RecipeID"), id); }
    RECORD_COLUMN_READ(qint32, MealPlanID)
    void setMealPlanID(qint32 id) { writeItemColumn(column("MealPlanID"), id); }
    RECORD_COLUMN_READ(qint32, WineID)
    void setWineID(qint32 id) { writeItemColumn(column("WineID"), id); }

protected:
    QString tableName() const override { return QStringLiteral("cookbooks_items"); }
    QString parentColumn() const override { return QStringLiteral("chapter_id"); }
    std::span<const ItemKind> itemKinds() const override;
};

} // namespace TW3Lib
