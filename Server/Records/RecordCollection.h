#pragma once

#include "ChildRecord.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <exception>
#include <memory>

namespace Platform {
class LifeGuard;
}

namespace TW3Lib {

class Application;

// The rows of one owner: kept in order, reachable by 1-based position or by key (keys compare
// without regard to case), loaded by the owner's id and saved inside the owner's transaction.
//
// Remove takes a row never stored out at once and only flags a stored one; flagged rows stay
// listed (and counted) until Save deletes them, from the last position to the first, before it
// saves the changed rows. When the owner's transaction rolls back, the owner calls
// restoreAfterRollback(): the rows, their ids, changed and deletion flags return to what they
// were before Save, so a retry stores everything again. After a commit it calls acceptSave().
class RecordCollectionBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Class READ Class)

public:
    ~RecordCollectionBase() override;

    int Count() const { return m_entries.size(); }
    virtual int Class() const = 0;
    // The row at a position (a number or a text of digits) or under a key; none when absent.
    Q_INVOKABLE QObject* Item(const QVariant& Index) const;
    // Takes a row out of use; an unknown index changes nothing.
    Q_INVOKABLE void Remove(const QVariant& Index);
    // Remove for every position, from the last to the first.
    Q_INVOKABLE void Clear();
    // The rows in order, for enumeration by late-bound callers.
    Q_INVOKABLE QVariantList NewEnum() const;

    // Library-internal.
    void Init(TW3Lib::Application* application);
    // The owner record, held without ownership: none once it is gone or when never set.
    QObject* Parent() const { return m_owner; }
    void setParentObject(QObject* owner) { m_owner = owner; }
    // Adds the owner's stored rows (after emptying the list, for the kinds that say so); false
    // after an error (the rows read so far stay). Owners with events hear RetrieveStarted
    // before the first row and RetrieveEnded after the last, also when the load failed.
    // False also when the collection was deleted while it loaded (between rows it serves the
    // event loop, for the kinds that say so): a caller that touches the collection or its own
    // object afterwards checks with a Platform::LifeGuard that they are still there.
    virtual bool Load(qint32 ParentID);
    // Load from the owner's rows read whole by a statement over many owners, in the order
    // Load reads them; each row is filled from its stored values (ChildRecord::LoadFrom).
    // Between rows nothing serves the event loop.
    bool LoadFromRows(const QList<KvADO::Fields*>& rows);
    // Deletes the flagged rows, then stores each changed row under the owner's id; stops at
    // the first failure.
    virtual bool Save(qint32 ParentID);
    // Deletes the flagged rows (every row when OnlyMarked is false), from the last to the
    // first; a deleted row leaves the list.
    bool Delete(bool OnlyMarked);
    // True when any row is changed or flagged.
    bool IsChanged() const;
    // True when a Save would store or delete a row: one is changed or flagged for deletion.
    bool hasUnsavedRows() const;
    // Appends a row, which the collection then owns; a non-empty key becomes the row's key.
    // Raises KvError 457 when the key is taken (before any event). Then the owner hears the
    // row's event with IsNew.
    void AddItem(TW3Lib::ChildRecord* item, const QString& key, bool IsNew = true);
    // For a copy saved under a new owner: every row gets id 0 and is marked changed.
    void markAllNew();
    // The journal of a save: beginSave keeps the rows and their marks (Save calls it); after
    // the owner's commit acceptSave lets the deleted rows go, after a rollback
    // restoreAfterRollback gives everything back.
    void beginSave();
    // The same for a save that stores or deletes only these rows: the others are left out of
    // the journal, so a save of one row of a long list costs what that row costs.
    void beginSaveOf(const QList<TW3Lib::ChildRecord*>& items);
    void acceptSave();
    void restoreAfterRollback();
    // prefix + a number above every number handed out before and above Count: a key made
    // this way is never reused after a removal.
    QString nextKey(const QString& prefix);
    // 1-based position of a key, 0 when absent; found through a hash, not a walk.
    int indexOfKey(const QString& key) const;
    int indexOfFolded(const QString& folded) const; // a key already folded, not empty
    // Files a row under another key; a row the key held before leaves the list.
    void rekey(TW3Lib::ChildRecord* item, const QString& key);
    // Changes whenever a row joins or leaves the list or the rows move: an index a kind keeps
    // beside the list (by something other than the key) is valid while it is unchanged.
    quint32 revision() const { return m_revision; }
    // Lets every row go without storing or deleting anything: the list is empty afterwards.
    // The rows are deleted once control returns to the event loop (or with the collection),
    // so that a caller still holding one can finish with it.
    void releaseAll();

