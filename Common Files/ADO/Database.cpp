/*
 * Wraps one SQLite connection in an ADO-like object: it opens and closes the database, runs
 * statements and recordsets, groups work in transactions, and moves rows between tables and Fields
 * objects. A row usually starts as an empty copy from GetStructure or is filled by LoadObject, and
 * goes back through Save, which chooses InsertRow or UpdateRow by the row's id. Both build their
 * SQL from the connection's table description and keep the text there for reuse. As a rule a
 * caught exception becomes the stored last error plus a log entry, and the caller sees false, null
 * or -1 and then asks Error or ErrorNumber. The connection, last error, last inserted id and
 * structure caches are shared by all these calls, so their order matters.
 */
#include "Database.h"

#include "Catalog.h"
#include "Component.h"
#include "DatabaseErrors.h"
#include "DatabaseLog.h"
#include "JetEngine.h"
#include "KvError.h"
#include "LinkPolicy.h"
#include "MessageSink.h"
#include "Paths.h"
#include "Recordset.h"
#include "Swallowed.h"
#include "Variant.h"

#include <QVarLengthArray>
#include <sqlite3.h>

PANTRIO_COMPONENT("KvADO.Database", KvADO::Database);

namespace KvADO {

namespace {

// Named as the source in the KvError values raised in this file.
const QString kDatabaseSource = QStringLiteral("KvADO.Database");

// SQLite accepts square brackets around an identifier, so a column name with a space or a reserved
// word can stand in a statement. The name must not contain a closing bracket itself.
QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// The result column of a row's field: at the field's own position when the row follows the
// statement's columns (as rows of GetStructure do), else found by name.
int columnOf(const ResultColumns& columns, const QString& key, int position)
{
    // The position is only a hint: a row with more fields than the statement has columns, or a
    // result not marked distinct, goes straight to the lookup by name.
    if (columns.distinct && position < columns.keys.size()) {
        const QString& held = columns.keys.at(position);
        // Unequal lengths are rejected first. Equal data pointers then prove a match without
        // reading characters, which is the usual case for rows whose folded names share their text
        // with the table description.
        if (held.size() == key.size() &&
            (held.constData() == key.constData() || QStringView(held) == QStringView(key)))
            return position;
    }
    // -1 means that the result has no such column; LoadObject turns it into an ItemNotFound error.
    return columns.positions.value(key, -1);
}

// A value compared in GetCount: numbers stay numbers, everything else is compared as text.
QVariant countParameter(const QVariant& value)
{
    // Null goes through unchanged. In SQL an equality with NULL is never true, so this does not
    // count the rows whose field is null.
    if (Vb::isNull(value))
        return value;
    // An unset value is compared as blank text, not as Null.
    if (Vb::isEmpty(value))
        return QVariant(QString());
    if (Vb::holdsNumber(value))
        return value;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return value;
    default:
        return QVariant(Vb::CStr(value));
    }
}

} // namespace

// Starts the log but opens no connection. Connection and ExecuteSQL open one on first use with the
// stored settings.
Database::Database(QObject* parent) : QObject(parent)
{
    DatabaseLog::start(Version());
}

// CloseDatabase keeps the connection while a transaction is open; in that case this object's share
// of it ends when the member itself is destroyed.
Database::~Database()
{
    CloseDatabase();
}

// ---------------------------------------------------------------------------------------
// State, settings and errors

QString Database::Version() const
{
    return QStringLiteral(PANTRIO_LIBRARY_VERSION);
}

// Asks the connection afresh on each call; 0 also stands for having no connection object.
int Database::ServerState()
{
    m_serverState = m_connection ? m_connection->State() : 0;
    return m_serverState;
}

// Opens lazily with the stored user and password. A non-null result does not mean an open
// connection, since a failed open leaves the object in place, and later calls then return it
// without trying again. The pointer stays owned by this object.
KvADO::Connection* Database::Connection()
{
    if (!m_connection)
        OpenDatabase(m_userName, m_userPass, QString(), false);
    return m_connection.get();
}

// Returns 0 when the database is not open or the property cannot be read, and ltGeneral when it is
// open but has no locale stored. A KvError here is neither recorded nor logged.
int Database::Locale()
{
    if (!m_connection || m_connection->State() != Connection::adStateOpen)
        return 0;
    try {
        const QVariant stored = m_connection->storedProperty(QStringLiteral("Locale Identifier"));
        return Vb::isNull(stored) ? ltGeneral : Vb::CLng(stored);
    } catch (const KvError&) {
        return 0;
    }
}

bool Database::InTransaction() const
{
    return transactionLevel() > 0;
}

// Gives 0 without a connection, so InTransaction can be asked at any time, and a true answer from
// it also guarantees that m_connection may be dereferenced.
int Database::transactionLevel() const
{
    return m_connection ? m_connection->transactionLevel() : 0;
}

// Reading the text clears it, so a second call returns a blank string. Provider messages are added
// after an empty line, but they do not show on their own when no failure is recorded here. The
// number is kept apart and stays until ErrorNumber is called.
QString Database::Error()
{
    if (m_lastError.isEmpty())
        return QString();
    const QString provider = GetADOErrors();
    QString text = m_lastError;
    if (!provider.isEmpty())
        text += QStringLiteral("\r\n\r\n") + provider;
    m_lastError.clear();
    return text;
}

// Reading resets the number to 0 and leaves the text for Error.
int Database::ErrorNumber()
{
    const qint32 number = m_lastErrorNumber;
    m_lastErrorNumber = 0;
    return number;
}

QString Database::GetADOErrors() const
{
    if (!m_connection)
        return QString();
    return DatabaseErrors::providerText(m_connection->Errors());
}

// Keeps the latest failure only: a second one overwrites the first if nobody has read it.
void Database::recordFailure(qint32 number, const QString& description)
{
    m_lastErrorNumber = number;
    m_lastError = description;
}

