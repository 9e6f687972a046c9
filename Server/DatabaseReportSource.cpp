/*
 * Runs a report's statement for reading and copies the entire result into plain column names and
 * value lists, so the caller never handles the recordset. A statement that opens nothing, and a
 * failure while copying, both come back as false with a text in the error argument.
 */
#include "DatabaseReportSource.h"

#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "OpenRows.h"
#include "Recordset.h"

#include <exception>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

namespace TW3Lib {

DatabaseReportSource::DatabaseReportSource(KvADO::Database* database) : m_database(database) {}

bool DatabaseReportSource::fetch(const QString& source, Reports::ReportRows& rows, QString& error)
{
    if (!m_database) {
        error = QStringLiteral("There is no database to read the report's rows from.");
        return false;
    }
    OpenRows read(m_database,
                  m_database->OpenRecordset(source, {}, true, KvADO::Recordset::adOpenKeyset,
                                            KvADO::Recordset::adLockReadOnly));
    // A recordset in state 0 is not open and counts as none; the database's own error text takes
    // precedence over the general one.
    if (!read || read->State() == 0) {
        error = m_database->Error();
        if (error.isEmpty())
            error = QStringLiteral("The report's statement returns no rows.");
        return false;
    }
    try {
        // Cleared only once the statement has opened, so a failed open leaves the caller's earlier
        // rows untouched.
        rows.columns.clear();
        rows.rows.clear();
        for (const KvADO::Field* field : *read->Fields())
            rows.columns.append(field->Name());
        // An empty set has no first row to move to; its column names are still delivered.
        if (read->RecordCount() > 0)
            read->MoveFirst();
        for (; !read->isEOF(); read->MoveNext()) {
            QVariantList values;
            for (const KvADO::Field* field : *read->Fields())
                values.append(field->Value());
            rows.rows.append(values);
        }
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
        return false;
    }
    return true;
}

} // namespace TW3Lib

#pragma pop_macro("EOF")
