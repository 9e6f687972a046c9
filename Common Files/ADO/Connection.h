#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>

#include "ColumnType.h"
#include "DatabaseErrors.h"
#include "LocalDates.h"

struct sqlite3;
struct sqlite3_stmt;

namespace KvADO {

// The columns of a prepared statement: names, kinds by declared type, sources, and positions
// by folded name. A kept statement reads them once and again only after SQLite prepared it
// anew for a change of the schema; they go with it when this connection changes the schema.
struct ResultColumns
{
    int prepared = 0; // the statement's count of automatic preparations when they were read
    QStringList names;
    QStringList keys; // the names folded
    QList<ColumnType::Kind> kinds;
    // Where each column comes from (empty for an expression), for recordsets that write back.
    QStringList databases;
    QStringList tables;
    QStringList origins;
    QHash<QString, int> positions; // of the first column of each name
    bool distinct = true;          // no two columns of one name
    int positionOf(const QString& name) const;
};

// A link from the user database to a table of a reference database file.
struct LinkRow
{
    QString localName;
    QString remoteName;
    QString dataSource;
};

// The connection to one database file, in place of the ADO connection over Jet.
//
// Opening: the file named by the connection string's "Data Source" must exist and be one of
// the program's databases (isOwnDatabase); anything else is refused before a byte of it is
// written. It is opened read-write (read-only when the file is), never created. Busy waits
// are bounded, the journal is the rollback journal (a WAL file is switched back), the Jet
// functions and the "JET" collation are registered. Foreign keys stay off: keys that point
// into attached reference files cannot be enforced by SQLite.
//
// Links: the table `_links(local_name, remote_name, data_source)` of the user database names
// the linked tables. At open every data source that exists is attached under the alias
// "kvlink1", "kvlink2", … (a missing one is skipped: its tables are then missing). A link whose
// local name equals the remote name resolves through SQLite's own lookup; another gets a
// temporary view of the local name with INSTEAD OF triggers that write to the remote table.
// Views of the main file that read linked tables (SQLite refuses that to stored views) are
// re-created as temporary views of the same text after attaching.
//
// Other tables of our own: `_procedures(name, sql)` holds named statements (the stored
// procedures), `_properties(name, value)` per-file properties such as "Locale Identifier".
// Each is created when first written; a file without them has none.
//
// Transactions nest: a begin inside an open transaction opens a savepoint, its commit releases
// it, its rollback rolls back to it and marks the whole transaction as failed, so that the
// outermost commit rolls everything back and reports the failure.
//
// Every failing call throws KvError with the ADO number and keeps the provider's entry in
// Errors(). The connection string may hold credentials: it is never logged nor shown.
class Connection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int State READ State)

