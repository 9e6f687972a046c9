#pragma once

#include <QString>

// The first and the last element directly inside the body of an HTML page, found in the page's
// text without building a document. Comments, the doctype, the content of scripts and styles
// and every element nested deeper are passed over; an end tag closes the innermost open
// element of its name. A page without a body, or a body without elements, has neither.
class HtmlBodyElements
{
public:
    explicit HtmlBodyElements(const QString& html);

    bool isEmpty() const { return m_first.begin < 0; }
    // Whether the class attribute of the last element lists `className` (letter case counts).
    bool lastHasClass(const QString& className) const;
    // The page with the first element's style ending in a background colour ("#RRGGBB");
    // the page as it was when the body has no element.
    QString withFirstBackground(const QString& colour) const;

private:
    // A start tag: the position of its "<" and the position after its ">".
    struct StartTag
    {
        qsizetype begin = -1;
        qsizetype end = -1;
    };

    void scan();
    void skipRawText(qsizetype& position, const QString& name) const;
    QString tagText(const StartTag& tag) const;

    QString m_html;
    StartTag m_first;
    StartTag m_last;
};
