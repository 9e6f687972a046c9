#pragma once

#include <QDateTime>
#include <QString>

struct sqlite3;

namespace KvADO {

class LocalDates;

// Jet SQL at the statement boundary: every statement the libraries send goes through
// translate() before SQLite prepares it, and every connection gets the Jet functions and the
// case-insensitive collation "JET" through registerFunctions(), with has_words(text, words)
// for searches that find every word typed in any order. Quoted strings keep their
// meaning: nothing inside a string literal is ever rewritten.
class JetSql
{
public:
    static QString translate(const QString& statement);
    static void registerFunctions(sqlite3* database);

    // The one stored form of dates and times: "YYYY-MM-DD HH:MM:SS".
    static QString dateText(const QDateTime& stamp);
    // Reads the stored form (and the date-only form) back as a local date-time, taken from
    // `dates` when given; invalid for anything else.
    static QDateTime parseDateText(const QString& text, LocalDates* dates = nullptr);
};

// A name in double quotes, its own quotes doubled: safe to put into any statement.
QString quoteIdentifier(const QString& name);

} // namespace KvADO
