/*
 * Turns the bytes of a contacts file into cards, and pairs of head and value back into a card's
 * text. Reading is one pass: VCardFile::forEachCard() has unfold() join physical lines into
 * logical ones and hand them to takeLine(), which opens or closes a card or adds a property
 * decoded by decodeValue(). Values stay escaped in the property until components() or text() is
 * called, because an escaped separator can be told from a real one only before that. The first
 * damage fills the VCardError and ends the reading. For writing, values go through escape() first,
 * then write() folds the finished lines.
 */
#include "VCard.h"

#include "ExportCharacters.h"

#include "Ansi.h"

#include <QStringDecoder>
#include <functional>
#include <optional>

namespace ImpExp {

namespace {

// Counted in bytes of UTF-8, without the CR LF; the blank that opens a continuation line counts.
constexpr qsizetype FoldWidth = 75;

// Properties whose values are pictures, sounds or keys: never needed here, so never decoded.
bool isBinaryProperty(const QString& name)
{
    return name == QLatin1String("PHOTO") || name == QLatin1String("LOGO") ||
           name == QLatin1String("SOUND") || name == QLatin1String("KEY");
}

// The position of the first `separator` outside double quotes, -1 when there is none.
qsizetype findUnquoted(const QByteArray& line, char separator, qsizetype from = 0)
{
    // The quote state starts afresh on each call, so `from` must lie outside quotes; the position
    // after an unquoted separator does.
    bool quoted = false;
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == separator && !quoted)
            return i;
    }
    return -1;
}

// Gives at least one piece, an empty one for empty text, so callers may take first() unchecked.
// TEL;X="a;b" gives two pieces, TEL and X="a;b".
QList<QByteArray> splitUnquoted(const QByteArray& text, char separator)
{
    QList<QByteArray> pieces;
    qsizetype start = 0;
    for (qsizetype at = findUnquoted(text, separator); at >= 0;
         at = findUnquoted(text, separator, start)) {
        pieces.append(text.mid(start, at - start));
        start = at + 1;
    }
    pieces.append(text.mid(start));
    return pieces;
}

struct LogicalLine
{
    QByteArray text;
    // The physical line the logical one began on, counted from 1; errors are reported there, not
    // at a continuation.
    qint64 number;
    // How far the head has been looked through for its ":", so that a line continued many
    // times is looked through once.
    qsizetype scanned = 0;
    bool inQuotes = false;
    qsizetype colon = -1;
    bool quotedPrintable = false;
};

// Whether the head of a logical line (up to its first ":") asks for quoted-printable values.
bool isQuotedPrintable(LogicalLine& line)
{
    // Resumes where the last call stopped and ends for good at the first unquoted ":", so text
    // joined on later cannot change the answer.
    for (; line.colon < 0 && line.scanned < line.text.size(); ++line.scanned) {
        const char c = line.text[line.scanned];
        if (c == '"') {
            line.inQuotes = !line.inQuotes;
        } else if (c == ':' && !line.inQuotes) {
            line.colon = line.scanned;
            line.quotedPrintable =
                line.colon > 0 && line.text.left(line.colon).toUpper().contains("QUOTED-PRINTABLE");
        }
    }
    return line.quotedPrintable;
}

