/*
 * Runs a database session: GetDatabase notes which file to use, Logon opens it and brings its
 * identity row, links and first user up to date, and Logoff closes it. These steps share one
 * database object, so a file must be set before Logon. Creating a database, reading a version and
 * compacting a reference file each work through a separate database object and leave the session's
 * own settings alone. Most public operations run their body inside a wrapper that turns exceptions
 * into a trace line and a result of false, so the private steps report failure by throwing.
 */
#include "Namespace.h"

#include "Application.h"
#include "Connection.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "LibraryState.h"
#include "LinkPolicy.h"
#include "OpenRows.h"
#include "Options.h"
#include "Paths.h"
#include "Recordset.h"
#include "Registry.h"
#include "Swallowed.h"
#include "Variant.h"
#include "basServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

using basServer::WriteTrace;

namespace {

// Shared by CreateDatabase and Version, so the version reported for the empty database is that of
// the file new databases are copied from.
const QString kEmptyTemplate = QStringLiteral("_empty.xob");

// Runs a member's body; a failure writes the member's error trace line and gives `failure`.
template <typename Body> bool trapped(const QString& member, Body&& body)
{
    try {
        // The body's own result is passed on unchanged: a body that returns false without throwing
        // leaves no error line in the trace.
        return body();
    } catch (const KvError& error) {
        WriteTrace(-1, QStringLiteral("Namespace.") + member, error.number(), error.description());
    } catch (const std::exception& error) {
        // These exceptions carry no number of their own, so a fixed one is written. Anything
        // thrown that is neither a KvError nor a std::exception goes through to the caller.
        WriteTrace(-1, QStringLiteral("Namespace.") + member, 5,
                   QString::fromLocal8Bit(error.what()));
    }
    return false;
}

QString firstValue(KvADO::Recordset* recordset, const QString& column)
{
    // Reads the row the recordset stands on. No recordset, a closed one, one without a current row
    // and a blank value all give an empty string, so a caller cannot tell these cases apart.
    if (!recordset || recordset->State() == 0 || recordset->isEOF())
        return QString();
    const QVariant value = recordset->Fields()->Item(column)->Value();
    return value.isValid() && !Vb::isEmpty(value) ? Vb::CStr(value) : QString();
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Only sets the file and the credentials; the caller still has to call OpenDatabase, and must set
// the server type and system database itself.
void openWithSharedCredentials(KvADO::Database& database, const QString& file)
{
    database.setServerDB(file);
    database.setUserName(sharedUserName());
    database.setUserPass(sharedUserPassword());
    database.setPassword(sharedDatabasePassword());
}

} // namespace

Namespace::Namespace(QObject* parent) : QObject(parent), m_database(new KvADO::Database(this)) {}

Namespace::~Namespace()
{
    // The flag starts as false and only Logoff sets it, so the close also runs for a session that
    // never logged on.
    if (!m_loggedOff)
        m_database->CloseDatabase();
}

QString Namespace::DatabaseFile() const
{
    return m_database ? m_database->ServerDB() : QString();
}

int Namespace::DatabaseLocale() const
{
    return m_database ? m_database->Locale() : 0;
}

// Opens nothing: it records the file and its settings for a later Logon. When the file does not
// exist it returns before the first setter, so the database chosen earlier stays selected.
bool Namespace::GetDatabase(const QString& Source)
{
    return trapped(QStringLiteral("GetDatabase()"), [&] {
        WriteTrace(0, QStringLiteral("Namespace.GetDatabase(): GetDatabase: ") + Source);
        if (!QFileInfo(Platform::Paths::toInternal(Source)).isFile())
            return false;
        m_database->setServerType(KvADO::Database::stAccess);
        m_database->setServerDB(Source);
        const QString workgroup = library().WorkgroupPath;
        WriteTrace(0, QStringLiteral("Namespace.GetDatabase(): Workgroup file: ") + workgroup);
        m_database->setSystemDB(QFile::exists(workgroup)
                                    ? workgroup
                                    : libraryFolder() + QStringLiteral("/LINKWORK.HUI"));
        WriteTrace(0, QStringLiteral("Namespace.GetDatabase(): Add database to MRU"));
        if (library().options)
            library().options->AddToMRU(Source);
        return true;
    });
}

bool Namespace::Logon(const QString& User, const QString& Password)
{
    // Kept outside the body because an exception loses the body's progress: the wrapper gives
    // false both for a failed open and for a later step that failed, and only this flag tells them
    // apart.
    bool opened = false;
    const bool loggedOn = trapped(QStringLiteral("Logon():"), [&] {
        QString user = User;
        QString password = Password;
        // Trimming serves the test only. A name of blanks is replaced by the default, while " anna
        // " is handed on with its spaces; the password is treated the same way.
        if (user.trimmed().isEmpty()) {
            WriteTrace(0, QStringLiteral("Namespace.Logon(): Username empty, setting default"));
            user = sharedUserName();
        }
        if (password.trimmed().isEmpty()) {
            WriteTrace(0, QStringLiteral("Namespace.Logon(): Password empty, setting default"));
            password = sharedUserPassword();
        }
        WriteTrace(0, QStringLiteral("Namespace.Logon(): Setting database properties"));
        m_database->setUserName(user);
        m_database->setUserPass(password);
        m_database->setPassword(sharedDatabasePassword());
        m_database->setSystemDB(library().WorkgroupPath);
        const QString file = Platform::Paths::toInternal(m_database->ServerDB());
        // Nothing of a file is touched before it is known to be one of ours: an empty file or
        // another program's database stays byte for byte as it was.
        if (!KvADO::Connection::holdsTable(file, QStringLiteral("id")))
            throw KvError(3021, QStringLiteral("Namespace"),
                          QStringLiteral("The file '%1' is not a Pantrio database").arg(file));
        // Has to come before refreshLinks, since only files declared here may be attached as
        // links.
        declareReferenceFiles();
        WriteTrace(0, QStringLiteral("Namespace.Logon(): Open database, closing the previous one"));
        opened = m_database->OpenDatabase(QString(), QString(), QString(), true);
        if (!opened)
            return false;
        // Reset only once the open has succeeded, so that after an earlier Logoff the destructor
        // closes this new session again.
        m_loggedOff = false;
        checkIdentity();
        refreshLinks();
        addFirstUser();
        if (library().options)
            library().options->UpdateDBOptions();
        WriteTrace(0, QStringLiteral("Namespace.Logon(): Start the timer for the reminders"));
        if (m_application)
            m_application->SetReminderTimer(true);
        return true;
    });
    // A step after the open failed: the file is not in a state to work on, so the session is
    // left closed as after a failed open.
    if (opened && !loggedOn)
        m_database->CloseDatabase();
    return loggedOn;
}

// Makes sure the id table has a row and keeps its guid in m_guid. Failures are thrown, which makes
// Logon close the database again.
void Namespace::checkIdentity()
{
    WriteTrace(0, QStringLiteral("Namespace.Logon(): Get database GUID"));
    OpenRows identity(m_database,
                      m_database->OpenRecordset(QStringLiteral("SELECT * FROM id"), 1, 2));
    if (!identity)
        throw KvError(3021, QStringLiteral("Namespace"), m_database->Error());
    if (identity->isEOF()) {
        const QString guid = basServer::NewGuidText();
        // Keeps the first two parts of the library's version: "4.2.17" is stored as "4.2".
        const QString version = libraryVersion().section(QLatin1Char('.'), 0, 1);
        // The recordset is closed before the insert writes to the table it was reading.
        identity.close();
        if (!m_database->ExecuteSQL(QStringLiteral("INSERT INTO id (guid, version) VALUES (?, ?)"),
                                    {guid, version}))
            throw KvError(3021, QStringLiteral("Namespace"), m_database->Error());
        m_guid = guid;
    } else {
        m_guid = firstValue(identity.get(), QStringLiteral("guid"));
    }
    WriteTrace(0, QStringLiteral("Namespace.Logon(): Database GUID is: ") + m_guid);
}

// Compares the path stored in the id row with the wanted one, without regard to case. The column
// name becomes part of the statement, so it must come from the fixed table in refreshLinks and
// never from input.
bool Namespace::IsLinkCurrent(const QString& column, const QString& path)
{
    try {
        OpenRows row(m_database,
                     m_database->OpenRecordset(
                         QStringLiteral("SELECT ") + column + QStringLiteral(" FROM id"), 1, 1));
        if (!row || row->State() == 0 || row->isEOF())
            return false;
        const QVariant value = row->Fields()->Item(1)->Value();
        const QString stored = value.isValid() ? Vb::CStr(value) : QString();
        return stored.toLower() == path.toLower();
    } catch (...) {
        // Any failure counts as "not current", so the caller refreshes the link. Without this
        // catch the exception would reach Logon and end it.
        return false;
    }
}

void Namespace::declareReferenceFiles()
{
    const LibraryState& state = library();
    for (const QString& path :
         {state.StandardPath, state.CommonPath, state.NutrientPath, state.GlossaryPath}) {
        // A blank path means that no such file is set, so nothing is allowed for it.
        if (!path.trimmed().isEmpty())
            KvADO::LinkPolicy::allowReferenceFile(path);
    }
}

void Namespace::refreshLinks()
{
    const LibraryState& state = library();
    // Pairs each reference file with the id column that remembers the path it was last linked to.
    // Only the optional ones may be skipped for a blank path; the standard and common files go on
    // to the link check in any case.
    const struct
    {
        QString path;
        const char* column;
        bool optional;
    } references[] = {
        {state.StandardPath, "standard", false},
        {state.CommonPath, "common", false},
        {state.NutrientPath, "nutrient", true},
        {state.GlossaryPath, "glossary", true},
    };
    for (const auto& reference : references) {
        if (reference.optional && reference.path.trimmed().isEmpty()) {
            WriteTrace(0, QStringLiteral("Namespace.Logon(): Database not installed: ") +
                              reference.path);
            continue;
        }
        const QString column = QString::fromLatin1(reference.column);
        WriteTrace(0, QStringLiteral("Namespace.Logon(): Checking links: ") + reference.path);
        if (IsLinkCurrent(column, reference.path))
            continue;
        WriteTrace(0, QStringLiteral("Namespace.Logon(): Refreshing links: ") + reference.path);
        // The path is stored only after the refresh has returned. If the refresh throws, the old
        // path stays in the id row, so the next Logon finds the difference and tries again.
        m_database->RefreshLinks(reference.path);
        // The path is a bound value, never part of the statement text.
        if (!m_database->ExecuteSQL(QStringLiteral("UPDATE id SET ") + column +
                                        QStringLiteral(" = ?"),
                                    {reference.path}))
            throw KvError(3021, QStringLiteral("Namespace"), m_database->Error());
    }
}

// Adds a user only to a .box file whose users table is empty, so existing users are never touched.
// Unlike the steps before it, it does not throw when its query or insert reports failure, and
// Logon carries on.
void Namespace::addFirstUser()
{
    WriteTrace(0, QStringLiteral("Namespace.Logon(): Add the user if not already listed"));
    if (!m_database->ServerDB().toLower().endsWith(QLatin1String(".box")))
        return;
    OpenRows users(m_database,
                   m_database->OpenRecordset(QStringLiteral("SELECT * FROM users"), 1, 2));
    if (!users || !users->isEOF())
        return;
    users.close();
    QString name;
    Platform::Registry::read(Platform::Registry::LocalMachine, library().SettingsKey,
                             QStringLiteral("Name"), name);
    name = name.trimmed();
    // A name that is blank after trimming falls back to the library's title, so the first user is
    // not entered with a blank name.
    if (name.isEmpty())
        name = library().Title;
    if (m_database->ExecuteSQL(QStringLiteral("INSERT INTO users (name) VALUES (?)"), {name}))
        WriteTrace(0, QStringLiteral("Namespace.Logon(): Added user: ") + name);
}

void Namespace::Logoff()
{
    WriteTrace(0, QStringLiteral("Namespace.Logoff(): Closing database"));
    m_database->CloseDatabase();
    // Tells the destructor that the database has been closed already, so it does not close it a
    // second time.
    m_loggedOff = true;
    WriteTrace(0, QStringLiteral("Namespace.Logoff(): Stopping reminders timer"));
    if (m_application)
        m_application->SetReminderTimer(false);
}

bool Namespace::CreateDatabase(const QString& Destination)
{
    // The local copy is not const, so the call below picks the overload taking a reference;
    // passing Destination itself would make this function call itself without end. The final path
    // written to the copy is dropped.
    QString path = Destination;
    return CreateDatabase(path);
}

// Destination is rewritten only on success, with the path in internal form and its extension:
// "Kitchen" comes back ending in "Kitchen.box". After a failure it still holds what the caller
// passed.
bool Namespace::CreateDatabase(QString& Destination)
{
    return trapped(QStringLiteral("CreateDatabase()"), [&] {
        QString path = Destination;
        // A trailing null character has to go first, or the extension would be added behind it.
        if (path.endsWith(QChar(0)))
            path.chop(1);
        if (!path.endsWith(QLatin1String(".box")))
            path += QStringLiteral(".box");
        path = Platform::Paths::toInternal(path);
        // The template is checked first and copied beside the destination; only a complete
        // copy replaces an existing file, so a failure never loses the file that was there.
        const QString templateFile = libraryFolder() + QLatin1Char('/') + kEmptyTemplate;
        if (!QFile::exists(templateFile))
            return false;
        // Being in the destination's folder, the copy can be renamed into place without moving
        // between drives. Until the rename succeeds, each early return lets the temporary file
        // delete itself.
        QTemporaryFile copy(path + QStringLiteral(".XXXXXX"));
        copy.setAutoRemove(true);
        QFile source(templateFile);
        if (!copy.open() || !source.open(QIODevice::ReadOnly))
            return false;
        // Flushing brings out write errors that buffering would hide until the file is closed.
        if (copy.write(source.readAll()) < 0 || !copy.flush())
            return false;
        // Closes the handle so the database can open the file; the temporary file itself stays on
        // disk under its name.
        copy.close();

        KvADO::Database database;
        database.setServerType(KvADO::Database::stAccess);
        database.setSystemDB(library().WorkgroupPath);
        openWithSharedCredentials(database, copy.fileName());
        if (!database.OpenDatabase(QString(), QString(), QString(), true))
            return false;
        const QString guid = basServer::NewGuidText();
        // The copy has the same contents as the template, so without a new guid databases made
        // from it would share one identity.
        database.ExecuteSQL(QStringLiteral("UPDATE id SET guid = ?"), {guid});
        database.CloseDatabase();

        // The rename does not overwrite an existing file, so the destination must be free first.
        QFile::remove(path);
        if (!copy.rename(path))
            return false;
        // After the rename this object stands for the finished database, and its destructor would
        // delete it if automatic removal stayed on.
        copy.setAutoRemove(false);
        Destination = path;
        return true;
    });
}

// Opens a file in a second database object, using the session's server type and system database.
// The caller owns the result, which has no parent and is null when the open fails.
KvADO::Database* Namespace::openOther(const QString& file)
{
    auto* database = new KvADO::Database();
    database->setServerType(m_database->ServerType());
    database->setSystemDB(m_database->SystemDB());
    openWithSharedCredentials(*database, file);
    if (!database->OpenDatabase(QString(), QString(), QString(), true)) {
        delete database;
        return nullptr;
    }
    return database;
}

QString Namespace::Version(int DatabaseType)
{
    QString file;
    switch (DatabaseType) {
    case twDatabaseStandard:
        file = library().StandardPath;
        break;
    case twDatabaseCommon:
        file = library().CommonPath;
        break;
    case twDatabaseGlossary:
        file = library().GlossaryPath;
        break;
    case twDatabaseResource:
        file = m_database->ServerDB();
        break;
    case twDatabaseEmpty:
        file = libraryFolder() + QLatin1Char('/') + kEmptyTemplate;
        break;
    default:
        return QStringLiteral("-1");
    }
    // Stays "-1" unless a row is read, so a file that cannot be opened and an unknown type give
    // the same answer.
    QString result = QStringLiteral("-1");
    const auto readVersion = [&] {
        std::unique_ptr<KvADO::Database> database(openOther(file));
        if (!database)
            return;
        // Declared after the database, so if reading throws, the recordset is released before the
        // database it belongs to.
        OpenRows identity(database.get(),
                          database->OpenRecordset(QStringLiteral("SELECT * FROM id"), 1, 1));
        if (identity && identity->State() != 0 && !identity->isEOF()) {
            const QString version = firstValue(identity.get(), QStringLiteral("version"));
            const QStringList parts = version.split(QLatin1Char('.'));
            // Joins the first two parts without the dot: "4.2" and "4.2.1" both give "42", while a
            // version without a dot, such as "4", is returned as it is.
            result = parts.size() < 2 ? version : parts.at(0) + parts.at(1);
        }
        identity.close();
        database->CloseDatabase();
    };
    Platform::guardLoadStep("read the version of another database",
                            "a version that cannot be read is -1", readVersion);
    return result;
}

bool Namespace::CompactDatabase(int Locale)
{
    QString first;
    QString second;
    // The backup paths are dropped here; a caller that must name the backups after a failure needs
    // the other overload.
    return CompactDatabase(Locale, first, second);
}

bool Namespace::CompactDatabase(int Locale, QString& sDB1, QString& sDB2)
{
    Q_EMIT CompactStart(6);
    Q_EMIT CompactProgress(1);
    // Exceptions caught by the wrapper still lead on to CompactEnd, so a progress display is
    // closed after a failure too. A failed backup, for example, goes from step 1 straight to the
    // end.
    const bool compacted = trapped(QStringLiteral("CompactDatabase()"),
                                   [&] { return compactWithBackups(Locale, sDB1, sDB2); });
    if (m_application)
        m_application->ClearObject();
    Q_EMIT CompactEnd();
    return compacted;
}

bool Namespace::compactWithBackups(int locale, QString& sDB1, QString& sDB2)
{
    const LibraryState& state = library();
    const QString folder = documentsFolder();
    QDir().mkpath(folder);
    const auto backup = [&](const QString& database) {
        const QString copy = folder + QLatin1Char('/') + KvADO::Database::GetFileName(database) +
                             QStringLiteral(".bak");
        // Copying does not replace an existing file, so a backup left from an earlier run would
        // make the copy fail.
        QFile::remove(copy);
        // Compaction goes on only with a backup in place.
        if (!QFile::copy(Platform::Paths::toInternal(database), copy))
            throw KvError(75, QStringLiteral("Namespace"),
                          QStringLiteral("Path/File access error: ") + copy);
        return copy;
    };
    // All three backups are made before anything is compacted, so a failed backup leaves every
    // database as it was.
    sDB1 = backup(m_database->ServerDB());
    sDB2 = backup(state.StandardPath);
    const QString commonCopy = backup(state.CommonPath);

    Q_EMIT CompactProgress(2);
    bool ok = m_database->CompactDatabase(QString(), locale);
    Q_EMIT CompactProgress(3);
    // Once one compaction fails the remaining ones are skipped, though the progress steps are
    // still sent.
    if (ok)
        ok = compactReference(state.StandardPath, locale);
    Q_EMIT CompactProgress(4);
    if (ok)
        ok = compactReference(state.CommonPath, locale);
    Q_EMIT CompactProgress(5);
    if (ok) {
        // Backups are deleted only when all three compactions succeeded. Otherwise they stay in
        // the documents folder, and sDB1 and sDB2 tell the caller where the first two are.
        for (const QString& copy : {sDB1, sDB2, commonCopy})
            QFile::remove(copy);
        sDB1.clear();
        sDB2.clear();
    }
    Q_EMIT CompactProgress(6);
    return ok;
}

bool Namespace::compactReference(const QString& path, int locale)
{
    std::unique_ptr<KvADO::Database> database(openOther(path));
    // A file that cannot be opened counts as a failed compaction; the separate database object is
    // deleted on return either way.
    return database && database->CompactDatabase(QString(), locale);
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