// A KvError brings its own number and description; other exceptions get the unspecified number and
// their what() text. The prefix goes to the log only, so Error returns the bare description.
void Database::fail(const QString& logPrefix, const std::exception& error)
{
    if (const auto* raised = dynamic_cast<const KvError*>(&error)) {
        recordFailure(static_cast<qint32>(raised->number()), raised->description());
    } else {
        recordFailure(DatabaseErrors::unspecified, QString::fromLocal8Bit(error.what()));
    }
    WriteLog(logPrefix + m_lastError);
}

void Database::WriteLog(const QString& text)
{
    DatabaseLog::write(text);
}

// Returns what follows the last slash or backslash, or the whole text when there is none:
// "C:\Data\a.mdb" gives "a.mdb".
QString Database::GetFileName(const QString& path)
{
    QString text = path;
    const auto isSeparator = [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\');
    };
    // A trailing separator belongs to the last part ("C:\Data\" gives "Data\").
    int end = text.size();
    // Moving the end back hides a final separator from the search but not from the result. For
    // "C:\Data\" the length is 8, the search runs from index 6 down to the backslash at 2, and
    // mid(3) returns "Data\".
    if (end > 0 && isSeparator(text.at(end - 1)))
        --end;
    for (int i = end - 1; i >= 0; --i) {
        if (isSeparator(text.at(i)))
            return text.mid(i + 1);
    }
    return text;
}

// ---------------------------------------------------------------------------------------
// Connection

QString Database::jetConnectionString(const QString& dataSource, const QString& user,
                                      const QString& userPassword) const
{
    using C = KvADO::Connection;
    // Two passwords appear here: m_password opens the database file, while userPassword belongs to
    // the user. The user's Password entry is written even when it is blank.
    QString text = C::piece(QStringLiteral("Data Source"), dataSource) +
                   C::piece(QStringLiteral("Jet OLEDB:System Database"), m_systemDB) +
                   C::piece(QStringLiteral("Jet OLEDB:Database Password"), m_password) +
                   QStringLiteral("Jet OLEDB:Engine Type=5;") +
                   QStringLiteral("Persist Security Info=True;") +
                   C::piece(QStringLiteral("User ID"), user) + QStringLiteral("Password= ") +
                   C::quoteValue(userPassword) + QLatin1Char(';');
    // With shaping, MSDataShape becomes the provider and Jet moves down to being its data
    // provider; the rest of the string is the same.
    if (m_isShape)
        text += QStringLiteral("Provider=MSDataShape;Data Provider=Microsoft.Jet.OLEDB.4.0");
    else
        text += QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0");
    return text;
}

QString Database::compactConnectionString(const QString& dataSource) const
{
    using C = KvADO::Connection;
    // Takes the stored user and password, not those last passed to OpenDatabase, and names the
    // plain Jet provider whatever m_isShape says.
    return C::piece(QStringLiteral("Data Source"), dataSource) +
           C::piece(QStringLiteral("Jet OLEDB:System Database"), m_systemDB) +
           C::piece(QStringLiteral("Jet OLEDB:Database Password"), m_password) +
           QStringLiteral("Jet OLEDB:Engine Type=5;") +
           C::piece(QStringLiteral("User ID"), m_userName) + QStringLiteral("Password= ") +
           C::quoteValue(m_userPass) + QLatin1Char(';') +
           QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
}

QString Database::sqlServerConnectionString(const QString& database, const QString& user,
                                            const QString& userPassword) const
{
    using C = KvADO::Connection;
    // Here m_systemDB holds the server's name, whereas the Jet strings use the same member for the
    // system database.
    return QStringLiteral("driver={SQL Server};") + C::piece(QStringLiteral("server"), m_systemDB) +
           C::piece(QStringLiteral("uid"), user) + C::piece(QStringLiteral("pwd"), userPassword) +
           QStringLiteral("database=") + C::quoteValue(database);
}

// Blank arguments fall back to the stored settings, and given ones are used for this call without
// being stored. A failure comes in two forms: an exception is recorded and logged without a
// message box, while a connection that is merely not open shows the message and records nothing.
bool Database::OpenDatabase(const QString& usrn, const QString& usrp, const QString& mdb,
                            bool bClose)
{
    try {
        const QString target = mdb.isEmpty() ? m_serverDB : mdb;
        const QString user = usrn.isEmpty() ? m_userName : usrn;
        const QString userPassword = usrp.isEmpty() ? m_userPass : usrp;
        // Without bClose an existing connection object is kept as it is, open or not, and the
        // arguments have no effect. Passing true is the way to switch files or to retry after a
        // failed open.
        if (bClose && m_connection) {
            m_connection->Close();
            m_connection.reset();
        }
        if (!m_connection) {
            // The object is kept before it opens: a failed open leaves it closed.
            m_connection = std::make_shared<KvADO::Connection>();
            if (m_serverType == stAccess) {
                m_connection->Open(jetConnectionString(target, user, userPassword));
            } else if (m_serverType == stSQLServer) {
                // No server is reachable from here: the connection stays unopened.
                m_connection->setConnectionString(
                    sqlServerConnectionString(target, user, userPassword));
            }
        }
        if (m_connection->State() == KvADO::Connection::adStateOpen) {
            // The catalog is rebuilt on each successful call, also when the connection was reused,
            // so it belongs to the current connection.
            m_catalog = std::make_unique<Catalog>(m_connection);
            return true;
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("OpenDatabase: "), error);
        return false;
    }
    // Reached without an exception, for example for SQL Server, where the connection only receives
    // its string, or for a reused object that was left closed.
    showConnectFailure();
    return false;
}

