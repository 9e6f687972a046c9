#pragma once

#include <QVariant>
#include <memory>
#include <vector>

namespace KvADO {

// The values of a recordset's rows, kept in blocks of many rows: a row is a run of adjacent
// values that never moves, so reading rows allocates once per block instead of once per row,
// and the rows read one after another lie side by side for a sort or a filter to scan.
class RowStore
{
public:
    // Drops every row; rows added from now on have `columns` values.
    void reset(int columns);
    int columnCount() const { return m_columns; }
    // A new row of Null values, valid until the next reset.
    QVariant* append();

private:
    int m_columns = 0;
    int m_blockRows = 0; // rows of the newest block
    int m_usedRows = 0;  // of those, rows handed out
    std::vector<std::unique_ptr<QVariant[]>> m_blocks;
};

} // namespace KvADO
