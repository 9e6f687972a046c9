/*
 * Stores, deletes and tracks changes to one row of an owner record. Save writes the row first,
 * then passes its id to the row's own collections through saveAfterInsert, which can also run
 * alone when the row was inserted elsewhere. Column writes set the changed mark; a successful
 * load, save or delete of a stored row clears it. Exceptions in Save and Delete are traced and
 * come back as false.
 */
#include "ChildRecord.h"

#include "Database.h"
#include "Fields.h"
#include "RecordCollection.h"
#include "basServer.h"

namespace TW3Lib {

ChildRecord::ChildRecord(QObject* parent) : Record(parent), m_key(basServer::NewKeyText()) {}

bool ChildRecord::Load(qint32 ID)
{
    const bool found = loadRow(ID);
    if (found)
        m_changed = false;
    return found;
}

bool ChildRecord::LoadFrom(const KvADO::Fields& stored)
{
    const bool found = loadRowFrom(stored);
    if (found)
        m_changed = false;
    return found;
}

bool ChildRecord::Save()
{
    try {
        if (!database()->Save(tableName(), m_row.get(), false))
            return false;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
    return saveAfterInsert();
}

bool ChildRecord::saveAfterInsert()
{
    try {
        // The first collection that fails ends the loop, and the changed mark stays as it was.
        for (RecordCollectionBase* collection : std::as_const(m_childCollections)) {
            if (!collection->Save(ID()))
                return false;
        }
        m_changed = false;
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Save"), error);
        return false;
    }
}

bool ChildRecord::Delete()
{
    try {
        if (ID() <= 0)
            return true;
        if (!database()->Delete(tableName(), ID(), false))
            return false;
        m_changed = false;
        return true;
    } catch (const std::exception& error) {
        traceError(QStringLiteral("Delete"), error);
        return false;
    }
}

void ChildRecord::setToDelete(bool toDelete)
{
    m_toDelete = toDelete;
    m_changed = true;
}

qint32 ChildRecord::ParentID() const
{
    return parentColumn().isEmpty() ? 0 : longValue(parentColumn());
}

void ChildRecord::setParentID(qint32 parentId)
{
    if (!parentColumn().isEmpty())
        writeColumn(parentColumn(), parentId);
}

void ChildRecord::writeColumn(const QString& column, const QVariant& value,
                              const QString& propertyName)
{
    storeValue(column, value);
    // Set before the signal, so a directly connected slot already sees IsChanged() as true.
    m_changed = true;
    if (!propertyName.isEmpty())
        Q_EMIT PropertyChange(propertyName);
}

void ChildRecord::writeColumn(ColumnSlot& column, const QVariant& value)
{
    if (!m_row) {
        storeValue(QString::fromLatin1(column.name), value); // raises the missing row's error
        return;
    }
    // The hint is the position found for the previous row, -1 at first.
    int position = m_row->positionOfKey(column.key, column.hint);
    if (position < 0)
        position = m_row->requirePosition(QString::fromLatin1(column.name));
    column.hint = position;
    m_row->setValueAt(position, value);
    m_changed = true;
}

void ChildRecord::adoptChildren(RecordCollectionBase* collection)
{
    // Qt deletes the collection with the row. The list below holds plain pointers, so a collection
    // must live as long as the row.
    collection->setParent(this);
    m_childCollections.append(collection);
}

} // namespace TW3Lib
