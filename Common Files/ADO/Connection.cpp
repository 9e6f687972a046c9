/*
 * Keeps one SQLite file open behind an ADO-style connection: it prepares and caches statements,
 * counts nested transactions, brings a file's schema up to this build's and attaches the files its
 * links name. Open checks the file before SQLite may write to it, then adds tables, columns,
 * indexes and views in that order and attaches the links last. SQL runs through prepare, bindAll
 * and step, where a failing SQLite code becomes a thrown KvError and the content of m_errors. A
 * schema change drops the cached statements and table descriptions. The count of open files,
 * guarded by a mutex, is shared by the connections of the process.
 */
#include "Connection.h"

#include "DatabaseLog.h"
#include "JetSql.h"
#include "KvError.h"
#include "LinkPolicy.h"
#include "Paths.h"
#include "SqlScript.h"
#include "Swallowed.h"
#include "UserSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <sqlite3.h>

namespace KvADO {

namespace {

// How long SQLite keeps retrying a lock held elsewhere before it gives up with a busy error; the
// check of a link's source file waits as long.
constexpr int busyTimeoutMilliseconds = 2000;
// The page cache holds most of what the recipe list of a collection of 100,000 recipes reads:
// 16 MB would spare a refresh of that whole list some 20 ms of reading pages again (of 280 ms),
// but would lift the program's peak at start on such a collection above 80 MB. The file is not
// memory-mapped: the kernel maps the pages around each one read as well, so a search over one
// table of a large file made most of the file part of the program's memory.
constexpr int pageCacheKibibytes = 12 * 1024;
constexpr qint64 memoryMapBytes = 0;
// A full cache is emptied as a whole instead of losing its oldest entry: the 257th different text
// clears the 256 before it. Statements on loan at that moment live on until their borrower returns
// them.
constexpr int statementCacheLimit = 256;

// Guards openFiles, which connections in different threads may change. The local static is made on
// first use, so it is ready whatever the order in which static objects start up.
QMutex& filesMutex()
{
    static QMutex mutex;
    return mutex;
}

// Canonical path to the number of registrations in this process, where a main file and an attached
// file count alike. Two connections on one file make 2, and the entry goes when the count is back
// at 0. Callers hold filesMutex while they use it.
QHash<QString, int>& openFiles()
{
    static QHash<QString, int> files;
    return files;
}

// One spelling per file, with symbolic links and ".." resolved, so that two ways of writing a path
// meet in one entry of openFiles. Qt gives an empty canonical path for a file that does not exist;
// the absolute path then stands in.
QString canonicalPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// Stored statements may only read: no writes, no ATTACH, no PRAGMA, no schema changes.
int readOnlyAuthorizer(void*, int action, const char*, const char*, const char*, const char*)
{
    // SQLite calls this while it compiles a statement, once per action the statement needs. One
    // denied action makes the whole preparation fail, so nothing of the statement runs.
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

// A quick look that spares prepare a second compilation for the usual endings, such as ";" and a
// line break. A comment in the tail gives false here and is left to that second compilation. A
// null tail counts as empty.
bool onlySeparatorsLeft(const char* tail)
{
    for (; tail && *tail; ++tail) {
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n')
            return false;
    }
    return true;
}

// Compares just the first word after leading white space, letter case aside. execute uses the
// answer to decide whether what it remembers of the schema still holds.
bool changesSchema(const char* sql)
{
    while (*sql == ' ' || *sql == '\t' || *sql == '\r' || *sql == '\n')
        ++sql;
    for (const char* keyword : {"CREATE", "DROP", "ALTER", "ATTACH", "DETACH"}) {
        if (qstrnicmp(sql, keyword, qstrlen(keyword)) == 0)
            return true;
    }
    return false;
}

// The schema script is split once per process and keeps its order, so a statement that needs an
// earlier one still comes after it in the lists made from here.
const QStringList& userSchemaStatements()
{
    static const QStringList statements =
        SqlScript::statements(QString::fromUtf8(UserSchema::script));
    return statements;
}

// The statements of the user schema that `pattern` matches, each with the names its groups
// capture, folded.
QList<std::pair<QStringList, QString>> matchingStatements(const char* pattern)
{
    // No option for letter case is set, so the keywords of the script must be in upper case to
    // match. For the table pattern, "CREATE TABLE IF NOT EXISTS Recipes (...)" gives the names
    // {"recipes"} and the statement as it stands.
    const QRegularExpression expression(QString::fromLatin1(pattern));
    QList<std::pair<QStringList, QString>> list;
    for (const QString& sql : userSchemaStatements()) {
        const QRegularExpressionMatch match = expression.match(sql);
        if (!match.hasMatch())
            continue;
        QStringList names;
        for (int group = 1; group <= expression.captureCount(); ++group)
            names.append(match.captured(group).toCaseFolded());
        list.append({names, sql});
    }
    return list;
}

// One table of the user schema: its name and the statement that makes it.
struct SchemaTable
{
    QString name;
    QString sql;
};

const QList<SchemaTable>& schemaTables()
{
    static const QList<SchemaTable> tables = [] {
        QList<SchemaTable> list;
        for (const auto& [names, sql] :
             matchingStatements(R"(^CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+))"))
            list.append({names.at(0), sql});
        return list;
    }();
    return tables;
}

// One index of the user schema: its name, its table and the statement that makes it.
struct SchemaIndex
{
    QString name;
    QString table;
    QString sql;
};

// Group 1 is the index and group 2 its table: "CREATE UNIQUE INDEX a ON B (c)" gives "a" and "b".
// The table's name lets addMissingIndexes pass over an index whose table the file lacks.
const QList<SchemaIndex>& schemaIndexes()
{
    static const QList<SchemaIndex> indexes = [] {
        QList<SchemaIndex> list;
        for (const auto& [names, sql] : matchingStatements(
                 R"(CREATE\s+(?:UNIQUE\s+)?INDEX\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+)\s+ON\s+(\w+))"))
            list.append({names.at(0), names.at(1), sql});
        return list;
    }();
    return indexes;
}

// One column added to a table of the user schema since the first files were made.
struct SchemaColumn
{
    QString table;
    QString column;
    QString sql;
};

// Group 1 is the table and group 2 the new column, both folded, which is why addMissingColumns
// compares them with lower(name) from the file.
const QList<SchemaColumn>& schemaColumns()
{
    static const QList<SchemaColumn> columns = [] {
        QList<SchemaColumn> list;
        for (const auto& [names, sql] :
             matchingStatements(R"(^ALTER\s+TABLE\s+(\w+)\s+ADD\s+COLUMN\s+(\w+))"))
            list.append({names.at(0), names.at(1), sql});
        return list;
    }();
    return columns;
}

// One view of the user schema: its name and the statement that makes it.
struct SchemaView
{
    QString name;
    QString sql;
};

const QList<SchemaView>& schemaViews()
{
    static const QList<SchemaView> views = [] {
        QList<SchemaView> list;
        for (const auto& [names, sql] :
             matchingStatements(R"(^CREATE\s+VIEW\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+))"))
            list.append({names.at(0), sql});
        return list;
    }();
    return views;
}

} // namespace

namespace {

// One shared text per folded column name, so that the row routines compare the names of a
// table's rows and of its statements by their text's address before their letters.
QString sharedKey(const QString& key)
{
    // Inserting a text that is already in the set gives back the one held there, so equal keys
    // share one buffer. The set is per thread and needs no lock. Emptying it leaves keys handed
    // out before valid, since QString counts its references; later keys merely get a new address.
    thread_local QSet<QString> keys;
    // Sharing only saves time: statements of many made-up column names start afresh.
    if (keys.size() >= 4096)
        keys.clear();
    return *keys.insert(key);
}

QString columnText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

// Letter case is folded as it was when the positions were filled. For a name that occurs twice
// this is the first column, and -1 means that there is none.
int ResultColumns::positionOf(const QString& name) const
{
    return positions.value(name.toCaseFolded(), -1);
}

// A prepared statement the cache can lend to one borrower at a time. The cache owns the entry
// until clear marks it orphaned; from then on the Statement that borrowed it must finalize and
// delete it. The column descriptions stay with the entry, so the next borrower need not build them
// again.
struct Connection::Statement::CacheEntry
{
    sqlite3_stmt* statement = nullptr;
    bool inUse = false;
    bool orphaned = false; // dropped from the cache while on loan: finalized on return
    std::unique_ptr<ResultColumns> columns;
};

// Prepared statements by their SQL as the caller wrote it, before any translation from Jet's
// dialect. Emptying the cache does not disturb a statement in use: its entry is only marked, and
// the borrower disposes of it.
struct Connection::StatementCache
{
    QHash<QString, Statement::CacheEntry*> entries;

