/*
 * Runs a recipe import from the choice of a format to the verdict on each file. Import picks a
 * reader by the format number, readFiles hands it the matching files one by one, and judgeFile
 * compares the shared tally before and after a file to decide whether it failed. Settings, tally
 * and id map live in state(), outside the object, so they outlast a single import. The first
 * failure supplies the error texts, unless a stop replaces it. Parse uses the same text readers on
 * a text in memory, and Save writes the grid rows left by a contacts import.
 */
#include "RecipeImport.h"
#include "ImportText.h"

#include "Application.h"
#include "Component.h"
#include "ContactsImport.h"
#include "ExportEnums.h"
#include "ImportCaches.h"
#include "ImportEnums.h"
#include "ImportFile.h"
#include "ImportReport.h"
#include "ImportState.h"
#include "LibraryState.h"
#include "LifeGuard.h"
#include "LookupMatcher.h"
#include "MasterCookReader.h"
#include "PackageImport.h"
#include "Recipe.h"
#include "Registry.h"
#include "SupplierRows.h"
#include "TextRecipeReader.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

PANTRIO_COMPONENT("kvtwwiex.Import", ImpExp::RecipeImport);

namespace ImpExp {

namespace {

// One row of the table that runReader searches. A file must match `pattern` and then end in one of
// `endings`; an empty list leaves the choice to the pattern alone.
struct TextReader
{
    qint32 format;
    const char* identifier;
    const char* pattern;
    QStringList endings;
};

// The text formats: the files each reads and the format identifier of its layouts.
const QList<TextReader>& textReaders()
{
    // Built on the first call and kept, so the reference handed out stays valid for later callers.
    static const QList<TextReader> readers{
        {twImportFileTextCommon, "brindlecef", "*.*", {".txt", ".cef"}},
        {twImportFileMasterCook4, "mastercook", "*.*", {".txt", ".mxp"}},
        {twImportFileMealMeaster, "mealmaster", "*.*", {"xtx", "txt", ".mm", "mmf"}},
        {twImportFileMicroKitchen, "microkitchen", "*.*", {"txt", ".mk", "mkc"}},
        {twImportFileNowYoureCooking, "nowyourecooking", "*.*", {"nyc", ".txt"}},
        {twImportFileAccuChef, "accuchef", "*.*", {"txt", "acu", "acc"}},
        {twImportFileBigOven, "bigoven", "*.txt", {}}};
    return readers;
}

} // namespace

// Makes this object the current import and empties the id map, so ids from an earlier run cannot
// be matched in this one. The other shared settings, such as the folder, stay as the previous
// import left them.
RecipeImport::RecipeImport(QObject* parent) : QObject(parent)
{
    state().LearnMode = readLearnMode(state().LearnMode);
    state().IdMap.clear();
    state().CurrentImport = this;
}

RecipeImport::~RecipeImport()
{
    // Only the current import takes the run's state with it: a newer one keeps its own.
    if (state().CurrentImport == this || state().CurrentImport.isNull()) {
        state().IdMap.clear();
        state().Grid = nullptr;
        // The two pointers are only dropped, never deleted here. A caller that sets ReleaseGlobals
        // to false keeps them for the next import.
        if (m_releaseGlobals) {
            state().Application = nullptr;
            state().Language = nullptr;
        }
    }
}

// Blank text turns the mode off, "0" also does, "1" or "-5" turns it on, and a word such as "yes"
// returns `current`.
bool RecipeImport::readLearnMode(bool current)
{
    QString value;
    Platform::Registry::read(Platform::Registry::CurrentUser,
                             QStringLiteral("Software\\") + TW3Lib::companyName() +
                                 QStringLiteral("\\Import and Export Wizard"),
                             QStringLiteral("LearnMode"), value);
    const QString text = value.trimmed();
    if (text.isEmpty())
        return false;
    // A value that is no whole number leaves the mode as it was.
    bool number = false;
    const qlonglong mode = text.toLongLong(&number);
    return number ? mode != 0 : current;
}

qint32 RecipeImport::edition() const
{
    return state().Edition;
}

QObject* RecipeImport::application() const
{
    return state().Application;
}

QObject* RecipeImport::language() const
{
    return state().Language;
}

QString RecipeImport::folder() const
{
    return state().Folder;
}

QString RecipeImport::fileName() const
{
    return state().FileName;
}

qint32 RecipeImport::duplicatesAction() const
{
    return state().DuplicatesAction;
}

qint32 RecipeImport::duplicatesID() const
{
    return state().DuplicatesID;
}

qint32 RecipeImport::ingredientsAction() const
{
    return state().IngredientsAction;
}

qint32 RecipeImport::criteria() const
{
    return state().ImportCriteria;
}

void RecipeImport::setEdition(qint32 edition)
{
    state().Edition = edition;
}

// An object of another type is stored as null by the cast, and the edition then stays as it was.
// With a real application its edition overwrites the one set before, so a caller wanting a
// different edition has to call setEdition afterwards.
void RecipeImport::setApplication(QObject* application)
{
    state().Application = qobject_cast<TW3Lib::Application*>(application);
    if (state().Application)
        state().Edition = state().Application->Edition();
}

void RecipeImport::setLanguage(QObject* language)
{
    state().Language = language;
}

void RecipeImport::setFolder(const QString& folder)
{
    state().Folder = folder;
}

void RecipeImport::setFileName(const QString& fileName)
{
    // Path separators, wildcards and square brackets are dropped, not replaced: "a/b:c[1].txt"
    // becomes "abc1.txt".
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\[\\]]"));
    state().FileName = QString(fileName).remove(unsafe);
}

