/*
 * Starts up and tears down the business library: it creates the trace, works out the settings key
 * and database paths, opens a session on a database and releases it all again. Construction only
 * prepares the trace and temporary folder; setting the edition then loads the settings, and
 * GetNamespace() opens the database. The title, paths, settings and trace sit in library(),
 * outside the object, so a second Application works on the same ones. The destructor runs Quit()
 * and ClearObject() before it releases the session they rely on.
 */
#include "Application.h"

#include "Component.h"
#include "Conversion.h"
#include "Database.h"
#include "IngredientWords.h"
#include "KvError.h"
#include "Libraries.h"
#include "LibraryState.h"
#include "MessageSink.h"
#include "Namespace.h"
#include "Options.h"
#include "Paths.h"
#include "Registry.h"
#include "Results.h"
#include "StoredRows.h"
#include "Ticker.h"
#include "Variant.h"
#include "basServer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

PANTRIO_COMPONENT("TW3Lib.Application", TW3Lib::Application);

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

const QString kDatabaseKey = QStringLiteral("\\Database");

// The box of construction and settings start-up: the description, then "(number)".
void showStartupError(const QString& description, long number)
{
    Platform::MessageRequest request;
    // The number follows without a space: "No access" with 70 shows as "No access(70)".
    request.text = description + QLatin1Char('(') + QString::number(number) + QLatin1Char(')');
    request.caption = library().Title;
    request.icon = Platform::MessageRequest::Icon::Critical;
    Platform::MessageSink::show(request);
}

void deleteTemporaryFiles(const QString& pattern)
{
    const QString folder = library().TempFolder;
    // An empty path would make QDir stand for the current directory, and matching files there
    // would be deleted.
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    // Name filters ignore case by default, so "*.mht" also takes "A.MHT"; subfolders are not
    // searched.
    for (const QString& name : dir.entryList({pattern}, QDir::Files))
        dir.remove(name);
}

} // namespace

Application::Application(QObject* parent) : QObject(parent)
{
    construct();
}

void Application::construct()
{
    LibraryState& state = library();
    QObject* trace = Platform::Component::create(QStringLiteral("kverrdbg.Trace"));
    if (!trace) {
        // Without the trace library the rest of the start-up still runs; lines go to the
        // message box (errors) and the error stream (debug).
        showStartupError(QStringLiteral("Could not create the trace object: ") +
                             Platform::Component::lastError(),
                         429);
    }
    // The trace is the library's, one at a time, and goes with the Application that made it: a
    // second Application (a test's second session) replaces the one before instead of leaving
    // it without an owner.
    delete state.TraceLog;
    if (trace)
        trace->setParent(this);
    state.TraceLog = trace;
    WriteTrace(0, QStringLiteral("Application.Class_Initialize(): Set registry object"));
    WriteTrace(0, QStringLiteral("Application.Class_Initialize(): Get Temp folder"));
    state.TempFolder = basServer::GetTempFolder();
    WriteTrace(0, QStringLiteral("Application.Class_Initialize(): Check if system has sound"));
    WriteTrace(0, QStringLiteral("Application.Class_Initialize(): Get default system date"));
    state.EmptyDate = QDate(1900, 1, 1);
    WriteTrace(0, QStringLiteral("Application.Class_Initialize(): Exit"));
}

Application::~Application()
{
    WriteTrace(0, QStringLiteral("Application.Class_Terminate(): Quit"));
    Quit();
    WriteTrace(0, QStringLiteral("Application.Class_Terminate(): ClearObject"));
    ClearObject();
    WriteTrace(0, QStringLiteral("Application.Class_Terminate(): Stop reminders"));
    SetReminderTimer(false);
    WriteTrace(0, QStringLiteral("Application.Class_Terminate(): Clear all other objects"));
    m_templateViews.clear();
    LibraryState& state = library();
    // Another Application may have put its own settings in place since; those must stay.
    if (state.options && state.options->application() == this) {
        delete state.options;
        state.options = nullptr;
    }
    m_session.reset();
    // Deleted after the last trace line above. Deleting a child also takes it off its parent's
    // list, so the QObject destructor does not delete it again.
    delete state.TraceLog;
    state.TraceLog = nullptr;
}

QString Application::title() const
{
    return library().Title;
}

void Application::setTitle(const QString& title)
{
    library().Title = title;
}

QString Application::Version() const
{
    return m_version.trimmed().isEmpty() ? libraryVersion() : m_version;
}

// Loads the settings for the edition. The key is built here from the title and version, so both
// must be set first; a later change of either does not move it. Errors end in a message box and
// never reach the caller, and m_edition keeps the new value even then.
void Application::setEdition(qint16 edition)
{
    LibraryState& state = library();
    try {
        m_edition = edition;
        state.SettingsKey = QStringLiteral("Software\\") + companyName() + QLatin1Char('\\') +
                            state.Title + QLatin1Char('\\') + Version();
        readDatabasePaths();
        Libraries();
        auto* options = new TW3Lib::Options();
        options->setApplication(this);
        // The new settings are complete before the old ones go, so an exception while making them
        // leaves the old ones in use. Pointers to the old object are invalid from here on.
        delete state.options;
        state.options = options;
        // Needs the paths read above, to see which are blank, and the new settings, for the data
        // folder.
        writeDefaultPaths();
        m_playSounds = options->PlaySounds();
    } catch (const KvError& error) {
        showStartupError(error.description(), error.number());
    } catch (const std::exception& error) {
        showStartupError(QString::fromLocal8Bit(error.what()), 5);
    }
}

