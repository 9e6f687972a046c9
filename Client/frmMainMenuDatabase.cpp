// The database file commands and the backup, import and export wizards of the main window.
#include "frmMainMenu.h"

#include "Application.h"
#include "Cmn.h"
#include "Component.h"
#include "Connection.h"
#include "Database.h"
#include "DatabaseCopy.h"
#include "Dialogs.h"
#include "Helper.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "Namespace.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Options.h"
#include "PanelContract.h"
#include "PanelControl.h"
#include "Parameters.h"
#include "Paths.h"
#include "basMain.h"
#include "basPanels.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaClassInfo>
#include <filesystem>
#include <memory>

namespace {

using Platform::MessageRequest;

constexpr int kWizardExport = 1;
constexpr int kWizardImport = 2;
constexpr int kCriteriaByID = 1;
constexpr int kCriteriaGrid = 6;
constexpr int kCriteriaAll = 7;
const QString kBackupWizard = QStringLiteral("kvbakres.Wizard");
const QString kExchangeWizard = QStringLiteral("kvtwwiex.Wizard");
const QString kDefaultDatabaseName = QStringLiteral("resource.box");
const QString kExtension = QStringLiteral(".box");

// The hourglass from a file dialog's answer to the end of the command, on every way out; the
// window yields once so that the dialog is gone from the screen before the work starts, and
// the command goes on only when the window lived through that.
class CommandPointer
{
public:
    explicit CommandPointer(QObject* window) : m_windowLives(Platform::LifeGuard(window).yield()) {}
    bool windowLives() const { return m_windowLives; }

private:
    Panels::basPanels::BusyPointer m_busy;
    bool m_windowLives;
};

Platform::MessageAnswer showMessage(int id, MessageRequest::Icon icon,
                                    MessageRequest::Buttons buttons = MessageRequest::Buttons::Ok)
{
    return basMain::ShowMessage(basMain::Translate(id), icon, buttons);
}

void showFailure()
{
    showMessage(4358, MessageRequest::Icon::Warning);
}

TW3Lib::Namespace* session()
{
    auto* app = basMain::Globals().Application.data();
    return app ? app->Session() : nullptr;
}

KvADO::Database* openDatabase()
{
    TW3Lib::Namespace* current = session();
    return current ? current->Database() : nullptr;
}

// The three file dialogs share the filter and the folder they start in.
QString askDatabaseFile(QWidget* owner, int titleId, bool save)
{
    kvcmnfnc::Dialogs dialogs;
    if (TW3Lib::Options* settings = basMain::ProgramOptions())
        dialogs.setInitialDir(settings->LastDatabasePath());
    dialogs.setTitle(basMain::Translate(titleId));
    const QChar nul(0);
    dialogs.setFilter(basMain::Translate(4355) + nul + QStringLiteral("*.box") + nul);
    const QVariant handle = QVariant::fromValue<QObject*>(owner);
    return save ? dialogs.ShowSave(handle) : dialogs.ShowOpen(handle);
}

bool fileExists(const QString& path)
{
    return QFileInfo(Platform::Paths::toInternal(path)).isFile();
}

// Also true for two names of one file (a link, or a path through other folders).
bool isSameFile(const QString& first, const QString& second)
{
    std::error_code failed;
    return std::filesystem::equivalent(
               QFile::encodeName(Platform::Paths::toInternal(first)).toStdString(),
               QFile::encodeName(Platform::Paths::toInternal(second)).toStdString(), failed) &&
           !failed;
}

// The file the database library writes for a new database: it appends the extension itself.
QString completedDatabasePath(QString path)
{
    if (path.endsWith(QChar(0)))
        path.chop(1);
    return path.endsWith(kExtension) ? path : path + kExtension;
}

// A new database never replaces the default database nor the database that is open (under
// any name that leads to it): the open session would go on writing into a deleted file.
bool isProtectedTarget(const QString& path)
{
    if (QFileInfo(path).fileName().toLower() == kDefaultDatabaseName)
        return true;
    KvADO::Database* database = openDatabase();
    return database && isSameFile(path, database->ServerDB());
}

// A consistent copy of the open database, taken by the database engine itself so that a
// write in progress can never leave a torn file; it fails when `target` exists.
bool copyOpenDatabase(const QString& target)
{
    KvADO::Database* database = openDatabase();
    if (!database || !fileExists(database->ServerDB()))
        return false;
    return DatabaseCopy::Write(*database, Platform::Paths::toInternal(target));
}

// "vbalGrid" is the list grid of a list panel.
bool isListGrid(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    const int info = meta->indexOfClassInfo("TypeName");
    const QString name =
        info >= 0 ? QString::fromLatin1(meta->classInfo(info).value())
                  : QString::fromLatin1(meta->className()).section(QLatin1String("::"), -1);
    return name == QLatin1String("vbalGrid");
}

std::unique_ptr<QObject> createWizard(const QString& className, int action)
{
    std::unique_ptr<QObject> wizard;
    try {
        wizard.reset(Platform::Component::create(className));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!wizard)
        return nullptr;
    auto& values = basMain::Globals();
    PanelContract::trySet(wizard.get(), QStringLiteral("Application"),
                          QVariant::fromValue<QObject*>(values.Application.data()));
    PanelContract::trySet(wizard.get(), QStringLiteral("Language"),
                          QVariant::fromValue<QObject*>(values.Helper.data()));
    PanelContract::trySet(wizard.get(), QStringLiteral("Action"), action);
    return wizard;
}

} // namespace

