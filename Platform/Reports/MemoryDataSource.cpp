/*
 * Answers fetches from memory: the request is logged first, then rows set for that exact source
 * win over the shared set, and with neither the fetch fails.
 */
#include "MemoryDataSource.h"

namespace Reports {

bool MemoryDataSource::fetch(const QString& source, ReportRows& rows, QString& error)
{
    m_requests.append(source);
    const auto found = m_bySource.constFind(source);
    if (found != m_bySource.constEnd()) {
        rows = found.value();
        return true;
    }
    if (m_hasAny) {
        rows = m_anySource;
        return true;
    }
    error = QStringLiteral("No rows for the statement: ") + source;
    return false;
}

} // namespace Reports
