/*
 * Forwards to the wrapped node, which is shared with the page's tree, so `setInnerHtml` changes
 * the page itself; a null element reads as empty text and refuses new markup.
 */
#include "HtmlElement.h"

#include "Markup.h"

namespace Documents {

QString HtmlElement::id() const
{
    return m_element.attribute(QStringLiteral("id"));
}

QString HtmlElement::tagName() const
{
    // Lower case whatever the page's spelling.
    return m_element.tagName().toLower();
}

QString HtmlElement::attribute(const QString& name) const
{
    return m_element.attribute(name);
}

QString HtmlElement::innerHtml() const
{
    return isNull() ? QString() : Markup::innerHtml(m_element);
}

bool HtmlElement::setInnerHtml(const QString& html)
{
    return !isNull() && Markup::setInnerHtml(m_element, html);
}

QString HtmlElement::innerText() const
{
    return isNull() ? QString() : Markup::plainText(m_element);
}

} // namespace Documents
