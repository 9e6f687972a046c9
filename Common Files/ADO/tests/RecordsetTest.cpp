/*
 * Exercises the ADO-style database layer against a small SQLite file that the fixture makes before
 * each test. Changes go in through a Database or a Recordset and are then often checked with
 * scalar, which takes the file's path rather than the connection, so the check sees what reached
 * the file. Failures show in two ways: Database calls return null, false or -1 and leave an error
 * number or a log line, while Recordset and Stream calls raise errors that errorOf turns into a
 * number. The last part covers local dates, for which the process's time zone is switched, and the
 * byte stream.
 */
#include "AdoTestSupport.h"

#include "FilterCriteria.h"
#include "KvError.h"
#include "Recordset.h"
#include "Stream.h"
#include "Variant.h"

#include <QDateTime>
#include <ctime>

using TestSupport::errorOf;
using namespace AdoTest;
using KvADO::Database;
using KvADO::Recordset;

namespace {

// The fixture behind all the recordset tests. GoogleTest builds a new one for each test, so rows
// added, renamed or dropped by one test are not met by the next.
class RecordsetTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // Row ids follow the order of insertion: 1 is Grandma's pie, 2 is 1942, 3 is Apple tart, 4
        // is Zucchini bake. Later expectations rest on this data: two rows of type 3, a name made
        // only of digits, an apostrophe, and a NULL in the last row's servings. The table called
        // id has no key column and starts empty.
        path = createDatabase(
            QStringLiteral("lists.box"),
            QStringLiteral(
                "CREATE TABLE recipes (id INTEGER PRIMARY KEY, name TEXT, type INTEGER, "
                "servings SMALLINT);"
                "INSERT INTO recipes (name, type, servings) VALUES ('Grandma''s pie', 3, 8), "
                "('1942', 1, 2), ('Apple tart', 3, 6), ('Zucchini bake', 2, NULL);"
                "CREATE TABLE id (guid TEXT, version TEXT);"
                "CREATE VIEW search_recipes AS SELECT id, name FROM recipes ORDER BY name;"
                "CREATE TABLE _procedures (name TEXT PRIMARY KEY, sql TEXT);"
                "INSERT INTO _procedures VALUES ('qryByType', 'SELECT * FROM recipes WHERE "
                "type = [which]');"));
        database = openDatabase(path);
    }

    // Takes ownership of the raw pointer that OpenRecordset returns. A refused open gives a null
    // pointer, so a test that can't be sure of its source asserts before using it. The default
    // lock type gives a read-only recordset; pass adLockOptimistic to write.
    std::unique_ptr<Recordset> open(const QString& source, int lockType = 1)
    {
        return std::unique_ptr<Recordset>(database->OpenRecordset(source, 1, lockType));
    }

    QString path;
    // Recordsets held in a test's local variables are destroyed before the fixture's members, so
    // this Database object outlives them even where a test has closed its connection.
    std::unique_ptr<Database> database;
};

TEST_F(RecordsetTest, OpensOnlyOnAnOpenConnectionAndClearsTheServerCursorRequest)
{
    // A Database that was never given a file reports error 91, unlike the next one, whose opening
    // was tried and failed and which returns null without a number.
    Database fresh;
    EXPECT_EQ(fresh.OpenRecordset(QStringLiteral("recipes")), nullptr);
    EXPECT_EQ(fresh.ErrorNumber(), 91);

    Database closed;
    closed.setServerDB(folder.file(QStringLiteral("missing.box")));
    closed.OpenDatabase();
    // The result is dropped on purpose: this takes away the number left by the failed open, so
    // that the zero expected below speaks for OpenRecordset alone.
    closed.ErrorNumber();
    EXPECT_EQ(closed.OpenRecordset(QStringLiteral("recipes")), nullptr);
    EXPECT_EQ(closed.ErrorNumber(), 0);

    database->setUseServerCursor(true);
    // The request for a server cursor counts for one open, even one that fails. This failing open
    // uses it up, so the next recordset is back to a client cursor.
    EXPECT_EQ(database->OpenRecordset(QStringLiteral("nowhere")), nullptr);
    std::unique_ptr<Recordset> recordset(database->OpenRecordset(QStringLiteral("recipes")));
    ASSERT_NE(recordset, nullptr);
    EXPECT_EQ(recordset->CursorLocation(), Recordset::adUseClient);
    EXPECT_EQ(recordset->CursorType(), Recordset::adOpenForwardOnly);
    EXPECT_EQ(recordset->LockType(), Recordset::adLockReadOnly);
    EXPECT_EQ(recordset->CacheSize(), 100);
}

