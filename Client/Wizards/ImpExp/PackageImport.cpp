#include "PackageImport.h"

#include "ImportDatabase.h"
#include "ImportDestination.h"
#include "ImportEnums.h"
#include "ImportFile.h"
#include "ImportState.h"
#include "PackageLayout.h"
#include "PackageRow.h"
#include "RecipeImport.h"
#include "TableSchema.h"
#include "Transaction.h"

#include <QDomDocument>
#include <QFile>

namespace ImpExp {

namespace {

// A package larger than this is no export of ours.
constexpr qint64 MaximumPackageSize = 256 * 1024 * 1024;

QString mapKey(const QString& table, const QString& packageId)
{
    return table + QLatin1Char('.') + packageId;
}

// Reads the table nodes of one group; false on a node the layout does not allow.
bool readGroup(const QDomElement& group, QList<PackageImport::Node>& nodes, bool lookups,
               auto makeNode)
{
    for (QDomElement section = group.firstChildElement(); !section.isNull();
         section = section.nextSiblingElement()) {
        const QString table = PackageLayout::tableOf(section.tagName());
        if (table.isEmpty() || PackageLayout::isLookupTable(table) != lookups)
            continue; // sections we do not carry are passed over, never written
        for (QDomElement element = section.firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            std::optional<PackageImport::Node> node = makeNode(element, table);
            if (!node)
                return false;
            nodes.append(*node);
        }
    }
    return true;
}

} // namespace

qint32 PackageImport::importFolder(const QString& folder)
{
    qint32 result = 0;
    for (const auto& [name, path] : ImportFile::list(folder, QStringLiteral("*.sfx"))) {
        if (!name.endsWith(QLatin1String(".sfx"), Qt::CaseInsensitive))
            continue;
        result = importFile(path);
        if (result != 0)
            break;
    }
    return result;
}

qint32 PackageImport::importFile(const QString& path)
{
    QList<Node> lookups;
    QList<Node> records;
    if (!readPackage(path, lookups, records))
        return twErrBadPackage;
    TableSchema::clearCache();
    PackageImport import;
    return import.write(lookups, records) ? 0 : twErrPackageRefused;
}

bool PackageImport::readPackage(const QString& path, QList<Node>& lookups, QList<Node>& records)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaximumPackageSize)
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    const QDomElement root = document.documentElement();
    const QDomElement data = root.firstChildElement(QStringLiteral("MyData"));
    if (root.tagName() != QLatin1String("root") || data.isNull())
        return false;
    const auto makeNode = [](const QDomElement& element,
                             const QString& table) -> std::optional<Node> {
        if (element.tagName() != table ||
            element.attribute(QStringLiteral("enc")) != QLatin1String("rowset-xml"))
            return std::nullopt;
        std::optional<PackageRow> row = PackageRow::decode(element.text().toLatin1(), table);
        if (!row || !row->has(QStringLiteral("id")) ||
            row->value(QStringLiteral("name")).trimmed().isEmpty() ||
            row->number(QStringLiteral("id")) != element.attribute(QStringLiteral("id")).toLongLong())
            return std::nullopt;
        return Node{table, row->number(QStringLiteral("id")), {*row}};
    };
    return readGroup(root.firstChildElement(QStringLiteral("StandardData")), lookups, true,
                     makeNode) &&
           readGroup(data, records, false, makeNode);
}

bool PackageImport::write(const QList<Node>& lookups, const QList<Node>& records)
{
    KvADO::Transaction transaction(ImportDatabase::database());
    if (!transaction.began())
        return false;
    for (const Node& node : lookups)
        if (!writeLookup(node))
            return false;
    for (const Node& node : records)
        if (!writeRecord(node))
            return false;
    return fixPendingLinks() && transaction.commit();
}

bool PackageImport::writeLookup(const Node& node)
{
    const PackageRow& row = node.rows.first();
    if (ImportDestination::findImportId(node.table, QStringLiteral("name"),
                                        row.value(QStringLiteral("name")),
                                        qint32(node.packageId)) != 0)
        return true;
    return insertRow(row, {}, 0) != 0;
}