void Application::readDatabasePaths()
{
    LibraryState& state = library();
    const QString key = state.SettingsKey + kDatabaseKey;
    const auto read = [](const QString& k, const QString& name) {
        // Stays empty when the registry gives no value, which is how writeDefaultPaths() knows
        // what to fill in.
        QString value;
        Platform::Registry::read(Platform::Registry::LocalMachine, k, name, value);
        return value;
    };
    state.WorkgroupPath = read(key, QStringLiteral("WRK_PATH"));
    state.StandardPath = read(key, QStringLiteral("STD_PATH"));
    state.CommonPath = read(key, QStringLiteral("CMN_PATH"));
    state.NutrientPath = read(key, QStringLiteral("NUT_PATH"));
    state.GlossaryPath = read(key, QStringLiteral("GLS_PATH"));
    state.ClientPath = read(state.SettingsKey, QStringLiteral("Client"));
    // An installation records the client folder; a program run from its build folder has
    // none, and its own folder is the client folder.
    if (state.ClientPath.trimmed().isEmpty())
        state.ClientPath = Platform::Paths::programFolder();
}

void Application::writeDefaultPaths()
{
    LibraryState& state = library();
    const QString key = state.SettingsKey + kDatabaseKey;
    // File names are appended to this without a separator, so it has to end in one.
    const QString data = state.options->Path(twPathData);
    const auto fill = [&](QString& path, const QString& name, const QString& fallback,
                          bool onlyWhenPresent) {
        if (!path.trimmed().isEmpty())
            return;
        // Leaves the path blank and the registry untouched, so the optional nutrient and glossary
        // databases are looked for again the next time the edition is set.
        if (onlyWhenPresent && !QFile::exists(fallback))
            return;
        path = fallback;
        Platform::Registry::write(Platform::Registry::LocalMachine, key, name, path);
    };
    fill(state.WorkgroupPath, QStringLiteral("WRK_PATH"),
         libraryFolder() + QStringLiteral("/LINKWORK.HUI"), false);
    fill(state.StandardPath, QStringLiteral("STD_PATH"), data + QStringLiteral("Standard.abz"),
         false);
    fill(state.CommonPath, QStringLiteral("CMN_PATH"), data + QStringLiteral("Common.abz"), false);
    fill(state.NutrientPath, QStringLiteral("NUT_PATH"), data + QStringLiteral("Nutrient.abz"),
         true);
    fill(state.GlossaryPath, QStringLiteral("GLS_PATH"), data + QStringLiteral("GlossUS.abz"),
         true);
}

QString Application::Path() const
{
    return libraryFolder() + QLatin1Char('/');
}

TW3Lib::Options* Application::Options()
{
    LibraryState& state = library();
    // Covers callers that ask for the settings before an edition is set; setEdition() later
    // replaces this object.
    if (!state.options) {
        state.options = new TW3Lib::Options();
        state.options->setApplication(this);
    }
    return state.options;
}

QObject* Application::Trace() const
{
    return library().TraceLog;
}

TW3Lib::Namespace* Application::GetNamespace(const QString& Source)
{
    if (Source.isEmpty())
        return nullptr;
    // Destroys any earlier session, so pointers from a previous call become invalid. The
    // Application keeps ownership of the new one. An empty source returns above and leaves the
    // current session alone.
    m_session = std::make_unique<TW3Lib::Namespace>();
    m_session->setApplication(this);
    m_session->GetDatabase(Source);
    return m_session.get();
}

// Logs off and closes the database but keeps the session object. The destructor calls this too, so
// handlers of QuitEvent can run twice if the host has already quit.
void Application::Quit()
{
    if (m_session) {
        m_session->Logoff();
        if (m_session->Database())
            m_session->Database()->CloseDatabase();
    }
    Q_EMIT QuitEvent();
}

QVariant Application::Purge()
{
    bool cancel = false;
    // The flag is a local variable, so handlers must write to it while the signal is being raised;
    // a queued connection would come too late.
    Q_EMIT PurgeEvent(&cancel);
    return Vb::empty();
}

void Application::ClearObject()
{
    deleteTemporaryFiles(QStringLiteral("*.mht"));
    deleteTemporaryFiles(QStringLiteral("*.rdf"));
    Conversion::ReleaseFactors();
    dropStoredUnits();
    // Lists handed out earlier become invalid here. The QPointer members below turn null when
    // their objects are deleted, so a repeated call finds nothing left to delete.
    for (auto& list : m_lists)
        delete list;
    m_lists.clear();
    delete m_libraries;
    delete m_cabinet;
    delete m_statistics;
    m_templateViews.clear();
    // Without this the emptied views would pass for already read.
    m_templateViewsRead = false;
}

double Application::ConvertToDecimal(const QVariant& Original, int DecimalPlaces)
{
    return basServer::ParseQuantity(Original, DecimalPlaces);
}

QString Application::ConvertToFraction(const QVariant& Original)
{
    return basServer::FractionText(Original, 0.11);
}

QVariant Application::ConvertToDefault(const QVariant& Original, int DecimalPlaces)
{
    // Options() creates the settings if there are none yet, so this also works before an edition
    // is set.
    return basServer::FormatQuantity(Original, DecimalPlaces, Options()->QuantitySystem());
}

} // namespace TW3Lib