// ---- Wizards -------------------------------------------------------------------------------

void frmMainMenu::RunBackupWizard(int action)
{
    // The wizard runs modally inside LoadMe; the window takes up nothing of it afterwards.
    if (std::unique_ptr<QObject> wizard = createWizard(kBackupWizard, action))
        PanelContract::tryCall(wizard.get(), QStringLiteral("LoadMe"));
}

void frmMainMenu::RunImportWizard()
{
    if (std::unique_ptr<QObject> wizard = createWizard(kExchangeWizard, kWizardImport))
        PanelContract::tryCall(wizard.get(), QStringLiteral("LoadMe"));
}

void frmMainMenu::RunExportWizard()
{
    QWidget* panel = m_oPanel.data();
    QObject* selected = PanelContract::objectProperty(panel, QStringLiteral("ActiveObject"));
    QVariant kind;
    PanelContract::tryGet(panel, QStringLiteral("DataType"), &kind);
    QVariant exportable;
    const bool isExportable =
        PanelContract::tryGet(panel, QStringLiteral("IsExportable"), &exportable) &&
        exportable.toBool();

    std::unique_ptr<QObject> wizard = createWizard(kExchangeWizard, kWizardExport);
    if (!wizard)
        return;
    if (isExportable) {
        PanelContract::trySet(wizard.get(), QStringLiteral("DataType"), kind);
        if (!selected) {
            PanelContract::trySet(wizard.get(), QStringLiteral("CriteriaType"), kCriteriaAll);
        } else if (isListGrid(selected)) {
            PanelContract::trySet(wizard.get(), QStringLiteral("CriteriaType"), kCriteriaGrid);
            PanelContract::trySet(wizard.get(), QStringLiteral("CriteriaFrom"),
                                  QVariant::fromValue<QObject*>(selected));
        } else if (panel->objectName() == QLatin1String("pnlMealPlans_MealPlanList")) {
            // Meal plans export with their own rules; the wizard is not started.
            PanelContract::tryCall(panel, QStringLiteral("ExportMealPlans"));
            return;
        } else {
            QVariant id;
            PanelContract::tryGet(selected, QStringLiteral("ID"), &id);
            PanelContract::trySet(wizard.get(), QStringLiteral("CriteriaType"), kCriteriaByID);
            PanelContract::trySet(wizard.get(), QStringLiteral("CriteriaFrom"), id);
        }
    }
    PanelContract::tryCall(wizard.get(), QStringLiteral("LoadMe"));
}

