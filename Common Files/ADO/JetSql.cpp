#include "JetSql.h"

// Placeholder until the translator lands: statements pass unchanged.
namespace KvADO {

QString JetSql::translate(const QString& statement)
{
    return statement;
}

void JetSql::registerFunctions(sqlite3*) {}

QString JetSql::dateText(const QDateTime& stamp)
{
    return stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime JetSql::parseDateText(const QString& text)
{
    QDateTime stamp = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!stamp.isValid())
        stamp = QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return stamp;
}

} // namespace KvADO