    ~StatementCache() { clear(); }

    void clear()
    {
        for (Statement::CacheEntry* entry : std::as_const(entries)) {
            // A borrower still holds a pointer to this entry and may be between two rows.
            // Finalizing it here would leave that pointer dangling, so the entry changes owner
            // instead.
            if (entry->inUse) {
                entry->orphaned = true;
            } else {
                sqlite3_finalize(entry->statement);
                delete entry;
            }
        }
        entries.clear();
    }
};

// With an entry the statement is on loan from the cache; without one this object owns it outright.
// release tells the two apart by that pointer.
Connection::Statement::Statement(sqlite3_stmt* statement, CacheEntry* entry)
    : m_statement(statement), m_entry(entry)
{
}

Connection::Statement::Statement(Statement&& other) noexcept
    : m_statement(other.m_statement), m_entry(other.m_entry), m_columns(std::move(other.m_columns))
{
    // The source is emptied so that its destructor finds no statement and does not give the same
    // one back a second time.
    other.m_statement = nullptr;
    other.m_entry = nullptr;
}

Connection::Statement& Connection::Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The statement held so far is given back first. Callers use this to end a statement
        // early: assigning an empty Statement() resets or finalizes the old one on the spot,
        // without waiting for the end of the scope.
        release();
        m_statement = other.m_statement;
        m_entry = other.m_entry;
        m_columns = std::move(other.m_columns);
        other.m_statement = nullptr;
        other.m_entry = nullptr;
    }
    return *this;
}

Connection::Statement::~Statement()
{
    release();
}

// Gives the statement back to the cache or destroys it. Resetting ends its read, which could
// otherwise hold a lock on the file, and clearing the bindings keeps one caller's values from
// reaching the next. A second call does nothing, because the pointer is null by then.
void Connection::Statement::release()
{
    if (!m_statement)
        return;
    if (m_entry && !m_entry->orphaned) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_entry->inUse = false;
    } else {
        // Either no cache entry exists, and deleting the null pointer does nothing, or the cache
        // has given the entry up and this is its last owner.
        sqlite3_finalize(m_statement);
        delete m_entry;
    }
    m_statement = nullptr;
    m_entry = nullptr;
}

// Describes the result columns once and keeps the description in the cache entry, or in this
// object for an uncached statement. It is built again when the number of columns or SQLite's count
// of re-preparations differs from what was noted. The reference holds until then, or until the
// statement is disposed of.
const ResultColumns& Connection::Statement::columns()
{
    std::unique_ptr<ResultColumns>& columns = m_entry ? m_entry->columns : m_columns;
    const int count = sqlite3_column_count(m_statement);
    // Another connection's change of the schema shows only as a new preparation.
    const int prepared = sqlite3_stmt_status(m_statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (columns && columns->names.size() == count && columns->prepared == prepared)
        return *columns;
    columns = std::make_unique<ResultColumns>();
    columns->prepared = prepared;
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(m_statement, i));
        columns->names.append(name);
        columns->kinds.append(
            ColumnType::fromDeclaredType(sqlite3_column_decltype(m_statement, i)));
        // Database, table and origin are known only for a result that comes straight from a table
        // column. For an expression such as count(*) SQLite gives null, which becomes a null text
        // here.
        columns->databases.append(columnText(sqlite3_column_database_name(m_statement, i)));
        columns->tables.append(columnText(sqlite3_column_table_name(m_statement, i)));
        columns->origins.append(columnText(sqlite3_column_origin_name(m_statement, i)));
        const QString key = sharedKey(name.toCaseFolded());
        columns->keys.append(key);
        // In "SELECT a.id, b.id" both columns have the key "id": position 0 stays, the second is
        // not entered, and distinct turns false to say that a name alone does not tell the columns
        // apart.
        if (!columns->positions.contains(key))
            columns->positions.insert(key, i);
        else
            columns->distinct = false;
    }
    return *columns;
}

Connection::Connection() : m_cache(std::make_unique<StatementCache>()) {}

Connection::~Connection()
{
    Close();
}

QString Connection::quoteValue(const QString& value)
{
    // The reader trims a bare value and takes one that opens with a quote as quoted: such a
    // name ("'q'.box", "name.box ") goes in quotes so that it is read back as it stands.
    const bool opensWithQuote =
        value.startsWith(QLatin1Char('\'')) || value.startsWith(QLatin1Char('"'));
    const bool edgeSpace = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) && !opensWithQuote &&
        !edgeSpace)
        return value;
    // Quotes inside the value are doubled, the form valueOf turns back: a"b;c is written as
    // "a""b;c" and read as a"b;c again.
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Ends in a semicolon so that pieces can simply be strung together. The key is not quoted and must
// hold neither "=" nor ";".
QString Connection::piece(const QString& key, const QString& value)
{
    return key + QLatin1Char('=') + quoteValue(value) + QLatin1Char(';');
}

