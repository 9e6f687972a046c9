#pragma once

#include "PictureStore.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <memory>

namespace Documents {

// A document template: an (X)HTML file whose <template id="Name"> blocks are its named
// sections (the auto-text entries) and whose body is what a new document starts with.
// Bookmarks are elements with a data-bm attribute; "{{Name}}" in the text is read as an
// empty bookmark of that name; an element with a data-toc attribute is a table of contents
// (TableOfContents.h). Style sheets the page links to are taken in, so documents
// made from it stand alone.
class Template
{
public:
    static std::shared_ptr<const Template> load(const QString& path, QString* error = nullptr);

    const QString& path() const { return m_path; }
    QStringList sectionNames() const;
    // Section names compare without regard to case, as the word processor's entry names do.
    bool hasSection(const QString& name) const;

    // Copies for a document: the head, the body's content and a section's content.
    QDomElement head(QDomDocument& owner) const;
    QDomDocumentFragment body(QDomDocument& owner) const;
    QDomDocumentFragment section(const QString& name, QDomDocument& owner) const;
    const PictureStore& pictures() const { return m_pictures; }

    // Turns "{{Name}}" placeholders below `root` into bookmark elements.
    static void convertPlaceholders(const QDomElement& root);
    // Replaces the page's linked style sheets that are local files by their text.
    static void takeInStyleSheets(const QDomElement& head, const QString& baseFolder);

private:
    QDomElement findSection(const QString& name) const;

    QString m_path;
    QDomDocument m_page;
    PictureStore m_pictures;
};

} // namespace Documents