void Database::showConnectFailure()
{
    Platform::MessageRequest request;
    request.text = QStringLiteral(
        "Couldn't connect to the database. Please contact your System Administrator.");
    request.icon = Platform::MessageRequest::Icon::Critical;
    request.buttons = Platform::MessageRequest::Buttons::Ok;
    request.beep = true;
    Platform::MessageSink::show(request);
}

// With a transaction open, the connection stays so that the transaction can still be ended, but
// the catalog is dropped, and RefreshLinks then does nothing until OpenDatabase succeeds again. If
// Close throws, both members are kept and the failure is recorded.
void Database::CloseDatabase()
{
    try {
        if (m_connection && !InTransaction()) {
            if (m_connection->State() != KvADO::Connection::adStateClosed)
                m_connection->Close();
            m_connection.reset();
        }
        m_catalog.reset();
    } catch (const std::exception& error) {
        fail(QStringLiteral("CloseDatabase: "), error);
    }
}

// Copies the settings only: connection, last error and caches start fresh, so the copy opens a
// connection of its own when first used. It has no parent, and the caller must delete it.
Database* Database::Clone() const
{
    auto* copy = new Database();
    copy->m_isShape = m_isShape;
    copy->m_password = m_password;
    copy->m_serverDB = m_serverDB;
    copy->m_serverType = m_serverType;
    copy->m_systemDB = m_systemDB;
    copy->m_userName = m_userName;
    copy->m_userPass = m_userPass;
    return copy;
}

// ---------------------------------------------------------------------------------------
// Recordsets, statements and transactions

Recordset* Database::openRecordsetLogged(const QString& source, const QVariantList& parameters,
                                         bool storedStatement, int cursorType, int lockType,
                                         int commandType, const QString& logText)
{
    // The request for a server cursor counts for one recordset. It is cleared before anything can
    // fail, so a failed open does not pass it on to the next one.
    const bool serverCursor = m_useServerCursor;
    m_useServerCursor = false;
    try {
        // A missing connection is recorded as an error, but a closed one gives null with no error
        // stored. Callers therefore have to test the pointer and not rely on Error alone.
        if (!m_connection)
            throw DatabaseErrors::objectNotSet();
        if (m_connection->State() != KvADO::Connection::adStateOpen)
            return nullptr;
        Recordset::OpenOptions options;
        options.cursorType = cursorType;
        options.lockType = lockType;
        options.commandType = commandType;
        options.cursorLocation = serverCursor ? Recordset::adUseServer : Recordset::adUseClient;
        options.cacheSize = 100;
        // A stored statement is opened with the SingleReadOnly check, other sources with none.
        options.check = storedStatement ? KvADO::Connection::Check::SingleReadOnly
                                        : KvADO::Connection::Check::None;
        // The caller takes over the recordset and hands it to CloseRecordset, which closes and
        // deletes it.
        return Recordset::open(m_connection, source, parameters, options);
    } catch (const std::exception& error) {
        fail(QStringLiteral("OpenRecordset(") + logText + QStringLiteral("): "), error);
        return nullptr;
    }
}

// The source may be a table name or a whole SELECT, as tbltyp says; GetMax passes a SELECT with
// the default types.
Recordset* Database::OpenRecordset(const QString& tblname, int curstyp, int locktyp, int tbltyp)
{
    return openRecordsetLogged(tblname, {}, false, curstyp, locktyp, tbltyp, tblname);
}

// The source is taken as command text, with the parameters supplied for its question marks in
// order.
Recordset* Database::OpenRecordset(const QString& statement, const QVariantList& parameters,
                                   bool storedStatement, int curstyp, int locktyp)
{
    return openRecordsetLogged(statement, parameters, storedStatement, curstyp, locktyp,
                               Recordset::adCmdText, statement);
}

// Deletes the recordset even when closing it fails, and sets the caller's pointer to null, so
// calling it twice on one variable does no harm.
void Database::CloseRecordset(Recordset*& rst)
{
    if (!rst)
        return;
    try {
        // 1 is ADO's open state; a recordset closed earlier is just deleted.
        if (rst->State() == 1)
            rst->Close();
    } catch (const std::exception& error) {
        fail(QStringLiteral("CloseRecordset: "), error);
    }
    delete rst;
    rst = nullptr;
}

// Works on a copy of the pointer, so the caller's own variable is not cleared and must not be used
// afterwards. An object that is not a Recordset casts to null and is left alone.
void Database::CloseRecordset(QObject* rst)
{
    auto* recordset = qobject_cast<Recordset*>(rst);
    CloseRecordset(recordset);
}

bool Database::ExecuteSQL(const QString& SQL)
{
    return ExecuteSQL(SQL, QVariantList());
}

bool Database::ExecuteSQL(const QString& SQL, const QVariantList& parameters, bool keepPrepared)
{
    // Unlike the recordset routines, this one opens the database on demand. The result is not
    // looked at here: if opening failed, the state check below raises ObjectClosed, which replaces
    // the stored error, while the log keeps both.
    if (!m_connection)
        OpenDatabase(m_userName, m_userPass, QString(), false);
    try {
        if (!m_connection)
            throw DatabaseErrors::objectNotSet();
        if (m_connection->State() != KvADO::Connection::adStateOpen)
            throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
        m_connection->execute(SQL, parameters, keepPrepared);
        return true;
    } catch (const std::exception& error) {
        // Does the work of fail by hand, because the log entry ends with the SQL text while the
        // stored error leaves it out.
        const KvError* raised = dynamic_cast<const KvError*>(&error);
        recordFailure(raised ? static_cast<qint32>(raised->number()) : DatabaseErrors::unspecified,
                      raised ? raised->description() : QString::fromLocal8Bit(error.what()));
        WriteLog(QStringLiteral("ExecuteSQL: ") + m_lastError + QStringLiteral(" (SQL: ") + SQL +
                 QLatin1Char(')'));
        return false;
    }
}

