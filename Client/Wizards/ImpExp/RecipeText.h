#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ImpExp {

// A recipe as the text exchange format writes it, and as a web page of its own.
class RecipeText
{
public:
    static QString asText(qint64 recipeId);
    static QString asWebPage(qint64 recipeId);
    // The texts or web pages of many recipes, in their order, read a batch to a few
    // statements; an empty one for an id without a recipe.
    static QStringList asFiles(const QList<qint64>& recipeIds, bool webPages);
    // What the recipe's web page shows inside its body; empty when the recipe does not exist.
    static QString webPageBody(qint64 recipeId);
    // The recipe's picture, wherever it is kept (a file, a picture library, its own row), as
    // a file of the format (PNG, or BMP for a package); empty when it has none.
    static QByteArray picture(qint64 recipeId, const char* format = "PNG");
};

} // namespace ImpExp
