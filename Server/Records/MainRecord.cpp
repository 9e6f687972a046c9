/*
 * Saves, copies and soft-deletes a record along with its child collections, value sets and
 * calendar occurrences. Save checks and stamps the row, storeWithChildren does the writing in one
 * transaction, and endStore then tells the collections and the scheduler how it ended. SaveAs and
 * Delete change the record in memory and go through Save. m_status carries the outcome between
 * these steps: a check that refuses leaves its code there for Save to return. The scheduler and
 * nutrient sets are made on first use and bound to the record's table and id.
 */
#include "MainRecord.h"

#include "Application.h"
#include "ChangeFeed.h"
#include "Database.h"
#include "Nutrients.h"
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

// Cuts the current time to whole seconds: 10:15:30.250 becomes 10:15:30.000.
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
        // An override that returns false must have set m_status first, because Save hands that
        // code back as it stands.
        if (!validate())
            return m_status;
        // A deleted record skips this check, since its occurrences are not written either.
        if (!IsDeleted() && !seriesFits())
            return m_status;
        // Writes the flag back as a plain true or false, so that a row whose flag was unset can be
        // found by a query for deleted_yn = FALSE.
        if (hasColumn(column("IsDeleted").columnName()))
            store(column("IsDeleted"), IsDeleted());
        applyDefaultTemplate();
        stampDate();
        // Taken before the insert puts a new id into the row; endStore needs the old one if the
        // insert is rolled back.
        previousId = rawValue(Record::column("ID"));
        {
            // The lists hear of the committed row once the record is done with its save.
            const ChangeFeed::Hold lists(ChangeFeed::of(database()));
            // Tells the catch block whether endStore is still owed. It is cleared before the
            // regular call, so that an error raised inside endStore does not run it a second time.
            storing = true;
            qint32 refusal = twRecordSuccess;
            const bool saved = storeWithChildren(inserted, refusal);
            storing = false;
            // Has to run before the status is chosen. A rolled-back insert has its old id again by
            // then, which is why `inserted` is tested as well as the id.
            endStore(saved, inserted, previousId);
            if (saved)
                m_status = twRecordSuccess;
            else if (refusal != twRecordSuccess)
                m_status = refusal;
            else
                m_status = inserted || ID() <= 0 ? twRecordNotInserted : twRecordNotUpdated;
        }
        // Raised after a refused or failed store too, but not when a check above has already
        // returned.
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

bool MainRecord::storeWithChildren(bool& inserted, qint32& refusal)
{
    KvADO::Database* db = database();
    // Every save writes: holding the write lock from the start keeps the checks below true
    // until the commit, and a save that read first never meets another program's write
    // half-way (SQLite refuses such a save at once, without waiting).
    KvADO::Transaction transaction(db, KvADO::Transaction::Part::Joined,
                                   KvADO::Transaction::Lock::AtBegin);
    if (!transaction.began())
        return false;
    // Asked before the first write, so a refusal has nothing of this save to undo.
    refusal = checkUnderWriteLock();
    if (refusal != twRecordSuccess)
        return false;
    bool saved = db->Save(tableName(), m_row.get(), false, &inserted);
    // The row goes first because the children are stored under its id, which a new record gets
    // from the insert.
    if (saved && !IsDeleted())
        saved = saveChildren(ID());
    if (saved && !IsDeleted())
        saved = saveOccurrences();
    if (saved && IsDeleted())
        saveDeletion(ID());
    // A deleted row leaves the lists only through Delete, as a removal.
    if (saved && !IsDeleted())
        recordChange(inserted ? RowChange::Added : RowChange::Changed, ID());
    // A commit that fails counts as a failed save, so endStore then puts the record and its
    // collections back.
    return saved && transaction.commit();
}

void MainRecord::endStore(bool committed, bool inserted, const QVariant& previousId)
{
    endChildSaves(committed);
    // A row whose insert was rolled back is new again, so that a retry inserts it.
    if (!committed && inserted)
        store(Record::column("ID"), previousId);
    // Comes after the id is put back, because it passes the record's current id to the scheduler.
    endOccurrenceSave(committed);
}

