#include "Transaction.h"

#include "Database.h"

namespace KvADO {

Transaction::Transaction(Database* database) : m_database(database)
{
    if (m_database && m_database->SetTransaction(Database::ttBegin))
        m_level = m_database->transactionLevel();
}

Transaction::~Transaction()
{
    // Only the guard's own part: when it is no longer open (SQLite or a failed outermost
    // commit ended it), there is nothing left to roll back.
    if (began() && currentLevel() == m_level)
        m_database->SetTransaction(Database::ttRollback);
}

bool Transaction::commit()
{
    if (!began() || currentLevel() != m_level)
        return false;
    if (!m_database->SetTransaction(Database::ttCommit))
        return false;
    m_level = 0;
    return true;
}

int Transaction::currentLevel() const
{
    return m_database ? m_database->transactionLevel() : 0;
}

} // namespace KvADO
