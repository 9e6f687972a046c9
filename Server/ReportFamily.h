#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace KvADO {
class Database;
}

namespace TW3Lib {

// One stored report as the report list shows it.
struct ReportListRow
{
    qint32 id = 0;
    QString name;
    QString description;
    QImage thumbnail;
};

// The groups (headers) of a family in menu order, read in one statement. Family 99 gives the
// favourites, 0 the reports the cook made, any other its own type.
QStringList readReportHeaders(KvADO::Database* database, int family);

// The reports of one group of a family read in one statement, those without their layout
// file left out.
QList<ReportListRow> readReportFamily(KvADO::Database* database, int family, const QString& header,
                                      const QString& layoutFolder);

} // namespace TW3Lib
