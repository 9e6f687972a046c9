#pragma once

#include "MainRecord.h"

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
    {"parent_table", "ParentTable", Text, Silent},
    {"parent_id", "ParentID", Long, Silent},
};
} // namespace CalendarColumns

// One dated entry of the table "calendar": an occurrence of a recurring record, a preparation
// reminder, or an entry of its own (which is then its own parent, parent table "calendar").
class Calendar : public MainRecord
{
    Q_OBJECT
    Q_PROPERTY(QVariant EntryDate READ EntryDate WRITE setEntryDate STORED false)
    Q_PROPERTY(QString Notes READ Notes WRITE setNotes)

public:
    RECORD_COLUMNS(CalendarColumns::table)

    explicit Calendar(QObject* parent = nullptr);

    // Library-internal: true when the row was found.
    bool Load(qint32 ID);
    int Class() const override { return twCalendar; }

    QVariant EntryDate() const;
    // A date, or a text that reads as one.
    void setEntryDate(const QVariant& date);
    RECORD_COLUMN(QString, Notes, setNotes)

    // 0, -2000 (no name), -2001 (no date), -100001 or -100002; -100099 on a run-time error.
    qint32 Save() override;
    // Soft delete; a stand-alone entry that is not completed, and the open rows it owns, are
    // removed. 0 or -100003.
    qint32 Delete() override;

    // Library-internal.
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

    bool m_useTransaction = true;
    bool m_checkDuplicateDate = false;
};

} // namespace TW3Lib
