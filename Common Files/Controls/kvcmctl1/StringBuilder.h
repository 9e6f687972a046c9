#pragma once

#include <QObject>
#include <QString>
#include <vector>

// A text buffer that grows in steps of ChunkSize characters, so that long series of appends,
// inserts and removals copy little. Insert and Remove positions count from 0, Find's result
// from 1 (0 when not found). Positions outside the content raise KvError 9.
class StringBuilder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 Length READ Length)
    Q_PROPERTY(qint32 Capacity READ Capacity)
    Q_PROPERTY(qint32 ChunkSize READ ChunkSize WRITE setChunkSize)
    Q_PROPERTY(QString ToString READ ToString)
    Q_PROPERTY(QString TheString READ ToString WRITE setTheString)

public:
    explicit StringBuilder(QObject* parent = nullptr);

    qint32 Length() const { return m_length; }
    qint32 Capacity() const { return static_cast<qint32>(m_buffer.size()); }
    qint32 ChunkSize() const { return m_chunkSize; }
    // A step below 1 is ignored: the buffer must always grow by a positive amount.
    void setChunkSize(qint32 characters);

    QString ToString() const;
    // Replaces the content; an empty text also gives the whole buffer back.
    void setTheString(const QString& text);

    Q_INVOKABLE void Append(const QString& text);
    Q_INVOKABLE void AppendByVal(const QString& text) { Append(text); }
    Q_INVOKABLE void Insert(qint32 index, const QString& text);
    Q_INVOKABLE void InsertByVal(qint32 index, const QString& text) { Insert(index, text); }
    Q_INVOKABLE void Remove(qint32 index, qint32 length);
    // compare 0 matches exactly, 1 without regard to case; start counts from 1.
    Q_INVOKABLE qint32 Find(const QString& text, qint32 start = 1, qint32 compare = 1) const;
    Q_INVOKABLE void HeapMinimize();

private:
    void growToHold(qint64 characters);
    QStringView content() const;

    std::vector<char16_t> m_buffer;
    qint32 m_length = 0;
    qint32 m_chunkSize = 8192;
};
