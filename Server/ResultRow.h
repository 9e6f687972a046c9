#pragma once

#include <QString>
#include <QVariant>

namespace KvADO {
class Fields;
}

namespace TW3Lib {

class Results;

// One row of a Results (a cached lookup list or a search's rows) as a window reads it: values
// by column name, without the database's own row types. A row is the list's current row: it
// stays valid until the list moves to another one, as the row the list hands out does.
class ResultRow
{
public:
    ResultRow() = default;
    // Library-internal: a row the library read.
    explicit ResultRow(KvADO::Fields* fields) : m_fields(fields) {}

    // The row at a position (1-based) or key ("O" + id), which becomes the list's current row;
    // none when the list holds no such row.
    static ResultRow at(TW3Lib::Results* list, const QVariant& index);
    // The first and the next row of the list, walking its current row; none past the end.
    static ResultRow first(TW3Lib::Results* list);
    static ResultRow next(TW3Lib::Results* list);
    // The row a search hands over as the Index of SearchProgress; none when that Index is a
    // row number.
    static ResultRow ofProgress(const QVariant& index);

    explicit operator bool() const { return m_fields != nullptr; }

    // A column's value by name, without regard to case. A column the row lacks raises (error
    // 5), as the row itself does; no row gives Null.
    QVariant value(const QString& column) const;
    // The same, but Null when the row lacks the column.
    QVariant valueOrNull(const QString& column) const;
    // A column as a whole number or a flag: 0 and false when it is blank or missing.
    qint32 number(const QString& column) const;
    bool flag(const QString& column) const;
    // A column as text: empty when it is Null or missing.
    QString text(const QString& column) const;

private:
    KvADO::Fields* m_fields = nullptr;
};

} // namespace TW3Lib