TEST_F(RecordsetTest, MovesOverItsRowsWithMarkersAndPositions)
{
    auto recordset = open(QStringLiteral("SELECT * FROM recipes ORDER BY id"));
    ASSERT_NE(recordset, nullptr);
    EXPECT_EQ(recordset->RecordCount(), 4);
    EXPECT_FALSE(recordset->isBOF());
    EXPECT_EQ(recordset->AbsolutePosition(), 1);
    // Fields are found by name without regard to case: the column was declared as name.
    EXPECT_EQ(recordset->Fields()->Item(QStringLiteral("NAME"))->Value(),
              QVariant(QStringLiteral("Grandma's pie")));
    // Ordinals start at 1, so Item(3) is the type column and Item(4) is servings. The number
    // returned follows the declared type: INTEGER gives 3 and SMALLINT gives 2.
    EXPECT_EQ(recordset->Fields()->Item(3)->Type(), 3);
    EXPECT_EQ(recordset->Fields()->Item(4)->Type(), 2);

    QStringList names;
    for (recordset->MoveFirst(); !recordset->isEOF(); recordset->MoveNext())
        names.append(recordset->Fields()->Item(QStringLiteral("name"))->Value().toString());
    EXPECT_EQ(names.size(), 4);
    EXPECT_EQ(recordset->AbsolutePosition(), Recordset::adPosEOF);
    // The loop has left the recordset past its last row. Reaching that place is no error, but
    // moving on from it is.
    EXPECT_EQ(errorOf([&] { recordset->MoveNext(); }), KvADO::hresult(0x800A0BCD));

    // MoveLast also works from past the end. It lands on row 4, the one with no servings, and
    // MovePrevious then gives position 3.
    recordset->MoveLast();
    EXPECT_TRUE(Vb::isNull(recordset->Fields()->Item(QStringLiteral("servings"))->Value()));
    recordset->MovePrevious();
    EXPECT_EQ(recordset->AbsolutePosition(), 3);
    recordset->setAbsolutePosition(2);
    EXPECT_EQ(recordset->Fields()->Item(2)->Value(), QVariant(QStringLiteral("1942")));
    recordset->MoveFirst();
    // Stepping back from the first row raises nothing: it leaves the recordset before its first
    // row, with a marker in place of a position.
    recordset->MovePrevious();
    EXPECT_TRUE(recordset->isBOF());
    EXPECT_EQ(recordset->AbsolutePosition(), Recordset::adPosBOF);

    recordset->Close();
    EXPECT_EQ(recordset->State(), 0);
    // Once closed, State can still be read, but asking for the rows raises an error.
    EXPECT_EQ(errorOf([&] { recordset->RecordCount(); }), KvADO::hresult(0x800A0E78));
}

// A statement opened again keeps its columns' descriptions only until the schema changes: a
// table made again with the same number of columns shows its new types and sources.
TEST_F(RecordsetTest, ColumnsAreDescribedAfreshOnceTheSchemaChanges)
{
    const QString text = QStringLiteral("SELECT * FROM recipes WHERE id = 2");
    // The recordset is temporary and gone at the end of this line, so the later open of the same
    // text meets a statement that has been used before.
    EXPECT_EQ(open(text)->Fields()->Item(4)->Type(), 2);
    // The view goes first because it selects from recipes and would be drawn into the rename. Row
    // 2 then exists in both tables, as 1942 in old_recipes and as Scones in the new one, which
    // tells a write to one from a write to the other.
    for (const char* statement :
         {"DROP VIEW search_recipes", "ALTER TABLE recipes RENAME TO old_recipes",
          "CREATE TABLE recipes (id INTEGER PRIMARY KEY, name TEXT, type INTEGER, servings DOUBLE)",
          "INSERT INTO recipes VALUES (2, 'Scones', 1, 1.5)"}) {
        ASSERT_TRUE(database->ExecuteSQL(QString::fromLatin1(statement)))
            << statement << ": " << database->Error().toStdString();
    }
    auto reopened = open(text, Recordset::adLockOptimistic);
    EXPECT_EQ(reopened->Fields()->Item(4)->Type(), 5);
    EXPECT_EQ(reopened->Fields()->Item(4)->Value(), QVariant(1.5));
    reopened->Fields()->Item(QStringLiteral("name"))->setValue(QStringLiteral("Oat scones"));
    reopened->Update();
    // The update must reach the new table. Had the recordset kept the old description of where its
    // columns come from, the change could have gone to old_recipes, so that table is checked as
    // well.
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT name FROM recipes WHERE id = 2")).toString(),
              QStringLiteral("Oat scones"));
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT name FROM old_recipes WHERE id = 2")).toString(),
              QStringLiteral("1942"));
}

