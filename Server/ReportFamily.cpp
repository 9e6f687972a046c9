/*
 * Reads what a report menu needs from the reports table: the headers of a family, then the reports
 * under one header. Both queries share a condition builder that may add a parameter, so values
 * have to be appended in the order of the question marks. Reports without a layout file are
 * dropped while the rows are read, not in the statement, so a header can be listed and still give
 * no reports.
 */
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

// The favourites leave out the cook's own reports and the cook's own list leaves out the
// favourites, so a report is listed in one of the two only. The cook's own reports are the
// ones not shipped (system_yn).
QString familyCondition(int family, QVariantList& parameters)
{
    switch (family) {
    case TW3Lib::twReportFavorite:
        return QStringLiteral("favorite_yn = TRUE AND system_yn = TRUE");
    case TW3Lib::twReportCustom:
        return QStringLiteral("favorite_yn = FALSE AND system_yn = FALSE");
    default:
        // Only this branch binds a value; the two named families use constants and leave the list
        // empty.
        parameters << family;
        return QStringLiteral("\"type\" = ?");
    }
}

bool layoutExists(const QString& layoutFolder, const QString& filename)
{
    // The name test comes first, so a name with a path in it never reaches the disk. isFile also
    // turns down a folder of that name.
    return TW3Lib::Report::isLayoutName(filename) &&
           QFileInfo(QDir(layoutFolder).filePath(filename)).isFile();
}

} // namespace

QStringList TW3Lib::readReportHeaders(KvADO::Database* database, int family)
{
    QStringList headers;
    if (!database)
        return headers;
    QVariantList parameters;
    // The comparison with '' drops Null headers as well, since in SQL it is not true for Null.
    const QString statement = QStringLiteral("SELECT DISTINCT header FROM reports WHERE ") +
                              familyCondition(family, parameters) +
                              QStringLiteral(" AND header <> '' ORDER BY header");
    TW3Lib::OpenRows found(database, database->OpenRecordset(statement, parameters));
    for (; found && !found->isEOF(); found->MoveNext())
        headers << found->Fields()->Item(QStringLiteral("header"))->Value().toString();
    return headers;
}

QList<TW3Lib::ReportListRow> TW3Lib::readReportFamily(KvADO::Database* database, int family,
                                                      const QString& header,
                                                      const QString& layoutFolder)
{
    QList<ReportListRow> rows;
    if (!database)
        return rows;
    QVariantList parameters;
    const QString statement =
        QStringLiteral("SELECT id, name, description, filename, thumbnail FROM reports WHERE ") +
        familyCondition(family, parameters) + QStringLiteral(" AND header = ? ORDER BY name");
    // Appended after familyCondition has run: family 3 binds 3 and then the header, the favourites
    // bind the header alone.
    parameters << header;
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
        // Empty or unreadable bytes leave a null image, and the report is listed all the same.
        row.thumbnail.loadFromData(
            fields->Item(QStringLiteral("thumbnail"))->Value().toByteArray());
        rows << row;
    }
    return rows;
}
