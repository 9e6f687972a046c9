#include "ReportFamily.h"

#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Report.h"
#include "twEnums.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString familyCondition(int family)
{
    switch (family) {
    case TW3Lib::twReportFavorite:
        return QStringLiteral("favorite_yn = TRUE");
    case TW3Lib::twReportCustom:
        return QStringLiteral("system_yn = FALSE");
    default:
        return QStringLiteral("\"type\" = ?");
    }
}

bool layoutExists(const QString& layoutFolder, const QString& filename)
{
    return TW3Lib::Report::isLayoutName(filename) &&
           QFileInfo(QDir(layoutFolder).filePath(filename)).isFile();
}

} // namespace

QList<TW3Lib::ReportListRow> TW3Lib::readReportFamily(KvADO::Database* database, int family,
                                                      const QString& layoutFolder)
{
    QList<ReportListRow> rows;
    if (!database)
        return rows;
    const QString statement =
        QStringLiteral("SELECT reports.id, reports.name, reports.description, reports.filename, "
                       "reports.thumbnail FROM reports WHERE ") +
        familyCondition(family) + QStringLiteral(" ORDER BY reports.name");
    QVariantList parameters;
    if (family != TW3Lib::twReportFavorite && family != TW3Lib::twReportCustom)
        parameters << family;
    TW3Lib::OpenRows found(database, database->OpenRecordset(statement, parameters));
    for (; found && !found->isEOF(); found->MoveNext()) {
        KvADO::Fields* fields = found->Fields();
        if (!layoutExists(layoutFolder,
                          fields->Item(QStringLiteral("filename"))->Value().toString()))
            continue;
        ReportListRow row;
        row.id = fields->Item(QStringLiteral("id"))->Value().toInt();
        row.name = fields->Item(QStringLiteral("name"))->Value().toString();
        row.description = fields->Item(QStringLiteral("description"))->Value().toString();
        row.thumbnail.loadFromData(
            fields->Item(QStringLiteral("thumbnail"))->Value().toByteArray());
        rows << row;
    }
    return rows;
}
