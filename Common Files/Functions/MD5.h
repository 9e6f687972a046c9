#pragma once

#include <QObject>
#include <QString>

namespace kvcmnfnc {

// MD5 digests as 32 upper-case hexadecimal digits. A text is digested as its "ANSI" bytes
// (Windows-1252, "?" for a character the code page lacks), so a digest stored in a database
// stays the same on every machine. Each call starts afresh.
class MD5 : public QObject
{
    Q_OBJECT

public:
    explicit MD5(QObject* parent = nullptr);

    Q_INVOKABLE QString DigestStrToHexStr(const QString& SourceString);
    // An empty text when the file cannot be read.
    Q_INVOKABLE QString DigestFileToHexStr(const QString& InFile);
};

} // namespace kvcmnfnc