// Hands each logical line to `take` as soon as it is whole; false on a line too long or when
// `take` refuses one.
bool unfold(const QByteArray& data, const std::function<bool(const LogicalLine&)>& take,
            VCardError& error)
{
    // Files of old Macintosh writers end their lines with CR alone.
    const char ending = data.contains('\n') ? '\n' : '\r';
    std::optional<LogicalLine> current;
    qint64 number = 0;
    qsizetype start = 0;
    // "<=" lets the part after the last line ending through as one more line, empty if the file
    // ends with a line break; takeLine() skips blank lines. Empty data gives one empty line the
    // same way.
    while (start <= data.size()) {
        qsizetype end = data.indexOf(ending, start);
        if (end < 0)
            end = data.size();
        QByteArray physical = data.mid(start, end - start);
        start = end + 1;
        ++number;
        if (physical.endsWith('\r'))
            physical.chop(1);
        const bool folded =
            current && !physical.isEmpty() && (physical[0] == ' ' || physical[0] == '\t');
        // A quoted-printable value goes on after a line that ends in "=" (a soft break).
        const bool softBreak =
            !folded && current && current->text.endsWith('=') && isQuotedPrintable(*current);
        if (folded) {
            // Only the one blank that marks the fold is dropped; further blanks belong to the
            // value.
            current->text += physical.mid(1);
        } else if (softBreak) {
            // The "=" must go before the next line is joined: "=C3=" followed by "=A4" becomes
            // "=C3=A4", which decodes to the two bytes of one character.
            current->text.chop(1);
            current->text += physical;
        } else {
            // Only a line that continues nothing proves the one before it whole, so `take` runs
            // one line behind the reading.
            if (current && !take(*current))
                return false;
            current = LogicalLine{physical, number};
        }
        // Checked after every join, so a value continued without end is stopped soon after it
        // passes the limit instead of growing to the size of the file.
        if (current->text.size() > VCardFile::MaximumLineLength) {
            error = {VCardError::LineTooLong, current->number,
                     QString::number(VCardFile::MaximumLineLength)};
            return false;
        }
    }
    // No further line follows to push the last one out, so it is handed on here.
    return !current || take(*current);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// `decoded` is emptied first, so it must not be the same object as `encoded`. False when a "=" is
// not followed by two hex digits, except for a lone "=" at the end.
bool decodeQuotedPrintable(const QByteArray& encoded, QByteArray& decoded)
{
    decoded.clear();
    decoded.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '=') {
            decoded.append(encoded[i]);
            continue;
        }
        if (i + 1 == encoded.size())
            break; // a soft break at the very end
        // Both digits must lie inside the text: "=4" at the end gives -1 here and is refused.
        // "=C3" gives 12 and 3, so the byte 12 * 16 + 3 = 195.
        const int high = i + 2 < encoded.size() ? hexDigit(encoded[i + 1]) : -1;
        const int low = i + 2 < encoded.size() ? hexDigit(encoded[i + 2]) : -1;
        if (high < 0 || low < 0)
            return false;
        decoded.append(char(high * 16 + low));
        i += 2;
    }
    return true;
}

// Converts byte by byte and has no failure result, so it can serve as the last resort for bytes
// that are not UTF-8. The cast keeps bytes from 0x80 up from turning negative where char is
// signed.
QString fromAnsi(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(kvcmnfnc::Ansi::character(static_cast<unsigned char>(byte)));
    return text;
}

bool strictUtf8(const QByteArray& bytes, QString& text)
{
    // Stateless makes a character cut off at the end of the bytes an error, instead of being kept
    // for a next call. The decoding runs in the assignment to `text`, so hasError() must be asked
    // after it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString unquote(QByteArray value)
{
    // The size check keeps a single quote mark, which both starts and ends the value, from being
    // taken for a pair.
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return QString::fromUtf8(value);
}

// The parameters of a property head; a bare word of the old form becomes a TYPE, or the
// ENCODING when it names one.
QList<QPair<QString, QString>> parametersOf(const QList<QByteArray>& pieces)
{
    QList<QPair<QString, QString>> parameters;
    // Piece 0 is the property's name, so the parameters start at 1. TEL;WORK;VOICE gives two TYPE
    // entries, which stay separate.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QByteArray& piece = pieces[i];
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0) {
            const QString word = QString::fromLatin1(piece).trimmed().toUpper();
            const bool encoding = word == QLatin1String("QUOTED-PRINTABLE") ||
                                  word == QLatin1String("BASE64") ||
                                  word == QLatin1String("8BIT") || word == QLatin1String("7BIT");
            if (!word.isEmpty())
                parameters.append(
                    {encoding ? QStringLiteral("ENCODING") : QStringLiteral("TYPE"), word});
            continue;
        }
        parameters.append({QString::fromLatin1(piece.left(equals)).trimmed().toUpper(),
                           unquote(piece.mid(equals + 1).trimmed())});
    }
    return parameters;
}

