#pragma once

#include <QString>

namespace ImpExp {

// What matching the ingredient of a recipe line found.
struct IngredientMatch
{
    qint32 id = 0; // as LookupMatcher::matchIngredient gives it
    qint32 action = 0;
    // The words of the text the ingredient's name leaves out ("Finely chopped" of "Finely
    // chopped parsley"), for the line's notes.
    QString leftOut;
    // Whether the name is the text after the qualifier, as a file writes a name the other way
    // round ("Oil" and "vegetable" for vegetable oil): the qualifier is no note then.
    bool qualifierTaken = false;
};

// Matches the names an imported recipe uses to the user's lists: a configured synonym, the
// exact name, a name containing the text, a confirmed alias containing it; then, when nothing
// matched, creates the record, or in learn mode records the text as a learned alias. Every
// comparison is made in memory: no text of a file becomes part of a query.
class LookupMatcher
{
public:
    // Forgets what an earlier run kept (the unit words), so a new run reads the lists again.
    static void reset();

    // Ingredient id; 0 for none, -1 when the line is to become a text line (action AddText),
    // -2 when the recipe must not be imported.
    static qint32 matchIngredient(const QString& text, qint32& action);
    // The ingredient of a line's text, and what followed the text after a comma where a file
    // says how the food is prepared or, written the other way round, which food it is
    // ("softened" of "Butter, softened", "vegetable" of "Oil, vegetable"). In this order: the
    // text as it stands (a name, plural or alias of any ingredient, regardless of case), the
    // qualifier and the text as one name, the text before a comma of its own; then, among the
    // ingredients the database held before the run, the words that name its food without
    // those that describe it ("chopped onion", "cloves garlic", "bacon cut into thirds"), a
    // name that holds them adding only such words, a close spelling. A name that adds or
    // changes a word that makes it another food is never taken ("butter" is not "Peanut
    // butter", "chiles" not "Chives"): such a text makes an ingredient of its own.
    static IngredientMatch matchIngredientLine(const QString& text,
                                               const QString& qualifier = QString());
    // Unit id, 0 for none; the action of a matching alias.
    static qint32 matchUnit(const QString& text, qint32& action);
    // The unit a word names when a line writes it before the ingredient's name with its unit
    // column empty: a measure ("cups", "ounces") or a piece ("cloves", "slices", "cans"); 0 for
    // any other word, and for a size ("large", "small"), which tells of the food itself
    // ("2 large eggs"). Creates nothing.
    static qint32 unitBeforeName(const QString& word);
    // Whether a word names a unit the units list or the run knows, without making one.
    static bool isKnownUnit(const QString& word);
    static qint32 matchCategory(const QString& text, qint32& action);
    static qint32 matchCuisine(const QString& text, qint32& action);
    static qint32 matchPreparation(const QString& text, qint32& action);
    static qint32 matchGlass(const QString& text);
    static qint32 matchMealType(const QString& text);
    static qint32 matchCourse(const QString& text);
    static qint32 matchResource(const QString& text);
    // The first preparation of the application's list whose name contains the text, without
    // regard to case; 0 for none.
    static qint32 preparationContaining(const QString& text);
};

} // namespace ImpExp
