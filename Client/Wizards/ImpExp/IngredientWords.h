#pragma once

#include <QString>
#include <QStringList>

namespace ImpExp {

// The words of an ingredient's text as the matching compares them, and the words a recipe line
// puts around the name of its food: how it is cut, cooked or kept ("finely chopped", "pitted",
// "softened"), a count of pieces before it ("cloves garlic", "slices bread"), and a note after
// it ("cut into strips", "for frying", "or margarine").
class IngredientWords
{
public:
    // The words of a text as written: split at blanks and hyphens, punctuation around each
    // word left off ("all-purpose", "calif." and "confectioners'" give "all", "purpose",
    // "calif", "confectioners").
    static QStringList of(const QString& text);
    // Words folded for comparing without regard to case.
    static QStringList folded(const QStringList& words);
    // The folded words joined by single blanks: equal keys are equal names.
    static QString key(const QStringList& words);

    // Whether a folded word says how a food is prepared or kept, never which food it is: it can
    // be left off a name without making it another food ("chopped onion" is onion, where
    // "sweet onion", "peanut butter" and "cream cheese" are other foods).
    static bool describes(const QString& foldedWord);

    // The words that name a line's food, and those left off for the line's notes.
    struct Core
    {
        QStringList words;
        QStringList leftOut;
    };
    // The words of a line's text without the words that describe its food, a count of pieces
    // before or after it, and a note that follows it; the first word that names something
    // always stays.
    static Core core(const QStringList& words);

    // The singulars a folded plural may stand for: "eggs" egg, "tomatoes" tomato, "berries"
    // berry.
    static QStringList singularsOf(const QString& word);
    // The plurals a folded singular may stand for: "egg" eggs, "peach" peaches, "cherry"
    // cherries.
    static QStringList pluralsOf(const QString& word);
};

} // namespace ImpExp