// ---- Database files ------------------------------------------------------------------------

void frmMainMenu::NewDatabase()
{
    PromptBackup();
    const QString answer = askDatabaseFile(this, 4357, true);
    const CommandPointer busy(this);
    if (!busy.windowLives() || answer.isEmpty())
        return;
    // The library writes the chosen name with the extension added when it lacks it: both
    // names are checked, so the file that would be replaced is the one asked about.
    QString path = completedDatabasePath(answer);
    try {
        bool exists = false;
        for (const QString& name : {answer, path}) {
            if (!fileExists(name))
                continue;
            exists = true;
            if (isProtectedTarget(name)) {
                showMessage(4360, MessageRequest::Icon::Information);
                return;
            }
        }
        if (exists && showMessage(4359, MessageRequest::Icon::Question,
                                  MessageRequest::Buttons::YesNo) != Platform::MessageAnswer::Yes)
            return;
        TW3Lib::Namespace* current = session();
        if (!current || !current->CreateDatabase(path)) {
            showFailure();
            return;
        }
        if (!openChosenDatabase(path))
            return;
        ShowHomePage();
    } catch (const std::exception&) {
        showFailure();
    }
}

void frmMainMenu::OpenDatabaseFile()
{
    PromptBackup();
    const QString path = askDatabaseFile(this, 4356, false);
    const CommandPointer busy(this);
    if (!busy.windowLives() || path.isEmpty())
        return;
    try {
        TW3Lib::Namespace* current = session();
        if (!fileExists(path) || !current || !current->GetDatabase(path)) {
            showFailure();
            return;
        }
        if (!openChosenDatabase(path))
            return;
        if (Panels::PanelControl* panel = m_oPanel.data()) {
            const Platform::LifeGuard shownPanel(panel);
            if (!Platform::LifeGuard(this).yield() || !shownPanel.alive())
                return;
            m_moParameters->Clear();
            m_moParameters->Add(QStringLiteral("ForceRefresh"), true);
            PanelContract::succeeds(panel, QStringLiteral("Refresh"),
                                    [this, panel] { panel->Refresh(m_moParameters.get()); });
        }
    } catch (const std::exception&) {
        showFailure();
    }
}

void frmMainMenu::SaveDatabaseCopy()
{
    QString path = askDatabaseFile(this, 4367, true);
    const CommandPointer busy(this);
    if (!busy.windowLives())
        return;
    try {
        if (path.endsWith(QChar(0))) {
            path.chop(1);
            path = path.trimmed();
        }
        if (!path.toLower().endsWith(kExtension))
            path += kExtension;
        if (path.size() <= kExtension.size())
            return;
        if (fileExists(path)) {
            showMessage(4366, MessageRequest::Icon::Warning);
            return;
        }
        // The open database stays the current one.
        if (!copyOpenDatabase(path))
            showFailure();
    } catch (const std::exception&) {
        showFailure();
    }
}

bool frmMainMenu::openChosenDatabase(const QString& path)
{
    // The session that was open is released by now, even when the new one fails to open:
    // the status bar must not go on naming it.
    const bool opened = basMain::OpenDatabase(path);
    auto* cmn = basMain::Globals().Cmn.data();
    setDatabaseName(opened && cmn ? cmn->StripPath(path) : QString());
    if (!opened)
        showFailure();
    return opened;
}

void frmMainMenu::setDatabaseName(const QString& name)
{
    m_barStatus->setRedraw(false);
    if (NeobarItem* box = m_barStatus->Items().Item(QStringLiteral("itmBox")))
        box->setCaption(name);
    m_barStatus->setRedraw(true);
}
