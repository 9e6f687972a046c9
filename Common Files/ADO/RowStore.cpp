/*
 * Keeps rows of variant values packed as bytes in growing blocks and makes the variants again when
 * they are read. A row is a run of tagged values, one per column, and m_rowBytes points to its
 * start, or is null while the row is edited as an array of variants. Writing goes from beginRow
 * through encode or the put functions to endRow; reading walks the tags. Values that the bytes
 * cannot carry wait in m_dates or m_others, with their index in the row. A store can also point to
 * another store's rows, holding that store's blocks. Call reset with the column count before
 * adding rows.
 */
#include "RowStore.h"

#include "FilterCriteria.h"

#include "Variant.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace KvADO {

namespace {

// Small recordsets (one record loaded by its id) stay small; large ones grow to blocks of
// this many bytes.
constexpr std::size_t kFirstBlockBytes = 256;
// Limits the doubling only: a row that needs more gets a block of its own size, see grow.
constexpr std::size_t kLargestBlockBytes = 64 * 1024;

// The order counts: endOf takes every tag up to TagTrue as a value of one byte. A new tag with
// bytes after it goes below that and needs its case in skip, take and endOf.
enum Tag : unsigned char {
    TagNull,
    TagEmpty,
    TagFalse,
    TagTrue,
    TagInt32,  // zigzag number
    TagInt16,  // zigzag number
    TagInt64,  // zigzag number
    TagDouble, // 8 bytes
    TagWhole,  // a double that is a whole number, as a zigzag number
    TagText,   // length, UTF-8 bytes; never a null text
    TagBlob,   // length, bytes; empty is the null byte array
    TagDate,   // index of a made date
    TagOther,  // index of a value kept as it is
    TagStamp,  // a date in the stored form, as storedStamp gives it
};

// Doubles below this size that are whole numbers are kept as integers.
constexpr double kWholeLimit = 9007199254740992.0; // 2^53

// Interleaves the signs so that numbers near zero stay short: 0, -1, 1, -2 become 0, 1, 2, 3. The
// right shift gives all ones for a negative value, which flips the bits.
quint64 zigzag(qint64 value)
{
    return (static_cast<quint64>(value) << 1) ^ static_cast<quint64>(value >> 63);
}

// The lowest bit is the sign: 3 gives 1 ^ -1, which is -2.
qint64 unzigzag(quint64 value)
{
    return static_cast<qint64>(value >> 1) ^ -static_cast<qint64>(value & 1);
}

// The most bytes a value other than a text or binary takes: a tag and a 64-bit number.
constexpr std::size_t kMostPerValue = 11;

// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02. A 64-bit number takes up to ten bytes, which with the tag makes kMostPerValue.
unsigned char* putNumber(unsigned char* out, quint64 value)
{
    while (value >= 0x80) {
        *out++ = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<unsigned char>(value);
    return out;
}

// Leaves `in` behind the number. There is no end to check against, so `in` must stand where
// putNumber wrote.
quint64 takeNumber(const unsigned char*& in)
{
    quint64 value = 0;
    int shift = 0;
    while (*in & 0x80) {
        value |= static_cast<quint64>(*in++ & 0x7F) << shift;
        shift += 7;
    }
    value |= static_cast<quint64>(*in++) << shift;
    return value;
}

unsigned char* putTagged(unsigned char* out, Tag tag, quint64 number)
{
    *out++ = tag;
    return putNumber(out, number);
}

// `out` has room for kMostPerValue + size bytes.
unsigned char* putBytes(unsigned char* out, Tag tag, const void* data, std::size_t size)
{
    out = putTagged(out, tag, size);
    if (size > 0)
        std::memcpy(out, data, size);
    return out + size;
}

unsigned char* putDouble(unsigned char* out, double value)
{
    // 250.0 becomes the tag and zigzag 500, three bytes instead of nine. Negative zero would lose
    // its sign as an integer, and NaN and the infinities fail the size test, so these keep their
    // eight bytes.
    if (std::abs(value) < kWholeLimit && value == std::trunc(value) &&
        !(value == 0.0 && std::signbit(value)))
        return putTagged(out, TagWhole, zigzag(static_cast<qint64>(value)));
    *out++ = TagDouble;
    std::memcpy(out, &value, sizeof value);
    return out + sizeof value;
}

unsigned char* putInteger(unsigned char* out, qint64 value)
{
    // The tag decides the type read back: 2147483647 returns as a 32-bit integer, 2147483648 as a
    // 64-bit one.
    const bool fits =
        value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
    return putTagged(out, fits ? TagInt32 : TagInt64, zigzag(value));
}

// Also true for a well-formed pair, so a text with an emoji is kept aside as well; only a lone
// surrogate would really be lost in UTF-8.
bool hasSurrogate(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

// Where the value at `in` ends.
inline const unsigned char* endOf(const unsigned char* in)
{
    const unsigned char tag = *in++;
    if (tag <= TagTrue)
        return in;
    if (tag == TagDouble)
        return in + sizeof(double);
    // The number as takeNumber reads it. The loop's test steps past each byte, so `in` ends behind
    // the last one; for text and binary the number is the count of bytes still to pass.
    quint64 number = *in & 0x7F;
    for (int shift = 7; *in++ & 0x80; shift += 7)
        number |= static_cast<quint64>(*in & 0x7F) << shift;
    return tag == TagText || tag == TagBlob ? in + number : in;
}

// Stopping at the first difference matters: `right` may hold a shorter value, and its tag or
// length differs before the loop could run past its end.
inline bool sameBytes(const unsigned char* left, const unsigned char* right, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (left[i] != right[i])
            return false;
    }
    return true;
}

// Steps over one value.
void skip(const unsigned char*& in)
{
    switch (*in++) {
    case TagInt32:
    case TagInt16:
    case TagInt64:
    case TagWhole:
    case TagDate:
    case TagOther:
    case TagStamp:
        takeNumber(in);
        break;
    case TagDouble:
        in += sizeof(double);
        break;
    case TagText:
    case TagBlob: {
        const quint64 size = takeNumber(in);
        in += size;
        break;
    }
    // Null, Empty, False and True have nothing after the tag.
    default:
        break;
    }
}

constexpr qint64 kStampDayMsecs = 86400000;

// The stored form "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD" as one number: the milliseconds from the
// start of the Julian day count, twice, plus one for the date alone. 0 for any other text,
// which ColumnType::read reads.
quint64 storedStamp(const char* text, int length)
{
    QDate date;
    QTime time;
    // Days up to 0 are refused so that the number stays positive and 0 is free to mean "not a
    // stamp".
    if (!ColumnType::readStoredForm(text, length, date, time) || date.toJulianDay() <= 0)
        return 0;
    // 1970-01-01 is Julian day 2440588, so 210866803200000 ms: stored as 421733606400001 for the
    // date alone and 421733606400000 with the time 00:00:00.
    const qint64 msecs = date.toJulianDay() * kStampDayMsecs + time.msecsSinceStartOfDay();
    return static_cast<quint64>(msecs) * 2 + (length == 10 ? 1 : 0);
}

const QVariant& emptyValue()
{
    static const QVariant empty = Vb::empty();
    return empty;
}

// Starts at 1, so the 0 in m_heldFrom matches no store. Unlike an address, a number does not come
// back for a later store.
quint64 nextIdentity()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

RowStore::RowStore() : m_identity(nextIdentity()) {}

RowStore::~RowStore() = default;

void RowStore::reset(int columns)
{
    m_columns = columns;
    m_rowBytes.clear();
    // Blocks that another store holds live on there, so rows shared from here remain readable in
    // it.
    m_blocks.clear();
    m_heldBlocks.clear();
    m_heldFrom = 0;
    m_heldFromBlocks = 0;
    // The same object may grow to the same number of blocks again; the new identity makes other
    // stores take hold of the new ones.
    m_identity = nextIdentity();
    m_out = Output();
    m_blockSize = 0;
    m_dates.clear();
    m_others.clear();
    // No stamp is written with number 0, so this marks the remembered date as absent.
    m_stampNumber = 0;
    m_stamp = QVariant();
    m_edited.clear();
    // The spare arrays are sized for the old column count and cannot serve the new one.
    m_spareValues.clear();
}

unsigned char* RowStore::grow(std::size_t bytes)
{
    // A row never spans two blocks: what is written of it moves to the new one.
    const auto written = static_cast<std::size_t>(m_out.next - m_out.start);
    // 256, 512, 1024 and so on up to 65536 bytes. After a larger block made for one big row, the
    // next falls back to 65536.
    m_blockSize =
        m_blocks.empty() ? kFirstBlockBytes : std::min(m_blockSize * 2, kLargestBlockBytes);
    m_blockSize = std::max(m_blockSize, written + bytes);
    // Earlier blocks stay in the list, as the finished rows point into them.
    m_blocks.push_back(Block(new unsigned char[m_blockSize]));
    unsigned char* block = m_blocks.back().get();
    if (written > 0)
        std::memcpy(block, m_out.start, written);
    m_out.start = block;
    m_out.next = block + written;
    m_out.end = block + m_blockSize;
    return m_out.next;
}

void RowStore::beginRow()
{
    m_out.start = m_out.next;
    // Gives even a row without columns a start that is not null, since null in m_rowBytes means a
    // row under edit.
    room(1);
}

// Ask only after the last value is written: grow moves the start when the row continues in a new
// block.
const unsigned char* RowStore::endRow()
{
    return m_out.start;
}

// Adds one value to the row between beginRow and endRow, in such a form that take gives back the
// same type and content.
void RowStore::encode(const QVariant& value)
{
    unsigned char* out = room(kMostPerValue);
    if (!value.isValid()) {
        *out++ = TagNull;
        m_out.next = out;
        return;
    }
    // A typed value without data is kept as it is.
    if (!value.isNull()) {
        // Cases that write the value return; breaking out of the switch sends it to m_others.
        switch (value.typeId()) {
        case QMetaType::Bool:
            *out++ = value.toBool() ? TagTrue : TagFalse;
            m_out.next = out;
            return;
        case QMetaType::Int:
            m_out.next = putTagged(out, TagInt32, zigzag(value.toInt()));
            return;
        case QMetaType::Short:
            m_out.next = putTagged(out, TagInt16, zigzag(value.value<qint16>()));
            return;
        case QMetaType::LongLong:
            m_out.next = putTagged(out, TagInt64, zigzag(value.toLongLong()));
            return;
        case QMetaType::Double:
            m_out.next = putDouble(out, value.toDouble());
            return;
        case QMetaType::QString: {
            // A null text, or one that UTF-8 cannot carry unchanged, is kept as it is.
            const QString& text = *static_cast<const QString*>(value.constData());
            if (text.isNull() || hasSurrogate(text))
                break;
            const QByteArray bytes = text.toUtf8();
            const auto size = static_cast<std::size_t>(bytes.size());
            // The room taken at the top fits only a tag and a number. Asking again may change
            // blocks, so `out` must not be used from here on.
            m_out.next = putBytes(room(kMostPerValue + size), TagText, bytes.constData(), size);
            return;
        }
        case QMetaType::QByteArray: {
            const QByteArray& bytes = *static_cast<const QByteArray*>(value.constData());
            // An empty array that is not null is kept aside, because TagBlob with length 0 reads
            // back as the null one.
            if (bytes.isEmpty() && !bytes.isNull())
                break;
            const auto size = static_cast<std::size_t>(bytes.size());
            m_out.next = putBytes(room(kMostPerValue + size), TagBlob, bytes.constData(), size);
            return;
        }
        case QMetaType::QDateTime:
            m_dates.push_back(*static_cast<const QDateTime*>(value.constData()));
            m_out.next = putTagged(out, TagDate, m_dates.size() - 1);
            return;
        default:
            if (Vb::isEmpty(value)) {
                *out++ = TagEmpty;
                m_out.next = out;
                return;
            }
            break;
        }
    }
    m_others.push_back(value);
    m_out.next = putTagged(out, TagOther, m_others.size() - 1);
}

// Adds the row the statement stands on, writing most values straight from SQLite into bytes
// without a variant between. `kinds` needs an entry for each column. A stored value that does not
// suit its column's kind is kept by its storage type.
RowStore::Row RowStore::appendRead(sqlite3_stmt* statement, const ColumnType::Kind* kinds,
                                   LocalDates* dates)
{
    beginRow();
    for (int column = 0; column < m_columns; ++column) {
        unsigned char* out = room(kMostPerValue);
        // Asked before the value is read, as SQLite leaves the type undefined after a conversion.
        const int storage = sqlite3_column_type(statement, column);
        if (storage == SQLITE_NULL) {
            *out++ = TagNull;
            m_out.next = out;
            continue;
        }
        // As ColumnType::read: the kind's own reading where the stored value allows it, else
        // the value as stored (text and binary columns read as their kind).
        int as = storage;
        switch (kinds[column]) {
        case ColumnType::Byte:
        case ColumnType::SmallInteger:
            if (storage == SQLITE_INTEGER) {
                const qint64 value = sqlite3_column_int64(statement, column);
                // 40000 in such a column fails this test and is kept below as a 32-bit integer
                // instead of being cut.
                if (value >= -32768 && value <= 32767) {
                    m_out.next = putTagged(out, TagInt16, zigzag(value));
                    continue;
                }
            }
            break;
        // The tag follows the column, not the size: 5 reads back as a 64-bit integer here.
        case ColumnType::BigInteger:
            if (storage == SQLITE_INTEGER) {
                m_out.next =
                    putTagged(out, TagInt64, zigzag(sqlite3_column_int64(statement, column)));
                continue;
            }
            break;
        case ColumnType::Double:
        case ColumnType::Single:
        case ColumnType::Currency:
            // An integer 5 becomes the double 5.0, which putDouble packs as a whole number and
            // take returns as a double.
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                m_out.next = putDouble(out, sqlite3_column_double(statement, column));
                continue;
            }
            break;
        case ColumnType::Boolean:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                *out++ = sqlite3_column_double(statement, column) != 0.0 ? TagTrue : TagFalse;
                m_out.next = out;
                continue;
            }
            break;
        case ColumnType::Date:
            if (storage == SQLITE_TEXT) {
                const quint64 stamp = storedStamp(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                    sqlite3_column_bytes(statement, column));
                // Text in any other form goes through ColumnType::read, and encode stores whatever
                // type comes out of it.
                if (stamp != 0)
                    m_out.next = putTagged(out, TagStamp, stamp);
                else
                    encode(ColumnType::read(statement, column, ColumnType::Date, dates));
                continue;
            }
            break;
        // SQLite converts on request, so a number 12 stored in a text column is kept as the text
        // 12.
        case ColumnType::Text:
        case ColumnType::Memo:
            as = SQLITE_TEXT;
            break;
        case ColumnType::Binary:
            as = SQLITE_BLOB;
            break;
        case ColumnType::Long:
        case ColumnType::Unknown:
            break;
        }
        switch (as) {
        case SQLITE_INTEGER:
            m_out.next = putInteger(out, sqlite3_column_int64(statement, column));
            break;
        case SQLITE_FLOAT:
            // Kept as read: a whole double still reads back as a double.
            m_out.next = putDouble(out, sqlite3_column_double(statement, column));
            break;
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            // Asked after the text, so that it is the size of the UTF-8 just returned.
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
            if (!text)
                encode(QVariant(QString()));
            else
                m_out.next = putBytes(room(kMostPerValue + size), TagText, text, size);
            break;
        }
        case SQLITE_BLOB: {
            const void* data = sqlite3_column_blob(statement, column);
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
            // For an empty blob SQLite gives a null pointer, which is written as TagBlob with
            // length 0. Only a pointer without bytes takes this branch, keeping the array empty
            // but not null.
            if (data && size == 0)
                encode(QVariant(QByteArray(static_cast<const char*>(data), 0)));
            else
                m_out.next = putBytes(room(kMostPerValue + size), TagBlob, data, size);
            break;
        }
        default:
            *out++ = TagNull;
            m_out.next = out;
            break;
        }
    }
    // A row's number is its index here. Entries are not removed before reset, so numbers handed
    // out keep their meaning.
    m_rowBytes.push_back(endRow());
    return static_cast<Row>(m_rowBytes.size() - 1);
}

