#pragma once

#include "AttachedRow.h"

namespace TW3Lib {

namespace PropertyColumns {
using namespace ColumnRules;
constexpr RecordColumn table[] = {
    {"value", "Value", Variant, Silent},
};
} // namespace PropertyColumns

// A name and value that the user or an import attached to a record. A row of "properties",
// whose value column keeps the value's type.
class Property : public AttachedRow
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QVariant Value READ Value WRITE setValue)

public:
    RECORD_COLUMNS(PropertyColumns::table)

    explicit Property(QObject* parent = nullptr);

    int Class() const override { return twProperty; }

    // Stored unchanged.
    RECORD_COLUMN(QVariant, Value, setValue)

protected:
    QString tableName() const override { return QStringLiteral("properties"); }
};

} // namespace TW3Lib
