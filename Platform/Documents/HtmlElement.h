#pragma once

#include <QDomElement>
#include <QString>

namespace Documents {

// One element of an `HtmlDocument`, as the page's object model shows it: its id and the
// markup inside it. A null element stands for "no such element".
class HtmlElement
{
public:
    HtmlElement() = default;
    explicit HtmlElement(const QDomElement& element) : m_element(element) {}

    bool isNull() const { return m_element.isNull(); }
    QString id() const;
    QString tagName() const;
    QString attribute(const QString& name) const;

    QString innerHtml() const;
    // False, with the content unchanged, when the markup cannot be read.
    bool setInnerHtml(const QString& html);
    QString innerText() const;

private:
    QDomElement m_element;
};

} // namespace Documents
