/*
 * Takes the program from launch to its main window. Run calls the steps in a fixed order, and they
 * pass results on through basMain::Globals: version, settings key, Cmn and language come first
 * because later steps read them. A missing component or a refused second instance ends start-up,
 * while a database that does not open only brings a warning. Components are made by class name
 * through m_createComponent, and the main window through m_createMainWindow. The outcome and
 * m_exitCode together tell how the run went.
 */
#include "Startup.h"

#include "Application.h"
#include "Cmn.h"
#include "Component.h"
#include "CrashReport.h"
#include "DatabaseCopy.h"
#include "Helper.h"
#include "LifeGuard.h"
#include "MessageSink.h"
#include "Paths.h"
#include "Registry.h"
#include "RegistryAccess.h"
#include "Results.h"
#include "SingleInstance.h"
#include "Swallowed.h"
#include "UpdateUtility.h"
#include "Variant.h"
#include "basMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>

namespace {

using Platform::MessageRequest;

constexpr quint32 kUserHive = kvcmnfnc::Cmn::rrkHKeyCurrentUser;
constexpr quint32 kMachineHive = kvcmnfnc::Cmn::rrkHKeyLocalMachine;

void showMessage(const QString& text, MessageRequest::Icon icon, bool beep = false)
{
    basMain::ShowMessage(text, icon, MessageRequest::Buttons::Ok, beep);
}

// The address the missing-component messages name: a machine setting with a neutral default.
QString supportEmail()
{
    QString address;
    // A setting that holds only blanks counts as unset, so the message still names an address.
    if (Platform::Registry::read(Platform::Registry::LocalMachine, basMain::ProductKey(),
                                 QStringLiteral("SupportEmail"), address) &&
        !address.trimmed().isEmpty())
        return address.trimmed();
    return QStringLiteral("support@example.com");
}

// An object of another class than asked for counts as none.
template <typename T> T* typedOrNone(QObject* created)
{
    // Takes ownership of the object: on a mismatch it is deleted here and must not be used again.
    // Null passes through, since both the cast and delete accept it.
    T* typed = qobject_cast<T*>(created);
    if (!typed)
        delete created;
    return typed;
}

// Keeps the hourglass while start-up runs; every way out puts the arrow back.
class WaitCursor
{
public:
    void set()
    {
        // Qt stacks override cursors and the destructor takes off just one, so only the first call
        // may put one on. Without a QApplication there is no cursor to change.
        if (!m_set && qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_set = true;
    }
    ~WaitCursor()
    {
        if (m_set && qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }

private:
    bool m_set = false;
};

} // namespace

// Both makers are held as callables; createByName and showMainWindow treat an empty one as having
// made nothing.
Startup::Startup(const QStringList& arguments)
    : m_arguments(arguments), m_createMainWindow(&Startup::CreateMainWindowByClass),
      m_createComponent(
          [](const QString& className) { return Platform::Component::create(className); })
{
}

template <typename T> T* Startup::createByName(const QString& className) const
{
    return typedOrNone<T>(m_createComponent ? m_createComponent(className) : nullptr);
}

Startup::~Startup()
{
    closeSplash();
}

QString Startup::MainWindowClass()
{
    return QStringLiteral("Pantrio.frmMainMenu");
}

QWidget* Startup::CreateMainWindowByClass()
{
    // Asking first lets a class that cannot be made come back as null, which showMainWindow
    // reports as a missing window.
    if (!Platform::Component::canCreate(MainWindowClass()))
        return nullptr;
    return typedOrNone<QWidget>(Platform::Component::create(MainWindowClass()));
}

// Skips the program's own name and joins the rest with blanks, so a path split into "My" and
// "recipes.box" becomes "My recipes.box" again. An empty result means no usable file was named.
QString Startup::DatabaseFromCommandLine(const QStringList& arguments)
{
    // The name as it stands first ("recipes.box " is a file name of its own), then without the
    // blanks a command line may carry around it.
    QString path = arguments.mid(1).join(QLatin1Char(' '));
    if (!QFileInfo(path).isFile())
        path = path.trimmed();
    if (path.isEmpty())
        return QString();
    const QFileInfo file(path);
    // Folders and hidden files count as missing.
    if (!file.isFile() || file.isHidden())
        return QString();
    return path;
}

QString Startup::translate(int id, const QString& param) const
{
    // A null string means no parameter at all; an empty one that is not null is still passed on.
    return basMain::Translate(id, param.isNull() ? QVariant() : QVariant(param));
}

// Only reports and sets the exit code; the caller must still return false to stop start-up. The
// text is joined as it stands, so what has to end with a blank.
void Startup::fatalMissingComponent(const QString& what)
{
    showMessage(what + QStringLiteral("Please re-install again or contact Tarnwick at: ") +
                    supportEmail(),
                MessageRequest::Icon::Critical, true);
    m_exitCode = 1;
}

Startup::Outcome Startup::Run()
{
    // Stands outside the try block, so its destructor restores the cursor after a normal return
    // and after a caught exception alike.
    WaitCursor hourglass;
    try {
        basMain::ProgramValues& values = basMain::Globals();
        // Major 3 and minor 2 give "3.2". The settings key is built from this text, so it must be
        // set before any setting is read.
        values.VersionText = QString::number(basMain::VersionMajor()) + QLatin1Char('.') +
                             QString::number(basMain::VersionMinor());
        values.AppKey = basMain::AppKeyFor(values.VersionText);
        values.Edition = basMain::kEdition;

        // The settings are read through Cmn, so it has to exist before the language is asked for.
        if (!createCommonFunctions())
            return Outcome::Ended;
        // Must come before createHelper, which ends the name of its resource library with this
        // code.
        values.LanguageCode =
            values.Cmn
                ->GetRegKeyValue(kUserHive, values.AppKey + QStringLiteral("\\Options"),
                                 QStringLiteral("opt_language"), QStringLiteral("US"))
                .toString();
        // The chain stops at the first failure, so a refused second instance ends before the
        // application object is made.
        if (!createHelper() || !checkSingleInstance() || !createApplication())
            return Outcome::Ended;
        // Only now is this the one instance that could have left a copy unfinished.
        DatabaseCopy::RemoveLeftovers();
        stampVersion();
        readInstallerCodes();
        hourglass.set();
        values.HasLearningModule =
            Platform::Component::canCreate(QStringLiteral("pnlLearning.Dialog"));
        runUpdateCheck();
        showSplash();
        openStartDatabase();
        preloadIngredients();
        const bool shown = showMainWindow();
        // Closed only after the attempt to show the main window, so the splash covers the whole
        // wait.
        closeSplash();
        // Without a main window the crash note is not taken in this run.
        if (shown)
            reportLastCrash();
        return shown ? Outcome::MainWindowShown : Outcome::NoMainWindow;
    } catch (const std::exception&) {
        // Any other failure ends start-up where it happened.
        closeSplash();
        m_exitCode = 1;
        return Outcome::Ended;
    }
}

bool Startup::createCommonFunctions()
{
    basMain::Globals().Cmn = createByName<kvcmnfnc::Cmn>(QStringLiteral("kvcmnfnc.Cmn"));
    if (basMain::Globals().Cmn)
        return true;
    fatalMissingComponent(QStringLiteral("Common Functions Component missing. "));
    return false;
}

bool Startup::createHelper()
{
    basMain::ProgramValues& values = basMain::Globals();
    values.Helper = createByName<Resource::Helper>(QStringLiteral("Resource.Helper"));
    if (!values.Helper) {
        fatalMissingComponent(QStringLiteral("Resource Helper Component missing. "));
        return false;
    }
    const QString folder = basMain::ProgramFolder() + QLatin1Char('/');
    // With the language "US" the library name is the program folder, the comments text and then
    // "US".
    values.Helper->setDLLName(folder + basMain::CommentsText() + values.LanguageCode);
    values.Helper->setPicDLLName(folder + QStringLiteral("GUIRes.dll"));
    return true;
}

bool Startup::checkSingleInstance()
{
    basMain::ProgramValues& values = basMain::Globals();
    // Kept as a member because the lock lasts only as long as this object; a local one would give
    // it up on return.
    m_instance = std::make_unique<SingleInstance>(values.AppKey, m_lockFolder);
    if (m_instance->TryAcquire())
        return true;
    const QString allowed =
        values.Cmn
            ->GetRegKeyValue(kMachineHive, values.AppKey + QStringLiteral("\\Options"),
                             QStringLiteral("MultipleInstances"), QStringLiteral("0"))
            .toString();
    // Val reads a leading number, so "1" lets a further instance run without the lock, while "0"
    // or a word does not.
    if (Vb::Val(allowed) != 0)
        return true;
    // The exit code stays as it was, unlike after a missing component.
    showMessage(translate(4389, basMain::ProgramTitle()), MessageRequest::Icon::Information);
    return false;
}

bool Startup::createApplication()
{
    basMain::ProgramValues& values = basMain::Globals();
    const QString className = QStringLiteral("TW3Lib.Application");
    values.Application = createByName<TW3Lib::Application>(className);
    // The registration file lists the library; when its file is there, one more try (a library
    // that failed to load once may load now). Nothing is registered and nothing waits.
    if (!values.Application) {
        // An empty name means no library file is known for the class, so the second try is
        // skipped.
        const QString library = Platform::Component::libraryFileFor(QStringLiteral("TW3Lib"));
        if (!library.isEmpty() && values.Cmn->FileExist(library))
            values.Application = createByName<TW3Lib::Application>(className);
    }
    if (!values.Application) {
        showMessage(translate(4319), MessageRequest::Icon::Warning);
        m_exitCode = 1;
        return false;
    }
    values.Application->setTitle(basMain::ProgramTitle());
    // The library builds its settings key from title, version and edition; the update check
    // reads its settings before the database opening sets them again.
    values.Application->setVersion(values.VersionText);
    values.Application->setEdition(values.Edition);
    return true;
}

void Startup::stampVersion()
{
    basMain::ProgramValues& values = basMain::Globals();
    kvcmnfnc::Cmn& cmn = *values.Cmn;
    const QString productKey = basMain::ProductKey();
    // Read before the stamp below overwrites it; afterwards the previous version, and with it the
    // old settings key, could no longer be found.
    const QString stored =
        cmn.GetRegKeyValue(kMachineHive, productKey, QStringLiteral("_VERSION"), QString())
            .toString();
    if (!stored.isEmpty() && stored.compare(values.VersionText, Qt::CaseInsensitive) == 0)
        return;
    cmn.SetRegKeyValue(kMachineHive, productKey, QStringLiteral("_VERSION"), values.VersionText);
    cmn.SetRegKeyValue(kMachineHive, productKey, QStringLiteral("APP_VERS"), values.VersionText);
    cmn.SetRegKeyValue(kMachineHive, productKey, QStringLiteral("_APP_PATH"),
                       basMain::ProgramFolder() + QLatin1Char('/'));
    // No earlier stamp means there are no older settings to move.
    if (stored.isEmpty())
        return;
    // The previous version's settings move to this version's key, in both hives.
    const QString previousKey = basMain::AppKeyFor(stored);
    for (const quint32 hive : {kUserHive, kMachineHive}) {
        // With "3.1" stored and "3.2" running, the key made for 3.1 is renamed to the one for 3.2.
        // Either hive may lack the old key, so each is checked on its own.
        if (Platform::Registry::keyExists(hive, previousKey))
            cmn.RenameRegKey(hive, previousKey, values.AppKey);
    }
}

void Startup::readInstallerCodes()
{
    basMain::ProgramValues& values = basMain::Globals();
    const QString productKey = basMain::ProductKey();
    values.PackageCode =
        values.Cmn
            ->GetRegKeyValue(kMachineHive, productKey, QStringLiteral("PACKAGE_CODE"), QString())
            .toString();
    values.UpgradeCode =
        values.Cmn
            ->GetRegKeyValue(kMachineHive, productKey, QStringLiteral("UPGRADE_CODE"), QString())
            .toString();
}

void Startup::runUpdateCheck()
{
    basMain::ProgramValues& values = basMain::Globals();
    const QString utilityKey =
        QStringLiteral("Software\\") + basMain::CompanyName() + QStringLiteral("\\Update Utility");
    RegistryAccess registry;
    QString path;
    registry.ReadValue(kMachineHive, utilityKey, QStringLiteral("Path"), path);
    path = Platform::Paths::toInternal(path);
    // An empty path must stay empty: a slash added to it would name the root folder instead of no
    // folder.
    if (!path.trimmed().isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    values.UpdateUtilityPath = path;
    QString checkOnStart;
    // The folder is shared by the utility's programs, but this switch is read from a subkey named
    // after the program's title.
    registry.ReadValue(kMachineHive, utilityKey + QLatin1Char('\\') + basMain::ProgramTitle(),
                       QStringLiteral("CheckOnStart"), checkOnStart);
    // A missing value leaves the text empty, which Val reads as 0, so no check runs unless it is
    // asked for.
    if (Vb::Val(checkOnStart.trimmed()) != 0)
        UpdateUtility::RunUpdateUtility(1);
}

void Startup::showSplash()
{
    // Widgets need a QApplication; without one m_splash stays null and closeSplash has nothing to
    // do.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    m_splash = new frmSplash(basMain::Globals().Helper);
    m_splash->show();
    // Paints at once, because the slow steps that follow would otherwise hold up the drawing.
    m_splash->repaint();
    // The splash is a QPointer: one closed meanwhile reads as none afterwards.
    if (!Platform::LifeGuard(m_splash).yield())
        return;
}

void Startup::closeSplash()
{
    // Runs from Run and again from the destructor; a splash destroyed in between reads as null.
    if (m_splash)
        m_splash->close();
}

void Startup::openStartDatabase()
{
    m_databaseArgument = DatabaseFromCommandLine(m_arguments);
    // An empty argument is passed on too, leaving OpenDatabase to deal with a start that names no
    // file.
    m_databaseOpened = basMain::OpenDatabase(m_databaseArgument);
    // Start-up goes on after the warning, so later steps cannot count on an open database.
    if (!m_databaseOpened)
        showMessage(translate(4358), MessageRequest::Icon::Warning);
}

void Startup::preloadIngredients()
{
    // Loads the cached ingredient list before the first panel needs it; without an open
    // database there is nothing to load, and start-up goes on.
    Platform::guardLoadStep(
        "preload the ingredient list",
        "without an open database there is nothing to load and start-up goes on", [&] {
            // The number is not used; asking for it is what makes the list load.
            if (auto* ingredients = basMain::Globals().Application->Ingredients())
                ingredients->Count();
        });
}

void Startup::reportLastCrash()
{
    const QString note = Panels::CrashReport::takeCrashNote();
    // A blank note shows nothing.
    if (!note.trimmed().isEmpty())
        showMessage(note, MessageRequest::Icon::Critical);
}

bool Startup::showMainWindow()
{
    QWidget* window = m_createMainWindow ? m_createMainWindow() : nullptr;
    if (!window) {
        // Goes to standard output, not a message box; Run then returns NoMainWindow and leaves the
        // exit code alone.
        std::fprintf(stdout,
                     "%s: the main window is not built yet; start-up ends after opening "
                     "the database.\n",
                     qPrintable(basMain::ProgramTitle()));
        // Pushes the line out now, so it does not wait in the buffer until the process ends.
        std::fflush(stdout);
        return false;
    }
    // Stored before show, so code that runs while the window appears already finds it.
    m_mainWindow = window;
    window->show();
    return true;
}
