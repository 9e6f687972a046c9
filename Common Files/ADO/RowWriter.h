#pragma once

#include <QBitArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

#include "ColumnType.h"

namespace KvADO {

class Connection;

// A result column and the table column it comes from, which a write goes to.
struct SourceColumn
{
    QString name;
    ColumnType::Kind kind = ColumnType::Unknown;
    QString database;
    QString table;
    QString origin;
};

// Writes the rows of a recordset over one table through to that table: a row is reached by its
// id column or, without one, by all of its original values. Each statement is built once per
// set of columns and stays prepared on the connection. A new row shows what the table holds
// afterwards: values are taken as SQLite stores them and the id from the insert itself; only
// what defaults, triggers or SQLite's conversions decide is read back from the table.
// Errors are raised as KvError with ADO's numbers.
class RowWriter
{
public:
    explicit RowWriter(const QList<SourceColumn>& columns);
    ~RowWriter();

    // Inserts the values set in `row` (Empty and Null ones are left to the table) and puts what
    // the table then holds into `row`.
    void insert(Connection& connection, QVariant* row);
    // Writes the values that differ from `original`; the row must still hold those values.
    void update(Connection& connection, const QVariant* row, const QVariant* original);
    void remove(Connection& connection, const QVariant* original);

private:
    struct TableFacts;
    using Statements = QHash<QBitArray, QString>;

    QString baseTable() const;
    const TableFacts& tableFacts(Connection& connection);
    // A row is reached by its id when it has one, else by all of its original values.
    int idColumn(const QVariant* original) const;
    void appendKeyValues(const QVariant* original, int idColumn, QVariantList& parameters) const;
    QString keyCondition(int idColumn) const;
    void showStored(Connection& connection, QVariant* row, const QBitArray& provided,
                    const QVariantList& stored);
    void readBack(Connection& connection, QVariant* row, const QBitArray& columns, qint64 rowId);

    QList<SourceColumn> m_columns;
    mutable QString m_baseTable; // quoted, once known
    std::unique_ptr<TableFacts> m_facts;
    Statements m_inserts;
    Statements m_updates;
    Statements m_deletes;
    Statements m_reads;
    QList<int> m_idColumns; // the columns named id, a row's key when it has a value there
    // Scratch room of insert and update, kept for the next row.
    QBitArray m_provided;
    QBitArray m_unknown;
    QVariantList m_bound;
};

} // namespace KvADO
