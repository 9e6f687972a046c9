/*
 * Reads a package as a forward-only XML stream and collects its nodes and pictures without
 * touching the database. Control descends from root to group, section and node over one shared
 * stream. Each level starts on its element's start tag and must leave the stream on the matching
 * end tag, or the caller's loop loses its place. A false result travels straight up and refuses
 * the whole package, and the lists may then be partly filled.
 */
#include "PackageReader.h"

#include "PackageLayout.h"
#include "PackageRow.h"

namespace ImpExp {

namespace {

const QString StandardGroup = QStringLiteral("StandardData");
const QString DataGroup = QStringLiteral("MyData");
// The depth of a section: below the root and its group.
constexpr int SectionDepth = 3;

} // namespace

// The stream reads from the device as it goes and does not own it, so the device must stay open
// until reading is done.
PackageReader::PackageReader(QIODevice* device) : m_xml(device)
{
    // Names are compared as written, prefixes and all; the stream resolves no external entities.
    m_xml.setNamespaceProcessing(false);
}

// The groups may come in either order. The standard group may be missing, the data group may not,
// and a group of another name refuses the package.
bool PackageReader::read(QList<PackageNode>& lookups, QList<PackageNode>& records,
                         QList<PackagePicture>* pictures)
{
    m_pictures = pictures;
    if (!m_xml.readNextStartElement() || m_xml.qualifiedName() != QLatin1String("root"))
        return false;
    bool standardRead = false;
    bool dataRead = false;
    while (m_xml.readNextStartElement()) {
        const bool standard = m_xml.qualifiedName() == StandardGroup;
        if (!standard && m_xml.qualifiedName() != DataGroup)
            return false;
        bool& seen = standard ? standardRead : dataRead;
        if (seen)
            return false; // each group once
        seen = true;
        if (!readGroup(standard, standard ? lookups : records))
            return false;
    }
    return dataRead && readToEnd();
}

bool PackageReader::readGroup(bool lookups, QList<PackageNode>& nodes)
{
    while (m_xml.readNextStartElement()) {
        if (!lookups && m_pictures && m_xml.qualifiedName() == PackageLayout::pictureSection()) {
            if (!readPictures())
                return false;
            continue;
        }
        // A known section in the wrong group is skipped like an unknown one: "MyRecipes" under
        // StandardData is not read.
        const QString table = PackageLayout::tableOf(m_xml.qualifiedName().toString());
        // Sections we do not carry are passed over, never written.
        const bool carried = !table.isEmpty() && PackageLayout::isLookupTable(table) == lookups;
        if (!(carried ? readSection(table, nodes) : skipElement(SectionDepth)))
            return false;
    }
    // The loop ends the same way at the group's end tag and on broken XML; only the error state
    // tells them apart.
    return !m_xml.hasError();
}

bool PackageReader::readPictures()
{
    while (m_xml.readNextStartElement()) {
        const QString hash = m_xml.attributes().value(QStringLiteral("id")).toString();
        if (m_xml.qualifiedName() != PackageLayout::pictureNode() || hash.isEmpty()) {
            if (!skipElement(SectionDepth + 1))
                return false;
            continue;
        }
        const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            return false;
        // Decoding does not fail on bad Base64. Bytes that are no picture are sorted out later,
        // when PackageImport tries to decode them.
        m_pictures->append({hash, QByteArray::fromBase64(text.toLatin1())});
    }
    return !m_xml.hasError();
}

bool PackageReader::readSection(const QString& table, QList<PackageNode>& nodes)
{
    while (m_xml.readNextStartElement()) {
        if (!readNode(table, nodes))
            return false;
    }
    return !m_xml.hasError();
}

bool PackageReader::readNode(const QString& table, QList<PackageNode>& nodes)
{
    if (m_xml.qualifiedName() != table ||
        m_xml.attributes().value(QStringLiteral("enc")) != QLatin1String("rowset-xml"))
        return false;
    const qint64 nodeId = m_xml.attributes().value(QStringLiteral("id")).toLongLong();
    QByteArray rowset =
        m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).toLatin1();
    if (m_xml.hasError())
        return false;
    // Walked here to check it, and again when it is written; a node's row that is none of
    // ours stops the walk before its chapters.
    const bool checked = PackageRow::walk(rowset, table, [&](const PackageRow& row, int depth) {
        // The row's id must equal the node's because the import uses both as keys: placeRecord
        // maps the node's id, insertRow the row's. A blank name is refused since existing records
        // are looked up by name.
        return depth > 0 || (row.has(QStringLiteral("id")) &&
                             !row.value(QStringLiteral("name")).trimmed().isEmpty() &&
                             row.number(QStringLiteral("id")) == nodeId);
    });
    if (!checked)
        return false;
    nodes.append({table, nodeId, std::move(rowset)});
    return true;
}

// `depth` is the level of the element the stream stands on, and the loop ends when its end tag
// brings `open` below that. From 3, a child's start makes 4, its end 3, and the element's own end
// 2. Counting instead of recursing keeps deep nesting off the call stack.
bool PackageReader::skipElement(int depth)
{
    for (int open = depth; open >= depth && !m_xml.atEnd();) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement && ++open > MaxDepth) {
            m_tooDeep = true;
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --open;
    }
    return !m_xml.hasError();
}

bool PackageReader::readToEnd()
{
    // Nothing but comments and white space may follow the root: the stream reports the rest.
    while (!m_xml.atEnd())
        m_xml.readNext();
    return !m_xml.hasError();
}

} // namespace ImpExp