RowStore::Row RowStore::append(const QVariant* values)
{
    beginRow();
    for (int column = 0; column < m_columns; ++column)
        encode(values[column]);
    m_rowBytes.push_back(endRow());
    return static_cast<Row>(m_rowBytes.size() - 1);
}

// Both stores need the same number of columns, as the walk over the other's bytes counts with this
// store's m_columns.
RowStore::Row RowStore::appendCopy(const RowStore& from, Row row)
{
    const unsigned char* in = from.bytesOf(row);
    // A row under edit has no bytes, so it is copied by way of its variants.
    if (!in) {
        std::vector<QVariant> values(static_cast<std::size_t>(m_columns));
        from.values(row, values.data());
        return append(values.data());
    }
    // The bytes carry over as they are, but for the values kept beside the other store's rows.
    bool keptAside = false;
    const unsigned char* end = in;
    // One pass finds the row's end and whether it refers to m_dates or m_others, whose indexes
    // mean nothing in another store.
    for (int column = 0; column < m_columns; ++column) {
        keptAside = keptAside || *end == TagDate || *end == TagOther;
        end = endOf(end);
    }
    beginRow();
    if (keptAside) {
        for (int column = 0; column < m_columns; ++column)
            copyValue(from, in);
    } else {
        const auto size = static_cast<std::size_t>(end - in);
        unsigned char* out = room(size);
        std::memcpy(out, in, size);
        m_out.next = out + size;
    }
    m_rowBytes.push_back(endRow());
    return static_cast<Row>(m_rowBytes.size() - 1);
}

