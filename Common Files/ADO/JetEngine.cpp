#include "JetEngine.h"

#include "Connection.h"
#include "DatabaseErrors.h"
#include "JetSql.h"
#include "KvError.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace KvADO {

namespace {

KvError fileInUse(const QString& path)
{
    return KvError(DatabaseErrors::unspecified, DatabaseErrors::sourceName(),
                   QStringLiteral("Could not use '%1'; file already in use.").arg(path));
}

KvError systemError(const QString& what, const QString& path)
{
    return KvError(DatabaseErrors::unspecified, DatabaseErrors::sourceName(),
                   QStringLiteral("%1 '%2': %3")
                       .arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
}

void run(sqlite3* database, const char* sql, const QByteArray& parameter = QByteArray())
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK && !parameter.isNull()) {
        result = sqlite3_bind_text(statement, 1, parameter.constData(),
                                   static_cast<int>(parameter.size()), SQLITE_TRANSIENT);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW || result == SQLITE_DONE)
            result = SQLITE_OK;
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(database));
    sqlite3_finalize(statement);
    if (result != SQLITE_OK)
        throw DatabaseErrors::fromSqlite(result, message, nullptr);
}

sqlite3* openFile(const QString& path)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        const QString message = database ? QString::fromUtf8(sqlite3_errmsg(database))
                                         : QString::fromUtf8(sqlite3_errstr(result));
        sqlite3_close_v2(database);
        throw DatabaseErrors::fromSqlite(result, message, nullptr);
    }
    // Indexes over text columns use the "JET" collation: rebuilding them needs it.
    JetSql::registerFunctions(database);
    return database;
}

void syncPath(const QString& path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        throw systemError(QStringLiteral("Could not open"), path);
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!synced)
        throw systemError(QStringLiteral("Could not write"), path);
}

} // namespace

JetEngine::~JetEngine()
{
    release();
}

void JetEngine::release()
{
    sqlite3_close_v2(m_source);
    m_source = nullptr;
}

void JetEngine::CompactDatabase(const QString& sourceConnection,
                                const QString& destinationConnection)
{
    release();
    m_sourcePath = QFileInfo(Platform::Paths::toInternal(Connection::valueOf(
                                 sourceConnection, QStringLiteral("Data Source"))))
                       .absoluteFilePath();
    m_destinationPath = QFileInfo(Platform::Paths::toInternal(Connection::valueOf(
                                      destinationConnection, QStringLiteral("Data Source"))))
                            .absoluteFilePath();
    if (!QFileInfo(m_sourcePath).isFile()) {
        throw DatabaseErrors::provider(
            DatabaseErrors::unspecified, QStringLiteral("HY000"),
            QStringLiteral("Could not find file '%1'.").arg(m_sourcePath), nullptr);
    }
    if (Connection::isFileInUse(m_sourcePath))
        throw fileInUse(m_sourcePath);

    m_source = openFile(m_sourcePath);
    sqlite3_busy_timeout(m_source, 500);
    // Keep an exclusive lock from here on: no other connection may write to the file that is
    // about to be replaced.
    run(m_source, "PRAGMA locking_mode=EXCLUSIVE");
    try {
        run(m_source, "BEGIN EXCLUSIVE");
        run(m_source, "COMMIT");
    } catch (const KvError&) {
        release();
        throw fileInUse(m_sourcePath);
    }
    removeLeftovers();
    run(m_source, "VACUUM INTO ?", QFile::encodeName(m_destinationPath));

    const QString locale =
        Connection::valueOf(destinationConnection, QStringLiteral("Locale Identifier"));
    if (!locale.isEmpty()) {
        sqlite3* copy = openFile(m_destinationPath);
        try {
            run(copy, "CREATE TABLE IF NOT EXISTS _properties (name TEXT NOT NULL PRIMARY KEY "
                      "COLLATE NOCASE, value)");
            run(copy, "DELETE FROM _properties WHERE name = 'Locale Identifier'");
            run(copy, "INSERT INTO _properties (name, value) VALUES ('Locale Identifier', ?)",
                locale.toUtf8());
        } catch (...) {
            sqlite3_close_v2(copy);
            throw;
        }
        sqlite3_close_v2(copy);
    }
}

void JetEngine::removeLeftovers() const
{
    const QFileInfo source(m_sourcePath);
    const QDir folder = source.absoluteDir();
    const QString prefix = source.fileName() + temporarySuffix();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        if (name.startsWith(prefix) && path != m_destinationPath)
            QFile::remove(path);
    }
}

void JetEngine::replaceSource()
{
    if (!m_source)
        throw fileInUse(m_sourcePath);
    QFile::setPermissions(m_destinationPath, QFile::permissions(m_sourcePath));
    syncPath(m_destinationPath, O_RDONLY);
    if (::rename(QFile::encodeName(m_destinationPath).constData(),
                 QFile::encodeName(m_sourcePath).constData()) != 0)
        throw systemError(QStringLiteral("Could not replace"), m_sourcePath);
    release();
    try {
        syncPath(QFileInfo(m_sourcePath).absolutePath(), O_RDONLY | O_DIRECTORY);
    } catch (const KvError&) {
        // The file is in place; a folder that cannot be flushed changes nothing of that.
    }
}

} // namespace KvADO