// Returns -1 on failure, so 0 really means no match. The table and field names become part of the
// SQL text and must be valid there, with brackets where needed; only the value is bound as a
// parameter.
qint32 Database::GetCount(const QString& TableName, const QString& FieldName,
                          const QVariant& FieldValue)
{
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + TableName +
                              QStringLiteral(" WHERE ") + FieldName + QStringLiteral(" = ?");
    try {
        Recordset* recordset =
            OpenRecordset(statement, QVariantList{countParameter(FieldValue)}, false);
        if (!recordset)
            return -1;
        // Item counts from 1, so this is the statement's single column.
        const qint32 count = Vb::CLng(recordset->Fields()->Item(1)->Value());
        CloseRecordset(recordset);
        return count;
    } catch (const std::exception& error) {
        fail(QStringLiteral("GetCount: "), error);
        return -1;
    }
}

qint32 Database::GetMax(const QString& TableName, const QString& FieldName)
{
    Recordset* recordset = OpenRecordset(QStringLiteral("SELECT MAX(") + FieldName +
                                         QStringLiteral(") FROM ") + TableName);
    if (!recordset)
        return -1;
    // -1 covers a failure and also a table with no values, for which MAX yields Null; the result
    // alone does not tell them apart.
    qint32 maximum = -1;
    try {
        const QVariant value = recordset->Fields()->Item(1)->Value();
        if (!Vb::isNull(value))
            maximum = Vb::CLng(value);
    } catch (const std::exception& error) {
        fail(QStringLiteral("GetMax: "), error);
    }
    // Stands after the try block so that the recordset is released even when its value could not
    // be read.
    CloseRecordset(recordset);
    return maximum;
}

QString Database::GetSQL(int ViewType, const QString& ViewName)
{
    if (!m_connection || m_connection->State() != KvADO::Connection::adStateOpen)
        return QString();
    try {
        // Uses a catalog of its own, so it works even after CloseDatabase has dropped m_catalog
        // but kept a connection with an open transaction. A ViewType other than vtQuery is looked
        // up as a procedure.
        Catalog catalog(m_connection);
        if (ViewType == vtQuery)
            return catalog.viewCommandText(ViewName);
        return catalog.procedureCommandText(ViewName);
    } catch (const std::exception& error) {
        fail(QStringLiteral("GetSQL: "), error);
        return QString();
    }
}

// Beginning needs a connection and does not open one. Commit and rollback without a transaction do
// nothing and still return true, as does an unknown type, so true does not prove that something
// was committed.
bool Database::SetTransaction(int TransactionType)
{
    try {
        switch (TransactionType) {
        case ttBegin:
            if (!m_connection)
                throw DatabaseErrors::objectNotSet();
            m_connection->beginTransaction();
            break;
        case ttCommit:
            if (InTransaction())
                m_connection->commitTransaction();
            break;
        case ttRollback:
            if (InTransaction())
                m_connection->rollbackTransaction();
            break;
        default:
            break;
        }
        return true;
    } catch (const std::exception& error) {
        fail(QStringLiteral("SetTransaction: "), error);
        return false;
    }
}

// Opens a part inside the work on this connection; endContainedPart must end it, with commit or
// rollback. Failures are logged under the SetTransaction prefix.
bool Database::beginContainedPart()
{
    try {
        if (!m_connection)
            throw DatabaseErrors::objectNotSet();
        m_connection->beginContainedPart();
        return true;
    } catch (const std::exception& error) {
        fail(QStringLiteral("SetTransaction: "), error);
        return false;
    }
}

// In SQLite an immediate transaction takes the write lock at its start, so a competing writer
// shows up here and not at the first write.
bool Database::beginImmediateTransaction()
{
    try {
        if (!m_connection)
            throw DatabaseErrors::objectNotSet();
        m_connection->beginImmediateTransaction();
        return true;
    } catch (const std::exception& error) {
        fail(QStringLiteral("SetTransaction: "), error);
        return false;
    }
}

bool Database::endContainedPart(bool commit)
{
    try {
        // If the surrounding transaction is already gone, so is the part: a rollback has nothing
        // left to undo and counts as done, but a commit cannot have kept the work and reports
        // false.
        if (!InTransaction())
            return !commit;
        if (commit)
            m_connection->commitContainedPart();
        else
            m_connection->rollbackContainedPart();
        return true;
    } catch (const std::exception& error) {
        fail(QStringLiteral("SetTransaction: "), error);
        return false;
    }
}

// Success means that the statement ran. An id that no row has also gives true, because the number
// of deleted rows is not checked.
bool Database::DeleteRow(const QString& table, qint32 id)
{
    try {
        return ExecuteSQL(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE id = ") +
                          QString::number(id));
    } catch (const std::exception& error) {
        fail(QStringLiteral("DeleteRow: "), error);
        return false;
    }
}

// ---------------------------------------------------------------------------------------
// Row model

Fields* Database::GetStructure(const QString& sTableView)
{
    // Looks in three places, the cheapest first: recent names spelled exactly alike, then the
    // cache by case-folded name, then the database. The caller gets a row of its own, and the
    // cached template is not handed out.
    for (const RecentStructure& recent : m_recentStructures) {
        if (recent.structure && sTableView == recent.name)
            return recent.structure->Clone(false);
    }
    // Folding makes "Orders" and "ORDERS" share one cache entry. The recent list above compares
    // exact spellings, which spares the folding for repeated calls.
    const QString key = sTableView.toCaseFolded();
    Fields* row = nullptr;
    try {
        const auto cached = m_structureCache.constFind(key);
        if (cached != m_structureCache.constEnd() && cached.value()) {
            // The recent list is a ring: the new entry replaces the one in the next slot, and
            // after the last slot the index returns to 0. A table gets here on its second request,
            // since the first one fills only the cache.
            m_recentStructures[m_nextRecentStructure] = {sTableView, cached.value()};
            m_nextRecentStructure = (m_nextRecentStructure + 1) % m_recentStructures.size();
            return cached.value()->Clone(false);
        }

        const KvADO::Connection::TableInfo* info = readStructure(sTableView);
        std::shared_ptr<Fields> templateRow;
        if (info) {
            templateRow = std::make_shared<Fields>();
            // The folded names are the table's own, so that the row routines find each
            // column's field at its position by the same text.
            for (int i = 0; i < info->names.size(); ++i)
                templateRow->addFolded(info->names.at(i), info->keys.at(i));
            row = templateRow->emptyCopy();
        }
        if (cached != m_structureCache.constEnd())
            throw KvError::duplicateKey(kDatabaseSource);
        m_structureCache.insert(key, templateRow);
    } catch (const std::exception& error) {
        fail(QStringLiteral("GetStructure: "), error);
    }
    return row;
}

