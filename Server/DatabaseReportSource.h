#pragma once

#include "ReportDataSource.h"

#include <QPointer>

namespace KvADO {
class Database;
}

namespace TW3Lib {

// The rows of a report from the session's database. Report statements are kept in data that
// can be shared and imported, so a statement runs only when it is one statement that reads.
class DatabaseReportSource : public Reports::ReportDataSource
{
public:
    explicit DatabaseReportSource(KvADO::Database* database);

    bool fetch(const QString& source, Reports::ReportRows& rows, QString& error) override;

private:
    QPointer<KvADO::Database> m_database;
};

} // namespace TW3Lib
