#pragma once

#include <QString>
#include <QStringList>

namespace ImpExp {

// The words of an ingredient's text as the matching compares them, and the words a recipe line
// puts around the name of its food: how it is cut or made ready ("finely chopped", "pitted",
// "softened"), the state it is sold or kept in ("fresh", "dried"), a count of pieces before or
// after it ("cloves garlic", "tomato slices"), and a note after it ("cut into strips", "for
// frying", "or margarine").
class NameWords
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

    // Whether a folded word says how a food is cut or made ready for the recipe, never which
    // food it is nor in which state it is sold or kept: it is left off a name ("chopped
    // onion" is onion, where "sweet onion", "peanut butter" and "cream cheese" are other
    // foods).
    static bool prepares(const QString& foldedWord);
    // Whether a folded word says the state a food is sold or kept in ("dried", "frozen",
    // "ground"): the same food, yet the catalogue may tell its states apart ("Dried thyme",
    // "Fresh thyme").
    static bool tellsState(const QString& foldedWord);
    // Whether a folded word only joins the words that name foods ("and", "of", "with").
    static bool joins(const QString& foldedWord);

    // The words that name a line's food, and those left off for the line's notes.
    struct Core
    {
        QStringList words;
        QStringList leftOut;
    };
    // The words of a line's text without those that say how its food is prepared, a count of
    // pieces before or after it, and a note that follows it; a text of nothing else keeps its
    // words.
    static Core core(const QStringList& words);

    // The singulars a folded plural may stand for: "eggs" egg, "tomatoes" tomato, "berries"
    // berry.
    static QStringList singularsOf(const QString& word);
    // The plurals a folded singular may stand for: "egg" eggs, "peach" peaches, "cherry"
    // cherries.
    static QStringList pluralsOf(const QString& word);
};

} // namespace ImpExp
