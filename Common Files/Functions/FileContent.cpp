/*
 * Decides whether a file may be shown by comparing what its name claims with its first 64 KiB. The
 * entry point reads that head once and passes it first to the test for runnable files, then to the
 * type test. The type test takes a type from the extension alone and looks it up in a table of
 * signature checks, then among prefix families. A type found in neither is refused.
 */
#include "FileContent.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringDecoder>

namespace kvcmnfnc::FileContent {

namespace {

// Enough for every signature and for a fair judgement of a text.
constexpr qint64 kLeadingByteCount = 64 * 1024;

using ContentCheck = bool (*)(const QByteArray& head);

bool isZip(const QByteArray& head)
{
    return head.startsWith("PK\x03\x04");
}

// Office documents of the compound-file days.
bool isCompoundFile(const QByteArray& head)
{
    return head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// Valid UTF-8 (or UTF-16 or -32 after a byte order mark) without control characters other
// than tabs and line breaks.
bool isText(const QByteArray& head)
{
    // A byte order mark picks the encoding; without one the bytes must decode as UTF-8. The
    // decoder is stateful, so a character cut in two at the end of the head is held back and not
    // counted as an error.
    const auto encoding = QStringConverter::encodingForData(head);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    const QString text = decoder.decode(head);
    if (decoder.hasError())
        return false;
    // An empty head passes, so an empty .txt counts as text, while an empty .png fails its
    // signature.
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r') || code == 0x7f)
            return false;
    }
    return true;
}

struct NamedType
{
    const char* type;
    ContentCheck matches;
};

// Names are compared exactly, so an entry needs the type database's own name, not an alias. The
// first match decides.
const NamedType kNamedTypes[] = {
    {"image/png", [](const QByteArray& h) { return h.startsWith("\x89PNG\r\n\x1A\n"); }},
    {"image/jpeg", [](const QByteArray& h) { return h.startsWith("\xFF\xD8\xFF"); }},
    {"image/gif",
     [](const QByteArray& h) { return h.startsWith("GIF87a") || h.startsWith("GIF89a"); }},
    {"image/bmp", [](const QByteArray& h) { return h.startsWith("BM"); }},
    {"image/tiff",
     [](const QByteArray& h) {
         // The explicit length of 4 keeps the NUL bytes in the comparison; a plain C string would
         // end at them.
         return h.startsWith(QByteArrayView("II*\0", 4)) ||
                h.startsWith(QByteArrayView("MM\0*", 4));
     }},
    {"image/webp",
     [](const QByteArray& h) { return h.startsWith("RIFF") && h.mid(8, 4) == "WEBP"; }},
    {"application/pdf", [](const QByteArray& h) { return h.startsWith("%PDF-"); }},
    {"application/rtf", [](const QByteArray& h) { return h.startsWith("{\\rtf"); }},
    {"application/msword", isCompoundFile},
    {"application/vnd.ms-excel", isCompoundFile},
    {"application/vnd.ms-powerpoint", isCompoundFile},
    {"text/plain", isText},
    {"text/html", isText},
    {"application/xhtml+xml", isText},
    {"text/csv", isText},
    {"application/xml", isText},
    {"text/markdown", isText},
    {"text/calendar", isText},
    {"text/vcard", isText},
    {"message/rfc822", isText},
    {"application/x-mimearchive", isText},
};

// Families told apart by a prefix of the type: the office zip formats are zip files; a sound
// or video must be what the type database finds in its bytes.
const char* const kZipDocumentPrefixes[] = {
    "application/vnd.openxmlformats-officedocument.",
    "application/vnd.oasis.opendocument.",
};
const char* const kMediaPrefixes[] = {"audio/", "video/"};

bool startsWithAnyOf(const QString& type, const auto& prefixes)
{
    for (const char* prefix : prefixes) {
        if (type.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

bool isOfNamedType(const QString& file, const QByteArray& head)
{
    const QMimeDatabase types;
    const QMimeType named = types.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    const QString name = named.name();
    for (const NamedType& entry : kNamedTypes) {
        if (name == QLatin1String(entry.type))
            return entry.matches(head);
    }
    if (startsWithAnyOf(name, kZipDocumentPrefixes))
        return isZip(head);
    // The type found in the bytes may be the named one or one derived from it.
    if (startsWithAnyOf(name, kMediaPrefixes))
        return types.mimeTypeForData(head).inherits(name);
    return false;
}

bool couldRun(const QFileInfo& info, const QByteArray& head)
{
    constexpr auto executable =
        QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    if (info.permissions() & executable)
        return true;
    // A UTF-8 byte order mark is skipped, so that a "#!" right after it is still seen.
    const QByteArray start = head.startsWith("\xEF\xBB\xBF") ? head.mid(3) : head;
    // The octal \177 stops before the E, which "\x7F" would take as another hex digit. Comment
    // lines may precede the launcher heading, so it is sought anywhere in the head.
    return start.startsWith("\177ELF") || start.startsWith("#!") ||
           head.contains("[Desktop Entry]");
}

} // namespace

bool isShownDocument(const QString& file)
{
    const QFileInfo info(file);
    QFile content(file);
    if (!info.isFile() || !content.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = content.read(kLeadingByteCount);
    return !couldRun(info, head) && isOfNamedType(file, head);
}

} // namespace kvcmnfnc::FileContent
