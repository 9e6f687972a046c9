#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <memory>

namespace KvADO {
class Database;
class Fields;
class Recordset;
} // namespace KvADO

namespace TW3Lib {

// The rows of one small table read whole by one statement and found by id, for records that
// would otherwise read one row of it each (the unit of every recipe line). They belong to
// the database they were read from and are kept until dropped; the owner drops them whenever
// a row of the table is saved or deleted. An id they do not hold is the caller's to read.
class StoredRows
{
public:
    explicit StoredRows(QString table);
    ~StoredRows();
    StoredRows(const StoredRows&) = delete;
    StoredRows& operator=(const StoredRows&) = delete;

    // The row of an id, valid until the next call; none when the table holds no such row or
    // cannot be read.
    const KvADO::Fields* find(KvADO::Database* database, qint32 id);
    void drop();

private:
    bool read(KvADO::Database* database);

    QString m_table;
    QPointer<KvADO::Database> m_database;
    std::unique_ptr<KvADO::Recordset> m_rows;
    QHash<qint32, int> m_positions; // 1-based, by id
};

} // namespace TW3Lib
