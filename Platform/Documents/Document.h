#pragma once

#include "PageHeader.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace Documents {

class Template;

// The file formats of `Document::saveAs`, numbered as the word processor numbers them.
enum class SaveFormat {
    Document = 0,   // ".doc": the page as HTML, which word processors open
    Html = 8,       // the page as HTML
    WebArchive = 9, // ".mht": the page with its pictures in one MIME file
    Pdf = 17
};

// A word-processor document made from a template: sections (auto-text entries) are added at
// the end or at a bookmark, bookmarks are filled with text, pictures or HTML, and the result
// prints or saves. Bookmark and section names compare without regard to case. A section
// inserted more than once brings its bookmarks each time; the bookmarks of the last
// insertion are the ones a plain name reaches, as in the word processor. No member throws:
// failures are answered with false, 0 or an empty value.
class Document : public QObject
{
    Q_OBJECT

public:
    // A new document based on a template; its content starts as the template's body.
    static std::unique_ptr<Document> fromTemplate(const QString& templatePath,
                                                  QString* error = nullptr);
    // An existing page (for example a ".doc" saved here) opened as a document.
    static std::unique_ptr<Document> open(const QString& path, QString* error = nullptr);
    ~Document() override;

    // The template's path and its sections (empty for an opened page).
    QString templatePath() const;
    QStringList sectionNames() const;
    bool hasSection(const QString& section) const;

    QString title() const;
    // The file last saved to; empty before the first save.
    const QString& fullName() const { return m_fullName; }

    // Deletes the whole content.
    void clear();
    // The plain text of the content, paragraphs ended by line breaks.
    QString text() const;

    // A mark at the current end: what is added afterwards can be read and taken away again.
    int endMark() const;
    QString textAfter(int mark) const;
    void removeAfter(int mark);

    // Inserts a section at the end of the document, or in place of a bookmark's content.
    // Answers the number of the inserted block (counting up from 1), 0 when the section or
    // the bookmark does not exist.
    int insertSection(const QString& section);
    int insertSection(const QString& section, const QString& bookmark);

    bool hasBookmark(const QString& bookmark) const;
    // Each name once, in document order.
    QStringList bookmarkNames() const;
    QString bookmarkText(const QString& bookmark) const;
    // Replaces a bookmark's content by text; with a block number only a bookmark that came
    // with that block is taken. False when there is no such bookmark.
    bool setBookmarkText(const QString& bookmark, const QString& text, int block = 0);
    // Puts the picture in a file at a bookmark; the file may be deleted afterwards.
    bool insertPicture(const QString& bookmark, const QString& pictureFile);
    // Puts HTML (a fragment or a whole page) at a bookmark; its styles join the document's,
    // and pictures it shows from `baseFolder` are taken in.
    bool insertHtml(const QString& bookmark, const QString& html,
                    const QString& baseFolder = QString());
    bool insertFile(const QString& bookmark, const QString& htmlFile);
    // Replaces every occurrence of a text in the content; answers how many were replaced.
    int replaceText(const QString& find, const QString& replacement);

    // Lists the headings in each table of contents with the page each starts on, laid out
    // as a PDF would be; printing and PDF output number them again for their own pages.
    // False when the document has no table of contents.
    bool updatePageNumbers();

    // The running header of every page.
    void setHeader(const QString& text, const QString& fontFamily = QStringLiteral("Arial"),
                   int pointSize = 8);
    const PageHeader& header() const { return m_header; }

    // The page with its header; pictures as "data:" addresses, so it stands alone.
    QString toHtml() const;
    // Writes the document; the file is replaced whole or not at all. On success the path
    // becomes `fullName`.
    bool saveAs(const QString& path, SaveFormat format = SaveFormat::Document);
    bool print(QPrinter& printer) const;
    // Prints on the default printer; false when there is none.
    bool printOut() const;

private:
    class Content;
    explicit Document(std::shared_ptr<const Template> basedOn);

    std::shared_ptr<const Template> m_template;
    std::unique_ptr<Content> m_content;
    PageHeader m_header;
    QString m_fullName;
};

} // namespace Documents
