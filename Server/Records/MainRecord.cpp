#include "MainRecord.h"

#include "Application.h"
#include "ChangeFeed.h"
#include "Database.h"
#include "Options.h"
#include "RecordCollection.h"
#include "Results.h"
#include "Scheduler.h"
#include "Transaction.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>

namespace TW3Lib {

namespace {

const QString kDeletedFlag = QStringLiteral("deleted_yn");
const QString kDeletedDate = QStringLiteral("deleted_date");
const QString kCreated = QStringLiteral("create_date");
const QString kModified = QStringLiteral("modify_date");

QDateTime stampNow()
{
    const QDateTime current = QDateTime::currentDateTime();
    return current.addMSecs(-current.time().msec());
}

} // namespace

MainRecord::~MainRecord() = default;

qint32 MainRecord::Load(qint32 ID)
{
    m_status = loadRow(ID) ? twRecordSuccess : twRecordNotLoaded;
    return m_status;
}

qint32 MainRecord::Save()
{
    bool storing = false;
    bool inserted = false;
    QVariant previousId;
    try {
        if (!validate())
            return m_status;
        if (hasColumn(kDeletedFlag))
            storeValue(kDeletedFlag, IsDeleted());
        applyDefaultTemplate();
        stampDate();
        previousId = value(QStringLiteral("id"));
        {
            // The lists hear of the committed row once the record is done with its save.
            const ChangeFeed::Hold lists(ChangeFeed::of(database()));
            storing = true;
            const bool saved = storeWithChildren(inserted);
            storing = false;
            endStore(saved, inserted, previousId);
            m_status =
                saved ? twRecordSuccess : (inserted ? twRecordNotInserted : twRecordNotUpdated);
        }
        Q_EMIT WriteItem();
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        if (storing)
            endStore(false, inserted, previousId);
        m_status = twRecordNotUpdated;
        return m_status;
    }
}

bool MainRecord::storeWithChildren(bool& inserted)
{
    KvADO::Database* db = database();
    KvADO::Transaction transaction(db);
    bool saved = transaction.began() && db->Save(tableName(), m_row.get(), false, &inserted);
    if (saved && !IsDeleted())
        saved = saveChildren(ID());
    if (saved && !IsDeleted())
        saved = saveOccurrences();
    if (saved && IsDeleted())
        saveDeletion(ID());
    // A deleted row leaves the lists only through Delete, as a removal.
    if (saved && !IsDeleted())
        recordChange(inserted ? RowChange::Added : RowChange::Changed, ID());
    return saved && transaction.commit();
}

void MainRecord::endStore(bool committed, bool inserted, const QVariant& previousId)
{
    endChildSaves(committed);
    // A row whose insert was rolled back is new again, so that a retry inserts it.
    if (!committed && inserted)
        storeValue(QStringLiteral("id"), previousId);
    endOccurrenceSave(committed);
}

qint32 MainRecord::SaveAs(const QString& NewName)
{
    try {
        if (ID() <= 0 || NewName == Name())
            return m_status = twRecordNotInserted;
        for (RecordCollectionBase* collection : std::as_const(m_children))
            collection->markAllNew();
        setID(0);
        setName(NewName);
        return Save();
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveAs"), error);
        m_status = twRecordNotInserted;
        return m_status;
    }
}

qint32 MainRecord::Delete()
{
    try {
        if (IsSystem())
            return m_status = twRecordIsSystem;
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        if (isInUse(usageChecks()))
            return m_status = twRecordInUse;
        const qint32 id = ID();
        const QVariant flagBefore = value(kDeletedFlag);
        const QVariant dateBefore = value(kDeletedDate);
        storeValue(kDeletedDate, stampNow());
        storeValue(kDeletedFlag, true);
        if (Save() != twRecordSuccess) {
            // The row was not stored as deleted, so the record is not deleted either.
            storeValue(kDeletedFlag, flagBefore);
            storeValue(kDeletedDate, dateBefore);
            return m_status = twRecordNotDeleted;
        }
        m_status = twRecordSuccess;
        recordChange(RowChange::Removed, id);
        return m_status;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        m_status = twRecordNotDeleted;
        return m_status;
    }
}

bool MainRecord::IsDeleted() const
{
    return hasColumn(kDeletedFlag) && flagValue(kDeletedFlag);
}

QVariant MainRecord::DateDeleted() const
{
    return hasColumn(kDeletedDate) ? value(kDeletedDate) : QVariant();
}

QVariant MainRecord::DateModified() const
{
    return hasColumn(kModified) ? value(kModified) : QVariant();
}

QVariant MainRecord::DateCreated() const
{
    return hasColumn(kCreated) ? value(kCreated) : QVariant();
}

void MainRecord::setIsDeleted(bool deleted)
{
    storeValue(kDeletedFlag, deleted);
}

void MainRecord::setDateDeleted(const QVariant& date)
{
    storeValue(kDeletedDate, date);
}

void MainRecord::setDateModified(const QVariant& date)
{
    storeValue(kModified, date);
}

void MainRecord::setDateCreated(const QVariant& date)
{
    storeValue(kCreated, date);
}

TW3Lib::Results* MainRecord::Results() const
{
    return m_results;
}

void MainRecord::setResults(TW3Lib::Results* results)
{
    m_results = results;
}

bool MainRecord::validate()
{
    m_status = twRecordSuccess;
    return true;
}

bool MainRecord::saveValueSets(qint32)
{
    return true;
}

void MainRecord::adoptChildren(RecordCollectionBase* collection)
{
    collection->setParent(this);
    m_children.append(collection);
}

bool MainRecord::validateName(qint32 errorCode)
{
    return basServer::ValidateField(basServer::valNotBlank, value(QStringLiteral("name")),
                                    errorCode, m_status);
}

void MainRecord::applyDefaultTemplate()
{
    const QString column = templateColumn();
    if (column.isEmpty() || !m_application || !textValue(column).trimmed().isEmpty())
        return;
    const QString file = m_application->Options()->existingDefaultTemplate(templateItemKind());
    if (!file.isEmpty())
        storeValue(column, file);
}

void MainRecord::stampDate()
{
    const QString column = ID() > 0 ? kModified : kCreated;
    if (hasColumn(column))
        storeValue(column, stampNow());
}

bool MainRecord::saveChildren(qint32 id)
{
    for (RecordCollectionBase* collection : std::as_const(m_children)) {
        if (!collection->Save(id))
            return false;
    }
    return saveValueSets(id);
}

void MainRecord::endChildSaves(bool committed)
{
    for (RecordCollectionBase* collection : std::as_const(m_children)) {
        if (committed)
            collection->acceptSave();
        else
            collection->restoreAfterRollback();
    }
}

void MainRecord::recordChange(RowChange::Kind kind, qint32 id)
{
    if (ChangeFeed* feed = ChangeFeed::of(database()))
        feed->record(RowChange{tableName(), listView(), id, kind, m_results});
}

// --- Recurrence ---

TW3Lib::Scheduler* MainRecord::Scheduler()
{
    if (!m_scheduler && hasColumn(QStringLiteral("freq_pattern"))) {
        auto* scheduler = new TW3Lib::Scheduler(this);
        scheduler->Init(m_application);
        scheduler->setParentTable(tableName());
        scheduler->setParentID(ID());
        scheduler->setParentFields(m_row.get());
        scheduler->setIsChanged(false);
        m_scheduler = scheduler;
    }
    return m_scheduler;
}

bool MainRecord::saveOccurrences()
{
    if (!m_scheduler || !m_scheduler->IsChanged())
        return true;
    // A new record has its id only now.
    m_scheduler->setParentTable(tableName());
    m_scheduler->setParentID(ID());
    if (!fillOccurrences(m_scheduler))
        return true;
    return m_scheduler->SaveOccurrences();
}

void MainRecord::endOccurrenceSave(bool committed)
{
    if (!m_scheduler)
        return;
    // The Scheduler asks about the entries of the id the record has now (a first save or a
    // copy gives it a new one; a rolled-back insert takes it away again).
    m_scheduler->setParentID(ID());
    // Written once: a later save without a pattern change adds no second series.
    if (committed)
        m_scheduler->setIsChanged(false);
}

bool MainRecord::fillOccurrences(TW3Lib::Scheduler* scheduler)
{
    if (scheduler->RecurrenceType() == twRecursNone)
        return false;
    scheduler->CreateOccurrences();
    return true;
}

} // namespace TW3Lib