void RecipeImport::setDuplicatesAction(qint32 action)
{
    state().DuplicatesAction = action;
}

void RecipeImport::setDuplicatesID(qint32 id)
{
    state().DuplicatesID = id;
}

void RecipeImport::setIngredientsAction(qint32 action)
{
    state().IngredientsAction = action;
}

void RecipeImport::setCriteria(qint32 criteria)
{
    state().ImportCriteria = criteria;
}

QObject* RecipeImport::grid() const
{
    return state().Grid;
}

void RecipeImport::setGrid(QObject* grid)
{
    state().Grid = grid;
}

bool RecipeImport::IsLearnMode() const
{
    return state().LearnMode;
}

QObject* RecipeImport::ParseRecipe() const
{
    return m_parseRecipe.get();
}

// Takes ownership and deletes the recipe held before, so a pointer got earlier from ParseRecipe
// must not be used after this call.
void RecipeImport::setParseRecipe(TW3Lib::Recipe* recipe)
{
    m_parseRecipe.reset(recipe);
}

// Where the tally stood before a file was read.
struct RecipeImport::FileMark
{
    qint32 read = 0;
    qint32 kept = 0; // stored or skipped as duplicates
    // Length of the failure list, which is also the index of the first failure added after the
    // mark.
    qsizetype failures = 0;
};

// Clears the messages of the last run, loads the lookups and resets the tally before a reader
// starts, as readers work with all of them. When the import is deleted during the run, it returns
// false and ImportEnd is not raised.
bool RecipeImport::Import(qint32 lFile)
{
    m_error.clear();
    m_failureText.clear();
    emit ImportStart();
    ImportCaches::load();
    LookupMatcher::reset();
    // Either kind of slash counts as an end. The added backslash stays in the shared setting, so
    // folder() returns it too.
    if (!state().Folder.endsWith(QLatin1Char('\\')) && !state().Folder.endsWith(QLatin1Char('/')))
        state().Folder += QLatin1Char('\\');
    m_failedFile.clear();
    state().RecipeTally = {};
    // The readers serve the event loop; whatever runs meanwhile may delete this import.
    const Platform::LifeGuard self(this);
    const qint32 result = runReader(lFile);
    // From here on members are touched only if the object still exists; the result waits in a
    // local until that is known.
    if (!self.alive())
        return false;
    m_result = result;
    emit ImportEnd(result == 0);
    return result == 0;
}

// Looks the format up in the text table first, then tries the formats with readers of their own. A
// number that none of them takes ends in twReaderNotConfigured with a message, so it cannot pass
// for an import that found no files.
qint32 RecipeImport::runReader(qint32 format)
{
    for (const TextReader& reader : textReaders()) {
        if (reader.format != format)
            continue;
        const QString identifier = QString::fromLatin1(reader.identifier);
        // The lambda holds `identifier` by reference, which works because readFiles calls it only
        // before returning. The `false` tells extract that it gets a path; Parse passes `true`
        // with the text itself.
        return readFiles(QString::fromLatin1(reader.pattern), reader.endings,
                         [&identifier](const QString& path) {
                             return TextRecipeReader::extract(identifier, path, false);
                         });
    }
    if (format == twImportFileMasterCook5x || format == twImportFileMasterCook5xCuisine) {
        // Sub-recipes are read once per run, whichever document names them.
        state().ImportedRecipes.clear();
        // Cuisines are read with `recipes` false: they add no recipes to the tally, so judgeFile
        // would take each file for one in which nothing was read.
        const qint32 result =
            format == twImportFileMasterCook5xCuisine
                ? readFiles(QStringLiteral("*.mx2"), {}, MasterCookReader::readCuisines, false)
                : readFiles(QStringLiteral("*.mx2"), {}, MasterCookReader::readRecipes);
        state().ImportedRecipes.clear();
        return result;
    }
    if (format == twImportFileSFX)
        return PackageImport::importFolder(state().Folder);
    if (format == twImportFileOutlookContact)
        return readContacts();
    // Their readers read nothing.
    if (format == twImportFileLivingCookbookFDX || format == twImportFileCookN)
        return 0;
    m_failureText = ImportReport::noReader(format);
    m_error = QString::number(twReaderNotConfigured) + QStringLiteral(" - ") + m_failureText;
    return twReaderNotConfigured;
}