// Walks the string one key and value at a time and returns the first value whose key matches,
// letter case aside; a missing key gives a null text. In Provider=x;Data Source="a;b" the first
// turn reads Provider and goes on at position 11, the second finds the quote and returns a;b.
// Searching for the key directly could hit the same words inside another value.
QString Connection::valueOf(const QString& connectionString, const QString& key)
{
    int position = 0;
    const int size = connectionString.size();
    while (position < size) {
        const int equals = connectionString.indexOf(QLatin1Char('='), position);
        if (equals < 0)
            break;
        const QString name = connectionString.mid(position, equals - position).trimmed();
        int cursor = equals + 1;
        while (cursor < size && connectionString.at(cursor) == QLatin1Char(' '))
            ++cursor;
        QString value;
        if (cursor < size && (connectionString.at(cursor) == QLatin1Char('"') ||
                              connectionString.at(cursor) == QLatin1Char('\''))) {
            const QChar quote = connectionString.at(cursor++);
            while (cursor < size) {
                if (connectionString.at(cursor) == quote) {
                    // Two quotes in a row stand for one quote of the value; a single one closes
                    // it. If the closing quote is missing, the rest of the string is the value.
                    if (cursor + 1 < size && connectionString.at(cursor + 1) == quote) {
                        value += quote;
                        cursor += 2;
                        continue;
                    }
                    ++cursor;
                    break;
                }
                value += connectionString.at(cursor++);
            }
            // Whatever stands between the closing quote and the next semicolon belongs to no value
            // and is skipped.
            const int end = connectionString.indexOf(QLatin1Char(';'), cursor);
            position = end < 0 ? size : end + 1;
        } else {
            const int end = connectionString.indexOf(QLatin1Char(';'), cursor);
            value = connectionString.mid(cursor, end < 0 ? -1 : end - cursor).trimmed();
            position = end < 0 ? size : end + 1;
        }
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QString();
}

namespace {

// Whether a statement of one bound text gives a row on the file at `path`, read without
// changing a byte of it.
bool givesRow(const QString& path, const char* sql, const QString& parameter)
{
    // The 16 bytes are the 15 characters of SQLite's signature and the zero after them. A file
    // that is too short or of another kind is turned away before SQLite is asked. Every later
    // failure also ends in false, so callers cannot tell an unreadable file from one without the
    // row.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3", 16))
        return false;
    file.close();
    // Immutable: SQLite neither locks nor reads or writes a journal, so the file and the files
    // beside it stay exactly as they are.
    const QString uri =
        QStringLiteral("file:") +
        QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/")) +
        QStringLiteral("?mode=ro&immutable=1");
    sqlite3* database = nullptr;
    bool found = false;
    if (sqlite3_open_v2(uri.toUtf8().constData(), &database,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK) {
            const QByteArray text = parameter.toUtf8();
            sqlite3_bind_text(statement, 1, text.constData(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
            found = sqlite3_step(statement) == SQLITE_ROW;
        }
        sqlite3_finalize(statement);
    }
    // SQLite can hand out a handle even when opening fails, so it is closed on every path. Closing
    // or finalizing null does nothing.
    sqlite3_close_v2(database);
    return found;
}

} // namespace

bool Connection::holdsTable(const QString& path, const QString& table)
{
    return givesRow(path,
                    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                    table);
}

// Decides from the file's bytes whether Open may go on. A non-zero application id settles the
// matter either way; with 0, the file must have a table "id" with both a guid and a version
// column. Anything shorter than SQLite's 100-byte header is refused, an empty file included.
bool Connection::isOwnDatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    file.close();
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3", 16)))
        return false;
    // The header's application id, at offset 68, most significant byte first.
    const quint32 id = qFromBigEndian<quint32>(header.constData() + 68);
    if (id != 0)
        return id == quint32(applicationId);
    // Files made before the id was written carry our identity table.
    return givesRow(path,
                    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE "
                    "NOCASE AND (SELECT count(*) FROM pragma_table_info(sqlite_master.name) "
                    "WHERE lower(name) IN ('guid', 'version')) = 2",
                    QStringLiteral("id"));
}

void Connection::setConnectionString(const QString& connectionString)
{
    m_connectionString = connectionString;
}

void Connection::Open(const QString& connectionString)
{
    m_connectionString = connectionString;
    if (m_database)
        return;
    const QString dataSource =
        Platform::Paths::toInternal(valueOf(connectionString, QStringLiteral("Data Source")));
    const QFileInfo file(dataSource);
    if (dataSource.isEmpty() || !file.isFile()) {
        failWith(DatabaseErrors::unspecified, QStringLiteral("HY000"),
                 QStringLiteral("Could not find file '%1'.").arg(dataSource));
    }
    // Refused before SQLite opens it: opening switches the journal mode and adds indexes.
    if (!isOwnDatabase(dataSource)) {
        failWith(DatabaseErrors::unspecified, QStringLiteral("HY000"),
                 QStringLiteral("Unrecognized database format '%1'.").arg(dataSource));
    }
    m_fileName = file.absoluteFilePath();
    sqlite3* database = nullptr;
    // Without the create flag SQLite cannot make a new empty file if this one vanishes meanwhile.
    // The URI flag also holds for later ATTACH statements, and attachLinks relies on it. With
    // NOMUTEX SQLite does no locking of its own, so two threads must not use this connection at
    // the same time.
    const int opened =
        sqlite3_open_v2(QFile::encodeName(m_fileName).constData(), &database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (opened != SQLITE_OK) {
        // The message belongs to the handle and has to be copied before the handle is closed.
        // Without a handle the general text for the result code is used.
        const QString message = database ? QString::fromUtf8(sqlite3_errmsg(database))
                                         : QString::fromUtf8(sqlite3_errstr(opened));
        sqlite3_close_v2(database);
        ProviderError provider;
        const KvError error = DatabaseErrors::fromSqlite(opened, message, &provider);
        m_errors = {provider};
        throw error;
    }
    m_database = database;
    m_localDates.clear();
    sqlite3_busy_timeout(m_database, busyTimeoutMilliseconds);
    // Both hooks receive this object's address, so the object has to stay where it is as long as
    // the database is open. They feed the counts that writeMark hands out.
    sqlite3_update_hook(m_database, &Connection::rowWritten, this);
    sqlite3_rollback_hook(m_database, &Connection::rolledBack, this);
    JetSql::registerFunctions(m_database);
    try {
        // SQLite reads the file lazily: a file that is no database, or one held locked by
        // another program, shows here.
        execute(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, false, Dialect::Native);
        // A file in write-ahead mode is switched back to a rollback journal, in which one
        // transaction over several attached files is atomic as a whole; in write-ahead mode it is
        // atomic only for each file.
        Statement journal = prepare(QStringLiteral("PRAGMA main.journal_mode"), false, Check::None,
                                    Dialect::Native);
        if (step(journal.get()) == SQLITE_ROW &&
            qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0)), "wal") ==
                0) {
            // The journal mode cannot change while a statement of this connection is still
            // reading, so the query that found "wal" has to end first.
            journal = Statement();
            execute(QStringLiteral("PRAGMA main.journal_mode=DELETE"), {}, false, Dialect::Native);
        }
        // After one row the query is still active. It is ended here for the files that were not in
        // write-ahead mode, so that no open read is carried into the statements below.
        journal = Statement();
        // A negative size is in kibibytes, a positive one would be a number of pages: 12 * 1024
        // gives -12288, or 12 MB whatever the file's page size.
        execute(QStringLiteral("PRAGMA cache_size = -%1").arg(pageCacheKibibytes), {}, false,
                Dialect::Native);
        execute(QStringLiteral("PRAGMA mmap_size = %1").arg(memoryMapBytes), {}, false,
                Dialect::Native);
        execute(QStringLiteral("PRAGMA temp_store = MEMORY"), {}, false, Dialect::Native);
    } catch (...) {
        Close();
        throw;
    }
    // Registered only once the file has proved readable, so a failed Open leaves no count behind.
    // It has to come before the links: detachLinks takes the first registered file for the main
    // one.
    registerFile(m_fileName);
    const bool madeByTheProgram = writableFileOfTheProgram();
    // The program's other files (common, glossary, standard) have schemas of their own: only a
    // user database, which holds the recipes, gets the user schema's new tables and views.
    QSet<QString> tables = namesInFile("table");
    // Both conditions matter: the identity row shows that the tables are the program's own, and
    // "recipes" tells a user database from the program's other files. The set of names is passed
    // on because addMissingTables adds to it and addMissingIndexes reads it.
    const bool userDatabase = madeByTheProgram && tables.contains(QStringLiteral("recipes"));
    if (userDatabase)
        addMissingTables(tables);
    if (madeByTheProgram)
        addMissingColumns();
    addMissingIndexes(tables);
    if (madeByTheProgram)
        replaceChangedViews(userDatabase);
    attachLinks();
}

// The indexes of the user schema that a file made by an older build lacks are made when the
// file is opened writable and holds their tables (`tables`, the file's); one that cannot be
// made (a table of another shape, a file locked by another program) is left for the next open.
void Connection::addMissingIndexes(const QSet<QString>& tables)
{
    // SQLite answers 1 for a file it can only read and -1 for an unknown name; in both cases
    // nothing is added.
    if (sqlite3_db_readonly(m_database, "main") != 0)
        return;
    // A failure inside a guarded step puts its error into m_errors. The list is saved and put back
    // so that a step passed over on purpose does not look like an error of the Open call. The
    // other upgrade steps do the same.
    const QList<ProviderError> errors = m_errors;
    const QSet<QString> indexes = namesInFile("index");
    for (const SchemaIndex& index : schemaIndexes()) {
        if (indexes.contains(index.name) || !tables.contains(index.table))
            continue;
        Platform::guardLoadStep("add a missing index",
                                "an index that cannot be made is left for the next open",
                                [&] { execute(index.sql, {}, false, Dialect::Native); });
    }
    m_errors = errors;
}

// The folded names of the file's tables or indexes (`type`); none when they cannot be read.
QSet<QString> Connection::namesInFile(const char* type)
{
    const QList<ProviderError> errors = m_errors;
    QSet<QString> names;
    Platform::guardLoadStep(
        "read the names of the file's tables or indexes",
        "without them nothing is added to the file; it opens as it is", [&] {
            // The type is put into the SQL as it stands, so it has to be a plain word such as
            // "table" or "index", not text from outside.
            Statement read =
                prepare(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = '%1'")
                            .arg(QLatin1String(type)),
                        false, Check::None, Dialect::Native);
            while (step(read.get()) == SQLITE_ROW)
                names.insert(
                    ColumnType::read(read.get(), 0, ColumnType::Text).toString().toCaseFolded());
        });
    m_errors = errors;
    return names;
}

// Tables added to the user schema since a file was made are made in it, empty, before the
// columns, indexes and views that name them, and join the file's `tables`. One that cannot be
// made is left for the next open.
void Connection::addMissingTables(QSet<QString>& tables)
{
    const QList<ProviderError> errors = m_errors;
    for (const SchemaTable& table : schemaTables()) {
        if (tables.contains(table.name))
            continue;
        Platform::guardLoadStep("add a table a file made by an older build lacks",
                                "a table that cannot be made is left for the next open", [&] {
                                    execute(table.sql, {}, false, Dialect::Native);
                                    // Entered after the statement has succeeded: a table that
                                    // could not be made stays out of the set, and
                                    // addMissingIndexes then passes over its indexes.
                                    tables.insert(table.name);
                                });
    }
    m_errors = errors;
}

