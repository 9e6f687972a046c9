/*
 * Carries rows between the user database, the encoded text of a package's table node and a DOM
 * tree. Rows are read with their chapters into a tree of PackageRow, which encode writes as nested
 * rowset and row elements in Base64. The way back builds no tree: walk hands the rows to a
 * callback one by one, with a depth that tells where each belongs. PackageLayout decides in both
 * directions which tables may stand below which, so a change there affects what is read, written
 * and accepted.
 */
#include "PackageRow.h"

#include "Field.h"
#include "Fields.h"
#include "ImportDatabase.h"
#include "PackageLayout.h"
#include "TableSchema.h"

#include <QBuffer>
#include <QDomDocument>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace ImpExp {

namespace {

const QString RowsetNamespace = QStringLiteral("urn:pantrio:rowset");
// A rowset nested deeper than the layout's chapters is no package of ours.
constexpr int MaximumDepth = 4;

// Keys bound to one statement: many rows are read a batch to a statement, never one each.
constexpr qsizetype KeysPerStatement = 500;

// The rows of a table whose key column holds one of the keys, by id, each with the rows of
// its chapters, read a chapter at a time for all of them.
QList<PackageRow> readRows(const QString& table, const QString& keyColumn,
                           const QList<qint64>& keys)
{
    QList<PackageRow> rows;
    // With 1200 keys this runs three statements, of 500, 500 and 200 keys; without keys it runs
    // none. The order by id holds within a batch only.
    for (qsizetype first = 0; first < keys.size(); first += KeysPerStatement) {
        QVariantList batch;
        for (qsizetype index = first; index < std::min(keys.size(), first + KeysPerStatement);
             ++index)
            batch.append(keys.at(index));
        const QStringList marks(batch.size(), QStringLiteral("?"));
        ImportDatabase::forEachRow(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" IN (%3) "
                                                  "ORDER BY id")
                                       .arg(table, keyColumn, marks.join(u',')),
                                   batch, [&](const KvADO::Fields& fields) {
                                       rows.append(PackageRow::fromFields(table, fields));
                                   });
    }
    // Without rows there are no owners to ask for, so the descent into the chapters stops here.
    if (rows.isEmpty())
        return rows;
    QList<qint64> ids;
    for (const PackageRow& row : rows)
        ids.append(row.number(QStringLiteral("id")));
    // Children are gathered by owner first and handed out afterwards, so a chapter needs no
    // statement for each owner. The chapters are added one after the other, which keeps the
    // children of one table side by side; writeRow relies on that.
    for (const PackageChapter& chapter : PackageLayout::chaptersOf(table)) {
        QHash<qint64, QList<PackageRow>> byOwner;
        for (PackageRow& child : readRows(chapter.table, chapter.ownerColumn, ids))
            byOwner[child.number(chapter.ownerColumn)].append(std::move(child));
        for (PackageRow& row : rows)
            row.children += byOwner.value(row.number(QStringLiteral("id")));
    }
    return rows;
}

void writeRow(QXmlStreamWriter& writer, const PackageRow& row)
{
    writer.writeStartElement(QStringLiteral("row"));
    for (const auto& [column, value] : row.values)
        writer.writeAttribute(column, value);
    // A new rowset opens whenever the child's table changes. Children of tables A, A, B give two
    // rowsets; A, B, A would give three.
    QString openTable;
    for (const PackageRow& child : row.children) {
        if (child.table != openTable) {
            if (!openTable.isEmpty())
                writer.writeEndElement();
            writer.writeStartElement(QStringLiteral("rowset"));
            writer.writeAttribute(QStringLiteral("table"), child.table);
            openTable = child.table;
        }
        writeRow(writer, child);
    }
    if (!openTable.isEmpty())
        writer.writeEndElement();
    writer.writeEndElement();
}

bool isChapterOf(const QString& owner, const QString& table)
{
    for (const PackageChapter& chapter : PackageLayout::chaptersOf(owner))
        if (chapter.table == table)
            return true;
    return false;
}

} // namespace

