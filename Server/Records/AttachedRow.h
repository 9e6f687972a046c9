#pragma once

#include "ChildRecord.h"

namespace TW3Lib {

namespace AttachedRowColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"parent_table", "ParentTable", Text, Silent},
};
} // namespace AttachedRowColumns

// A row that any record can carry without a table of its own (a user link, a user property):
// it names its owner by table name (parent_table) and id (parent_id).
class AttachedRow : public ChildRecord
{
    Q_OBJECT

public:
    RECORD_COLUMNS(AttachedRowColumns::table)

    // Library-internal: the owner's table name, set when the row is added.
    RECORD_COLUMN(QString, ParentTable, setParentTable)

protected:
    using ChildRecord::ChildRecord;

    QString parentColumn() const override { return QStringLiteral("parent_id"); }
};

} // namespace TW3Lib
