/*
 * Inserts, updates and deletes single rows of one table with parameterised SQL, working out the
 * table, the key and the column list from the source columns given to the constructor. An insert
 * binds the values that are set, runs, and then fills the caller's row with what the table holds,
 * reading back only the columns whose result cannot be told from the values written. Updates and
 * deletes share one way of finding a row, and both throw when no row was changed. The SQL texts
 * are kept in hashes keyed by bit arrays, and what is learnt about the table is kept until the
 * connection's schema generation changes. Insert and update use the same scratch members, so calls
 * on one object must not overlap.
 */
#include "RowWriter.h"

#include "Connection.h"
#include "DatabaseErrors.h"
#include "JetSql.h"
#include "KvError.h"
#include "Variant.h"

#include <sqlite3.h>

namespace KvADO {

namespace {

// Thrown when the columns name no table or more than one, and when a row without an id has no
// table column to be found by.
KvError insufficientKeyInformation()
{
    return KvError(DatabaseErrors::unspecified, DatabaseErrors::sourceName(),
                   QStringLiteral("Insufficient base table information for updating or "
                                  "refreshing."));
}

// Thrown when an update or delete ran but changed no row.
KvError rowNotLocated()
{
    return KvError(hresult(0x80040E38), DatabaseErrors::sourceName(),
                   QStringLiteral("Row cannot be located for updating. Some values may have "
                                  "been changed since it was last read."));
}

// A statement kept by the set of columns it names, built the first time that set comes.
template <typename Build>
const QString& statementFor(QHash<QBitArray, QString>& statements, const QBitArray& columns,
                            Build build)
{
    // The build callback runs only on a miss, so whatever can alter the SQL text has to be part of
    // the bit array. Otherwise a text built for another case would be handed out.
    auto found = statements.find(columns);
    if (found == statements.end())
        found = statements.insert(columns, build());
    // This refers into the hash, so use it before another set is added to the same hash.
    return found.value();
}

// One column of the table as SQLite describes it.
struct TableColumn
{
    QString declaredType;
    bool filledByTable = false; // a default or a generated value
    bool primaryKey = false;
};

} // namespace

// What the table decides about a new row beyond the values written.
struct RowWriter::TableFacts
{
    bool readEverything = false; // triggers may change it, or the table has no rowid
    // One entry per result column, in the same order, so it can be indexed like the column list.
    QList<ColumnType::Affinity> affinities;
    QBitArray filledByTable;
    int rowIdColumn = -1;     // the column that is the table's rowid
    int schemaGeneration = 0; // of the connection when learnt
};

RowWriter::RowWriter(const QList<SourceColumn>& columns) : m_columns(columns)
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // Compares the table's column name, not the result name, so an id column selected under an
        // alias still counts as a key.
        if (m_columns.at(i).origin.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            m_idColumns.append(i);
    }
}

RowWriter::~RowWriter() = default;

QString RowWriter::baseTable() const
{
    if (!m_baseTable.isEmpty())
        return m_baseTable;
    QString database;
    QString table;
    for (const SourceColumn& column : m_columns) {
        // A column without a table, such as a computed one, does not stop the others from being
        // written.
        if (column.table.isEmpty())
            continue;
        if (!table.isEmpty() && (column.table != table || column.database != database))
            throw insufficientKeyInformation();
        table = column.table;
        database = column.database;
    }
    if (table.isEmpty())
        throw insufficientKeyInformation();
    m_baseTable = quoteIdentifier(database) + QLatin1Char('.') + quoteIdentifier(table);
    return m_baseTable;
}

