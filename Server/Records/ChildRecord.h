#pragma once

#include "Record.h"

#include <memory>

namespace TW3Lib {

class RecordCollectionBase;

// One row that belongs to an owner record (a line of a meal plan, a pantry item, …). Its
// collection loads it, flags it for deletion, and saves or deletes it inside the owner's
// transaction: the row never opens a transaction of its own. A row may own collections of its
// own (adoptChildren); they are saved with its id right after it.
class ChildRecord : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString Key READ Key STORED false)

public:
    // Library-internal. Load clears the changed mark when the row was found.
    virtual bool Load(qint32 ID);
    // Load from the row as its collection's statement read it whole (see loadRowFrom).
    virtual bool LoadFrom(const KvADO::Fields& stored);
    // Inserts or updates the row (the new id comes back into it), then saves the row's own
    // collections; clears the changed mark on success.
    virtual bool Save();
    // For a collection that inserts the rows of its new records together
    // (KvADO::Database::InsertRows): the row to insert, and what Save does once the row holds
    // its new id.
    KvADO::Fields* rowToInsert() const { return fields(); }
    bool saveAfterInsert();
    // Deletes the row; a row never stored needs no database call and succeeds.
    virtual bool Delete();

    // The key under which the collection keeps the row: a new GUID text unless set.
    QString Key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    bool ToDelete() const { return m_toDelete; }
    // Setting the flag also marks the row changed.
    void setToDelete(bool toDelete);
    bool IsChanged() const { return m_changed; }
    void setIsChanged(bool changed) { m_changed = changed; }
    // The owner column; a write marks the row changed.
    qint32 ParentID() const;
    void setParentID(qint32 parentId);

    // The record the row belongs to (for some rows their collection), held without ownership:
    // none once it is gone or when it was never set.
    QObject* Parent() const { return m_owner; }
    void setParentObject(QObject* owner) { m_owner = owner; }

    const QList<RecordCollectionBase*>& childCollections() const { return m_childCollections; }

    // What a class keeps beyond the id and the two flags that a rolled-back save must give
    // back (a pending history letter, say); the collection's journal holds it.
    virtual QVariantList savedState() const { return {}; }
    virtual void restoreState(const QVariantList&) {}

protected:
    explicit ChildRecord(QObject* parent = nullptr);

    // A declared column written marks the row changed, as writeColumn does.
    void columnWritten() override { m_changed = true; }

    // The owner column; empty for rows that have none.
    virtual QString parentColumn() const { return QString(); }
    // Stores a column and marks the row changed; raises PropertyChange when a property name
    // is given.
    void writeColumn(const QString& column, const QVariant& value,
                     const QString& propertyName = QString());
    // A column a class fills in every new row, found by its key where it was found last: the
    // rows of one table share its structure.
    struct ColumnSlot
    {
        const char* name;
        QString key; // the name folded
        int hint = -1;
    };
    // writeColumn without an event, through a slot.
    void writeColumn(ColumnSlot& column, const QVariant& value);
    // A collection of rows of this row, saved with its id after it. The row owns it.
    void adoptChildren(RecordCollectionBase* collection);
    // The record a line names (its recipe, ingredient or wine), loaded by its id; an id of 0
    // gives a new, empty record.
    template <class T> std::unique_ptr<QObject> loadedItem(qint32 id) const
    {
        auto record = std::make_unique<T>();
        record->Init(m_application);
        if (id > 0)
            record->Load(id);
        return record;
    }

    QString m_key;
    bool m_toDelete = false;
    bool m_changed = false;
    QList<RecordCollectionBase*> m_childCollections;
    QPointer<QObject> m_owner;
};

} // namespace TW3Lib
