#include "RowStore.h"

#include <algorithm>

namespace KvADO {

namespace {

// Small recordsets (one record loaded by its id) stay small; large ones grow to blocks of
// this many rows.
constexpr int kFirstBlockRows = 8;
constexpr int kLargestBlockRows = 1024;

} // namespace

void RowStore::reset(int columns)
{
    m_blocks.clear();
    m_columns = columns;
    m_blockRows = 0;
    m_usedRows = 0;
}

QVariant* RowStore::append()
{
    if (m_usedRows == m_blockRows) {
        m_blockRows =
            m_blocks.empty() ? kFirstBlockRows : std::min(m_blockRows * 2, kLargestBlockRows);
        m_blocks.push_back(std::make_unique<QVariant[]>(static_cast<std::size_t>(m_blockRows) *
                                                        static_cast<std::size_t>(m_columns)));
        m_usedRows = 0;
    }
    return m_blocks.back().get() + static_cast<std::size_t>(m_usedRows++) * m_columns;
}

} // namespace KvADO