namespace {

QHash<QString, TableColumn> tableColumns(Connection& connection, const QString& database,
                                         const QString& table, int& primaryKeys)
{
    // Keyed by case-folded name, because SQLite matches column names without regard to case;
    // lookups must fold the name as well.
    QHash<QString, TableColumn> columns;
    Connection::Statement info =
        connection.prepare(QStringLiteral("PRAGMA %1.table_xinfo(%2)")
                               .arg(quoteIdentifier(database), quoteIdentifier(table)),
                           false, Connection::Check::None, Connection::Dialect::Native);
    primaryKeys = 0;
    while (connection.step(info.get()) == SQLITE_ROW) {
        TableColumn column;
        column.declaredType = ColumnType::read(info.get(), 2, ColumnType::Text).toString();
        const int hidden = sqlite3_column_int(info.get(), 6);
        // Field 4 of table_xinfo is the default expression, NULL when there is none; hidden is 2
        // or 3 for generated columns, whose values SQLite computes itself.
        column.filledByTable =
            sqlite3_column_type(info.get(), 4) != SQLITE_NULL || hidden == 2 || hidden == 3;
        column.primaryKey = sqlite3_column_int(info.get(), 5) > 0;
        primaryKeys += column.primaryKey ? 1 : 0;
        columns.insert(ColumnType::read(info.get(), 1, ColumnType::Text).toString().toCaseFolded(),
                       column);
    }
    return columns;
}

// A primary key that is not the rowid has an index of its own.
bool hasKeyIndex(Connection& connection, const QString& database, const QString& table)
{
    Connection::Statement indexes =
        connection.prepare(QStringLiteral("PRAGMA %1.index_list(%2)")
                               .arg(quoteIdentifier(database), quoteIdentifier(table)),
                           false, Connection::Check::None, Connection::Dialect::Native);
    // Field 3 of index_list is the index's origin, and "pk" marks one made for a PRIMARY KEY
    // clause.
    while (connection.step(indexes.get()) == SQLITE_ROW) {
        if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(indexes.get(), 3)), "pk") ==
            0)
            return true;
    }
    return false;
}

bool hasTriggers(Connection& connection, const QString& database, const QString& table)
{
    // Temporary triggers are listed in temp.sqlite_master even when their table lives in another
    // database, so both lists are searched. The match there is by table name alone; a trigger on a
    // namesake elsewhere merely causes an extra read.
    Connection::Statement triggers = connection.prepare(
        QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'trigger' AND tbl_name = ? "
                       "COLLATE NOCASE UNION ALL SELECT 1 FROM temp.sqlite_master WHERE type = "
                       "'trigger' AND tbl_name = ? COLLATE NOCASE")
            .arg(quoteIdentifier(database)),
        false, Connection::Check::None, Connection::Dialect::Native);
    connection.bindAll(triggers.get(), {table, table});
    return connection.step(triggers.get()) == SQLITE_ROW;
}

