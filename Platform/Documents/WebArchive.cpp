#include "WebArchive.h"

#include <QDateTime>
#include <QLocale>
#include <QUuid>

namespace Documents::WebArchive {

namespace {

constexpr int LineLength = 76;

QByteArray headerText(const QString& text)
{
    // Only printable ASCII may stand in a header as it is; anything else is encoded.
    QString singleLine = text;
    singleLine.replace(u'\r', u' ').replace(u'\n', u' ');
    bool plain = true;
    for (const QChar character : singleLine)
        plain = plain && character.unicode() >= 32 && character.unicode() < 127;
    if (plain)
        return singleLine.toLatin1();
    return "=?utf-8?B?" + singleLine.toUtf8().toBase64() + "?=";
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (qsizetype start = 0; start < encoded.size(); start += LineLength)
        lines += encoded.mid(start, LineLength) + "\r\n";
    return lines;
}

QByteArray mailDate()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english
               .toString(QDateTime::currentDateTimeUtc(),
                         QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
               .toLatin1() +
           " +0000";
}

} // namespace

QByteArray quotedPrintable(const QByteArray& data)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    const QList<QByteArray> lines = data.split('\n');
    for (qsizetype lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        QByteArray line = lines[lineIndex];
        if (line.endsWith('\r'))
            line.chop(1);
        int column = 0;
        for (qsizetype index = 0; index < line.size(); ++index) {
            const auto byte = static_cast<unsigned char>(line[index]);
            const bool lastOfLine = index == line.size() - 1;
            const bool literal = (byte >= 33 && byte <= 126 && byte != '=') ||
                                 ((byte == ' ' || byte == '\t') && !lastOfLine);
            const int width = literal ? 1 : 3;
            // Soft line break, leaving room for the "=" that ends the line.
            if (column + width > LineLength - 1) {
                out += "=\r\n";
                column = 0;
            }
            if (literal) {
                out += static_cast<char>(byte);
            } else {
                out += '=';
                out += hex[byte >> 4];
                out += hex[byte & 0x0f];
            }
            column += width;
        }
        if (lineIndex < lines.size() - 1)
            out += "\r\n";
    }
    return out;
}

QByteArray build(const QString& subject, const QString& page, const QString& pageLocation,
                 const QList<Part>& parts)
{
    const QByteArray boundary = "----=_NextPart_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray archive;
    archive += "From: <Saved by Pantrio>\r\n";
    archive += "Subject: " + headerText(subject) + "\r\n";
    archive += "Date: " + mailDate() + "\r\n";
    archive += "MIME-Version: 1.0\r\n";
    archive += "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"" +
               boundary + "\"\r\n\r\n";
    archive += "This is a multi-part message in MIME format.\r\n\r\n";

    archive += "--" + boundary + "\r\n";
    archive += "Content-Type: text/html; charset=\"utf-8\"\r\n";
    archive += "Content-Transfer-Encoding: quoted-printable\r\n";
    archive += "Content-Location: " + pageLocation.toUtf8() + "\r\n\r\n";
    archive += quotedPrintable(page.toUtf8()) + "\r\n\r\n";

    for (const Part& part : parts) {
        archive += "--" + boundary + "\r\n";
        archive += "Content-Type: " + part.mimeType + "\r\n";
        archive += "Content-Transfer-Encoding: base64\r\n";
        archive += "Content-ID: <" + part.contentId + ">\r\n";
        archive += "Content-Location: " + part.location.toUtf8() + "\r\n\r\n";
        archive += base64Lines(part.data) + "\r\n";
    }
    archive += "--" + boundary + "--\r\n";
    return archive;
}

} // namespace Documents::WebArchive
