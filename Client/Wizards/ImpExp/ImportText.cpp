/*
 * Turns the bytes of a recipe file into text with uniform lines, and offers the small text tools
 * for working on such lines. decode is the way in for whole files: bytes with a byte order mark go
 * through decodeBytes and then lines, others are mapped by the Windows-1252 table within the one
 * pass of normalisedLines. The tools after that keep no state between calls beyond their compiled
 * patterns; they fold case, trim, recognise framed headings, take bracketed words out of a name
 * and read a leading quantity.
 */
#include "ImportText.h"

#include "Ansi.h"
#include "Variant.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace ImpExp::ImportText {

namespace {

// The characters of the Windows-1252 bytes.
const std::array<char16_t, 256>& ansiCharacters()
{
    // Built once, on the first call, and shared by later ones; the caller gets a reference that
    // stays valid.
    static const std::array<char16_t, 256> characters = [] {
        std::array<char16_t, 256> table;
        for (int code = 0; code < 256; ++code)
            table[code] = kvcmnfnc::Ansi::character(code).unicode();
        return table;
    }();
    return characters;
}

constexpr qsizetype kTabWidth = 8;

// A control character a file's text does not keep: every one but tab and the line breaks
// (page breaks and stray marks of old editors would otherwise end up in a recipe's words).
constexpr bool droppedControl(char16_t character)
{
    // The test is meant for decoded characters, not raw bytes: byte 0x80 is the euro sign in
    // Windows-1252, becomes U+20AC and is kept, while the character U+0080 is dropped.
    return (character < 0x20 && character != u'\t' && character != u'\r' && character != u'\n') ||
           (character >= 0x7F && character <= 0x9F);
}

// Every line ends with CR LF and without trailing spaces, whatever system wrote the file, so
// that the layouts' line breaks and blank lines meet. Tabs become spaces first. One pass over
// the text (characters, or bytes read through `decoded`), written straight into its place.
template <typename Unit, typename Decoded>
QString normalisedLines(const Unit* in, qsizetype size, Decoded decoded, qsizetype& cutLines)
{
    // The extra sixteenth is a first guess for lone line feeds that become two characters and tabs
    // that become up to eight; a text of 160 characters starts with room for 172. `room` enlarges
    // it when that is not enough.
    QString lines(size + size / 16 + 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(lines.data());
    qsizetype written = 0;
    qsizetype capacity = lines.size();
    const auto room = [&](qsizetype needed) {
        if (written + needed <= capacity)
            return;
        capacity = std::max(capacity * 2, written + needed);
        lines.resize(capacity);
        // Resizing may move the buffer, so `out` has to be fetched again; a pointer kept from
        // before would write into freed memory.
        out = reinterpret_cast<char16_t*>(lines.data());
    };
    qsizetype lineStart = 0;
    bool cut = false;
    const auto endLine = [&] {
        // The trim stops at the line feed of the line before, so it cannot eat into earlier lines.
        while (written > 0 && out[written - 1] == u' ')
            --written;
        room(2);
        out[written++] = u'\r';
        out[written++] = u'\n';
        lineStart = written;
        // A line counts once however many characters it lost.
        cutLines += cut ? 1 : 0;
        cut = false;
    };
    for (qsizetype index = 0; index < size; ++index) {
        const char16_t character = decoded(in[index]);
        if (character == u'\r' || character == u'\n') {
            // CR LF is taken as one break; a lone CR or a lone LF ends a line as well.
            if (character == u'\r' && index + 1 < size && decoded(in[index + 1]) == u'\n')
                ++index;
            endLine();
            continue;
        }
        // Dropped before the length test, so control characters neither use up a line's length nor
        // mark it as cut.
        if (droppedControl(character))
            continue;
        // The rest of an overlong line is passed over until its break, and reading goes on with
        // the next line.
        if (written - lineStart >= MaxLineLength) {
            cut = true;
            continue;
        }
        if (character == u'\t') {
            // To the next stop of eight columns, as the writer's screen showed it: tables of
            // columns stay in their columns.
            const qsizetype spaces = kTabWidth - (written - lineStart) % kTabWidth;
            // A tab at column 3 becomes 5 spaces, one at column 8 becomes 8. A tab just below
            // MaxLineLength may therefore carry the line up to 7 characters past it.
            room(spaces);
            for (qsizetype space = 0; space < spaces; ++space)
                out[written++] = u' ';
            continue;
        }
        room(1);
        out[written++] = character;
    }
    // The last line ends with a line break too; blanks after the last break are dropped.
    while (written > 0 && out[written - 1] == u' ')
        --written;
    // A text that already ends in a break gets no second one; an empty text becomes a single CR
    // LF.
    if (written < 2 || out[written - 2] != u'\r' || out[written - 1] != u'\n')
        endLine();
    lines.truncate(written);
    return lines;
}

bool hasByteOrderMark(const QByteArray& bytes)
{
    // These marks must stay the same as those decodeBytes tests, since decode chooses its way by
    // them.
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

} // namespace

QString clean(const QString& text)
{
    // Runs of line breaks and runs of spaces each become one, in one pass; a text without
    // either is shared, not copied.
    const qsizetype size = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    // Looks for the first doubled space or doubled CR LF; what lies before it can be copied
    // unchanged.
    qsizetype first = -1;
    for (qsizetype index = 0; index + 1 < size && first < 0; ++index) {
        if (in[index] == u' ' && in[index + 1] == u' ')
            first = index;
        else if (in[index] == u'\r' && index + 3 < size && in[index + 1] == u'\n' &&
                 in[index + 2] == u'\r' && in[index + 3] == u'\n')
            first = index;
    }
    if (first < 0)
        return text;
    // The result can only shrink, so the size of the input is room enough.
    QString result(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    std::copy(in, in + first, out);
    qsizetype written = first;
    bool afterBreak = false;
    bool afterSpace = false;
    // Both flags start false, so the first of a run is written and the rest are skipped: "a  b",
    // two breaks and "c" become "a b", one break and "c". A space between two breaks ends the run,
    // and both breaks stay.
    for (qsizetype index = first; index < size; ++index) {
        const char16_t character = in[index];
        if (character == u'\r' && index + 1 < size && in[index + 1] == u'\n') {
            if (!afterBreak) {
                out[written++] = u'\r';
                out[written++] = u'\n';
            }
            ++index;
            afterBreak = true;
            afterSpace = false;
        } else if (character == u' ') {
            if (!afterSpace)
                out[written++] = u' ';
            afterSpace = true;
            afterBreak = false;
        } else {
            out[written++] = character;
            afterBreak = false;
            afterSpace = false;
        }
    }
    result.truncate(written);
    return result;
}

QString folded(const QString& text)
{
    // Folding goes unit by unit and keeps the length, so a position found in the folded text is
    // valid in the original. The call to data() below detaches the copy, leaving the caller's text
    // as it was.
    QString result = text;
    const qsizetype size = result.size();
    char16_t* data = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype index = 0; index < size; ++index) {
        const char16_t unit = data[index];
        if (unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z')
                data[index] = unit + (u'a' - u'A');
        } else if (QChar::isLowSurrogate(unit) && index > 0 &&
                   QChar::isHighSurrogate(data[index - 1])) {
            // The pair folds as one character; its high half is compared as it stands.
            data[index] = QChar::lowSurrogate(
                QChar::toCaseFolded(QChar::surrogateToUcs4(data[index - 1], unit)));
        } else {
            data[index] = static_cast<char16_t>(QChar::toCaseFolded(char32_t(unit)));
        }
    }
    return result;
}

QString trimSpaces(const QString& text)
{
    // Only the space character is trimmed; tabs and line breaks at the ends stay.
    const QStringView trimmed = trimSpaces(QStringView(text));
    if (trimmed.size() == text.size())
        return text; // nothing to trim: the text is shared, not copied
    return trimmed.toString();
}

QStringView trimSpaces(QStringView text)
{
    // The result is a view into the caller's characters and must not outlive them.
    while (!text.isEmpty() && text.front() == QLatin1Char(' '))
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

bool endsInDashes(QStringView line)
{
    // Any character beyond ASCII may be a blank to the pattern: it is passed over too.
    qsizetype end = line.size();
    while (end > 0 && (line.at(end - 1).isSpace() || line.at(end - 1).unicode() >= 0x80))
        --end;
    // A quick test ahead of the costlier patterns: it may let a line through that they refuse, but
    // must not refuse one they would match.
    return end >= 2 && line.at(end - 1) == QLatin1Char('-') && line.at(end - 2) == QLatin1Char('-');
}

bool isFramedHeading(QStringView line)
{
    // Four dashes in a row open every frame: a line without them is not tried.
    if (!line.contains(QLatin1String("----")) || !endsInDashes(line))
        return false;
    // "MMMMM-----Sauce-----" is a heading. A plain rule of dashes is not, because a character
    // other than dash or blank must follow the opening dashes.
    static const QRegularExpression framed(
        QStringLiteral("^\\s*(?:MMMMM)?-{4,}\\s*[^-\\s].*-{2,}\\s*$"));
    return framed.match(line).hasMatch();
}

QString framedHeadingText(QStringView line)
{
    if (!line.contains(QLatin1String("----")) || !endsInDashes(line))
        return QString();
    // The same frame as in isFramedHeading, so the two must change together. The lazy group leaves
    // blanks and closing dashes outside: "----- Sauce -----" gives "Sauce". A match has at least
    // one character, so an empty result means no heading.
    static const QRegularExpression framed(
        QStringLiteral("^\\s*(?:MMMMM)?-{4,}\\s*([^-\\s].*?)\\s*-{2,}\\s*$"));
    const QRegularExpressionMatch match = framed.match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool continuesLineBefore(QStringView text)
{
    // "-finely chopped" continues the line before; a single "-" and a rule such as "-----" do not.
    return text.size() > 1 && text.startsWith(QLatin1Char('-')) && !text.endsWith(QLatin1Char('-'));
}

QStringList takeBrackets(QString& name)
{
    QStringList said;
    if (!name.contains(QLatin1Char('(')) && !name.contains(QLatin1Char(')')))
        return said;
    static const QRegularExpression group(QStringLiteral("\\(([^()]*)\\)"));
    // The pattern allows no bracket inside a group, so the innermost goes first: "flour (white
    // (fine)) sifted" yields "(fine)", then "(white)", and leaves "flour sifted". Each round
    // removes a pair, which ends the loop.
    for (QRegularExpressionMatch found = group.match(name); found.hasMatch();
         found = group.match(name)) {
        const QString words = trimSpaces(found.captured(1));
        if (!words.isEmpty())
            said.append(QLatin1Char('(') + words + QLatin1Char(')'));
        name.remove(found.capturedStart(), found.capturedLength());
    }
    // A bracket still open here has no closing one after it, so the rest of the name belongs to
    // it: "sugar (brown" yields "(brown)" and leaves "sugar".
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const QString words = trimSpaces(name.mid(open + 1).remove(QLatin1Char('(')));
        if (!words.isEmpty())
            said.append(QLatin1Char('(') + words + QLatin1Char(')'));
        name.truncate(open);
    }
    // Closing brackets without a partner are dropped, and clean joins the double spaces that
    // removed groups leave.
    name = clean(trimSpaces(name.remove(QLatin1Char(')'))));
    return said;
}

QString properCase(const QString& text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& character : result) {
        if (wordStart && character.isLetter())
            character = character.toUpper();
        // Only blanks and line breaks start a new word: "half-and-half" becomes "Half-and-half",
        // and "(fresh" keeps its small letter because the bracket has used up the word's start.
        wordStart = character == QLatin1Char(' ') || character == QLatin1Char('\t') ||
                    character == QLatin1Char('\r') || character == QLatin1Char('\n');
    }
    return result;
}

double number(const QString& text)
{
    return Vb::Val(text);
}

double leadingQuantity(QStringView text, qsizetype* length)
{
    // A whole number and a fraction, a fraction, or a decimal number.
    static const QRegularExpression quantity(
        QStringLiteral("^ *(?:(\\d+) +(\\d+)/(\\d+)(?![\\d/])|(\\d+)/(\\d+)(?![\\d/])|"
                       "(\\d+(?:\\.\\d*)?|\\.\\d+))"));
    // "1 1/2 cups" gives 1.5 with a length of 5. The lookahead refuses a fraction followed by
    // another digit or slash, so "1/2/99" is read as the number 1 and not as a half.
    const QRegularExpressionMatch found = quantity.match(text);
    // Set to 0 first, so the early returns below report nothing taken.
    if (length)
        *length = 0;
    if (!found.hasMatch())
        return 0.0;
    double value = 0.0;
    // The match starts at the beginning of the text, so the length includes leading spaces.
    qsizetype taken = found.capturedEnd(0);
    if (found.hasCaptured(1)) {
        const double denominator = found.capturedView(3).toDouble();
        value = found.capturedView(1).toDouble();
        // "2 0/0 cups" is the number 2 and a text.
        if (denominator != 0.0)
            value += found.capturedView(2).toDouble() / denominator;
        else
            taken = found.capturedEnd(1);
    } else if (found.hasCaptured(4)) {
        // A fraction over zero has no whole number to fall back on: "3/0" gives 0 and a length of
        // 0.
        const double denominator = found.capturedView(5).toDouble();
        if (denominator == 0.0)
            return 0.0;
        value = found.capturedView(4).toDouble() / denominator;
    } else {
        value = found.capturedView(6).toDouble();
    }
    // A run of digits too long for a double becomes infinite and counts as no quantity.
    if (!std::isfinite(value))
        return 0.0;
    if (length)
        *length = taken;
    return value;
}

QString decode(const QByteArray& bytes, qsizetype* cutLines)
{
    if (hasByteOrderMark(bytes))
        return lines(decodeBytes(bytes), cutLines);
    qsizetype cuts = 0;
    const std::array<char16_t, 256>& characters = ansiCharacters();
    // Mapping and normalising in one pass saves a whole second copy of the file's text.
    QString text = normalisedLines(
        bytes.constData(), bytes.size(),
        [&characters](char byte) { return characters[static_cast<unsigned char>(byte)]; }, cuts);
    if (cutLines)
        *cutLines = cuts;
    return text;
}

QString lines(const QString& text, qsizetype* cutLines)
{
    qsizetype cuts = 0;
    QString normalised = normalisedLines(
        reinterpret_cast<const char16_t*>(text.constData()), text.size(),
        [](char16_t character) { return character; }, cuts);
    if (cutLines)
        *cutLines = cuts;
    return normalised;
}

namespace {

QString withoutControls(QString text)
{
    text.removeIf([](QChar character) { return droppedControl(character.unicode()); });
    return text;
}

} // namespace

QString decodeBytes(const QByteArray& bytes)
{
    // The mark itself is sliced off, 3 bytes for UTF-8 and 2 for UTF-16, so it does not become a
    // first character. Line breaks and tabs are left as the file has them; decode is what makes
    // lines uniform.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return withoutControls(QString::fromUtf8(QByteArrayView(bytes).sliced(3)));
    if (bytes.startsWith("\xFF\xFE"))
        return withoutControls(
            QStringDecoder(QStringDecoder::Utf16LE).decode(QByteArrayView(bytes).sliced(2)));
    if (bytes.startsWith("\xFE\xFF"))
        return withoutControls(
            QStringDecoder(QStringDecoder::Utf16BE).decode(QByteArrayView(bytes).sliced(2)));
    QString text;
    const std::array<char16_t, 256>& characters = ansiCharacters();
    // One byte gives at most one character, so the size in bytes is enough; truncate removes the
    // places of dropped controls.
    text.resize(bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const char* in = bytes.constData();
    qsizetype written = 0;
    for (qsizetype position = 0; position < bytes.size(); ++position) {
        const char16_t character = characters[static_cast<unsigned char>(in[position])];
        if (!droppedControl(character))
            out[written++] = character;
    }
    text.truncate(written);
    return text;
}

} // namespace ImpExp::ImportText
