/*
 * Builds the XML tree of a package in memory and writes it to disk at the end. The constructor
 * creates two groups of empty sections and keeps a handle to each; place() and placePicture()
 * append through these handles and record what they placed, so that lookups need no search. Call
 * removeEmptySections() after the last placement, since place() returns a null node for a table
 * whose section was dropped.
 */
#include "PackageDocument.h"

#include "ExportCharacters.h"
#include "PackageLayout.h"

#include <QSaveFile>

namespace ImpExp {

namespace {

void addGroup(QDomDocument& document, QDomElement& root, const QString& name,
              const QStringList& sections, QHash<QString, QDomElement>& elements)
{
    QDomElement group = document.createElement(name);
    // The stored elements share their nodes with the document, so a later append through
    // m_sections changes the tree itself.
    for (const QString& section : sections)
        elements.insert(section, group.appendChild(document.createElement(section)).toElement());
    root.appendChild(group);
}

void removeChildlessChildren(QDomElement& parent)
{
    QDomElement child = parent.firstChildElement();
    while (!child.isNull()) {
        // Taken before the removal, because a removed node no longer has siblings to go on from.
        const QDomElement next = child.nextSiblingElement();
        if (child.firstChildElement().isNull())
            parent.removeChild(child);
        child = next;
    }
}

} // namespace

PackageDocument::PackageDocument()
{
    m_document.appendChild(m_document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = m_document.createElement(QStringLiteral("root"));
    root.setAttribute(QStringLiteral("xmlns:dt"),
                      QStringLiteral("urn:schemas-microsoft-com:datatypes"));
    addGroup(m_document, root, QStringLiteral("StandardData"), PackageLayout::standardSections(),
             m_sections);
    addGroup(m_document, root, QStringLiteral("MyData"),
             PackageLayout::dataSections() + PackageLayout::passedOverSections() +
                 QStringList{PackageLayout::pictureSection()},
             m_sections);
    m_document.appendChild(root);
}

QDomElement PackageDocument::sectionOf(const QString& table) const
{
    // Held, not searched: a search of the whole document per row would make big exports slow.
    return m_sections.value(PackageLayout::writtenSectionOf(table));
}

QString PackageDocument::rowKey(const QString& table, qint64 id)
{
    // Ids are unique only within a table, hence keys such as "recipes#12" and "wines#12".
    return table + QLatin1Char('#') + QString::number(id);
}

bool PackageDocument::hasRow(const QString& table, qint64 id) const
{
    return m_rows.contains(rowKey(table, id));
}

QDomElement PackageDocument::place(QDomElement node, const QDomElement& before)
{
    QDomElement section = sectionOf(node.tagName());
    if (section.isNull())
        return {};
    // `before` may stand in another section, where insertBefore() would fail and leave the node
    // out of the tree; the node is then appended to its own section.
    if (!before.isNull() && before.parentNode() == section)
        section.insertBefore(node, before);
    else
        section.appendChild(node);
    m_rows.insert(rowKey(node.tagName(), node.attribute(QStringLiteral("id")).toLongLong()));
    return node;
}

void PackageDocument::placePicture(const QString& hash, const QByteArray& file)
{
    QDomElement section = m_sections.value(PackageLayout::pictureSection());
    if (section.isNull() || hash.isEmpty() || hasPicture(hash))
        return;
    QDomElement node = m_document.createElement(PackageLayout::pictureNode());
    node.setAttribute(QStringLiteral("id"), hash);
    node.setAttribute(QStringLiteral("dt:dt"), QStringLiteral("bin.base64"));
    node.appendChild(m_document.createTextNode(QString::fromLatin1(file.toBase64())));
    section.appendChild(node);
    m_pictures.insert(hash);
}

void PackageDocument::removeEmptySections()
{
    QDomElement root = m_document.documentElement();
    for (QDomElement group = root.firstChildElement(); !group.isNull();
         group = group.nextSiblingElement())
        removeChildlessChildren(group);
    // Runs after the groups were thinned out, so that a group which has just lost its last section
    // goes too.
    removeChildlessChildren(root);
    // A removed section takes no more rows.
    m_sections.removeIf([](const QHash<QString, QDomElement>::iterator section) {
        // The handles keep removed nodes alive. Left in the hash, they would let place() append to
        // a detached section and still report success.
        const QDomNode group = section.value().parentNode();
        return group.isNull() || group.parentNode().isNull();
    });
}

bool PackageDocument::save(const QString& path, QString* error) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an existing file as it was.
    QSaveFile file(path);
    // A record's text may hold what XML cannot: the file must stay readable all the same.
    const QByteArray bytes = ExportCharacters::wellFormedXml(m_document.toByteArray(1));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace ImpExp
