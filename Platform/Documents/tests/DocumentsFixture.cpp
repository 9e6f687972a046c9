/*
 * Reads back what the document tests produce, so they can compare text, pages and parts instead of
 * raw bytes. For a PDF, pdfObjects splits the file into numbered objects with unpacked streams,
 * pageObjects takes the page order from the page tree, and pdfText follows a page to its content
 * stream and turns glyph codes into text through the font maps. The PDF is searched with patterns,
 * not parsed, so spacing such as "/Type /Pages" matters. MIME messages take a separate path:
 * mimeParts cuts at the boundary lines and decodes each body by the encoding its headers name.
 */
#include "DocumentsFixture.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>

namespace DocumentsFixture {

namespace {

struct PdfObject
{
    QByteArray dictionary;
    QByteArray stream;
};

QByteArray inflate(const QByteArray& data)
{
    // qUncompress wants the unpacked size as four big-endian bytes before the zlib data, which a
    // PDF stream lacks. The size is estimated: 100 packed bytes give 100 * 20 + 4096 = 6096,
    // written as 00 00 17 D0.
    const quint32 hint = static_cast<quint32>(data.size()) * 20 + 4096;
    QByteArray sized(4, '\0');
    sized[0] = static_cast<char>(hint >> 24);
    sized[1] = static_cast<char>(hint >> 16);
    sized[2] = static_cast<char>(hint >> 8);
    sized[3] = static_cast<char>(hint);
    return qUncompress(sized + data);
}

// Works in two passes, because a stream's length may be stored in another object that comes later
// in the file.
QHash<int, PdfObject> pdfObjects(const QByteArray& pdf)
{
    static const QRegularExpression objectStart(QStringLiteral("(\\d+) 0 obj\\b"));
    // The blank after the key keeps "/Length1" from matching. The optional second group tells a
    // reference from a plain number.
    static const QRegularExpression length(QStringLiteral("/Length (\\d+)( 0 R)?"));
    // Latin-1 turns one byte into one character, so match offsets in the text are also offsets in
    // the PDF bytes.
    const QString text = QString::fromLatin1(pdf);
    QHash<int, QByteArray> bodies;
    for (auto match = objectStart.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        const qsizetype end = pdf.indexOf("endobj", found.capturedEnd());
        // When an object number occurs twice, the later body replaces the earlier one.
        bodies.insert(found.captured(1).toInt(),
                      pdf.mid(found.capturedEnd(), end - found.capturedEnd()));
    }
    QHash<int, PdfObject> objects;
    for (auto entry = bodies.cbegin(); entry != bodies.cend(); ++entry) {
        const QByteArray& body = entry.value();
        const qsizetype streamAt = body.indexOf("stream");
        PdfObject object{streamAt >= 0 ? body.left(streamAt) : body, {}};
        const auto lengthMatch = length.match(QString::fromLatin1(object.dictionary));
        if (streamAt >= 0 && lengthMatch.hasMatch()) {
            // "/Length 120" is the size itself. With "/Length 12 0 R" the number 12 names an
            // object whose body holds the size.
            int size = lengthMatch.captured(1).toInt();
            if (!lengthMatch.captured(2).isEmpty())
                size = bodies.value(size).trimmed().toInt();
            // Skips the six letters of "stream" and the line break after them, which is not part
            // of the data. Left in, it would shift the packed bytes and the unpacking would fail.
            qsizetype dataAt = streamAt + 6;
            if (body.mid(dataAt, 2) == "\r\n")
                dataAt += 2;
            else if (body.at(dataAt) == '\n')
                ++dataAt;
            object.stream = body.mid(dataAt, size);
            if (object.dictionary.contains("/FlateDecode"))
                object.stream = inflate(object.stream);
        }
        objects.insert(entry.key(), object);
    }
    return objects;
}

// Takes four hex digits per UTF-16 unit, so "00660069" gives "fi". Fewer than four digits left at
// the end are ignored.
QString unicodeOf(const QString& hex)
{
    QString text;
    for (qsizetype at = 0; at + 4 <= hex.size(); at += 4)
        text += QChar(hex.mid(at, 4).toUShort(nullptr, 16));
    return text;
}

// Glyph code to text, from a font's ToUnicode map.
QHash<int, QString> unicodeMap(const QByteArray& cmap)
{
    QHash<int, QString> map;
    QString text = QString::fromLatin1(cmap);
    static const QRegularExpression rangeArray(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression rangePlain(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression hexString(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto match = rangeArray.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        // The array form lists one text per code: <0003> <0005> [<0041> <0042> <0043>] maps 3 to
        // A, 4 to B and 5 to C. The end code is not needed, as the list sets the count.
        int code = found.captured(1).toInt(nullptr, 16);
        for (auto item = hexString.globalMatch(found.captured(3)); item.hasNext();)
            map.insert(code++, unicodeOf(item.next().captured(1)));
    }
    // Three codes in a row inside an array are no plain range.
    text.remove(rangeArray);
    // The plain form counts both sides up together: <0010> <0012> <0061> maps 16 to a, 17 to b and
    // 18 to c.
    for (auto match = rangePlain.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        const int first = found.captured(1).toInt(nullptr, 16);
        const int last = found.captured(2).toInt(nullptr, 16);
        const int unicode = found.captured(3).toInt(nullptr, 16);
        for (int code = first; code <= last; ++code)
            map.insert(code, QString(QChar(unicode + code - first)));
    }
    return map;
}

// Returns the object numbers in /Kids order, which is the page order; the hash itself has none. It
// expects one /Pages node that lists the pages directly, and gives an empty list when there is no
// such node.
QList<int> pageObjects(const QHash<int, PdfObject>& objects)
{
    static const QRegularExpression reference(QStringLiteral("(\\d+) 0 R"));
    for (const PdfObject& object : objects) {
        if (!object.dictionary.contains("/Type /Pages"))
            continue;
        const QByteArray& dictionary = object.dictionary;
        const qsizetype kids = dictionary.indexOf("/Kids");
        const qsizetype close = dictionary.indexOf(']', kids);
        QList<int> pages;
        const QString list = QString::fromLatin1(dictionary.mid(kids, close - kids));
        for (auto match = reference.globalMatch(list); match.hasNext();)
            pages.append(match.next().captured(1).toInt());
        return pages;
    }
    return {};
}

} // namespace

// A file that can't be opened gives the same empty result as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray writePicture(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    image.save(path, "PNG");
    // The bytes come from the saved file, so a test can compare them with a picture embedded in a
    // document.
    return readFile(path);
}

QString pdfText(const QByteArray& pdf)
{
    const QHash<int, PdfObject> objects = pdfObjects(pdf);
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    // Font maps by the object number of the font. The content stream selects a font as "/F7 12
    // Tf", and the 7 is looked up here as that object number.
    QHash<int, QHash<int, QString>> fonts;
    for (auto entry = objects.cbegin(); entry != objects.cend(); ++entry) {
        const auto found = toUnicode.match(QString::fromLatin1(entry->dictionary));
        if (found.hasMatch())
            fonts.insert(entry.key(), unicodeMap(objects.value(found.captured(1).toInt()).stream));
    }
    static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    // One pattern finds font choice, shown text and end of a text block in stream order. A match
    // with both groups empty is therefore ET.
    static const QRegularExpression operation(
        QStringLiteral("/F(\\d+) [0-9.]+ Tf|<([0-9A-Fa-f]+)> Tj|\\bET\\b"));
    QString text;
    for (const int page : pageObjects(objects)) {
        const auto content = contents.match(QString::fromLatin1(objects.value(page).dictionary));
        const QString stream =
            QString::fromLatin1(objects.value(content.captured(1).toInt()).stream);
        QHash<int, QString> font;
        for (auto match = operation.globalMatch(stream); match.hasNext();) {
            const auto found = match.next();
            if (!found.captured(1).isEmpty()) {
                font = fonts.value(found.captured(1).toInt());
            } else if (!found.captured(2).isEmpty()) {
                const QString glyphs = found.captured(2);
                // A glyph code is four hex digits; a code without an entry in the map adds
                // nothing.
                for (qsizetype at = 0; at + 4 <= glyphs.size(); at += 4)
                    text += font.value(glyphs.mid(at, 4).toInt(nullptr, 16));
            } else {
                text += u'\n';
            }
        }
        // The form feed also follows the last page, so the text holds as many of them as there are
        // pages.
        text += QStringLiteral("\f");
    }
    text.replace(u'\t', u' ');
    return text;
}

int pdfPageCount(const QByteArray& pdf)
{
    return static_cast<int>(pageObjects(pdfObjects(pdf)).size());
}

// Compares names without regard to case and returns the first match. Trimming also drops the "\r"
// left by splitting at "\n". A value that continues on a further line yields its first line.
QByteArray MimePart::header(const QByteArray& name) const
{
    for (const QByteArray& line : headers.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith(name.toLower() + ':'))
            return trimmed.mid(name.size() + 1).trimmed();
    }
    return {};
}

QList<MimePart> mimeParts(const QByteArray& message)
{
    static const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"([^\"]+)\""));
    const auto boundary = boundaryPattern.match(QString::fromLatin1(message));
    if (!boundary.hasMatch())
        return {};
    const QByteArray separator = "--" + boundary.captured(1).toLatin1();
    QList<MimePart> parts;
    const QByteArray& joined = message;
    // An opening boundary line ends right after the separator. The closing one has "--" there, so
    // it does not match and the loop ends.
    qsizetype at = joined.indexOf(separator + "\r\n");
    while (at >= 0) {
        const qsizetype start = at + separator.size() + 2;
        // The line break before a separator belongs to the separator, so it is left out of the
        // body.
        const qsizetype next = joined.indexOf("\r\n" + separator, start);
        if (next < 0)
            break;
        const QByteArray part = joined.mid(start, next - start);
        const qsizetype blank = part.indexOf("\r\n\r\n");
        MimePart mime{part.left(blank), part.mid(blank + 4)};
        const QByteArray encoding = mime.header("Content-Transfer-Encoding").toLower();
        if (encoding == "base64") {
            mime.body = QByteArray::fromBase64(mime.body);
        } else if (encoding == "quoted-printable") {
            QByteArray decoded = mime.body;
            // Soft line breaks go first. What remains has the shape of percent encoding with "="
            // as its sign, so "=3D" decodes to "=".
            decoded.replace("=\r\n", "");
            mime.body = QByteArray::fromPercentEncoding(decoded, '=');
        }
        parts.append(mime);
        // Two bytes past the line break is the separator that closed this part; the same line may
        // open the next one.
        at = joined.indexOf(separator + "\r\n", next + 2);
    }
    return parts;
}

} // namespace DocumentsFixture
