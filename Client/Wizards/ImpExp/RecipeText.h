#pragma once

#include <QString>

namespace ImpExp {

// A recipe as the text exchange format writes it, and as a web page of its own.
class RecipeText
{
public:
    static QString asText(qint64 recipeId);
    static QString asWebPage(qint64 recipeId);
};

} // namespace ImpExp
