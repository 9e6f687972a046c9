#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

namespace TW3Lib {
class Recipe;
}

namespace ImpExp {

// Reads MasterCook's XML documents (".mx2"): every recipe element becomes a saved recipe with
// its lines, steps, notes, categories, cuisine and properties; sub-recipes named by a line are
// read where the line stands, once per run. The cuisine reader only matches cuisine names.
class MasterCookReader
{
public:
    // 0 when the file was read to its end or to a break in it, which the tally tells, as it
    // tells a recipe that could not be stored; -2 when the file cannot be opened, -8 when it is
    // too large, -4 when a WorkItem handler cancelled.
    static qint32 readRecipes(const QString& path);
    // 0, or -4 when the document does not parse or a handler cancelled.
    static qint32 readCuisines(const QString& path);

private:
    struct Reading;
    static qint32 readRecipe(Reading& reading, qsizetype index);
    // 0 when the recipe was filled, else the reason it is left out (ImportReport::Reason).
    static qint32 fillRecipe(TW3Lib::Recipe& recipe, Reading& reading, const QDomElement& element,
                             QStringList& details);
    static void readCategories(TW3Lib::Recipe& recipe, const QDomElement& element);
    static bool readLine(TW3Lib::Recipe& recipe, Reading& reading, const QDomElement& line);
    static void readCuisine(TW3Lib::Recipe& recipe, const QDomElement& element);
    static void readDetails(TW3Lib::Recipe& recipe, const QDomElement& element);
};

} // namespace ImpExp