// Adds the row without copying, by pointing to the other store's bytes. Finished bytes are not
// written again: an edit in either store puts the row in a new place, so the other one keeps its
// values.
RowStore::Row RowStore::appendShared(const RowStore& from, Row row)
{
    const unsigned char* bytes = from.bytesOf(row);
    // Only a store that keeps no value aside has rows whose bytes stand on their own.
    if (!bytes || !from.m_dates.empty() || !from.m_others.empty())
        return appendCopy(from, row);
    holdBlocksOf(from);
    m_rowBytes.push_back(bytes);
    return static_cast<Row>(m_rowBytes.size() - 1);
}

void RowStore::holdBlocksOf(const RowStore& from)
{
    // Blocks are only added until reset, which changes the identity, so the same identity and
    // count mean that nothing is new. If 3 were held and the other store now has 4, all 4 are
    // added, making 7 pointers.
    const std::size_t blocks = from.m_blocks.size() + from.m_heldBlocks.size();
    if (m_heldFrom == from.m_identity && m_heldFromBlocks == blocks)
        return;
    // Holding a block twice costs a pointer; missing one would free rows shown here.
    m_heldBlocks.insert(m_heldBlocks.end(), from.m_blocks.begin(), from.m_blocks.end());
    m_heldBlocks.insert(m_heldBlocks.end(), from.m_heldBlocks.begin(), from.m_heldBlocks.end());
    m_heldFrom = from.m_identity;
    m_heldFromBlocks = blocks;
}

