/*
 * Holds the program-wide values and the helpers built on them: identity texts and registry-style
 * keys, opening the database, the print file dialog, translation, messages and shutdown. The
 * shared state is the single ProgramValues object behind Globals(), whose members are assigned
 * elsewhere, apart from Namespace, which OpenDatabase sets. Most helpers check the member they
 * need and fall back to an empty or null result when it is absent. OpenDatabase therefore needs
 * Application to be set first, and ReleaseAll ends the session by logging off and deleting the
 * objects.
 */
#include "basMain.h"

#include "Application.h"
#include "Cmn.h"
#include "Dialogs.h"
#include "Helper.h"
#include "Namespace.h"
#include "Options.h"
#include "Paths.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace basMain {

QString ProgramTitle()
{
    return QStringLiteral("Pantrio");
}

QString CommentsText()
{
    return QStringLiteral("Pantrio");
}

QString ProductName()
{
    return QStringLiteral("2007pt");
}

QString CompanyName()
{
    // The macro has to expand to a string literal, since QStringLiteral accepts nothing else.
    return QStringLiteral(PANTRIO_COMPANY_NAME);
}

int VersionMajor()
{
    return 3;
}

int VersionMinor()
{
    return 0;
}

int VersionRevision()
{
    return 0;
}

QString ProgramFolder()
{
    return Platform::Paths::programFolder();
}

QString ExecutablePath()
{
    return QCoreApplication::applicationFilePath();
}

QString ProductKey()
{
    return QStringLiteral("SOFTWARE\\") + CompanyName() + QLatin1Char('\\') + ProgramTitle();
}

// Puts the version below the product key, so "3.0" gives a key ending in "\Pantrio\3.0".
QString AppKeyFor(const QString& versionText)
{
    return ProductKey() + QLatin1Char('\\') + versionText;
}

// The object is created at the first call and the same one is returned from then on, so a change
// made through the reference is seen by every caller.
ProgramValues& Globals()
{
    static ProgramValues values;
    return values;
}

QString DefaultDatabasePath()
{
    ProgramValues& values = Globals();
    if (!values.Application)
        return QString();
    // The file name is appended without a separator, so the data path has to end with one.
    return values.Application->Options()->Path(TW3Lib::twPathData) + QStringLiteral("Resource.box");
}

namespace {

// The default database is made from the empty template only when it is missing, so an
// existing file (even one that cannot be opened) is never replaced.
void createDefaultDatabaseIfMissing(const QString& path)
{
    const QFileInfo file(Platform::Paths::toInternal(path));
    if (file.exists())
        return;
    // The folder may be missing as well, for instance at a first start, so it is made before the
    // database.
    QDir().mkpath(file.absolutePath());
    TW3Lib::Namespace creator;
    QString created = file.filePath();
    creator.CreateDatabase(created);
}

} // namespace

// Returns true only after the logon and both updates that follow it. A missing Application,
// namespace or logon gives false, and so does a std::exception thrown on the way.
bool OpenDatabase(const QString& Path)
{
    ProgramValues& values = Globals();
    if (!values.Application)
        return false;
    try {
        // Version and edition are handed over before the namespace is requested and logged on.
        values.Application->setVersion(values.VersionText);
        values.Application->setEdition(values.Edition);

        QString path = Path;
        // A path of blanks counts as none and selects the default database, the only one that is
        // created when missing. A path given by the caller is opened as it is.
        if (path.trimmed().isEmpty()) {
            path = DefaultDatabasePath();
            if (path.isEmpty())
                return false;
            createDefaultDatabaseIfMissing(path);
        } else if (path.endsWith(QChar(0))) {
            path.chop(1); // as the file dialogs leave it
        }

        values.Namespace = values.Application->GetNamespace(path);
        if (!values.Namespace)
            return false;
        // Empty arguments log on with the shared credentials kept in the settings.
        if (!values.Namespace->Logon())
            return false;
        values.Application->CreateOccurrences();
        values.Application->UpdateCabinet();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Proposes a PDF or DOC file name in the save dialog and returns the chosen path; a std::exception
// on the way gives an empty string.
QString AskPrintFileName(QWidget* owner, const QString& DefaultName, bool Pdf)
{
    ProgramValues& values = Globals();
    try {
        kvcmnfnc::Dialogs dialogs;
        const QVariant handle = QVariant::fromValue<QObject*>(owner);
        if (values.Cmn)
            dialogs.setInitialDir(
                values.Cmn->GetSpecialFolder(handle, kvcmnfnc::Cmn::CSIDL_PERSONAL));
        const QChar nul(0);
        dialogs.setTitle(Translate(8142));
        // The proposal is the item's name; a separator in it would name another folder.
        const QString name = Platform::Paths::safeFileName(DefaultName);
        if (Pdf) {
            // A filter is a description and a pattern, each ended by a zero character: the
            // translated text, zero, "*.pdf", zero.
            dialogs.setFilter(Translate(4388) + nul + QStringLiteral("*.pdf") + nul);
            dialogs.setFileName(name + QStringLiteral(".pdf"));
        } else {
            dialogs.setFilter(Translate(4387) + nul + QStringLiteral("*.doc") + nul);
            dialogs.setFileName(name + QStringLiteral(".doc"));
        }
        QString path = dialogs.ShowSave(handle);
        // One zero character at the end is dropped, so that callers get a plain path.
        if (path.endsWith(nul))
            path.chop(1);
        return path;
    } catch (const std::exception&) {
        return QString();
    }
}

// Null as long as there is no Application, so callers have to check the result.
TW3Lib::Options* ProgramOptions()
{
    TW3Lib::Application* app = Globals().Application.data();
    return app ? app->Options() : nullptr;
}

void PlaySound(int sound)
{
    if (TW3Lib::Application* app = Globals().Application.data())
        app->PlaySound(sound);
}

QString Translate(int id, const QVariant& parameter)
{
    Resource::Helper* helper = Globals().Helper.data();
    // Without a helper the text is empty, so a caller running before it is set shows blank text
    // instead of failing.
    return helper ? helper->Translate(id, nullptr, QString(), false, parameter) : QString();
}

Platform::MessageAnswer ShowMessage(const QString& text, Platform::MessageRequest::Icon icon,
                                    Platform::MessageRequest::Buttons buttons, bool beep)
{
    Platform::MessageRequest request;
    request.text = text;
    request.caption = ProgramTitle();
    request.icon = icon;
    request.buttons = buttons;
    request.beep = beep;
    return Platform::MessageSink::show(request);
}

void ReleaseAll()
{
    ProgramValues& values = Globals();
    // Logging off comes first, while the Application that supplied the namespace still exists.
    if (values.Namespace)
        values.Namespace->Logoff();
    values.Namespace = nullptr;
    values.TaskMap.reset();
    // Deleting a null pointer does nothing, so members that were never set need no check.
    // Application goes last, after the objects used beside it.
    delete values.Helper.data();
    delete values.Cmn.data();
    delete values.Application.data();
}

} // namespace basMain
