/*
 * Finds the first and last start tags that lie directly inside the body of an HTML string, in one
 * forward pass and without building a tree. The constructor runs the scan, which stores the tags
 * as offsets into m_html; the query methods later cut the tags out by those offsets, so the text
 * must not change in between. The queries return new values and leave the stored text alone.
 * Without such an element they answer false or the unchanged text.
 */
#include "HtmlBodyElements.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QString kBody = QStringLiteral("body");

// These elements have no end tag. If scan() put a "br" on its open list, nothing would take it
// off, and the siblings after it would look nested. The name must already be lower case.
bool isVoidElement(const QString& name)
{
    static const QSet<QString> names{
        QStringLiteral("area"),  QStringLiteral("base"),  QStringLiteral("br"),
        QStringLiteral("col"),   QStringLiteral("embed"), QStringLiteral("hr"),
        QStringLiteral("img"),   QStringLiteral("input"), QStringLiteral("link"),
        QStringLiteral("meta"),  QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr")};
    return names.contains(name);
}

// The lower-case name of a tag whose name starts at `from`; empty for "<!", "<?" or a "<" in
// text.
QString tagName(const QString& html, qsizetype from)
{
    qsizetype end = from;
    while (end < html.size() &&
           (html.at(end).isLetterOrNumber() || html.at(end) == u'-' || html.at(end) == u':'))
        ++end;
    // The length test comes first because `from` may equal the size of the text, where at() would
    // be out of range. Text such as "<3" gives an empty name, as a name must start with a letter.
    if (end == from || !html.at(from).isLetter())
        return {};
    return html.mid(from, end - from).toLower();
}

// The position after the ">" that ends the tag starting at `from`, quoted values passed over;
// -1 when the tag never ends.
qsizetype tagEnd(const QString& html, qsizetype from)
{
    QChar quote;
    // The last character that was not a blank. A quote opens a value only after "=", even with
    // blanks between, so a stray apostrophe in a tag does not hide its ">". In <a title="x>y"> the
    // first ">" is passed over.
    QChar previous;
    for (qsizetype i = from + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if ((c == u'"' || c == u'\'') && previous == u'=') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
        if (!c.isSpace())
            previous = c;
    }
    return -1;
}

struct Attribute
{
    // The blank is part of the range because quotedAttribute() writes its own leading blank, so a
    // replacement neither doubles nor loses it. A begin of -1 means not found.
    qsizetype begin = -1; // of the blank before the name, within the tag
    qsizetype end = -1;
    QString value;
};

Attribute findAttribute(const QString& tag, const QString& name)
{
    // At most one of the last three groups takes part in a match and the others are empty, so
    // joining them gives the value. Quoted values are consumed whole, so "class=" inside another
    // attribute's value is not mistaken for an attribute.
    static const QRegularExpression attributes(
        QStringLiteral(R"re(\s+([^\s"'>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    auto matches = attributes.globalMatch(tag, 1 + tagName(tag, 1).size());
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.captured(1).compare(name, Qt::CaseInsensitive) == 0)
            return {match.capturedStart(), match.capturedEnd(),
                    match.captured(2) + match.captured(3) + match.captured(4)};
    }
    return {};
}

QString quotedAttribute(const QString& name, const QString& value)
{
    // A value read from a single-quoted attribute may hold double quotes, as in
    // style='font-family:"A"', and must go back in single quotes.
    const QChar quote = value.contains(u'"') ? u'\'' : u'"';
    return QLatin1Char(' ') + name + QLatin1Char('=') + quote + value + quote;
}

} // namespace

HtmlBodyElements::HtmlBodyElements(const QString& html) : m_html(html)
{
    scan();
}

