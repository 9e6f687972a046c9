#pragma once

#include <QImage>
#include <QList>
#include <QString>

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

// The reports of a family read in one statement, those without their layout file left out.
// Family 99 gives the favourites, 0 the reports the cook made, any other its own type.
QList<ReportListRow> readReportFamily(KvADO::Database* database, int family,
                                      const QString& layoutFolder);

} // namespace TW3Lib
