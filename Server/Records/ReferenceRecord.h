#pragma once

#include "Record.h"
#include "RowChange.h"

namespace TW3Lib {

namespace ReferenceRecordColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"notes", "Notes", Text, After},
};
} // namespace ReferenceRecordColumns

// A row of a lookup list (glasses, categories, units, aisles, …): saved in a transaction of its
// own, deleted for good after the system-row and usage checks. Every list reading the view of
// its search kind (the Application's cached list among them) hears of each committed save and
// delete through the change feed.
//
// A class says what is its own: its table, its validation (validate() runs ValidateField for
// each required column in order and leaves the first failing code in m_status), the search
// kind of its cached list (0 for none), its usage checks and the child rows that go with it.
class ReferenceRecord : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(bool IsSystem READ IsSystem)

public:
    RECORD_COLUMNS(ReferenceRecordColumns::table)

    // Library-internal: 0 when the row was found, else -100004 (the row stays empty).
    qint32 Load(qint32 ID);
    // Load from a row of the table already read whole (see loadRowFrom).
    qint32 LoadFrom(const KvADO::Fields& stored);

    // The validation code, 0, -100001 (insert failed) or -100002 (update failed or error).
    Q_INVOKABLE virtual qint32 Save();
    // 0, -100098 (system row), -100003 (cancelled, never stored or failed) or -100097 (in use).
    Q_INVOKABLE virtual qint32 Delete();

    // The notes column of the kinds that have one; a write raises PropertyChange("Notes").
    RECORD_COLUMN(QString, Notes, setNotes)

protected:
    using Record::Record;

    // True when the row may be saved; otherwise m_status holds the class's code.
    virtual bool validate() = 0;
    // The status of a save that ended with a run-time error.
    virtual qint32 saveErrorStatus() const { return twRecordNotUpdated; }
    // Rows that belong to the record and are stored with it: when a class has any, the row and
    // they are saved in one transaction, and a failure leaves the record as it was before.
    virtual bool hasRowsToSave() const { return false; }
    virtual bool saveChildRows(qint32 id);
    // After a rollback: the child rows take back the ids and marks they had before the save.
    virtual void restoreChildRows() {}
    virtual void acceptChildRows() {}
    // The twSearchFor kind whose list view shows the rows of this class; 0 for none.
    virtual int cachedListKind() const = 0;
    virtual QList<UsageCheck> usageChecks() const { return {}; }

    // Validation of the name column with the class's code (the common case).
    bool validateName(qint32 errorCode);

private:
    bool saveWithChildRows(bool& inserted);
    // Recorded with the open transaction, for the lists reading the class's view.
    void recordChange(RowChange::Kind kind, qint32 id);
    // The row and its child rows in one transaction; false when anything failed.
    bool storeWithChildRows(bool& inserted);
};

} // namespace TW3Lib
