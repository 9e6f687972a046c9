#pragma once

#include "MainRecord.h"

namespace TW3Lib {

class ShoppingListIngredients;
class ShoppingListRecipes;

// A shopping list. A row of the table "shopping" with its lines.
class ShoppingList : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QString Template READ Template WRITE setTemplate)
    Q_PROPERTY(TW3Lib::ShoppingListIngredients* Ingredients READ Ingredients)
    Q_PROPERTY(TW3Lib::ShoppingListRecipes* Recipes READ Recipes)
    Q_MOC_INCLUDE("ShoppingListIngredients.h")
    Q_MOC_INCLUDE("ShoppingListRecipes.h")

public:
    explicit ShoppingList(QObject* parent = nullptr);

    int Class() const override { return twShoppingList; }

    // The word-processor template the list prints with.
    QString Template() const;
    void setTemplate(const QString& path);
    // The lines, made on first use and loaded for a stored list; saved with the list.
    TW3Lib::ShoppingListIngredients* Ingredients();
    // The recipes the list was made from, made on first use and loaded for a stored list;
    // saved with the list.
    TW3Lib::ShoppingListRecipes* Recipes();

    // Library-internal.
    qint32 CategoryID() const;
    void setCategoryID(qint32 id);

protected:
    QString tableName() const override { return QStringLiteral("shopping"); }
    QString listView() const override { return QStringLiteral("search_shoppinglists"); }
    bool validate() override;

private:
    TW3Lib::ShoppingListIngredients* m_ingredients = nullptr;
    TW3Lib::ShoppingListRecipes* m_recipes = nullptr;
};

} // namespace TW3Lib