bool hasRowId(Connection& connection, const QString& database, const QString& table)
{
    // SQLite accepts the name rowid for an ordinary table even though no such column is declared,
    // and reports an error for a WITHOUT ROWID table.
    return sqlite3_table_column_metadata(connection.handle(), database.toUtf8().constData(),
                                         table.toUtf8().constData(), "rowid", nullptr, nullptr,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

const RowWriter::TableFacts& RowWriter::tableFacts(Connection& connection)
{
    // Facts stay valid for one schema generation; a change of it makes the next call query the
    // table again.
    if (m_facts && m_facts->schemaGeneration == connection.schemaGeneration())
        return *m_facts;
    baseTable(); // one table, or nothing to learn
    auto facts = std::make_unique<TableFacts>();
    facts->schemaGeneration = connection.schemaGeneration();
    facts->filledByTable = QBitArray(m_columns.size());
    QString database;
    QString table;
    for (const SourceColumn& column : std::as_const(m_columns)) {
        if (!column.table.isEmpty()) {
            database = column.database;
            table = column.table;
        }
    }
    int primaryKeys = 0;
    const QHash<QString, TableColumn> columns =
        tableColumns(connection, database, table, primaryKeys);
    // INTEGER PRIMARY KEY is the rowid itself and gets no index, while INT PRIMARY KEY or a
    // two-column key does get one. The declared type is checked as well in the loop below.
    const bool rowIdKey = primaryKeys == 1 && !hasKeyIndex(connection, database, table);
    facts->readEverything =
        hasTriggers(connection, database, table) || !hasRowId(connection, database, table);
    for (int i = 0; i < m_columns.size(); ++i) {
        const auto found = columns.constFind(m_columns.at(i).origin.toCaseFolded());
        if (found == columns.constEnd()) {
            // A placeholder that keeps the list aligned with the result columns. If the column has
            // a source name the table does not list, nothing is predicted and the whole row is
            // read back.
            facts->affinities.append(ColumnType::Affinity::Blob);
            facts->readEverything = facts->readEverything || !m_columns.at(i).origin.isEmpty();
            continue;
        }
        facts->affinities.append(ColumnType::affinityOf(found->declaredType));
        facts->filledByTable.setBit(i, found->filledByTable);
        if (found->primaryKey && rowIdKey &&
            found->declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            facts->rowIdColumn = i;
    }
    // Stored only once complete, so an exception on the way leaves no half-filled facts behind.
    m_facts = std::move(facts);
    return *m_facts;
}

void RowWriter::insert(Connection& connection, QVariant* row)
{
    // Throws before anything is written if the columns do not come from a single table.
    const QString table = baseTable();
    // Kept from row to row, so that inserting many rows allocates nothing for them.
    QBitArray& provided = m_provided;
    provided.fill(false, m_columns.size());
    QVariantList& values = m_bound;
    values.clear();
    for (int i = 0; i < m_columns.size(); ++i) {
        const SourceColumn& column = m_columns.at(i);
        if (column.origin.isEmpty() || Vb::isEmpty(row[i]) || Vb::isNull(row[i]))
            continue;
        provided.setBit(i);
        // Values go in by ascending column, the order in which the placeholders are built and
        // showStored takes them out again.
        values.append(ColumnType::toStored(column.kind, row[i], &connection.localDates()));
    }
    const QString& sql = statementFor(m_inserts, provided, [&] {
        QStringList names;
        QStringList placeholders;
        for (int i = 0; i < m_columns.size(); ++i) {
            if (provided.testBit(i)) {
                names.append(quoteIdentifier(m_columns.at(i).origin));
                placeholders.append(QStringLiteral("?"));
            }
        }
        // SQLite does not accept an empty column list, so a row with no value set needs the
        // DEFAULT VALUES form.
        return names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, names.join(QLatin1Char(',')),
                                          placeholders.join(QLatin1Char(',')));
    });
    connection.execute(sql, values, true, Connection::Dialect::Native);
    showStored(connection, row, provided, values);
}

// The row as the table now holds it: what follows from the values written and the new rowid,
// and what the table decided, read back.
void RowWriter::showStored(Connection& connection, QVariant* row, const QBitArray& provided,
                           const QVariantList& stored)
{
    const qint64 rowId = connection.lastInsertRowId();
    const TableFacts& facts = tableFacts(connection);
    QBitArray& unknown = m_unknown;
    unknown.fill(false, m_columns.size());
    bool anyUnknown = false;
    // Position in the stored values, which hold only the provided columns: with columns 0 and 2
    // provided, column 2 takes stored value 1.
    int next = 0;
    for (int i = 0; i < m_columns.size(); ++i) {
        const SourceColumn& column = m_columns.at(i);
        if (column.origin.isEmpty())
            continue;
        // Stays without a value when the result cannot be predicted, which sends the column to
        // readBack.
        std::optional<QVariant> shown;
        if (provided.testBit(i)) {
            shown = ColumnType::readAfterStoring(column.kind, facts.affinities.at(i),
                                                 stored.at(next++), &connection.localDates());
        } else if (i == facts.rowIdColumn) {
            // The insert left this column out, so SQLite chose the number, and it equals the new
            // rowid.
            shown = ColumnType::readAfterStoring(column.kind, ColumnType::Affinity::Integer,
                                                 QVariant(static_cast<qlonglong>(rowId)));
        } else if (!facts.filledByTable.testBit(i)) {
            // Neither written nor filled by a default or generated expression, so the table holds
            // NULL here.
            shown = QVariant();
        }
        if (shown && !facts.readEverything) {
            row[i] = std::move(*shown);
        } else {
            unknown.setBit(i);
            anyUnknown = true;
        }
    }
    if (anyUnknown)
        readBack(connection, row, unknown, rowId);
}

void RowWriter::readBack(Connection& connection, QVariant* row, const QBitArray& columns,
                         qint64 rowId)
{
    const QString& sql = statementFor(m_reads, columns, [&] {
        QStringList selected;
        for (int i = 0; i < m_columns.size(); ++i) {
            if (columns.testBit(i))
                selected.append(quoteIdentifier(m_columns.at(i).origin));
        }
        return QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
            .arg(selected.join(QLatin1Char(',')), baseTable());
    });
    Connection::Statement statement =
        connection.prepare(sql, true, Connection::Check::None, Connection::Dialect::Native);
    connection.bindAll(statement.get(), {rowId});
    // If the row is no longer there, for instance because a trigger deleted it, the caller's
    // values stay as they are.
    if (connection.step(statement.get()) != SQLITE_ROW)
        return;
    // Result columns follow the order of the set bits, so this advances only on a selected column.
    int result = 0;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (columns.testBit(i)) {
            row[i] = ColumnType::read(statement.get(), result++, m_columns.at(i).kind,
                                      &connection.localDates());
        }
    }
}

int RowWriter::idColumn(const QVariant* original) const
{
    // The first id column holding a value wins; a Null id cannot serve, because "id = ?" is never
    // true for NULL.
    for (const int i : m_idColumns) {
        if (!Vb::isNull(original[i]))
            return i;
    }
    return -1;
}

// Must add exactly as many values, in the same order, as keyCondition has placeholders; both skip
// columns without a source name.
void RowWriter::appendKeyValues(const QVariant* original, int idColumn,
                                QVariantList& parameters) const
{
    if (idColumn >= 0) {
        parameters.append(original[idColumn]);
        return;
    }
    bool any = false;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).origin.isEmpty())
            continue;
        parameters.append(Vb::isEmpty(original[i]) ? QVariant() : original[i]);
        any = true;
    }
    if (!any)
        throw insufficientKeyInformation();
}

