#pragma once

#include "Record.h"
#include "RowChange.h"

#include <QHash>

namespace TW3Lib {

class Nutrients;

class RecordCollectionBase;
class Results;
class Scheduler;

namespace MainRecordColumns {
using namespace ColumnRules;
// The save and delete flow keeps these; a table without them has no soft delete or stamps.
constexpr RecordColumn table[] = {
    {"deleted_yn", "IsDeleted", Boolean, Silent},
    {"deleted_date", "DateDeleted", Variant, Silent},
    {"create_date", "DateCreated", Variant, Silent},
    {"modify_date", "DateModified", Variant, Silent},
};
} // namespace MainRecordColumns

// A record of its own standing (recipe, meal plan, shopping list, wine, …), the kind with
// deleted_yn: saved with its child collections in one transaction, deleted softly, and kept
// current, once its transaction commits, in the Results a panel handed it and in every list
// that reads its list view (an Application list among them), through the change feed.
//
// A class says what is its own: its table, its validation (validate() runs ValidateField for
// the required columns in order and leaves the first failing code in m_status), its list view
// (the row read back into its Results), its child collections (adoptChildren when a collection
// is first made; they are saved in that order with the record's id), and value sets that are
// deleted and inserted again (saveValueSets).
class MainRecord : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(bool IsSystem READ IsSystem)
    Q_PROPERTY(bool IsDeleted READ IsDeleted STORED false)
    Q_PROPERTY(QVariant DateDeleted READ DateDeleted STORED false)
    Q_PROPERTY(QVariant DateModified READ DateModified STORED false)
    Q_PROPERTY(QVariant DateCreated READ DateCreated STORED false)
    Q_PROPERTY(TW3Lib::Results* Results READ Results WRITE setResults STORED false)
    Q_PROPERTY(TW3Lib::Scheduler* Scheduler READ Scheduler STORED false)
    Q_MOC_INCLUDE("Results.h")
    Q_MOC_INCLUDE("Scheduler.h")

public:
    RECORD_COLUMNS(MainRecordColumns::table)

    ~MainRecord() override;

    // Library-internal: 0 when the row was found, else -100004 (the row stays empty).
    qint32 Load(qint32 ID);

    // The validation code, 0, -100001 (insert failed) or -100002 (update failed or error).
    // On a failure nothing is stored: the transaction is rolled back, and the record and its
    // collections are as they were before, so that the same Save can be tried again.
    Q_INVOKABLE virtual qint32 Save();
    // A copy under a new name: 0 or Save's code; -100001 when the record was never stored or
    // the name is the same (compared exactly).
    Q_INVOKABLE virtual qint32 SaveAs(const QString& NewName);
    // Soft delete: 0, -100098 (system row), -100003 (cancelled, never stored or failed) or
    // -100097 (in use).
    Q_INVOKABLE virtual qint32 Delete();

    bool IsDeleted() const;
    QVariant DateDeleted() const;
    QVariant DateModified() const;
    QVariant DateCreated() const;
    // Library-internal setters of the stamps and the flag.
    void setIsDeleted(bool deleted);
    void setDateDeleted(const QVariant& date);
    void setDateModified(const QVariant& date);
    void setDateCreated(const QVariant& date);

    // The print template a save gives the record while it has none: the kind's default
    // template of the settings when that file exists; empty otherwise.
    QString StandardTemplate();

    // The list a panel shows this record in; the record keeps its row there current.
    TW3Lib::Results* Results() const;
    void setResults(TW3Lib::Results* results);

