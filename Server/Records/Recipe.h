#pragma once

#include "RecipeFields.h"

#include <QSet>
#include <memory>

namespace TW3Lib {

class RecipeIngredients;

// A recipe: a row of the table "recipes" with its lines (rows of "recipes_items").
class Recipe : public RecipeFields
{
    Q_OBJECT
    Q_PROPERTY(TW3Lib::RecipeIngredients* Ingredients READ Ingredients)
    Q_MOC_INCLUDE("RecipeIngredients.h")

public:
    explicit Recipe(QObject* parent = nullptr);
    ~Recipe() override;

    int Class() const override { return twRecipe; }
    // Every ingredient the recipe needs, sub-recipes included, built on first read and kept;
    // none when it cannot be built.
    TW3Lib::RecipeIngredients* Ingredients();
    // Library-internal: drops the kept list, so that the next read builds it again.
    void dropIngredients();

protected:
    QString tableName() const override { return QStringLiteral("recipes"); }
    QString listView() const override { return QStringLiteral("search_recipes"); }
    bool validate() override;
    int templateItemKind() const override { return twItemType::Recipe; }
    QString templateColumn() const override { return QStringLiteral("template"); }
    void rowLoaded() override { dropIngredients(); }

private:
    // Appends the ingredient lines of one recipe, and those of its sub-recipes in their place,
    // with the preparation days summed along the way. A recipe already on the path (a recipe
    // that reaches itself) adds nothing again.
    void addIngredientsOf(qint32 recipeId, quint8 daysOffset, QSet<qint32>& path,
                          TW3Lib::RecipeIngredients& list);

    std::unique_ptr<TW3Lib::RecipeIngredients> m_ingredients;
};

} // namespace TW3Lib
