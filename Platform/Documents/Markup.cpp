/*
 * Turns loosely written HTML into an XML tree and back. Reading first rewrites the text into
 * well-formed XML, marks the white space between tags, runs the XML reader and then takes the
 * marks out again; fragments follow the same path inside a temporary root. Writing is a recursion
 * over the nodes that escapes text except in style and script elements. A separate walk collects
 * the plain text. The editing functions build their new content first and then swap it into the
 * element, in the tree the element belongs to.
 */
#include "Markup.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace Documents::Markup {

namespace {

// XML allows one root element only, while a fragment may be bare text or several elements side by
// side, so `parseFragment` wraps it in this tag.
const QString FragmentRoot = QStringLiteral("pantrio-fragment");

const QHash<QString, int>& namedEntities()
{
    static const QHash<QString, int> entities = [] {
        // HTML's names for the Latin-1 characters 160 to 255, in code order.
        static const char* const latin1[] = {
            "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
            "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
            "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
            "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
            "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
            "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
            "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
            "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
            "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
            "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
            "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
            "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
        QHash<QString, int> table;
        // The position gives the code, so the order of the names matters: "nbsp" at 0 becomes 160,
        // "eacute" at 73 becomes 233 and "yuml" at 95 becomes 255. A name added or removed in the
        // middle would shift all that follow.
        for (int index = 0; index < 96; ++index)
            table.insert(QString::fromLatin1(latin1[index]), 160 + index);
        const std::pair<const char*, int> others[] = {
            {"OElig", 338},   {"oelig", 339},   {"Scaron", 352},  {"scaron", 353},
            {"Yuml", 376},    {"fnof", 402},    {"circ", 710},    {"tilde", 732},
            {"ensp", 8194},   {"emsp", 8195},   {"thinsp", 8201}, {"zwnj", 8204},
            {"zwj", 8205},    {"ndash", 8211},  {"mdash", 8212},  {"lsquo", 8216},
            {"rsquo", 8217},  {"sbquo", 8218},  {"ldquo", 8220},  {"rdquo", 8221},
            {"bdquo", 8222},  {"dagger", 8224}, {"Dagger", 8225}, {"bull", 8226},
            {"hellip", 8230}, {"permil", 8240}, {"prime", 8242},  {"Prime", 8243},
            {"lsaquo", 8249}, {"rsaquo", 8250}, {"frasl", 8260},  {"euro", 8364},
            {"trade", 8482},  {"larr", 8592},   {"rarr", 8594},   {"minus", 8722},
            {"asymp", 8776},  {"ne", 8800},     {"le", 8804},     {"ge", 8805}};
        for (const auto& [name, code] : others)
            table.insert(QString::fromLatin1(name), code);
        return table;
    }();
    return entities;
}

// HTML habits that XML does not accept, turned into their XML spelling.
QString makeWellFormed(const QString& html)
{
    static const QRegularExpression namedEntity(QStringLiteral("&([A-Za-z][A-Za-z0-9]*);"));
    // The XML reader knows these names itself, so they stay as written. The comparison is exact.
    static const QSet<QString> xmlEntities = {QStringLiteral("amp"), QStringLiteral("lt"),
                                              QStringLiteral("gt"), QStringLiteral("quot"),
                                              QStringLiteral("apos")};
    QString text;
    text.reserve(html.size());
    // Everything before this position is already in `text`. A skipped XML entity does not move it,
    // so the entity is copied with the next stretch: in "a&amp;b&nbsp;c" the first copy is
    // "a&amp;b", then comes "&#160;", and the tail adds "c".
    qsizetype copied = 0;
    for (auto match = namedEntity.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString name = found.captured(1);
        if (xmlEntities.contains(name))
            continue;
        text += QStringView(html).mid(copied, found.capturedStart() - copied);
        // Numeric references need no declaration in XML: "&eacute;" becomes "&#233;", while an
        // unknown "&foo;" becomes "&amp;foo;".
        const auto code = namedEntities().constFind(name);
        // An unknown name shows as written, as browsers show it.
        text += code != namedEntities().constEnd() ? QStringLiteral("&#%1;").arg(*code)
                                                   : QStringLiteral("&amp;") + name + u';';
        copied = found.capturedEnd();
    }
    text += QStringView(html).mid(copied);

    // White space or the closing bracket must follow the name, so "<colgroup>" is not taken for
    // "<col>". The look-behind leaves tags alone that are already closed with a slash.
    static const QRegularExpression voidElement(
        QStringLiteral("<(area|base|br|col|embed|hr|img|input|link|meta|param|source|track|wbr)"
                       "(\\s[^<>]*?)?\\s*(?<!/)>"),
        QRegularExpression::CaseInsensitiveOption);
    // "<br>" becomes "<br/>", and <img src="a.png" > loses the space before its bracket and
    // becomes <img src="a.png"/>.
    text.replace(voidElement, QStringLiteral("<\\1\\2/>"));
    // Finds ampersands that start no reference, as in "Salt & pepper" or "?a=1&b=2". It can let
    // any name with a semicolon through because the loop above has already rewritten all but XML's
    // own.
    static const QRegularExpression bareAmpersand(
        QStringLiteral("&(?!#[0-9]+;|#[xX][0-9a-fA-F]+;|[A-Za-z][A-Za-z0-9]*;)"));
    text.replace(bareAmpersand, QStringLiteral("&amp;"));
    // A bracket that cannot open a tag, comment, declaration or instruction is text: "x < 5"
    // becomes "x &lt; 5".
    static const QRegularExpression bareLessThan(QStringLiteral("<(?![A-Za-z/!?])"));
    text.replace(bareLessThan, QStringLiteral("&lt;"));
    return text;
}

// The XML reader drops text that is only white space, yet in HTML the space in
// "<b>Fat</b> <span>" separates words. A marker keeps such text alive through the reader.
constexpr QChar SpaceMarker(0xE000);

QString keepSpaceBetweenTags(const QString& text)
{
    static const QRegularExpression spaceBetweenTags(QStringLiteral(">([ \\t\\r\\n]+)<"));
    static const QRegularExpression firstStartTag(QStringLiteral("<[A-Za-z]"));
    // Only inside the root element: nothing but markup may stand around it.
    const qsizetype start = text.indexOf(firstStartTag);
    const qsizetype end = text.lastIndexOf(QStringLiteral("</"));
    // Without a start tag followed later by an end tag, as in "<br/>", there is no inside to mark.
    if (start < 0 || end <= start)
        return text;
    QString inside = text.mid(start, end - start);
    // "</b> <span>" gets the marker before its space, so the reader no longer sees white space
    // alone. The original white space is kept behind the marker.
    inside.replace(spaceBetweenTags, QStringLiteral(">") + SpaceMarker + QStringLiteral("\\1<"));
    return text.left(start) + inside + text.mid(end);
}

// Undoes `keepSpaceBetweenTags` once the tree exists. Without it the markers would show up in the
// plain text and in saved pages.
void restoreSpaceBetweenTags(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() && child.nodeValue().startsWith(SpaceMarker))
            child.setNodeValue(child.nodeValue().mid(1));
        else if (child.isElement())
            restoreSpaceBetweenTags(child);
    }
}

