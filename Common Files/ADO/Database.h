#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

#include "Connection.h"
#include "Fields.h"

namespace KvADO {

class Catalog;
class Recordset;

// The database access object: the connection settings of one database file, at most one
// connection, the error state of the last failed member, the row model's structure cache and
// the row operations. Members that touch the database trap every failure: they keep its
// number and description (read and cleared by Error and ErrorNumber), write a line to
// "Dataloom.log" and return false, none, -1 or an empty text; nothing is thrown at callers.
//
// Worth knowing:
// - Transactions nest (SetTransaction): a begin inside an open transaction opens a savepoint,
//   only the outermost commit commits, and a rollback inside makes that commit roll everything
//   back and fail. Save and Delete with their own transaction therefore never end a
//   transaction their caller opened; when they fail inside one, the caller's commit fails.
// - Save of an existing id that matches no row fails (error 3021), so a row whose insert was
//   rolled back is never reported as saved.
// - stSQLServer builds its connection string but never opens: OpenDatabase shows the connect
//   failure box and returns false.
// - Compaction writes a temporary file beside the database and renames it over the original
//   only when complete; the original is never deleted first.
// - The log falls back to the user's state folder when the library's folder is read-only.
//
// Objects returned by GetStructure, Clone and OpenRecordset have no parent: the caller owns
// them (CloseRecordset deletes the recordset it is given).
class Database : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString SystemDB READ SystemDB WRITE setSystemDB)
    Q_PROPERTY(QString ServerDB READ ServerDB WRITE setServerDB)
    Q_PROPERTY(QString Password READ hiddenPassword WRITE setPassword)
    Q_PROPERTY(int ServerType READ ServerType WRITE setServerType)
    Q_PROPERTY(int ServerState READ ServerState)
    Q_PROPERTY(QString UserName READ UserName WRITE setUserName)
    Q_PROPERTY(QString UserPass READ UserPass WRITE setUserPass)
    Q_PROPERTY(KvADO::Connection* Connection READ Connection)
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(bool IsShape READ IsShape WRITE setIsShape)
    Q_PROPERTY(int Locale READ Locale)
    Q_PROPERTY(QString Error READ Error)
    Q_PROPERTY(int ErrorNumber READ ErrorNumber)
    Q_PROPERTY(bool InTransaction READ InTransaction)
    Q_MOC_INCLUDE("Recordset.h")

