#pragma once

#include "Database.h"
#include "Recordset.h"

#include <QPointer>

namespace TW3Lib {

// Gives a recordset back to its database however the reading ends. The database is watched:
// when it went away while the rows were read (a member that serves the event loop), or for
// rows that have none (a detached copy), the recordset is deleted on its own.
class OpenRows
{
public:
    OpenRows(KvADO::Database* database, KvADO::Recordset* rows) : m_database(database), m_rows(rows)
    {
    }
    ~OpenRows() { close(); }
    OpenRows(const OpenRows&) = delete;
    OpenRows& operator=(const OpenRows&) = delete;
    OpenRows(OpenRows&& other) noexcept : m_database(other.m_database), m_rows(other.release()) {}
    OpenRows& operator=(OpenRows&& other) noexcept
    {
        if (this != &other) {
            close();
            m_database = other.m_database;
            m_rows = other.release();
        }
        return *this;
    }
    KvADO::Recordset* operator->() const { return m_rows; }
    KvADO::Recordset* get() const { return m_rows; }
    explicit operator bool() const { return m_rows != nullptr; }
    // Gives the recordset back now, before the reading ends.
    void close()
    {
        if (m_rows && m_database)
            m_database->CloseRecordset(m_rows);
        else
            delete m_rows;
        m_rows = nullptr;
    }
    // Hands the recordset over; the guard no longer closes it.
    KvADO::Recordset* release()
    {
        KvADO::Recordset* rows = m_rows;
        m_rows = nullptr;
        return rows;
    }

private:
    QPointer<KvADO::Database> m_database;
    KvADO::Recordset* m_rows;
};

} // namespace TW3Lib
