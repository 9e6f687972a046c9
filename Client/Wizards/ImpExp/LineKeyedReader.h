#pragma once

#include <QString>

namespace ImpExp {

// Reads one recipe of the line-keyed text format ("accuchef"): every line starts with a key
// letter that says what the rest of the line holds (title, category, servings, the parts of
// an ingredient line, directions, notes, the end mark). It fills the recipe the text reader
// is filling and creates the ingredients, preparations and units the recipe names.
class LineKeyedReader
{
public:
    static void parseRecipe(const QString& text);
};

} // namespace ImpExp
