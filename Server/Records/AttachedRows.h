#pragma once

#include "AttachedRow.h"
#include "RecordCollection.h"

namespace TW3Lib {

// The user links or user properties of one owner. Rows added by name are keyed by it (keys
// compare without regard to case); loaded rows have no key. Every row is written at every save
// of the owner, inside the owner's transaction.
class AttachedRows : public RecordCollectionBase
{
    Q_OBJECT

public:
    // Library-internal set-up: the owner's table name and id.
    void setParentTable(const QString& table) { m_parentTable = table; }
    QString ParentTable() const { return m_parentTable; }
    void setParentID(qint32 id) { m_parentId = id; }
    qint32 ParentID() const { return m_parentId; }

    // Appends the owner's stored rows; false after an error (the rows read so far stay).
    bool Load();
    bool Load(qint32 ParentID) override;
    bool Save(qint32 ParentID) override;
    // Position of the first row whose name is exactly Name (case counts); 0 when none.
    int Exists(const QString& Name) const;

protected:
    using RecordCollectionBase::RecordCollectionBase;

    // The row named Name: the one there is, with its removal undone, or a new one added under
    // the name. None when the name is taken as a key by a row of another spelling.
    TW3Lib::AttachedRow* rowNamed(const QString& Name);
    QString keyOfLoaded(TW3Lib::ChildRecord*) const override { return QString(); }
    // The table of the rows ("links", "properties").
    virtual QString rowTable() const = 0;
    QString loadStatement() const override;
    // Trace lines name the collection ("Links.Load()").
    void trace(const QString& member, const std::exception& error) const;

private:
    QString m_parentTable;
    qint32 m_parentId = 0;
};

} // namespace TW3Lib
