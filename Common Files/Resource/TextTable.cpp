/*
 * Turns a text source into a table of numbered texts, packs that table into a binary block, and
 * finds a single text in such a block without decoding the others. Parsing passes each line
 * through a chain of checks, and a line that fails one is reported and left out. Packing writes
 * the index in ascending id order, and the lookup's binary search depends on that order. Writer
 * and reader share the same sizes and number helpers, so a change of layout must be made on both
 * sides.
 */
#include "TextTable.h"

#include <QStringDecoder>
#include <QtEndian>
#include <limits>

namespace Resource {

namespace {

// Layout: "KVTX", the count, then per text (sorted by id) the id, the offset of its UTF-8 bytes
// from the start of the text area and their length; all numbers 32-bit little-endian.
constexpr char kMagic[4] = {'K', 'V', 'T', 'X'};
// Four magic bytes plus the count make 8; three 4-byte numbers make 12. With two texts the text
// area starts at 8 + 2 * 12 = 32.
constexpr qsizetype kHeaderSize = 8;
constexpr qsizetype kEntrySize = 12;

void appendNumber(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 numberAt(QByteArrayView data, qsizetype position)
{
    // Reads four bytes without a range check, so the caller must first prove that they lie inside
    // the data. The position needs no alignment.
    return qFromLittleEndian<quint32>(data.data() + position);
}

bool parseId(QByteArrayView text, qint32& id)
{
    // Ten digits are the length of 2147483647, so the sum stays below 10^10 and cannot overflow
    // the 64-bit value before the range check. Signs and blanks are rejected, leading zeros are
    // accepted.
    if (text.isEmpty() || text.size() > 10)
        return false;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<qint32>::max())
        return false;
    id = static_cast<qint32>(value);
    return true;
}

// Resolves the escapes of a text; false for an unknown escape or a lone backslash at the end.
bool unescape(QByteArrayView text, QByteArray& out)
{
    out.clear();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out.append(c);
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case 'n':
            out.append('\n');
            break;
        case 't':
            out.append('\t');
            break;
        case '\\':
            out.append('\\');
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

TextTable TextTable::parse(const QByteArray& source, QList<Problem>* problems)
{
    TextTable table;
    QMap<qint32, int> lineOfId;
    const auto report = [problems](int line, const QString& message) {
        if (problems)
            problems->append({line, message});
    };
    const QList<QByteArray> lines = source.split('\n');
    for (int index = 0; index < lines.size(); ++index) {
        const int lineNumber = index + 1;
        QByteArrayView line = lines[index];
        // Removes the rest of a CRLF line end, which would otherwise become the last character of
        // the text.
        if (line.endsWith('\r'))
            line.chop(1);
        // Trimming serves this test only. The line keeps its blanks, so padding around a text
        // survives, while a blank before the id makes the id invalid.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        qint32 id = 0;
        if (tab < 0) {
            report(lineNumber, QStringLiteral("no tab between the id and the text"));
            continue;
        }
        if (!parseId(line.first(tab), id)) {
            report(lineNumber, QStringLiteral("the id is not a number from 0 to 2147483647"));
            continue;
        }
        QByteArray bytes;
        // Only the first tab separates, so later raw tabs belong to the text. Escapes can be
        // resolved before decoding because no byte of a multi-byte UTF-8 character equals a
        // backslash.
        if (!unescape(line.sliced(tab + 1), bytes)) {
            report(lineNumber, QStringLiteral("unknown escape (use \\n, \\t or \\\\)"));
            continue;
        }
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            report(lineNumber, QStringLiteral("the text is not UTF-8"));
            continue;
        }
        // The first good line of an id wins. A line that failed an earlier check was never
        // recorded here, so it does not block a later line with the same id.
        const auto earlier = lineOfId.constFind(id);
        if (earlier != lineOfId.constEnd()) {
            report(lineNumber, QStringLiteral("duplicate text id %1 (first on line %2)")
                                   .arg(id)
                                   .arg(earlier.value()));
            continue;
        }
        lineOfId.insert(id, lineNumber);
        table.insert(id, text);
    }
    return table;
}

QByteArray TextTable::toBinary() const
{
    QByteArray index;
    QByteArray texts;
    for (auto it = m_texts.constBegin(); it != m_texts.constEnd(); ++it) {
        const QByteArray bytes = it.value().toUtf8();
        appendNumber(index, static_cast<quint32>(it.key()));
        // The offset is the size before this text is added: "OK" followed by "Cancel" gives
        // offsets 0 and 2 with lengths 2 and 6.
        appendNumber(index, static_cast<quint32>(texts.size()));
        appendNumber(index, static_cast<quint32>(bytes.size()));
        texts.append(bytes);
    }
    QByteArray out(kMagic, 4);
    appendNumber(out, static_cast<quint32>(m_texts.size()));
    return out + index + texts;
}

std::optional<QString> TextTable::find(QByteArrayView binary, qint32 id)
{
    if (binary.size() < kHeaderSize || !binary.startsWith(QByteArrayView(kMagic, 4)))
        return std::nullopt;
    const qsizetype count = numberAt(binary, 4);
    // Bounds the count by division before it is multiplied, and thereby proves that every index
    // entry read below lies inside the data. A block of 32 bytes can hold at most (32 - 8) / 12 =
    // 2 entries.
    if (count > (binary.size() - kHeaderSize) / kEntrySize)
        return std::nullopt;
    const qsizetype textArea = kHeaderSize + count * kEntrySize;
    qsizetype low = 0;
    qsizetype high = count;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const qsizetype entry = kHeaderSize + middle * kEntrySize;
        const auto entryId = static_cast<qint32>(numberAt(binary, entry));
        if (entryId < id) {
            low = middle + 1;
        } else if (entryId > id) {
            high = middle;
        } else {
            const qsizetype offset = textArea + numberAt(binary, entry + 4);
            const qsizetype length = numberAt(binary, entry + 8);
            // The offset is tested first so that the subtraction cannot go negative. An empty text
            // may sit exactly at the end of the data; it is found and returned as an empty string.
            if (offset > binary.size() || length > binary.size() - offset)
                return std::nullopt;
            return QString::fromUtf8(binary.sliced(offset, length));
        }
    }
    return std::nullopt;
}

} // namespace Resource
