#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

namespace ImpExp {

// The import configuration "_importconfig.xml": the formats a text is tested against, each
// format's layouts and extraction rules, synonyms and skip texts. Loaded once per process on
// first use; a file that does not parse is reported once per attempt and tried again later.
class ImportConfig
{
public:
    // The file read on first use; empty: "Standard/_importconfig.xml" of the templates folder.
    static void setFile(const QString& path);
    // Drops the loaded document, so the next use reads the file again.
    static void unload();

    static bool load();
    static bool isLoaded();
    // Changes whenever the document is dropped or read again: what was worked out from its
    // synonyms and skip texts holds while it stays the same.
    static quint64 generation();
    // "xml/imports/<format>"; a null element when absent or unreadable.
    static QDomElement formatNode(const QString& format);
    // "xml/handles"; a null element when absent or unreadable.
    static QDomElement handlesNode();
    // The text to use for a text of a kind ("units", "ingredients", ...), trimmed of spaces.
    static QString synonym(const QString& kind, const QString& text);
    // The configured skip texts in document order.
    static QStringList skipTexts();

    // The child elements of an element, in document order.
    static QList<QDomElement> childElements(const QDomElement& parent);

private:
    static QString configuredFile();
};

} // namespace ImpExp
