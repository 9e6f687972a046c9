#pragma once

#include <string>

struct sqlite3;

namespace Bench {

// Counts the statements a connection starts while it lives (not the statements of triggers),
// and the write transactions it commits, each a sync to disk: every COMMIT, and every write
// that runs outside a transaction.
class StatementCounter
{
public:
    explicit StatementCounter(sqlite3* database);
    ~StatementCounter();
    StatementCounter(const StatementCounter&) = delete;
    StatementCounter& operator=(const StatementCounter&) = delete;

    int count() const { return m_count; }
    int writeTransactions() const { return m_writeTransactions; }

private:
    static int traced(unsigned, void* context, void* statement, void* text);

    sqlite3* m_database;
    int m_count = 0;
    int m_writeTransactions = 0;
};

} // namespace Bench