// Columns added to the user schema since a file was made are added to the file's tables, before
// the indexes and views that may name them. A column that cannot be added is left for the next
// open.
void Connection::addMissingColumns()
{
    const QList<ProviderError> errors = m_errors;
    for (const SchemaColumn& column : schemaColumns()) {
        Platform::guardLoadStep(
            "add a column a file made by an older build lacks",
            "a column that cannot be added is left for the next open", [&] {
                Statement names =
                    prepare(QStringLiteral("SELECT lower(name) FROM pragma_table_info(?, 'main')"),
                            false, Check::None, Dialect::Native);
                const QByteArray table = column.table.toUtf8();
                sqlite3_bind_text(names.get(), 1, table.constData(), table.size(),
                                  SQLITE_TRANSIENT);
                QSet<QString> present;
                while (step(names.get()) == SQLITE_ROW)
                    present.insert(ColumnType::read(names.get(), 0, ColumnType::Text).toString());
                // No columns at all means that the file has no such table, and there is nothing to
                // alter. Otherwise the column is added only when its name is absent, since adding
                // it twice is an error in SQLite.
                if (!present.isEmpty() && !present.contains(column.column))
                    execute(column.sql, {}, false, Dialect::Native);
            });
    }
    m_errors = errors;
}

// A file opened writable whose identity row names a guid and a version: the program made it, so
// its tables and views are the schema's and may be brought up to this build's. A scratch file's
// tables and views of the same names are its own.
bool Connection::writableFileOfTheProgram()
{
    if (sqlite3_db_readonly(m_database, "main") != 0)
        return false;
    const QList<ProviderError> errors = m_errors;
    bool found = false;
    Platform::guardLoadStep(
        "read the file's identity row",
        "a file whose identity cannot be read keeps its columns and views as they are", [&] {
            // Asked first because the next query would not compile in a file without the table,
            // and that would be an error instead of a plain "no".
            Statement table = prepare(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE "
                                                     "type = 'table' AND name = 'id' COLLATE "
                                                     "NOCASE"),
                                      false, Check::None, Dialect::Native);
            if (step(table.get()) != SQLITE_ROW)
                return;
            // A null guid or version does not count: comparing null with '' gives null, which is
            // not true, so the row is left out.
            Statement row = prepare(QStringLiteral("SELECT 1 FROM main.id WHERE guid <> '' AND "
                                                   "version <> ''"),
                                    false, Check::None, Dialect::Native);
            found = step(row.get()) == SQLITE_ROW;
        });
    m_errors = errors;
    return found;
}

// A view of the user schema that a file made by an older build holds in another form is made
// again as this build knows it, so that lists reading columns added since find them; with
// `makeMissing` (a user database, whose tables are the schema's) a view it lacks is made too.
// Views hold no data. One that cannot be made keeps the file's own form (the drop is undone with
// it).
void Connection::replaceChangedViews(bool makeMissing)
{
    const QList<ProviderError> errors = m_errors;
    QHash<QString, QString> fileViews;
    // Reads each view's name, folded, with the SQL the file keeps for it. The text is what tells
    // an outdated view from a current one, as files carry no number for the form of a view.
    const auto readViews = [&] {
        Statement names =
            prepare(QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'view'"),
                    false, Check::None, Dialect::Native);
        while (step(names.get()) == SQLITE_ROW)
            fileViews.insert(
                ColumnType::read(names.get(), 0, ColumnType::Text).toString().toCaseFolded(),
                ColumnType::read(names.get(), 1, ColumnType::Text).toString().trimmed());
    };
    Platform::guardLoadStep("read the file's views",
                            "without them no view is made again; the file opens as it is",
                            readViews);
    for (const SchemaView& view : schemaViews()) {
        const auto found = fileViews.constFind(view.name);
        // Skips in two cases: the file lacks the view and missing ones are not wanted, or it has
        // the view with exactly the text of the script. The comparison is letter by letter, so a
        // change in spacing alone also makes the view again.
        if (found == fileViews.constEnd() ? !makeMissing : *found == view.sql)
            continue;
        Platform::guardLoadStep(
            "make a view as this build knows it",
            "a view that cannot be made keeps the file's own form", [&] {
                // Drop and create have to succeed together, or a failing create would leave the
                // file without the view. Outside a transaction the savepoint opens one, and its
                // release commits it.
                execute(QStringLiteral("SAVEPOINT pantrio_view"), {}, false, Dialect::Native);
                try {
                    if (found != fileViews.constEnd())
                        execute(QStringLiteral("DROP VIEW main.\"%1\"").arg(view.name), {}, false,
                                Dialect::Native);
                    execute(view.sql, {}, false, Dialect::Native);
                } catch (...) {
                    execute(QStringLiteral("ROLLBACK TO pantrio_view"), {}, false, Dialect::Native);
                    // Rolling back to a savepoint leaves it on the stack. Without this release the
                    // transaction it opened would stay open and hold its lock on the file.
                    execute(QStringLiteral("RELEASE pantrio_view"), {}, false, Dialect::Native);
                    throw;
                }
                execute(QStringLiteral("RELEASE pantrio_view"), {}, false, Dialect::Native);
            });
    }
    m_errors = errors;
}

void Connection::Close()
{
    if (!m_database)
        return;
    // Cached statements go before the handle. One still on loan becomes orphaned; sqlite3_close_v2
    // accepts that and frees the database when the last statement is finalized.
    m_cache->clear();
    sqlite3_close_v2(m_database);
    m_database = nullptr;
    unregisterFiles();
    m_tables.clear();
    m_lastTable.reset();
    m_writeTargets.clear();
    m_aliases.clear();
    m_temporaryViews.clear();
    // An open transaction ends with the handle, so the counts start again at nothing. Had they
    // been kept, the next Open would begin inside a transaction that no longer exists.
    m_transactionLevel = 0;
    m_transactionFailed = false;
    m_nestedParts.clear();
    m_transactionNumber = 0;
    m_rowWrites.clear();
}

int Connection::State() const
{
    return m_database ? adStateOpen : adStateClosed;
}

// Turns the last SQLite error into a KvError and throws it; it does not return. The message is
// read from the handle, so no other SQLite call may come between the failure and this one.
// m_errors then holds this one error in place of any before it.
void Connection::fail(int resultCode)
{
    const QString message = m_database ? QString::fromUtf8(sqlite3_errmsg(m_database)) : QString();
    ProviderError provider;
    const KvError error = DatabaseErrors::fromSqlite(resultCode, message, &provider);
    m_errors = {provider};
    throw error;
}

// Raises an error that this class found itself, with a number, state and text of its own, in the
// same way as one from SQLite: m_errors is replaced and the KvError thrown.
void Connection::failWith(qint32 number, const QString& sqlState, const QString& message)
{
    ProviderError provider;
    const KvError error = DatabaseErrors::provider(number, sqlState, message, &provider);
    m_errors = {provider};
    throw error;
}