qint32 MainRecord::SaveAs(const QString& NewName)
{
    try {
        if (ID() <= 0 || NewName == Name())
            return m_status = twRecordNotInserted;
        // Reaches only the collections already adopted. A class that reads its lines on demand
        // must load them before calling this, as MealPlan does with Items(), or the copy would
        // lack them.
        for (RecordCollectionBase* collection : std::as_const(m_children))
            collection->markAllNew();
        // With an id of 0 the save inserts a new row instead of updating the original.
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
        // Comes after the cheaper tests for a system row, a cancelled delete and a record never
        // stored; nothing in the record has changed yet.
        if (isInUse(usageChecks()))
            return m_status = twRecordInUse;
        const qint32 id = ID();
        // Kept as raw values, so that an unset flag or date goes back as unset and not as False or
        // a date.
        const QVariant flagBefore = rawValue(column("IsDeleted"));
        const QVariant dateBefore = rawValue(column("DateDeleted"));
        store(column("DateDeleted"), stampNow());
        store(column("IsDeleted"), true);
        // Every failure code of Save, a validation code included, reaches the caller as "not
        // deleted".
        if (Save() != twRecordSuccess) {
            // The row was not stored as deleted, so the record is not deleted either.
            store(column("IsDeleted"), flagBefore);
            store(column("DateDeleted"), dateBefore);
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
    return hasColumn(column("IsDeleted").columnName()) &&
           flagValue(column("IsDeleted").columnName());
}

QVariant MainRecord::DateDeleted() const
{
    // A table without the column gives an invalid QVariant; the other two dates below do the same.
    return hasColumn(column("DateDeleted").columnName()) ? rawValue(column("DateDeleted"))
                                                         : QVariant();
}

QVariant MainRecord::DateModified() const
{
    return hasColumn(column("DateModified").columnName()) ? rawValue(column("DateModified"))
                                                          : QVariant();
}

QVariant MainRecord::DateCreated() const
{
    return hasColumn(column("DateCreated").columnName()) ? rawValue(column("DateCreated"))
                                                         : QVariant();
}

void MainRecord::setIsDeleted(bool deleted)
{
    store(column("IsDeleted"), deleted);
}

void MainRecord::setDateDeleted(const QVariant& date)
{
    store(column("DateDeleted"), date);
}

void MainRecord::setDateModified(const QVariant& date)
{
    store(column("DateModified"), date);
}

void MainRecord::setDateCreated(const QVariant& date)
{
    store(column("DateCreated"), date);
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
    // Clears the code an earlier failed save may have left.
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
    // ValidateField receives m_status to put the code in, which is what Save returns on a refusal.
    return basServer::ValidateField(basServer::valNotBlank, rawValue(Record::column("Name")),
                                    errorCode, m_status);
}

QString MainRecord::StandardTemplate()
{
    if (templateColumn().isEmpty() || !m_application)
        return {};
    return m_application->Options()->existingDefaultTemplate(templateItemKind());
}

void MainRecord::applyDefaultTemplate()
{
    const QString column = templateColumn();
    // A template already chosen is kept; one made of blanks counts as none.
    if (column.isEmpty() || !textValue(column).trimmed().isEmpty())
        return;
    const QString file = StandardTemplate();
    if (!file.isEmpty())
        storeValue(column, file);
}

void MainRecord::stampDate()
{
    // The id is still the one from before the write: above 0 the row is stored and gets a modified
    // date, otherwise a creation date. A SaveAs copy has its id at 0 and so takes a new creation
    // date.
    const QString stamp = (ID() > 0 ? column("DateModified") : column("DateCreated")).columnName();
    if (hasColumn(stamp))
        storeValue(stamp, stampNow());
}

bool MainRecord::saveChildren(qint32 id)
{
    for (RecordCollectionBase* collection : std::as_const(m_children)) {
        // The first collection that fails ends the loop, and the caller then leaves the
        // transaction uncommitted. Value sets come last, after all collections.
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
    // The pattern column is the test for recurrence. Without it the member stays null, so callers
    // must expect no scheduler.
    if (!m_scheduler && hasColumn(QStringLiteral("freq_pattern"))) {
        auto* scheduler = new TW3Lib::Scheduler(this);
        scheduler->Init(m_application);
        scheduler->setParentTable(tableName());
        scheduler->setParentID(ID());
        scheduler->setParentFields(m_row.get());
        // Comes last to clear any change the setters above may have marked; otherwise merely
        // reading the scheduler could make the next save write occurrences.
        scheduler->setIsChanged(false);
        m_scheduler = scheduler;
    }
    return m_scheduler;
}

bool MainRecord::saveOccurrences()
{
    // A scheduler never asked for, or one without changes, has nothing to write; true lets the
    // save go on.
    if (!m_scheduler || !m_scheduler->IsChanged())
        return true;
    // A new record has its id only now.
    m_scheduler->setParentTable(tableName());
    m_scheduler->setParentID(ID());
    // False here means there is nothing to write, not that something failed.
    if (!fillOccurrences(m_scheduler))
        return true;
    return m_scheduler->SaveOccurrences();
}

bool MainRecord::seriesFits()
{
    if (!m_scheduler || !m_scheduler->IsChanged())
        return true;
    // Refused before anything is written: a series is stored whole or not at all.
    const QString refusal = m_scheduler->SeriesRefusal();
    if (refusal.isEmpty())
        return true;
    basServer::WriteTrace(-1, QStringLiteral("Scheduler.CreateOccurrences()"), 5, refusal);
    // Nothing has been written yet, so the id alone tells an update from an insert.
    m_status = ID() > 0 ? twRecordNotUpdated : twRecordNotInserted;
    return false;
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

bool MainRecord::nutrientsFromRows(TW3Lib::Nutrients*& held, bool& loaded, const QString& table,
                                   const QString& foreignKey,
                                   const QList<const KvADO::Fields*>& rows,
                                   const QHash<qint32, const KvADO::Fields*>& definitions)
{
    // A held set that is read already keeps what it holds.
    if (held && loaded)
        return true;
    // Made as a first use makes it; a new record has no rows to take.
    if (!held) {
        const bool isNew = ID() <= 0;
        if (!makeNutrients(held, table, foreignKey))
            return false;
        loaded = isNew;
    }
    if (!loaded)
        loaded = held->LoadFrom(ID(), rows, definitions);
    return true;
}

bool MainRecord::makeNutrients(TW3Lib::Nutrients*& held, const QString& table,
                               const QString& foreignKey)
{
    TW3Lib::Nutrients* values = m_application ? m_application->GetNutrients() : nullptr;
    if (!values)
        return false;
    // The first call gives the set to the record as its Qt parent, so it is destroyed with the
    // record; the second is the set's own method.
    values->setParent(this);
    values->SetParent(this);
    values->setTableName(table);
    values->setForeignKey(foreignKey);
    values->setIsSilent(true);
    // Assigned only when the set is fully bound; when none can be made, `held` keeps what it had.
    held = values;
    return true;
}

TW3Lib::Nutrients* MainRecord::ownNutrients(TW3Lib::Nutrients*& held, bool& loaded,
                                            const QString& table, const QString& foreignKey)
{
    if (!held) {
        if (!makeNutrients(held, table, foreignKey))
            return nullptr;
        // A record without a stored id has no rows to read, so its empty set already counts as
        // loaded.
        loaded = ID() <= 0;
    }
    // After a failed load `held` may still point to a set, so callers must go by the returned
    // pointer.
    if (!loaded && !loadRows(held, loaded))
        return nullptr;
    return held;
}

void MainRecord::releaseNutrients(TW3Lib::Nutrients* held, bool& loaded)
{
    loaded = false;
    if (!held)
        return;
    // Read before startAfresh and set again after it, so that the binding outlasts whatever the
    // reset clears.
    const QString table = held->TableName();
    const QString foreignKey = held->ForeignKey();
    held->startAfresh();
    held->setTableName(table);
    held->setForeignKey(foreignKey);
    held->setIsSilent(true);
}

} // namespace TW3Lib
