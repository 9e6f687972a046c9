/*
 * Stores dated calendar entries and handles their reminders, soft deletion and ownership. Snooze,
 * Dismiss and Delete only change columns and then go through Save, so the validation and the
 * duplicate-date check there apply to them too. Save stamps the row and passes it to storeEntry,
 * either in a transaction of its own or, with m_useTransaction off, directly. storeEntry works out
 * the due moment, writes the row, makes an ownerless entry its own parent and then writes the
 * occurrences.
 */
#include "Calendar.h"

#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ItemFactory.h"
#include "KvError.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Transaction.h"
#include "Variant.h"
#include "basServer.h"

#include <QDateTime>

TW3LIB_ITEM_KIND(TW3Lib::twItemType::Calendar, TW3Lib::Calendar);

namespace TW3Lib {

namespace {

QDateTime now()
{
    const QDateTime current = QDateTime::currentDateTime();
    // Milliseconds are cut off, so 10:15:30.250 is stored as 10:15:30.
    return current.addMSecs(-current.time().msec());
}

// The time of day a stored or written time holds; midnight for none.
QTime timeOfDay(const QVariant& time)
{
    // A plain time carries no date, so it is returned before the date-time conversion below.
    if (time.typeId() == QMetaType::QTime)
        return time.toTime();
    const QDateTime stamp = basServer::toDateTime(time);
    return stamp.isValid() ? stamp.time() : QTime(0, 0);
}

} // namespace

Calendar::Calendar(QObject* parent) : MainRecord(parent) {}

bool Calendar::Load(qint32 ID)
{
    return MainRecord::Load(ID) == twRecordSuccess;
}

QVariant Calendar::EntryDate() const
{
    return rawValue(column("EntryDate"));
}

void Calendar::setEntryDate(const QVariant& date)
{
    // Dates are kept as dates, never as text in the user's short form.
    QVariant stored = date;
    // The text "00:00:00" is not parsed but stored as it came, as is a text that does not read as
    // a date; validate judges the value at the save.
    if (date.typeId() == QMetaType::QString &&
        date.toString().trimmed() != QLatin1String("00:00:00")) {
        const QDateTime parsed = basServer::toDateTime(date);
        if (parsed.isValid())
            stored = parsed;
    }
    write(column("EntryDate"), stored);
}

QString Calendar::ParentTable() const
{
    return textValue(column("ParentTable").columnName());
}

void Calendar::setParentTable(const QString& table)
{
    store(column("ParentTable"), table);
}

qint32 Calendar::ParentID() const
{
    return longValue(column("ParentID").columnName());
}

void Calendar::setParentID(qint32 id)
{
    store(column("ParentID"), id);
}

bool Calendar::validate()
{
    // The name is checked first, so an entry lacking both name and date reports the missing name.
    if (!basServer::ValidateField(basServer::valNotBlank, rawValue(column("Name")),
                                  twErrCalendarNoName, m_status))
        return false;
    const QVariant date = EntryDate();
    // An Empty date is handed to the check as an empty text.
    return basServer::ValidateField(basServer::valDate,
                                    Vb::isEmpty(date) ? QVariant(QString()) : date,
                                    twErrCalendarNoDate, m_status);
}

bool Calendar::hasEntryOnSameDate()
{
    KvADO::Database* db = database();
    const QDateTime date = basServer::toDateTime(EntryDate());
    // The date is compared at midnight: an entry date of 14 March 18:30 looks for rows dated 14
    // March 00:00. Only the parent table has to match, not the parent id.
    OpenRows rows(
        db, db->OpenRecordset(
                QStringLiteral("SELECT COUNT(id) FROM calendar WHERE parent_table = ? AND date = ? "
                               "AND deleted_yn = FALSE"),
                QVariantList{ParentTable(), QDateTime(date.date(), QTime(0, 0))}));
    // A count that cannot be read does not hold the entry back.
    if (!rows)
        return false;
    try {
        return Vb::CLng(basServer::NzVariant(rows->Fields()->Item(1)->Value())) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

qint32 Calendar::Save()
{
    bool inserted = false;
    try {
        if (!validate())
            return m_status;
        // A duplicate counts as success although nothing is written, and WriteItem is not emitted.
        if (m_checkDuplicateDate && hasEntryOnSameDate())
            return m_status = twRecordSuccess;
        KvADO::Database* db = database();
        store(column("Deleted"), IsDeleted());
        // An id of 0 marks an entry not stored yet, which gets a creation date; an entry with an
        // id gets a modification date.
        storeValue(ID() != 0 ? QStringLiteral("modify_date") : QStringLiteral("create_date"),
                   now());
        // storeEntry can fill in the id and both parent columns before a later step fails, so
        // their values are kept to undo that.
        const QVariant previousId = rawValue(column("ID"));
        const QVariant previousParentTable = rawValue(column("ParentTable"));
        const QVariant previousParentId = rawValue(column("ParentID"));
        const bool saved =
            m_useTransaction ? storeInTransaction(db, inserted) : storeEntry(db, inserted);
        if (!saved && m_useTransaction) {
            // Nothing was stored: the entry is as it was, so that a retry stores it.
            store(column("ID"), previousId);
            store(column("ParentTable"), previousParentTable);
            store(column("ParentID"), previousParentId);
        }
        endOccurrenceSave(saved);
        // The flag comes from the first row write and picks the failure status: a new row whose
        // later step or commit fails reports "not inserted", a failed change to an existing row
        // "not updated".
        m_status = saved ? twRecordSuccess : (inserted ? twRecordNotInserted : twRecordNotUpdated);
        // Emitted after a failed store as well; only the early returns and exceptions skip it.
        Q_EMIT WriteItem();
        return m_status;
    } catch (const std::exception&) {
        m_status = twRecordUnknown;
        return m_status;
    }
}

QDateTime Calendar::dueMoment() const
{
    const QDateTime date = basServer::toDateTime(EntryDate());
    // Without a valid date there is no due moment, and storeEntry then writes Null to ReminderDue.
    if (!date.isValid())
        return {};
    return QDateTime(date.date(), timeOfDay(EntryTime()));
}

bool Calendar::storeInTransaction(KvADO::Database* db, bool& inserted)
{
    KvADO::Transaction transaction(db);
    // The order matters: commit is reached only when the transaction began and every write
    // succeeded. Otherwise the transaction goes out of scope uncommitted.
    return transaction.began() && storeEntry(db, inserted) && transaction.commit();
}

bool Calendar::storeEntry(KvADO::Database* db, bool& inserted)
{
    // A snoozed reminder falls due at its new time, not the old one.
    const QDateTime due = dueMoment();
    store(column("ReminderDue"), due.isValid() ? QVariant(due) : Vb::null());
    bool saved = db->Save(tableName(), m_row.get(), false, &inserted);
    // An entry without an owner is its own parent; it needs its id for that.
    if (ParentTable().isEmpty()) {
        // The second write below stores these two columns. For example, a new entry that receives
        // id 42 ends with parent table "calendar" and parent id 42, which the cleanup in Delete
        // relies on.
        store(column("ParentTable"), tableName());
        store(column("ParentID"), ID());
        saved = db->Save(tableName(), m_row.get(), false);
    }
    // A repeating entry writes the occurrences of its changed pattern.
    if (saved && !IsDeleted())
        saved = saveOccurrences();
    return saved;
}

qint32 Calendar::SaveTogether(const QList<Calendar*>& others)
{
    try {
        // This transaction encloses the Save of each entry. Every early return below leaves it
        // uncommitted, which is what drops the entries already written.
        KvADO::Transaction transaction(database());
        if (!transaction.began())
            return m_status = twRecordNotInserted;
        if (const qint32 status = Save(); status != twRecordSuccess)
            return status;
        for (Calendar* entry : others) {
            // A null pointer in the list counts as a failed entry and so stops the whole group.
            const qint32 status = entry ? entry->Save() : twRecordNotInserted;
            if (status != twRecordSuccess)
                return status;
        }
        // The assignment belongs to the failing branch only; after a successful commit m_status
        // keeps what this entry's own Save set.
        return transaction.commit() ? twRecordSuccess : m_status = twRecordNotInserted;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("SaveTogether"), error);
        return m_status = twRecordUnknown;
    }
}

qint32 Calendar::Delete()
{
    try {
        if (deleteCancelled() || ID() <= 0)
            return m_status = twRecordNotDeleted;
        // Both values are kept so that an entry whose save fails does not go on looking deleted in
        // memory.
        const QVariant flagBefore = rawValue(column("Deleted"));
        const QVariant dateBefore = rawValue(column("DateDeleted"));
        store(column("DateDeleted"), now());
        store(column("Deleted"), true);
        // Save validates as usual, so an entry without a name or date is not deleted and gets its
        // old flag and date back.
        if (Save() != twRecordSuccess) {
            store(column("Deleted"), flagBefore);
            store(column("DateDeleted"), dateBefore);
            return m_status = twRecordNotDeleted;
        }
        // A stand-alone entry is its own parent, so this statement also matches its own row: entry
        // 42 goes together with the open rows whose parent id is 42. Completed rows stay, and an
        // entry owned by a recipe keeps its flagged row.
        database()->ExecuteSQL(QStringLiteral("DELETE FROM calendar WHERE completed_yn = FALSE AND "
                                              "parent_table = 'calendar' AND parent_id = ?"),
                               QVariantList{ID()});
        return m_status = twRecordSuccess;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return m_status = twRecordNotDeleted;
    }
}

qint32 Calendar::Snooze(qint32 MinutesToSnooze)
{
    return snoozeFrom(QDateTime::currentDateTime(), MinutesToSnooze);
}

qint32 Calendar::snoozeFrom(const QDateTime& now, qint32 minutes)
{
    try {
        // The cast makes the product 64-bit; in 32 bits it would overflow above 35,791,394
        // minutes. The date follows the time past midnight: 23:50 plus 20 minutes gives 00:10 on
        // the next day.
        const QDateTime until = now.addSecs(qint64(minutes) * 60);
        setEntryDate(until.date());
        // Seconds are dropped, so 10 minutes from 10:15:40 falls due at 10:25:00, slightly early.
        setEntryTime(QTime(until.time().hour(), until.time().minute()));
        return Save() == twRecordSuccess ? twErrSuccess : twErrCalendarNotSnoozed;
    } catch (const std::exception&) {
        return twErrCalendarNotSnoozed;
    }
}

qint32 Calendar::Dismiss()
{
    try {
        setIsDismissed(true);
        setHasReminder(false);
        // Null, not Empty: the stored time must go too.
        setEntryTime(Vb::null());
        // With the time gone, storeEntry puts ReminderDue at midnight of the entry's date.
        return Save() == twRecordSuccess ? twErrSuccess : twErrCalendarNotDismissed;
    } catch (const std::exception&) {
        return twErrCalendarNotDismissed;
    }
}

void Calendar::setParentRecord(QObject* Parent)
{
    try {
        if (!Parent)
            return;
        // Read by name: any record may be handed in.
        const QVariant kind = Parent->property("Class");
        const QVariant id = Parent->property("ID");
        // An object lacking either property yields an invalid value. The error thrown here is
        // caught below and only traced, so the caller sees no failure and the entry keeps its
        // owner.
        if (!kind.isValid() || !id.isValid())
            throw KvError(438, QStringLiteral("Calendar"),
                          QStringLiteral("Object doesn't support this property or method"));
        if (Vb::CLng(kind) != twRecipe)
            return;
        setParentTable(QStringLiteral("recipes"));
        setParentID(Vb::CLng(id));
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Parent"), error);
    }
}

} // namespace TW3Lib