// Another connection's change of the schema: once SQLite has prepared the kept statement anew,
// its columns are described afresh too.
TEST_F(RecordsetTest, ColumnsFollowAChangeOfTheSchemaByAnotherConnection)
{
    const QString text = QStringLiteral("SELECT * FROM recipes WHERE id = 2");
    EXPECT_EQ(open(text)->Fields()->Item(4)->Type(), 2);
    {
        // The second connection lives only inside this block, so it is gone before the first one
        // opens the statement again.
        auto other = openDatabase(path);
        for (const char* statement :
             {"DROP VIEW search_recipes", "DROP TABLE recipes",
              "CREATE TABLE recipes (id INTEGER PRIMARY KEY, name TEXT, type INTEGER, "
              "servings DOUBLE)",
              "INSERT INTO recipes VALUES (2, 'Scones', 1, 1.5)"}) {
            ASSERT_TRUE(other->ExecuteSQL(QString::fromLatin1(statement)))
                << statement << ": " << other->Error().toStdString();
        }
    }
    // The value is read first and the type only on the following open. SQLite notices a schema
    // change made elsewhere when it runs the kept statement, and prepares it anew then; the next
    // open has the new description from the start.
    EXPECT_EQ(open(text)->Fields()->Item(4)->Value(), QVariant(1.5));
    EXPECT_EQ(open(text)->Fields()->Item(4)->Type(), 5);
}

TEST_F(RecordsetTest, CloseRecordsetClearsTheCallersReference)
{
    Recordset* none = nullptr;
    database->CloseRecordset(none);
    EXPECT_EQ(none, nullptr);
    // Held as a raw pointer because CloseRecordset takes it by reference and sets it to null. A
    // null pointer and a recordset already closed are both accepted without an error.
    Recordset* recordset = database->OpenRecordset(QStringLiteral("recipes"));
    recordset->Close();
    database->CloseRecordset(recordset);
    EXPECT_EQ(recordset, nullptr);
    EXPECT_EQ(database->ErrorNumber(), 0);
}

TEST_F(RecordsetTest, ExecuteSqlOpensWhenNeededAndRunsOneStatement)
{
    Database fresh;
    fresh.setServerDB(path);
    // The connection was only told its file, so ExecuteSQL has to open it. No row has id 999:
    // changing nothing still counts as success, and true doesn't mean that a row was found.
    EXPECT_TRUE(fresh.ExecuteSQL(QStringLiteral("UPDATE recipes SET type = 4 WHERE id = 999")));
    EXPECT_EQ(fresh.ServerState(), 1);
    // Values given in the list are bound to the question marks and never become part of the SQL,
    // so the quote and the DROP TABLE in this name are stored as plain text.
    EXPECT_TRUE(fresh.ExecuteSQL(QStringLiteral("UPDATE recipes SET name = ? WHERE id = ?"),
                                 {QStringLiteral("Robert'); DROP TABLE recipes;--"), 2}));
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT name FROM recipes WHERE id = 2")).toString(),
              QStringLiteral("Robert'); DROP TABLE recipes;--"));

    // Text with two statements is refused as a whole. The DELETE in front doesn't run either,
    // which is why all four rows are still there.
    EXPECT_FALSE(fresh.ExecuteSQL(QStringLiteral("DELETE FROM recipes; DROP TABLE recipes")));
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT count(*) FROM recipes")).toInt(), 4);

    Database unreachable;
    unreachable.setServerDB(folder.file(QStringLiteral("missing.box")));
    EXPECT_FALSE(unreachable.ExecuteSQL(QStringLiteral("DELETE FROM recipes WHERE id = 1")));
    // The log line carries the SQL after the reason, so a failed statement can be told from
    // others.
    EXPECT_EQ(logTexts().last(),
              QStringLiteral("ExecuteSQL: Operation is not allowed when the object is closed. "
                             "(SQL: DELETE FROM recipes WHERE id = 1)"));
}

TEST_F(RecordsetTest, GetCountBindsItsValueAndGetMaxReadsOneNumber)
{
    EXPECT_EQ(database->GetCount(QStringLiteral("recipes"), QStringLiteral("name"),
                                 QStringLiteral("Grandma's pie")),
              1);
    EXPECT_EQ(database->GetCount(QStringLiteral("recipes"), QStringLiteral("name"),
                                 QStringLiteral("1942")),
              1);
    EXPECT_EQ(database->GetCount(QStringLiteral("recipes"), QStringLiteral("type"), 3), 2);
    // A missing table gives -1, which can't be mistaken for a count, and the log shows the
    // statement with its question mark instead of the bound value.
    EXPECT_EQ(database->GetCount(QStringLiteral("meals"), QStringLiteral("type"), 3), -1);
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x80040E37));
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("OpenRecordset(SELECT COUNT(*) FROM "
                                                            "meals WHERE type = ?): ")));

    // The servings are 8, 2, 6 and NULL; SQL's MAX passes over the NULL and gives 8.
    EXPECT_EQ(database->GetMax(QStringLiteral("recipes"), QStringLiteral("servings")), 8);
    // An empty table gives -1 too, but with no error number. A caller who must tell no rows from a
    // failure has to look at ErrorNumber, not only at the result.
    EXPECT_EQ(database->GetMax(QStringLiteral("id"), QStringLiteral("version")), -1);
    EXPECT_EQ(database->ErrorNumber(), 0);
    EXPECT_EQ(database->GetMax(QStringLiteral("meals"), QStringLiteral("id")), -1);
}

