/*
 * SQLite calls back as a statement starts, and the callback sorts it into the two totals by its
 * text and the connection's autocommit state.
 */
#include "StatementCounter.h"

#include <cstring>
#include <sqlite3.h>
#include <strings.h>

namespace Bench {

StatementCounter::StatementCounter(sqlite3* database) : m_database(database)
{
    sqlite3_trace_v2(m_database, SQLITE_TRACE_STMT, &StatementCounter::traced, this);
}

StatementCounter::~StatementCounter()
{
    // The connection holds this object's address, so it must still be open here to drop it.
    sqlite3_trace_v2(m_database, 0, nullptr, nullptr);
}

int StatementCounter::traced(unsigned, void* context, void* statement, void* text)
{
    const char* sql = static_cast<const char*>(text);
    // SQLite reports a trigger's statements as text starting with "--".
    if (std::strncmp(sql, "--", 2) == 0)
        return 0;
    auto* counter = static_cast<StatementCounter*>(context);
    ++counter->m_count;
    auto* prepared = static_cast<sqlite3_stmt*>(statement);
    // Autocommit is still on when BEGIN IMMEDIATE starts, which SQLite does not call read-only.
    const bool opensTransaction =
        strncasecmp(sql, "BEGIN", 5) == 0 || strncasecmp(sql, "SAVEPOINT", 9) == 0;
    const bool autocommittedWrite = sqlite3_get_autocommit(counter->m_database) &&
                                    !sqlite3_stmt_readonly(prepared) && !opensTransaction;
    // COMMIT starts with autocommit still off, so its text decides.
    if (strncasecmp(sql, "COMMIT", 6) == 0 || autocommittedWrite)
        ++counter->m_writeTransactions;
    return 0;
}

} // namespace Bench
