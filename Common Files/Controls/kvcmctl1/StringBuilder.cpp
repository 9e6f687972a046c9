/*
 * Keeps text in a vector whose size is the capacity, while m_length counts the leading characters
 * that are content. Insert and Remove check their positions before touching the buffer, and
 * growToHold widens it in whole chunks when text is added. Reading goes through content(), a view
 * that ends at m_length, so leftovers behind it do not show.
 */
#include "StringBuilder.h"

#include "Component.h"
#include "KvError.h"

#include <algorithm>

PANTRIO_COMPONENT("kvcmctl1.StringBuilder", StringBuilder);

namespace {

KvError outOfRange()
{
    return KvError::subscriptOutOfRange(QStringLiteral("StringBuilder"));
}

} // namespace

StringBuilder::StringBuilder(QObject* parent) : QObject(parent) {}

void StringBuilder::setChunkSize(qint32 characters)
{
    if (characters >= 1)
        m_chunkSize = characters;
}

QString StringBuilder::ToString() const
{
    return content().toString();
}

void StringBuilder::setTheString(const QString& text)
{
    if (text.isEmpty()) {
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        m_length = 0;
        return;
    }
    growToHold(text.size());
    std::copy(text.utf16(), text.utf16() + text.size(), m_buffer.begin());
    m_length = static_cast<qint32>(text.size());
}

void StringBuilder::Append(const QString& text)
{
    Insert(m_length, text);
}

void StringBuilder::Insert(qint32 index, const QString& text)
{
    if (index < 0 || index > m_length)
        throw outOfRange();
    growToHold(qint64(m_length) + text.size());
    // Taken after growing, because a resize can move the storage. The tail shifts right over
    // itself, so it is copied from its end backwards.
    const auto at = m_buffer.begin() + index;
    std::copy_backward(at, m_buffer.begin() + m_length, m_buffer.begin() + m_length + text.size());
    std::copy(text.utf16(), text.utf16() + text.size(), at);
    m_length += static_cast<qint32>(text.size());
}

void StringBuilder::Remove(qint32 index, qint32 length)
{
    // Added in 64 bits, so a large index plus length cannot wrap past the check.
    if (index < 0 || length < 0 || qint64(index) + length > m_length)
        throw outOfRange();
    std::copy(m_buffer.begin() + index + length, m_buffer.begin() + m_length,
              m_buffer.begin() + index);
    m_length -= length;
}

qint32 StringBuilder::Find(const QString& text, qint32 start, qint32 compare) const
{
    // A start below 1 searches from the beginning.
    const qint32 from = std::max(start, 1) - 1;
    if (from >= m_length)
        return 0;
    const auto sensitivity = compare == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype found = content().indexOf(text, from, sensitivity);
    return found < 0 ? 0 : static_cast<qint32>(found + 1);
}

void StringBuilder::HeapMinimize()
{
    // Drops whole chunks until at most one chunk is spare: capacity 32768, length 10000 and chunk
    // 8192 give 16384.
    qint64 capacity = Capacity();
    while (capacity - m_length > m_chunkSize)
        capacity -= m_chunkSize;
    if (capacity == Capacity())
        return;
    m_buffer.resize(static_cast<size_t>(capacity));
    m_buffer.shrink_to_fit();
}

void StringBuilder::growToHold(qint64 characters)
{
    qint64 capacity = Capacity();
    if (characters <= capacity)
        return;
    // Rounds the shortfall up to whole chunks: 8193 characters with capacity and chunk both 8192
    // give 16384.
    capacity += (characters - capacity + m_chunkSize - 1) / m_chunkSize * m_chunkSize;
    if (capacity > std::numeric_limits<qint32>::max())
        throw KvError(7, QStringLiteral("StringBuilder"), QStringLiteral("Out of memory"));
    m_buffer.resize(static_cast<size_t>(capacity));
}

QStringView StringBuilder::content() const
{
    return QStringView(m_buffer.data(), m_length);
}
