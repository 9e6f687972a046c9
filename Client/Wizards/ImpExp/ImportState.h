#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace TW3Lib {
class Application;
class Recipe;
} // namespace TW3Lib

namespace ImpExp {

class RecipeImport;

// The values every import of the process shares: set through an Import, read by the readers.
struct ImportState
{
    QPointer<TW3Lib::Application> Application;
    QPointer<QObject> Language;
    QString Folder;
    QString FileName;
    qint32 Edition = 0;
    qint32 DuplicatesAction = 0;
    qint32 DuplicatesID = 0;
    qint32 IngredientsAction = 0;
    qint32 ImportCriteria = 0;
    bool LearnMode = false;
    // "table.packageid" -> the id of the same row here.
    QHash<QString, qint32> IdMap;
    QPointer<ImpExp::RecipeImport> CurrentImport;
    // Recipes saved from MasterCook documents during one run, by name in lower case.
    QHash<QString, qint32> ImportedRecipes;
    QString CurrentFormat;
    // The file being read, for what the run reports of it.
    QString CurrentFile;
    QPointer<TW3Lib::Recipe> CurrentRecipe;
    // A recipe or a file the run could not take as it was, and why: the text of `reason`
    // (Data/Language) with the recipe's title, the file and `details` in its places.
    struct Problem
    {
        QString path;
        bool ofRecipe = false; // else the whole file's
        QString title;
        qint32 reason = 0;
        QStringList details;
    };
    // What the run did with the recipes it read, for the wizard's last page and the log.
    struct Tally
    {
        qint32 stored = 0;
        qint32 skipped = 0; // duplicates not imported
        qint32 failed = 0;
        // The recipes that failed and the files of which nothing could be read, in order.
        QList<Problem> failures;
        // What was passed over without losing a recipe: cut lines, empty files, folders.
        QList<Problem> notices;

        qint32 read() const { return stored + skipped + failed; }
    } RecipeTally;
    // The caller's grid of a contacts import and Save.
    QPointer<QObject> Grid;

    // What an export selects and how (twExportCriteriaType, the two selection values and the
    // twExportCriteria option bits), whether it writes one file per item, and its last error.
    qint32 CriteriaType = 0;
    QVariant CriteriaFrom;
    QVariant CriteriaTo;
    qint32 ExportCriteria = 0;
    bool IsMultiple = false;
    QString ExportError;

    // The wizard's values: the direction it opens on (twWizardAction), the data type an export
    // is fixed to (0: the user ticks the kinds), how the user left it, and whether the
    // spreadsheet and contact targets have writers here.
    qint32 WizardAction = 0;
    qint32 WizardDataType = 0;
    bool WizardCanceled = false;
    bool ExcelAvailable = false;
    bool OutlookAvailable = false;
};

ImportState& state();

} // namespace ImpExp
