#pragma once

#include "ChildRecord.h"
#include "HeldRecord.h"

#include <memory>

namespace TW3Lib {

class Recipe;

namespace ShoppingListRecipeColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"qty", "Quantity", Long, Silent},
    {"recipe_id", "RecipeID", Long, Silent},
    {"database", "Database", Text, Silent},
};
} // namespace ShoppingListRecipeColumns

// A recipe a shopping list was made from, and how many times (a row of "shopping_recipes").
class ShoppingListRecipe : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint16 Quantity READ Quantity WRITE setQuantity)
    Q_PROPERTY(qint32 Servings READ Servings STORED false)
    Q_PROPERTY(TW3Lib::Recipe* Recipe READ Recipe WRITE setRecipe STORED false)
    Q_MOC_INCLUDE("Recipe.h")

public:
    RECORD_COLUMNS(ShoppingListRecipeColumns::table)

    explicit ShoppingListRecipe(QObject* parent = nullptr);
    ~ShoppingListRecipe() override;

    int Class() const override { return twShoppingListRecipe; }
    RECORD_COLUMN(qint16, Quantity, setQuantity)
    // Quantity times the recipe's servings, rounded half to even; 0 when it cannot be told.
    qint32 Servings();
    // The recipe, made and loaded on first read.
    TW3Lib::Recipe* Recipe();
    void setRecipe(TW3Lib::Recipe* recipe);

    // Library-internal.
    RECORD_COLUMN(qint32, RecipeID, setRecipeID)
    RECORD_COLUMN(QString, Database, setDatabase)

protected:
    QString tableName() const override { return QStringLiteral("shopping_recipes"); }
    QString parentColumn() const override { return QStringLiteral("shop_id"); }
    void rowLoaded() override;

private:
    HeldRecord<TW3Lib::Recipe> m_recipe;
};

} // namespace TW3Lib
