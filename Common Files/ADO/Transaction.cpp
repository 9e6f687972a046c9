#include "Transaction.h"

#include "Database.h"

namespace KvADO {

Transaction::Transaction(Database* database, Part part) : m_database(database), m_part(part)
{
    if (!m_database)
        return;
    const bool began = m_part == Part::Contained ? m_database->beginContainedPart()
                                                 : m_database->SetTransaction(Database::ttBegin);
    if (began)
        m_level = m_database->transactionLevel();
}

Transaction::~Transaction()
{
    // Only the guard's own part: when it is no longer open (SQLite or a failed outermost
    // commit ended it), there is nothing left to roll back.
    if (!began() || currentLevel() != m_level)
        return;
    if (m_part == Part::Contained)
        m_database->endContainedPart(false);
    else
        m_database->SetTransaction(Database::ttRollback);
}

bool Transaction::commit()
{
    if (!began() || currentLevel() != m_level)
        return false;
    const bool committed = m_part == Part::Contained
                               ? m_database->endContainedPart(true)
                               : m_database->SetTransaction(Database::ttCommit);
    if (!committed)
        return false;
    m_level = 0;
    return true;
}

int Transaction::currentLevel() const
{
    return m_database ? m_database->transactionLevel() : 0;
}

} // namespace KvADO