// Returns the description held by the connection, which callers must not delete. Null means that
// it could not be had: an exception is recorded, but a closed connection is not, so InsertRow and
// UpdateRow can return false with no new error.
const KvADO::Connection::TableInfo* Database::readStructure(const QString& table)
{
    m_useServerCursor = false;
    try {
        if (!m_connection)
            throw DatabaseErrors::objectNotSet();
        if (m_connection->State() != KvADO::Connection::adStateOpen)
            return nullptr;
        return &m_connection->tableInfo(table);
    } catch (const std::exception& error) {
        // The statement the structure is read with, named only when it failed.
        fail(QStringLiteral("OpenRecordset(SELECT * FROM ") + table +
                 QStringLiteral(" WHERE id = -1): "),
             error);
        return nullptr;
    }
}

// Fills an existing row from the record with this id. False without a recorded error means that
// the connection is closed or no such record exists. The two try blocks separate failures in
// finding the record from failures in filling the row, which are logged under different prefixes.
bool Database::LoadObject(const QString& sTable, qint32 lID, Fields* oFields, bool AllowNull)
{
    m_useServerCursor = false;
    // Declared outside the first try block because the second one still reads the columns of the
    // current record from it.
    KvADO::Connection::Statement statement;
    try {
        if (!m_connection)
            throw DatabaseErrors::objectNotSet();
        if (m_connection->State() != KvADO::Connection::adStateOpen)
            return false;
        // The text of the last table's statement is kept: rows are often loaded one after
        // another from one table.
        if (QStringView(sTable) != QStringView(m_loadTable) || m_loadStatement.isEmpty()) {
            m_loadTable = sTable;
            m_loadStatement =
                QStringLiteral("SELECT * FROM ") + sTable + QStringLiteral(" WHERE id = ?");
        }
        statement = m_connection->prepare(m_loadStatement, true);
        // SQLite numbers statement parameters from 1.
        sqlite3_bind_int64(statement.get(), 1, lID);
        if (m_connection->step(statement.get()) != SQLITE_ROW)
            return false;
    } catch (const std::exception& error) {
        fail(QStringLiteral("OpenRecordset(SELECT * FROM ") + sTable +
                 QStringLiteral(" WHERE id = ") + QString::number(lID) + QStringLiteral("): "),
             error);
        return false;
    }
    try {
        if (!oFields)
            throw DatabaseErrors::objectNotSet();
        const ResultColumns& columns = statement.columns();
        // Goes by the row's fields, not the table's columns: surplus columns are ignored, but a
        // field without a column stops the load, and the fields before it have already been
        // overwritten.
        for (int position = 0; position < oFields->Count(); ++position) {
            const int column = columnOf(columns, oFields->keyAt(position), position);
            if (column < 0)
                throw DatabaseErrors::ado(DatabaseErrors::Ado::ItemNotFound);
            const ColumnType::Kind kind = columns.kinds.at(column);
            QVariant value =
                ColumnType::read(statement.get(), column, kind, &m_connection->localDates());
            // Without AllowNull a null becomes the neutral value for the column's kind, so the
            // caller can use the field without testing for Null.
            if (!AllowNull && Vb::isNull(value))
                value = ColumnType::neutralValue(kind);
            oFields->setValueAt(position, value);
        }
        return true;
    } catch (const std::exception& error) {
        fail(QStringLiteral("LoadObject: "), error);
        return false;
    }
}

// Has three outcomes. Without a wish for a transaction both flags are false; inside the caller's
// transaction nested is set and the result is false; otherwise true means that one was begun here
// and endOwnTransaction must finish it. Both flags have to be passed on to that method.
bool Database::beginOwnTransaction(bool withTransaction, bool& nested)
{
    nested = false;
    if (!withTransaction)
        return false;
    if (InTransaction()) {
        // The row routine is one statement: inside the caller's transaction it needs no
        // savepoint of its own, only to make that transaction fail when it fails.
        nested = true;
        return false;
    }
    return SetTransaction(ttBegin) && InTransaction();
}

// Turns the row routine's result into the final one. A transaction begun here is committed on
// success, and a failed commit makes the result false. Inside the caller's transaction nothing is
// ended, but a failure marks that transaction as failed.
bool Database::endOwnTransaction(bool began, bool nested, bool succeeded)
{
    if (nested && !succeeded)
        m_connection->markTransactionFailed();
    if (!began)
        return succeeded;
    if (succeeded && SetTransaction(ttCommit))
        return true;
    // Asked again because a failed commit may already have ended the transaction.
    if (InTransaction())
        SetTransaction(ttRollback);
    return false;
}

bool Database::Save(const QString& sTable, QObject* pRecordset, bool WithTransaction)
{
    // Separates a wrong type from null: another kind of object is a type mismatch here, while null
    // passes on and is reported as an unset object by the overload below.
    if (pRecordset && !qobject_cast<Fields*>(pRecordset)) {
        fail(QStringLiteral("Save: "), KvError::typeMismatch(kDatabaseSource));
        return false;
    }
    return Save(sTable, qobject_cast<Fields*>(pRecordset), WithTransaction, nullptr);
}