TEST_F(RecordsetTest, GetSqlReadsViewsAndNamedStatements)
{
    // The view is found whatever the case of its name, and only its SELECT comes back, without the
    // CREATE VIEW in front.
    EXPECT_EQ(database->GetSQL(Database::vtQuery, QStringLiteral("Search_Recipes")),
              QStringLiteral("SELECT id, name FROM recipes ORDER BY name"));
    // Named statements come from the _procedures table, and the text is returned as stored, with
    // its [which] parameter still in place.
    EXPECT_EQ(database->GetSQL(Database::vtProcedure, QStringLiteral("qryByType")),
              QStringLiteral("SELECT * FROM recipes WHERE type = [which]"));
    EXPECT_TRUE(database->GetSQL(Database::vtProcedure, QStringLiteral("unknown")).isEmpty());
    EXPECT_EQ(logTexts().last(),
              QStringLiteral("GetSQL: Item cannot be found in the collection corresponding to "
                             "the requested name or ordinal."));
    Database fresh;
    EXPECT_TRUE(fresh.GetSQL(Database::vtQuery, QStringLiteral("search_recipes")).isEmpty());
    EXPECT_EQ(fresh.ErrorNumber(), 0);
}

TEST_F(RecordsetTest, TransactionsNestAndOnlyTheOutermostCommitCommits)
{
    const QString count = QStringLiteral("SELECT count(*) FROM recipes");
    const int lines = logLines().size();
    // With no transaction begun, commit and rollback succeed, do nothing and write no log line, so
    // callers may end a transaction without checking first.
    EXPECT_TRUE(database->SetTransaction(Database::ttCommit));
    EXPECT_TRUE(database->SetTransaction(Database::ttRollback));
    EXPECT_EQ(logLines().size(), lines);

    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name) VALUES ('a')")));
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name) VALUES ('b')")));
    // This commit only closes the inner level. Rows a and b stay invisible to a reader of the file
    // until the outer commit, when the count goes from 4 to 6.
    ASSERT_TRUE(database->SetTransaction(Database::ttCommit));
    EXPECT_TRUE(database->InTransaction());
    EXPECT_EQ(scalar(path, count).toInt(), 4) << "nothing is visible before the outer commit";
    ASSERT_TRUE(database->SetTransaction(Database::ttCommit));
    EXPECT_FALSE(database->InTransaction());
    EXPECT_EQ(scalar(path, count).toInt(), 6);

    // An inner rollback undoes its part and makes the outer commit roll back everything.
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name) VALUES ('c')")));
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name) VALUES ('d')")));
    ASSERT_TRUE(database->SetTransaction(Database::ttRollback));
    // GetCount runs on the connection that holds the transaction, so it sees uncommitted rows: d
    // is gone with the inner rollback, while c is still there until the outer level ends.
    EXPECT_EQ(
        database->GetCount(QStringLiteral("recipes"), QStringLiteral("name"), QStringLiteral("d")),
        0);
    EXPECT_EQ(
        database->GetCount(QStringLiteral("recipes"), QStringLiteral("name"), QStringLiteral("c")),
        1);
    // False here doesn't leave the transaction open: it has ended and row c is lost, so the count
    // stays at 6. A caller can't repeat the commit and has to do the work again.
    EXPECT_FALSE(database->SetTransaction(Database::ttCommit));
    EXPECT_FALSE(database->InTransaction());
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("SetTransaction: ")));
    EXPECT_EQ(scalar(path, count).toInt(), 6);
}

TEST_F(RecordsetTest, StoredStatementsMayOnlyRead)
{
    // With true as the last argument the text may only read. Parameters still work: type 3 finds
    // two rows.
    std::unique_ptr<Recordset> reading(database->OpenRecordset(
        QStringLiteral("SELECT name FROM recipes WHERE type = ?"), QVariantList{3}, true));
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->RecordCount(), 2);
    for (const char* statement : {"DELETE FROM recipes", "ATTACH DATABASE 'x.db' AS x",
                                  "PRAGMA journal_mode=WAL", "SELECT 1; DELETE FROM recipes"}) {
        EXPECT_EQ(database->OpenRecordset(QString::fromLatin1(statement), QVariantList(), true),
                  nullptr)
            << statement;
    }
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT count(*) FROM recipes")).toInt(), 4);
}