// Tells a column without an entry from one with an empty text; value returns an empty string for
// both.
bool PackageRow::has(const QString& column) const
{
    for (const auto& value : values)
        if (value.first.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString PackageRow::value(const QString& column) const
{
    for (const auto& [name, text] : values)
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return text;
    return {};
}

// A missing column or a text that is no whole number gives 0.
qint64 PackageRow::number(const QString& column) const
{
    return value(column).toLongLong();
}

std::optional<PackageRow> PackageRow::read(const QString& table, qint64 id)
{
    // Table and column names are put into the statement as text and only the keys are bound, so a
    // table without a written section is turned away first.
    if (PackageLayout::writtenSectionOf(table).isEmpty())
        return std::nullopt;
    const QList<PackageRow> rows = readRows(table, QStringLiteral("id"), {id});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QHash<qint64, PackageRow> PackageRow::readMany(const QString& table, const QList<qint64>& ids)
{
    QHash<qint64, PackageRow> rows;
    if (PackageLayout::writtenSectionOf(table).isEmpty())
        return rows;
    for (PackageRow& row : readRows(table, QStringLiteral("id"), ids))
        rows.insert(row.number(QStringLiteral("id")), std::move(row));
    return rows;
}

PackageRow PackageRow::fromFields(const QString& table, const KvADO::Fields& fields)
{
    PackageRow row;
    row.table = table;
    // Fields counts from 1, so the last position is Count itself.
    for (int position = 1; position <= fields.Count(); ++position) {
        const KvADO::Field* field = fields.Item(position);
        const QVariant text = TableSchema::packageText(field->Value());
        if (text.isValid())
            row.values.append({field->Name(), text.toString()});
    }
    return row;
}

QByteArray PackageRow::encode() const
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    // Declared before the element starts, the namespace lands on the root rowset and covers
    // everything below it; walk checks it there.
    writer.writeDefaultNamespace(RowsetNamespace);
    writer.writeStartElement(QStringLiteral("rowset"));
    writer.writeAttribute(QStringLiteral("table"), table);
    writeRow(writer, *this);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml.toBase64();
}

bool PackageRow::walk(const QByteArray& base64, const QString& table,
                      const std::function<bool(const PackageRow& row, int depth)>& visit)
{
    // Trimmed first, because a line break around the node's text would already stop the strict
    // decoding.
    const auto bytes =
        QByteArray::fromBase64Encoding(base64.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return false;
    // Read through a device, the text is decoded a block at a time, never whole.
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    // The stream reader resolves no external entities.
    QXmlStreamReader reader(&buffer);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("rowset") ||
        reader.namespaceUri() != RowsetNamespace ||
        reader.attributes().value(QStringLiteral("table")) != table)
        return false;
    // The tables of the open rowsets, the node's first; a row of the last may be open inside.
    QStringList rowsets{table};
    // True while a row of the last table is open, false while that table's rowset itself is. Rows
    // and rowsets have to alternate on the way down.
    bool inRow = false;
    bool nodeRowRead = false;
    while (!rowsets.isEmpty()) {
        if (!reader.readNextStartElement()) {
            if (reader.hasError())
                return false;
            // The element that ended is the innermost open one. After a row, its rowset is still
            // open and inRow turns false; after a chapter's rowset, the owning row is open again
            // and inRow turns true. Closing the node's own rowset empties the list and ends the
            // loop.
            if (!inRow)
                rowsets.removeLast();
            inRow = !inRow && !rowsets.isEmpty();
            continue;
        }
        if (inRow) {
            const QString chapter = reader.attributes().value(QStringLiteral("table")).toString();
            // MaximumDepth counts the levels below the node's rowset: with four rowsets open a
            // fifth may follow, whose rows have depth 4, and a sixth is refused.
            if (reader.name() != QLatin1String("rowset") || rowsets.size() > MaximumDepth ||
                !isChapterOf(rowsets.last(), chapter))
                return false;
            rowsets.append(chapter);
            inRow = false;
            continue;
        }
        // A node holds one row.
        if (reader.name() != QLatin1String("row") || (rowsets.size() == 1 && nodeRowRead))
            return false;
        nodeRowRead = true;
        PackageRow row;
        row.table = rowsets.last();
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            row.values.append({attribute.name().toString(), attribute.value().toString()});
        if (!visit(row, int(rowsets.size()) - 1))
            return false;
        inRow = true;
    }
    // Reads on past the root, so that malformed content behind it still makes the walk fail. A
    // rowset without a row fails too.
    while (!reader.atEnd())
        reader.readNext();
    return nodeRowRead && !reader.hasError();
}

QDomElement PackageRow::toElement(QDomDocument& document) const
{
    // The chapter rows hang directly below their owner, without the rowset level that encode puts
    // between them.
    QDomElement element = document.createElement(table);
    for (const auto& [column, value] : values)
        element.setAttribute(column, value);
    for (const PackageRow& child : children)
        element.appendChild(child.toElement(document));
    return element;
}

} // namespace ImpExp
