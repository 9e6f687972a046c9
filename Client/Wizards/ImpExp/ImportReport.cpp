/*
 * Collects what went wrong or was changed during an import and later turns it into text. The
 * recording methods build a Problem and append it to the failures or notices of the shared state's
 * tally; summary and writeToLog read the same tally afterwards, so they tell of what was recorded
 * up to their call. Both word a problem through text, which puts the values in order, and
 * translated, which fetches the sentence and fills its places. The stored and skipped counts are
 * only read here.
 */
#include "ImportReport.h"

#include "Component.h"
#include "Swallowed.h"
#include "basServer.h"

#include <QDir>
#include <QFileInfo>

namespace ImpExp {

namespace {

// The tally's sentences, and the line that counts the problems the page leaves to the log.
// The tally's sentence goes by whether one recipe or some were stored and skipped.
constexpr qint32 txtRecipeTally = 46625;
constexpr qint32 txtRecipeStoredTally = 46647;
constexpr qint32 txtRecipeSkippedTally = 46648;
constexpr qint32 txtRecipeStoredSkippedTally = 46649;
constexpr qint32 txtRecipesRead = 46639;
constexpr qint32 txtRecipeRead = 46650;
constexpr qint32 txtMoreInTheLog = 46638;

// A title as long as a line of a file would not fit the page.
constexpr qsizetype kLongestTitle = 100;

// Just a count of exactly 1 picks a singular sentence, so 0 goes with the plural: 1 stored and 0
// skipped gives txtRecipeStoredTally, 3 stored and 1 skipped gives txtRecipeSkippedTally.
qint32 tallyText(qsizetype stored, qsizetype skipped)
{
    if (stored == 1)
        return skipped == 1 ? txtRecipeStoredSkippedTally : txtRecipeStoredTally;
    return skipped == 1 ? txtRecipeSkippedTally : txtRecipeTally;
}

ImportState::Problem problemOf(const QString& path, bool ofRecipe, const QString& title,
                               qint32 reason, const QStringList& details)
{
    // The cut is made when the problem is recorded, so the log shows the short title too. A title
    // of 101 characters keeps 100 and gains an ellipsis.
    const QString shown =
        title.size() > kLongestTitle ? title.left(kLongestTitle) + QChar(0x2026) : title;
    return ImportState::Problem{path, ofRecipe, shown, reason, details};
}

} // namespace

void ImportReport::recipeFailed(const QString& path, const QString& title, Reason reason,
                                const QStringList& details)
{
    // The counter and the entry go up together; Tally::read() adds `failed` in, so a recipe
    // recorded here must not be counted as stored or skipped as well.
    ++state().RecipeTally.failed;
    state().RecipeTally.failures.append(problemOf(path, true, title, reason, details));
}

void ImportReport::fileFailed(const QString& path, Reason reason, const QStringList& details)
{
    // `failed` counts recipes, so a failed file leaves it alone and the list can be longer than
    // the count.
    state().RecipeTally.failures.append(problemOf(path, false, QString(), reason, details));
}

void ImportReport::notice(const QString& path, Reason reason, const QStringList& details)
{
    state().RecipeTally.notices.append(problemOf(path, false, QString(), reason, details));
}

void ImportReport::recipeNotice(const QString& path, const QString& title, Reason reason,
                                const QStringList& details)
{
    // No counter moves: the recipe is stored and belongs to that count.
    state().RecipeTally.notices.append(problemOf(path, true, title, reason, details));
}

QString ImportReport::noReader(qint32 format)
{
    return translated(NoReader, {QString::number(format)});
}

QString ImportReport::text(const ImportState::Problem& problem, bool fullPath)
{
    const QString file =
        fullPath ? QDir::toNativeSeparators(problem.path) : QFileInfo(problem.path).fileName();
    // The order fixes the places in the sentence: details start at %3 for a recipe, after title
    // and file, but at %2 for a file.
    QStringList values;
    if (problem.ofRecipe)
        values.append(problem.title);
    values.append(file);
    values.append(problem.details);
    return translated(problem.reason, values);
}

QString ImportReport::summary(qsizetype listed)
{
    const ImportState::Tally& tally = state().RecipeTally;
    QStringList lines{translated(tallyText(tally.stored, tally.skipped),
                                 {QString::number(tally.stored), QString::number(tally.skipped),
                                  QString::number(tally.failed)}) +
                      QLatin1Char(' ') +
                      translated(tally.read() == 1 ? txtRecipeRead : txtRecipesRead,
                                 {QString::number(tally.read())})};
    // Failures come first, so when `listed` is small it is the notices that are left to the log.
    const QList<ImportState::Problem> problems = tally.failures + tally.notices;
    for (qsizetype index = 0; index < problems.size() && index < listed; ++index)
        lines.append(text(problems.at(index)));
    // With 12 problems and `listed` 10, the last line counts 2 more.
    if (problems.size() > listed)
        lines.append(translated(txtMoreInTheLog, {QString::number(problems.size() - listed)}));
    return lines.join(QLatin1Char('\n'));
}

void ImportReport::writeToLog()
{
    const ImportState::Tally& tally = state().RecipeTally;
    const QString prefix = QStringLiteral("Import.Import(): ");
    TW3Lib::basServer::WriteTrace(
        0,
        prefix + QStringLiteral("%1 recipes read, %2 stored, %3 skipped as duplicates, %4 failed")
                     .arg(tally.read())
                     .arg(tally.stored)
                     .arg(tally.skipped)
                     .arg(tally.failed));
    // Unlike the summary, the log takes the whole lists and names files by their full path, which
    // tells apart files of the same name in different folders.
    for (const ImportState::Problem& problem : tally.failures)
        TW3Lib::basServer::WriteTrace(0, prefix + QStringLiteral("failed: ") + text(problem, true));
    for (const ImportState::Problem& problem : tally.notices)
        TW3Lib::basServer::WriteTrace(0, prefix + QStringLiteral("note: ") + text(problem, true));
}

QString ImportReport::translated(qint32 id, const QStringList& values)
{
    QString text;
    // Reached by name, as the other language texts of this library: the engine links no
    // widget library. Without the text, the number and the values below stand in for it.
    if (QObject* language = state().Language) {
        Platform::guardLoadStep("import report text", "the number and values stand in", [&] {
            text = Platform::Component::call(language, QStringLiteral("LoadStringFromDLL"), {id})
                       .toString();
        });
    }
    // For RecipeRefused with a title and a file this gives "[46634] Soup | a.txt".
    if (text.isEmpty())
        return QStringLiteral("[%1] ").arg(id) + values.join(QStringLiteral(" | "));
    // One pass: a title that holds "%2" stays as it is written.
    QString filled;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar next = index + 1 < text.size() ? text.at(index + 1) : QChar();
        // A character that is no digit has digitValue -1 and "%0" gives 0, so both end below zero
        // and the percent sign stays. One digit is read: "%12" is the first value followed by "2".
        const qsizetype place = next.digitValue() - 1;
        // A place without a value, such as "%3" when two were passed, is copied as it stands.
        if (text.at(index) == QLatin1Char('%') && place >= 0 && place < values.size()) {
            filled += values.at(place);
            ++index;
        } else {
            filled += text.at(index);
        }
    }
    return filled;
}

} // namespace ImpExp