void RowStore::copyValue(const RowStore& from, const unsigned char*& in)
{
    if (*in == TagDate || *in == TagOther) {
        // Taken out of the other store and encoded here, the value gets an index into this store's
        // own lists.
        encode(from.take(in));
        return;
    }
    const unsigned char* start = in;
    in = endOf(in);
    const auto size = static_cast<std::size_t>(in - start);
    unsigned char* out = room(size);
    std::memcpy(out, start, size);
    m_out.next = out + size;
}

// Remembers the last date made, so a run of equal stamps is worked out once. Reading therefore
// changes the store although the method is const: two threads must not read one store at the same
// time.
QVariant RowStore::stampValue(quint64 number) const
{
    if (number == m_stampNumber)
        return m_stamp;
    // Halving drops the date-alone mark: 421733606400001 gives 210866803200000, which is day
    // 2440588 with remainder 0, midnight.
    const auto msecs = static_cast<qint64>(number / 2);
    const QDate date = QDate::fromJulianDay(msecs / kStampDayMsecs);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs % kStampDayMsecs));
    const QDateTime stamp(date, time);
    // As ColumnType::read: a time the local zone skips reads as the stored text.
    if (stamp.isValid()) {
        m_stamp = QVariant(stamp);
    } else {
        // The lowest bit tells a date alone from one at 00:00:00, so the text returns in the form
        // it was stored in.
        const QString day = date.toString(Qt::ISODate);
        m_stamp = QVariant(
            number % 2 ? day : day + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss")));
    }
    m_stampNumber = number;
    return m_stamp;
}

