#pragma once

#include "MainRecord.h"

#include <QDateTime>

namespace TW3Lib {

namespace CalendarColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"notes", "Notes", Text, After},
    {"link_table", "LinkTable", Text, Silent},
    {"link_id", "LinkID", Long, Silent},
    {"deleted_date", "DateDeleted", Variant, Silent},
    {"deleted_yn", "Deleted", Variant, Silent},
    {"id", "ID", Variant, Silent},
    {"name", "Name", Variant, Silent},
    {"date", "EntryDate", Variant, After},
    {"time", "EntryTime", Variant, After},
    {"completed_yn", "IsCompleted", Boolean, Silent},
    {"updated_yn", "IsUpdated", Boolean, Silent},
    {"reminder_yn", "HasReminder", Boolean, Silent},
    {"dismissed_yn", "IsDismissed", Boolean, Silent},
    // When a reminder falls due: the entry's date at its time of day. The due reminders are
    // read by it (search_reminders).
    {"datetime", "ReminderDue", Variant, Silent},
    {"parent_table", "ParentTable", Text, Silent},
    {"parent_id", "ParentID", Long, Silent},
};
} // namespace CalendarColumns

// One dated entry of the table "calendar": an occurrence of a recurring record, a preparation
// reminder, or an entry of its own (which is then its own parent, parent table "calendar").
// An entry with a reminder can be snoozed to a later time or dismissed.
class Calendar : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QVariant EntryDate READ EntryDate WRITE setEntryDate STORED false)
    Q_PROPERTY(QVariant EntryTime READ EntryTime WRITE setEntryTime)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)
    Q_PROPERTY(bool IsCompleted READ IsCompleted)
    Q_PROPERTY(bool IsUpdated READ IsUpdated)
    Q_PROPERTY(bool HasReminder READ HasReminder WRITE setHasReminder)
    Q_PROPERTY(bool IsDismissed READ IsDismissed WRITE setIsDismissed)

public:
    RECORD_COLUMNS(CalendarColumns::table)

    explicit Calendar(QObject* parent = nullptr);

    // Library-internal: true when the row was found.
    bool Load(qint32 ID);
    int Class() const override { return twCalendar; }

    QVariant EntryDate() const;
    // A date, or a text that reads as one.
    void setEntryDate(const QVariant& date);
    // A time of day (hours and minutes); Null when the entry has none.
    RECORD_COLUMN(QVariant, EntryTime, setEntryTime)
    RECORD_COLUMN(QString, Notes, setNotes)
    RECORD_COLUMN_READ(bool, IsCompleted)
    RECORD_COLUMN_READ(bool, IsUpdated)
    RECORD_COLUMN(bool, HasReminder, setHasReminder)
    RECORD_COLUMN(bool, IsDismissed, setIsDismissed)

    // Moves the entry to now plus the minutes (date, and time to the minute) and saves it:
    // 0 or -2002.
    Q_INVOKABLE qint32 Snooze(qint32 MinutesToSnooze);
    // Ends the reminder (dismissed, no reminder, no time) and saves it: 0 or -2003.
    Q_INVOKABLE qint32 Dismiss();
    // The owner of the entry: a recipe makes it the recipe's entry; any other record leaves it
    // as it is (it is then stand-alone once saved). Nothing for no record.
    void setParentRecord(QObject* Parent);

    // 0, -2000 (no name), -2001 (no date), -100001 or -100002; -100099 on a run-time error.
    qint32 Save() override;
    // Saves this entry and the others in one transaction: all of them are stored, or none
    // when one fails. 0, or the status of the first that failed.
    qint32 SaveTogether(const QList<TW3Lib::Calendar*>& others);
    // Soft delete; a stand-alone entry that is not completed, and the open rows it owns, are
    // removed. 0 or -100003.
    qint32 Delete() override;

    // Library-internal.
    // Snooze from a given moment.
    qint32 snoozeFrom(const QDateTime& now, qint32 minutes);
    void setUseTransaction(bool use) { m_useTransaction = use; }
    bool UseTransaction() const { return m_useTransaction; }
    void setCheckDuplicateDate(bool check) { m_checkDuplicateDate = check; }
    bool CheckDuplicateDate() const { return m_checkDuplicateDate; }
    QString ParentTable() const;
    void setParentTable(const QString& table);
    qint32 ParentID() const;
    void setParentID(qint32 id);
    RECORD_COLUMN(QString, LinkTable, setLinkTable)
    RECORD_COLUMN(qint32, LinkID, setLinkID)

protected:
    QString tableName() const override { return QStringLiteral("calendar"); }
    QString listView() const override { return QStringLiteral("search_calendar"); }
    bool validate() override;

private:
    // True when an entry of the same parent table that is not deleted has the same date.
    bool hasEntryOnSameDate();
    // The entry's writes (row, own parent, occurrences), in a transaction of their own or
    // inside the caller's.
    bool storeInTransaction(KvADO::Database* db, bool& inserted);
    bool storeEntry(KvADO::Database* db, bool& inserted);
    // The entry's date at its time of day (midnight without one).
    QDateTime dueMoment() const;

    bool m_useTransaction = true;
    bool m_checkDuplicateDate = false;
};

} // namespace TW3Lib
