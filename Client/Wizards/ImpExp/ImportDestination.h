#pragma once

#include <QString>
#include <QVariant>

namespace ImpExp {

// Where imported records meet existing ones: a record found by name, and the chapter or
// category an imported duplicate recipe is filed under.
class ImportDestination
{
public:
    // The id of the first row of `table` whose `column` equals `value`, 0 when none. With a
    // package id other than -1 (and other than the found id) the mapping "table.packageid" is
    // recorded once. Table and column are the engine's own names, never a file's.
    static qint32 findImportId(const QString& table, const QString& column, const QVariant& value,
                               qint32 packageId = -1);
    // Adds the recipe at the end of the duplicates chapter.
    static void addRecipeToChapter(qint32 recipeId);
    // Appends the duplicates category to the recipe's list of extra categories.
    static void addRecipeCategory(qint32 recipeId);
    // Files a recipe stored beside one of the same name where the import's settings say.
    static void fileDuplicate(qint32 recipeId);
};

} // namespace ImpExp
