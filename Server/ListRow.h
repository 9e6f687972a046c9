#pragma once

#include <QString>
#include <QVariant>

namespace TW3Lib {

class ListRows;

// One row of a list as a panel shows it: the values of the list view's columns, read from the
// list's own copy of its rows. Reading a row moves no cursor, so a window that draws it never
// disturbs the Results that other windows hold.
class ListRow
{
public:
    ListRow(const ListRows& rows, int stored) : m_rows(&rows), m_stored(stored) {}

    // The value of a column by name (without regard to case); an invalid value when the list
    // has no such column.
    QVariant value(const QString& column) const;
    // The value of a column by 0-based position.
    QVariant valueAt(int column) const;
    // The id: the value of the first column as a whole number.
    qint32 id() const;

private:
    const ListRows* m_rows;
    int m_stored;
};

} // namespace TW3Lib
