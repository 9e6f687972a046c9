#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace ImpExp {

struct TableColumn
{
    QString name;
    QString type;
};

// What the user database declares of a table: its columns and the references of its columns.
// The package reader writes only these columns and follows only these references, whatever a
// file holds.
class TableSchema
{
public:
    static QList<TableColumn> columns(const QString& table);
    // The table a column refers to (declared REFERENCES, or a link the layout knows of); empty
    // when the column refers to nothing.
    static QString referencedTable(const QString& table, const QString& column);
    // Every referring column of a table with the table it refers to.
    static QList<QPair<QString, QString>> references(const QString& table);
    // A package value as the column's type wants it; Null for an empty text.
    static QVariant typedValue(const QString& type, const QString& text);
    // A database value as package text; invalid for Null and for binary values.
    static QVariant packageText(const QVariant& value);
    static void clearCache();
};

} // namespace ImpExp