// The first parameter of that name wins; a missing one and an empty one both give an empty text.
QString parameter(const QList<QPair<QString, QString>>& parameters, const QString& name)
{
    for (const auto& [key, value] : parameters)
        if (key == name)
            return value;
    return {};
}

// Undoes the transfer encoding first and the character set second, since the character set
// describes the decoded bytes. `version` is what the card has stated so far: a property ahead of
// the VERSION line is decoded with an empty version and so by the rules for old cards.
bool decodeValue(VCardProperty& property, const QByteArray& raw, const QString& version,
                 qint64 line, VCardError& error)
{
    // The property is kept with an empty value, and damage inside a picture does not cost the
    // whole card.
    if (isBinaryProperty(property.name))
        return true;
    QByteArray bytes = raw;
    const QString encoding = parameter(property.parameters, QStringLiteral("ENCODING")).toUpper();
    if (encoding == QLatin1String("QUOTED-PRINTABLE")) {
        if (!decodeQuotedPrintable(raw, bytes)) {
            error = {VCardError::BadQuotedPrintable, line, {}};
            return false;
        }
    } else if (encoding == QLatin1String("BASE64") || encoding == QLatin1String("B")) {
        // Trimmed because the strict decoding also fails on blanks around the data.
        const auto decoded =
            QByteArray::fromBase64Encoding(raw.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            error = {VCardError::BadBase64, line, {}};
            return false;
        }
        bytes = *decoded;
    } else if (!encoding.isEmpty() && encoding != QLatin1String("8BIT") &&
               encoding != QLatin1String("7BIT")) {
        error = {VCardError::UnknownEncoding, line, encoding};
        return false;
    }
    const QString charset = parameter(property.parameters, QStringLiteral("CHARSET")).toUpper();
    if (charset.isEmpty() || charset == QLatin1String("UTF-8")) {
        // A lone byte FC is not valid UTF-8: a 2.1 card without CHARSET falls through to the code
        // page below, while a 3.0 card, or one that states UTF-8, is refused with InvalidUtf8.
        if (strictUtf8(bytes, property.value))
            return true;
        // Old cards from desktop address books carry the Windows code page without saying so.
        if (charset.isEmpty() && version != QLatin1String("3.0") &&
            version != QLatin1String("4.0")) {
            property.value = fromAnsi(bytes);
            return true;
        }
        error = {VCardError::InvalidUtf8, line, {}};
        return false;
    }
    if (charset == QLatin1String("WINDOWS-1252") || charset == QLatin1String("ISO-8859-1") ||
        charset == QLatin1String("US-ASCII") || charset == QLatin1String("CP1252")) {
        property.value = fromAnsi(bytes);
        return true;
    }
    error = {VCardError::UnknownCharset, line, charset};
    return false;
}

// Takes each backslash together with the character after it in one pass from the left, so an
// escaped backslash before an "n" stays a backslash and an "n" and does not become a line break.
// An unknown pair and a backslash at the very end are kept as they stand.
QString unescape(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            plain.append(c);
            continue;
        }
        const QChar next = text[++i];
        if (next == QLatin1Char('n') || next == QLatin1Char('N'))
            plain.append(QLatin1Char('\n'));
        else if (next == QLatin1Char('\\') || next == QLatin1Char(',') ||
                 next == QLatin1Char(';') || next == QLatin1Char(':'))
            plain.append(next);
        else
            plain.append(c).append(next);
    }
    return plain;
}

