#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>

// Reading, writing and walking the (X)HTML that templates, documents and label pages are made
// of. Pages are parsed as XML; the HTML habits that are not well-formed XML (named entities
// such as "&nbsp;", "<br>" without a slash, a bare "&") are mended first.
namespace Documents::Markup {

// The attribute that makes an element a bookmark, and the one that tells which inserted
// block a bookmark came with.
inline QString bookmarkAttribute()
{
    return QStringLiteral("data-bm");
}
inline QString blockAttribute()
{
    return QStringLiteral("data-block");
}

bool parseDocument(const QString& html, QDomDocument& document, QString* error = nullptr);
// Parses a piece of markup into a fragment owned by `owner`; false when it cannot be read.
bool parseFragment(const QString& html, QDomDocument& owner, QDomDocumentFragment& fragment);

QString innerHtml(const QDomElement& element);
// Replaces the element's content; leaves it as it was and answers false when the markup
// cannot be read.
bool setInnerHtml(QDomElement& element, const QString& html);
// Replaces the element's content by text; line breaks become <br/>.
void setText(QDomElement& element, const QString& text);
// Replaces the element's content by the given nodes (a fragment or a single node).
void replaceContent(QDomElement& element, const QDomNode& content);

// Markup that both HTML and XML readers accept: "<br />", "<span></span>", raw style text.
QString outerHtml(const QDomNode& node);
QString documentHtml(const QDomDocument& document);

// The text a reader sees: blocks and <br> end lines, table cells are separated by tabs,
// runs of white space collapse, head, styles and scripts are left out.
QString plainText(const QDomNode& node);

// Every element below `root` in document order (not `root` itself).
QList<QDomElement> descendants(const QDomNode& root);
QDomElement firstElement(const QDomNode& root, const QString& tagName);
bool isVoidElement(const QString& tagName);
bool isBlockElement(const QString& tagName);
bool containsBlockElement(const QDomNode& node);

} // namespace Documents::Markup
