#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ImpExp {

// A recipe as the text and web page exports write it, each made from its template: the text
// page in fixed columns followed by the pages of its sub-recipes, and the web page with the
// program's footer. Recipes are read a batch to a few statements.
class RecipeDocuments
{
public:
    // Empty when the recipe cannot be read or the template is missing.
    static QString RecipeToText(qint64 lRecipeID);
    // The footer alone when the template is missing; empty when the recipe cannot be read.
    static QString RecipeToWebPage(qint64 lRecipeID);
    // The documents of many recipes, in their order; an empty one for an id without a recipe.
    static QStringList documents(const QList<qint64>& recipeIds, bool webPages);
};

} // namespace ImpExp
