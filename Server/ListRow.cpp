/*
 * Reads one row through the ListRows it points to, which must outlive it and still hold its stored
 * row number.
 */
#include "ListRow.h"

#include "ListRows.h"

namespace TW3Lib {

QVariant ListRow::value(const QString& column) const
{
    const int position = m_rows->columnOf(column);
    return position < 0 ? QVariant() : valueAt(position);
}

QVariant ListRow::valueAt(int column) const
{
    return m_rows->storedValue(m_stored, column);
}

qint32 ListRow::id() const
{
    return m_rows->storedId(m_stored);
}

} // namespace TW3Lib