// The pending mark is cleared before reading and set only after success, so Save finds nothing to
// write after a failed read.
qint32 RecipeImport::readContacts()
{
    m_pendingSave = 0;
    QString error;
    const qint32 result = ContactsImport::read(this, state().Grid, state().Folder, error);
    if (result != 0) {
        m_error = QString::number(result) + QStringLiteral(" - ") + error;
        return result;
    }
    m_pendingSave = twDataSuppliers;
    return 0;
}

// Needs a grid and a successful contacts import before it. The pending mark is cleared whether
// writing worked or not, so a second Save returns false until contacts are imported again.
bool RecipeImport::Save()
{
    if (!state().Grid || m_pendingSave == 0)
        return false;
    const QPointer<RecipeImport> alive(this);
    m_error.clear();
    emit SaveStart();
    if (!alive)
        return false;
    QString error;
    bool result = true;
    if (m_pendingSave == twDataSuppliers)
        result = SupplierRows::importFromGrid(state().Grid, error);
    // A receiver or the writing may have deleted the import, so the outcome is returned from the
    // local and no member is touched.
    if (!alive)
        return result;
    m_pendingSave = 0;
    if (!result)
        m_error = error;
    emit SaveEnd(result);
    return result;
}

// Returns 0 or the first failure, and goes on to the remaining files after a failed one. Only a
// cancel or an unconfigured reader ends the loop early.
qint32 RecipeImport::readFiles(const QString& pattern, const QStringList& endings,
                               const std::function<qint32(const QString&)>& reader, bool recipes)
{
    // A file chosen by its path is read whatever its ending.
    const bool chosen = !ImportFile::chosenFile(state().Folder).isEmpty();
    // With the endings ".txt" and ".mxp", "Pie.MXP" passes and "Pie.doc" does not, unless the user
    // chose that file by its path.
    const auto accepted = [&endings, chosen](const QString& name) {
        return chosen || endings.isEmpty() ||
               std::any_of(endings.begin(), endings.end(), [&name](const QString& ending) {
                   return name.endsWith(ending, Qt::CaseInsensitive);
               });
    };
    qint32 result = 0;
    // The first file that failed is the one named; the others are in the tally.
    const auto fileFails = [this, &result](const QString& path, qint32 fileResult) {
        if (result != 0)
            return;
        result = fileResult;
        noteFailure(path, fileResult);
    };
    for (const auto& [name, path] : ImportFile::folders(state().Folder, pattern)) {
        if (!accepted(name))
            continue;
        // Reported before fileFails is called, because noteFailure takes its wording from the
        // problem recorded for this path.
        ImportReport::fileFailed(path, ImportReport::FolderSkipped);
        fileFails(path, twReaderFileMissing);
    }
    QPointer<RecipeImport> alive(this);
    for (const auto& [name, path] : ImportFile::list(state().Folder, pattern)) {
        if (!accepted(name))
            continue;
        // An empty file never reaches the reader; it is recorded as a failure and the next file is
        // tried.
        if (const QFileInfo info(path); info.exists() && info.size() == 0) {
            ImportReport::fileFailed(path, ImportReport::FileEmpty);
            fileFails(path, twReaderEmptyText);
            continue;
        }
        const ImportState::Tally& tally = state().RecipeTally;
        // Taken just before the reader runs, so that judgeFile can tell this file's recipes and
        // failures from those of the files before it.
        const FileMark before{tally.read(), tally.stored + tally.skipped, tally.failures.size()};
        state().CurrentFile = path;
        qint32 fileResult = reader(path);
        if (!alive)
            return fileResult;
        // A stop says nothing about the file's content, so it is not judged against the tally.
        const bool stops = fileResult == twReaderCancelled || fileResult == twReaderNotConfigured;
        if (recipes && !stops)
            fileResult = judgeFile(path, fileResult, before);
        // Setting the result back to 0 lets fileFails accept one more entry. If one file failed
        // and the next was cancelled, the run returns the cancel code.
        if (stops && fileResult != 0)
            result = 0; // a stop is told in place of any failure before it
        if (fileResult != 0)
            fileFails(path, fileResult);
        if (stops)
            break;
    }
    if (recipes)
        ImportReport::writeToLog();
    return result;
}

