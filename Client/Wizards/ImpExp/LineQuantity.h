#pragma once

#include <QString>

namespace TW3Lib {
class Recipe;
}

namespace ImpExp {

// The quantity a recipe file gives a line, as the line keeps it. A text that reads as no
// quantity ("0.75 1", "3/4 1") would be stored as a value of -1: the line keeps no quantity,
// its notes start with the text as written, and the import's report names the recipe.
class LineQuantity
{
public:
    // The quantity to store: `quantity`, or empty when it reads as none (its text then heads
    // `notes`, before them on a line of its own, and the report names the recipe).
    static QString kept(const QString& quantity, QString& notes, const TW3Lib::Recipe& recipe);
};

} // namespace ImpExp
