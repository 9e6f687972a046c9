#pragma once

#include "ChildRecord.h"
#include "HeldRecord.h"

#include <memory>

namespace TW3Lib {

class Recipe;

// A recipe a shopping list was made from, and how many times (a row of "shopping_recipes").
class ShoppingListRecipe : public ChildRecord
{
    Q_OBJECT
    Q_PROPERTY(qint16 Quantity READ Quantity WRITE setQuantity)
    Q_PROPERTY(qint32 Servings READ Servings)
    Q_PROPERTY(TW3Lib::Recipe* Recipe READ Recipe WRITE setRecipe)
    Q_MOC_INCLUDE("Recipe.h")

public:
    explicit ShoppingListRecipe(QObject* parent = nullptr);
    ~ShoppingListRecipe() override;

    int Class() const override { return twShoppingListRecipe; }
    qint16 Quantity() const;
    void setQuantity(qint16 quantity);
    // Quantity times the recipe's servings, rounded half to even; 0 when it cannot be told.
    qint32 Servings();
    // The recipe, made and loaded on first read.
    TW3Lib::Recipe* Recipe();
    void setRecipe(TW3Lib::Recipe* recipe);

    // Library-internal.
    qint32 RecipeID() const;
    void setRecipeID(qint32 id);
    QString Database() const;
    void setDatabase(const QString& guid);

protected:
    QString tableName() const override { return QStringLiteral("shopping_recipes"); }
    QString parentColumn() const override { return QStringLiteral("shop_id"); }
    void rowLoaded() override;

private:
    HeldRecord<TW3Lib::Recipe> m_recipe;
};

} // namespace TW3Lib