void HtmlBodyElements::scan()
{
    bool inBody = false;
    QStringList open; // the elements open inside the body, outermost first
    qsizetype position = 0;
    while ((position = m_html.indexOf(u'<', position)) >= 0) {
        if (m_html.mid(position, 4) == QLatin1String("<!--")) {
            const qsizetype close = m_html.indexOf(QLatin1String("-->"), position + 4);
            // An unclosed comment swallows the rest of the text; the tags found so far stand.
            if (close < 0)
                return;
            position = close + 3;
            continue;
        }
        const bool closing = position + 1 < m_html.size() && m_html.at(position + 1) == u'/';
        const QString name = tagName(m_html, position + (closing ? 2 : 1));
        const qsizetype end = tagEnd(m_html, position);
        if (end < 0)
            return;
        if (name.isEmpty()) {
            // A declaration or instruction ("<!doctype", "<?xml") ends at its ">"; a "<" in
            // text is only a character.
            const QChar next = position + 1 < m_html.size() ? m_html.at(position + 1) : QChar();
            position = next == u'!' || next == u'?' ? end : position + 1;
            continue;
        }
        if (closing) {
            if (name == kBody && inBody)
                return;
            // Also drops inner elements left unclosed: with div, p, b open, "</div>" empties the
            // list. An end tag that matches nothing open is ignored.
            if (const qsizetype at = open.lastIndexOf(name); at >= 0)
                open.resize(at);
        } else if (name == kBody) {
            inBody = true;
            open.clear();
        } else if (inBody) {
            // An empty list means the tag is a direct child of the body. The first such tag is
            // kept and the last is overwritten each time, so a single child is both.
            if (open.isEmpty()) {
                if (m_first.begin < 0)
                    m_first = {position, end};
                m_last = {position, end};
            }
            // Script text such as "a<b" would otherwise be read as a tag. The element is not added
            // to the list, as its content is skipped at once.
            if (name == QLatin1String("script") || name == QLatin1String("style")) {
                position = end;
                skipRawText(position, name);
                continue;
            }
            // The character before the ">" is at end - 2; a "/" there marks a tag that closes
            // itself.
            if (!isVoidElement(name) && m_html.at(end - 2) != u'/')
                open.append(name);
        }
        position = end;
    }
}

// Moves past the content of a script or style element, to its end tag.
void HtmlBodyElements::skipRawText(qsizetype& position, const QString& name) const
{
    const qsizetype close =
        m_html.indexOf(QLatin1String("</") + name, position, Qt::CaseInsensitive);
    // With no end tag the position becomes the text's size, which ends the loop in scan().
    position = close < 0 ? m_html.size() : close;
}

QString HtmlBodyElements::tagText(const StartTag& tag) const
{
    return m_html.mid(tag.begin, tag.end - tag.begin);
}

bool HtmlBodyElements::lastHasClass(const QString& className) const
{
    if (isEmpty())
        return false;
    // The value is split at blanks so that only whole names match: "note last" has the class
    // "last" but not "las". Case matters.
    const QString classes = findAttribute(tagText(m_last), QStringLiteral("class")).value;
    return classes.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
        .contains(className);
}

QString HtmlBodyElements::withFirstBackground(const QString& colour) const
{
    if (isEmpty())
        return m_html;
    QString tag = tagText(m_first);
    const QString background = QStringLiteral("background-color:") + colour;
    const Attribute style = findAttribute(tag, QStringLiteral("style"));
    if (style.begin < 0) {
        tag.insert(1 + tagName(tag, 1).size(),
                   quotedAttribute(QStringLiteral("style"), background));
    } else {
        // Trailing semicolons go first so that one separator is enough: "margin:0;" with red
        // becomes "margin:0; background-color:red". Coming last, the new colour overrides an
        // earlier ordinary background-color in the same attribute.
        QString value = style.value.trimmed();
        while (value.endsWith(u';'))
            value.chop(1);
        value += (value.isEmpty() ? QString() : QStringLiteral("; ")) + background;
        tag.replace(style.begin, style.end - style.begin,
                    quotedAttribute(QStringLiteral("style"), value));
    }
    // The replacement is made in a copy, so the stored offsets stay valid and a second call starts
    // again from the original text.
    return QString(m_html).replace(m_first.begin, m_first.end - m_first.begin, tag);
}
