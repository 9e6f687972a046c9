/*
 * Cuts an SQL script into its single statements by trying each ";" in turn and letting SQLite
 * decide whether the text so far is complete.
 */
#include "SqlScript.h"

#include <sqlite3.h>

namespace KvADO {

QStringList SqlScript::statements(const QString& script)
{
    // Positions are byte offsets into UTF-8, the form sqlite3_complete reads; the byte ";" cannot
    // occur inside a multi-byte character.
    const QByteArray text = script.toUtf8();
    QStringList found;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QString statement =
            withoutOuterComments(QString::fromUtf8(text.mid(start, end - start)));
        if (!statement.isEmpty())
            found.append(statement);
    };
    for (qsizetype semicolon = text.indexOf(';'); semicolon >= 0;
         semicolon = text.indexOf(';', semicolon + 1)) {
        // SQLite's own test: the text up to here ends a statement only outside every literal.
        const QByteArray candidate = text.mid(start, semicolon + 1 - start);
        // In "SELECT ';';" the first ";" leaves an open quote and is passed over; start stays put,
        // so the next candidate is longer.
        if (!sqlite3_complete(candidate.constData()))
            continue;
        take(semicolon);
        start = semicolon + 1;
    }
    take(text.size());
    return found;
}

QString SqlScript::withoutOuterComments(const QString& statement)
{
    QString rest = statement.trimmed();
    for (;;) {
        if (rest.startsWith(QLatin1String("--"))) {
            const qsizetype end = rest.indexOf(QLatin1Char('\n'));
            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
        } else if (rest.startsWith(QLatin1String("/*"))) {
            const qsizetype end = rest.indexOf(QLatin1String("*/"), 2);
            rest = end < 0 ? QString() : rest.mid(end + 2).trimmed();
        } else {
            return rest;
        }
    }
}

} // namespace KvADO
