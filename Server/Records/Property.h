#pragma once

#include "AttachedRow.h"

namespace TW3Lib {

// A name and value that the user or an import attached to a record. A row of "properties",
// whose value column keeps the value's type.
class Property : public AttachedRow
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(QVariant Value READ Value WRITE setValue)

public:
    explicit Property(QObject* parent = nullptr);

    int Class() const override { return twProperty; }

    QVariant Value() const { return value(QStringLiteral("value")); }
    // Stores the value unchanged.
    void setValue(const QVariant& value) { writeColumn(QStringLiteral("value"), value); }

protected:
    QString tableName() const override { return QStringLiteral("properties"); }
};

} // namespace TW3Lib
