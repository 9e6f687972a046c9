#pragma once

#include "ReportDataSource.h"

#include <QHash>

namespace Reports {

// Rows held in memory: a set of rows per source text, or one set for any source.
class MemoryDataSource : public ReportDataSource
{
public:
    MemoryDataSource() = default;
    explicit MemoryDataSource(ReportRows rows) : m_anySource(std::move(rows)), m_hasAny(true) {}

    void setRows(const QString& source, const ReportRows& rows) { m_bySource.insert(source, rows); }
    // The sources asked for so far, in order.
    const QStringList& requests() const { return m_requests; }

    bool fetch(const QString& source, ReportRows& rows, QString& error) override;

private:
    QHash<QString, ReportRows> m_bySource;
    ReportRows m_anySource;
    bool m_hasAny = false;
    QStringList m_requests;
};

} // namespace Reports