// The reverse of encode, leaving `in` at the next value. Indexes of dates and other values are
// looked up in this store, so bytes with such tags must be its own. TagNull gives an invalid
// variant.
QVariant RowStore::take(const unsigned char*& in) const
{
    const std::vector<QDateTime>& dates = m_dates;
    const std::vector<QVariant>& others = m_others;
    switch (*in++) {
    case TagEmpty:
        return emptyValue();
    case TagFalse:
        return QVariant(false);
    case TagTrue:
        return QVariant(true);
    case TagInt32:
        return QVariant(static_cast<qint32>(unzigzag(takeNumber(in))));
    case TagInt16:
        return QVariant::fromValue(static_cast<qint16>(unzigzag(takeNumber(in))));
    case TagInt64:
        return QVariant(static_cast<qlonglong>(unzigzag(takeNumber(in))));
    case TagDouble: {
        double value;
        // Copied out because a value may start at any byte, not just where a double may be read
        // directly.
        std::memcpy(&value, in, sizeof value);
        in += sizeof value;
        return QVariant(value);
    }
    case TagWhole:
        return QVariant(static_cast<double>(unzigzag(takeNumber(in))));
    case TagText: {
        const auto size = static_cast<qsizetype>(takeNumber(in));
        const auto* text = reinterpret_cast<const char*>(in);
        in += size;
        return QVariant(QString::fromUtf8(text, size));
    }
    case TagBlob: {
        const auto size = static_cast<qsizetype>(takeNumber(in));
        const auto* bytes = reinterpret_cast<const char*>(in);
        in += size;
        return size == 0 ? QVariant(QByteArray()) : QVariant(QByteArray(bytes, size));
    }
    case TagDate:
        return QVariant(dates[takeNumber(in)]);
    case TagOther:
        return others[takeNumber(in)];
    case TagStamp:
        return stampValue(takeNumber(in));
    default:
        return QVariant();
    }
}

