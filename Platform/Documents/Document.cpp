/*
 * Builds an HTML page as a DOM tree, starting from a template or an existing file, and writes it
 * out as HTML, web archive, PDF or print. Content holds the tree, its pictures and the block
 * counter; the Document methods find a bookmark there, prepare a fragment and put it in place.
 * Output works on a copy made by Content::page, so addresses and the header line never enter the
 * tree. Tables of contents are the exception: they are numbered in the tree itself, and this must
 * happen before the page is taken for rendering.
 */
#include "Document.h"

#include "Markup.h"
#include "PageRenderer.h"
#include "Paths.h"
#include "PictureStore.h"
#include "TableOfContents.h"
#include "Template.h"
#include "WebArchive.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <functional>

namespace Documents {

namespace {

// In bytes, so 33,554,432; readPage refuses a file that is larger and accepts one of exactly this
// size.
constexpr qint64 LargestPage = 32 * 1024 * 1024;
const QString ArchivePageLocation = QStringLiteral("file:///document.htm");
const QString ArchiveFolder = QStringLiteral("file:///");
// Written by Content::page and recognised by Document::open; if the two differed, a saved header
// would come back as ordinary content.
const QString HeaderClass = QStringLiteral("page-header");

QString archiveContentId(const QString& pictureName)
{
    // The archive part and the cid: address in the page must carry the same id, so both are formed
    // here.
    return pictureName + QStringLiteral("@pantrio");
}

bool isNamed(const QDomElement& element, const QString& tagName)
{
    return element.tagName().compare(tagName, Qt::CaseInsensitive) == 0;
}

QString bookmarkName(const QDomElement& element)
{
    return element.attribute(Markup::bookmarkAttribute());
}

// Marks the bookmarks that come with an inserted block with the block's number.
void markBlock(const QDomNode& content, int block)
{
    // The loop variable is a handle to the shared node, so setting the attribute changes the tree
    // and not a copy.
    for (QDomElement element : Markup::descendants(content)) {
        if (element.hasAttribute(Markup::bookmarkAttribute()))
            element.setAttribute(Markup::blockAttribute(), block);
    }
}

// A bookmark that is to hold paragraphs or tables becomes a block element itself.
void fitForContent(QDomElement& bookmark, const QDomNode& content)
{
    // A span may not contain block elements in HTML. Only the tag changes; the attributes stay, so
    // the bookmark can still be found by its name.
    if (isNamed(bookmark, QStringLiteral("span")) && Markup::containsBlockElement(content))
        bookmark.setTagName(QStringLiteral("div"));
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed write leaves
// an existing file as it was.
bool writeFile(const QString& path, const std::function<bool(QSaveFile&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Used both for counting pages and for saving, so the numbers are worked out with the same margins
// as the finished PDF.
void setUpPdf(QPdfWriter& writer, const QString& title)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Pantrio"));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

QString readPage(const QString& path, bool* ok)
{
    QFile file(Platform::Paths::toInternal(path));
    *ok = !path.isEmpty() && file.size() <= LargestPage && file.open(QIODevice::ReadOnly);
    // An empty file is readable and gives an empty text, which is why callers must look at ok and
    // not at the text.
    return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The page the document is made of, with the pictures it shows.
class Document::Content
{
public:
    // Head and body exist from the start, so a page read without a head still has a place for
    // styles.
    Content()
    {
        QDomElement html = dom.createElement(QStringLiteral("html"));
        dom.appendChild(html);
        head = dom.createElement(QStringLiteral("head"));
        body = dom.createElement(QStringLiteral("body"));
        html.appendChild(head);
        html.appendChild(body);
    }

    // The new head must already belong to dom. The member is set as well, because the old handle
    // would go on pointing at the detached element.
    void setHead(const QDomElement& newHead)
    {
        dom.documentElement().replaceChild(newHead, head);
        head = newHead;
    }

    QList<QDomElement> bookmarks() const
    {
        QList<QDomElement> found;
        for (const QDomElement& element : Markup::descendants(body)) {
            if (!bookmarkName(element).isEmpty())
                found.append(element);
        }
        return found;
    }

    // The bookmark a name reaches: within a block when one is given, else the one of the
    // latest block (the last in document order among equals).
    QDomElement bookmark(const QString& name, int block = 0) const
    {
        // A bookmark without a block number reads as block 0, and the start value of -1 lets it
        // win when nothing newer exists. For blocks 0, 2, 2, 1 in document order the third element
        // is returned: each of the first three is at least as high as the best so far, the last is
        // not. With a block given, only an exact match counts.
        QDomElement best;
        int bestBlock = -1;
        for (const QDomElement& element : bookmarks()) {
            if (bookmarkName(element).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const int elementBlock = element.attribute(Markup::blockAttribute()).toInt();
            if (block > 0 ? elementBlock == block : elementBlock >= bestBlock) {
                best = element;
                bestBlock = elementBlock;
            }
        }
        return best;
    }

    // Adds the styles of an inserted page to the document's, each text once.
    void takeInStyles(const QDomElement& otherHead)
    {
        QStringList present;
        for (const QDomElement& style : Markup::descendants(head)) {
            if (isNamed(style, QStringLiteral("style")))
                present.append(Markup::innerHtml(style));
        }
        for (const QDomElement& style : Markup::descendants(otherHead)) {
            if (!isNamed(style, QStringLiteral("style")) ||
                present.contains(Markup::innerHtml(style)))
                continue;
            // Remembering the text here also stops a style that occurs twice in the incoming head
            // from being added twice.
            present.append(Markup::innerHtml(style));
            head.appendChild(dom.importNode(style, true));
        }
    }

    // The page for output: pictures under the addresses `address` gives them, the header
    // (when wanted) as the first thing in the body.
    QString page(const std::function<QString(const QString&)>& address,
                 const PageHeader* header) const
    {
        // All changes below go to a deep copy, so the same document can be written again with
        // other picture addresses.
        QDomDocument copy = dom.cloneNode(true).toDocument();
        QDomElement copyHead = Markup::firstElement(copy, QStringLiteral("head"));
        QDomElement copyBody = Markup::firstElement(copy, QStringLiteral("body"));
        // Word processors read the character set from the http-equiv form only.
        bool hasContentType = false;
        for (const QDomElement& meta : Markup::descendants(copyHead)) {
            hasContentType =
                hasContentType || (isNamed(meta, QStringLiteral("meta")) &&
                                   meta.attribute(QStringLiteral("http-equiv"))
                                           .compare(u"Content-Type", Qt::CaseInsensitive) == 0);
        }
        if (!hasContentType) {
            QDomElement meta = copy.createElement(QStringLiteral("meta"));
            meta.setAttribute(QStringLiteral("http-equiv"), QStringLiteral("Content-Type"));
            meta.setAttribute(QStringLiteral("content"),
                              QStringLiteral("text/html; charset=utf-8"));
            copyHead.insertBefore(meta, copyHead.firstChild());
        }
        for (QDomElement element : Markup::descendants(copyBody)) {
            // Block numbers mean something only while the document is being built.
            element.removeAttribute(Markup::blockAttribute());
            const QString source = element.attribute(QStringLiteral("src"));
            // Only pictures in the store get a new address; an image that points elsewhere keeps
            // the one it has.
            if (isNamed(element, QStringLiteral("img")) && pictures.contains(source))
                element.setAttribute(QStringLiteral("src"), address(source));
        }
        if (header && !header->text.isEmpty()) {
            QDomElement line = copy.createElement(QStringLiteral("div"));
            line.setAttribute(QStringLiteral("class"), HeaderClass);
            line.setAttribute(QStringLiteral("style"),
                              QStringLiteral("font-family: '%1'; font-size: %2pt;")
                                  .arg(header->fontFamily)
                                  .arg(header->pointSize));
            // As a text node the header is escaped on output, so characters such as < in it do not
            // turn into markup.
            line.appendChild(copy.createTextNode(header->text));
            copyBody.insertBefore(line, copyBody.firstChild());
        }
        return Markup::documentHtml(copy);
    }

    // The page as the renderer lays it out: pictures by their names, no header line.
    QString paperPage() const
    {
        // The renderer receives the picture store and the header as arguments of their own, so
        // neither is worked into the page here.
        return page([](const QString& name) { return name; }, nullptr);
    }

    // Numbers the tables of contents for the pages of a device. The entries take room
    // themselves, so the page is laid out again until the numbers hold.
    bool numberContents(QPagedPaintDevice& device, const PageHeader& header)
    {
        // The result only tells whether there is a table of contents, not whether the numbers
        // settled.
        if (!TableOfContents::present(body))
            return false;
        constexpr int Rounds = 4;
        QHash<QString, int> pages;
        // Each round fills in the last known pages, lays the page out and compares. Suppose a
        // heading is on page 3 while the entries are blank and the numbers push it to page 4:
        // round one finds 3, round two fills in 3 and finds 4, round three fills in 4, finds 4 and
        // stops. The limit ends a layout that keeps alternating.
        for (int round = 0; round < Rounds; ++round) {
            TableOfContents::fill(body, pages);
            const QHash<QString, int> laidOut =
                PageRenderer(paperPage(), pictures, header).anchorPages(device);
            if (laidOut == pages)
                return true;
            pages = laidOut;
        }
        // Without agreement the tree still holds the numbers of the round before, so the latest
        // ones are written here.
        TableOfContents::fill(body, pages);
        return true;
    }

    QDomDocument dom;
    // Head and body are handles into dom, not copies; replacing either element in the tree means
    // updating the handle too.
    QDomElement head;
    QDomElement body;
    PictureStore pictures;
    // Number of the last inserted section, 0 before the first. Clearing the document does not
    // reset it, so a block number is not given out twice.
    int lastBlock = 0;
};

Document::Document(std::shared_ptr<const Template> basedOn)
    : m_template(std::move(basedOn)), m_content(std::make_unique<Content>())
{
}

Document::~Document() = default;

std::unique_ptr<Document> Document::fromTemplate(const QString& templatePath, QString* error)
{
    std::shared_ptr<const Template> basedOn = Template::load(templatePath, error);
    if (!basedOn)
        return nullptr;
    // The document keeps sharing the template, because later calls to insertSection take their
    // content from it.
    std::unique_ptr<Document> document(new Document(basedOn));
    Content& content = *document->m_content;
    content.setHead(basedOn->head(content.dom));
    content.body.appendChild(basedOn->body(content.dom));
    // Content::page rewrites only addresses it finds in this store, so the template's pictures
    // have to be in it.
    content.pictures = basedOn->pictures();
    return document;
}

std::unique_ptr<Document> Document::open(const QString& path, QString* error)
{
    bool readable = false;
    const QString html = readPage(path, &readable);
    QDomDocument page;
    QString parseError;
    // The checks run in this order, so an unreadable file is never parsed and its message carries
    // no parse error.
    if (!readable || !Markup::parseDocument(html, page, &parseError) ||
        !isNamed(page.documentElement(), QStringLiteral("html"))) {
        if (error)
            *error = QStringLiteral("The document %1 cannot be opened. %2").arg(path, parseError);
        return nullptr;
    }
    // There is no template behind an opened document, so it has no sections and insertSection
    // returns 0.
    std::unique_ptr<Document> document(new Document(nullptr));
    Content& content = *document->m_content;
    const QString folder = QFileInfo(Platform::Paths::toInternal(path)).absolutePath();
    QDomElement head = Markup::firstElement(page, QStringLiteral("head"));
    if (!head.isNull()) {
        // This must come before the import, which copies the head; later changes to the page's own
        // head would not reach the document.
        Template::takeInStyleSheets(head, folder);
        content.setHead(content.dom.importNode(head, true).toElement());
    }
    const QDomElement body = Markup::firstElement(page, QStringLiteral("body"));
    for (QDomNode child = body.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // The page header written on saving is the header again, not content.
        const QDomElement element = child.toElement();
        if (isNamed(element, QStringLiteral("div")) &&
            element.attribute(QStringLiteral("class")) == HeaderClass) {
            document->m_header.text = Markup::plainText(element);
            continue;
        }
        // The import makes a copy and leaves the child in its page, so the loop can still step to
        // its sibling.
        content.body.appendChild(content.dom.importNode(child, true));
    }
    // Runs once the children are in the body, since it works on the document's own nodes.
    content.pictures.adopt(content.body, folder);
    document->m_fullName = QFileInfo(Platform::Paths::toInternal(path)).absoluteFilePath();
    return document;
}

QString Document::templatePath() const
{
    return m_template ? m_template->path() : QString();
}

QStringList Document::sectionNames() const
{
    return m_template ? m_template->sectionNames() : QStringList();
}

bool Document::hasSection(const QString& section) const
{
    return m_template && m_template->hasSection(section);
}

QString Document::title() const
{
    return Markup::firstElement(m_content->head, QStringLiteral("title")).text().simplified();
}

void Document::clear()
{
    // Empties the body only; head, styles, pictures and header stay.
    removeAfter(0);
}

QString Document::text() const
{
    return Markup::plainText(m_content->body);
}

// Counts the top-level nodes of the body, as a mark for textAfter and removeAfter. If the mark is
// 3 and a section then appends two nodes, textAfter(3) reads those at index 3 and 4, and
// removeAfter(3) takes them out again.
int Document::endMark() const
{
    return m_content->body.childNodes().count();
}

QString Document::textAfter(int mark) const
{
    QDomDocumentFragment after = m_content->dom.createDocumentFragment();
    const QDomNodeList children = m_content->body.childNodes();
    // The nodes are cloned because appending the originals would move them out of the body. A mark
    // past the end gives an empty fragment.
    for (int index = std::max(0, mark); index < children.count(); ++index)
        after.appendChild(children.at(index).cloneNode(true));
    return Markup::plainText(after);
}

void Document::removeAfter(int mark)
{
    QDomElement& body = m_content->body;
    // Removing from the end leaves the positions before the mark unchanged. The lower bound of 0
    // matters: with a negative mark the condition would hold for an empty body too, and the loop
    // would not end.
    while (body.childNodes().count() > std::max(0, mark))
        body.removeChild(body.lastChild());
}

int Document::insertSection(const QString& section)
{
    if (!m_template || !m_template->hasSection(section))
        return 0;
    const QDomDocumentFragment content = m_template->section(section, m_content->dom);
    // Counted up before use, so the first block is 1 and 0 remains free to report failure.
    const int block = ++m_content->lastBlock;
    // Appending a fragment moves its nodes out and leaves it empty, so the bookmarks have to be
    // marked first.
    markBlock(content, block);
    m_content->body.appendChild(content);
    return block;
}

int Document::insertSection(const QString& section, const QString& bookmark)
{
    QDomElement target = m_content->bookmark(bookmark);
    // Everything that can fail is checked before the counter moves, so a refused call uses up no
    // block number.
    if (!m_template || !m_template->hasSection(section) || target.isNull())
        return 0;
    const QDomDocumentFragment content = m_template->section(section, m_content->dom);
    const int block = ++m_content->lastBlock;
    markBlock(content, block);
    fitForContent(target, content);
    Markup::replaceContent(target, content);
    return block;
}

bool Document::hasBookmark(const QString& bookmark) const
{
    return !m_content->bookmark(bookmark).isNull();
}

QStringList Document::bookmarkNames() const
{
    QStringList names;
    for (const QDomElement& element : m_content->bookmarks()) {
        // Names that differ only in case count as one, as they do in the lookup; the spelling met
        // first is reported.
        if (!names.contains(bookmarkName(element), Qt::CaseInsensitive))
            names.append(bookmarkName(element));
    }
    return names;
}

QString Document::bookmarkText(const QString& bookmark) const
{
    return Markup::plainText(m_content->bookmark(bookmark));
}

bool Document::setBookmarkText(const QString& bookmark, const QString& text, int block)
{
    // A section inserted twice, as blocks 1 and 2, holds each of its bookmarks twice. Block 1
    // reaches the first copy, while 0 reaches the one in block 2.
    QDomElement target = m_content->bookmark(bookmark, block);
    if (target.isNull())
        return false;
    Markup::setText(target, text);
    return true;
}

bool Document::insertPicture(const QString& bookmark, const QString& pictureFile)
{
    QDomElement target = m_content->bookmark(bookmark);
    // Checked before the picture is added, so a missing bookmark leaves no unused picture in the
    // store.
    if (target.isNull())
        return false;
    const QString name = m_content->pictures.addFile(pictureFile);
    if (name.isEmpty())
        return false;
    QDomElement image = m_content->dom.createElement(QStringLiteral("img"));
    image.setAttribute(QStringLiteral("src"), name);
    Markup::replaceContent(target, image);
    return true;
}

bool Document::insertHtml(const QString& bookmark, const QString& html, const QString& baseFolder)
{
    QDomElement target = m_content->bookmark(bookmark);
    if (target.isNull())
        return false;
    // A whole page is read as a fragment: its declaration and document type go first.
    static const QRegularExpression prologue(
        QStringLiteral("^\\s*(<\\?xml[^>]*>\\s*)?(<!DOCTYPE[^>]*>\\s*)?"),
        QRegularExpression::CaseInsensitiveOption);
    QString markup = html;
    // The pattern is anchored to the start and both of its parts are optional. From <?xml
    // version="1.0"?><!DOCTYPE html><html> the text from <html> on remains; a plain fragment loses
    // at most its leading white space.
    markup.remove(prologue);
    QDomDocumentFragment parsed;
    // Nothing in the document has changed up to here, so markup that cannot be parsed leaves it as
    // it was.
    if (!Markup::parseFragment(markup, m_content->dom, parsed))
        return false;
    QDomElement head = Markup::firstElement(parsed, QStringLiteral("head"));
    if (!head.isNull()) {
        // takeInStyles copies style elements only, so the style sheets of the head are dealt with
        // first.
        Template::takeInStyleSheets(head, baseFolder);
        m_content->takeInStyles(head);
    }
    // The content is taken from the body, else from the html element, else from the fragment
    // itself, so both a whole page and a bare paragraph are accepted.
    QDomNode source = parsed;
    const QDomElement body = Markup::firstElement(parsed, QStringLiteral("body"));
    const QDomElement root = Markup::firstElement(parsed, QStringLiteral("html"));
    if (!body.isNull())
        source = body;
    else if (!root.isNull())
        source = root;
    QDomDocumentFragment content = m_content->dom.createDocumentFragment();
    for (QDomNode child = source.firstChild(); !child.isNull();) {
        // Appending moves the child into content, where its next sibling is no longer the one in
        // the source, so the sibling is fetched first.
        const QDomNode next = child.nextSibling();
        if (!(child.isElement() && isNamed(child.toElement(), QStringLiteral("head"))))
            content.appendChild(child);
        child = next;
    }
    m_content->pictures.adopt(content, baseFolder);
    fitForContent(target, content);
    Markup::replaceContent(target, content);
    return true;
}

bool Document::insertFile(const QString& bookmark, const QString& htmlFile)
{
    bool readable = false;
    const QString html = readPage(htmlFile, &readable);
    if (!readable || !hasBookmark(bookmark))
        return false;
    // The file's own folder serves as the base for its style sheets and pictures.
    return insertHtml(bookmark, html,
                      QFileInfo(Platform::Paths::toInternal(htmlFile)).absolutePath());
}

int Document::replaceText(const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return 0;
    int replaced = 0;
    // Matches within single text nodes, with regard to case. Attributes are left alone, and a word
    // split by markup, such as <b>Na</b>me, is not found as Name. It is a std::function so that it
    // can call itself.
    std::function<void(QDomNode)> visit = [&](QDomNode node) {
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isText()) {
                QString value = child.nodeValue();
                const int count = static_cast<int>(value.count(find));
                if (count > 0) {
                    // The walk goes on to the next node afterwards, so a replacement that contains
                    // the searched text is not replaced again.
                    child.setNodeValue(value.replace(find, replacement));
                    replaced += count;
                }
            } else if (child.isElement()) {
                visit(child);
            }
        }
    };
    visit(m_content->body);
    return replaced;
}

bool Document::updatePageNumbers()
{
    // The PDF goes to memory and is dropped; the writer only supplies the page size and margins
    // for the layout.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    setUpPdf(writer, title());
    return m_content->numberContents(writer, m_header);
}

void Document::setHeader(const QString& text, const QString& fontFamily, int pointSize)
{
    m_header = {text, fontFamily, pointSize};
}

QString Document::toHtml() const
{
    const PictureStore& pictures = m_content->pictures;
    // Pictures are embedded as data addresses, so the HTML needs no files beside it.
    return m_content->page([&](const QString& name) { return pictures.dataAddress(name); },
                           &m_header);
}

bool Document::saveAs(const QString& path, SaveFormat format)
{
    const QString target = Platform::Paths::toInternal(path);
    if (target.isEmpty())
        return false;
    bool written = false;
    switch (format) {
    // Both formats write the same HTML text.
    case SaveFormat::Document:
    case SaveFormat::Html:
        written =
            writeFile(target, [&](QSaveFile& file) { return file.write(toHtml().toUtf8()) >= 0; });
        break;
    case SaveFormat::WebArchive:
        // Every stored picture becomes a part of the archive, and the page refers to it by the id
        // of that part.
        written = writeFile(target, [&](QSaveFile& file) {
            QList<WebArchive::Part> parts;
            for (const PictureStore::Picture& picture : m_content->pictures.pictures()) {
                parts.append({archiveContentId(picture.name).toUtf8(), ArchiveFolder + picture.name,
                              picture.mimeType, picture.data});
            }
            const QString page = m_content->page(
                [](const QString& name) { return QStringLiteral("cid:") + archiveContentId(name); },
                &m_header);
            return file.write(WebArchive::build(title(), page, ArchivePageLocation, parts)) >= 0;
        });
        break;
    case SaveFormat::Pdf:
        written = writeFile(target, [&](QSaveFile& file) {
            QPdfWriter writer(&file);
            setUpPdf(writer, title());
            // Numbering changes the tree and paperPage copies it, so this order is needed for the
            // numbers to show in the PDF.
            m_content->numberContents(writer, m_header);
            PageRenderer renderer(m_content->paperPage(), m_content->pictures, m_header);
            return renderer.render(writer);
        });
        break;
    }
    // The document takes the new name only after the file is in place; a failed save keeps the old
    // one.
    if (written)
        m_fullName = QFileInfo(target).absoluteFilePath();
    return written;
}

bool Document::print(QPrinter& printer) const
{
    if (!printer.isValid())
        return false;
    printer.setDocName(title());
    // Pages are counted for this printer, whose paper and margins may break them differently from
    // a PDF. The numbers are written into the document's tree, although print is const.
    m_content->numberContents(printer, m_header);
    PageRenderer renderer(m_content->paperPage(), m_content->pictures, m_header);
    return renderer.render(printer);
}

bool Document::printOut() const
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Without a default printer nothing is set up and the result is False.
    if (defaultPrinter.isNull())
        return false;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    return print(printer);
}

} // namespace Documents