// An id that is Null, unset or 0 means a new row, which is inserted and given its number; another
// id means an update. The result is true only when the ending of the transaction succeeded too.
bool Database::Save(const QString& sTable, Fields* pRecordset, bool WithTransaction,
                    bool* bInserted)
{
    bool nested = false;
    const bool began = beginOwnTransaction(WithTransaction, nested);
    bool succeeded = false;
    bool inserted = false;
    int idPosition = -1;
    QVariant previousId;
    try {
        if (!pRecordset)
            throw DatabaseErrors::objectNotSet();
        idPosition = pRecordset->requirePosition(QStringLiteral("id"));
        // Kept so that the row can be put back if the commit fails. A row with id Null may become
        // 42 after the insert, and returns to Null when that insert is rolled back.
        previousId = pRecordset->valueAt(idPosition);
        if (Vb::isNull(previousId) || Vb::isEmpty(previousId) || Vb::CDbl(previousId) == 0.0) {
            inserted = true;
            succeeded = InsertRow(sTable, pRecordset);
            if (succeeded)
                pRecordset->setValueAt(idPosition, LastInsertID());
        } else {
            succeeded = UpdateRow(sTable, pRecordset);
        }
    } catch (const std::exception& error) {
        fail(QStringLiteral("Save: "), error);
        succeeded = false;
    }
    // Tells which way was taken, not whether it worked: a failed insert also reports true.
    if (bInserted)
        *bInserted = inserted;
    const bool stored = endOwnTransaction(began, nested, succeeded);
    // An insert that was rolled back here leaves the row new, so that a retry inserts it.
    if (succeeded && !stored && inserted && idPosition >= 0)
        pRecordset->setValueAt(idPosition, previousId);
    return stored;
}

// Hands out the number once and resets it to 0. Save already takes it for the row, so after Save
// the new id is read from the row's id field.
qint32 Database::LastInsertID()
{
    const qint32 id = m_insertedID;
    m_insertedID = 0;
    return id;
}

namespace {

// The columns a row routine writes, as a bit set when the table is small enough to have its
// statements kept (a recipe has more than 64 columns).
struct ColumnSet
{
    // Column positions in the order they are written, which is also the order in which the values
    // are bound.
    QVarLengthArray<int, 64> columns;
    KvADO::Connection::TableInfo::ColumnBits bits;
    bool keepable = true;

    // Sets one bit per column over two 64-bit words: column 3 is bit 3 of the first, column 70 is
    // bit 6 of the second. From column 128 on the set no longer identifies the statement, so
    // keepable turns false, while the list of columns stays complete.
    void add(int column)
    {
        columns.append(column);
        if (column < 64)
            bits.first |= quint64(1) << column;
        else if (column < 128)
            bits.second |= quint64(1) << (column - 64);
        else
            keepable = false;
    }
};

} // namespace

// Writes the fields that have a value and leaves out null and unset ones, so the table's defaults
// apply to them. The new number is left in m_insertedID for LastInsertID.
bool Database::InsertRow(const QString& table, Fields* row)
{
    // Cleared before anything can fail, so that an earlier row's number cannot be taken for this
    // one's.
    m_insertedID = 0;
    const KvADO::Connection::TableInfo* info = readStructure(table);
    if (!info)
        return false;
    int column = -1; // the column being read from the row, for the log
    try {
        ColumnSet written;
        // On the stack: a row is written many times over.
        QVarLengthArray<QVariant, 96> values;
        for (int i = 0; i < info->names.size(); ++i) {
            if (info->names.at(i) == QLatin1String("id")) // exactly: the database numbers it
                continue;
            column = i;
            // The walk follows the table's columns, and the row must have a field for each one
            // except id, even if that field is unset. The column's index serves as the first guess
            // for the field's position.
            const int position = row->positionOfKey(info->keys.at(i), i);
            if (position < 0)
                throw KvError::invalidProcedureCall(kDatabaseSource);
            const QVariant& value = row->valueAt(position);
            if (Vb::isNull(value) || Vb::isEmpty(value))
                continue;
            values.append(
                ColumnType::toStored(info->kinds.at(i), value, &m_connection->localDates()));
            written.add(i);
        }
        // The values are read; an error from here on belongs to the whole statement, so no field
        // name is logged for it.
        column = -1;
        // The same set of columns gives the same SQL, so the text is looked up by the bits and
        // built only when absent. Two columns a and b give "([a],[b]) VALUES (?,?)".
        QString sql = written.keepable ? info->insertStatements.value(written.bits) : QString();
        if (sql.isEmpty()) {
            QStringList names;
            for (const int index : written.columns)
                names.append(bracketed(info->names.at(index)));
            // SQLite allows no empty column list, so a row without values needs the DEFAULT VALUES
            // form.
            sql = names.isEmpty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(info->writeTarget)
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(info->writeTarget, names.join(QLatin1Char(',')),
                                 QStringList(names.size(), QStringLiteral("?"))
                                     .join(QLatin1Char(',')));
            if (written.keepable)
                info->insertStatements.insert(written.bits, sql);
        }
        m_connection->execute(sql, values.constData(), values.size(), true);
        // Read directly after the insert, since another insert on this connection would replace
        // it.
        const qint64 id = m_connection->lastInsertRowId();
        // Ids are 32 bits wide here: a number outside 1 to 2147483647 becomes 0 and the insert
        // reports failure, upon which Save rolls back a transaction it began itself.
        m_insertedID =
            id > 0 && id <= std::numeric_limits<qint32>::max() ? static_cast<qint32>(id) : 0;
        return m_insertedID > 0;
    } catch (const std::exception& error) {
        const KvError* raised = dynamic_cast<const KvError*>(&error);
        recordFailure(raised ? static_cast<qint32>(raised->number()) : DatabaseErrors::unspecified,
                      raised ? raised->description() : QString::fromLocal8Bit(error.what()));
        if (column >= 0) {
            WriteLog(QStringLiteral("Field: ") + table + QLatin1Char('.') + info->names.at(column) +
                     QStringLiteral(" - ") + m_lastError);
        }
        return false;
    }
}