// Gives a statement ready to be bound, from the cache when its text is there and not on loan.
// Otherwise the text is translated if it is in Jet's dialect, compiled and checked to be exactly
// one statement. The result gives itself back when it goes out of scope. Throws when the
// connection is closed.
Connection::Statement Connection::prepare(const QString& sql, bool cached, Check check,
                                          Dialect dialect)
{
    if (!m_database)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
    Statement::CacheEntry* existing = nullptr;
    if (cached) {
        // The same SQL may be needed again while an outer loop still steps through it. Lending the
        // entry twice would move the outer loop's position, so the second user gets a statement of
        // its own, which stays uncached.
        existing = m_cache->entries.value(sql);
        if (existing && !existing->inUse) {
            existing->inUse = true;
            return Statement(existing->statement, existing);
        }
    }
    const QByteArray text = (dialect == Dialect::Jet ? JetSql::translate(sql) : sql).toUtf8();
    // The authorizer belongs to the whole connection, not to one statement. It is set just for
    // this compilation and removed before any of the errors below is thrown, or later writes would
    // be denied as well.
    if (check == Check::SingleReadOnly)
        sqlite3_set_authorizer(m_database, readOnlyAuthorizer, nullptr);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int prepared =
        sqlite3_prepare_v3(m_database, text.constData(), static_cast<int>(text.size()),
                           cached ? SQLITE_PREPARE_PERSISTENT : 0, &statement, &tail);
    bool trailingStatement = false;
    if (prepared == SQLITE_OK && statement && !onlySeparatorsLeft(tail)) {
        // Only one statement runs per call; anything but a comment after it is refused.
        sqlite3_stmt* second = nullptr;
        // Compiling the rest shows what it is. For "SELECT 1; -- note" SQLite reports success and
        // no statement, which is accepted. For "SELECT 1; SELECT 2" it gives a second statement,
        // and for stray words an error; both are refused.
        const int next = sqlite3_prepare_v2(m_database, tail, -1, &second, nullptr);
        trailingStatement = next != SQLITE_OK || second != nullptr;
        sqlite3_finalize(second);
    }
    if (check == Check::SingleReadOnly)
        sqlite3_set_authorizer(m_database, nullptr, nullptr);
    if (prepared != SQLITE_OK)
        fail(prepared);
    // SQLite reports success without a statement for an empty text or one of comments alone.
    if (!statement) {
        failWith(DatabaseErrors::syntaxError, QStringLiteral("42000"),
                 QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', "
                                "'PROCEDURE', 'SELECT', or 'UPDATE'."));
    }
    if (trailingStatement) {
        // No Statement object owns the pointer yet, so it has to be finalized by hand before
        // throwing. The same holds for the check that follows.
        sqlite3_finalize(statement);
        failWith(DatabaseErrors::syntaxError, QStringLiteral("42000"),
                 QStringLiteral("Characters found after end of SQL statement."));
    }
    if (check == Check::SingleReadOnly && !sqlite3_stmt_readonly(statement)) {
        sqlite3_finalize(statement);
        failWith(DatabaseErrors::unspecified, QStringLiteral("HY000"),
                 QStringLiteral("Only a single statement that reads data can run here."));
    }
    // Also taken when the text is cached but on loan: entering a second entry under the same key
    // would overwrite the first and leave nobody to free it.
    if (!cached || existing)
        return Statement(statement, nullptr);
    if (m_cache->entries.size() >= statementCacheLimit)
        m_cache->clear();
    auto* entry = new Statement::CacheEntry;
    entry->statement = statement;
    entry->inUse = true;
    m_cache->entries.insert(sql, entry);
    return Statement(statement, entry);
}

void Connection::bindAll(sqlite3_stmt* statement, const QVariantList& parameters)
{
    bindAll(statement, parameters.constData(), parameters.size());
}

// SQLite numbers parameters from 1, so parameters[0] goes to index 1. A value too many is an
// error; parameters left without a value stay null.
void Connection::bindAll(sqlite3_stmt* statement, const QVariant* parameters, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        const int bound = ColumnType::bind(statement, int(i) + 1, parameters[i]);
        if (bound != SQLITE_OK)
            fail(bound);
    }
}

// Advances a statement and throws for anything but a row or the end, so callers can loop on
// SQLITE_ROW and take any other return as the end of the data.
int Connection::step(sqlite3_stmt* statement)
{
    // A rollback to a savepoint has no hook of its own: its statement is counted here.
    if (const char* text = sqlite3_sql(statement)) {
        while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')
            ++text;
        // The test of the first letter keeps the cost low, as this runs for each row read. A plain
        // ROLLBACK is counted here and in the hook too; the number shows that something was
        // undone, not how often.
        if ((*text == 'R' || *text == 'r') && qstrnicmp(text, "ROLLBACK", 8) == 0)
            ++m_rollbacks;
    }
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(result);
    return result;
}

void Connection::execute(const QString& sql, const QVariantList& parameters, bool cached,
                         Dialect dialect)
{
    execute(sql, parameters.constData(), parameters.size(), cached, dialect);
}

// Runs the statement to its end and discards its rows. Stopping at the first row could leave a
// statement that both writes and returns rows unfinished.
void Connection::execute(const QString& sql, const QVariant* parameters, qsizetype count,
                         bool cached, Dialect dialect)
{
    Statement statement = prepare(sql, cached, Check::None, dialect);
    bindAll(statement.get(), parameters, count);
    while (step(statement.get()) == SQLITE_ROW) {
    }
    if (!sqlite3_stmt_readonly(statement.get()) && changesSchema(sqlite3_sql(statement.get()))) {
        // Given back before the caches are emptied, so that schemaChanged can finalize a cached
        // statement directly instead of orphaning it.
        statement = Statement();
        schemaChanged();
    }
}

// Goes through the cache because its texts, such as BEGIN, COMMIT and the savepoint statements,
// come back again and again.
void Connection::executeInternal(const QString& sql)
{
    execute(sql, {}, true);
}

int Connection::changes() const
{
    return m_database ? sqlite3_changes(m_database) : 0;
}

qint64 Connection::lastInsertRowId() const
{
    return m_database ? sqlite3_last_insert_rowid(m_database) : 0;
}

// Notes how many writes to `table` the hook has counted in the current transaction, and starts
// watching the table at its first call. Two marks that agree in transaction, rollbacks and rows
// say that the hook reported no write to it in between. Outside a transaction the mark comes back
// as constructed, without a transaction number.
Connection::WriteMark Connection::writeMark(const QString& table)
{
    WriteMark mark;
    if (!m_database || m_transactionLevel == 0 || sqlite3_get_autocommit(m_database))
        return mark;
    const auto known =
        std::find_if(m_rowWrites.cbegin(), m_rowWrites.cend(),
                     [&table](const WatchedTable& watched) { return watched.name == table; });
    if (known != m_rowWrites.cend()) {
        mark.rows = known->rows;
    } else {
        // The hook compares names as SQLite does, letter case aside only for ASCII: another
        // name is never watched, and its marks are never valid.
        const bool ascii =
            std::all_of(table.cbegin(), table.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii || table.isEmpty())
            return mark;
        m_rowWrites.append(WatchedTable{table, table.toLatin1(), 0});
    }
    mark.transaction = m_transactionNumber;
    mark.rollbacks = m_rollbacks;
    return mark;
}

// SQLite calls this for a row inserted, updated or deleted, in the middle of running the
// statement, so it must not use the database itself. The file's name is ignored: a write to a
// table of the same name in a linked file counts as well.
void Connection::rowWritten(void* connection, int, const char*, const char* table, qint64)
{
    for (WatchedTable& watched : static_cast<Connection*>(connection)->m_rowWrites) {
        if (qstricmp(watched.latin1.constData(), table) == 0)
            ++watched.rows;
    }
}

// Called for a whole transaction that is rolled back, also when SQLite does so by itself after an
// error.
void Connection::rolledBack(void* connection)
{
    ++static_cast<Connection*>(connection)->m_rollbacks;
}

// The number is the level at which the part began. A part begun at level 1 makes kvsavepoint1 and
// raises the level to 2, so its end has to ask for level - 1 to get the same name.
QString Connection::savepointName(int level) const
{
    return QStringLiteral("kvsavepoint") + QString::number(level);
}

void Connection::beginTransaction()
{
    beginPart(false, QStringLiteral("BEGIN"));
}