// A reader's own error is reported as it is; only after a result of 0 do the counts decide. Say
// the mark holds 10 read and 8 kept. At 13 read and still 8 kept, three recipes were read and none
// stored, so the file fails. At 9 kept it passes, even though two recipes were lost.
qint32 RecipeImport::judgeFile(const QString& path, qint32 result, const FileMark& before)
{
    const ImportState::Tally& tally = state().RecipeTally;
    if (result == twReaderFileMissing) {
        ImportReport::fileFailed(path, ImportReport::FileUnreadable);
        return result;
    }
    if (result == twReaderFileTooLarge) {
        ImportReport::fileFailed(path, ImportReport::FileTooLarge,
                                 {QString::number(ImportFile::MaxFileSize / (1024 * 1024))});
        return result;
    }
    if (result != 0) {
        ImportReport::fileFailed(path, ImportReport::FileFailed, {QString::number(result)});
        return result;
    }
    // True for any failure added since the mark, of the file or of a recipe. It keeps a general
    // "no recipe found" from being added to a reason already given.
    const bool toldWhy = tally.failures.size() > before.failures;
    const qint32 read = tally.read() - before.read;
    if (read == 0) {
        // Learning stores nothing: a file fails there only when its reader said why.
        if (state().LearnMode && !toldWhy)
            return 0;
        if (!toldWhy)
            ImportReport::fileFailed(path, ImportReport::NoRecipeFound);
        return twReaderNothingRead;
    }
    // Skipped duplicates count as kept, so importing the same file twice does not make it fail.
    if (tally.stored + tally.skipped == before.kept) {
        ImportReport::fileFailed(path, ImportReport::NoneStored, {QString::number(read)});
        return twReaderNothingRead;
    }
    // Recipes were kept, but the reader said the file broke off before its end.
    return toldWhy && fileFailure(path, before) ? twReaderReadInPart : 0;
}

bool RecipeImport::fileFailure(const QString& path, const FileMark& before)
{
    const QList<ImportState::Problem>& failures = state().RecipeTally.failures;
    // Starting at the mark relies on the list having only grown since then.
    return std::any_of(failures.begin() + before.failures, failures.end(),
                       [&path](const ImportState::Problem& problem) {
                           return !problem.ofRecipe && problem.path == path;
                       });
}

// Searches from the end, so the latest problem of the file itself is quoted and problems of single
// recipes are passed over. A file in which nothing was read gets an error starting "-7 - ".
void RecipeImport::noteFailure(const QString& path, qint32 result)
{
    m_failedFile = path;
    const QList<ImportState::Problem>& failures = state().RecipeTally.failures;
    const auto own = std::find_if(failures.rbegin(), failures.rend(),
                                  [&path](const ImportState::Problem& problem) {
                                      return !problem.ofRecipe && problem.path == path;
                                  });
    if (own == failures.rend())
        return; // a stop, not a failure of the file
    m_failureText = ImportReport::text(*own, true);
    m_error = QString::number(result) + QStringLiteral(" - ") + m_failureText;
}

// An unrecognised text returns 0 just like a parsed one; only ImportEnd, raised with false, tells
// the two apart.
qint32 RecipeImport::Parse(const QString& sContents)
{
    emit ImportStart();
    // Copied text keeps the line ends of where it came from; the layouts read a file's.
    const QString text = ImportText::lines(sContents);
    const QString format = TextRecipeReader::detectFormat(text);
    const qint32 result = format.isEmpty() ? 0 : TextRecipeReader::extract(format, text, true);
    emit ImportEnd(!format.isEmpty() && result >= 0);
    return result;
}

// Evens out the line ends as Parse does, so both detect the format from the same text.
QString RecipeImport::GetParseType(const QString& Contents, QString* Name)
{
    return TextRecipeReader::detectFormat(ImportText::lines(Contents), Name);
}

// Receivers of WorkItem always get a pointer they can write to; when the caller gave none, their
// answer lands in a local and is dropped. Event names other than the two raise nothing.
void RecipeImport::RaiseWorkEvent(const QString& EventName, const QString& Text, bool* Cancel,
                                  qint32 ImportType)
{
    bool ignored = false;
    if (EventName == QLatin1String("WorkItem"))
        emit WorkItem(ImportType, Text, Cancel ? Cancel : &ignored);
    else if (EventName == QLatin1String("WorkFile"))
        emit WorkFile(Text);
}

} // namespace ImpExp
