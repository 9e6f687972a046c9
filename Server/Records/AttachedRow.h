#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

// A row that any record can carry without a table of its own (a user link, a user property):
// it names its owner by table name (parent_table) and id (parent_id).
class AttachedRow : public ChildRecord
{
    Q_OBJECT

public:
    // Library-internal: the owner's table name, set when the row is added.
    QString ParentTable() const { return textValue(QStringLiteral("parent_table")); }
    void setParentTable(const QString& table)
    {
        writeColumn(QStringLiteral("parent_table"), table);
    }

protected:
    using ChildRecord::ChildRecord;

    QString parentColumn() const override { return QStringLiteral("parent_id"); }
};

} // namespace TW3Lib