// Inserts many new rows with few statements and writes each number back into its row. It begins no
// transaction, so a caller who wants all rows or none must hold one: rows stored before a failure
// otherwise remain.
bool Database::InsertRows(const QString& table, const QList<Fields*>& rows)
{
    const KvADO::Connection::TableInfo* info = readStructure(table);
    if (!info)
        return false;
    // A linked table is written through its view: each row on its own, as Save writes it.
    if (info->writeTarget.compare(table, Qt::CaseInsensitive) != 0) {
        for (Fields* row : rows) {
            if (!Save(table, row, false))
                return false;
        }
        return true;
    }
    // Well below SQLite's limit of bound values in one statement.
    constexpr qsizetype kValuesPerStatement = 30000;
    try {
        // Values are gathered for all rows before the first statement runs, so a row lacking a
        // field stops the call with nothing written. The row pointers are borrowed from the
        // caller.
        struct Pending
        {
            Fields* row;
            QVarLengthArray<int, 64> columns;
            QVariantList values;
        };
        QList<Pending> pending;
        pending.reserve(rows.size());
        for (Fields* row : rows) {
            Pending made{row, {}, {}};
            for (int i = 0; i < info->names.size(); ++i) {
                if (info->names.at(i) == QLatin1String("id"))
                    continue;
                const int position = row->positionOfKey(info->keys.at(i), i);
                if (position < 0)
                    throw KvError::invalidProcedureCall(kDatabaseSource);
                const QVariant& value = row->valueAt(position);
                if (Vb::isNull(value) || Vb::isEmpty(value))
                    continue;
                made.values.append(
                    ColumnType::toStored(info->kinds.at(i), value, &m_connection->localDates()));
                made.columns.append(i);
            }
            pending.append(std::move(made));
        }
        for (qsizetype first = 0; first < pending.size();) {
            // The rows after the first that write its columns, as many as one statement binds.
            const QVarLengthArray<int, 64>& columns = pending.at(first).columns;
            const qsizetype perRow = std::max<qsizetype>(1, columns.size());
            qsizetype last = first + 1;
            // Only neighbouring rows with equal columns are joined, which keeps the given order:
            // column sets A, A, B, A make three statements. With 10 columns a statement takes up
            // to 3000 rows, as 3000 * 10 reaches the limit.
            while (last < pending.size() && pending.at(last).columns == columns &&
                   (last - first + 1) * perRow <= kValuesPerStatement)
                ++last;
            const qsizetype count = last - first;
            QStringList names;
            for (const int index : columns)
                names.append(bracketed(info->names.at(index)));
            QString sql;
            QVariantList values;
            values.reserve(count * columns.size());
            if (names.isEmpty()) {
                // No column to name: SQLite makes one row per statement.
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(info->writeTarget);
                // Shortens the run to one row; the following rows without values get their own
                // turn in the loop.
                last = first + 1;
            } else {
                const QString marks =
                    QLatin1Char('(') +
                    QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                    QLatin1Char(')');
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                          .arg(info->writeTarget, names.join(QLatin1Char(',')));
                for (qsizetype index = first; index < last; ++index) {
                    if (index > first)
                        sql += QLatin1Char(',');
                    sql += marks;
                    values += pending.at(index).values;
                }
            }
            // Not kept prepared, as the text varies with the number of rows.
            m_connection->execute(sql, values.constData(), values.size(), false);
            // The rows of one statement are numbered one after the other, the last one last.
            const qsizetype inserted = last - first;
            const qint64 lastId = m_connection->lastInsertRowId();
            // The ids are worked out from the last one, so the number of rows and the 32-bit range
            // are checked before any row receives its id.
            if (m_connection->changes() != inserted || lastId - inserted + 1 <= 0 ||
                lastId > std::numeric_limits<qint32>::max())
                throw KvError(DatabaseErrors::unspecified, kDatabaseSource,
                              QStringLiteral("The rows inserted were not numbered in turn"));
            for (qsizetype index = first; index < last; ++index) {
                Fields* row = pending.at(index).row;
                // Counts back from the last number: with three rows and a last id of 12, the rows
                // get 10, 11 and 12.
                row->setValueAt(row->requirePosition(QStringLiteral("id")),
                                static_cast<qint32>(lastId - (last - 1 - index)));
            }
            first = last;
        }
        return true;
    } catch (const std::exception& error) {
        fail(QStringLiteral("InsertRows: "), error);
        return false;
    }
}