void Connection::beginImmediateTransaction()
{
    // BEGIN IMMEDIATE takes the write lock of every attached file, so a save here would keep
    // every other program from saving while it lasts, and each commit would span several files.
    // A write to the main file that changes nothing takes its lock alone.
    const QString lockMain =
        m_transactionLevel == 0 && !m_aliases.isEmpty() ? mainWriteLockStatement() : QString();
    if (lockMain.isEmpty()) {
        beginPart(false, QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    beginPart(false, QStringLiteral("BEGIN"));
    try {
        execute(lockMain, {}, true, Dialect::Native);
    } catch (const KvError&) {
        // BEGIN has already succeeded, so a failed lock would leave a transaction open that the
        // caller believes was not started. It is ended here, and the counts are reset even if the
        // rollback fails.
        Platform::guardCommand("roll back a transaction that did not get its write lock",
                               "the transaction ends either way and the lock's failure is raised",
                               [&] { executeInternal(QStringLiteral("ROLLBACK")); });
        m_transactionLevel = 0;
        m_transactionFailed = false;
        m_nestedParts.clear();
        throw;
    }
}

// Builds, for example, DELETE FROM main."recipes" WHERE rowid = NULL, and keeps the text until
// schemaChanged clears it, since the table may be dropped. SQLite's own tables, virtual tables and
// those without a row id are left out because the statement would not work on them. Empty when no
// table fits.
QString Connection::mainWriteLockStatement()
{
    if (!m_mainWriteLock.isEmpty())
        return m_mainWriteLock;
    Statement statement = prepare(
        QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT "
                       "LIKE 'sqlite%' AND sql NOT LIKE 'CREATE VIRTUAL%' AND sql NOT LIKE "
                       "'%WITHOUT ROWID%' LIMIT 1"),
        false, Check::None, Dialect::Native);
    if (step(statement.get()) != SQLITE_ROW)
        return QString();
    const QString table = ColumnType::read(statement.get(), 0, ColumnType::Text).toString();
    // A row id equal to null: found by key, never a row, and never a scan of the table.
    m_mainWriteLock = QStringLiteral("DELETE FROM main.") + quoteIdentifier(table) +
                      QStringLiteral(" WHERE rowid = NULL");
    return m_mainWriteLock;
}

// Starts a part whose failure can be undone without failing the transaction around it. It has to
// end with commitContainedPart or rollbackContainedPart.
void Connection::beginContainedPart()
{
    beginPart(true, QStringLiteral("BEGIN"));
}

// Starts a transaction at level 0 and a nested part above it. While a transaction is open,
// m_nestedParts holds one entry less than m_transactionLevel, and the end of a part relies on
// that. Counts change only after the SQL has succeeded, so a failed BEGIN or SAVEPOINT leaves them
// as they were.
void Connection::beginPart(bool contained, const QString& outermostBegin)
{
    if (!m_database)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
    if (m_transactionLevel > 0 && sqlite3_get_autocommit(m_database)) {
        // SQLite ended the transaction by itself (an I/O error, for one): start afresh.
        m_transactionLevel = 0;
        m_transactionFailed = false;
        m_nestedParts.clear();
    }
    if (m_transactionLevel == 0) {
        executeInternal(outermostBegin);
        m_transactionFailed = false;
        m_nestedParts.clear();
        // Shared by the connections of the process, so no two transactions get the same number and
        // a mark cannot match another connection's. The first is 1; Close sets 0, which stands for
        // none.
        static std::atomic<quint64> transactions{0};
        m_transactionNumber = ++transactions;
    } else {
        NestedPart part{m_transactionFailed, contained, true};
        // An ordinary part goes without a savepoint when it lies directly in a contained part, or
        // in a part that has none. Example: contained A begins at level 1 and gets kvsavepoint1;
        // ordinary B inside it, at level 2, gets none; contained C inside B, at level 3, gets
        // kvsavepoint3.
        if (!contained && !m_nestedParts.isEmpty()) {
            const NestedPart& enclosing = m_nestedParts.constLast();
            part.savepoint = !enclosing.contained && enclosing.savepoint;
        }
        if (part.savepoint)
            executeInternal(QStringLiteral("SAVEPOINT ") + savepointName(m_transactionLevel));
        m_nestedParts.append(part);
    }
    ++m_transactionLevel;
}

// Ends the innermost part. A nested one merges its work into the part around it, and nothing
// reaches the file until the outermost commit. With no transaction open the call does nothing.
void Connection::commitTransaction()
{
    if (!m_database)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
    if (m_transactionLevel == 0)
        return;
    // SQLite has already ended the transaction and its work is gone, so the commit has to raise an
    // error. rollbackTransaction returns quietly in the same case, because what it was asked to do
    // has happened.
    if (sqlite3_get_autocommit(m_database)) {
        m_transactionLevel = 0;
        m_transactionFailed = false;
        m_nestedParts.clear();
        failWith(DatabaseErrors::unspecified, QStringLiteral("HY000"),
                 QStringLiteral("The transaction is no longer active."));
    }
    if (m_transactionLevel > 1) {
        if (m_nestedParts.isEmpty() || m_nestedParts.constLast().savepoint)
            executeInternal(QStringLiteral("RELEASE ") + savepointName(m_transactionLevel - 1));
        --m_transactionLevel;
        m_nestedParts.removeLast();
        return;
    }
    // Set when an ordinary nested part was rolled back or the transaction was marked as failed.
    // Saving the rest would store half of the work, so all of it is undone and the caller gets an
    // error.
    if (m_transactionFailed) {
        Platform::guardCommand("roll back a failed transaction",
                               "the transaction ends either way and its failure is raised next",
                               [&] { executeInternal(QStringLiteral("ROLLBACK")); });
        m_transactionLevel = 0;
        m_transactionFailed = false;
        failWith(DatabaseErrors::unspecified, QStringLiteral("HY000"),
                 QStringLiteral("The transaction was rolled back because a part of it "
                                "failed."));
    }
    // If COMMIT throws, for instance because another program holds the file, the level stays at 1,
    // so the caller can still try again or roll back.
    executeInternal(QStringLiteral("COMMIT"));
    m_transactionLevel = 0;
}

// Undoes the innermost part. Rolling back an ordinary nested part also marks the whole transaction
// as failed, so the outermost commit will refuse. rollbackContainedPart takes that mark away
// again.
void Connection::rollbackTransaction()
{
    if (!m_database)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
    if (m_transactionLevel == 0)
        return;
    if (sqlite3_get_autocommit(m_database)) {
        m_transactionLevel = 0;
        m_transactionFailed = false;
        m_nestedParts.clear();
        return;
    }
    if (m_transactionLevel > 1) {
        // A part without a savepoint keeps its work until the contained part it joined ends:
        // that one's commit fails and undoes it all.
        if (m_nestedParts.isEmpty() || m_nestedParts.constLast().savepoint) {
            const QString name = savepointName(m_transactionLevel - 1);
            // Going back to the savepoint undoes the work but keeps the savepoint; the release
            // that follows removes it, so that the name is free for the next part at this level.
            executeInternal(QStringLiteral("ROLLBACK TO ") + name);
            executeInternal(QStringLiteral("RELEASE ") + name);
        }
        --m_transactionLevel;
        m_nestedParts.removeLast();
        m_transactionFailed = true;
        return;
    }
    executeInternal(QStringLiteral("ROLLBACK"));
    m_transactionLevel = 0;
    m_transactionFailed = false;
}

// Like commitTransaction, but a failure inside the part ends with the part. When there is no
// nested part, it is the outermost commit.
void Connection::commitContainedPart()
{
    if (m_transactionLevel <= 1 || m_nestedParts.isEmpty()) {
        commitTransaction();
        return;
    }
    // A part of it failed: as an outermost commit would, undo it all and say so.
    if (m_transactionFailed && !m_nestedParts.last().failedBefore) {
        rollbackContainedPart();
        failWith(DatabaseErrors::unspecified, QStringLiteral("HY000"),
                 QStringLiteral("The transaction was rolled back because a part of it "
                                "failed."));
    }
    commitTransaction();
}

void Connection::rollbackContainedPart()
{
    if (m_transactionLevel <= 1 || m_nestedParts.isEmpty()) {
        rollbackTransaction();
        return;
    }
    // Everything the part did is undone, so the enclosing transaction is as it was before.
    const bool failedBefore = m_nestedParts.last().failedBefore;
    rollbackTransaction();
    // The rollback has just set the flag, and the earlier state is put back. The level is 0 here
    // if SQLite had ended the transaction by itself; then there is nothing left to restore.
    if (m_transactionLevel > 0)
        m_transactionFailed = failedBefore;
}

// Lets a caller doom the open transaction without ending it: the outermost commit will roll back
// and throw. Outside a transaction it has no effect.
void Connection::markTransactionFailed()
{
    if (m_transactionLevel > 0)
        m_transactionFailed = true;
}

// Column names, keys, kinds and write target of a table, looked up in three steps: the table asked
// for last, the exact spelling, then the folded name. "Recipes" and "RECIPES" thus share one
// description under three keys. The reference stays valid until schemaChanged or Close drops the
// descriptions.
const Connection::TableInfo& Connection::tableInfo(const QString& table)
{
    if (m_lastTable && table == m_lastTableName)
        return *m_lastTable;
    const auto exact = m_tables.constFind(table);
    if (exact != m_tables.constEnd()) {
        m_lastTableName = table;
        m_lastTable = exact.value();
        return *m_lastTable;
    }
    const QString key = table.toCaseFolded();
    std::shared_ptr<TableInfo> info = m_tables.value(key);
    if (!info) {
        // Compiled for its columns but not stepped, so no row is read. The name goes into the SQL
        // unquoted, and the table or view needs an id column.
        Statement statement =
            prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE id = -1"));
        const ResultColumns& columns = statement.columns();
        info = std::make_shared<TableInfo>();
        info->names = columns.names;
        info->keys = columns.keys;
        info->kinds = columns.kinds;
        // For a linked table known under a local name this is the attached table itself, so that
        // writes can go around the view. Any other table is its own target.
        info->writeTarget = m_writeTargets.value(key, table);
        m_tables.insert(key, info);
    }
    m_tables.insert(table, info);
    m_lastTableName = table;
    m_lastTable = info;
    return *info;
}

// Drops whatever was worked out from the old schema and raises the generation, by which others can
// notice the change. References from tableInfo end here; statements on loan stay usable.
void Connection::schemaChanged()
{
    ++m_schemaGeneration;
    m_mainWriteLock.clear();
    m_cache->clear();
    m_tables.clear();
    m_lastTable.reset();
}

// Looks in the main file alone, so a temporary view or an attached table of that name does not
// count.
bool Connection::hasMainTable(const QString& table)
{
    Statement statement = prepare(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE "
                                                 "type = 'table' AND name = ? COLLATE NOCASE"),
                                  true, Check::None, Dialect::Native);
    bindAll(statement.get(), {table});
    return step(statement.get()) == SQLITE_ROW;
}