TEST_F(RecordsetTest, AConnectedRecordsetWritesThroughToItsTable)
{
    auto readOnly = open(QStringLiteral("recipes"));
    EXPECT_EQ(errorOf([&] { readOnly->AddNew(); }), KvADO::hresult(0x800A0CB3));
    // On a read-only recordset the change is refused as soon as the value is set, not later at
    // Update.
    EXPECT_EQ(errorOf([&] {
                  readOnly->Fields()->Item(QStringLiteral("name"))->setValue(QStringLiteral("x"));
              }),
              KvADO::hresult(0x800A0CB3));

    auto recordset =
        open(QStringLiteral("SELECT * FROM recipes WHERE id = 2"), Recordset::adLockOptimistic);
    // Setting a value starts an edit by itself; the row in the table changes only at Update.
    recordset->Fields()->Item(QStringLiteral("servings"))->setValue(4);
    EXPECT_EQ(recordset->EditMode(), Recordset::adEditInProgress);
    recordset->Update();
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT servings FROM recipes WHERE id = 2")).toInt(), 4);

    recordset->AddNew();
    recordset->Fields()->Item(QStringLiteral("name"))->setValue(QStringLiteral("Scones"));
    recordset->Update();
    // The id was never set. After Update the recordset shows the key the table gave, 5, since 4
    // was the highest.
    EXPECT_EQ(recordset->Fields()->Item(QStringLiteral("id"))->Value().toInt(), 5);
    // Delete takes effect at once and needs no Update. It acts on the row just added, which is
    // still the current one.
    recordset->Delete();
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT count(*) FROM recipes WHERE id = 5")).toInt(), 0);

    // A table without a key column is written by its row's values.
    auto identity = open(QStringLiteral("SELECT * FROM id"), Recordset::adLockOptimistic);
    identity->AddNew();
    identity->Fields()->Item(QStringLiteral("guid"))->setValue(QStringLiteral("{A}"));
    identity->Fields()->Item(QStringLiteral("version"))->setValue(QStringLiteral("4.0"));
    identity->Update();
    identity->Fields()->Item(QStringLiteral("version"))->setValue(QStringLiteral("4.1"));
    // There is no Update before this move: leaving a row with a pending edit writes it, so version
    // 4.1 reaches the table.
    identity->MoveFirst();
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT version FROM id")).toString(),
              QStringLiteral("4.1"));

    // Once the connection is gone, a change that cannot be written fails.
    database->CloseDatabase();
    identity->Fields()->Item(QStringLiteral("version"))->setValue(QStringLiteral("4.2"));
    // The held row can still be edited without a connection, and only writing it fails. The edit
    // stays pending after the error until CancelUpdate puts back 4.1, the last value written.
    EXPECT_EQ(errorOf([&] { identity->Update(); }), KvADO::hresult(0x800A0E78));
    identity->CancelUpdate();
    EXPECT_EQ(identity->Fields()->Item(QStringLiteral("version"))->Value(),
              QVariant(QStringLiteral("4.1")));
}

TEST_F(RecordsetTest, ADetachedCloneKeepsItsRowsAndChangesOnlyThem)
{
    auto recordset = open(QStringLiteral("SELECT * FROM recipes ORDER BY id"));
    std::unique_ptr<Recordset> copy(recordset->Clone());
    // Taking the connection away from the copy comes before the original is closed. From here on
    // its changes have no table to go to and stay in memory.
    copy->setActiveConnection(nullptr);
    recordset->Close();
    database->CloseDatabase();
    EXPECT_EQ(copy->ActiveConnection(), nullptr);
    EXPECT_EQ(copy->RecordCount(), 4);

    copy->AddNew();
    // The key is set by hand, as no table is there to hand one out.
    copy->Fields()->Item(QStringLiteral("id"))->setValue(99);
    copy->Fields()->Item(QStringLiteral("name"))->setValue(QStringLiteral("Local only"));
    copy->Update();
    EXPECT_EQ(copy->RecordCount(), 5);
    copy->MoveFirst();
    copy->Delete();
    // After Delete the recordset still stands on the deleted row. MoveNext leads to the one that
    // followed it, 1942, and the five rows become four.
    copy->MoveNext();
    EXPECT_EQ(copy->Fields()->Item(QStringLiteral("name"))->Value(),
              QVariant(QStringLiteral("1942")));
    EXPECT_EQ(copy->RecordCount(), 4);
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT count(*) FROM recipes")).toInt(), 4);

    copy->setAbsolutePosition(1);
    copy->Fields()->Item(QStringLiteral("name"))->setValue(QStringLiteral("Renamed"));
    copy->CancelUpdate();
    EXPECT_EQ(copy->Fields()->Item(QStringLiteral("name"))->Value(),
              QVariant(QStringLiteral("1942")));
}

