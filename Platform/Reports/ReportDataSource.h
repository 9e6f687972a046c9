#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Reports {

// The rows a report prints: column names and one list of values per row, in column order.
struct ReportRows
{
    QStringList columns;
    QList<QVariantList> rows;
};

// Where a report gets its rows. The program's implementation runs the data control's Source
// on the session's database; it must run it only as one read-only statement, since report
// statements come from data that can be shared and imported.
class ReportDataSource
{
public:
    virtual ~ReportDataSource() = default;
    // Fills `rows` from `source`; false with a description in `error` when it cannot.
    virtual bool fetch(const QString& source, ReportRows& rows, QString& error) = 0;
};

} // namespace Reports
