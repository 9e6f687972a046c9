/*
 * Compacts an SQLite database file in place through one exclusive connection. CompactDatabase
 * resolves the path, refuses a missing, foreign or busy file, opens the connection, locks it,
 * vacuums and finally writes the locale, so the checks come before the first change to the file.
 * The connection is held in m_source, and release() closes it at the start and end of a run and in
 * the destructor. SQLite failures leave run() and openFile() as exceptions.
 */
#include "JetEngine.h"

#include "Connection.h"
#include "DatabaseErrors.h"
#include "JetSql.h"
#include "KvError.h"
#include "Paths.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace KvADO {

namespace {

KvError fileInUse(const QString& path)
{
    return KvError(DatabaseErrors::unspecified, DatabaseErrors::sourceName(),
                   QStringLiteral("Could not use '%1'; file already in use.").arg(path));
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
    // The message is copied before the finalize call, since later calls on the connection may
    // replace its error text.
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
        // SQLite can hand back a handle even when opening fails, and that handle still has to be
        // closed.
        sqlite3_close_v2(database);
        throw DatabaseErrors::fromSqlite(result, message, nullptr);
    }
    // Indexes over text columns use the "JET" collation: rebuilding them needs it.
    JetSql::registerFunctions(database);
    return database;
}

} // namespace

JetEngine::~JetEngine()
{
    release();
}

void JetEngine::release()
{
    // Closing a null handle does nothing. After an exception from VACUUM or the locale statements
    // the handle stays here until the next run or the destructor.
    sqlite3_close_v2(m_source);
    m_source = nullptr;
}

void JetEngine::CompactDatabase(const QString& sourceConnection, const QString& locale)
{
    release();
    m_sourcePath = QFileInfo(Platform::Paths::toInternal(Connection::valueOf(
                                 sourceConnection, QStringLiteral("Data Source"))))
                       .absoluteFilePath();
    if (!QFileInfo(m_sourcePath).isFile()) {
        throw DatabaseErrors::provider(
            DatabaseErrors::unspecified, QStringLiteral("HY000"),
            QStringLiteral("Could not find file '%1'.").arg(m_sourcePath), nullptr);
    }
    if (!Connection::isOwnDatabase(m_sourcePath)) {
        throw DatabaseErrors::provider(
            DatabaseErrors::unspecified, QStringLiteral("HY000"),
            QStringLiteral("Unrecognized database format '%1'.").arg(m_sourcePath), nullptr);
    }
    if (Connection::isFileInUse(m_sourcePath))
        throw fileInUse(m_sourcePath);

    m_source = openFile(m_sourcePath);
    sqlite3_busy_timeout(m_source, 500);
    // Take the file for this connection alone and keep it until the end: a connection of
    // another process that is reading or writing makes the compaction fail before it changes
    // anything, and none can come between the compaction and the locale.
    run(m_source, "PRAGMA locking_mode=EXCLUSIVE");
    try {
        // The empty transaction is what obtains the lock, and exclusive locking mode keeps it past
        // COMMIT. The transaction must end here because VACUUM cannot run inside one.
        run(m_source, "BEGIN EXCLUSIVE");
        run(m_source, "COMMIT");
    } catch (const KvError&) {
        release();
        throw fileInUse(m_sourcePath);
    }
    run(m_source, "VACUUM");
    if (!locale.isEmpty()) {
        run(m_source, "CREATE TABLE IF NOT EXISTS _properties (name TEXT NOT NULL PRIMARY KEY "
                      "COLLATE NOCASE, value)");
        // The name is the primary key, so an older locale has to go before the insert can succeed.
        run(m_source, "DELETE FROM _properties WHERE name = 'Locale Identifier'");
        run(m_source, "INSERT INTO _properties (name, value) VALUES ('Locale Identifier', ?)",
            locale.toUtf8());
    }
    release();
}

} // namespace KvADO