protected:
    explicit RecordCollectionBase(QObject* parent = nullptr);

    // A new, uninitialised row of the collection's class.
    virtual TW3Lib::ChildRecord* createItem() const = 0;
    // What differs between the kinds of collections. The owner's event that announces a row
    // ("ProcedureAdded"); empty for owners without events.
    virtual QString rowEvent() const { return QString(); }
    // Load starts from an empty list.
    virtual bool emptiedByLoad() const { return false; }
    // Load serves the message loop after each row and traces its failure.
    virtual bool yieldsWhileLoading() const { return false; }
    // The Parent a row gets: the owner, or the collection itself for some kinds.
    virtual QObject* rowParent() { return m_owner; }

    // Raises an event of the owner, when there is one that has events.
    void raiseOwnerEvent(const QString& name, const QVariant& argument, QObject* item) const;
    // RetrieveStarted, the row event (IsNew true) for every row in order, RetrieveEnded.
    void announceAll();
    // Files a new row: under its own GUID key, handed back through `key`, when `key` is empty
    // (or none is given), else under `key`. A taken key traces "<Collection>.Add()", drops
    // the row and gives none.
    TW3Lib::ChildRecord* appendNew(TW3Lib::ChildRecord* item, QString* key);
    // 1-based position of a row, 0 when it is not listed.
    int indexOfItem(const TW3Lib::ChildRecord* item) const;
    // The class name of the trace lines ("RecipeProcedures" in "RecipeProcedures.Save()").
    virtual QString className() const;
    void traceError(const QString& member, const std::exception& error) const;
    // The statement of the owner's row ids, with one parameter for the owner's id.
    virtual QString loadStatement() const = 0;
    // The values bound to the load statement's parameters.
    virtual QVariantList loadParameters(qint32 ParentID) const { return {ParentID}; }
    // Remove takes stored rows out at once too: for kinds whose save rewrites all the
    // owner's rows.
    virtual bool removesAtOnce() const { return false; }
    // The load statement reads the rows whole ("SELECT *" of the rows' table): each row is
    // filled from it (ChildRecord::LoadFrom) instead of being read again by its id.
    virtual bool readsWholeRows() const { return false; }
    // The key of a row added by Load; the row's own key by default.
    virtual QString keyOfLoaded(TW3Lib::ChildRecord* item) const;
    TW3Lib::ChildRecord* at(int position) const;
    // Drops a row from the list (kept until the save is accepted while one is under way).
    void takeOut(int position);

    QPointer<TW3Lib::Application> m_application;
    QPointer<QObject> m_owner;

private:
    struct Entry
    {
        TW3Lib::ChildRecord* item;
        QString key;
        QString foldedKey; // folded once: key lookups run for every row a load or paste adds
    };
    struct Marks
    {
        TW3Lib::ChildRecord* item;
        qint32 id;
        bool changed;
        bool toDelete;
        QVariantList state;
    };

    int positionOf(const QVariant& index) const;
    void journal(TW3Lib::ChildRecord* item);
    void appendEntry(Entry entry);
    // The hash of keys again from the list, after positions moved.
    void reindexKeys() const;
    // Reads and lists one row of a load, the current row of the load statement; false when
    // the collection went away meanwhile.
    bool addLoadedRow(const KvADO::Fields& stored, const Platform::LifeGuard& self, bool readWhole);
    // Empties the list for the kinds that say so and tells the owner a load starts; false
    // when the collection went away meanwhile.
    bool startLoad(const Platform::LifeGuard& self);

    QList<Entry> m_entries;
    // Folded key to 0-based position, beside m_entries (rows without a key are not in it). A
    // row leaving from anywhere but the end moves the positions behind it: the hash is then
    // rebuilt by the next lookup, so a removal costs what taking the row out costs anyway.
    mutable QHash<QString, int> m_positionOfKey;
    mutable bool m_keysStale = false;
    bool m_journalOpen = false;
    QList<Entry> m_entriesBeforeSave;
    QList<Marks> m_marksBeforeSave;
    QList<TW3Lib::ChildRecord*> m_takenOutDuringSave;
    int m_lastKeyNumber = 0;
    quint32 m_revision = 0;
};

// The typed face of a collection of rows of class T.
template <class T> class RecordCollection : public RecordCollectionBase
{
public:
    T* item(int position) const { return static_cast<T*>(at(position)); }
    T* item(const QString& key) const
    {
        const int position = indexOfKey(key);
        return position > 0 ? item(position) : nullptr;
    }

    class iterator
    {
    public:
        iterator(const RecordCollection* owner, int position) : m_owner(owner), m_position(position)
        {
        }
        T* operator*() const { return m_owner->item(m_position); }
        iterator& operator++()
        {
            ++m_position;
            return *this;
        }
        bool operator!=(const iterator& other) const { return m_position != other.m_position; }

    private:
        const RecordCollection* m_owner;
        int m_position;
    };
    iterator begin() const { return iterator(this, 1); }
    iterator end() const { return iterator(this, Count() + 1); }

protected:
    using RecordCollectionBase::RecordCollectionBase;
    TW3Lib::ChildRecord* createItem() const override { return new T(); }

    // A new collection of class `Copy` holding a copy of every line (`T::Clone`) under the
    // copy's key; none when a line cannot be copied. The caller owns it.
    template <class Copy> Copy* clonedLines() const
    {
        auto copy = std::make_unique<Copy>();
        copy->Init(m_application);
        for (const T* line : *this) {
            std::unique_ptr<T> lineCopy(line->Clone());
            if (!lineCopy)
                return nullptr;
            copy->AddItem(lineCopy.get(), lineCopy->Key());
            lineCopy.release();
        }
        return copy.release();
    }
};

} // namespace TW3Lib
