#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

namespace KvADO {
class Database;
class Fields;
} // namespace KvADO

// The user database of the import's application, read and written with bound values only.
namespace ImpExp::ImportDatabase {

// The database of the shared application's session; none without one.
KvADO::Database* database();
// Calls `visit` for each row the statement returns; false when it could not run.
bool forEachRow(const QString& statement, const QVariantList& parameters,
                const std::function<void(const KvADO::Fields&)>& visit);
// The first column of the first row, or an invalid value.
QVariant scalar(const QString& statement, const QVariantList& parameters);
bool execute(const QString& statement, const QVariantList& parameters);
// The first column of the first row as a whole number, 0 when there is none. The statement
// stays prepared for the next call: for a lookup run once per imported recipe.
qint32 firstInteger(const QString& statement, const QVariantList& parameters);
// A column's value of a row, as text or number; empty or 0 when the column is absent.
QString text(const KvADO::Fields& row, const QString& column);
qint32 integer(const KvADO::Fields& row, const QString& column);
// A value as a whole number; 0 for Null, nothing or a text that is no number.
qint32 integerOf(const QVariant& value);

} // namespace ImpExp::ImportDatabase