// Passes over the columns before the one asked for, so reading a whole row is cheaper through
// values.
QVariant RowStore::value(Row row, int column) const
{
    const unsigned char* in = m_rowBytes[static_cast<std::size_t>(row)];
    if (!in)
        return editedValues(row)[column];
    for (int i = 0; i < column; ++i)
        skip(in);
    return take(in);
}

SortValue RowStore::sortValue(Row row, int column) const
{
    const unsigned char* in = m_rowBytes[static_cast<std::size_t>(row)];
    if (!in)
        return SortValue(editedValues(row)[column]);
    for (int i = 0; i < column; ++i)
        skip(in);
    // Kept at the tag, since take at the end needs to read the value from its start.
    const unsigned char* value = in;
    switch (*in++) {
    case TagInt32:
    case TagInt16:
    case TagInt64:
        return SortValue::ofWhole(unzigzag(takeNumber(in)));
    case TagText: {
        const auto size = static_cast<qsizetype>(takeNumber(in));
        // Empty text and text with a byte of 0x80 or more take the way through a variant.
        if (size > 0 && std::all_of(in, in + size, [](unsigned char byte) { return byte < 0x80; }))
            return SortValue::ofAscii(reinterpret_cast<const char*>(in), size);
        break;
    }
    default:
        break;
    }
    return SortValue(take(value));
}

void RowStore::values(Row row, QVariant* values) const
{
    const unsigned char* in = m_rowBytes[static_cast<std::size_t>(row)];
    if (!in) {
        const QVariant* edited = editedValues(row);
        std::copy(edited, edited + m_columns, values);
        return;
    }
    for (int column = 0; column < m_columns; ++column)
        values[column] = take(in);
}