public:
    enum ObjectState { adStateClosed = 0, adStateOpen = 1 };

    Connection();
    ~Connection() override;

    // The pieces of a connection string: "Key=value;" with the value quoted when it holds a
    // semicolon or a quotation mark, opens with a quote or has blanks at its ends.
    static QString quoteValue(const QString& value);
    static QString piece(const QString& key, const QString& value);
    // The value of one key of a connection string, unquoted; empty when absent.
    static QString valueOf(const QString& connectionString, const QString& key);
    // Whether the file at `path` is a SQLite database with a table `table`, read without
    // changing a byte of it (no lock, no journal, no switch of its journal mode). False for an
    // empty file, a file of another kind and any read failure.
    static bool holdsTable(const QString& path, const QString& table);
    // The application id in the header of every database file the program makes ("Pant").
    static constexpr qint32 applicationId = 0x50616E74;
    // Whether the file at `path` is one of the program's databases: a SQLite file with our
    // application id, or one made before files carried it (application id 0) whose table `id`
    // has the columns `guid` and `version`, as every database the program makes has. Read as
    // holdsTable reads. False for an empty file and for another program's database.
    static bool isOwnDatabase(const QString& path);

    void Open(const QString& connectionString);
    // Closing a closed connection does nothing.
    void Close();
    int State() const;
    QString ConnectionString() const { return m_connectionString; }
    void setConnectionString(const QString& connectionString);
    // The main database file (absolute), empty when never opened.
    QString fileName() const { return m_fileName; }
    sqlite3* handle() const { return m_database; }

    // The provider's errors of the last operation that produced any.
    const QList<ProviderError>& Errors() const { return m_errors; }

    // A prepared statement on loan: cached ones are reset when the loan ends, others
    // finalized.
    class Statement
    {
    public:
        Statement() = default;
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&& other) noexcept;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement();

        sqlite3_stmt* get() const { return m_statement; }
        const ResultColumns& columns();

    private:
        friend class Connection;
        struct CacheEntry;
        Statement(sqlite3_stmt* statement, CacheEntry* entry);
        void release();

        sqlite3_stmt* m_statement = nullptr;
        CacheEntry* m_entry = nullptr;
        std::unique_ptr<ResultColumns> m_columns;
    };

    enum class Check { None, SingleReadOnly };
    enum class Dialect { Jet, Native };
    // Translates the Jet statement (Native: SQLite's own text, taken as it is) and prepares
    // it; one statement only. Cached statements stay prepared for the next call with the same
    // text.
    Statement prepare(const QString& sql, bool cached = false, Check check = Check::None,
                      Dialect dialect = Dialect::Jet);
    // Binds 1-based parameters from the list.
    void bindAll(sqlite3_stmt* statement, const QVariantList& parameters);
    void bindAll(sqlite3_stmt* statement, const QVariant* parameters, qsizetype count);
    // Steps once; SQLITE_ROW or SQLITE_DONE, anything else throws.
    int step(sqlite3_stmt* statement);
    // Runs a statement to its end.
    void execute(const QString& sql, const QVariantList& parameters = {}, bool cached = false,
                 Dialect dialect = Dialect::Jet);
    void execute(const QString& sql, const QVariant* parameters, qsizetype count, bool cached,
                 Dialect dialect = Dialect::Jet);
    int changes() const;
    qint64 lastInsertRowId() const;
    // The dates this connection has read, for ColumnType::read.
    LocalDates& localDates() { return m_localDates; }

    // Throws the error SQLite reports for `resultCode` and keeps it in Errors().
    [[noreturn]] void fail(int resultCode);
    // Throws a provider error of our own making and keeps it in Errors().
    [[noreturn]] void failWith(qint32 number, const QString& sqlState, const QString& message);

    int transactionLevel() const { return m_transactionLevel; }
    // Begins the transaction, or a nested part of the open one. A part joined directly to a
    // contained part (or to a part joined to one) takes no savepoint of its own: the contained
    // part already undoes all its work when any part of it failed, so a failed joined part
    // only marks the transaction failed and its work is undone with the contained part.
    void beginTransaction();
    // As beginTransaction, but a begin outside a transaction takes the write lock at once
    // (waiting for it within the busy timeout), so that what the transaction reads before it
    // writes cannot change under it and its first write never meets another writer. Only the
    // user's own file is locked: the linked reference files stay free for other programs.
    void beginImmediateTransaction();
    // Begins a nested part to be ended by commitContainedPart or rollbackContainedPart (an
    // ordinary begin outside a transaction).
    void beginContainedPart();
    void commitTransaction();
    void rollbackTransaction();
    // A part of the open transaction failed: the outermost commit must roll back instead.
    void markTransactionFailed();
    // The innermost savepoint taken as a transaction of its own inside the open one (one item
    // of a batch of separate writes). Its commit fails and undoes it when a part of it failed,
    // as an outermost commit would; its rollback undoes it and leaves the enclosing
    // transaction as it was when the savepoint began, able to commit. Outside a savepoint both
    // are the ordinary commit and rollback.
    void commitContainedPart();
    void rollbackContainedPart();

    // The columns of a table or view ("SELECT * FROM t WHERE id = -1"), cached until the schema
    // changes.
    struct TableInfo
    {
        QStringList names;
        QStringList keys; // the names folded, for lookups in rows
        QList<ColumnType::Kind> kinds;
        QString writeTarget; // where rows of this name are written
        // Statements already built for a set of columns (a bit per column, up to 128).
        using ColumnBits = std::pair<quint64, quint64>;
        mutable QHash<ColumnBits, QString> insertStatements;
        mutable QHash<ColumnBits, QString> updateStatements;
    };
    const TableInfo& tableInfo(const QString& table);
    // Forgets prepared statements and table structures after a change of the schema.
    void schemaChanged();
    // Grows with every change of the schema, for callers that keep what they learnt of it.
    int schemaGeneration() const { return m_schemaGeneration; }

    // Where the writes to one table stand, for a caller that keeps what it learnt of the
    // table's rows between statements. Two marks taken inside one open transaction are equal
    // only when no row of the table was inserted, updated or deleted through this connection
    // in between (rows written by triggers count), nothing was rolled back (a savepoint
    // neither) and the transaction went on; while it holds the file once it wrote, no other
    // connection can write either. Marks taken outside a transaction are never valid. The
    // counts come from SQLite's update and rollback hooks of the handle, which are the
    // connection's own: nothing else may set them.
    struct WriteMark
    {
        quint64 transaction = 0; // 0: no transaction was open
        quint64 rollbacks = 0;
        quint64 rows = 0;
        bool valid() const { return transaction != 0; }
        bool operator==(const WriteMark&) const = default;
    };
    WriteMark writeMark(const QString& table);

    // Links, procedures and properties.
    bool hasMainTable(const QString& table);
    QList<LinkRow> links();
    // The data source of a link resolved to an absolute path (relative paths are taken
    // from the database file's folder).
    QString resolveDataSource(const QString& dataSource) const;
    // Attaches the link sources again and rebuilds the temporary views; refused while a
    // transaction is open.
    void refreshAttachments();
    void requireNoTransaction();
    // Checks that a file is a database holding the table, without creating anything.
    void verifyLinkSource(const QString& path, const QString& remoteName);
    QVariant storedProperty(const QString& name);

    // True when any connection of this process has the file (or a link to it) open.
    static bool isFileInUse(const QString& path);