public:
    enum enmServerType { stAccess = 1, stSQLServer = 2 };
    enum enmTransactionType { ttBegin = 0, ttCommit = 1, ttRollback = 2 };
    enum enmViewType { vtQuery = 1, vtProcedure = 2 };
    enum enmLocaleType {
        ltChinesePunctuation = 2052,
        ltChineseStrokeCount = 133124,
        ltTaiwanStrokeCount = 1028,
        ltTaiwanBopmofo = 197636,
        ltCroatian = 1050,
        ltCzech = 1029,
        ltEstonian = 1061,
        ltFrench = 1036,
        ltGeneral = 1033,
        ltGeorgianModern = 66615,
        ltGermanPhonebook = 66567,
        ltHungarian = 1038,
        ltHungarianTechnical = 66574,
        ltIcelandic = 1039,
        ltJapanese = 1041,
        ltJapaneseUnicode = 66577,
        ltKorean = 1042,
        ltKoreanUnicode = 66578,
        ltLatvian = 1062,
        ltLithuanian = 1063,
        ltFYROMacedonian = 1071,
        ltNorwegianDanish = 1044,
        ltPolish = 1045,
        ltRomanian = 1048,
        ltSlovak = 1051,
        ltSlovenian = 1060,
        ltSpanishTraditional = 1034,
        ltSpanishModern = 3082,
        ltSwedishFinnish = 1053,
        ltThai = 1054,
        ltTurkish = 1055,
        ltUkranian = 1058,
        ltVietnamese = 1066,
    };
    Q_ENUM(enmServerType)
    Q_ENUM(enmTransactionType)
    Q_ENUM(enmViewType)
    Q_ENUM(enmLocaleType)

    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // Settings: stored as given, used by the next open that creates a connection.
    QString SystemDB() const { return m_systemDB; }
    void setSystemDB(const QString& value) { m_systemDB = value; }
    QString ServerDB() const { return m_serverDB; }
    void setServerDB(const QString& value) { m_serverDB = value; }
    // The database password can be set but not read back.
    void setPassword(const QString& value) { m_password = value; }
    int ServerType() const { return m_serverType; }
    void setServerType(int value) { m_serverType = value; }
    QString UserName() const { return m_userName; }
    void setUserName(const QString& value) { m_userName = value; }
    QString UserPass() const { return m_userPass; }
    void setUserPass(const QString& value) { m_userPass = value; }
    bool IsShape() const { return m_isShape; }
    void setIsShape(bool value) { m_isShape = value; }

    // The connection's state (0 closed, 1 open), 0 without a connection.
    int ServerState();
    // Opens first when there is no connection; the connection may be closed.
    KvADO::Connection* Connection();
    // The file's collating order (property "Locale Identifier", 1033 when never set); 0
    // without an open connection.
    int Locale();
    QString Version() const;
    bool InTransaction() const;
    // Library-internal: how deep transactions are nested now (0 outside any).
    int transactionLevel() const;
    // Library-internal: ends the innermost part as a transaction of its own (see
    // Connection::commitContainedPart); false, with the error kept, when it failed.
    bool endContainedPart(bool commit);
    // Library-internal: begins a part to be ended by endContainedPart (see
    // Connection::beginContainedPart); false, with the error kept, when it failed.
    bool beginContainedPart();
    // Library-internal: SetTransaction(ttBegin) that, outside a transaction, takes the write
    // lock at once (see Connection::beginImmediateTransaction); false, with the error kept
    // ("database is locked" when another program held the lock past the busy timeout).
    bool beginImmediateTransaction();

    // The last trapped error: the description (and the provider's error text), and the
    // number. Reading either clears it; the two are independent.
    QString Error();
    int ErrorNumber();

    Q_INVOKABLE bool OpenDatabase(const QString& usrn = QString(), const QString& usrp = QString(),
                                  const QString& mdb = QString(), bool bClose = false);
    Q_INVOKABLE void CloseDatabase();
    // A new, unconnected object with the same seven settings.
    Q_INVOKABLE KvADO::Database* Clone() const;

    Q_INVOKABLE KvADO::Recordset* OpenRecordset(const QString& tblname, int curstyp = 0,
                                                int locktyp = 1, int tbltyp = 0);
    // A statement with bound values. With `storedStatement` the statement must be one
    // statement that only reads (for statements kept in data: saved queries, report SQL).
    KvADO::Recordset* OpenRecordset(const QString& statement, const QVariantList& parameters,
                                    bool storedStatement = false, int curstyp = 0, int locktyp = 1);
    // Closes and deletes the recordset and clears the caller's pointer.
    void CloseRecordset(KvADO::Recordset*& rst);
    Q_INVOKABLE void CloseRecordset(QObject* rst);
    Q_INVOKABLE bool ExecuteSQL(const QString& SQL);
    // The statement with bound values for its "?" parameters. A statement of fixed text run
    // again and again (once per saved row) may stay prepared for the next call (`keepPrepared`).
    bool ExecuteSQL(const QString& SQL, const QVariantList& parameters, bool keepPrepared = false);
    Q_INVOKABLE qint32 GetCount(const QString& TableName, const QString& FieldName,
                                const QVariant& FieldValue);
    // -1 when it cannot be read, also for a column without any value.
    Q_INVOKABLE qint32 GetMax(const QString& TableName, const QString& FieldName);
    Q_INVOKABLE QString GetSQL(int ViewType, const QString& ViewName);
    // False when the request failed (for a commit: nothing was committed).
    Q_INVOKABLE bool SetTransaction(int TransactionType);

    // The row model.
    Q_INVOKABLE KvADO::Fields* GetStructure(const QString& sTableView);
    Q_INVOKABLE bool LoadObject(const QString& sTable, qint32 lID, KvADO::Fields* oFields,
                                bool AllowNull = false);
    bool Save(const QString& sTable, KvADO::Fields* pRecordset, bool WithTransaction = true,
              bool* bInserted = nullptr);
    Q_INVOKABLE bool Save(const QString& sTable, QObject* pRecordset, bool WithTransaction = true);
    // Inserts new rows of one table, never inside a transaction of its own, in as few
    // statements as SQLite's bound values allow (rows that write the same columns go
    // together), and fills each row's new id. False after a failure: the ids filled stand
    // for rows the caller's transaction must roll back.
    bool InsertRows(const QString& sTable, const QList<KvADO::Fields*>& rows);
    Q_INVOKABLE bool Delete(const QString& sTable, qint32 lID, bool WithTransaction = true);

    // Links and compaction.
    Q_INVOKABLE QVariant RefreshLinks(const QString& sSource);
    Q_INVOKABLE bool CompactDatabase(const QString& sSource, int eLocale = ltGeneral);

    // The file-name part of a path ("\" and "/" both separate folders).
    static QString GetFileName(const QString& path);
    // The connection strings in the provider's key=value form (values with ";" or '"' are
    // quoted). They hold credentials: never log or show them.
    QString jetConnectionString(const QString& dataSource, const QString& user,
                                const QString& userPassword) const;
    QString compactConnectionString(const QString& dataSource) const;
    QString sqlServerConnectionString(const QString& database, const QString& user,
                                      const QString& userPassword) const;

    // The one-shot request for a server-side cursor of the next OpenRecordset.
    void setUseServerCursor(bool value) { m_useServerCursor = value; }