// The rows of _links in row-id order, so that the files are attached in the same order each time;
// empty in a file without that table. All rows are read before any link is touched.
QList<LinkRow> Connection::links()
{
    QList<LinkRow> rows;
    if (!hasMainTable(QStringLiteral("_links")))
        return rows;
    Statement statement = prepare(QStringLiteral("SELECT local_name, remote_name, data_source "
                                                 "FROM main._links ORDER BY rowid"),
                                  false, Check::None, Dialect::Native);
    while (step(statement.get()) == SQLITE_ROW) {
        LinkRow row;
        row.localName = ColumnType::read(statement.get(), 0, ColumnType::Text).toString();
        row.remoteName = ColumnType::read(statement.get(), 1, ColumnType::Text).toString();
        row.dataSource = ColumnType::read(statement.get(), 2, ColumnType::Text).toString();
        rows.append(row);
    }
    return rows;
}

// Relative paths count from the folder of the main file, not from the program's working folder:
// with "/data/user.box" open, "common.box" becomes "/data/common.box". An empty source stays
// empty, and attachLinks then finds no file for it.
QString Connection::resolveDataSource(const QString& dataSource) const
{
    const QString path = Platform::Paths::toInternal(dataSource);
    if (path.isEmpty() || QFileInfo(path).isAbsolute())
        return QDir::cleanPath(path);
    return QDir::cleanPath(QFileInfo(m_fileName).absolutePath() + QLatin1Char('/') + path);
}

// Attaches afresh after the stored links have changed. The transaction check comes first, so that
// a refusal leaves the present links in place.
void Connection::refreshAttachments()
{
    requireNoTransaction();
    detachLinks();
    attachLinks();
}

// Works in two passes: the first attaches the files, the second makes views for the tables whose
// local name differs. A link that is missing, refused or unreadable is passed over, so the main
// file stays usable without it.
void Connection::attachLinks()
{
    QList<LinkRow> rows;
    try {
        rows = links();
    } catch (const KvError&) {
        return;
    }
    QHash<QString, QString> aliases; // resolved path -> alias
    for (const LinkRow& row : std::as_const(rows)) {
        const QString path = resolveDataSource(row.dataSource);
        // Several rows may name tables of one file, which is attached once. Rows whose file is not
        // there get no alias, and the second pass skips them for that reason.
        if (aliases.contains(path) || !QFileInfo(path).isFile())
            continue;
        if (!LinkPolicy::allows(path, m_fileName)) {
            DatabaseLog::write(QStringLiteral("Link refused: %1 names '%2', which is no reference "
                                              "file of this program")
                                   .arg(row.localName, row.dataSource));
            continue;
        }
        const QString alias = QStringLiteral("kvlink") + QString::number(m_aliases.size() + 1);
        // mode=rw: never create the file, whatever happens to it meanwhile.
        const QString uri = QStringLiteral("file:") +
                            QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) +
                            QStringLiteral("?mode=rw");
        try {
            // The URI can be bound, but the alias cannot; it goes into the text unquoted, being
            // made of letters and a number. A failed attempt adds nothing to m_aliases, so its
            // number is used again for the next file.
            execute(QStringLiteral("ATTACH DATABASE ? AS ") + alias, {uri}, false, Dialect::Native);
        } catch (const KvError&) {
            continue;
        }
        m_aliases.append(alias);
        aliases.insert(path, alias);
        registerFile(path);
    }
    for (const LinkRow& row : std::as_const(rows)) {
        const QString alias = aliases.value(resolveDataSource(row.dataSource));
        // With equal names no view is needed: SQLite looks for an unqualified name in the attached
        // files after the temporary and main schemas.
        if (alias.isEmpty() || row.localName.compare(row.remoteName, Qt::CaseInsensitive) == 0)
            continue;
        Platform::guardLoadStep("make the view of a link under its local name",
                                "a link whose view cannot be made is left out; the others are made",
                                [&] { createLinkView(alias, row); });
    }
    recreateViewsReadingLinks();
    schemaChanged();
}

// Makes the remote table usable under its local name: a temporary view to read it and triggers
// that pass writes on. The view must be temporary, because a view stored in the main file may not
// refer to another file. Temporary names are found first, so the view also hides a table of that
// name in the main file.
void Connection::createLinkView(const QString& alias, const LinkRow& link)
{
    QStringList columns;
    {
        Statement info = prepare(QStringLiteral("PRAGMA ") + quoteIdentifier(alias) +
                                     QStringLiteral(".table_info(") +
                                     quoteIdentifier(link.remoteName) + QLatin1Char(')'),
                                 false, Check::None, Dialect::Native);
        while (step(info.get()) == SQLITE_ROW)
            columns.append(ColumnType::read(info.get(), 1, ColumnType::Text).toString());
    }
    // table_info gives no rows, and no error, for a table that does not exist.
    if (columns.isEmpty())
        return;
    const QString local = quoteIdentifier(link.localName);
    const QString remote = quoteIdentifier(link.remoteName);
    const auto run = [this](const QString& sql) { execute(sql, {}, false, Dialect::Native); };
    run(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM %2.%3")
            .arg(local, quoteIdentifier(alias), remote));
    m_temporaryViews.append(link.localName);
    // Keyed by the folded name because tableInfo looks it up that way.
    m_writeTargets.insert(link.localName.toCaseFolded(),
                          quoteIdentifier(alias) + QLatin1Char('.') + remote);

    QStringList quoted;
    QStringList newValues;
    QStringList assignments;
    for (const QString& column : std::as_const(columns)) {
        quoted.append(quoteIdentifier(column));
        newValues.append(QStringLiteral("NEW.") + quoteIdentifier(column));
        assignments.append(quoteIdentifier(column) + QStringLiteral(" = NEW.") +
                           quoteIdentifier(column));
    }
    // Temporary triggers name their targets unqualified; SQLite finds the attached table.
    const QString triggerBase = link.localName + QStringLiteral("_kvlink_");
    // For the columns id and name the body reads INSERT INTO "units" ("id","name") VALUES
    // (NEW."id",NEW."name"). The texts go into a single arg call, which fills all markers in one
    // pass, so a "%2" inside a table's name is not taken for a marker.
    run(QStringLiteral("CREATE TEMP TRIGGER %1 INSTEAD OF INSERT ON %2 BEGIN INSERT INTO %3 "
                       "(%4) VALUES (%5); END")
            .arg(quoteIdentifier(triggerBase + QStringLiteral("insert")), local, remote,
                 quoted.join(QLatin1Char(',')), newValues.join(QLatin1Char(','))));
    // Updates and deletes find their row by id. Without such a column the view can be read and
    // inserted into, but SQLite refuses to change or delete its rows.
    if (!columns.contains(QStringLiteral("id"), Qt::CaseInsensitive))
        return;
    // The row is found by its old id, so a statement may also change the id itself.
    run(QStringLiteral("CREATE TEMP TRIGGER %1 INSTEAD OF UPDATE ON %2 BEGIN UPDATE %3 SET %4 "
                       "WHERE id = OLD.id; END")
            .arg(quoteIdentifier(triggerBase + QStringLiteral("update")), local, remote,
                 assignments.join(QLatin1Char(','))));
    run(QStringLiteral("CREATE TEMP TRIGGER %1 INSTEAD OF DELETE ON %2 BEGIN DELETE FROM %3 "
                       "WHERE id = OLD.id; END")
            .arg(quoteIdentifier(triggerBase + QStringLiteral("delete")), local, remote));
}