TEST_F(RecordsetTest, FilterSortAndFindWorkOnTheRowsHeld)
{
    auto recordset = open(QStringLiteral("SELECT * FROM recipes ORDER BY id"));
    // With no filter set, Filter reads as the number 0; once a text is set, it returns that text.
    EXPECT_EQ(recordset->Filter(), QVariant(0));
    recordset->setFilter(QStringLiteral("type = 3"));
    EXPECT_EQ(recordset->RecordCount(), 2);
    EXPECT_EQ(recordset->Filter(), QVariant(QStringLiteral("type = 3")));
    recordset->setFilter(QString());
    EXPECT_EQ(recordset->RecordCount(), 4);
    EXPECT_EQ(errorOf([&] { recordset->setFilter(QStringLiteral("colour = 3")); }),
              KvADO::hresult(0x800A0BB9));
    // The refused filter shows no row until another replaces it.
    EXPECT_EQ(recordset->RecordCount(), 0);
    recordset->setFilter(QString());

    // A new sort moves to the first row of the new order, and a clone takes over the order as
    // well.
    recordset->setSort(QStringLiteral("name DESC"));
    EXPECT_EQ(recordset->Fields()->Item(QStringLiteral("name"))->Value(),
              QVariant(QStringLiteral("Zucchini bake")));
    std::unique_ptr<Recordset> sortedCopy(recordset->Clone());
    EXPECT_EQ(sortedCopy->Fields()->Item(QStringLiteral("name"))->Value(),
              QVariant(QStringLiteral("Zucchini bake")));

    recordset->MoveFirst();
    // MoveFirst comes before each Find so that the search starts from the top. A quote inside the
    // criteria is doubled, as in SQL, and a search without a match ends past the last row.
    recordset->Find(QStringLiteral("name = 'Grandma''s pie'"));
    EXPECT_EQ(recordset->Fields()->Item(QStringLiteral("id"))->Value(), QVariant(1));
    recordset->MoveFirst();
    recordset->Find(QStringLiteral("name = 'Nothing'"));
    EXPECT_EQ(recordset->AbsolutePosition(), Recordset::adPosEOF);
}

// A filter the rows refuse shows none of them, with the error, so that no caller takes eleven
// rows for eleven matches; it stays in force through a new sort until the next filter.
TEST_F(RecordsetTest, ARefusedFilterShowsNoRowsUntilTheNextFilter)
{
    // Seven soups join the four recipes, giving eleven rows. Eight of them have type 1: the soups
    // and 1942.
    for (int i = 1; i <= 7; ++i) {
        ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name, type) "
                                                        "VALUES (?, 1)"),
                                         {QStringLiteral("Soup %1").arg(i)}));
    }
    auto recordset = open(QStringLiteral("SELECT * FROM recipes ORDER BY id"));
    // Builds a valid condition inside one pair of brackets more than the parser's limit allows, so
    // depth is the only reason to refuse it.
    const QString tooDeep = QString(KvADO::FilterCriteria::kMaximumNesting + 1, QLatin1Char('(')) +
                            QStringLiteral("type = 1") +
                            QString(KvADO::FilterCriteria::kMaximumNesting + 1, QLatin1Char(')'));
    for (const QVariant& refused :
         {QVariant(QStringLiteral("name LIKE")), QVariant(QStringLiteral("name = 'pie")),
          QVariant(QStringLiteral("colour = 3")), QVariant(tooDeep), QVariant(1)}) {
        SCOPED_TRACE(Vb::CStr(refused).toStdString());
        // Lifting the filter first brings back all eleven rows, so the zero below is due to this
        // case and not to the one before.
        recordset->setFilter(QString());
        ASSERT_EQ(recordset->RecordCount(), 11);
        EXPECT_EQ(errorOf([&] { recordset->setFilter(refused); }), KvADO::hresult(0x800A0BB9));
        EXPECT_EQ(recordset->RecordCount(), 0);
        EXPECT_TRUE(recordset->isEOF());
        EXPECT_TRUE(recordset->isBOF());
        // The refused filter can be read back, always as text: the number 1 comes back as the
        // string 1. The sort that follows must not bring any rows back.
        EXPECT_EQ(recordset->Filter(), QVariant(Vb::CStr(refused)));
        recordset->setSort(QStringLiteral("name DESC"));
        EXPECT_EQ(recordset->RecordCount(), 0);
        recordset->setSort(QString());
    }
    recordset->setFilter(QStringLiteral("type = 1"));
    EXPECT_EQ(recordset->RecordCount(), 8);
}

