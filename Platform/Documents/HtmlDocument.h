#pragma once

#include "HtmlElement.h"

#include <QDomDocument>
#include <QList>
#include <QString>

namespace Documents {

// An HTML page as an object model: elements in document order (`all`), by id and by tag,
// their inner HTML, the title and the page's style sheets. Pages are (X)HTML read as XML
// with HTML's usual entities and empty elements allowed. Failures are answered with false
// or null elements, never thrown.
class HtmlDocument
{
public:
    // A new, empty page (<html><head/><body/></html>).
    HtmlDocument();

    bool load(const QString& path);
    bool setHtml(const QString& html);
    const QString& errorText() const { return m_error; }
    // The file the page was loaded from.
    const QString& path() const { return m_path; }

    QList<HtmlElement> all() const;
    // The first element with this id (compared exactly), or a null element.
    HtmlElement elementById(const QString& id) const;
    QList<HtmlElement> elementsByTagName(const QString& tagName) const;
    HtmlElement documentElement() const;
    HtmlElement body() const;
    QString title() const;

    // The address of the page's n-th style sheet (<link rel="stylesheet"> and <style>, in
    // document order, from 0); false when there is none or it is a <style> block.
    bool setStyleSheetAddress(int index, const QString& address);
    QString styleSheetAddress(int index) const;

    QString toHtml() const;
    // The file is replaced whole or not at all.
    bool save(const QString& path) const;

private:
    QList<QDomElement> styleSheets() const;

    QDomDocument m_page;
    QString m_path;
    QString m_error;
};

} // namespace Documents
