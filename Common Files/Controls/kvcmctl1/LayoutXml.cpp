/*
 * Builds the text pieces of layout files, converts their values back, reports parse errors and
 * saves the result. Reading and writing signal failure by returning false rather than by raising
 * KvError.
 */
#include "LayoutXml.h"

#include "KvError.h"
#include "MessageSink.h"
#include "Variant.h"

#include <QSaveFile>

namespace kvcmctl1::LayoutXml {

QString escape(const QString& text)
{
    QString result = text;
    // The ampersand must go first, or those of the later entities would be escaped again: "<"
    // would end as "&amp;lt;".
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return result;
}

QString attribute(const QString& name, const QString& value)
{
    return QLatin1Char(' ') + name + QLatin1String("='") + escape(value) + QLatin1Char('\'');
}

QString attribute(const QString& name, qint64 value)
{
    return attribute(name, QString::number(value));
}

// The value goes in unescaped, so it can hold nested elements; plain text must pass through
// escape() beforehand.
QString element(const QString& name, const QString& value)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + value + QLatin1String("</") + name +
           QLatin1Char('>');
}

QString boolean(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool toNumber(const QString& text, qint32& value)
{
    try {
        // The conversion raises before the assignment, so on failure the caller's value is
        // unchanged.
        value = Vb::CLng(text);
        return true;
    } catch (const KvError&) {
        return false;
    }
}

bool toBoolean(const QString& text, bool& value)
{
    try {
        value = Vb::CBool(text);
        return true;
    } catch (const KvError&) {
        return false;
    }
}

void showParseError(const QString& path, const QString& reason, qint64 line)
{
    // The reason ends in a line break, so the line number starts a line of its own.
    QString reasonLine = reason;
    if (!reasonLine.endsWith(QLatin1Char('\n')))
        reasonLine += QStringLiteral("\r\n");
    Platform::MessageRequest request;
    request.text = QStringLiteral("File:  ") + path + QStringLiteral("\r\nError: ") + reasonLine +
                   QStringLiteral("Line:  ") + QString::number(line);
    request.icon = Platform::MessageRequest::Icon::Warning;
    Platform::MessageSink::show(request);
}

bool writeWhole(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    // A short write or an error (-1) abandons the temporary file and leaves the existing target as
    // it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The target is replaced only here.
    return file.commit();
}

} // namespace kvcmctl1::LayoutXml
