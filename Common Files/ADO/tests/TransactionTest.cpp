/*
 * Exercises transaction guards, alone and nested, on one database. A guard begins in its
 * constructor and, unless committed, is undone when its scope ends, so the braces in these tests
 * set the order of events. A joined guard left without a commit makes the enclosing guard's commit
 * fail, while a contained one is undone alone. Results are checked from outside through the file,
 * where only committed rows show, and from inside through the transaction level, write marks and
 * queries on the same database.
 */
#include "AdoTestSupport.h"

#include "Connection.h"
#include "Field.h"
#include "Fields.h"
#include "Recordset.h"
#include "Transaction.h"

#include <stdexcept>

using namespace AdoTest;
using KvADO::Database;
using KvADO::Transaction;

namespace {

// Opens a fresh file with a one-column table for each test. The database belongs to the fixture,
// so it outlives the guards, which are locals of the test bodies and hold a pointer to it.
class TransactionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        path = createDatabase(QStringLiteral("rows.box"),
                              QStringLiteral("CREATE TABLE rows (name TEXT);"));
        database = openDatabase(path);
    }
    // The name is bound as a parameter, so one with a quote in it, such as "after's row", needs no
    // escaping. A failed ASSERT leaves only this helper, and the test itself goes on.
    void insert(const char* name)
    {
        ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO rows VALUES (?)"),
                                         {QString::fromLatin1(name)}));
    }
    // What another reader of the file sees: only committed rows.
    int storedRows() { return scalar(path, QStringLiteral("SELECT count(*) FROM rows")).toInt(); }

    QString path;
    std::unique_ptr<Database> database;
};

TEST_F(TransactionTest, ACommitStoresAndAGuardLeftWithoutOneRollsBack)
{
    {
        Transaction transaction(database.get());
        ASSERT_TRUE(transaction.began());
        insert("kept");
        EXPECT_EQ(storedRows(), 0);
        EXPECT_TRUE(transaction.commit());
        // The refused second commit must not undo the first: the row is still counted after the
        // guard has ended.
        EXPECT_FALSE(transaction.commit()) << "a guard commits once";
    }
    EXPECT_EQ(storedRows(), 1);
    EXPECT_FALSE(database->InTransaction());

    {
        // No commit follows, so the destructor rolls back at the closing brace, before the checks
        // below.
        Transaction transaction(database.get());
        insert("left");
    }
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(storedRows(), 1);

    // The exception leaves the lambda through the guard's destructor, which has to roll the row
    // back while the stack unwinds.
    const auto failingWrite = [this] {
        Transaction transaction(database.get());
        insert("thrown");
        throw std::runtime_error("write failed");
    };
    EXPECT_THROW(failingWrite(), std::runtime_error);
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(storedRows(), 1);
}

