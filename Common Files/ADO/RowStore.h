#pragma once

#include <QDateTime>
#include <QVariant>
#include <memory>
#include <vector>

#include "ColumnType.h"

struct sqlite3_stmt;

namespace KvADO {

class LocalDates;
class SortValue;

// The values of a recordset's rows, each row encoded once as bytes in large blocks: per value a
// tag byte, then small integers as variable-length numbers, doubles as their 8 bytes (or as a
// whole number when they are one), text as the UTF-8 bytes SQLite hands out and binary as its
// bytes; Null, Empty and Booleans are the tag alone. Dates read in the stored form are kept as
// that form's number and made into local date-times only when asked for: making one costs a
// time-zone conversion, and a list of many rows is mostly never read whole. Dates given as
// values are kept made; a value of any other kind is kept as it is beside the rows. A value
// becomes a QVariant only when asked for, and comes out exactly as it went in.
// A row being edited is held as QVariants until it is settled again.
class RowStore
{
public:
    using Row = int;

    RowStore();
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Drops every row; rows added from now on have `columns` values.
    void reset(int columns);
    int columnCount() const { return m_columns; }

    // The statement's current row, each value as ColumnType::read gives it for the column's
    // kind (`kinds` holds one per column).
    Row appendRead(sqlite3_stmt* statement, const ColumnType::Kind* kinds, LocalDates* dates);
    // A row of `values` (one per column).
    Row append(const QVariant* values);
    // A copy of a row of another store of as many columns, taken from its bytes: no value is
    // made on the way but for dates made and values kept as they are.
    Row appendCopy(const RowStore& from, Row row);
    // The same row of another store of as many columns, its bytes shared rather than copied: a
    // row's bytes never change once written, so this store only keeps the other's blocks alive.
    // A row whose values are kept beside the other store's rows, or that is being edited there,
    // is copied.
    Row appendShared(const RowStore& from, Row row);

    QVariant value(Row row, int column) const;
    // The value as SortValue(value(row, column)) makes it; whole numbers and ASCII texts are
    // read from the row's bytes, without a QVariant, since a sort makes one per row.
    SortValue sortValue(Row row, int column) const;
    // Every value of the row into `values` (one per column).
    void values(Row row, QVariant* values) const;
    QVariantList values(Row row) const;
    // Like values, but only the values that differ from those of the row whose bytes were
    // `before` (a return of this, nullptr for none) are put into `values`, and their columns
    // into `changed`. Returns the row's bytes, nullptr while it is edited.
    const unsigned char* changedValues(Row row, const unsigned char* before, QVariant* values,
                                       std::vector<int>& changed) const;

    // The row's bytes, nullptr while it is edited.
    const unsigned char* bytesOf(Row row) const
    {
        return m_rowBytes[static_cast<std::size_t>(row)];
    }

    // Asks the processor to fetch the row's bytes ahead of their reading.
    void prefetch(Row row) const
    {
        const unsigned char* bytes = m_rowBytes[static_cast<std::size_t>(row)];
        if (bytes) {
            __builtin_prefetch(bytes);
            __builtin_prefetch(bytes + 64);
        }
    }

    // The row's values to change in place; they stay valid until the row is settled.
    QVariant* edit(Row row);
    // A new row of `value` in every column, held as QVariants to be edited.
    Row appendEdited(const QVariant& value);
    // Encodes an edited row again.
    void settle(Row row);
    // Forgets the edit of a row that is no longer held (a new row cancelled, a row deleted).
    void drop(Row row);

private:
    // The row being encoded is written straight into the newest block.
    struct Output
    {
        unsigned char* start = nullptr; // of the row
        unsigned char* next = nullptr;
        unsigned char* end = nullptr; // of the block
    };
    void beginRow();
    // Where `bytes` more bytes of the row may be written; the row may move for it.
    unsigned char* room(std::size_t bytes)
    {
        return static_cast<std::size_t>(m_out.end - m_out.next) >= bytes ? m_out.next : grow(bytes);
    }
    unsigned char* grow(std::size_t bytes);
    const unsigned char* endRow();
    void encode(const QVariant& value);
    // Appends the value at `in` of another store's row, which moves past it.
    void copyValue(const RowStore& from, const unsigned char*& in);
    // The value at `in`, which moves past it.
    QVariant take(const unsigned char*& in) const;
    QVariant stampValue(quint64 number) const;
    const QVariant* editedValues(Row row) const;
    QVariant* startEdit(Row row);
    void finishEdit(std::size_t index);
    // Keeps the blocks of a store whose rows are shared here.
    void holdBlocksOf(const RowStore& from);

    using Block = std::shared_ptr<unsigned char[]>; // shared by the stores that share its rows

    int m_columns = 0;
    std::vector<const unsigned char*> m_rowBytes; // nullptr while the row is edited
    std::vector<Block> m_blocks;
    std::vector<Block> m_heldBlocks; // of other stores whose rows are shared here
    // The store whose blocks were held last, by the number it got at its last reset, and the
    // blocks it had then: a store's rows shared one after another hold its blocks once.
    quint64 m_heldFrom = 0;
    std::size_t m_heldFromBlocks = 0;
    quint64 m_identity = 0; // new at every reset
    Output m_out;
    std::size_t m_blockSize = 0;
    std::vector<QDateTime> m_dates;
    std::vector<QVariant> m_others;
    // The stored date last made, since neighbouring rows often hold the same one.
    mutable quint64 m_stampNumber = 0;
    mutable QVariant m_stamp;
    // The rows held as QVariants: few at a time, so a list is looked through.
    struct Edited
    {
        Row row;
        std::unique_ptr<QVariant[]> values;
    };
    std::vector<Edited> m_edited;
    std::vector<std::unique_ptr<QVariant[]>> m_spareValues; // of edits settled, for the next
};

} // namespace KvADO
