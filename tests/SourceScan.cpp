#include "SourceScan.h"

#include <QRegularExpression>

namespace {

bool isNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

// Blanks from `from` up to `to` (exclusive), keeping line breaks.
void blank(QString& text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to && i < text.size(); ++i) {
        if (text[i] != u'\n')
            text[i] = u' ';
    }
}

// The end of a quoted literal starting at `open`, past its closing quote.
qsizetype quotedEnd(const QString& text, qsizetype open)
{
    const QChar quote = text[open];
    qsizetype i = open + 1;
    while (i < text.size() && text[i] != quote && text[i] != u'\n')
        i += text[i] == u'\\' ? 2 : 1;
    return qMin(i + 1, text.size());
}

// The end of a raw literal R"delimiter( ... )delimiter" starting at `open` (the R).
qsizetype rawEnd(const QString& text, qsizetype open)
{
    const qsizetype parenthesis = text.indexOf(u'(', open);
    if (parenthesis < 0)
        return text.size();
    const QString closing = u')' + text.mid(open + 2, parenthesis - open - 2) + u'"';
    const qsizetype end = text.indexOf(closing, parenthesis);
    return end < 0 ? text.size() : end + closing.size();
}

bool startsRawLiteral(const QString& text, qsizetype i)
{
    return text[i] == u'R' && i + 1 < text.size() && text[i + 1] == u'"' &&
           (i == 0 || !isNameCharacter(text[i - 1]) || text[i - 1] == u'u' || text[i - 1] == u'8' ||
            text[i - 1] == u'L' || text[i - 1] == u'U');
}

// A quote between digits is a digit separator (1'000), not a character literal.
bool isDigitSeparator(const QString& text, qsizetype i)
{
    return text[i] == u'\'' && i > 0 && text[i - 1].isDigit() && i + 1 < text.size() &&
           text[i + 1].isLetterOrNumber();
}

QString withoutCommentsAndLiterals(QString text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = -1;
        if (text.mid(i, 2) == u"//") {
            end = text.indexOf(u'\n', i);
            if (end < 0)
                end = text.size();
        } else if (text.mid(i, 2) == u"/*") {
            end = text.indexOf(u"*/", i + 2);
            end = end < 0 ? text.size() : end + 2;
        } else if (startsRawLiteral(text, i)) {
            end = rawEnd(text, i);
            ++i;
        } else if ((text[i] == u'"' || text[i] == u'\'') && !isDigitSeparator(text, i)) {
            end = quotedEnd(text, i);
            // The quotes stay, so a literal still separates what stands around it.
            blank(text, i + 1, end - 1);
            i = end;
            continue;
        }
        if (end < 0) {
            ++i;
            continue;
        }
        blank(text, i, end);
        i = end;
    }
    return text;
}

qsizetype skipSpaceForward(const QString& text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

qsizetype skipSpaceBackward(const QString& text, qsizetype i)
{
    while (i >= 0 && text[i].isSpace())
        --i;
    return i;
}

} // namespace

SourceScan::SourceScan(const QString& text) : m_text(text), m_code(withoutCommentsAndLiterals(text))
{
}

QList<int> SourceScan::sqlLiterals() const
{
    static const QRegularExpression sql(
        QStringLiteral(R"(^\s*(SELECT|INSERT|UPDATE|DELETE)\s|\b(FROM|JOIN)\s+(search|template)_)"
                       R"(|\bWHERE\s+[\w.]+\s*(=|<|>|IN\b|LIKE\b|IS\b))"));
    QList<int> lines;
    // Comments are blanked whole, so every double quote left in the code opens or closes a
    // literal, in pairs.
    qsizetype open = m_code.indexOf(u'"');
    while (open >= 0) {
        const qsizetype close = m_code.indexOf(u'"', open + 1);
        if (close < 0)
            break;
        if (sql.match(m_text.mid(open + 1, close - open - 1)).hasMatch() &&
            (lines.isEmpty() || lines.last() != lineAt(open)))
            lines.append(lineAt(open));
        open = m_code.indexOf(u'"', close + 1);
    }
    return lines;
}

QList<int> SourceScan::emptyCatches() const
{
    QList<int> lines;
    for (qsizetype keyword : calls(QStringLiteral("catch"))) {
        const qsizetype open = m_code.indexOf(u'(', keyword);
        const qsizetype close = matchingClose(open);
        if (close < 0)
            continue;
        const qsizetype body = skipSpaceForward(m_code, close + 1);
        if (body >= m_code.size() || m_code[body] != u'{')
            continue;
        const qsizetype content = skipSpaceForward(m_code, body + 1);
        if (content < m_code.size() && m_code[content] == u'}')
            lines.append(lineAt(keyword));
    }
    return lines;
}

QList<int> SourceScan::eventLoopCalls() const
{
    QList<int> lines;
    for (qsizetype call : calls(QStringLiteral("processEvents")))
        lines.append(lineAt(call));
    return lines;
}

QList<int> SourceScan::rawRecordsets() const
{
    QList<int> lines;
    for (qsizetype call : calls(QStringLiteral("OpenRecordset"))) {
        if (!heldByOpenRows(call))
            lines.append(lineAt(call));
    }
    return lines;
}

int SourceScan::lineAt(qsizetype position) const
{
    return int(m_code.left(position).count(u'\n')) + 1;
}

// Where `name` stands as a whole word followed by an opening parenthesis.
QList<qsizetype> SourceScan::calls(const QString& name) const
{
    QList<qsizetype> positions;
    const QRegularExpression call(QStringLiteral("\\b%1\\s*\\(").arg(name));
    for (auto match = call.globalMatch(m_code); match.hasNext();)
        positions.append(match.next().capturedStart());
    return positions;
}

// True when the call at `position` is an argument, however deep, of an OpenRows construction
// in the same statement: OpenRows(...), OpenRows rows(...) or OpenRows rows{...}.
bool SourceScan::heldByOpenRows(qsizetype position) const
{
    int depth = 0;
    for (qsizetype i = position - 1; i >= 0; --i) {
        const QChar character = m_code[i];
        if (character == u')' || character == u'}') {
            if (depth == 0 && character == u'}')
                return false;
            ++depth;
        } else if (character == u'(' || character == u'{') {
            if (depth > 0) {
                --depth;
                continue;
            }
            const QString name = nameBefore(i);
            if (name == u"OpenRows")
                return true;
            const qsizetype nameStart = skipSpaceBackward(m_code, i - 1) - name.size() + 1;
            if (!name.isEmpty() && nameBefore(nameStart) == u"OpenRows")
                return true;
            if (character == u'{')
                return false;
        } else if (character == u';' && depth == 0) {
            return false;
        }
    }
    return false;
}

qsizetype SourceScan::matchingClose(qsizetype open) const
{
    int depth = 0;
    for (qsizetype i = open; i >= 0 && i < m_code.size(); ++i) {
        if (m_code[i] == u'(')
            ++depth;
        else if (m_code[i] == u')' && --depth == 0)
            return i;
    }
    return -1;
}

// The name that ends just before `position`, spaces skipped; empty when none does.
QString SourceScan::nameBefore(qsizetype position) const
{
    const qsizetype end = skipSpaceBackward(m_code, position - 1);
    qsizetype start = end;
    while (start >= 0 && isNameCharacter(m_code[start]))
        --start;
    return m_code.mid(start + 1, end - start);
}