    // --- Recurrence (records whose table holds the "freq_" columns) ---
    // The record's Scheduler, bound on first read to the record's row, table and id and kept
    // for the record's lifetime; none for a record whose table holds no pattern. When its
    // pattern was changed, Save writes the occurrences inside its transaction.
    TW3Lib::Scheduler* Scheduler();

protected:
    // The record's nutrient values, kept in `table` by `foreignKey`: made into `held` on first
    // use (all there is for a new record) and read while not `loaded`; nullptr when they cannot
    // be made or this record did not live through their load.
    TW3Lib::Nutrients* ownNutrients(TW3Lib::Nutrients*& held, bool& loaded, const QString& table,
                                    const QString& foreignKey);
    // The same set given the owner's rows of `table` and their nutrients' definitions, read
    // by statements over many records, instead of being read; false when it cannot be made.
    bool nutrientsFromRows(TW3Lib::Nutrients*& held, bool& loaded, const QString& table,
                           const QString& foreignKey, const QList<const KvADO::Fields*>& rows,
                           const QHash<qint32, const KvADO::Fields*>& definitions);
    // After another row was loaded: the set held (a caller may hold it too) is emptied, still
    // bound to its table, and read again for the loaded row on next use.
    void releaseNutrients(TW3Lib::Nutrients* held, bool& loaded);
    using Record::Record;

    virtual bool validate();
    // The list view the record's row is read back from ("search_" + kind).
    virtual QString listView() const = 0;
    // The twSearchFor kind of the Application list of the class (kept current through the
    // change feed, as a list of the class's view); 0 for none.
    virtual int cachedListKind() const { return 0; }
    // The item kind and column of the print template taken from the settings when blank;
    // empty for classes without a template.
    virtual int templateItemKind() const { return 0; }
    virtual QString templateColumn() const { return QString(); }
    virtual QList<UsageCheck> usageChecks() const { return {}; }
    // Stores value sets inside the save's transaction (delete the owner's rows, then insert
    // the set again); false stops the save.
    virtual bool saveValueSets(qint32 id);
    // Runs inside the save's transaction when a deleted record is saved (its child collections
    // are not saved then); it cannot fail the save.
    virtual void saveDeletion(qint32) {}
    // Checks that must see the file as the save's write finds it (what another program may
    // have stored since validate ran): they run first in the save's transaction, which holds
    // the write lock until it commits. 0, or the code that refuses the save.
    virtual qint32 checkUnderWriteLock() { return 0; }

    // A child collection saved with the record; the record owns it.
    void adoptChildren(TW3Lib::RecordCollectionBase* collection);
    const QList<TW3Lib::RecordCollectionBase*>& childCollections() const { return m_children; }

    // Validation of the name column with the class's code (the common case).
    bool validateName(qint32 errorCode);
    // Tells the lists of the record's view, once the transaction commits, that its row was
    // written or removed (the lists read it again themselves, all from one reading).
    void recordChange(TW3Lib::RowChange::Kind kind, qint32 id);

    // Writes the occurrences of a changed pattern (inside the save's transaction); false stops
    // the save. endOccurrenceSave marks them written once the save committed.
    bool saveOccurrences();
    void endOccurrenceSave(bool committed);
    // False, with the status and a trace line, when a changed pattern gives a series the
    // calendar cannot hold.
    bool seriesFits();
    // Fills the Scheduler's occurrence list before a save writes it; false when the pattern
    // gives nothing to write (no repetition).
    virtual bool fillOccurrences(TW3Lib::Scheduler* scheduler);

private:
    // A new set bound to the record and its table into `held`; false when none can be made.
    bool makeNutrients(TW3Lib::Nutrients*& held, const QString& table, const QString& foreignKey);
    void applyDefaultTemplate();
    void stampDate();
    bool saveChildren(qint32 id);
    void endChildSaves(bool committed);
    // The row, its child collections and occurrences in one transaction; false when anything
    // failed (nothing is stored then), with the code of a refusing check in `refusal`.
    bool storeWithChildren(bool& inserted, qint32& refusal);
    // After the transaction: the collections and occurrences learn its outcome, and a row
    // whose insert was rolled back takes back its id.
    void endStore(bool committed, bool inserted, const QVariant& previousId);

    QList<TW3Lib::RecordCollectionBase*> m_children;
    QPointer<TW3Lib::Results> m_results;
    TW3Lib::Scheduler* m_scheduler = nullptr;
};

} // namespace TW3Lib