QString escapeText(const QString& text)
{
    QString escaped = text;
    // The ampersand goes first; done later, it would turn a fresh "&lt;" into "&amp;lt;".
    escaped.replace(u'&', QStringLiteral("&amp;"));
    escaped.replace(u'<', QStringLiteral("&lt;"));
    escaped.replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

QString escapeAttribute(const QString& text)
{
    QString escaped = escapeText(text);
    // `writeElement` puts values between double quotes, so a quote inside one would end it early.
    escaped.replace(u'"', QStringLiteral("&quot;"));
    return escaped;
}

// HTML does not decode entities inside these elements, so a style rule such as "ul > li" must be
// written as it is and not as "ul &gt; li".
bool isRawTextElement(const QString& tagName)
{
    return tagName.compare(u"style", Qt::CaseInsensitive) == 0 ||
           tagName.compare(u"script", Qt::CaseInsensitive) == 0;
}

void writeNode(const QDomNode& node, QString& out, bool rawText);

void writeChildren(const QDomNode& node, QString& out, bool rawText)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        writeNode(child, out, rawText);
}

void writeElement(const QDomElement& element, QString& out)
{
    const QString tag = element.tagName();
    out += u'<' + tag;
    // The object model keeps no order of attributes: sorted, the output is the same each time.
    const QDomNamedNodeMap attributes = element.attributes();
    QList<QDomAttr> sorted;
    for (int index = 0; index < attributes.count(); ++index)
        sorted.append(attributes.item(index).toAttr());
    // Attribute names are unique within an element, so sorting by name settles the order
    // completely. The comparison is by character code, which puts capitals before small letters.
    std::sort(sorted.begin(), sorted.end(), [](const QDomAttr& left, const QDomAttr& right) {
        return left.name() < right.name();
    });
    for (const QDomAttr& attribute : sorted) {
        out += u' ' + attribute.name() + QStringLiteral("=\"") +
               escapeAttribute(attribute.value()) + u'"';
    }
    // Void elements have no end tag in HTML; children the tree may hold for them are not written.
    if (isVoidElement(tag)) {
        out += QStringLiteral(" />");
        return;
    }
    // Empty elements get a start and an end tag as well. HTML reads "<div/>" as an open tag, which
    // would swallow what follows.
    out += u'>';
    // Whether text is raw is decided afresh for each element by its own tag.
    writeChildren(element, out, isRawTextElement(tag));
    out += QStringLiteral("</") + tag + u'>';
}