// Writes every field that is set, Null included, so that a column can be emptied; only unset
// fields are left as they are in the table. InsertRow differs in skipping Null as well.
bool Database::UpdateRow(const QString& table, Fields* row)
{
    m_useServerCursor = true;
    const KvADO::Connection::TableInfo* info = readStructure(table);
    if (!info)
        return false;
    int column = -1; // the column being read from the row, for the log
    try {
        const QVariant id = row->valueAt(row->requirePosition(QStringLiteral("id")));
        ColumnSet written;
        QVariantList values;
        values.reserve(info->names.size() + 1);
        for (int i = 0; i < info->names.size(); ++i) {
            if (info->names.at(i) == QLatin1String("id"))
                continue;
            column = i;
            const int position = row->positionOfKey(info->keys.at(i), i);
            if (position < 0)
                throw KvError::invalidProcedureCall(kDatabaseSource);
            const QVariant& value = row->valueAt(position);
            if (Vb::isEmpty(value))
                continue;
            values.append(
                ColumnType::toStored(info->kinds.at(i), value, &m_connection->localDates()));
            written.add(i);
        }
        column = -1;
        // The id comes last because its question mark, in the WHERE clause, follows those of the
        // columns.
        values.append(id);
        // With nothing to write there is no valid UPDATE, but the row's existence is still
        // checked, so a missing id fails just as it would in a real update.
        if (written.columns.isEmpty()) {
            KvADO::Connection::Statement statement = m_connection->prepare(
                QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(info->writeTarget), true);
            m_connection->bindAll(statement.get(), {id});
            if (m_connection->step(statement.get()) != SQLITE_ROW)
                throw DatabaseErrors::ado(DatabaseErrors::Ado::NoCurrentRecord);
            return true;
        }
        QString sql = written.keepable ? info->updateStatements.value(written.bits) : QString();
        if (sql.isEmpty()) {
            QStringList assignments;
            for (const int index : written.columns)
                assignments.append(bracketed(info->names.at(index)) + QStringLiteral(" = ?"));
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                      .arg(info->writeTarget, assignments.join(QLatin1Char(',')));
            if (written.keepable)
                info->updateStatements.insert(written.bits, sql);
        }
        m_connection->execute(sql, values, true);
        // SQLite counts a matched row as changed even when its values stay the same, so an update
        // without any difference is not mistaken for a missing row.
        if (m_connection->changes() == 0) {
            // No row has that id: the first column written is where it shows.
            column = written.columns.first();
            throw DatabaseErrors::ado(DatabaseErrors::Ado::NoCurrentRecord);
        }
        return true;
    } catch (const std::exception& error) {
        const KvError* raised = dynamic_cast<const KvError*>(&error);
        const qint32 number =
            raised ? static_cast<qint32>(raised->number()) : DatabaseErrors::unspecified;
        const QString description =
            raised ? raised->description() : QString::fromLocal8Bit(error.what());
        // The stored text starts with the number in brackets, as in "(5) text", unlike the other
        // routines, which store the description alone.
        recordFailure(number, QLatin1Char('(') + QString::number(number) + QStringLiteral(") ") +
                                  description);
        // A failure is logged either way here: by field while values were being read or when the
        // row was missing, otherwise by table.
        if (column < 0) {
            WriteLog(QStringLiteral("Table: ") + table + QStringLiteral(" - ") + m_lastError);
        } else {
            WriteLog(QStringLiteral("Field: ") + table + QLatin1Char('.') + info->names.at(column) +
                     QStringLiteral(" - ") + m_lastError);
        }
        return false;
    }
}

// Runs DeleteRow in its own transaction or the caller's. An id above 0 that no row has still
// counts as success, as in DeleteRow.
bool Database::Delete(const QString& sTable, qint32 lID, bool WithTransaction)
{
    // Nothing to delete: no transaction is begun, so none is made to fail.
    if (lID <= 0)
        return false;
    bool nested = false;
    const bool began = beginOwnTransaction(WithTransaction, nested);
    bool succeeded = false;
    try {
        succeeded = DeleteRow(sTable, lID);
    } catch (const std::exception& error) {
        fail(QStringLiteral("Delete: "), error);
    }
    return endOwnTransaction(began, nested, succeeded);
}

// ---------------------------------------------------------------------------------------
// Links and compaction

QVariant Database::RefreshLinks(const QString& sSource)
{
    // Needs the catalog that OpenDatabase creates. The result is an empty QVariant on each path,
    // so a caller learns of a failure only from the stored error.
    if (!m_catalog || !m_connection || m_connection->State() != KvADO::Connection::adStateOpen)
        return QVariant();
    const QString source = Platform::Paths::toInternal(sSource);
    // Links are matched by file name alone, ignoring folder and case: a link to "C:\Old\Ref.mdb"
    // is pointed to "D:\New\REF.MDB" when that is the source given.
    const QString wanted = GetFileName(sSource).toUpper();
    // The program points its links at this file: it is one of its reference files.
    LinkPolicy::allowReferenceFile(source);
    try {
        // Comes before the first link is changed, so a refusal leaves them all as they were.
        m_connection->requireNoTransaction();
        for (const Catalog::Table& table : m_catalog->Tables()) {
            if (table.Type != QLatin1String("LINK"))
                continue;
            if (GetFileName(table.LinkDatasource).toUpper() == wanted)
                m_catalog->setLinkDatasource(table.Name, source);
        }
        m_catalog->refreshLinks();
    } catch (const std::exception& error) {
        fail(QStringLiteral("RefreshLinks: "), error);
        Platform::guardCommand("refresh the links again after a failed change",
                               "the failure is reported already; the links stay as they were",
                               [&] { m_catalog->refreshLinks(); });
    }
    return QVariant();
}

// Compacts the file named in m_serverDB; sSource has no influence. The database is left closed,
// and the next Connection or ExecuteSQL call opens it again.
bool Database::CompactDatabase(const QString& sSource, int eLocale)
{
    Q_UNUSED(sSource)
    if (!m_connection)
        OpenDatabase();
    try {
        if (!m_connection || m_connection->State() != KvADO::Connection::adStateOpen)
            throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
        // The stored locale can be read only while the connection is open, so it is fetched before
        // CloseDatabase.
        const QVariant stored = m_connection->storedProperty(QStringLiteral("Locale Identifier"));
        const int current = Vb::isNull(stored) ? int(ltGeneral) : Vb::CLng(stored);
        const QString source = compactConnectionString(m_serverDB);
        CloseDatabase();
        JetEngine engine;
        // A blank locale is passed when the requested one equals the current one; otherwise its
        // number is passed as text.
        engine.CompactDatabase(source, eLocale != current ? QString::number(eLocale) : QString());
        return true;
    } catch (const std::exception& error) {
        fail(QStringLiteral("CompactDatabase: "), error);
        return false;
    }
}

} // namespace KvADO
