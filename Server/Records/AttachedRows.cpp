/*
 * Loads, saves and finds the rows one owner carries in a table shared with other owners. A derived
 * list supplies the table through rowTable and the row objects through createItem. The owner's
 * table name and id must be set before Load() or rowNamed uses them.
 */
#include "AttachedRows.h"

#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "KvError.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Variant.h"
#include "basServer.h"

#include <memory>

namespace TW3Lib {

QString AttachedRows::loadStatement() const
{
    // A table name cannot be bound, so it is joined into the text; Load binds the two values in
    // the order of these placeholders.
    return QStringLiteral("SELECT id FROM ") + rowTable() +
           QStringLiteral(" WHERE parent_table = ? AND parent_id = ?");
}

bool AttachedRows::Load()
{
    return Load(m_parentId);
}

bool AttachedRows::Load(qint32 ParentID)
{
    try {
        if (!m_application || !m_application->Session() || !m_application->Session()->Database())
            return false;
        KvADO::Database* database = m_application->Session()->Database();
        // The owner's table name is bound like any value.
        OpenRows rows(database, database->OpenRecordset(loadStatement(),
                                                        QVariantList{m_parentTable, ParentID}));
        if (!rows)
            return false;
        // No message loop runs while rows are read: nothing can change the list underneath.
        for (; !rows->isEOF(); rows->MoveNext()) {
            // Owned here until the list takes it, so a row whose loading throws is freed.
            std::unique_ptr<ChildRecord> row(createItem());
            row->Init(m_application);
            // Fields count from 1, and id is the only one selected; the row then reads its other
            // columns itself.
            row->Load(Vb::CLng(rows->Fields()->Item(1)->Value()));
            AddItem(row.release(), QString());
        }
        return true;
    } catch (const std::exception& error) {
        trace(QStringLiteral("Load"), error);
        return false;
    }
}

bool AttachedRows::Save(qint32 ParentID)
{
    try {
        // There is no change mark to go by: every row is written.
        for (int position = 1; position <= Count(); ++position)
            at(position)->setIsChanged(true);
        return RecordCollectionBase::Save(ParentID);
    } catch (const std::exception& error) {
        trace(QStringLiteral("Save"), error);
        return false;
    }
}

int AttachedRows::Exists(const QString& Name) const
{
    // Positions start at 1, which leaves 0 free to mean "not found".
    for (int position = 1; position <= Count(); ++position) {
        if (at(position)->Name() == Name)
            return position;
    }
    return 0;
}

AttachedRow* AttachedRows::rowNamed(const QString& Name)
{
    if (const int position = Exists(Name)) {
        // The cast is unchecked: createItem must make objects derived from AttachedRow.
        auto* row = static_cast<AttachedRow*>(at(position));
        // Adding a removed row's name again brings it back, so the next save keeps it.
        if (row->ToDelete())
            row->setToDelete(false);
        return row;
    }
    std::unique_ptr<ChildRecord> created(createItem());
    created->Init(m_application);
    auto* row = static_cast<AttachedRow*>(created.get());
    row->setParentTable(m_parentTable);
    row->setParentID(m_parentId);
    row->setName(Name);
    // Still owned by the local pointer during this call, so the new row is freed if adding it
    // throws.
    AddItem(row, Name);
    created.release(); // the list owns it now
    return row;
}

void AttachedRows::trace(const QString& member, const std::exception& error) const
{
    // The class name comes with its namespace: "TW3Lib::Links" is cut after the last colon to
    // "Links". Without a colon lastIndexOf gives -1, and the whole name is kept.
    const QString name = QString::fromLatin1(metaObject()->className());
    basServer::WriteTrace(-1,
                          name.mid(name.lastIndexOf(QLatin1Char(':')) + 1) + QLatin1Char('.') +
                              member + QStringLiteral("()"),
                          error);
}

} // namespace TW3Lib