// Splits at `separator` where no backslash escapes it.
QStringList splitEscaped(const QString& text, QChar separator)
{
    QStringList pieces;
    QString piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The pair is copied with its backslash, because components() splits the result a second
        // time and unescapes only after that. Splitting a\;b;c at ";" gives a\;b and c.
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            piece.append(text[i]).append(text[i + 1]);
            ++i;
        } else if (text[i] == separator) {
            pieces.append(piece);
            piece.clear();
        } else {
            piece.append(text[i]);
        }
    }
    pieces.append(piece);
    return pieces;
}

// The card being read and the line it began on; 0 between cards.
struct OpenCard
{
    VCard card;
    qint64 start = 0;
};

// Takes one logical line into the open card and hands each card to `onCard` at its end; false
// on damage (with `error`) or when `onCard` asks to stop.
bool takeLine(const LogicalLine& line, OpenCard& open,
              const std::function<bool(const VCard&)>& onCard, VCardError& error)
{
    const auto fail = [&](VCardError::Kind kind, qint64 number, const QString& detail = {}) {
        error = {kind, number, detail};
        return false;
    };
    // Blank lines are allowed both inside and between cards.
    if (line.text.trimmed().isEmpty())
        return true;
    // A ":" inside a quoted parameter does not end the head: in TEL;X="a:b":123 the value is 123.
    const qsizetype colon = findUnquoted(line.text, ':');
    const QList<QByteArray> head =
        splitUnquoted(colon < 0 ? line.text : line.text.left(colon), ';');
    QString name = QString::fromLatin1(head.first()).trimmed().toUpper();
    QString group;
    // "item1.EMAIL" gives the group "ITEM1" and the name "EMAIL"; the group is in upper case too.
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0) {
        group = name.left(dot);
        name = name.mid(dot + 1);
    }
    const QByteArray raw = colon < 0 ? QByteArray() : line.text.mid(colon + 1);
    const bool begin =
        name == QLatin1String("BEGIN") && raw.trimmed().compare("VCARD", Qt::CaseInsensitive) == 0;
    const bool end =
        name == QLatin1String("END") && raw.trimmed().compare("VCARD", Qt::CaseInsensitive) == 0;
    // Between cards only BEGIN:VCARD is accepted. Line numbers start at 1, so a start of 0 cannot
    // belong to an open card.
    if (open.start == 0) {
        if (!begin)
            return fail(end ? VCardError::EndWithoutBegin : VCardError::TextOutsideCard,
                        line.number);
        open = {VCard(), line.number};
        return true;
    }
    if (begin)
        return fail(VCardError::NestedBegin, line.number);
    if (end) {
        // Marks the card closed, or the next BEGIN would count as nested and the end of the file
        // as a missing END. The card itself stays in place until the next BEGIN replaces it.
        open.start = 0;
        return onCard(open.card);
    }
    if (colon < 0 || name.isEmpty())
        return fail(VCardError::NotAProperty, line.number);
    VCard& card = open.card;
    if (name == QLatin1String("VERSION")) {
        // The version is kept in the card and not among its properties. A card without a VERSION
        // line is accepted with an empty version.
        card.version = QString::fromLatin1(raw).trimmed();
        if (card.version != QLatin1String("2.1") && card.version != QLatin1String("3.0") &&
            card.version != QLatin1String("4.0"))
            return fail(VCardError::UnsupportedVersion, line.number, card.version.left(20));
        return true;
    }
    VCardProperty property{group, name, parametersOf(head), {}};
    if (!decodeValue(property, raw, card.version, line.number, error))
        return false;
    card.properties.append(property);
    return true;
}

QByteArray fold(const QByteArray& line)
{
    QByteArray folded;
    qsizetype start = 0;
    qsizetype width = FoldWidth;
    // A line of exactly 75 bytes stays whole. 200 bytes of plain ASCII become pieces of 75, 74 and
    // 51, the later ones led by a blank.
    while (line.size() - start > width) {
        qsizetype cut = start + width;
        // Never inside a character: UTF-8 continuation bytes are 10xxxxxx.
        while (cut > start + 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        folded += line.mid(start, cut - start) + "\r\n ";
        start = cut;
        width = FoldWidth - 1;
    }
    folded += line.mid(start) + "\r\n";
    return folded;
}

} // namespace