// `values` must still hold the row whose bytes are `before`; only what differs is replaced and
// listed in `changed`. From (1, "a", 5) to (2, "a", 5) only column 0 is made anew. Pass the result
// as `before` next time: it is null for a row under edit, so the following call gives all values.
const unsigned char* RowStore::changedValues(Row row, const unsigned char* before, QVariant* values,
                                             std::vector<int>& changed) const
{
    changed.clear();
    const unsigned char* bytes = m_rowBytes[static_cast<std::size_t>(row)];
    if (!bytes || !before) {
        this->values(row, values);
        for (int column = 0; column < m_columns; ++column)
            changed.push_back(column);
        return bytes;
    }
    // Same bytes, same value: a made date or a value kept aside is never shared by two rows.
    const unsigned char* in = bytes;
    for (int column = 0; column < m_columns; ++column) {
        const unsigned char* start = in;
        in = endOf(in);
        const auto size = static_cast<std::size_t>(in - start);
        // A value's bytes tell where they end, so the same bytes are the same whole value.
        if (sameBytes(start, before, size)) {
            before += size;
            continue;
        }
        // The old value may have another length, so it is passed by its own tag; both pointers
        // then stand at the same column again.
        before = endOf(before);
        const unsigned char* value = start;
        values[column] = take(value);
        changed.push_back(column);
    }
    return bytes;
}

QVariantList RowStore::values(Row row) const
{
    QVariantList list(m_columns);
    values(row, list.data());
    return list;
}

// Null when the row is not under edit. Callers come here on finding null in m_rowBytes.
const QVariant* RowStore::editedValues(Row row) const
{
    for (const Edited& edited : m_edited) {
        if (edited.row == row)
            return edited.values.get();
    }
    return nullptr;
}

// A reused array still holds the values of an earlier edit, so the caller must fill every column.
QVariant* RowStore::startEdit(Row row)
{
    std::unique_ptr<QVariant[]> values;
    if (m_spareValues.empty()) {
        values = std::make_unique<QVariant[]>(static_cast<std::size_t>(m_columns));
    } else {
        values = std::move(m_spareValues.back());
        m_spareValues.pop_back();
    }
    m_rowBytes[static_cast<std::size_t>(row)] = nullptr;
    m_edited.push_back({row, std::move(values)});
    // Points to the array itself, which stays in place when m_edited grows or its entries move.
    return m_edited.back().values.get();
}

QVariant* RowStore::edit(Row row)
{
    const unsigned char* bytes = m_rowBytes[static_cast<std::size_t>(row)];
    // A second call during an edit returns the same array, with the changes made so far.
    if (!bytes)
        return const_cast<QVariant*>(editedValues(row));
    QVariant* values = startEdit(row);
    // `bytes` was read before startEdit set the row's pointer to null; the bytes themselves remain
    // in their block.
    for (int column = 0; column < m_columns; ++column)
        values[column] = take(bytes);
    return values;
}

RowStore::Row RowStore::appendEdited(const QVariant& value)
{
    // The entry must exist first, as startEdit writes to it by row number.
    m_rowBytes.push_back(nullptr);
    const Row row = static_cast<Row>(m_rowBytes.size() - 1);
    QVariant* values = startEdit(row);
    std::fill(values, values + m_columns, value);
    return row;
}

// Fills the gap with the last edit, so the order and indexes of m_edited change; a loop over it
// must stop after this call.
void RowStore::finishEdit(std::size_t index)
{
    m_spareValues.push_back(std::move(m_edited[index].values));
    m_edited[index] = std::move(m_edited.back());
    m_edited.pop_back();
}

// Ends an edit by writing its values as new bytes under the same row number. The old bytes stay in
// their block until reset, so each edit uses more memory. Does nothing for a row not under edit.
void RowStore::settle(Row row)
{
    for (std::size_t index = 0; index < m_edited.size(); ++index) {
        if (m_edited[index].row != row)
            continue;
        const QVariant* values = m_edited[index].values.get();
        beginRow();
        for (int column = 0; column < m_columns; ++column)
            encode(values[column]);
        m_rowBytes[static_cast<std::size_t>(row)] = endRow();
        // Comes after the encoding, because `values` points into the array that this gives away
        // for reuse.
        finishEdit(index);
        return;
    }
}

// Ends an edit without writing it. The row keeps its number but has neither bytes nor values, so
// it must not be read afterwards.
void RowStore::drop(Row row)
{
    for (std::size_t index = 0; index < m_edited.size(); ++index) {
        if (m_edited[index].row == row) {
            finishEdit(index);
            return;
        }
    }
}

} // namespace KvADO
