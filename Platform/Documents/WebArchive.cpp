/*
 * Packs a page and its pictures into one MIME message and unpacks such a message again. Building
 * writes the top headers, the page as quoted-printable and each picture as base64, divided by a
 * boundary made anew for each archive. Reading takes the boundary from the top headers, cuts the
 * data at each delimiter, then parses the headers of each slice and decodes its body by the
 * transfer encoding they name. The functions share no state, so each call stands alone.
 */
#include "WebArchive.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QUuid>

namespace Documents::WebArchive {

namespace {

// Longest encoded line without its line break. It is a multiple of 4, so base64 lines end between
// whole groups.
constexpr int LineLength = 76;

QByteArray headerText(const QString& text)
{
    // Only printable ASCII may stand in a header as it is; anything else is encoded.
    QString singleLine = text;
    // A line break left in the text would end the header early and turn the rest into another
    // header line.
    singleLine.replace(u'\r', u' ').replace(u'\n', u' ');
    bool plain = true;
    for (const QChar character : singleLine)
        plain = plain && character.unicode() >= 32 && character.unicode() < 127;
    if (plain)
        return singleLine.toLatin1();
    // The text goes out as one encoded word in UTF-8: "é" becomes "=?utf-8?B?w6k=?=".
    return "=?utf-8?B?" + singleLine.toUtf8().toBase64() + "?=";
}

// Every line, the last included, ends with a line break, and empty data gives no lines. 100 bytes
// encode to 136 characters, written as lines of 76 and 60.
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
    // Mail dates need English day and month names whatever the machine's language is. The time is
    // taken in UTC to agree with the fixed "+0000".
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english
               .toString(QDateTime::currentDateTimeUtc(),
                         QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
               .toLatin1() +
           " +0000";
}

// The headers of a part (names in lower case, folded lines joined) and where its body starts.
QHash<QByteArray, QByteArray> partHeaders(const QByteArray& part, qsizetype* bodyStart)
{
    QHash<QByteArray, QByteArray> headers;
    // The headers end at the first blank line, looked for with CRLF first and with bare LF only if
    // that fails. Without a blank line the whole part counts as headers and the body is empty.
    qsizetype end = part.indexOf("\r\n\r\n");
    qsizetype gap = 4;
    if (end < 0) {
        end = part.indexOf("\n\n");
        gap = 2;
    }
    *bodyStart = end < 0 ? part.size() : end + gap;
    QByteArray name;
    for (QByteArray line : part.left(end < 0 ? part.size() : end).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // A line starting with a blank continues the previous header, so the three-line
        // Content-Type that build() writes becomes one value holding its boundary.
        if (!line.isEmpty() && (line.at(0) == ' ' || line.at(0) == '\t') && !name.isEmpty()) {
            headers[name] += ' ' + line.trimmed();
            continue;
        }
        // Lines without a name before a colon are passed over, such as the empty rest of the
        // delimiter line with which each slice begins.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        name = line.left(colon).trimmed().toLower();
        headers[name] = line.mid(colon + 1).trimmed();
    }
    return headers;
}

// A parameter of a header value ("boundary" of a content type), without its quotes.
QByteArray headerParameter(const QByteArray& value, const QByteArray& parameter)
{
    // Names are compared in lower case, so `parameter` must be passed that way; the value keeps
    // its case, because boundaries are case-sensitive.
    for (const QByteArray& piece : value.split(';')) {
        const QByteArray trimmed = piece.trimmed();
        if (!trimmed.toLower().startsWith(parameter + '='))
            continue;
        QByteArray found = trimmed.mid(parameter.size() + 1).trimmed();
        if (found.startsWith('"') && found.endsWith('"') && found.size() >= 2)
            found = found.mid(1, found.size() - 2);
        return found;
    }
    return QByteArray();
}

QByteArray decodedBody(const QByteArray& body, const QByteArray& transferEncoding)
{
    const QByteArray encoding = transferEncoding.trimmed().toLower();
    // Decoding skips characters outside the base64 alphabet, so the line breaks need not be
    // removed first.
    if (encoding == "base64")
        return QByteArray::fromBase64(body);
    if (encoding == "quoted-printable")
        return fromQuotedPrintable(body);
    return body;
}

} // namespace

QByteArray fromQuotedPrintable(const QByteArray& encoded)
{
    QByteArray out;
    out.reserve(encoded.size());
    for (qsizetype index = 0; index < encoded.size(); ++index) {
        const char character = encoded.at(index);
        if (character != '=') {
            out += character;
            continue;
        }
        // A soft line break joins the lines; "=XX" is a byte.
        if (encoded.mid(index + 1, 2) == "\r\n") {
            index += 2;
            continue;
        }
        if (encoded.mid(index + 1, 1) == "\n") {
            index += 1;
            continue;
        }
        bool hex = false;
        // "=3D" gives the byte 61, which is "=". The size test makes sure both digits are there; a
        // "=" that starts no valid escape is kept as it stands.
        const int byte = encoded.mid(index + 1, 2).toInt(&hex, 16);
        if (hex && index + 2 < encoded.size()) {
            out += static_cast<char>(byte);
            index += 2;
        } else {
            out += character;
        }
    }
    return out;
}

// `contents` is written only on success, so a failed read leaves the caller's value alone.
bool read(const QByteArray& archive, Contents* contents)
{
    qsizetype bodyStart = 0;
    const QHash<QByteArray, QByteArray> top = partHeaders(archive, &bodyStart);
    const QByteArray boundary = headerParameter(top.value("content-type"), "boundary");
    if (boundary.isEmpty())
        return false;
    const QByteArray delimiter = "--" + boundary;
    Contents read;
    bool pageFound = false;
    // The search begins at the body, past the header that itself names the boundary.
    qsizetype start = archive.indexOf(delimiter, bodyStart);
    while (start >= 0) {
        start += delimiter.size();
        if (archive.mid(start, 2) == "--")
            break;
        // Without a further delimiter `next` is -1: the slice runs to the end of the data and the
        // loop stops after it.
        const qsizetype next = archive.indexOf(delimiter, start);
        const QByteArray part = archive.mid(start, next < 0 ? -1 : next - start);
        qsizetype partBody = 0;
        const QHash<QByteArray, QByteArray> headers = partHeaders(part, &partBody);
        const QByteArray data =
            decodedBody(part.mid(partBody), headers.value("content-transfer-encoding"));
        const QByteArray type = headers.value("content-type").split(';').value(0).trimmed();
        // Only the first HTML part becomes the page; a later one is kept among the parts.
        if (!pageFound && type.toLower() == "text/html") {
            read.page = QString::fromUtf8(data);
            pageFound = true;
        } else {
            QByteArray id = headers.value("content-id").trimmed();
            if (id.startsWith('<') && id.endsWith('>'))
                id = id.mid(1, id.size() - 2);
            read.parts.append(
                {id, QString::fromUtf8(headers.value("content-location")), type, data});
        }
        start = next;
    }
    if (!pageFound)
        return false;
    *contents = read;
    return true;
}

QByteArray quotedPrintable(const QByteArray& data)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // Splitting at LF and dropping a trailing CR gives every line break in the output as CRLF,
    // whichever form the input used.
    const QList<QByteArray> lines = data.split('\n');
    for (qsizetype lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        QByteArray line = lines[lineIndex];
        if (line.endsWith('\r'))
            line.chop(1);
        int column = 0;
        for (qsizetype index = 0; index < line.size(); ++index) {
            // Unsigned, because a negative char would index before the start of the hex table.
            const auto byte = static_cast<unsigned char>(line[index]);
            const bool lastOfLine = index == line.size() - 1;
            // A blank at the end of a line is escaped, as mail transport may strip it: "a "
            // becomes "a=20".
            const bool literal = (byte >= 33 && byte <= 126 && byte != '=') ||
                                 ((byte == ' ' || byte == '\t') && !lastOfLine);
            // An escape counts as three columns and is never split: at column 73 it would reach
            // 76, over the 75 allowed, so it moves to the next line.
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
    // The "=_" in the boundary cannot occur in either encoding, so no encoded body can contain a
    // delimiter.
    const QByteArray boundary = "----=_NextPart_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray archive;
    archive += "From: <Saved by Pantrio>\r\n";
    archive += "Subject: " + headerText(subject) + "\r\n";
    archive += "Date: " + mailDate() + "\r\n";
    archive += "MIME-Version: 1.0\r\n";
    archive += "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"" +
               boundary + "\"\r\n\r\n";
    // MIME readers ignore text before the first delimiter, and so does read().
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