private:
    struct StatementCache;
    QSet<QString> namesInFile(const char* type);
    void addMissingTables(QSet<QString>& tables);
    void addMissingColumns();
    void addMissingIndexes(const QSet<QString>& tables);
    void replaceChangedViews(bool makeMissing);
    bool writableFileOfTheProgram();
    void attachLinks();
    void detachLinks();
    void recreateViewsReadingLinks();
    void createLinkView(const QString& alias, const LinkRow& link);
    void registerFile(const QString& path);
    void unregisterFiles();
    QString savepointName(int level) const;
    void beginPart(bool contained, const QString& outermostBegin);
    QString mainWriteLockStatement();
    void executeInternal(const QString& sql);
    static void rowWritten(void* connection, int operation, const char* database, const char* table,
                           qint64 rowId);
    static void rolledBack(void* connection);

    sqlite3* m_database = nullptr;
    QString m_connectionString;
    QString m_fileName;
    QList<ProviderError> m_errors;
    std::unique_ptr<StatementCache> m_cache;
    QHash<QString, std::shared_ptr<TableInfo>> m_tables; // by name as asked and folded
    // The table asked for last, as asked: rows are mostly written to one table after another.
    QString m_lastTableName;
    std::shared_ptr<TableInfo> m_lastTable;
    QHash<QString, QString> m_writeTargets; // folded local name -> "alias"."remote"
    QStringList m_aliases;
    QString m_mainWriteLock; // a write to the main file that changes nothing; "" to look again
    QStringList m_temporaryViews;
    QStringList m_registeredFiles;
    int m_transactionLevel = 0;
    bool m_transactionFailed = false;
    // Per open nested part, innermost last.
    struct NestedPart
    {
        bool failedBefore = false; // the transaction had failed when it began
        bool contained = false;    // begun as a contained part
        bool savepoint = true;     // it has a savepoint of its own
    };
    QList<NestedPart> m_nestedParts;
    LocalDates m_localDates;
    int m_schemaGeneration = 0;
    // The open transaction's number among all of this process (0: none), the rollbacks seen
    // and the rows written per table name asked about (few: looked through in turn).
    struct WatchedTable
    {
        QString name;
        QByteArray latin1;
        quint64 rows = 0;
    };
    quint64 m_transactionNumber = 0;
    quint64 m_rollbacks = 0;
    QList<WatchedTable> m_rowWrites;
};

} // namespace KvADO
