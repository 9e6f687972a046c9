#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>

// The tables of contents of a page: elements with a data-toc attribute, whose value gives the
// heading levels they list as "first-last" ("1-3" when empty, as the word processor's
// default). Each lists the headings of those levels in document order with the page each
// starts on.
namespace Documents::TableOfContents {

inline QString attribute()
{
    return QStringLiteral("data-toc");
}

bool present(const QDomElement& body);

// Rewrites the entries of every table of contents below `body`. Headings without an id get
// one, so a laid-out page can tell where each starts; `pages` gives the page of a heading by
// its id, and an entry whose heading has none shows no number.
void fill(QDomElement& body, const QHash<QString, int>& pages);

} // namespace Documents::TableOfContents
