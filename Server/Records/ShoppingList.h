#pragma once

#include "MainRecord.h"

namespace TW3Lib {

class ShoppingListIngredients;
class ShoppingListRecipes;

namespace ShoppingListColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"template", "Template", Text, Silent},
    {"category_id", "CategoryID", Long, Silent},
};
} // namespace ShoppingListColumns

// A shopping list. A row of the table "shopping" with its lines.
class ShoppingList : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(TW3Lib::ShoppingListIngredients* Ingredients READ Ingredients STORED false)
    Q_PROPERTY(TW3Lib::ShoppingListRecipes* Recipes READ Recipes STORED false)
    Q_MOC_INCLUDE("ShoppingListIngredients.h")
    Q_MOC_INCLUDE("ShoppingListRecipes.h")

public:
    RECORD_COLUMNS(ShoppingListColumns::table)

    explicit ShoppingList(QObject* parent = nullptr);

    int Class() const override { return twShoppingList; }

    // The word-processor template the list prints with.
    RECORD_COLUMN(QString, Template, setTemplate)
    // The lines, made on first use and loaded for a stored list; saved with the list.
    TW3Lib::ShoppingListIngredients* Ingredients();
    // The recipes the list was made from, made on first use and loaded for a stored list;
    // saved with the list.
    TW3Lib::ShoppingListRecipes* Recipes();

    // Library-internal.
    RECORD_COLUMN(qint32, CategoryID, setCategoryID)

protected:
    QString tableName() const override { return QStringLiteral("shopping"); }
    QString listView() const override { return QStringLiteral("search_shoppinglists"); }
    bool validate() override;

private:
    TW3Lib::ShoppingListIngredients* m_ingredients = nullptr;
    TW3Lib::ShoppingListRecipes* m_recipes = nullptr;
};

} // namespace TW3Lib