// Node kinds without a branch here, such as processing instructions and document types, leave
// nothing in the output.
void writeNode(const QDomNode& node, QString& out, bool rawText)
{
    if (node.isElement())
        writeElement(node.toElement(), out);
    else if (node.isText()) // CDATA sections are text nodes too
        out += rawText ? node.nodeValue() : escapeText(node.nodeValue());
    else if (node.isComment())
        out += QStringLiteral("<!--") + node.nodeValue() + QStringLiteral("-->");
    else if (node.isDocumentFragment() || node.isDocument())
        writeChildren(node, out, rawText);
}

bool isSkippedForText(const QString& tagName)
{
    static const QSet<QString> skipped = {QStringLiteral("head"), QStringLiteral("style"),
                                          QStringLiteral("script"), QStringLiteral("title"),
                                          QStringLiteral("template")};
    return skipped.contains(tagName.toLower());
}

// Collects what a reader sees, with HTML's white-space rules.
class PlainTextWriter
{
public:
    // Walks the tree in document order. Nodes that are neither text nor elements only pass on to
    // their children, so documents and fragments are read through and comments add nothing.
    void write(const QDomNode& node)
    {
        if (node.isText()) {
            writeText(node.nodeValue());
            return;
        }
        if (!node.isElement()) {
            writeChildrenOf(node);
            return;
        }
        const QString tag = node.toElement().tagName().toLower();
        if (isSkippedForText(tag))
            return;
        if (tag == u"br") {
            endLine(true);
            return;
        }
        if (tag == u"td" || tag == u"th") {
            // A tab separates cells, so none stands before the first of a row: cells "a" and "b"
            // give "a", a tab, "b".
            if (!node.previousSiblingElement().isNull())
                m_text += u'\t';
            m_pendingSpace = false;
        }
        // The line is ended before and after a block, but `endLine` adds no second break to an
        // ended line. A paragraph "a" inside a div therefore gives one break, not two, and an
        // empty paragraph adds no line of its own.
        const bool block = isBlockElement(tag);
        if (block)
            endLine(false);
        writeChildrenOf(node);
        if (block)
            endLine(false);
    }

