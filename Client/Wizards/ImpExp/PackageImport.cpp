/*
 * Brings .sfx packages into the user database in two phases. A file is first read whole into
 * memory as lookup nodes, record nodes and pictures, and only then does a fresh PackageImport
 * object write them inside one transaction. Each node's rowset is walked from its row down to its
 * chapters, and every inserted row gets a new id. References keep the package's ids until the last
 * row is in, then are rewritten through the id map. That map lives in the shared import state,
 * while the pending links and the recipes by hash last for one package.
 */
#include "PackageImport.h"

#include "ImportDatabase.h"
#include "ImportDestination.h"
#include "ImportEnums.h"
#include "ImportFile.h"
#include "ImportReport.h"
#include "ImportState.h"
#include "PackageLayout.h"
#include "PackageReader.h"
#include "PackageRow.h"
#include "RecipeImport.h"
#include "TableSchema.h"
#include "Transaction.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace ImpExp {

namespace {

// A package larger than this is no export of ours.
constexpr qint64 MaximumPackageSize = 256 * 1024 * 1024;

// Ids are unique only within a table, so the table is part of the key: row 7 of units becomes
// "units.7". Writers and readers of the id map must both build their keys here.
QString mapKey(const QString& table, const QString& packageId)
{
    return table + QLatin1Char('.') + packageId;
}

// Flags no package decides: an imported row is the user's own, visible row.
bool isClearedFlag(const QString& column)
{
    return column.compare(QLatin1String("system_yn"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("deleted_yn"), Qt::CaseInsensitive) == 0;
}

// The column of a chapter's rows that points at their owner.
QString ownerColumnOf(const QString& owner, const QString& chapter)
{
    for (const PackageChapter& item : PackageLayout::chaptersOf(owner))
        if (item.table == chapter)
            return item.ownerColumn;
    return {};
}

// Decodes the bytes in whatever format Qt recognises and encodes them again as PNG. The conditions
// run left to right, so the buffer is open before save writes through it into `png`. Failure at
// any of the three steps gives an empty array.
QByteArray pngOf(const QByteArray& file)
{
    QImage image;
    QByteArray png;
    QBuffer buffer(&png);
    if (!image.loadFromData(file) || !buffer.open(QIODevice::WriteOnly) ||
        !image.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace

// Each package commits on its own, so when one fails the packages before it stay imported and
// those after it are not tried. A folder without packages gives 0.
qint32 PackageImport::importFolder(const QString& folder)
{
    qint32 result = 0;
    for (const auto& [name, path] : ImportFile::list(folder, QStringLiteral("*.sfx"))) {
        // Tests the name itself, so an entry the listing returns without this ending is skipped,
        // not treated as a bad package.
        if (!name.endsWith(QLatin1String(".sfx"), Qt::CaseInsensitive))
            continue;
        result = importFile(path);
        if (result != 0)
            break;
    }
    return result;
}

// The two error codes tell the phases apart: twErrBadPackage means reading failed before a
// transaction was opened, twErrPackageRefused that writing did not reach its commit.
qint32 PackageImport::importFile(const QString& path)
{
    QList<PackageNode> lookups;
    QList<PackageNode> records;
    QList<PackagePicture> pictures;
    if (!readPackage(path, lookups, records, pictures))
        return twErrBadPackage;
    TableSchema::clearCache();
    PackageImport import;
    return import.write(lookups, records, pictures) ? 0 : twErrPackageRefused;
}

bool PackageImport::readPackage(const QString& path, QList<PackageNode>& lookups,
                                QList<PackageNode>& records, QList<PackagePicture>& pictures)
{
    QFile file(path);
    // The size is checked before parsing because the nodes and pictures are all held in memory.
    // The limit is 268,435,456 bytes, and a file of exactly that size still passes.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaximumPackageSize)
        return false;
    PackageReader reader(&file);
    if (reader.read(lookups, records, &pictures))
        return true;
    // Excessive depth is reported with its limit; the other reading failures are told only by the
    // return value.
    if (reader.tooDeep())
        ImportReport::fileFailed(path, ImportReport::DocumentTooDeep,
                                 {QString::number(PackageReader::MaxDepth)});
    return false;
}

// An early return leaves before commit, so one refused row gives up the whole package. Lookups go
// in ahead of the records that refer to them.
bool PackageImport::write(const QList<PackageNode>& lookups, const QList<PackageNode>& records,
                          const QList<PackagePicture>& pictures)
{
    KvADO::Transaction transaction(ImportDatabase::database());
    if (!transaction.began())
        return false;
    for (const PackageNode& node : lookups)
        if (!writeNode(node, true))
            return false;
    for (const PackageNode& node : records)
        if (!writeNode(node, false))
            return false;
    // The order matters: links can be resolved only once the id map has the last row's new id, and
    // pictures need the recipe ids gathered by writeNode. Commit is reached only when both
    // succeed.
    return fixPendingLinks() && attachPictures(pictures) && transaction.commit();
}

// The row at depth 0 decides the placement, and that decision holds for its chapters too. It is
// therefore kept outside the callback, as is the path of open owners.
bool PackageImport::writeNode(const PackageNode& node, bool lookup)
{
    Placement placement = Placement::New;
    // The tables and new ids of the open rows, the node's row first.
    QList<QPair<QString, qint64>> owners;
    const bool written =
        PackageRow::walk(node.rowset, node.table, [&](const PackageRow& row, int depth) {
            if (depth == 0)
                placement =
                    lookup ? placeLookup(row, node.packageId) : placeRecord(row, node.packageId);
            // True lets the walk go on, so the chapters of an existing record are passed over
            // without counting as a failure.
            if (placement == Placement::Existing)
                return true;
            // Cuts the path back to the ancestors of this row, so the last entry is its owner.
            // With ingredient 5, its alternative 9 and a multiple below that, the multiple (depth
            // 2) sees alternative 9; the next alternative (depth 1) drops both and sees ingredient
            // 5 again.
            owners.resize(depth);
            const qint64 id = depth == 0
                                  ? insertRow(row, {}, 0)
                                  : insertRow(row, ownerColumnOf(owners.last().first, row.table),
                                              owners.last().second);
            owners.append({row.table, id});
            if (depth == 0 && id != 0 && row.table == QLatin1String("recipes") &&
                !row.value(QStringLiteral("hash")).isEmpty())
                m_recipesByHash.insert(row.value(QStringLiteral("hash")), id);
            return id != 0;
        });
    if (!written)
        return false;
    // The first owner is still the node's own row here, since chapters only trim the path down to
    // it. Its id is the newly inserted one, not that of the recipe it duplicates.
    if (placement == Placement::Duplicate) {
        const qint32 duplicate = qint32(owners.first().second);
        if (state().DuplicatesAction == twDuplicatesCookbook)
            ImportDestination::addRecipeToChapter(duplicate);
        else
            ImportDestination::addRecipeCategory(duplicate);
    }
    return true;
}

PackageImport::Placement PackageImport::placeLookup(const PackageRow& row, qint64 packageId)
{
    return ImportDestination::findImportId(row.table, QStringLiteral("name"),
                                           row.value(QStringLiteral("name")),
                                           qint32(packageId)) != 0
               ? Placement::Existing
               : Placement::New;
}

// The work event is raised before the search, so records that turn out to exist are announced as
// well.
PackageImport::Placement PackageImport::placeRecord(const PackageRow& row, qint64 packageId)
{
    const QString name = row.value(QStringLiteral("name"));
    if (RecipeImport* current = state().CurrentImport)
        current->RaiseWorkEvent(QStringLiteral("WorkItem"), name, nullptr);
    const qint32 existing =
        ImportDestination::findImportId(row.table, QStringLiteral("name"), name, qint32(packageId));
    if (existing == 0)
        return Placement::New;
    // Only recipes can become duplicates; a match in another table is always reused.
    if (row.table != QLatin1String("recipes") || state().DuplicatesAction == twDuplicatesDontImport)
        return Placement::Existing;
    // A duplicate is stored under an id of its own; references keep the existing recipe.
    const QString key = mapKey(row.table, QString::number(packageId));
    // Must happen before insertRow, which leaves an entry already in the map alone. If package
    // recipe 5 matches recipe 12 and its copy is stored as 31, "recipes.5" stays 12 and links to
    // recipe 5 lead to 12.
    if (!state().IdMap.contains(key))
        state().IdMap.insert(key, existing);
    return Placement::Duplicate;
}

// The new id is one above the table's highest, so 30 gives 31. The package's own id serves only as
// a key of the id map.
qint64 PackageImport::insertRow(const PackageRow& row, const QString& ownerColumn, qint64 ownerId)
{
    const qint64 newId = ImportDatabase::integerOf(ImportDatabase::scalar(
                             QStringLiteral("SELECT MAX(id) FROM \"%1\"").arg(row.table), {})) +
                         1;
    const QString packageId = row.value(QStringLiteral("id"));
    // Chapter rows come with an owner column and are not mapped; their owner's new id is passed in
    // directly.
    if (ownerColumn.isEmpty() && !state().IdMap.contains(mapKey(row.table, packageId)))
        state().IdMap.insert(mapKey(row.table, packageId), qint32(newId));
    QStringList columns{QStringLiteral("\"id\"")};
    QVariantList values{newId};
    // The database's columns lead the loop, so a column only the package knows is ignored. The
    // owner test comes first, which keeps the package's old owner id from being stored.
    for (const TableColumn& column : TableSchema::columns(row.table)) {
        if (column.name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            continue;
        QVariant value;
        if (column.name.compare(ownerColumn, Qt::CaseInsensitive) == 0) {
            value = ownerId;
        } else if (isClearedFlag(column.name)) {
            value = 0;
        } else if (row.has(column.name)) {
            const QString text = row.value(column.name);
            value = TableSchema::typedValue(column.type, text);
            const QString target = TableSchema::referencedTable(row.table, column.name);
            const bool isList =
                column.name.compare(QLatin1String("categories"), Qt::CaseInsensitive) == 0 &&
                PackageLayout::hasCategoryList(row.table);
            // The row goes in with the package's value, because its target may not be inserted
            // yet, and the link is noted for fixPendingLinks. Zero, negative or unreadable ids
            // refer to nothing and are not noted. An empty target marks a category list.
            if ((!target.isEmpty() && text.toLongLong() > 0) || isList)
                m_pending.append(
                    {row.table, newId, column.name, isList ? QString() : target, text});
        } else {
            continue;
        }
        columns.append(QLatin1Char('"') + column.name + QLatin1Char('"'));
        values.append(value);
    }
    // Values are bound, but SQL cannot bind table and column names, so these are quoted into the
    // text. Columns and values are appended in pairs and must keep the same order.
    QStringList marks(values.size(), QStringLiteral("?"));
    if (!ImportDatabase::execute(
            QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                .arg(row.table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values))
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
            // Translates the list piece by piece, and an id without a map entry stays as it is.
            // With "categories.3" mapped to 14 and no entry for 8, "3, 8" becomes "14,8".
            for (const QString& piece :
                 link.packageValue.split(QLatin1Char(','), Qt::SkipEmptyParts))
                ids.append(
                    QString::number(map.value(mapKey(QStringLiteral("categories"), piece.trimmed()),
                                              piece.trimmed().toInt())));
            value = ids.join(QLatin1Char(','));
        } else {
            const QString key =
                mapKey(link.target, QString::number(link.packageValue.toLongLong()));
            if (!map.contains(key))
                continue; // a row this database has under the same id
            value = QString::number(map.value(key));
        }
        // Rows whose value comes out the same are not updated. A category list is bound as text, a
        // single reference as a number.
        if (value != link.packageValue &&
            !ImportDatabase::execute(
                QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE id = ?")
                    .arg(link.table, link.column),
                {link.target.isEmpty() ? QVariant(value) : QVariant(value.toLongLong()), link.id}))
            return false;
    }
    return true;
}

bool PackageImport::attachPictures(const QList<PackagePicture>& pictures)
{
    for (const PackagePicture& picture : pictures) {
        // Several new recipes may share a hash, and each of them gets the picture. No match means
        // the package's recipe was not inserted or had another hash.
        const QList<qint64> recipes = m_recipesByHash.values(picture.hash);
        if (recipes.isEmpty())
            continue;
        // Whatever the file's format, the row keeps a PNG; what is no picture is passed over.
        const QByteArray png = pngOf(picture.file);
        if (png.isEmpty())
            continue;
        // The PNG comes first because its placeholder stands ahead of the id list in the
        // statement. Two recipes make three values, with "?,?" inside the IN.
        QVariantList values{png};
        for (const qint64 id : recipes)
            values.append(id);
        const QStringList marks(recipes.size(), QStringLiteral("?"));
        if (!ImportDatabase::execute(QStringLiteral("UPDATE recipes SET pic_index = -1, "
                                                    "recipe_pic = '(embedded)', picture = ? "
                                                    "WHERE id IN (%1)")
                                         .arg(marks.join(QLatin1Char(','))),
                                     values))
            return false;
    }
    return true;
}

} // namespace ImpExp
