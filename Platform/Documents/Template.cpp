/*
 * Reads an HTML page from disk into a DOM and hands out deep copies of its head, body and named
 * sections, so that the stored page stays as it was loaded. Loading runs in a set order: parse,
 * turn "{{Name}}" text into bookmark spans, replace linked style sheets by their text, then pass
 * the root and its folder to the picture store. The lookups search the page anew on every call and
 * import what they find into the caller's document, since a QDom node belongs to the document that
 * made it.
 */
#include "Template.h"

#include "Markup.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <functional>

namespace Documents {

namespace {

// Limit in bytes for the template and for each style sheet it links to; a file of exactly this
// size is still read.
constexpr qint64 LargestTemplate = 32 * 1024 * 1024;

// Imports each child deeply instead of moving it, so `from` keeps its children and the walk over
// its siblings stays valid.
QDomDocumentFragment copyChildren(const QDomNode& from, QDomDocument& owner,
                                  bool skipSections = false)
{
    QDomDocumentFragment fragment = owner.createDocumentFragment();
    for (QDomNode child = from.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Looks at direct children only and skips them with or without an id; a template element
        // nested deeper is copied along with its parent.
        if (skipSections && child.isElement() &&
            child.toElement().tagName().compare(u"template", Qt::CaseInsensitive) == 0)
            continue;
        fragment.appendChild(owner.importNode(child, true));
    }
    return fragment;
}

// The elements returned are handles to the page's own nodes, so callers must copy them before
// giving them to another document.
QList<QDomElement> sectionElements(const QDomDocument& page)
{
    QList<QDomElement> sections;
    for (const QDomElement& element : Markup::descendants(page.documentElement())) {
        if (element.tagName().compare(u"template", Qt::CaseInsensitive) == 0 &&
            !element.attribute(QStringLiteral("id")).isEmpty())
            sections.append(element);
    }
    return sections;
}

// Gives a null string for whatever cannot be taken in, which tells takeInStyleSheets to leave the
// link alone.
QString readStyleSheet(const QString& address, const QString& baseFolder)
{
    const QUrl url(address);
    QString path;
    // A drive letter parses as a one-letter scheme, so "C:/a.css" is still treated as a path. An
    // "https" address matches neither branch, leaves `path` empty and is turned away by the ".css"
    // test.
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme().size() <= 1 && !baseFolder.isEmpty())
        path = QDir(baseFolder).filePath(Platform::Paths::toInternal(address));
    if (!path.endsWith(u".css", Qt::CaseInsensitive))
        return {};
    QFile file(path);
    if (file.size() > LargestTemplate || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Returns null on failure and fills `error` if one was given; on success `error` is not touched.
std::shared_ptr<const Template> Template::load(const QString& path, QString* error)
{
    const QString internalPath = Platform::Paths::toInternal(path);
    QFile file(internalPath);
    // QFile reports size 0 for a missing file, so it passes the size test and is caught by open().
    if (internalPath.isEmpty() || file.size() > LargestTemplate ||
        !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The template %1 cannot be read.").arg(path);
        return nullptr;
    }
    auto loaded = std::make_shared<Template>();
    loaded->m_path = internalPath;
    QString parseError;
    if (!Markup::parseDocument(QString::fromUtf8(file.readAll()), loaded->m_page, &parseError) ||
        loaded->m_page.documentElement().tagName().compare(u"html", Qt::CaseInsensitive) != 0) {
        if (error)
            *error = QStringLiteral("The template %1 is not a page: %2").arg(path, parseError);
        return nullptr;
    }
    const QString folder = QFileInfo(internalPath).absolutePath();
    // `root` shares its nodes with m_page, so the changes below alter the page itself. They must
    // be finished here, because callers receive the template as const.
    const QDomElement root = loaded->m_page.documentElement();
    convertPlaceholders(root);
    takeInStyleSheets(Markup::firstElement(root, QStringLiteral("head")), folder);
    loaded->m_pictures.adopt(root, folder);
    return loaded;
}

QStringList Template::sectionNames() const
{
    QStringList names;
    for (const QDomElement& section : sectionElements(m_page))
        names.append(section.attribute(QStringLiteral("id")));
    return names;
}

bool Template::hasSection(const QString& name) const
{
    return !findSection(name).isNull();
}

QDomElement Template::head(QDomDocument& owner) const
{
    const QDomElement head = Markup::firstElement(m_page.documentElement(), QStringLiteral("head"));
    if (head.isNull())
        return owner.createElement(QStringLiteral("head"));
    return owner.importNode(head, true).toElement();
}

// A page without a body gives an empty fragment, not a null one.
QDomDocumentFragment Template::body(QDomDocument& owner) const
{
    const QDomElement body = Markup::firstElement(m_page.documentElement(), QStringLiteral("body"));
    if (body.isNull())
        return owner.createDocumentFragment();
    return copyChildren(body, owner, true);
}

// A null fragment means there is no such section; a section without content gives an empty
// fragment that is not null.
QDomDocumentFragment Template::section(const QString& name, QDomDocument& owner) const
{
    const QDomElement section = findSection(name);
    if (section.isNull())
        return {};
    return copyChildren(section, owner);
}

// When ids repeat, the first match in the list wins.
QDomElement Template::findSection(const QString& name) const
{
    if (name.isEmpty())
        return {};
    for (const QDomElement& section : sectionElements(m_page)) {
        if (section.attribute(QStringLiteral("id")).compare(name, Qt::CaseInsensitive) == 0)
            return section;
    }
    return {};
}

void Template::convertPlaceholders(const QDomElement& root)
{
    static const QRegularExpression placeholder(
        QStringLiteral("\\{\\{\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\}\\}"));
    // The text nodes are gathered before any is replaced, since replacing one during the walk
    // would cut it off from its next sibling.
    QList<QDomNode> texts;
    std::function<void(const QDomNode&)> collect = [&](const QDomNode& node) {
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            // QDom counts CDATA sections as text too, so they are excluded explicitly and keep
            // their braces.
            if (child.isText() && !child.isCDATASection())
                texts.append(child);
            else if (child.isElement())
                collect(child);
        }
    };
    collect(root);
    QDomDocument owner = root.ownerDocument();
    for (QDomNode text : texts) {
        const QString value = text.nodeValue();
        if (!value.contains(QStringLiteral("{{")))
            continue;
        QDomDocumentFragment replacement = owner.createDocumentFragment();
        // `copied` is the end of the text already carried over. In "Dear {{Name}}, hi" the match
        // spans 5 to 13: "Dear " is copied, the span follows, and ", hi" is added after the loop.
        qsizetype copied = 0;
        for (auto match = placeholder.globalMatch(value); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            if (found.capturedStart() > copied)
                replacement.appendChild(
                    owner.createTextNode(value.mid(copied, found.capturedStart() - copied)));
            QDomElement bookmark = owner.createElement(QStringLiteral("span"));
            bookmark.setAttribute(Markup::bookmarkAttribute(), found.captured(1));
            replacement.appendChild(bookmark);
            copied = found.capturedEnd();
        }
        // A match is at least five characters long, so 0 here means that nothing matched and the
        // node can stay.
        if (copied == 0)
            continue;
        if (copied < value.size())
            replacement.appendChild(owner.createTextNode(value.mid(copied)));
        text.parentNode().replaceChild(replacement, text);
    }
}

void Template::takeInStyleSheets(const QDomElement& head, const QString& baseFolder)
{
    if (head.isNull())
        return;
    QDomDocument owner = head.ownerDocument();
    for (QDomElement link : Markup::descendants(head)) {
        if (link.tagName().compare(u"link", Qt::CaseInsensitive) != 0 ||
            link.attribute(QStringLiteral("rel")).compare(u"stylesheet", Qt::CaseInsensitive) != 0)
            continue;
        const QString css = readStyleSheet(link.attribute(QStringLiteral("href")), baseFolder);
        if (css.isNull())
            continue;
        // The style element takes the link's exact place, which keeps the order in which the rules
        // override each other.
        QDomElement style = owner.createElement(QStringLiteral("style"));
        style.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
        style.appendChild(owner.createTextNode(css));
        link.parentNode().replaceChild(style, link);
    }
}

} // namespace Documents
