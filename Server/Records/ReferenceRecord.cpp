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
        const bool saved = database()->Save(tableName(), m_row.get(), true, &inserted);
        m_status = saved ? twRecordSuccess : (inserted ? twRecordNotInserted : twRecordNotUpdated);
        if (saved && cachedListKind() != 0 && m_application)
            m_application->refreshCachedRow(cachedListKind(), ID());
        Q_EMIT WriteItem();
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        m_status = twRecordNotUpdated;
        return m_status;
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

bool ReferenceRecord::validateName(qint32 errorCode)
{
    return basServer::ValidateField(basServer::valNotBlank, value(QStringLiteral("name")),
                                    errorCode, m_status);
}

} // namespace TW3Lib