// A new row written through a recordset shows what reading the table gives, whatever SQLite's
// conversions, the table's defaults and its triggers made of the values.
TEST_F(RecordsetTest, ANewRowShowsWhatTheTableHolds)
{
    // SQLite converts by declared type. MEMO counts as numeric, so the text 1.50 is stored as 1.5;
    // VARCHAR turns 42 into text; and 12 pieces stays text even in a SMALLINT column.
    runScript(path,
              QStringLiteral("CREATE TABLE kinds (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
                             "notes MEMO, code VARCHAR(8), capacity SMALLINT, shape BYTE, "
                             "price CURRENCY, rating DOUBLE, weight REAL, amount LONG, "
                             "counter INTEGER, big BIGINT, stemmed_yn BIT, bought DATETIME, "
                             "picture BLOB, extra, origin TEXT DEFAULT 'unknown', "
                             "made DATETIME DEFAULT CURRENT_TIMESTAMP, twice INTEGER GENERATED "
                             "ALWAYS AS (counter * 2));"
                             "CREATE TABLE shouted (id INTEGER PRIMARY KEY, name TEXT);"
                             "CREATE TABLE coded (code TEXT PRIMARY KEY, name TEXT);"));
    // Each row below gives its values in this order, fifteen of them. The columns id, origin, made
    // and twice are left out because the table fills them itself, by key, by default or by
    // calculation.
    const QStringList columns = {"name",  "notes",      "code",   "capacity", "shape",
                                 "price", "rating",     "weight", "amount",   "counter",
                                 "big",   "stemmed_yn", "bought", "picture",  "extra"};
    // Vb::empty() marks a column that is not set at all, so the last row shows what an insert
    // leaves in columns it never names.
    const QList<QVariantList> rows = {
        {QStringLiteral("Scones"), QStringLiteral("1.50"), 42, QStringLiteral("12 pieces"), true,
         2.5, -0.0, 3, 2.0, QStringLiteral("7"), 5e12, QStringLiteral("False"), QDate(2024, 3, 1),
         QByteArray("abc"), 5},
        {QString(QLatin1String("")), QStringLiteral("Hello"), 2.5, 3.6, 0, QStringLiteral("3"),
         1e300, 1.5, 7, 2.0, QStringLiteral("12"), 1, QStringLiteral("2008-02-29 18:30:00"),
         QStringLiteral("xyz"), QStringLiteral("5")},
        {QStringLiteral("12"), QStringLiteral(" 7"), QStringLiteral("ab"), 1, 255, 0, 0.25, -0.0,
         QStringLiteral("9"), -5.0, 9e18, true, QString(), QByteArray(), 2.5},
        {Vb::empty(), QVariant(), Vb::empty(), 0, Vb::empty(), Vb::empty(), Vb::empty(),
         Vb::empty(), Vb::empty(), Vb::empty(), Vb::empty(), Vb::empty(), Vb::empty(), Vb::empty(),
         QStringLiteral("text")},
    };
    // Puts the type's name before the text, because QVariant's == takes an int 2 and a double 2 as
    // equal. Comparing the text as well tells -0 from 0.
    const auto describe = [](const QVariant& value) {
        return (QString::fromLatin1(value.typeName()) + QLatin1Char(' ') + value.toString())
            .toStdString();
    };
    // Reads the written row again through a second recordset and compares them column by column.
    // The first column must be the table's key. Its value is quoted as text, which SQLite converts
    // when comparing with an INTEGER column.
    const auto sameValues = [&](Recordset& written, const QString& table) {
        const QVariant id = written.Fields()->Item(1)->Value();
        auto stored = open(QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3'")
                               .arg(table, written.Fields()->Item(1)->Name(), id.toString()));
        // Inside a lambda a failed ASSERT leaves only the lambda, so the test goes on with its
        // next row.
        ASSERT_EQ(stored->RecordCount(), 1) << table.toStdString();
        for (int i = 1; i <= stored->Fields()->Count(); ++i) {
            const QVariant shown = written.Fields()->Item(i)->Value();
            const QVariant read = stored->Fields()->Item(i)->Value();
            const std::string where =
                (table + QLatin1Char('.') + stored->Fields()->Item(i)->Name() +
                 QStringLiteral(" of ") + id.toString())
                    .toStdString();
            EXPECT_EQ(describe(shown), describe(read)) << where;
            EXPECT_TRUE(shown == read) << where;
        }
    };
    auto kinds = open(QStringLiteral("SELECT * FROM kinds"), Recordset::adLockOptimistic);
    for (const QVariantList& row : rows) {
        kinds->AddNew();
        for (int i = 0; i < columns.size(); ++i) {
            if (!Vb::isEmpty(row.at(i)))
                kinds->Fields()->Item(columns.at(i))->setValue(row.at(i));
        }
        kinds->Update();
        sameValues(*kinds, QStringLiteral("kinds"));
    }

    // A trigger made while the recordset is open counts from then on.
    auto shouted = open(QStringLiteral("SELECT * FROM shouted"), Recordset::adLockOptimistic);
    for (const QString& name : {QStringLiteral("quiet"), QStringLiteral("loud")}) {
        shouted->AddNew();
        shouted->Fields()->Item(QStringLiteral("name"))->setValue(name);
        shouted->Update();
        sameValues(*shouted, QStringLiteral("shouted"));
        // Made at the end of the first round, so quiet is inserted without the trigger and loud
        // with it. IF NOT EXISTS lets the second round pass over it. The recordset must show LOUD,
        // not the value it sent.
        ASSERT_TRUE(database->ExecuteSQL(
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS shout AFTER INSERT ON shouted BEGIN "
                           "UPDATE shouted SET name = upper(name) WHERE id = NEW.id; END")));
    }
    EXPECT_EQ(shouted->Fields()->Item(QStringLiteral("name"))->Value(),
              QVariant(QStringLiteral("LOUD")));

    // A key that is not the rowid keeps the value written.
    auto coded = open(QStringLiteral("SELECT * FROM coded"), Recordset::adLockOptimistic);
    // The table also has a hidden rowid, which would be 1 for this row. The recordset must go on
    // showing A1 as the key.
    coded->AddNew();
    coded->Fields()->Item(QStringLiteral("code"))->setValue(QStringLiteral("A1"));
    coded->Update();
    sameValues(*coded, QStringLiteral("coded"));
}

