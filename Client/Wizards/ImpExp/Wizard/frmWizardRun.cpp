// The wizard's destination page, the run of the export or import and its progress.
#include "frmWizard.h"

#include "Animation.h"
#include "Application.h"
#include "Cmn.h"
#include "DataExport.h"
#include "Dialogs.h"
#include "ExportEnums.h"
#include "FlatButton.h"
#include "Helper.h"
#include "ImportEnums.h"
#include "ImportFile.h"
#include "ImportState.h"
#include "LifeGuard.h"
#include "RecipeImport.h"
#include "VbControls.h"
#include "vbalGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <exception>

namespace ImpExp {

namespace {

// What the finish page adds to a failed import, by the reader's result.
constexpr int kTextFileUnreadable = 46101;
constexpr int kTextFileEmpty = 46102;
constexpr int kTextFileFailed = 46103;
constexpr int kTextStopped = 46104;
constexpr int kTextNotReadable = 46105;
// The destination page of an import: one file chosen instead of a folder.
constexpr int kTextChooseFile = 46640;
constexpr int kTextChooseFileTitle = 46641;
constexpr int kTextImportFile = 46642;

// Works on a copy, so the caller's text keeps its form: "Salt & Pepper" comes back as "Salt &&
// Pepper". An empty text stays empty.
QString escapedAmpersands(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// Places the controls by the page's width at the time of the call; nothing here moves them later.
// On a page 600 wide the box runs from 16 to 392, the folder button from 400 to 488 and the file
// button from 496 to 584, which leaves a margin of 16 on the right. The page is the parent of each
// control and so owns it.
void frmWizard::buildDestinationPage()
{
    QWidget* page = m_pages->widget(PageDestination);
    // Gets no text number here, unlike the buttons and lblFile: its wording depends on the
    // direction and on what was chosen, so the choosers set it again through destinationLabel().
    m_pathLabel = new QLabel(page);
    m_pathLabel->setObjectName(QStringLiteral("lblPath"));
    m_pathLabel->setGeometry(16, 16, page->width() - 32, 18);
    m_folder = new QLineEdit(page);
    m_folder->setObjectName(QStringLiteral("txtFolder"));
    // Filled by the choosers alone, so it does not look like a box to type in.
    m_folder->setReadOnly(true);
    QPalette shown = m_folder->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    m_folder->setPalette(shown);
    m_folder->setGeometry(16, 38, page->width() - 224, 22);
    m_folderButton = new kvcmctl1::FlatButton(page);
    m_folderButton->setObjectName(QStringLiteral("cmdFolder"));
    VbControls::setTag(m_folderButton, QStringLiteral("5045"));
    m_folderButton->setGeometry(page->width() - 200, 38, 88, 22);
    m_fileButton = new kvcmctl1::FlatButton(page);
    m_fileButton->setObjectName(QStringLiteral("cmdFile"));
    VbControls::setTag(m_fileButton, QString::number(kTextChooseFile));
    m_fileButton->setGeometry(page->width() - 104, 38, 88, 22);
    m_multiple = new QCheckBox(page);
    m_multiple->setObjectName(QStringLiteral("chkMultiple"));
    VbControls::setTag(m_multiple, QStringLiteral("30109"));
    m_multiple->setGeometry(16, 76, page->width() - 32, 22);
    m_fileLabel = new QLabel(page);
    m_fileLabel->setObjectName(QStringLiteral("lblFile"));
    VbControls::setTag(m_fileLabel, QStringLiteral("30038"));
    m_fileLabel->setGeometry(16, 110, page->width() - 32, 18);
    m_file = new QLineEdit(page);
    m_file->setObjectName(QStringLiteral("txtFile"));
    m_file->setGeometry(16, 132, page->width() - 128, 22);
    connect(m_folderButton, &kvcmctl1::FlatButton::Click, this, [this] { folderClicked(); });
    connect(m_fileButton, &kvcmctl1::FlatButton::Click, this, [this] { fileClicked(); });
    // textChanged is also sent for setText(), so a path put in by a chooser refreshes the Next
    // button without a further call. The tick box uses clicked instead, which setChecked() does
    // not send: multipleClicked() runs for the user's clicks alone.
    connect(m_folder, &QLineEdit::textChanged, this, [this] { UpdateNextButton(m_currentPage); });
    connect(m_file, &QLineEdit::textChanged, this, [this] { UpdateNextButton(m_currentPage); });
    connect(m_multiple, &QCheckBox::clicked, this, [this] { multipleClicked(); });
}

// Returns the first candidate that still exists on disk. A path deleted since it was chosen is
// neither folder nor file, so the loop passes on to the next one. With "/data/soups.mmf" in the
// box the chooser opens in "/data".
QString frmWizard::chooserStart() const
{
    // The folder chosen last, or the one of the file chosen last; else the user's home.
    for (const QString& chosen : {m_folder->text(), state().Folder}) {
        QString path = QDir::fromNativeSeparators(chosen.trimmed());
        // Trailing slashes go before the path is looked up, so "/data/recipes//" is tested as
        // "/data/recipes". The size check keeps the root "/" from being cut to nothing.
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QFileInfo info(path);
        if (!path.isEmpty() && info.isDir())
            return info.absoluteFilePath();
        if (!path.isEmpty() && info.isFile())
            return info.absolutePath();
    }
    return QDir::homePath();
}

void frmWizard::folderClicked()
{
    // The chooser serves the event loop while it is open, so the wizard can be destroyed before
    // the call returns. Nothing of the form may be touched after it until this pointer has been
    // tested.
    const QPointer<frmWizard> alive(this);
    kvcmnfnc::Cmn common;
    const QString folder = common.BrowseForFolderByPath(
        chooserStart(), text(m_isExport ? 30036 : 30233), QVariant::fromValue<QObject*>(this));
    if (!alive)
        return;
    // A chooser left without a choice gives an empty text; the earlier choice and its label then
    // stay.
    if (folder.trimmed().isEmpty())
        return;
    m_folder->setText(folder);
    // Comes after setText(), because destinationLabel() decides by what the box holds now.
    m_pathLabel->setText(text(destinationLabel()));
}

// The file goes into the same box as a folder would, so the latest choice replaces the one before
// and RunImport() hands either of them on through setFolder().
void frmWizard::fileClicked()
{
    const QPointer<frmWizard> alive(this);
    kvcmnfnc::Dialogs chooser;
    chooser.setTitle(text(kTextChooseFileTitle));
    chooser.setInitialDir(chooserStart());
    const QString file = chooser.ShowOpen(QVariant::fromValue<QObject*>(this));
    if (!alive || file.isEmpty())
        return;
    m_folder->setText(file);
    m_pathLabel->setText(text(destinationLabel()));
}

// Gives the number of the text above the box. An export has one wording; an import asks
// ImportFile::chosenFile() about the box's text, and an empty answer means a folder is to be read.
int frmWizard::destinationLabel() const
{
    if (m_isExport)
        return 30036;
    return ImportFile::chosenFile(m_folder->text()).isEmpty() ? 30234 : kTextImportFile;
}

// Prepares the progress page, runs the export or import to its end and returns whether it
// succeeded. The result is also kept in m_runSucceeded, which the end events have by then set for
// the finish page. An exception counts as a failed run and does not leave this method.
bool frmWizard::RunWizard()
{
    const Platform::LifeGuard self(this);
    // A run of its own: a stop asked of an earlier run does not end this one.
    m_stopRequested = false;
    setCursor(Qt::WaitCursor);
    if (!self.yield())
        return false;
    QString clip;
    try {
        // The event loop is served during the run, so Back and Next are switched off first: a
        // press on one of them could otherwise change the page or start a second run inside this
        // one.
        m_nav[NavBack]->setEnabledProperty(false);
        m_nav[NavNext]->setEnabledProperty(false);
        m_cancelNote->setVisible(false);
        for (QLabel* label : {m_progressFile, m_progress})
            label->setText(text(4306));
        if (Resource::Helper* language = helper())
            clip = language->LoadCustomFromDLL(QStringLiteral("602"), Resource::Helper::resAVI);
        // The animation is decoration: a clip that is missing or does not open leaves the run to
        // go on without it.
        if (!clip.isEmpty() && QFile::exists(clip) && m_animation->Open(clip))
            m_animation->Play();
        // The form may have gone while the run served events. In that case the method leaves at
        // once, without touching the labels, the animation or the cursor.
        const bool result = m_isExport ? RunExport() : RunImport();
        if (!self.alive())
            return false;
        m_runSucceeded = result;
        if (!clip.isEmpty())
            m_animation->Stop();
        m_cancelNote->setVisible(true);
    } catch (const std::exception&) {
        if (!self.alive())
            return false;
        m_runSucceeded = false;
    }
    unsetCursor();
    return m_runSucceeded;
}

// Collects the kinds to export, hands the wizard's settings to a new exporter and runs it. A
// preset data type wins; otherwise the item data of the ticked rows are joined as bits, so rows
// worth 1 and 4 give 5. The finish page is shown from ExportEnd, which means before Export() has
// returned.
bool frmWizard::RunExport()
{
    const QPointer<frmWizard> alive(this);
    m_exportTypes = state().WizardDataType;
    if (m_exportTypes == 0) {
        for (int row = 1; row <= m_types->Rows(); ++row) {
            if (m_types->CellIcon(row, 1) == 2)
                m_exportTypes |= m_types->CellItemData(row, 1);
        }
    }
    m_criteriaBits = exportOptionValue();
    auto* exporter = new DataExport(this);
    m_export = exporter;
    exporter->setApplication(state().Application.data());
    exporter->setLanguage(state().Language);
    exporter->setEdition(state().Edition);
    exporter->setProperty("ReleaseGlobals", false);
    exporter->setCriteria(m_criteriaBits);
    // The selection the wizard was given, or every record of the kinds ticked.
    if (state().CriteriaType == twTypeNone)
        state().CriteriaType = twTypeAll;
    exporter->setCriteriaType(state().CriteriaType);
    exporter->setCriteriaFrom(state().CriteriaFrom);
    exporter->setCriteriaTo(state().CriteriaTo);
    exporter->setFolder(m_folder->text());
    exporter->setFileName(m_file->text());
    exporter->setIsMultiple(m_multiple->isChecked());
    m_exportedItems = 0;
    // The folder chosen stands until a file is reported; WorkFile then puts the folder of that
    // file in its place, "/out" for "/out/Cookies.SFX".
    m_exportedFolder = QDir::toNativeSeparators(m_folder->text().trimmed());
    connect(exporter, &DataExport::WorkItem, this,
            [this](qint32, const QString& item, bool* cancel) {
                m_progress->setText(text(30212) + QLatin1Char(' ') + escapedAmpersands(item) +
                                    QStringLiteral("..."));
                // The exporter learns of a stop only through this flag, as it reports an item.
                // That item is then not counted: with a stop asked after the third item, the
                // fourth leaves m_exportedItems at 3.
                if (cancel)
                    *cancel = m_stopRequested;
                if (!m_stopRequested)
                    ++m_exportedItems;
            });
    connect(exporter, &DataExport::WorkFile, this, [this](const QString& file) {
        m_progressFile->setText(text(30213) + QLatin1Char(' ') + file + QStringLiteral("..."));
        m_exportedFolder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    });
    connect(exporter, &DataExport::ExportEnd, this, [this](bool success) {
        // Set ahead of ShowPage(), so that the finish page finds the result of this run and not
        // that of the one before.
        m_runSucceeded = success;
        ShowPage(PageFinish);
    });
    bool result = false;
    try {
        result = exporter->Export(m_exportTypes, m_exportFormat);
        if (result && m_export)
            m_export->FileName(); // the name written, with its extension, stays shared
    } catch (const std::exception&) {
        result = false;
    }
    if (m_export)
        delete m_export;
    return alive && result;
}

// Reads the option page first and leaves with false if it yields no usable values; no importer
// exists then and no end event is sent. Otherwise the outcome reaches the finish page through
// ImportEnd, or for contacts after Save().
bool frmWizard::RunImport()
{
    const QPointer<frmWizard> alive(this);
    qint32 criteria = 0;
    qint32 action = 0;
    qint32 id = 0;
    qint32 ingredients = 0;
    try {
        if (!importOptionValues(criteria, action, id, ingredients))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    auto* importer = new RecipeImport(this);
    m_import = importer;
    importer->setApplication(state().Application.data());
    importer->setLanguage(state().Language);
    importer->setEdition(state().Edition);
    importer->setProperty("ReleaseGlobals", false);
    importer->setFolder(m_folder->text());
    importer->setCriteria(criteria);
    importer->setDuplicatesAction(action);
    importer->setDuplicatesID(id);
    importer->setIngredientsAction(ingredients);
    connect(importer, &RecipeImport::WorkItem, this,
            [this](qint32, const QString& item, bool* cancel) {
                // One event serves two phases: while the importer is in learn mode the line begins
                // with text 30239, otherwise with 30213.
                const bool learning = m_import && m_import->IsLearnMode();
                m_progress->setText(text(learning ? 30239 : 30213) + QLatin1Char(' ') +
                                    escapedAmpersands(item) + QStringLiteral("..."));
                if (cancel)
                    *cancel = m_stopRequested;
            });
    connect(importer, &RecipeImport::WorkFile, this, [this](const QString& file) {
        m_progressFile->setText(text(30213) + QLatin1Char(' ') + file + QStringLiteral("..."));
    });
    // Contacts are read into the results grid and written as suppliers from there.
    const bool contacts = m_importFormat == twImportFileOutlookContact;
    if (contacts)
        importer->setGrid(m_results);
    connect(importer, &RecipeImport::ImportEnd, this, [this, contacts](bool success) {
        m_runSucceeded = success;
        // Showing the finish page now would report success before a single supplier is stored. A
        // failed read does not come this way: no Save() follows it, so its outcome is shown at
        // once.
        if (contacts && success)
            return; // the outcome is known once the suppliers are written
        ShowPage(PageFinish);
        showImportOutcome();
    });
    bool result = false;
    try {
        result = importer->Import(m_importFormat);
        if (contacts && result && m_import) {
            // Second step for contacts: the result of writing the suppliers replaces that of
            // reading them, and only then is the finish page shown.
            result = m_import->Save();
            if (alive && m_import) {
                m_runSucceeded = result;
                ShowPage(PageFinish);
                showImportOutcome();
            }
        }
    } catch (const std::exception&) {
        result = false;
    }
    if (m_import)
        delete m_import;
    return alive && result;
}

// The order of the tests is the order of precedence: a stop by the user comes before the
// importer's own explanation, and that before the reader's result codes. The last branch needs a
// file to name; without one the line stays empty. Must be called while m_import still exists, thus
// before RunImport() deletes it.
void frmWizard::showImportOutcome()
{
    // Why an import failed, in the finish page's free line.
    m_warning[1]->clear();
    if (m_runSucceeded || !m_import)
        return;
    const qint32 result = m_import->Result();
    const QString file = QDir::toNativeSeparators(m_import->FailedFile());
    Resource::Helper* language = helper();
    if (!language)
        return;
    if (m_stopRequested || result == twReaderCancelled)
        m_warning[1]->setText(language->Translate(kTextStopped));
    else if (!m_import->failureText().isEmpty())
        m_warning[1]->setText(m_import->failureText());
    else if (result == twReaderFileMissing)
        m_warning[1]->setText(
            language->Translate(kTextFileUnreadable, nullptr, QString(), false, file));
    else if (result == twReaderEmptyText)
        m_warning[1]->setText(language->Translate(kTextFileEmpty, nullptr, QString(), false, file));
    else if (result == twReaderNotConfigured)
        m_warning[1]->setText(language->Translate(kTextNotReadable));
    else if (!file.isEmpty())
        m_warning[1]->setText(
            language->Translate(kTextFileFailed, nullptr, QString(), false, file, result));
}

} // namespace ImpExp
