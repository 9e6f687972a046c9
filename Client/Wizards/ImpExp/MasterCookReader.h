#pragma once

#include <QDomDocument>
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
    // 0 when the file was read to its end (a document that does not parse holds no recipe),
    // -4 when a WorkItem handler cancelled.
    static qint32 readRecipes(const QString& path);
    // 0, or -4 when the document does not parse or a handler cancelled.
    static qint32 readCuisines(const QString& path);

    // The document of a file: its declaration replaced, as MasterCook writes declarations the
    // parser refuses; external entities are never read.
    static bool load(const QString& path, QDomDocument& document, QString* reason = nullptr);

private:
    static qint32 parseRecipe(const QDomElement& root, const QDomElement& element);
    static bool fillRecipe(TW3Lib::Recipe& recipe, const QDomElement& root,
                           const QDomElement& element);
    static void readCategories(TW3Lib::Recipe& recipe, const QDomElement& element);
    static bool readLine(TW3Lib::Recipe& recipe, const QDomElement& root, const QDomElement& line);
    static void readCuisine(TW3Lib::Recipe& recipe, const QDomElement& element);
    static void readDetails(TW3Lib::Recipe& recipe, const QDomElement& element);
};

} // namespace ImpExp
