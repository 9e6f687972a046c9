/*
 * Saves and deletes the rows of lookup tables and turns each outcome into a status kept in
 * m_status. A save validates first, then stores either the row alone or, for classes with child
 * rows, the row and its children in one transaction that is undone in memory when it fails. A
 * delete passes its checks before it touches the table. Both report a success to the change feed,
 * under the view of the class's search kind.
 */
#include "ReferenceRecord.h"

#include "ChangeFeed.h"
#include "Database.h"
#include "Results.h"
#include "Search.h"
#include "Transaction.h"
#include "basServer.h"

namespace TW3Lib {

qint32 ReferenceRecord::Load(qint32 ID)
{
    m_status = loadRow(ID) ? twRecordSuccess : twRecordNotLoaded;
    return m_status;
}

qint32 ReferenceRecord::LoadFrom(const KvADO::Fields& stored)
{
    m_status = loadRowFrom(stored) ? twRecordSuccess : twRecordNotLoaded;
    return m_status;
}

qint32 ReferenceRecord::Save()
{
    try {
        if (!validate())
            return m_status;
        {
            // The lists hear of the committed row once the record is done with its save.
            const ChangeFeed::Hold lists(ChangeFeed::of(database()));
            bool inserted = false;
            const bool saved = hasRowsToSave()
                                   ? saveWithChildRows(inserted)
                                   : database()->Save(tableName(), m_row.get(), true, &inserted);
            // The inserted flag tells a failed insert from a failed update, so it must be right
            // even when nothing was stored.
            m_status =
                saved ? twRecordSuccess : (inserted ? twRecordNotInserted : twRecordNotUpdated);
            // Stored by now: an open transaction around the save keeps the change until it
            // commits, and drops it when rolled back.
            if (saved)
                recordChange(inserted ? RowChange::Added : RowChange::Changed, ID());
        }
        // Raised after a failed save too, with m_status already set; a failed validation or a
        // run-time error ends the save without it.
        Q_EMIT WriteItem();
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        m_status = saveErrorStatus();
        return m_status;
    }
}

bool ReferenceRecord::saveWithChildRows(bool& inserted)
{
    const QVariant idBefore = rawValue(Record::column("ID"));
    // Set before the transaction starts: if that cannot begin, the database save never fills the
    // flag in, and Save still needs it for its status.
    inserted = ID() <= 0;
    // Nothing of a failed save is kept: the record reads as before, so a retry stores it all.
    const auto undo = [&] {
        // A failed insert may have left a new id in the row. Kept, it would make the retry look
        // like an update of a row that does not exist.
        store(Record::column("ID"), idBefore);
        restoreChildRows();
    };
    bool saved = false;
    try {
        saved = storeWithChildRows(inserted);
    } catch (...) {
        undo();
        throw; // a run-time error: the save reports it with its own status
    }
    if (!saved) {
        undo();
        return false;
    }
    acceptChildRows();
    return true;
}

bool ReferenceRecord::storeWithChildRows(bool& inserted)
{
    KvADO::Database* db = database();
    KvADO::Transaction transaction(db);
    // The row goes first because its ID() is what the child rows are stored under. The first
    // failure ends the chain before commit, and the transaction object is gone by the time the
    // caller restores the record.
    return transaction.began() && db->Save(tableName(), m_row.get(), false, &inserted) &&
           saveChildRows(ID()) && transaction.commit();
}

qint32 ReferenceRecord::Delete()
{
    try {
        if (IsSystem())
            return m_status = twRecordIsSystem;
        // The cancel check comes first, so it is also asked for a record that was never stored.
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        if (isInUse(usageChecks()))
            return m_status = twRecordInUse;
        // Kept from before the deletion, because the change feed needs the id afterwards.
        const qint32 id = ID();
        const bool deleted = deleteRowAndChildRows(id);
        m_status = deleted ? twRecordSuccess : twRecordNotDeleted;
        if (deleted)
            recordChange(RowChange::Removed, id);
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        m_status = twRecordNotDeleted;
        return m_status;
    }
}

void ReferenceRecord::recordChange(RowChange::Kind kind, qint32 id)
{
    const QString view = Search::viewOf(cachedListKind());
    ChangeFeed* feed = ChangeFeed::of(database());
    // A class whose search kind has no view records nothing, as no list reads its rows.
    if (feed && !view.isEmpty())
        feed->record(RowChange{tableName(), view, id, kind, nullptr});
}

bool ReferenceRecord::saveChildRows(qint32)
{
    return true;
}

bool ReferenceRecord::validateName(qint32 errorCode)
{
    return basServer::ValidateField(basServer::valNotBlank, rawValue(Record::column("Name")),
                                    errorCode, m_status);
}

} // namespace TW3Lib