    QString result() const
    {
        QString text = m_text;
        // The last block always leaves its line ended; those breaks, and any from a closing <br>,
        // are taken off so that a single paragraph reads as plain words.
        while (text.endsWith(u'\n'))
            text.chop(1);
        return text;
    }

private:
    void writeChildrenOf(const QDomNode& node)
    {
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            write(child);
    }

    // A run of white space is only remembered and becomes one space when a visible character
    // follows. The memory outlasts the text node, so "<b>Fat</b> <span>free" gives "Fat free".
    // No-break spaces are not in the list and are kept as characters.
    void writeText(const QString& text)
    {
        for (const QChar character : text) {
            if (character == u' ' || character == u'\n' || character == u'\t' ||
                character == u'\r') {
                m_pendingSpace = true;
                continue;
            }
            // No space is written at the start of the text, of a line or of a table cell.
            if (m_pendingSpace && !m_text.isEmpty() && !m_text.endsWith(u'\n') &&
                !m_text.endsWith(u'\t'))
                m_text += u' ';
            m_pendingSpace = false;
            m_text += character;
        }
    }

    // A block ends the line unless it is already ended; <br> always starts a new one.
    void endLine(bool always)
    {
        m_pendingSpace = false;
        if (always || (!m_text.isEmpty() && !m_text.endsWith(u'\n')))
            m_text += u'\n';
    }

    QString m_text;
    // White space has been read since the last visible character but not written yet.
    bool m_pendingSpace = false;
};

void collectDescendants(const QDomNode& root, QList<QDomElement>& elements)
{
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // A parent goes in before its children, which gives document order. The root itself is not
        // listed.
        elements.append(child);
        collectDescendants(child, elements);
    }
}

} // namespace

bool parseDocument(const QString& html, QDomDocument& document, QString* error)
{
    QString message;
    int line = 0;
    int column = 0;
    // The order counts: the space marking needs the finished tags, and the markers come out only
    // after the reader has run. Namespace processing is off, so a tag with a prefix keeps its full
    // name.
    if (document.setContent(keepSpaceBetweenTags(makeWellFormed(html)), false, &message, &line,
                            &column)) {
        restoreSpaceBetweenTags(document);
        return true;
    }
    if (error)
        *error = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
    return false;
}

bool parseFragment(const QString& html, QDomDocument& owner, QDomDocumentFragment& fragment)
{
    QDomDocument parsed;
    const QString wrapped =
        u'<' + FragmentRoot + u'>' + html + QStringLiteral("</") + FragmentRoot + u'>';
    if (!parseDocument(wrapped, parsed))
        return false;
    fragment = owner.createDocumentFragment();
    const QDomElement root = parsed.documentElement();
    // The nodes are copied into the owner's document, children included. The parsed tree stays
    // intact meanwhile, so stepping to the next sibling works. Empty HTML gives an empty fragment.
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling())
        fragment.appendChild(owner.importNode(child, true));
    return true;
}

QString innerHtml(const QDomElement& element)
{
    QString out;
    writeChildren(element, out, isRawTextElement(element.tagName()));
    return out;
}

bool setInnerHtml(QDomElement& element, const QString& html)
{
    QDomDocument owner = element.ownerDocument();
    QDomDocumentFragment fragment;
    // The markup is read before anything is removed, so the element keeps its content when this
    // fails.
    if (!parseFragment(html, owner, fragment))
        return false;
    replaceContent(element, fragment);
    return true;
}

// The text goes in as text nodes, so tags typed in it are shown and not interpreted. Line breaks
// become <br> elements, and empty text empties the element.
void setText(QDomElement& element, const QString& text)
{
    QDomDocument owner = element.ownerDocument();
    QDomDocumentFragment fragment = owner.createDocumentFragment();
    QString lines = text;
    // The pair must be replaced before the single carriage return, or each Windows line end would
    // count as two breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    const QStringList parts = lines.split(u'\n');
    for (qsizetype index = 0; index < parts.size(); ++index) {
        if (index > 0)
            fragment.appendChild(owner.createElement(QStringLiteral("br")));
        // An empty line needs only its <br>: "a", two line breaks, "b" become "a", <br>, <br>,
        // "b".
        if (!parts[index].isEmpty())
            fragment.appendChild(owner.createTextNode(parts[index]));
    }
    replaceContent(element, fragment);
}