private:
    QString hiddenPassword() const { return QString(); }
    void recordFailure(qint32 number, const QString& description);
    void fail(const QString& logPrefix, const std::exception& error);
    void WriteLog(const QString& text);
    QString GetADOErrors() const;
    qint32 LastInsertID();
    bool DeleteRow(const QString& table, qint32 id);
    bool InsertRow(const QString& table, KvADO::Fields* row);
    bool UpdateRow(const QString& table, KvADO::Fields* row);
    void showConnectFailure();
    KvADO::Recordset* openRecordsetLogged(const QString& source, const QVariantList& parameters,
                                          bool storedStatement, int cursorType, int lockType,
                                          int commandType, const QString& logText);
    // The table structure for the row routines; false (failure handled) when not readable.
    const KvADO::Connection::TableInfo* readStructure(const QString& table);
    bool beginOwnTransaction(bool withTransaction, bool& nested);
    bool endOwnTransaction(bool began, bool nested, bool succeeded);

    std::shared_ptr<KvADO::Connection> m_connection;
    std::unique_ptr<Catalog> m_catalog;
    int m_serverType = stAccess;
    int m_serverState = 0;
    QString m_userName;
    QString m_userPass;
    QString m_systemDB;
    QString m_serverDB;
    QString m_password;
    bool m_isShape = false;
    bool m_useServerCursor = false;
    qint32 m_insertedID = 0;
    qint32 m_lastErrorNumber = 0;
    QString m_lastError;
    QHash<QString, std::shared_ptr<Fields>> m_structureCache;
    // The structures asked for last, by the names they were asked by: the records made
    // together (a recipe, its lines and steps) come from a few tables.
    struct RecentStructure
    {
        QString name;
        std::shared_ptr<Fields> structure;
    };
    std::array<RecentStructure, 4> m_recentStructures;
    std::size_t m_nextRecentStructure = 0;
    QString m_loadTable;     // the table of the last LoadObject
    QString m_loadStatement; // and its statement
};

} // namespace KvADO
