/*
 * Writes the selected records of the open database to one target per call. Export puts the
 * object's own choice in force and hands over to run, which refuses kinds the target cannot take
 * and then picks the export method. Folder, file name, application, language and error text live
 * in the shared state() rather than in the object, so a change made here shows wherever that state
 * is read. Signal handlers may delete the object in the middle of a run; the methods therefore
 * hold a QPointer or LifeGuard and ask it before they go on with members.
 */
#include "DataExport.h"

#include "Application.h"
#include "CalendarEntries.h"
#include "Component.h"
#include "ExportChoice.h"
#include "ExportEnums.h"
#include "ExportPath.h"
#include "ExportSelection.h"
#include "FileBatch.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "LifeGuard.h"
#include "MealPlanCalendar.h"
#include "Options.h"
#include "PackageDocument.h"
#include "PackageExporter.h"
#include "PackagePublisher.h"
#include "RecipeDocuments.h"
#include "RecipeText.h"
#include "ShoppingExport.h"
#include "ShoppingListCalendar.h"
#include "ShoppingListText.h"
#include "Spreadsheet.h"
#include "SpreadsheetExport.h"
#include "SupplierContacts.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QtAlgorithms>

PANTRIO_COMPONENT("kvtwwiex.Export", ImpExp::DataExport);