void replaceContent(QDomElement& element, const QDomNode& content)
{
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    // Appending a fragment moves its children into the element and leaves the fragment empty, so
    // it cannot be inserted a second time.
    element.appendChild(content);
}

QString outerHtml(const QDomNode& node)
{
    QString out;
    writeNode(node, out, false);
    return out;
}

QString documentHtml(const QDomDocument& document)
{
    // The document type is fixed, whatever the source page declared, and only the root element is
    // written: comments standing around it do not return.
    return QStringLiteral("<!DOCTYPE html>\n") + outerHtml(document.documentElement()) + u'\n';
}

QString plainText(const QDomNode& node)
{
    PlainTextWriter writer;
    writer.write(node);
    return writer.result();
}

// The list is complete before the caller sees it, yet its entries are the tree's live nodes, so
// editing through them changes the document.
QList<QDomElement> descendants(const QDomNode& root)
{
    QList<QDomElement> elements;
    collectDescendants(root, elements);
    return elements;
}

// Searches depth first and stops at the first match, the same element that would come first in
// `descendants`. The root is not tested, and a null element means no match.
QDomElement firstElement(const QDomNode& root, const QString& tagName)
{
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName().compare(tagName, Qt::CaseInsensitive) == 0)
            return child;
        const QDomElement below = firstElement(child, tagName);
        if (!below.isNull())
            return below;
    }
    return {};
}

bool isVoidElement(const QString& tagName)
{
    // These are the tags that `makeWellFormed` closes on reading, so the two lists must change
    // together. A tag known only there would be written back with an end tag.
    static const QSet<QString> voidElements = {
        QStringLiteral("area"),  QStringLiteral("base"),  QStringLiteral("br"),
        QStringLiteral("col"),   QStringLiteral("embed"), QStringLiteral("hr"),
        QStringLiteral("img"),   QStringLiteral("input"), QStringLiteral("link"),
        QStringLiteral("meta"),  QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr")};
    return voidElements.contains(tagName.toLower());
}

bool isBlockElement(const QString& tagName)
{
    // Table rows are blocks but cells are not: `PlainTextWriter` ends a line for each row and
    // parts the cells with tabs.
    static const QSet<QString> blocks = {
        QStringLiteral("address"), QStringLiteral("article"), QStringLiteral("blockquote"),
        QStringLiteral("body"),    QStringLiteral("center"),  QStringLiteral("dd"),
        QStringLiteral("div"),     QStringLiteral("dl"),      QStringLiteral("dt"),
        QStringLiteral("footer"),  QStringLiteral("h1"),      QStringLiteral("h2"),
        QStringLiteral("h3"),      QStringLiteral("h4"),      QStringLiteral("h5"),
        QStringLiteral("h6"),      QStringLiteral("header"),  QStringLiteral("hr"),
        QStringLiteral("html"),    QStringLiteral("li"),      QStringLiteral("ol"),
        QStringLiteral("p"),       QStringLiteral("pre"),     QStringLiteral("section"),
        QStringLiteral("table"),   QStringLiteral("tbody"),   QStringLiteral("thead"),
        QStringLiteral("tfoot"),   QStringLiteral("tr"),      QStringLiteral("ul")};
    return blocks.contains(tagName.toLower());
}

// Looks at every depth, so a paragraph inside a span counts; the given node itself is not tested.
bool containsBlockElement(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && isBlockElement(child.toElement().tagName()))
            return true;
        if (containsBlockElement(child))
            return true;
    }
    return false;
}

} // namespace Documents::Markup