TEST_F(TransactionTest, ANestedGuardJoinsAndLeavesTheCommitToTheOuterOne)
{
    {
        Transaction outer(database.get());
        insert("outer");
        {
            Transaction inner(database.get());
            insert("inner");
            // Returns true although nothing has reached the file yet; the row waits for the outer
            // commit, as the count of 0 below shows.
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_TRUE(database->InTransaction());
        EXPECT_EQ(storedRows(), 0);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(storedRows(), 2);

    // A nested part left without a commit takes the whole transaction down with it.
    {
        Transaction outer(database.get());
        insert("outer again");
        {
            Transaction inner(database.get());
            insert("inner again");
        }
        // The outer guard does ask to commit, but the inner one ended without doing so. Neither
        // row is stored and the count stays at 2.
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(storedRows(), 2);
}

TEST_F(TransactionTest, AContainedPartThatFailsIsUndoneAloneAndTheBatchStillCommits)
{
    {
        Transaction batch(database.get());
        {
            Transaction first(database.get(), Transaction::Part::Contained);
            insert("first");
            // This settles the part only within the batch. The file still shows no rows until the
            // batch itself commits.
            EXPECT_TRUE(first.commit());
        }
        // Left without a commit: undone, the batch unharmed.
        {
            Transaction abandoned(database.get(), Transaction::Part::Contained);
            insert("abandoned");
        }
        // A joined part inside it failed: its commit undoes all of it, as an outermost one.
        {
            Transaction failing(database.get(), Transaction::Part::Contained);
            insert("failing");
            {
                Transaction inner(database.get());
                insert("inner");
            }
            EXPECT_FALSE(failing.commit());
            // The level is back to that of the batch as soon as the commit has failed, before the
            // guard's scope ends.
            EXPECT_EQ(database->transactionLevel(), 1);
        }
        {
            Transaction last(database.get(), Transaction::Part::Contained);
            insert("last");
            EXPECT_TRUE(last.commit());
        }
        EXPECT_EQ(storedRows(), 0);
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(storedRows(), 2);
    // Just the two committed parts are there; "abandoned", "failing" and the "inner" row are gone.
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT group_concat(name) FROM rows")).toString(),
              QStringLiteral("first,last"));

    // A batch that had failed before the part began stays failed.
    {
        // The joined guard has already failed the batch when the contained part begins. Undoing
        // that part must not clear the earlier failure.
        Transaction batch(database.get());
        {
            Transaction joined(database.get());
            insert("joined");
        }
        {
            Transaction part(database.get(), Transaction::Part::Contained);
            insert("part");
        }
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_EQ(storedRows(), 2);

    // Outside a transaction a contained part is an ordinary one.
    {
        Transaction alone(database.get(), Transaction::Part::Contained);
        insert("alone");
        EXPECT_TRUE(alone.commit());
    }
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(storedRows(), 3);
}

// A joined part inside a contained part shares the contained part's savepoint: one that fails
// half-way (a row written, the next refused) leaves its row until the contained part ends,
// whose commit then fails and undoes the part whole; the batch keeps its other parts. Outside
// a contained part a joined part that fails is undone at once, as before.
TEST_F(TransactionTest, AJoinedPartThatFailsHalfWayInsideAContainedPartUndoesThatPartWhole)
{
    // ABORT takes back only the refused statement and leaves the transaction open, so rows written
    // before it remain and it is up to the guards to undo them.
    ASSERT_TRUE(database->ExecuteSQL(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON rows WHEN NEW.name = 'refused' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // Asks through the database under test, so uncommitted rows count too, unlike in storedRows.
    // Fields are numbered from 1, and -1 means that the query could not be opened.
    const auto seen = [this](const char* name) {
        std::unique_ptr<KvADO::Recordset> rows(
            database->OpenRecordset(QStringLiteral("SELECT count(*) FROM rows WHERE name = ?"),
                                    QVariantList{QString::fromLatin1(name)}, false));
        return rows ? rows->Fields()->Item(1)->Value().toInt() : -1;
    };
    {
        Transaction batch(database.get());
        {
            Transaction before(database.get(), Transaction::Part::Contained);
            insert("before");
            EXPECT_TRUE(before.commit());
        }
        {
            Transaction recipe(database.get(), Transaction::Part::Contained);
            insert("recipe");
            {
                Transaction save(database.get());
                insert("saved row");
                {
                    Transaction lines(database.get());
                    insert("first line");
                    EXPECT_FALSE(database->ExecuteSQL(
                        QStringLiteral("INSERT INTO rows VALUES ('refused')")));
                }
                // Levels count the open guards: batch, recipe and save are left now that the
                // fourth has ended.
                EXPECT_EQ(database->transactionLevel(), 3);
            }
            EXPECT_EQ(database->transactionLevel(), 2);
            EXPECT_EQ(seen("first line"), 1) << "kept until the contained part ends";
            EXPECT_FALSE(recipe.commit());
            EXPECT_EQ(database->transactionLevel(), 1);
            EXPECT_EQ(seen("recipe") + seen("saved row") + seen("first line"), 0);
        }
        {
            // A new contained part starts with a clean state: the failure of the one before it
            // does not stop this one, or the joined guard inside it, from committing.
            Transaction after(database.get(), Transaction::Part::Contained);
            insert("after");
            {
                Transaction save(database.get());
                insert("after's row");
                EXPECT_TRUE(save.commit());
            }
            EXPECT_TRUE(after.commit());
        }
        {
            // Joined straight to the batch, this part is undone alone but also marks the batch as
            // failed. That is why "before" and "after", though committed as parts, never reach the
            // file.
            Transaction joined(database.get());
            insert("joined");
        }
        EXPECT_EQ(seen("joined"), 0) << "undone by its own savepoint";
        EXPECT_FALSE(batch.commit()) << "a failed joined part still fails the batch";
    }
    EXPECT_EQ(storedRows(), 0);

    {
        Transaction batch(database.get());
        {
            Transaction recipe(database.get(), Transaction::Part::Contained);
            insert("recipe");
            // Declared after the recipe guard in the same block, so it is destroyed first, as
            // nesting requires. Neither guard commits, and here the contained part is undone by
            // its destructor and not by a failed commit.
            Transaction save(database.get());
            insert("saved row");
            EXPECT_FALSE(
                database->ExecuteSQL(QStringLiteral("INSERT INTO rows VALUES ('refused')")));
        }
        {
            Transaction after(database.get(), Transaction::Part::Contained);
            insert("after");
            EXPECT_TRUE(after.commit());
        }
        // This time no part was joined directly to the batch, so nothing has marked it as failed
        // and "after" is stored.
        EXPECT_TRUE(batch.commit());
    }
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT group_concat(name) FROM rows")).toString(),
              QStringLiteral("after"));
}

// A write mark of a table stays the same inside a transaction while nothing could have changed
// the table's rows: a write to another table keeps it; a row of the table (one a trigger wrote
// too), a rollback to a savepoint and the transaction's end move it.
TEST_F(TransactionTest, AWriteMarkMovesWithEveryWriteToItsTableAndEveryRollback)
{
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("CREATE TABLE other (name TEXT)")));
    // The trigger writes to the rows table only for the name 'copy', so inserts into the other
    // table can be made with or without touching it.
    ASSERT_TRUE(database->ExecuteSQL(
        QStringLiteral("CREATE TRIGGER copied AFTER INSERT ON other WHEN NEW.name = 'copy' "
                       "BEGIN INSERT INTO rows VALUES (NEW.name); END")));
    KvADO::Connection* connection = database->Connection();
    // The table was created as "rows"; asking for "ROWS" shows that case in the name does not
    // matter.
    const auto mark = [connection] { return connection->writeMark(QStringLiteral("ROWS")); };
    EXPECT_FALSE(mark().valid()) << "outside a transaction nothing is known";

    Transaction batch(database.get());
    insert("first");
    const KvADO::Connection::WriteMark start = mark();
    ASSERT_TRUE(start.valid());
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO other VALUES ('kept')")));
    EXPECT_EQ(mark(), start);
    insert("second");
    const KvADO::Connection::WriteMark afterInsert = mark();
    EXPECT_EQ(afterInsert.rows, start.rows + 1);
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO other VALUES ('copy')")));
    // The statement names only the other table, yet the row its trigger wrote to this one is
    // counted.
    EXPECT_EQ(mark().rows, afterInsert.rows + 1);
    const KvADO::Connection::WriteMark beforePart = mark();
    {
        Transaction part(database.get(), Transaction::Part::Contained);
        ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO other VALUES ('undone')")));
    }
    // The name 'undone' does not fire the trigger, so the row count stands still. The mark as a
    // whole must change nevertheless, which means that comparing the counts alone is not enough to
    // tell that nothing happened.
    EXPECT_EQ(mark().rows, beforePart.rows);
    EXPECT_NE(mark(), beforePart) << "a rolled-back part may have changed the rows";
    const KvADO::Connection::WriteMark last = mark();
    ASSERT_TRUE(batch.commit());
    EXPECT_FALSE(mark().valid());
    // Nothing is written in this transaction. Its number alone must differ, so that a mark kept
    // from the previous transaction can't match one taken here.
    Transaction next(database.get());
    EXPECT_NE(mark().transaction, last.transaction);
}

// Another program's connection to the file: it asks for the write lock without waiting.
class OtherWriter
{
public:
    explicit OtherWriter(const QString& path)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &m_database);
    }
    ~OtherWriter() { sqlite3_close(m_database); }
    // The destructor closes the handle, so a copy would close it a second time.
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;
    // Hands back SQLite's result code. No busy timeout is set on this connection, so a lock held
    // elsewhere gives SQLITE_BUSY at once.
    int run(const char* sql) { return sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_database = nullptr;
};

TEST_F(TransactionTest, AGuardLockingAtBeginHoldsTheWriteLockUntilItEnds)
{
    OtherWriter other(path);
    {
        Transaction transaction(database.get(), Transaction::Part::Joined,
                                Transaction::Lock::AtBegin);
        ASSERT_TRUE(transaction.began());
        EXPECT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_BUSY) << "nothing written yet";
        {
            // A nested guard may ask for the lock as well; the outer one already holds it, and the
            // part simply joins.
            Transaction joined(database.get(), Transaction::Part::Joined,
                               Transaction::Lock::AtBegin);
            ASSERT_TRUE(joined.began());
            insert("inside");
            EXPECT_TRUE(joined.commit());
        }
        EXPECT_TRUE(transaction.commit());
    }
    EXPECT_EQ(storedRows(), 1);
    {
        Transaction deferred(database.get());
        ASSERT_TRUE(deferred.began());
        // A guard without AtBegin takes no write lock by beginning, so the other connection can
        // get it. The ROLLBACK gives it back and ends that transaction, without which the next
        // BEGIN on the same connection would fail.
        EXPECT_EQ(other.run("BEGIN IMMEDIATE; ROLLBACK"), SQLITE_OK);
    }

    // A lock held elsewhere past the busy timeout: nothing begins, and the error says why.
    ASSERT_EQ(other.run("BEGIN IMMEDIATE"), SQLITE_OK);
    {
        Transaction transaction(database.get(), Transaction::Part::Joined,
                                Transaction::Lock::AtBegin);
        // A guard that did not begin leaves the database outside any transaction, so there is
        // nothing for its destructor to undo.
        EXPECT_FALSE(transaction.began());
        EXPECT_FALSE(database->InTransaction());
        EXPECT_TRUE(database->Error().contains(QStringLiteral("database is locked")))
            << database->Error().toStdString();
    }
    ASSERT_EQ(other.run("ROLLBACK"), SQLITE_OK);
    // Once the lock is free a new guard begins normally; the failed attempt has left nothing
    // behind that prevents it.
    Transaction transaction(database.get(), Transaction::Part::Joined, Transaction::Lock::AtBegin);
    EXPECT_TRUE(transaction.began());
}

TEST_F(TransactionTest, WithoutAConnectionNothingBegins)
{
    // This database was never opened. Its guard does not begin, and committing it reports failure.
    Database closed;
    Transaction transaction(&closed);
    EXPECT_FALSE(transaction.began());
    EXPECT_FALSE(transaction.commit());
    // A null database is accepted and treated the same way: the guard exists but has not begun.
    Transaction none(nullptr);
    EXPECT_FALSE(none.began());
}

} // namespace
