#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>

namespace KvADO {

// A binary stream in place of ADO's: bytes written, read from a position, loaded from a file
// and saved to one (through a temporary file renamed into place). Errors are raised as
// KvError with ADO's numbers.
class Stream : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Type READ Type WRITE setType)
    Q_PROPERTY(qint64 Position READ Position WRITE setPosition)
    Q_PROPERTY(qint64 Size READ Size)
    Q_PROPERTY(int State READ State)

public:
    enum StreamTypeEnum { adTypeBinary = 1, adTypeText = 2 };
    enum SaveOptionsEnum { adSaveCreateNotExist = 1, adSaveCreateOverWrite = 2 };
    enum StreamReadEnum { adReadAll = -1 };

    explicit Stream(QObject* parent = nullptr);

    int Type() const { return m_type; }
    void setType(int type) { m_type = type; }
    qint64 Position() const;
    void setPosition(qint64 position);
    qint64 Size() const;
    int State() const { return m_open ? 1 : 0; }

    // Opens an empty stream; a source, mode and options are accepted and ignored.
    Q_INVOKABLE void Open(const QVariant& Source = QVariant(), int Mode = 0, int Options = -1);
    // Appends bytes at the position (overwriting what lies there) and moves past them.
    Q_INVOKABLE void Write(const QVariant& Buffer);
    // Bytes from the position: all of them with adReadAll.
    Q_INVOKABLE QVariant Read(int NumBytes = adReadAll);
    Q_INVOKABLE void LoadFromFile(const QString& FileName);
    Q_INVOKABLE void SaveToFile(const QString& FileName, int Options = adSaveCreateNotExist);
    Q_INVOKABLE void Close();

private:
    void requireOpen() const;

    QByteArray m_bytes;
    qint64 m_position = 0;
    int m_type = adTypeText;
    bool m_open = false;
};

} // namespace KvADO
