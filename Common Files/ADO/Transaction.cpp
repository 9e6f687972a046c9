#include "Transaction.h"

#include "Database.h"

#include <QList>

namespace KvADO {

namespace {

// Guards live on the thread of their database; the observers are few and live long.
QList<Transaction::Observer*>& observers()
{
    static QList<Transaction::Observer*> list;
    return list;
}

} // namespace

void Transaction::addObserver(Observer* observer)
{
    if (!observers().contains(observer))
        observers().append(observer);
}

void Transaction::removeObserver(Observer* observer)
{
    observers().removeAll(observer);
}

void Transaction::tellBegan()
{
    for (Observer* observer : std::as_const(observers()))
        observer->partBegan(m_database, this);
}

void Transaction::tellEnded(bool committed)
{
    if (m_told)
        return;
    m_told = true;
    // A copy: an observer may stop observing while it is told.
    const QList<Observer*> told = observers();
    for (Observer* observer : told)
        observer->partEnded(m_database, this, committed);
}

Transaction::Transaction(Database* database, Part part, Lock lock)
    : m_database(database), m_part(part)
{
    if (!m_database)
        return;
    bool began = false;
    if (m_part == Part::Contained)
        began = m_database->beginContainedPart();
    else if (lock == Lock::AtBegin)
        began = m_database->beginImmediateTransaction();
    else
        began = m_database->SetTransaction(Database::ttBegin);
    if (began) {
        m_level = m_database->transactionLevel();
        tellBegan();
    }
}

Transaction::~Transaction()
{
    // Only the guard's own part: when it is no longer open (SQLite or a failed outermost
    // commit ended it), there is nothing left to roll back.
    if (began())
        tellEnded(false);
    if (!began() || currentLevel() != m_level)
        return;
    if (m_part == Part::Contained)
        m_database->endContainedPart(false);
    else
        m_database->SetTransaction(Database::ttRollback);
}

bool Transaction::commit()
{
    if (!began())
        return false;
    if (currentLevel() != m_level) {
        tellEnded(false);
        return false;
    }
    const bool committed = m_part == Part::Contained
                               ? m_database->endContainedPart(true)
                               : m_database->SetTransaction(Database::ttCommit);
    tellEnded(committed);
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
