#include "TableOfContents.h"

#include "Markup.h"

#include <QDomDocument>
#include <QList>
#include <QSet>
#include <algorithm>

namespace Documents::TableOfContents {

namespace {

constexpr int DeepestLevel = 6;
const QString EntryIdPrefix = QStringLiteral("_Toc");

struct Levels
{
    int first = 1;
    int last = 3;
};

Levels levelsOf(const QDomElement& table)
{
    const QString value = table.attribute(attribute()).trimmed();
    const QStringList bounds = value.split(QLatin1Char('-'));
    bool firstOk = false;
    bool lastOk = false;
    const int first = bounds.value(0).trimmed().toInt(&firstOk);
    const int last = bounds.size() == 2 ? bounds.value(1).trimmed().toInt(&lastOk) : first;
    if (!firstOk || (bounds.size() == 2 && !lastOk) || bounds.size() > 2 || first < 1 ||
        last < first || last > DeepestLevel)
        return {};
    return {first, last};
}

// 1 to 6 for <h1> to <h6>, 0 for anything else.
int headingLevel(const QDomElement& element)
{
    const QString tag = element.tagName().toLower();
    if (tag.size() != 2 || tag.at(0) != QLatin1Char('h'))
        return 0;
    const int level = tag.at(1).digitValue();
    return level >= 1 && level <= DeepestLevel ? level : 0;
}

bool insideTable(const QDomElement& element)
{
    for (QDomNode node = element.parentNode(); node.isElement(); node = node.parentNode()) {
        if (node.toElement().hasAttribute(attribute()))
            return true;
    }
    return false;
}

struct Heading
{
    QDomElement element;
    int level;
    QString title;
};

// The headings of the levels some table lists: not empty, not inside a table of contents,
// each with an id of its own (a section inserted twice brings its ids twice).
QList<Heading> headings(const QDomElement& body, const QList<Levels>& listed)
{
    const QString idAttribute = QStringLiteral("id");
    const QList<QDomElement> elements = Markup::descendants(body);
    QSet<QString> used;
    for (const QDomElement& element : elements)
        used.insert(element.attribute(idAttribute));
    QSet<QString> taken;
    QList<Heading> found;
    int next = 1;
    for (QDomElement element : elements) {
        const int level = headingLevel(element);
        const bool wanted = std::any_of(listed.cbegin(), listed.cend(), [level](Levels levels) {
            return level >= levels.first && level <= levels.last;
        });
        if (!wanted || insideTable(element))
            continue;
        const QString title = Markup::plainText(element).simplified();
        if (title.isEmpty())
            continue;
        QString id = element.attribute(idAttribute);
        if (id.isEmpty() || taken.contains(id)) {
            do
                id = EntryIdPrefix + QString::number(next++);
            while (used.contains(id));
            used.insert(id);
            element.setAttribute(idAttribute, id);
        }
        taken.insert(id);
        found.append({element, level, title});
    }
    return found;
}

QDomElement cell(QDomDocument owner, const QString& text)
{
    QDomElement element = owner.createElement(QStringLiteral("td"));
    element.appendChild(owner.createTextNode(text));
    return element;
}

} // namespace

bool present(const QDomElement& body)
{
    for (const QDomElement& element : Markup::descendants(body)) {
        if (element.hasAttribute(attribute()))
            return true;
    }
    return false;
}

void fill(QDomElement& body, const QHash<QString, int>& pages)
{
    QList<QDomElement> tables;
    QList<Levels> levelsOfTables;
    for (const QDomElement& element : Markup::descendants(body)) {
        if (element.hasAttribute(attribute()) && !insideTable(element)) {
            tables.append(element);
            levelsOfTables.append(levelsOf(element));
        }
    }
    const QList<Heading> listed = headings(body, levelsOfTables);
    QDomDocument owner = body.ownerDocument();
    for (qsizetype index = 0; index < tables.size(); ++index) {
        QDomElement& table = tables[index];
        const Levels levels = levelsOfTables[index];
        // The entries are rows of title and page number, the number flush right.
        QDomElement entries = owner.createElement(QStringLiteral("table"));
        entries.setAttribute(QStringLiteral("width"), QStringLiteral("100%"));
        for (const Heading& heading : listed) {
            if (heading.level < levels.first || heading.level > levels.last)
                continue;
            QDomElement row = owner.createElement(QStringLiteral("tr"));
            QDomElement title = cell(owner, heading.title);
            title.setAttribute(
                QStringLiteral("style"),
                QStringLiteral("padding-left: %1em;").arg(heading.level - levels.first));
            row.appendChild(title);
            const int page = pages.value(heading.element.attribute(QStringLiteral("id")));
            QDomElement number = cell(owner, page > 0 ? QString::number(page) : QString());
            number.setAttribute(QStringLiteral("align"), QStringLiteral("right"));
            row.appendChild(number);
            entries.appendChild(row);
        }
        if (table.tagName().compare(u"span", Qt::CaseInsensitive) == 0)
            table.setTagName(QStringLiteral("div"));
        if (entries.hasChildNodes())
            Markup::replaceContent(table, entries);
        else
            Markup::replaceContent(table, owner.createDocumentFragment());
    }
}

} // namespace Documents::TableOfContents