// Finds the file's own views that do not compile because they read linked tables, and makes them
// again as temporary views, which may read attached files. The stored views stay as they are.
void Connection::recreateViewsReadingLinks()
{
    if (m_aliases.isEmpty())
        return;
    QList<QPair<QString, QString>> views;
    {
        Statement statement = prepare(QStringLiteral("SELECT name, sql FROM main.sqlite_master "
                                                     "WHERE type = 'view'"),
                                      false, Check::None, Dialect::Native);
        while (step(statement.get()) == SQLITE_ROW) {
            views.append({ColumnType::read(statement.get(), 0, ColumnType::Text).toString(),
                          ColumnType::read(statement.get(), 1, ColumnType::Text).toString()});
        }
    }
    const QString prefix = QStringLiteral("CREATE VIEW ");
    QSet<QString> recreated;
    // Each view is made again at most once, as `recreated` remembers it, so the loop ends after a
    // pass that adds nothing.
    bool changed = true;
    // A view reading a view that reads links needs the same, so repeat until nothing moves.
    while (changed) {
        changed = false;
        for (const auto& [name, sql] : std::as_const(views)) {
            if (recreated.contains(name) || !sql.startsWith(prefix))
                continue;
            // A view over linked tables does not compile in the file itself: the sign that it
            // is to be made again over the links, no error to pass over.
            const QByteArray probe =
                (QStringLiteral("SELECT * FROM main.") + quoteIdentifier(name)).toUtf8();
            sqlite3_stmt* compiled = nullptr;
            // Compiled directly instead of through prepare, which would throw and put an error
            // into m_errors for an answer that is expected here.
            const bool readable = sqlite3_prepare_v2(m_database, probe.constData(), -1, &compiled,
                                                     nullptr) == SQLITE_OK;
            sqlite3_finalize(compiled);
            if (readable)
                continue;
            try {
                // Puts TEMP into the stored text: "CREATE VIEW a AS ..." becomes "CREATE TEMP VIEW
                // a AS ...". From then on the bare name finds the temporary view before the file's
                // own.
                execute(QStringLiteral("CREATE TEMP VIEW ") + sql.mid(prefix.size()), {}, false,
                        Dialect::Native);
            } catch (const KvError&) {
                continue;
            }
            recreated.insert(name);
            m_temporaryViews.append(name);
            changed = true;
        }
    }
}

// Takes the links down in the reverse order: the views that read them, then the cached statements,
// then the files. SQLite will not detach a file that a running statement still uses.
void Connection::detachLinks()
{
    if (!m_database)
        return;
    for (const QString& view : std::as_const(m_temporaryViews)) {
        Platform::guardCommand("drop a temporary view of the links",
                               "the connection is closing; the view goes with it", [&] {
                                   // The temp prefix matters: recreateViewsReadingLinks makes
                                   // views under the names of the file's own, and without the
                                   // prefix the stored one could be dropped. The triggers on a
                                   // view go with it.
                                   execute(QStringLiteral("DROP VIEW IF EXISTS temp.") +
                                               quoteIdentifier(view),
                                           {}, false, Dialect::Native);
                               });
    }
    m_temporaryViews.clear();
    m_writeTargets.clear();
    m_cache->clear();
    for (const QString& alias : std::as_const(m_aliases)) {
        Platform::guardCommand(
            "detach a linked file", "the connection is closing; the file is detached with it", [&] {
                execute(QStringLiteral("DETACH DATABASE ") + alias, {}, false, Dialect::Native);
            });
    }
    m_aliases.clear();
    // Open registers the main file before any link, so it is the first in the list. All
    // registrations are taken back and that one is made again.
    const QString main = m_registeredFiles.isEmpty() ? QString() : m_registeredFiles.first();
    unregisterFiles();
    if (!main.isEmpty())
        registerFile(main);
    schemaChanged();
}

void Connection::requireNoTransaction()
{
    // SQLite attaches and detaches files only outside transactions.
    if (m_database && !sqlite3_get_autocommit(m_database)) {
        failWith(DatabaseErrors::unspecified, QStringLiteral("HY000"),
                 QStringLiteral("Links cannot be changed while a transaction is open."));
    }
}

// Checks a link's target before it is used: the file must exist, open and hold a table or view of
// that name. It looks through a separate read-only handle, so neither this connection's
// attachments nor the other file change. Each of the three failures throws its own error.
void Connection::verifyLinkSource(const QString& path, const QString& remoteName)
{
    if (!QFileInfo(path).isFile()) {
        failWith(DatabaseErrors::unspecified, QStringLiteral("HY000"),
                 QStringLiteral("Could not find file '%1'.").arg(path));
    }
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &database,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(database, busyTimeoutMilliseconds);
        JetSql::registerFunctions(database);
        result = sqlite3_prepare_v2(database,
                                    "SELECT 1 FROM sqlite_master WHERE type IN ('table', "
                                    "'view') AND name = ? COLLATE NOCASE",
                                    -1, &statement, nullptr);
    }
    bool found = false;
    if (result == SQLITE_OK) {
        const QByteArray name = remoteName.toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()),
                          SQLITE_TRANSIENT);
        result = sqlite3_step(statement);
        found = result == SQLITE_ROW;
        // A row and no row are both an orderly end of the search and become SQLITE_OK; `found`
        // keeps the difference. What remains, such as a locked file, is raised as SQLite's error.
        if (result == SQLITE_ROW || result == SQLITE_DONE)
            result = SQLITE_OK;
    }
    // Read while the handle is still open, and before finalizing can change it.
    const QString message = database ? QString::fromUtf8(sqlite3_errmsg(database)) : QString();
    sqlite3_finalize(statement);
    sqlite3_close_v2(database);
    if (result != SQLITE_OK) {
        ProviderError provider;
        const KvError error = DatabaseErrors::fromSqlite(result, message, &provider);
        m_errors = {provider};
        throw error;
    }
    if (!found) {
        failWith(DatabaseErrors::noSuchTable, QStringLiteral("42S02"),
                 QStringLiteral("no such table: ") + remoteName);
    }
}

// The value as SQLite stores it, since a property has no declared kind to convert to. An invalid
// QVariant is returned both when the file has no _properties table and when the name is not in it.
QVariant Connection::storedProperty(const QString& name)
{
    if (!hasMainTable(QStringLiteral("_properties")))
        return QVariant();
    Statement statement = prepare(QStringLiteral("SELECT value FROM main._properties WHERE "
                                                 "name = ? COLLATE NOCASE"),
                                  true, Check::None, Dialect::Native);
    bindAll(statement.get(), {name});
    if (step(statement.get()) != SQLITE_ROW)
        return QVariant();
    return ColumnType::read(statement.get(), 0, ColumnType::Unknown);
}

// Adds one to the file's count and one entry to this connection's list, which unregisterFiles
// later takes back one by one. The path is resolved before the lock is taken, so other threads do
// not wait for the disk.
void Connection::registerFile(const QString& path)
{
    const QString canonical = canonicalPath(path);
    QMutexLocker lock(&filesMutex());
    ++openFiles()[canonical];
    m_registeredFiles.append(canonical);
}

void Connection::unregisterFiles()
{
    QMutexLocker lock(&filesMutex());
    for (const QString& file : std::as_const(m_registeredFiles)) {
        auto found = openFiles().find(file);
        // The entry is erased when its last user goes, so the table does not grow with files
        // opened long ago.
        if (found != openFiles().end() && --found.value() <= 0)
            openFiles().erase(found);
    }
    m_registeredFiles.clear();
}

// Knows just the connections of this process, as main file or as link; a file open in another
// program is not seen here.
bool Connection::isFileInUse(const QString& path)
{
    const QString canonical = canonicalPath(path);
    QMutexLocker lock(&filesMutex());
    return openFiles().value(canonical) > 0;
}

} // namespace KvADO
