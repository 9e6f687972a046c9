/*
 * Reads and writes one step together with its media links, which live in their own table. Load
 * fetches the row, then fills the link list; Save stores the row first, then deletes its old links
 * and inserts the present list. Both clear the changed mark at their end, so a failed pass leaves
 * it as it was.
 */
#include "TechniqueItem.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

TechniqueItem::TechniqueItem(QObject* parent) : ChildRecord(parent) {}

qint16 TechniqueItem::Order() const
{
    return Vb::CInt(basServer::NzVariant(rawValue(column("Order"))));
}

void TechniqueItem::setOrder(qint16 order)
{
    write(column("Order"), order);
}

void TechniqueItem::setLinks(const QStringList& links)
{
    m_links = links;
    m_changed = true;
}

bool TechniqueItem::Load(qint32 ID)
{
    const bool found = loadRow(ID);
    m_links.clear();
    KvADO::Database* db = database();
    OpenRows rows(
        db, db->OpenRecordset(
                QStringLiteral("SELECT path FROM techniques_links WHERE text_id = ? ORDER BY id"),
                QVariantList{this->ID()}));
    // The list was emptied before the query, so a failed read leaves the step without links as
    // well as raising.
    if (!rows)
        throw KvError(3021, className(), db->Error());
    for (; !rows->isEOF(); rows->MoveNext())
        m_links.append(basServer::NzString(rows->Fields()->Item(1)->Value()));
    m_changed = false;
    return found;
}

bool TechniqueItem::Save()
{
    try {
        KvADO::Database* db = database();
        if (!db->Save(tableName(), m_row.get(), false))
            return false;
        // Read after the row is stored, because the link rows need the id the step has then.
        const qint32 id = ID();
        if (!db->ExecuteSQL(QStringLiteral("DELETE FROM techniques_links WHERE text_id = ?"), {id}))
            return false;
        // Inserting in list order lets Load, which sorts by id, return the same order.
        for (const QString& path : std::as_const(m_links)) {
            if (!db->ExecuteSQL(
                    QStringLiteral("INSERT INTO techniques_links (text_id, path) VALUES (?, ?)"),
                    {id, path}))
                return false;
        }
        m_changed = false;
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