// Sets the process's time zone for one test and puts the old one back.
class TimeZoneForTest
{
public:
    // Both members are read before the body changes the variable. The setting belongs to the whole
    // process, so two of these must be nested, not overlapped.
    explicit TimeZoneForTest(const char* zone)
        : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library works from zone data it has already loaded; without tzset it could go on
        // using the former zone.
        tzset();
    }
    ~TimeZoneForTest()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Tells a variable that was not set from one set to nothing: qgetenv gives an empty array for
    // both, and the destructor has to unset it in the first case.
    bool m_had;
    QByteArray m_old;
};

TEST_F(RecordsetTest, DatesReadAsTheLocalDateTimesTheirTextNames)
{
    // Needs a name: an unnamed object would be destroyed at the end of this line and put the old
    // zone back before any date is read.
    const TimeZoneForTest zone("Europe/Berlin");
    const QStringList stamps = {
        QStringLiteral("2021-07-15 14:30:00"), // summer time
        QStringLiteral("2021-01-15 08:00:00"), // winter time
        QStringLiteral("1955-06-01 12:00:00"), // before 1970
        QStringLiteral("2021-03-28 02:30:00"), // in the hour the clocks skip
        QStringLiteral("2021-10-31 02:30:00"), // in the hour the clocks repeat
        QStringLiteral("2021-10-31"),          // a date alone
    };
    runScript(path, QStringLiteral("CREATE TABLE stamps (id INTEGER PRIMARY KEY, made DATETIME);"));
    for (const QString& stamp : stamps)
        database->ExecuteSQL(QStringLiteral("INSERT INTO stamps (made) VALUES (?)"), {stamp});
    // Twice over, so that the second round meets dates the connection has read already.
    for (int round = 0; round < 2; ++round) {
        auto recordset = open(QStringLiteral("SELECT made FROM stamps ORDER BY id"));
        for (const QString& stamp : stamps) {
            const QDateTime read = recordset->Fields()->Item(1)->Value().toDateTime();
            // Ten characters are a date alone, which is read as midnight. Otherwise the time
            // starts at index 11, after the date and the space: 2021-07-15 14:30:00 gives
            // 14:30:00.
            const QTime time =
                stamp.size() == 10 ? QTime(0, 0) : QTime::fromString(stamp.mid(11), Qt::ISODate);
            // Built from the same date and time as local time, so Qt itself decides what the
            // skipped and the repeated hour mean, and the value read must agree.
            const QDateTime expected(QDate::fromString(stamp.left(10), Qt::ISODate), time);
            EXPECT_EQ(read.timeSpec(), Qt::LocalTime) << stamp.toStdString();
            EXPECT_EQ(read.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch())
                << stamp.toStdString();
            // On 31 October 02:30 comes twice in Berlin, at two and at one hour ahead of UTC. The
            // text is the same for both; the offset and the milliseconds tell them apart.
            EXPECT_EQ(read.offsetFromUtc(), expected.offsetFromUtc()) << stamp.toStdString();
            EXPECT_EQ(read.toString(Qt::ISODate), expected.toString(Qt::ISODate))
                << stamp.toStdString();
            recordset->MoveNext();
        }
    }
}

TEST(Stream, MovesBytesUnchangedBetweenFilesAndValues)
{
    TestSupport::TempFolder folder;
    KvADO::Stream stream;
    stream.setType(KvADO::Stream::adTypeBinary);
    stream.Open();
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once: three bytes and the seven letters of picture make ten.
    const QByteArray bytes("\x00\xff\x10picture", 10);
    stream.Write(bytes);
    EXPECT_EQ(stream.Size(), 10);
    // Writing leaves the position at the end, so it has to go back to the start before the bytes
    // can be read.
    stream.setPosition(0);
    EXPECT_EQ(stream.Read().toByteArray(), bytes);
    const QString file = folder.file(QStringLiteral("picture.bin"));
    stream.SaveToFile(file, KvADO::Stream::adSaveCreateOverWrite);
    // Without the overwrite option an existing file is not replaced, and the call raises an error.
    EXPECT_EQ(errorOf([&] { stream.SaveToFile(file); }), KvADO::hresult(0x800A0BBC));
    stream.Close();

    KvADO::Stream loaded;
    loaded.Open();
    loaded.LoadFromFile(file);
    // Loading leaves the position at the start. Read(3) moves it on by three, and Read without a
    // count then takes the remaining seven bytes.
    EXPECT_EQ(loaded.Read(3).toByteArray(), bytes.left(3));
    EXPECT_EQ(loaded.Read().toByteArray(), bytes.mid(3));
    EXPECT_EQ(errorOf([&] { loaded.LoadFromFile(folder.file(QStringLiteral("none"))); }),
              KvADO::hresult(0x800A0BBA));
}

} // namespace
