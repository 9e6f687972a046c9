#pragma once

#include "ImportState.h"

#include <QString>
#include <QStringList>

namespace ImpExp {

// What an import tells of the recipes and files it could not take as they were: recorded in
// the run's tally as it meets them, told on the wizard's last page and written to the log.
class ImportReport
{
public:
    // Texts of the problems (Data/Language): a file's take its name as %1, a recipe's its title
    // as %1 and its file's name as %2; their details follow.
    enum Reason : qint32 {
        FileUnreadable = 46101,
        FileEmpty = 46102,
        FileFailed = 46103,
        NoRecipeFound = 46626,
        FileTooLarge = 46627,
        NotADocument = 46628,
        DocumentBreaksOff = 46629,
        FolderSkipped = 46630,
        LinesCut = 46631,
        NoneStored = 46632,
        RecipeNotStored = 46633,
        RecipeRefused = 46634,
        ServingsNoNumber = 46635,
        RecipeDamaged = 46636,
        DocumentTooDeep = 46637,
        QuantityUnread = 46643,
        NoReader = 46644,
    };

    static void recipeFailed(const QString& path, const QString& title, Reason reason,
                             const QStringList& details = {});
    static void fileFailed(const QString& path, Reason reason, const QStringList& details = {});
    static void notice(const QString& path, Reason reason, const QStringList& details = {});
    // What a recipe kept in another form than the file gave it; the recipe is stored.
    static void recipeNotice(const QString& path, const QString& title, Reason reason,
                             const QStringList& details = {});

    // Why an import of a format that has no reader here read nothing.
    static QString noReader(qint32 format);
    // A problem in the user's words, naming its file by name or, with `fullPath`, by path.
    static QString text(const ImportState::Problem& problem, bool fullPath = false);
    // How many recipes were read, stored, skipped and failed, then the first `listed` failures
    // and notices one a line, and how many more the log holds.
    static QString summary(qsizetype listed);
    // The tally and every problem, one a line of the trace.
    static void writeToLog();

private:
    static QString translated(qint32 id, const QStringList& values);
};

} // namespace ImpExp