bool VCardProperty::hasType(const QString& type) const
{
    for (const auto& [key, value] : parameters) {
        if (key != QLatin1String("TYPE"))
            continue;
        // One TYPE may list several, as in TYPE=WORK,VOICE, and TYPE may occur more than once, so
        // all of them are searched.
        for (const QString& piece : value.split(QLatin1Char(',')))
            if (piece.trimmed().compare(type, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

// Unescapes last, after both splits. An empty component gives a list holding one empty text, not
// an empty list: "Doe;Jane;;;" has five components of one value each.
QList<QStringList> VCardProperty::components() const
{
    QList<QStringList> result;
    for (const QString& component : splitEscaped(value, QLatin1Char(';'))) {
        QStringList values;
        for (const QString& piece : splitEscaped(component, QLatin1Char(',')))
            values.append(unescape(piece));
        result.append(values);
    }
    return result;
}

QString VCardProperty::text() const
{
    return unescape(value);
}

// The pointers lead into `properties`, so they hold only while the card lives and its list is
// unchanged. The comparison is exact, so `name` must be in upper case, as the reader stores it.
QList<const VCardProperty*> VCard::all(const QString& name) const
{
    QList<const VCardProperty*> found;
    for (const VCardProperty& property : properties)
        if (property.name == name)
            found.append(&property);
    return found;
}

bool VCardFile::parse(const QByteArray& bytes, QList<VCard>& cards, VCardError& error)
{
    cards.clear();
    // Collected apart from `cards`, so that damage in a later card leaves the caller an empty list
    // rather than the cards before it.
    QList<VCard> read;
    const auto keep = [&read](const VCard& card) {
        read.append(card);
        return true;
    };
    if (!forEachCard(bytes, keep, error))
        return false;
    cards = read;
    return true;
}

bool VCardFile::forEachCard(const QByteArray& bytes,
                            const std::function<bool(const VCard&)>& onCard, VCardError& error)
{
    // Must be cleared before reading: a `kind` still None after unfold() gives up is how a stop by
    // `onCard` is told from damage.
    error = {};
    if (bytes.size() > MaximumFileSize) {
        error = {VCardError::TooLarge, 0, QString::number(MaximumFileSize / (1024 * 1024))};
        return false;
    }
    OpenCard open;
    const auto take = [&](const LogicalLine& line) { return takeLine(line, open, onCard, error); };
    // A UTF-8 byte order mark is cut off, or it would stick to the first BEGIN and the file would
    // be refused as text outside a card.
    if (!unfold(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes, take, error))
        return error.kind == VCardError::None; // stopped by `onCard`
    // Reported at the line of the BEGIN that was never closed, as the end of the file would tell
    // the user nothing.
    if (open.start != 0) {
        error = {VCardError::MissingEnd, open.start, {}};
        return false;
    }
    return true;
}

QString VCardFile::escape(const QString& raw)
{
    // A contact program reads no control character but the line breaks escaped below.
    const QString text = ExportCharacters::printable(raw);
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            escaped.append(QLatin1Char('\\')).append(c);
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            escaped.append(QStringLiteral("\\n"));
            // CR LF is one line break and gives one "\n"; a CR or LF alone gives one as well.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            escaped.append(c);
        }
    }
    return escaped;
}

QByteArray VCardFile::foldLine(const QByteArray& line)
{
    return fold(line);
}

// Heads and values are written as given, so values must already have been through escape(): a raw
// line break would split the line in two.
QByteArray VCardFile::write(const QList<QPair<QString, QString>>& lines)
{
    QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    // Converted to UTF-8 before folding, because fold() counts bytes and looks for UTF-8 character
    // bounds.
    for (const auto& [head, value] : lines)
        card += fold((head + QLatin1Char(':') + value).toUtf8());
    card += "END:VCARD\r\n";
    return card;
}

} // namespace ImpExp