namespace ImpExp {

namespace {

// Error numbers of Error, as the callers show them after their own text.
constexpr qint32 ErrInvalidCall = 5;
constexpr qint32 ErrNothingToSave = 91;
constexpr qint32 ErrFileAccess = 75;
constexpr qint32 ErrNoDatabase = 3704;

// Kinds whose exporters write nothing; any other kind but recipes and ingredients has no
// exporter here and is refused rather than reported as written.
constexpr qint32 SilentKinds = twDataRecipesComments | twDataTasks | twDataDaybook |
                               twDataCategories | twDataUnits | twDataTastingNotes | twDataTests;
// Let through by run for every target but the two calendar ones. The methods behind run narrow the
// set further, so contacts refuse recipes with a message of their own.
constexpr qint32 PackageKinds = twDataRecipes | twDataIngredients | twDataSuppliers | twDataWines;
// Records that go into packages only; shopping lists also into text files.
constexpr qint32 RecordKinds = twDataCabinet | twDataMenus | twDataOutlets | twDataMealPlans |
                               twDataCookbooks | twDataTechniques | twDataCalendar |
                               twDataWineLists | twDataCellars;
constexpr qint32 ListKinds = PackageKinds | twDataShopping;

// The package exporters of the records beyond recipes, ingredients, suppliers and wines, in
// the order a run writes them.
struct RecordExporter
{
    // One twDataTypes bit, tested with & against the kinds of the run.
    qint32 kind;
    void (PackageExporter::*exportAll)(qint64 id);
};
// A kind added here must also be in RecordKinds, or run refuses it before this table is read. The
// cabinet and the calendar are in RecordKinds but not here, because their exporters take other
// arguments; fillPackage calls them by name.
constexpr RecordExporter RecordExporters[] = {
    {twDataMenus, &PackageExporter::exportMenus},
    {twDataOutlets, &PackageExporter::exportOutlets},
    {twDataMealPlans, &PackageExporter::exportMealPlans},
    {twDataCookbooks, &PackageExporter::exportCookbooks},
    {twDataTechniques, &PackageExporter::exportTechniques},
    {twDataWineLists, &PackageExporter::exportWineLists},
    {twDataCellars, &PackageExporter::exportCellars},
};

// Wines were once stored as -32768, the sign bit of a 16-bit number: read as 32 bits, that
// would set every bit above it and run the exporters of every kind that follows.
qint32 withWinesUnsigned(qint32 dataKinds)
{
    if (dataKinds >= 0)
        return dataKinds;
    // The mask keeps the bits below wines and drops the sign extension above them. With wines at
    // 0x8000, -32767 is 0xFFFF8001: the mask leaves 1, and the result is 0x8001, wines and the
    // lowest kind. Kinds above wines cannot be told from the sign extension in a negative number,
    // so they are dropped as well.
    return (dataKinds & (twDataWines - 1)) | twDataWines;
}

struct RecipeItem
{
    qint64 id;
    QString name;
};

// Builds its query from the selection in the shared state, so it has to run while Export holds the
// object's choice in force. The list is complete before it is returned, so the handlers called for
// its items later do not run inside the query.
QList<RecipeItem> selectedRecipes()
{
    const ExportSelection selection =
        ExportSelection::fromState(QStringLiteral("id"), QStringLiteral("create_date"));
    QString statement = QStringLiteral("SELECT id, name FROM recipes WHERE deleted_yn = 0");
    if (!selection.condition.isEmpty())
        statement += QStringLiteral(" AND ") + selection.condition;
    // Without an order clause the rows come in whatever order the database gives them.
    if (!selection.orderBy.isEmpty())
        statement += QStringLiteral(" ORDER BY ") + selection.orderBy;
    QList<RecipeItem> items;
    ImportDatabase::forEachRow(statement, {}, [&items](const KvADO::Fields& row) {
        items.append({ImportDatabase::integer(row, QStringLiteral("id")),
                      ImportDatabase::text(row, QStringLiteral("name"))});
    });
    return items;
}

} // namespace

DataExport::DataExport(QObject* parent) : QObject(parent) {}

// Clears only the shared application and language, and not even those when ReleaseGlobals was set
// to false. Folder, file name, edition and error text stay in the shared state.
DataExport::~DataExport()
{
    // A running import keeps the application it was given.
    if (m_releaseGlobals && state().CurrentImport.isNull()) {
        state().Application = nullptr;
        state().Language = nullptr;
    }
}

bool DataExport::IsLearnMode() const
{
    return state().LearnMode;
}
qint32 DataExport::edition() const
{
    return state().Edition;
}
QObject* DataExport::application() const
{
    return state().Application;
}
QObject* DataExport::language() const
{
    return state().Language;
}
QString DataExport::folder() const
{
    return state().Folder;
}
qint32 DataExport::criteriaType() const
{
    return m_choice.criteriaType;
}
QVariant DataExport::criteriaFrom() const
{
    return m_choice.from;
}
QVariant DataExport::criteriaTo() const
{
    return m_choice.to;
}
qint32 DataExport::criteria() const
{
    return m_choice.criteria;
}
bool DataExport::isMultiple() const
{
    return m_choice.multiple;
}
QString DataExport::Error() const
{
    return state().ExportError;
}

// Reading this property changes the shared name: the extension is appended to the stored text, not
// to a copy. It follows m_lastFileType, which is 0 until a run has got past its database check.
QString DataExport::FileName()
{
    state().FileName += ExportPath::extension(m_lastFileType, state().FileName);
    return state().FileName;
}

void DataExport::setEdition(qint32 edition)
{
    state().Edition = edition;
}

void DataExport::setApplication(QObject* application)
{
    state().Application = qobject_cast<TW3Lib::Application*>(application);
    // An application brings its own edition, so a setEdition call has to come after this one to
    // hold. An object of another type is stored as null and leaves the edition as it was.
    if (state().Application)
        state().Edition = state().Application->Edition();
}

void DataExport::setLanguage(QObject* language)
{
    state().Language = language;
}
void DataExport::setFolder(const QString& folder)
{
    state().Folder = folder;
}
void DataExport::setFileName(const QString& fileName)
{
    state().FileName = ExportPath::cleanFileName(fileName);
}
void DataExport::setCriteriaType(qint32 type)
{
    m_choice.criteriaType = type;
}
void DataExport::setCriteriaFrom(const QVariant& value)
{
    m_choice.from = value;
}
void DataExport::setCriteriaTo(const QVariant& value)
{
    m_choice.to = value;
}
void DataExport::setCriteria(qint32 criteria)
{
    m_choice.criteria = criteria;
}
void DataExport::setIsMultiple(bool multiple)
{
    m_choice.multiple = multiple;
}

// Returns the result of run even when the object was deleted meanwhile; ExportEnd is then not
// raised. The result is a local, so reading it needs no living object.
bool DataExport::Export(qint32 lType, qint32 lFile)
{
    const QPointer<DataExport> alive(this);
    emit ExportStart();
    if (!alive)
        return false;
    // fail keeps the first error it finds, so a text left from the previous call would hide the
    // errors of this one.
    state().ExportError.clear();
    bool result = false;
    {
        // The inner block ends the choice's time in force before ExportEnd is raised, so handlers
        // of that signal no longer run under this export's selection and options.
        const ExportChoiceInForce choice(m_choice);
        result = run(withWinesUnsigned(lType), lFile);
    }
    if (alive)
        emit ExportEnd(result);
    return result;
}

// Checks in order: database, calendar targets, kinds against target, and last the target itself. A
// true result can also mean that nothing was written, as when only silent kinds were asked for.
bool DataExport::run(qint32 dataKinds, qint32 exportFile)
{
    if (!ImportDatabase::database())
        return fail(ErrNoDatabase, tr("There is no open database to export from."));
    // Set before the target is checked, so after a refused export FileName() already follows the
    // refused target.
    m_lastFileType = exportFile;
    // The calendar targets branch off before the common check because they have their own set of
    // kinds; exportCalendar refuses even the silent kinds that the other targets pass over.
    if (exportFile == twExportFileOutlookCalendar || exportFile == twExportFileOutlookTask)
        return exportCalendar(dataKinds, exportFile);
    const bool package = exportFile == twExportFileSFX || exportFile == twExportFileXML ||
                         exportFile == twExportFileOnline;
    // Relies on the spreadsheet values lying side by side in the enum. The five spreadsheet cases
    // of the switch below must stay inside this range, or meal plans are refused for them.
    const bool spreadsheet = exportFile >= twExportFileExcel && exportFile <= twExportFileSYLK;
    const qint32 listKinds = package                                ? ListKinds | RecordKinds
                             : exportFile == twExportFileTextCommon ? ListKinds
                             : spreadsheet                          ? PackageKinds | twDataMealPlans
                                                                    : PackageKinds;
    // What is left are the bits the target has no use for. Shopping lists sent to a CSV file leave
    // the shopping bit and are refused; units leave nothing and pass without being written.
    const qint32 unsupported = dataKinds & ~(SilentKinds | listKinds);
    if (unsupported != 0)
        return fail(ErrInvalidCall,
                    tr("These records cannot be exported yet (kinds %1).").arg(unsupported));
    switch (exportFile) {
    case twExportFileSFX:
    case twExportFileXML:
        return exportPackage(dataKinds, exportFile);
    case twExportFileDramtide:
        // The recipe list has a section for recipes only: the other kinds place nothing.
        return exportPackage(dataKinds & twDataRecipes, exportFile);
    case twExportFileOutlookContact:
        return exportContacts(dataKinds);
    case twExportFileTextCommon:
    case twExportFileWebPage:
        if (dataKinds & (twDataIngredients | twDataSuppliers | twDataWines))
            return fail(ErrInvalidCall, tr("Only recipes are exported as text or web pages."));
        // Both exporters write their joined text to the one shared file name, so the lists would
        // replace the recipes. With IsMultiple each record has its own file and the two kinds can
        // go together.
        if ((dataKinds & twDataRecipes) && (dataKinds & twDataShopping) && !state().IsMultiple)
            return fail(ErrInvalidCall, tr("This file holds one kind: export the recipes and the "
                                           "shopping lists one after the other."));
        // A kind that was not asked for counts as done. Recipes go first, and when they fail the
        // shopping lists are not started.
        return (!(dataKinds & twDataRecipes) || exportRecipeFiles(exportFile)) &&
               (!(dataKinds & twDataShopping) || exportShoppingText());
    case twExportFileExcel:
    case twExportFileWebArchive:
    case twExportFileDIF:
    case twExportFileCSV:
    case twExportFileSYLK:
        return exportSpreadsheet(dataKinds, exportFile);
    case twExportFileOnline:
        return publishPackage(dataKinds);
    default:
        return fail(ErrInvalidCall, tr("This export target is not available."));
    }
}

// Kept apart from the switch in run: a target added there is not offered until it is listed here
// too. The online target has a case in run but gives false here.
bool DataExport::writesTarget(qint32 lFile)
{
    switch (lFile) {
    case twExportFileSFX:
    case twExportFileXML:
    case twExportFileDramtide:
    case twExportFileTextCommon:
    case twExportFileWebPage:
    case twExportFileExcel:
    case twExportFileWebArchive:
    case twExportFileDIF:
    case twExportFileCSV:
    case twExportFileSYLK:
    case twExportFileOutlookContact:
    case twExportFileOutlookCalendar:
    case twExportFileOutlookTask:
        return true;
    default:
        return false;
    }
}

// Always returns false, so that callers can report and leave in one statement. The first error of
// a run stays: a later, more general one does not replace it. The text reads like "3704 - There is
// no open database to export from."
bool DataExport::fail(qint32 number, const QString& description)
{
    if (state().ExportError.isEmpty())
        state().ExportError = QString::number(number) + QStringLiteral(" - ") + description;
    return false;
}

// A deleted object gives the same answer as a cancel, so loops stop in both cases; a caller that
// must tell them apart asks its own guard afterwards. After the signal only locals are read.
bool DataExport::announce(qint32 kind, const QString& name)
{
    const QPointer<DataExport> alive(this);
    bool cancel = false;
    emit WorkItem(kind, name, &cancel);
    return cancel || !alive;
}

// A cancel is no failure here: fillPackage still returns true and the records gathered so far are
// saved. Only when the object is gone is the package dropped unsaved.
bool DataExport::exportPackage(qint32 dataKinds, qint32 exportFile)
{
    PackageDocument package;
    return fillPackage(package, dataKinds, exportFile) && savePackage(package, exportFile);
}

bool DataExport::publishPackage(qint32 dataKinds)
{
    const QPointer<DataExport> alive(this);
    TW3Lib::Application* application = state().Application;
    const QString address = application ? application->Options()->OnlineURL() : QString();
    // Checked before the package is filled, so that no records are read and announced when there
    // is nowhere to post them.
    if (!PackagePublisher::publishAddress(address).isValid())
        return fail(ErrInvalidCall, tr("There is no https address of the online recipe service "
                                       "to post the recipes to."));
    PackageDocument package;
    if (!fillPackage(package, dataKinds, twExportFileOnline))
        return false;
    QString error;
    const bool posted = PackagePublisher::publish(package, address, error);
    // The post served the event loop: the wizard may have closed meanwhile.
    if (!alive)
        return false;
    return posted || fail(ErrFileAccess, error);
}

// The order of the kinds is fixed here and does not depend on the caller. The exporters call back
// into WorkItem handlers, which may delete the object, so alive is asked again before each further
// kind.
bool DataExport::fillPackage(PackageDocument& package, qint32 dataKinds, qint32 exportFile)
{
    const QPointer<DataExport> alive(this);
    // The callback holds the QPointer and not a bare this: once the object is gone it answers
    // true, which the exporter takes as a cancel, instead of calling into a deleted object.
    PackageExporter exporter(
        package, exportFile, state().ExportCriteria,
        [alive](qint32 kind, const QString& name) { return !alive || alive->announce(kind, name); },
        this);
    if ((dataKinds & twDataRecipes) && exportFile == twExportFileDramtide)
        exporter.exportRecipeList();
    else if (dataKinds & twDataRecipes)
        exporter.exportRecipes(0);
    if (alive && (dataKinds & twDataIngredients))
        exporter.exportIngredients(0);
    if (alive && (dataKinds & twDataSuppliers))
        exporter.exportSuppliers(0);
    if (alive && (dataKinds & twDataWines))
        exporter.exportWines(0);
    if (alive && (dataKinds & twDataCabinet))
        exporter.exportCabinet();
    if (alive && (dataKinds & twDataShopping)) {
        for (const ExportItem& list : ShoppingExport::selectedLists()) {
            if (announce(twDataShopping, list.name) || !alive)
                break;
            ShoppingExport::writeList(package, exporter, list);
            // Tells whether the object outlived the pause between two lists; if not, the method
            // leaves without going on to the remaining kinds.
            if (!Platform::LifeGuard(this).yield())
                return false;
        }
    }
    for (const RecordExporter& record : RecordExporters)
        if (alive && (dataKinds & record.kind))
            (exporter.*record.exportAll)(0);
    if (alive && (dataKinds & twDataCalendar))
        exporter.exportCalendar({}, 0);
    return alive;
}

bool DataExport::savePackage(PackageDocument& package, qint32 exportFile)
{
    // Works on the shared folder and name themselves, so the path below and a later FileName() see
    // the prepared values. It must come before the path is put together.
    ExportPath::prepare(exportFile, state().Folder, state().FileName);
    package.removeEmptySections();
    QString error;
    const QString path = QDir(state().Folder).filePath(state().FileName);
    if (!package.save(path, &error))
        return fail(ErrFileAccess, error);
    emit WorkFile(path);
    return true;
}

// Leaves the shared folder and name alone by preparing copies. With uniqueName a free path is
// looked for, so that two lists of the same name do not share a file; without it the given name is
// used as it is. WorkFile is raised only after the text was written.
bool DataExport::writeReportedText(qint32 exportFile, const QString& fileName, const QString& text,
                                   bool uniqueName, QString& error)
{
    QString folder = state().Folder;
    QString name = fileName;
    ExportPath::prepare(exportFile, folder, name);
    const QString path =
        uniqueName ? ExportPath::unusedPath(folder, name) : QDir(folder).filePath(name);
    if (!ExportPath::writeTextFile(exportFile, folder, QFileInfo(path).fileName(), text, false,
                                   &error))
        return false;
    emit WorkFile(path);
    return true;
}

// One text file of every list, or with IsMultiple a file of each list named after it.
bool DataExport::exportShoppingText()
{
    const Platform::LifeGuard self(this);
    QString text;
    QString error;
    for (const ExportItem& list : ShoppingExport::selectedLists()) {
        if (announce(twDataShopping, list.name))
            break;
        const QString page = ShoppingListText::asText(list.id);
        // In the multiple case a list with an empty page, or with a name that has nothing left
        // after cleaning, gets no file and is not an error. A failed write ends the run at once,
        // unlike with recipes, where failures are gathered.
        if (!state().IsMultiple)
            text += page;
        else if (!page.isEmpty() && !ExportPath::cleanFileName(list.name).trimmed().isEmpty() &&
                 !writeReportedText(twExportFileTextCommon, list.name, page, true, error))
            return fail(ErrFileAccess, error);
        if (!self.yield())
            return false;
    }
    // With IsMultiple the files are already written. Without it a text of nothing but white space
    // makes no file, and the export still counts as successful.
    if (state().IsMultiple || text.trimmed().isEmpty())
        return true;
    ExportPath::prepare(twExportFileTextCommon, state().Folder, state().FileName);
    if (!writeReportedText(twExportFileTextCommon, state().FileName, text, false, error))
        return fail(ErrFileAccess, error);
    return true;
}

bool DataExport::exportContacts(qint32 dataKinds)
{
    // Takes the supplier bit out of the package kinds, so recipes, ingredients or wines beside the
    // suppliers are refused. Silent kinds are not in PackageKinds and pass on to the next check.
    if (dataKinds & PackageKinds & ~twDataSuppliers)
        return fail(ErrInvalidCall, tr("Only suppliers are exported as contacts."));
    if (!(dataKinds & twDataSuppliers))
        return true;
    const QPointer<DataExport> alive(this);
    QString error;
    if (SupplierContacts::exportSelected(
            [alive](const QString& name) {
                return !alive || alive->announce(twDataSuppliers, name);
            },
            Platform::LifeGuard(this), error))
        return true;
    // The exporter's text is stored as it comes, without the number that fail would put in front.
    if (state().ExportError.isEmpty())
        state().ExportError = error;
    return false;
}

// Calendar entries and tasks are written for meal plans and for the days of shopping lists,
// one file per kind.
bool DataExport::exportCalendar(qint32 dataKinds, qint32 exportFile)
{
    // The calendar's own entries belong to the calendar target only; asked for as tasks, they are
    // refused by the check below.
    const qint32 calendarKinds = twDataMealPlans | twDataShopping |
                                 (exportFile == twExportFileOutlookCalendar ? twDataCalendar : 0);
    if (dataKinds & ~calendarKinds)
        return fail(ErrInvalidCall, tr("Only meal plans, shopping lists and the calendar's entries "
                                       "are exported as calendar entries and tasks."));
    // Counts the kinds asked for: meal plans together with shopping lists give 2 and are refused.
    // From here on kind is a single bit, or 0 when nothing was asked for, which leaves written
    // true.
    if (qPopulationCount(quint32(dataKinds & calendarKinds)) > 1)
        return fail(ErrInvalidCall, tr("Meal plans and shopping lists are exported one at a "
                                       "time as calendar entries and tasks."));
    const QPointer<DataExport> alive(this);
    const qint32 kind = dataKinds & calendarKinds;
    const auto workItem = [alive, kind](const QString& name) {
        return !alive || alive->announce(kind, name);
    };
    QString error;
    bool written = true;
    if (kind == twDataMealPlans)
        written = MealPlanCalendar::exportSelected(exportFile, workItem, Platform::LifeGuard(this),
                                                   error);
    else if (kind == twDataShopping)
        written = ShoppingListCalendar::exportSelected(exportFile, workItem,
                                                       Platform::LifeGuard(this), error);
    else if (kind == twDataCalendar)
        written = CalendarEntries::exportSelected(workItem, Platform::LifeGuard(this), error);
    if (written)
        return true;
    if (state().ExportError.isEmpty())
        state().ExportError = error;
    return false;
}

// Goes through the recipes in batches, fetching the contents of a batch at once, and either adds a
// file per recipe to the FileBatch or joins the texts. finishRecipeFiles then gives the files
// their names or writes the joined text.
bool DataExport::exportRecipeFiles(qint32 exportFile)
{
    m_failedItems.clear();
    const Platform::LifeGuard self(this);
    const bool pages = exportFile == twExportFileWebPage;
    // Web pages are a file each whatever IsMultiple says; only plain text can be joined into one
    // file.
    const bool filePerRecipe = pages || state().IsMultiple;
    QString text;
    QString error;
    // Every page is synced to disk once, at the end of the run.
    FileBatch files;
    constexpr qsizetype RecipesPerBatch = 500;
    const QList<RecipeItem> recipes = selectedRecipes();
    // Only one batch of contents is held at a time. 1200 recipes make batches of 500, 500 and 200,
    // as mid() stops at the end of the list.
    for (qsizetype first = 0; first < recipes.size(); first += RecipesPerBatch) {
        const QList<RecipeItem> batch = recipes.mid(first, RecipesPerBatch);
        QList<qint64> ids;
        for (const RecipeItem& recipe : batch)
            ids.append(recipe.id);
        // Web pages are made from their template; the text keeps the exchange layout the text
        // import reads back.
        const QStringList contents =
            pages ? RecipeDocuments::documents(ids, true) : RecipeText::asFiles(ids, false);
        // Contents are matched to recipes by position, so the list must hold one entry per id, in
        // the order of the ids.
        for (qsizetype index = 0; index < batch.size(); ++index) {
            const RecipeItem& recipe = batch.at(index);
            // A cancel keeps what was written so far; a closed wizard took the export along.
            if (announce(twDataRecipes, recipe.name)) {
                if (self.alive())
                    return finishRecipeFiles(exportFile, files, text);
                // The object is gone, so nobody can be told of paths or errors: the files added so
                // far are committed without asking for either, and no member is read.
                files.commit(nullptr, nullptr);
                return false;
            }
            // A recipe whose file cannot be written is named at the end; the others go on.
            if (!filePerRecipe)
                text += contents.at(index);
            else if (!addRecipeFile(exportFile, files, recipe.name, contents.at(index), error))
                m_failedItems.append(recipe.name + QStringLiteral(" (") + error + QLatin1Char(')'));
            if (!self.yield()) {
                files.commit(nullptr, nullptr);
                return false;
            }
        }
    }
    return finishRecipeFiles(exportFile, files, text);
}

bool DataExport::addRecipeFile(qint32 exportFile, FileBatch& files, const QString& recipeName,
                               const QString& content, QString& error)
{
    // A recipe without a usable name or without content is skipped, and true keeps it out of the
    // list of failed recipes.
    if (ExportPath::cleanFileName(recipeName).trimmed().isEmpty() || content.trimmed().isEmpty())
        return true;
    QString folder = state().Folder;
    QString name = recipeName;
    ExportPath::prepare(exportFile, folder, name);
    // Files added earlier in the run do not have their final names yet, so looking at the disk
    // alone would miss them. Passing the reserved names keeps two recipes called "Soup" from
    // getting the same path.
    return files.add(ExportPath::unusedPath(folder, name, files.reserved()),
                     ExportPath::textFileBytes(exportFile, content), &error);
}

// The files that did get their names are reported first and the failures after them, so a partly
// failed run still tells the caller what it wrote.
bool DataExport::finishRecipeFiles(qint32 exportFile, FileBatch& files, const QString& text)
{
    const Platform::LifeGuard self(this);
    QString error;
    QStringList written;
    QStringList unnamed;
    const bool committed = files.commitEach(&written, &unnamed, &error);
    for (const QString& path : std::as_const(written)) {
        emit WorkFile(path);
        if (!self.alive())
            return false;
    }
    // commitEach hands back one error text, so all the files listed here carry the same reason.
    // They join the recipes that already failed while being added.
    for (const QString& path : std::as_const(unnamed))
        m_failedItems.append(QFileInfo(path).completeBaseName() + QStringLiteral(" (") + error +
                             QLatin1Char(')'));
    // The commit failed without naming a file, so there is no recipe to blame and the error is
    // reported by itself.
    if (!committed && unnamed.isEmpty())
        return fail(ErrFileAccess, error);
    if (!m_failedItems.isEmpty())
        return fail(ErrFileAccess, tr("These recipes could not be written: %1")
                                       .arg(m_failedItems.join(QStringLiteral("; "))));
    // Also the way out for a file per recipe, where text was never filled.
    if (text.trimmed().isEmpty())
        return true;
    ExportPath::prepare(exportFile, state().Folder, state().FileName);
    if (!writeReportedText(exportFile, state().FileName, text, false, error))
        return fail(ErrFileAccess, error);
    return true;
}

bool DataExport::exportSpreadsheet(qint32 dataKinds, qint32 exportFile)
{
    constexpr qint32 rowKinds = twDataRecipes | twDataIngredients | twDataMealPlans;
    if (dataKinds & PackageKinds & ~rowKinds)
        return fail(ErrInvalidCall, tr("Only recipes, ingredients and meal plans are exported as "
                                       "spreadsheets."));
    // A format with a single sheet cannot hold recipes and ingredients together: the count is 2
    // and the call is refused. With IsMultiple, or a format of several sheets, the same kinds
    // pass.
    if (Spreadsheet::singleSheet(exportFile) && !state().IsMultiple &&
        qPopulationCount(quint32(dataKinds & rowKinds)) > 1)
        return fail(ErrInvalidCall, tr("This file holds one sheet: export the recipes, the "
                                       "ingredients and the meal plans one after the other."));
    const QPointer<DataExport> alive(this);
    SpreadsheetExport writer(
        exportFile,
        [alive](qint32 kind, const QString& name) { return !alive || alive->announce(kind, name); },
        this);
    QString error;
    for (const qint32 kind : {twDataRecipes, twDataIngredients, twDataMealPlans}) {
        // When the writer stopped because the object is gone, the method returns false without
        // setting an error; otherwise fail supplies both the text and the false.
        if ((dataKinds & kind) && !writer.exportItems(kind, &error))
            return alive && fail(ErrFileAccess, error);
        if (!alive)
            return false;
    }
    if (state().IsMultiple)
        return true;
    // Unlike the text export, which succeeds without a file, a workbook without sheets is an
    // error. It is caught before the shared name is prepared and before a file is touched.
    if (writer.sheets().isEmpty())
        return fail(ErrNothingToSave, tr("No records were written, so no workbook was saved."));
    ExportPath::prepare(exportFile, state().Folder, state().FileName);
    if (!Spreadsheet::save(writer.sheets(), exportFile,
                           QDir(state().Folder).filePath(state().FileName), &error))
        return fail(ErrFileAccess, error);
    return true;
}

} // namespace ImpExp
