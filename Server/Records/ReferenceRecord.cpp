#include "ReferenceRecord.h"

#include "Application.h"
#include "Database.h"
#include "basServer.h"

namespace TW3Lib {

qint32 ReferenceRecord::Load(qint32 ID)
{
    m_status = loadRow(ID) ? twRecordSuccess : twRecordNotLoaded;
    return m_status;
}

qint32 ReferenceRecord::Save()
{
    try {
        if (!validate())
            return m_status;
        bool inserted = false;
        const bool saved = hasRowsToSave()
                               ? saveWithChildRows(inserted)
                               : database()->Save(tableName(), m_row.get(), true, &inserted);
        m_status = saved ? twRecordSuccess : (inserted ? twRecordNotInserted : twRecordNotUpdated);
        if (saved && cachedListKind() != 0 && m_application)
            m_application->refreshCachedRow(cachedListKind(), ID());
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
    KvADO::Database* db = database();
    const QVariant idBefore = value(QStringLiteral("id"));
    inserted = ID() <= 0;
    bool began = false;
    // Nothing of a failed save is kept: the record reads as before, so a retry stores it all.
    const auto undo = [&] {
        if (began && db->InTransaction())
            db->SetTransaction(KvADO::Database::ttRollback);
        storeValue(QStringLiteral("id"), idBefore);
        restoreChildRows();
    };
    try {
        began = db->SetTransaction(KvADO::Database::ttBegin);
        const bool saved = began && db->Save(tableName(), m_row.get(), false, &inserted) &&
                           saveChildRows(ID()) && db->SetTransaction(KvADO::Database::ttCommit);
        if (!saved) {
            undo();
            return false;
        }
        acceptChildRows();
        return true;
    } catch (...) {
        undo();
        throw; // a run-time error: the save reports it with its own status
    }
}

qint32 ReferenceRecord::Delete()
{
    bool began = false;
    KvADO::Database* db = nullptr;
    try {
        if (IsSystem())
            return m_status = twRecordIsSystem;
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        if (isInUse(usageChecks()))
            return m_status = twRecordInUse;
        // The row and the rows that belong to it go together or not at all.
        db = database();
        const qint32 id = ID();
        began = db->SetTransaction(KvADO::Database::ttBegin);
        bool deleted = began && db->Delete(tableName(), id, false) && deleteChildRows(id);
        if (deleted)
            deleted = db->SetTransaction(KvADO::Database::ttCommit);
        else if (began)
            db->SetTransaction(KvADO::Database::ttRollback);
        began = false;
        m_status = deleted ? twRecordSuccess : twRecordNotDeleted;
        if (deleted && cachedListKind() != 0 && m_application)
            m_application->removeCachedRow(cachedListKind(), id);
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        if (began && db)
            db->SetTransaction(KvADO::Database::ttRollback);
        m_status = twRecordNotDeleted;
        return m_status;
    }
}

bool ReferenceRecord::deleteChildRows(qint32)
{
    return true;
}

bool ReferenceRecord::saveChildRows(qint32)
{
    return true;
}

QString ReferenceRecord::Notes() const
{
    return textValue(QStringLiteral("notes"));
}

void ReferenceRecord::setNotes(const QString& notes)
{
    writeProperty(QStringLiteral("notes"), notes, QStringLiteral("Notes"));
}

bool ReferenceRecord::validateName(qint32 errorCode)
{
    return basServer::ValidateField(basServer::valNotBlank, value(QStringLiteral("name")),
                                    errorCode, m_status);
}

} // namespace TW3Lib
