/*
 * Keeps the whole stream in one byte array with a position between 0 and its size, which reads,
 * writes and loads move. Open has to come first: the data calls and Close raise ObjectClosed on a
 * closed stream.
 */
#include "Stream.h"

#include "DatabaseErrors.h"
#include "KvError.h"
#include "Paths.h"

#include <QFile>
#include <QSaveFile>

namespace KvADO {

Stream::Stream(QObject* parent) : QObject(parent) {}

void Stream::requireOpen() const
{
    if (!m_open)
        throw DatabaseErrors::ado(DatabaseErrors::Ado::ObjectClosed);
}

qint64 Stream::Position() const
{
    requireOpen();
    return m_position;
}

void Stream::setPosition(qint64 position)
{
    requireOpen();
    // The size itself is allowed: it is the end, where a read gives nothing and a write appends.
    if (position < 0 || position > m_bytes.size())
        throw DatabaseErrors::ado(DatabaseErrors::Ado::WrongArguments);
    m_position = position;
}

qint64 Stream::Size() const
{
    requireOpen();
    return m_bytes.size();
}

void Stream::Open(const QVariant&, int, int)
{
    m_bytes.clear();
    m_position = 0;
    m_open = true;
}

void Stream::Write(const QVariant& Buffer)
{
    requireOpen();
    const QByteArray bytes =
        Buffer.typeId() == QMetaType::QString ? Buffer.toString().toUtf8() : Buffer.toByteArray();
    // With 5 bytes held and the position at 3, writing 4 gives end 7: two bytes are overwritten
    // and the array grows by two.
    const qint64 end = m_position + bytes.size();
    if (end > m_bytes.size())
        m_bytes.resize(end);
    std::copy(bytes.cbegin(), bytes.cend(), m_bytes.begin() + m_position);
    m_position = end;
}

QVariant Stream::Read(int NumBytes)
{
    requireOpen();
    const qint64 available = m_bytes.size() - m_position;
    // A count past the end is cut to what is left, so a read at the end returns an empty array.
    const qint64 count = NumBytes < 0 ? available : qMin<qint64>(NumBytes, available);
    const QByteArray bytes = m_bytes.mid(m_position, count);
    m_position += count;
    return QVariant(bytes);
}

void Stream::LoadFromFile(const QString& FileName)
{
    requireOpen();
    QFile file(Platform::Paths::toInternal(FileName));
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseErrors::ado(DatabaseErrors::Ado::FileOpen);
    m_bytes = file.readAll();
    m_position = 0;
}

void Stream::SaveToFile(const QString& FileName, int Options)
{
    requireOpen();
    const QString path = Platform::Paths::toInternal(FileName);
    if (Options != adSaveCreateOverWrite && QFile::exists(path))
        throw DatabaseErrors::ado(DatabaseErrors::Ado::FileWrite);
    QSaveFile file(path);
    // Until commit succeeds the target keeps its old content; a short write raises FileWrite
    // before commit is reached.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_bytes) != m_bytes.size() || !file.commit())
        throw DatabaseErrors::ado(DatabaseErrors::Ado::FileWrite);
}

void Stream::Close()
{
    requireOpen();
    m_open = false;
    m_bytes.clear();
    m_position = 0;
}

} // namespace KvADO