bool PackageImport::writeRecord(const Node& node)
{
    const PackageRow& row = node.rows.first();
    const QString name = row.value(QStringLiteral("name"));
    if (RecipeImport* current = state().CurrentImport)
        current->RaiseWorkEvent(QStringLiteral("WorkItem"), name, nullptr);
    const qint32 existing = ImportDestination::findImportId(node.table, QStringLiteral("name"),
                                                            name, qint32(node.packageId));
    if (existing == 0)
        return insertRow(row, {}, 0) != 0;
    if (node.table != QLatin1String("recipes") ||
        state().DuplicatesAction == twDuplicatesDontImport)
        return true;
    // A duplicate is stored under an id of its own; references keep the existing recipe.
    const QString key = mapKey(node.table, QString::number(node.packageId));
    if (!state().IdMap.contains(key))
        state().IdMap.insert(key, existing);
    const qint64 duplicate = insertRow(row, {}, 0);
    if (duplicate == 0)
        return false;
    if (state().DuplicatesAction == twDuplicatesCookbook)
        ImportDestination::addRecipeToChapter(qint32(duplicate));
    else
        ImportDestination::addRecipeCategory(qint32(duplicate));
    return true;
}

qint64 PackageImport::insertRow(const PackageRow& row, const QString& ownerColumn, qint64 ownerId)
{
    const qint64 newId =
        ImportDatabase::integerOf(ImportDatabase::scalar(
            QStringLiteral("SELECT MAX(id) FROM \"%1\"").arg(row.table), {})) + 1;
    const QString packageId = row.value(QStringLiteral("id"));
    if (ownerColumn.isEmpty() && !state().IdMap.contains(mapKey(row.table, packageId)))
        state().IdMap.insert(mapKey(row.table, packageId), qint32(newId));
    QStringList columns{QStringLiteral("\"id\"")};
    QVariantList values{newId};
    for (const TableColumn& column : TableSchema::columns(row.table)) {
        if (column.name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            continue;
        QVariant value;
        if (column.name.compare(ownerColumn, Qt::CaseInsensitive) == 0) {
            value = ownerId;
        } else if (row.has(column.name)) {
            const QString text = row.value(column.name);
            value = TableSchema::typedValue(column.type, text);
            const QString target = TableSchema::referencedTable(row.table, column.name);
            const bool isList = column.name.compare(QLatin1String("categories"),
                                                    Qt::CaseInsensitive) == 0 &&
                                PackageLayout::hasCategoryList(row.table);
            if ((!target.isEmpty() && text.toLongLong() > 0) || isList)
                m_pending.append({row.table, newId, column.name,
                                  isList ? QString() : target, text});
        } else {
            continue;
        }
        columns.append(QLatin1Char('"') + column.name + QLatin1Char('"'));
        values.append(value);
    }
    QStringList marks(values.size(), QStringLiteral("?"));
    if (!ImportDatabase::execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                     .arg(row.table, columns.join(QLatin1Char(',')),
                                          marks.join(QLatin1Char(','))),
                                 values))
        return 0;
    for (const PackageRow& child : row.children)
        for (const PackageChapter& chapter : PackageLayout::chaptersOf(row.table))
            if (chapter.table == child.table && insertRow(child, chapter.ownerColumn, newId) == 0)
                return 0;
    return newId;
}

bool PackageImport::fixPendingLinks()
{
    const QHash<QString, qint32>& map = state().IdMap;
    for (const PendingLink& link : m_pending) {
        QString value;
        if (link.target.isEmpty()) {
            QStringList ids;
            for (const QString& piece : link.packageValue.split(QLatin1Char(','), Qt::SkipEmptyParts))
                ids.append(QString::number(map.value(mapKey(QStringLiteral("categories"),
                                                             piece.trimmed()),
                                                      piece.trimmed().toInt())));
            value = ids.join(QLatin1Char(','));
        } else {
            const QString key = mapKey(link.target, QString::number(link.packageValue.toLongLong()));
            if (!map.contains(key))
                continue; // a row this database has under the same id
            value = QString::number(map.value(key));
        }
        if (value != link.packageValue &&
            !ImportDatabase::execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE id = ?")
                                         .arg(link.table, link.column),
                                     {link.target.isEmpty() ? QVariant(value)
                                                            : QVariant(value.toLongLong()),
                                      link.id}))
            return false;
    }
    return true;
}

} // namespace ImpExp
