/*
 * Runs the import's SQL on the database of the shared application's session and turns what comes
 * back into plain values. forEachRow opens a recordset and scalar is built on it, while
 * firstInteger steps a prepared SQLite statement on the connection itself. The database is looked
 * up anew on each call, so without a session the calls end in false, an invalid value or 0.
 */
#include "ImportDatabase.h"

#include "Application.h"
#include "Connection.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "ImportState.h"
#include "Namespace.h"
#include "OpenRows.h"
#include "Recordset.h"
#include "Swallowed.h"
#include "Variant.h"

#include <sqlite3.h>

namespace ImpExp::ImportDatabase {

KvADO::Database* database()
{
    TW3Lib::Application* application = state().Application;
    TW3Lib::Namespace* session = application ? application->Session() : nullptr;
    return session ? session->Database() : nullptr;
}

bool forEachRow(const QString& statement, const QVariantList& parameters,
                const std::function<void(const KvADO::Fields&)>& visit)
{
    KvADO::Database* db = database();
    if (!db)
        return false;
    TW3Lib::OpenRows rows(db, db->OpenRecordset(statement, parameters));
    if (!rows)
        return false;
    for (; !rows->isEOF(); rows->MoveNext()) {
        if (const KvADO::Fields* fields = rows->Fields())
            visit(*fields);
    }
    return true;
}

QVariant scalar(const QString& statement, const QVariantList& parameters)
{
    QVariant value;
    bool first = true;
    // The visit cannot stop the walk, so `first` keeps later rows from replacing the value, though
    // they are still stepped through. Item counts columns from 1.
    forEachRow(statement, parameters, [&](const KvADO::Fields& row) {
        if (first && row.Count() > 0)
            value = row.Item(1)->Value();
        first = false;
    });
    return value;
}

qint32 firstInteger(const QString& statement, const QVariantList& parameters)
{
    KvADO::Database* db = database();
    KvADO::Connection* connection = db ? db->Connection() : nullptr;
    if (!connection || connection->State() != KvADO::Connection::adStateOpen)
        return 0;
    qint32 value = 0;
    Platform::guardLoadStep("import lookup", "a statement that fails reads as no row", [&] {
        const KvADO::Connection::Statement prepared = connection->prepare(statement, true);
        connection->bindAll(prepared.get(), parameters);
        // This leaves the lambda alone; `value` keeps its 0 when there is no row.
        if (connection->step(prepared.get()) != SQLITE_ROW)
            return;
        // SQLite counts columns from 0. The stored type decides, so Null and text give 0, even a
        // text such as "12"; a float loses its fraction, 3.9 giving 3.
        const int type = sqlite3_column_type(prepared.get(), 0);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            value = static_cast<qint32>(sqlite3_column_int64(prepared.get(), 0));
    });
    return value;
}

bool execute(const QString& statement, const QVariantList& parameters)
{
    KvADO::Database* db = database();
    return db && db->ExecuteSQL(statement, parameters);
}

QString text(const KvADO::Fields& row, const QString& column)
{
    const KvADO::Field* field = row.Item(column);
    return field && !field->Value().isNull() ? Vb::CStr(field->Value()) : QString();
}

qint32 integer(const KvADO::Fields& row, const QString& column)
{
    const KvADO::Field* field = row.Item(column);
    return field ? integerOf(field->Value()) : 0;
}

qint32 integerOf(const QVariant& value)
{
    // Invalid and Null values drop out before the numeric test, so CLng sees just what passed it.
    return value.isValid() && !value.isNull() && Vb::isNumeric(value) ? Vb::CLng(value) : 0;
}

} // namespace ImpExp::ImportDatabase
