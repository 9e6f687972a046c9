/*
 * Keeps a whole table in memory as a detached recordset, with an index from id to row position.
 * The first find reads the table; later ones only move the recordset to the indexed row, until
 * drop or a different database forces a new read.
 */
#include "StoredRows.h"

#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Variant.h"

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

StoredRows::StoredRows(QString table) : m_table(std::move(table)) {}

StoredRows::~StoredRows() = default;

void StoredRows::drop()
{
    m_rows.reset();
    m_positions.clear();
    m_database = nullptr;
}

const KvADO::Fields* StoredRows::find(KvADO::Database* database, qint32 id)
{
    if (!database)
        return nullptr;
    // The QPointer turns null when its database is destroyed, so rows of a vanished database are
    // read again too.
    if ((!m_rows || m_database != database) && !read(database))
        return nullptr;
    // Positions start at 1, so the 0 that the hash gives for an unknown id cannot be a row.
    const int position = m_positions.value(id);
    if (position == 0)
        return nullptr;
    try {
        m_rows->setAbsolutePosition(position);
        return m_rows->Fields();
    } catch (...) {
        return nullptr;
    }
}

bool StoredRows::read(KvADO::Database* database)
{
    drop();
    OpenRows rows(database, database->OpenRecordset(QStringLiteral("SELECT * FROM ") + m_table, {},
                                                    false, KvADO::Recordset::adOpenKeyset,
                                                    KvADO::Recordset::adLockReadOnly));
    if (!rows || rows->State() != 1)
        return false;
    try {
        QHash<qint32, int> positions;
        for (int position = 1; !rows->isEOF(); ++position, rows->MoveNext())
            positions.insert(Vb::CLng(rows->Fields()->Item(QStringLiteral("id"))->Value()),
                             position);
        // Detached, the rows stay readable without their database.
        rows->setActiveConnection(nullptr);
        m_positions = positions;
    } catch (...) {
        return false;
    }
    // Kept only after the whole table was indexed; a failed read leaves nothing behind, and the
    // next find tries again.
    m_rows.reset(rows.release());
    m_database = database;
    return true;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
