#include "TableSchema.h"

#include "ImportDatabase.h"
#include "PackageLayout.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

namespace ImpExp {

namespace {

struct TableInfo
{
    QList<TableColumn> columns;
    QList<QPair<QString, QString>> references;
};

QHash<QString, TableInfo>& cache()
{
    static QHash<QString, TableInfo> tables;
    return tables;
}

bool isPlainName(const QString& table)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(table).hasMatch();
}

// A name that is turned down gives the same empty result as a table that does not exist.
TableInfo readInfo(const QString& table)
{
    TableInfo info;
    if (!isPlainName(table))
        return info;
    ImportDatabase::forEachRow(
        QStringLiteral("PRAGMA table_info(\"%1\")").arg(table), {},
        [&info](const KvADO::Fields& row) {
            // The type is stored in upper case because the conversion compares it with upper-case
            // words.
            info.columns.append({ImportDatabase::text(row, QStringLiteral("name")),
                                 ImportDatabase::text(row, QStringLiteral("type")).toUpper()});
        });
    ImportDatabase::forEachRow(QStringLiteral("PRAGMA foreign_key_list(\"%1\")").arg(table), {},
                               [&info](const KvADO::Fields& row) {
                                   info.references.append(
                                       {ImportDatabase::text(row, QStringLiteral("from")),
                                        ImportDatabase::text(row, QStringLiteral("table"))});
                               });
    // Links from the layout follow the declared ones, so a declared reference wins when both name
    // the same column.
    for (const PackageReference& link : PackageLayout::undeclaredReferencesOf(table))
        info.references.append({link.column, link.table});
    return info;
}

// A table without columns is read again on the next call, so one created later is still found. The
// reference points into the cache and may not be kept across another lookup or a clearing.
const TableInfo& infoOf(const QString& table)
{
    auto found = cache().find(table);
    if (found == cache().end() || found->columns.isEmpty())
        found = cache().insert(table, readInfo(table));
    return *found;
}

} // namespace

QList<TableColumn> TableSchema::columns(const QString& table)
{
    return infoOf(table).columns;
}

QList<QPair<QString, QString>> TableSchema::references(const QString& table)
{
    return infoOf(table).references;
}

QString TableSchema::referencedTable(const QString& table, const QString& column)
{
    // SQLite ignores case in column names, so the comparison does too.
    for (const auto& [from, to] : infoOf(table).references)
        if (from.compare(column, Qt::CaseInsensitive) == 0)
            return to;
    return {};
}

// Expects the type in upper case, as the column list gives it. Testing for parts covers "DATETIME"
// and "BIGINT" as well; a type no test knows, such as "VARCHAR(50)", keeps its text.
QVariant TableSchema::typedValue(const QString& type, const QString& text)
{
    if (type.contains(QLatin1String("DATE")))
        return QDateTime::fromString(text, Qt::ISODateWithMs);
    if (type.contains(QLatin1String("INT")) || type == QLatin1String("LONG") ||
        type == QLatin1String("YESNO"))
        return text.toLongLong();
    if (type == QLatin1String("DOUBLE") || type.contains(QLatin1String("REAL")) ||
        type == QLatin1String("CURRENCY"))
        return text.toDouble();
    // Pictures travel in a package as Base64 text.
    if (type == QLatin1String("BLOB"))
        return QByteArray::fromBase64(text.toLatin1());
    return text;
}

QVariant TableSchema::packageText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QByteArray:
        return {};
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::Bool:
        // A column of type YESNO reads this digit back as a number.
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
        // Seventeen significant digits are enough for any double to come back unchanged from its
        // text.
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return value.toString();
    }
}

// Needed once tables have changed, since columns already cached are not compared with the database
// again.
void TableSchema::clearCache()
{
    cache().clear();
}

} // namespace ImpExp