QString RowWriter::keyCondition(int idColumn) const
{
    if (idColumn >= 0)
        return QStringLiteral("id = ?");
    // Without a key: the first row whose columns all hold the values read.
    QStringList conditions;
    // IS rather than = lets a NULL read earlier match a NULL in the table.
    for (const SourceColumn& column : m_columns) {
        if (!column.origin.isEmpty())
            conditions.append(quoteIdentifier(column.origin) + QStringLiteral(" IS ?"));
    }
    // LIMIT 1 confines the write to a single row when several rows are identical in these columns.
    return QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 LIMIT 1)")
        .arg(baseTable(), conditions.join(QStringLiteral(" AND ")));
}

void RowWriter::update(Connection& connection, const QVariant* row, const QVariant* original)
{
    QBitArray& assigned = m_provided;
    // The extra last bit records whether the row is found by id. With three columns, changing
    // column 1 sets bits 1 and 3 for a row with an id, but only bit 1 without, giving two separate
    // texts.
    assigned.fill(false, m_columns.size() + 1);
    QVariantList& parameters = m_bound;
    parameters.clear();
    for (int i = 0; i < m_columns.size(); ++i) {
        const SourceColumn& column = m_columns.at(i);
        // Unlike in insert, a Null that differs from the original is written, so a column can be
        // cleared; Empty still means leave it alone.
        if (column.origin.isEmpty() || row[i] == original[i] || Vb::isEmpty(row[i]))
            continue;
        assigned.setBit(i);
        parameters.append(ColumnType::toStored(column.kind, row[i], &connection.localDates()));
    }
    // Tested before the key values are added, since afterwards the list would not be empty. With
    // no change, no statement runs and the row's existence is not checked.
    if (parameters.isEmpty())
        return;
    const int key = idColumn(original);
    // Key values come after the assigned ones because WHERE follows SET in the statement.
    appendKeyValues(original, key, parameters);
    assigned.setBit(m_columns.size(), key >= 0);
    const QString& sql = statementFor(m_updates, assigned, [&] {
        QStringList assignments;
        for (int i = 0; i < m_columns.size(); ++i) {
            if (assigned.testBit(i))
                assignments.append(quoteIdentifier(m_columns.at(i).origin) +
                                   QStringLiteral(" = ?"));
        }
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(baseTable(), assignments.join(QLatin1Char(',')), keyCondition(key));
    });
    connection.execute(sql, parameters, true, Connection::Dialect::Native);
    if (connection.changes() == 0)
        throw rowNotLocated();
}

void RowWriter::remove(Connection& connection, const QVariant* original)
{
    QVariantList parameters;
    const int key = idColumn(original);
    appendKeyValues(original, key, parameters);
    // The text depends only on how the row is found, so one bit is enough and at most two texts
    // are kept.
    QBitArray byId(1);
    byId.setBit(0, key >= 0);
    const QString& sql = statementFor(m_deletes, byId, [&] {
        return QStringLiteral("DELETE FROM %1 WHERE %2").arg(baseTable(), keyCondition(key));
    });
    connection.execute(sql, parameters, true, Connection::Dialect::Native);
    if (connection.changes() == 0)
        throw rowNotLocated();
}

} // namespace KvADO
