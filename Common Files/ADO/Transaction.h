#pragma once

#include <QPointer>

namespace KvADO {

class Database;

// A transaction that cleans up after itself. The guard begins a transaction on the database;
// inside one already open it joins it as a nested part (a savepoint), whose commit only hands
// its work on to the enclosing transaction: the outermost commit stores everything. commit()
// ends the guard's part; a guard left without a successful commit (an early return, a thrown
// error, a failed commit) rolls its part back when it is destroyed, and a nested part rolled
// back makes the enclosing commit fail, as Database.SetTransaction does.
//
// A contained part stands for a transaction of its own inside an open one (one item of a
// batch of separate writes): its commit fails and undoes it when a part of it failed, as an
// outermost commit would, and undoing it leaves the enclosing transaction able to commit.
// Outside a transaction it is an ordinary one. A joined part directly inside a contained part
// takes no savepoint of its own (Connection::beginTransaction): when it fails, its work stays
// until the contained part ends, whose commit then fails and undoes it all.
//
// A joined guard with Lock::AtBegin that begins the outermost transaction takes the write lock
// at its begin: a check that reads before the write (a date already taken) then holds until
// the commit, also against another program writing the same file. Inside an open transaction
// the lock is whatever the enclosing one took.
//
// Observers learn of every guard's part as it begins and how it ends (once per part), so that
// what a transaction wrote can be kept until its outermost commit and dropped on a rollback.
// Transactions begun without a guard (Database.SetTransaction) are not told.
class Transaction
{
public:
    enum class Part { Joined, Contained };
    enum class Lock { OnFirstWrite, AtBegin };

    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void partBegan(KvADO::Database* database, const Transaction* part) = 0;
        // `committed` is false for a part rolled back or whose commit failed.
        virtual void partEnded(KvADO::Database* database, const Transaction* part,
                               bool committed) = 0;
    };
    static void addObserver(Observer* observer);
    static void removeObserver(Observer* observer);

    explicit Transaction(KvADO::Database* database, Part part = Part::Joined,
                         Lock lock = Lock::OnFirstWrite);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the begin failed (the database keeps the error): there is nothing to commit.
    bool began() const { return m_level > 0; }
    // Commits the guard's part; false when it did not begin or the commit failed (what is
    // still open of its part is then rolled back by the destructor).
    bool commit();

private:
    // The connection's nesting level once the guard began; 0 when it did not or is done.
    int currentLevel() const;
    void tellBegan();
    void tellEnded(bool committed);

    QPointer<KvADO::Database> m_database;
    int m_level = 0;
    Part m_part = Part::Joined;
    bool m_told = false; // the observers heard how the part ended
};

} // namespace KvADO
