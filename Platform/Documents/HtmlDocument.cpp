/*
 * Keeps a page as one parsed tree that every query walks afresh. Text enters through `setHtml`,
 * which `load` and the constructor use too, and leaves through `toHtml`, which `save` writes as
 * UTF-8. The elements handed out point at the tree's own nodes, so a change made through them
 * shows in the next query and in the saved page.
 */
#include "HtmlDocument.h"

#include "Markup.h"
#include "Paths.h"

#include <QFile>
#include <QSaveFile>

namespace Documents {

namespace {

constexpr qint64 LargestHtmlPage = 32 * 1024 * 1024;

bool hasTagName(const QDomElement& element, const QString& tagName)
{
    return element.tagName().compare(tagName, Qt::CaseInsensitive) == 0;
}

} // namespace

HtmlDocument::HtmlDocument()
{
    setHtml(QStringLiteral("<html><head></head><body></body></html>"));
}

bool HtmlDocument::load(const QString& path)
{
    const QString internalPath = Platform::Paths::toInternal(path);
    QFile file(internalPath);
    // A page of exactly the limit still loads; a larger one is refused before any of it is read.
    if (internalPath.isEmpty() || file.size() > LargestHtmlPage ||
        !file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The page %1 cannot be read.").arg(path);
        return false;
    }
    if (!setHtml(QString::fromUtf8(file.readAll())))
        return false;
    // Set after `setHtml`, which clears the path because new text belongs to no file.
    m_path = internalPath;
    return true;
}

bool HtmlDocument::setHtml(const QString& html)
{
    // Parsing goes into a separate tree, so unreadable markup leaves the current page and path in
    // place and changes only the error text.
    QDomDocument page;
    QString error;
    if (!Markup::parseDocument(html, page, &error)) {
        m_error = error;
        return false;
    }
    m_page = page;
    m_path.clear();
    m_error.clear();
    return true;
}

QList<HtmlElement> HtmlDocument::all() const
{
    QList<HtmlElement> elements;
    if (m_page.documentElement().isNull())
        return elements;
    elements.append(HtmlElement(m_page.documentElement()));
    for (const QDomElement& element : Markup::descendants(m_page.documentElement()))
        elements.append(HtmlElement(element));
    return elements;
}

HtmlElement HtmlDocument::elementById(const QString& id) const
{
    // Elements without an id answer an empty string, so an empty search would otherwise match the
    // first of them.
    if (id.isEmpty())
        return {};
    for (const HtmlElement& element : all()) {
        if (element.id() == id)
            return element;
    }
    return {};
}

QList<HtmlElement> HtmlDocument::elementsByTagName(const QString& tagName) const
{
    QList<HtmlElement> elements;
    for (const HtmlElement& element : all()) {
        if (element.tagName().compare(tagName, Qt::CaseInsensitive) == 0)
            elements.append(element);
    }
    return elements;
}

HtmlElement HtmlDocument::documentElement() const
{
    return HtmlElement(m_page.documentElement());
}

HtmlElement HtmlDocument::body() const
{
    return HtmlElement(Markup::firstElement(m_page, QStringLiteral("body")));
}

QString HtmlDocument::title() const
{
    return Markup::firstElement(m_page, QStringLiteral("title")).text().simplified();
}

QList<QDomElement> HtmlDocument::styleSheets() const
{
    QList<QDomElement> sheets;
    // Starts at the document rather than its root element, so the root is examined too.
    for (const QDomElement& element : Markup::descendants(m_page)) {
        // The whole `rel` value must match: "StyleSheet" counts, "alternate stylesheet" does not.
        const bool linked =
            hasTagName(element, QStringLiteral("link")) &&
            element.attribute(QStringLiteral("rel")).compare(u"stylesheet", Qt::CaseInsensitive) ==
                0;
        if (linked || hasTagName(element, QStringLiteral("style")))
            sheets.append(element);
    }
    return sheets;
}

bool HtmlDocument::setStyleSheetAddress(int index, const QString& address)
{
    const QList<QDomElement> sheets = styleSheets();
    // Style blocks take up an index: with link, style, link, index 1 is refused and index 2 is the
    // second link.
    if (index < 0 || index >= sheets.size() || !hasTagName(sheets[index], QStringLiteral("link")))
        return false;
    // The copy refers to the same node, so setting the attribute changes the page.
    QDomElement sheet = sheets[index];
    sheet.setAttribute(QStringLiteral("href"), address);
    return true;
}

QString HtmlDocument::styleSheetAddress(int index) const
{
    const QList<QDomElement> sheets = styleSheets();
    if (index < 0 || index >= sheets.size())
        return {};
    return sheets[index].attribute(QStringLiteral("href"));
}

QString HtmlDocument::toHtml() const
{
    return Markup::documentHtml(m_page);
}

bool HtmlDocument::save(const QString& path) const
{
    QSaveFile file(Platform::Paths::toInternal(path));
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    // Nothing reaches the target file until `commit`.
    if (file.write(toHtml().toUtf8()) < 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Documents
