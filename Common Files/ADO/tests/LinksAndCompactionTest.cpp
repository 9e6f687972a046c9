/*
 * Tests how a KvADO database works with real SQLite files, first with tables linked from other
 * files, then with compaction in place. Two fixtures build the files in a temporary folder, and
 * each test opens them through the library, acts, and mostly checks the outcome by querying or
 * reading the file on disk. The link tests depend on rows in the `_links` table together with
 * reference files declared to LinkPolicy, a declaration that has to be undone after each test. The
 * compaction tests add a second connection or a separate sqlite3 process to see when a file in use
 * may be rewritten.
 */
#include "AdoTestSupport.h"

#include "KvError.h"

#include "Catalog.h"
#include "Connection.h"
#include "LinkPolicy.h"
#include "Recordset.h"
#include "Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace AdoTest;
using KvADO::Database;
using KvADO::Fields;
using TestSupport::readFile;

namespace {

// The user file links three tables: categories and units lead to Standard.abz, regions to
// Common.abz. The local name units stands for the remote table std_units, so a test on units also
// covers the translation of names.
class LinksTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // SQLite creates a missing file but not a missing folder, so ref has to exist before the
        // two reference files are made.
        QDir(folder.path()).mkpath(QStringLiteral("ref"));
        standard = createDatabase(
            QStringLiteral("ref/Standard.abz"),
            QStringLiteral("CREATE TABLE categories (id INTEGER PRIMARY KEY, name TEXT);"
                           "INSERT INTO categories (name) VALUES ('Desserts'), ('Soups');"
                           "CREATE TABLE std_units (id INTEGER PRIMARY KEY, name TEXT);"
                           "INSERT INTO std_units (name) VALUES ('cup');"));
        common = createDatabase(
            QStringLiteral("ref/Common.abz"),
            QStringLiteral("CREATE TABLE regions (id INTEGER PRIMARY KEY, name TEXT);"
                           "INSERT INTO regions (name) VALUES ('Alsace');"));
        // Created last because the paths of both reference files go into its `_links` rows. The
        // view search_recipes can name categories although user.box has no such table: SQLite
        // resolves the names in a view when it is used, not when it is created. The two-argument
        // arg() fills both occurrences of %1 and the %2 in one pass, so a percent sign in a path
        // is not taken for a placeholder.
        user = createDatabase(
            QStringLiteral("user.box"),
            QStringLiteral("CREATE TABLE recipes (id INTEGER PRIMARY KEY, name TEXT, "
                           "category_id INTEGER);"
                           "INSERT INTO recipes (name, category_id) VALUES ('Trifle', 1);"
                           "CREATE TABLE _links (local_name TEXT PRIMARY KEY, remote_name TEXT, "
                           "data_source TEXT);"
                           "CREATE VIEW search_recipes AS SELECT recipes.id, recipes.name, "
                           "categories.name AS category FROM recipes LEFT JOIN categories ON "
                           "categories.id = recipes.category_id;") +
                QStringLiteral("INSERT INTO _links VALUES ('categories', 'categories', '%1'), "
                               "('units', 'std_units', '%1'), ('regions', 'regions', '%2');")
                    .arg(standard, common));
        // Both files must be declared before a test opens the user database, since a link to an
        // undeclared file is refused.
        KvADO::LinkPolicy::allowReferenceFile(standard);
        KvADO::LinkPolicy::allowReferenceFile(common);
    }
    // The declarations are made without any object to hold them, so they would otherwise carry
    // over into the next test.
    void TearDown() override { KvADO::LinkPolicy::reset(); }

    QString standard;
    QString common;
    QString user;
};

TEST_F(LinksTest, LinkedTablesAreReadAndWrittenThroughTheUserDatabase)
{
    auto database = openDatabase(user);
    // The rows come from Standard.abz, where one of the two categories is called Soups.
    EXPECT_EQ(database->GetCount(QStringLiteral("categories"), QStringLiteral("name"),
                                 QStringLiteral("Soups")),
              1);
    std::unique_ptr<KvADO::Recordset> search(
        database->OpenRecordset(QStringLiteral("search_recipes")));
    ASSERT_NE(search, nullptr) << database->Error().toStdString();
    // Trifle has category_id 1 and Desserts was inserted first, so it has id 1. The view therefore
    // joins a table of the user file to a table of the reference file.
    EXPECT_EQ(search->Fields()->Item(QStringLiteral("category"))->Value(),
              QVariant(QStringLiteral("Desserts")));

    // A link under another name than its table: read, insert, update and delete.
    std::unique_ptr<Fields> unit(database->GetStructure(QStringLiteral("units")));
    ASSERT_NE(unit, nullptr);
    unit->Item(QStringLiteral("name"))->setValue(QStringLiteral("spoon"));
    // The Fields object has no id yet, so this save inserts a row and writes the new id back into
    // it. The second save below, with the same object and id 2, updates that row instead.
    ASSERT_TRUE(database->Save(QStringLiteral("units"), unit.get()));
    const int id = unit->Item(QStringLiteral("id"))->Value().toInt();
    // std_units held only row 1 (cup), so SQLite gives the next row id 2.
    EXPECT_EQ(id, 2);
    unit->Item(QStringLiteral("name"))->setValue(QStringLiteral("tablespoon"));
    ASSERT_TRUE(database->Save(QStringLiteral("units"), unit.get()));
    // Read from the reference file itself, not through the link, to prove that the insert and the
    // update both reached std_units.
    EXPECT_EQ(scalar(standard, QStringLiteral("SELECT name FROM std_units WHERE id = 2")),
              QVariant(QStringLiteral("tablespoon")));
    ASSERT_TRUE(database->LoadObject(QStringLiteral("units"), 1, unit.get()));
    EXPECT_EQ(unit->Item(QStringLiteral("name"))->Value(), QVariant(QStringLiteral("cup")));
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("UPDATE units SET name = 'mug' WHERE id = 1")));
    ASSERT_TRUE(database->Delete(QStringLiteral("units"), 2));
    // Row 1 was renamed from cup to mug and row 2 deleted. A row left behind would show up as a
    // second name in the joined text.
    EXPECT_EQ(scalar(standard, QStringLiteral("SELECT group_concat(name) FROM std_units")),
              QVariant(QStringLiteral("mug")));

    // One transaction spans the user file and the reference file.
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("DELETE FROM recipes")));
    ASSERT_TRUE(database->ExecuteSQL(QStringLiteral("DELETE FROM categories")));
    ASSERT_TRUE(database->SetTransaction(Database::ttRollback));
    // Both deletes are undone: the two categories in the reference file and the one recipe in the
    // user file.
    EXPECT_EQ(scalar(standard, QStringLiteral("SELECT count(*) FROM categories")).toInt(), 2);
    EXPECT_EQ(scalar(user, QStringLiteral("SELECT count(*) FROM recipes")).toInt(), 1);
}

// Another program asking for a file's write lock, without waiting: SQLITE_OK or SQLITE_BUSY.
int otherProgramLocks(const QString& path)
{
    sqlite3* other = nullptr;
    // A connection of its own competes for locks like any other. It has no busy timeout, so a lock
    // held elsewhere gives SQLITE_BUSY at once.
    sqlite3_open(QFile::encodeName(path).constData(), &other);
    // IMMEDIATE asks for the write lock right away. A plain BEGIN would put that off until the
    // first write and succeed even on a locked file.
    const int result = sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_close(other); // an open transaction ends with the connection
    return result;
}

TEST_F(LinksTest, ASaveLocksTheUserFileAloneAndLeavesTheReferenceFilesToOtherPrograms)
{
    auto database = openDatabase(user);
    {
        // With Lock::AtBegin the user file is locked as soon as the object exists. The block ends
        // the transaction before the counts below are read through other connections.
        KvADO::Transaction save(database.get(), KvADO::Transaction::Part::Joined,
                                KvADO::Transaction::Lock::AtBegin);
        ASSERT_TRUE(save.began()) << database->Error().toStdString();
        EXPECT_EQ(otherProgramLocks(user), SQLITE_BUSY) << "locked before anything is written";
        // The reference files stay free at this point even though the same transaction writes to
        // one of them a few lines further on.
        EXPECT_EQ(otherProgramLocks(standard), SQLITE_OK);
        EXPECT_EQ(otherProgramLocks(common), SQLITE_OK);
        // What the save writes through a link is still written, in the same transaction.
        ASSERT_TRUE(
            database->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name) VALUES ('Flan')")));
        ASSERT_TRUE(
            database->ExecuteSQL(QStringLiteral("INSERT INTO units (name) VALUES ('pint')")));
        EXPECT_TRUE(save.commit());
    }
    EXPECT_EQ(scalar(user, QStringLiteral("SELECT count(*) FROM recipes")).toInt(), 2);
    // One unit from the fixture plus pint, committed together with the recipe Flan.
    EXPECT_EQ(scalar(standard, QStringLiteral("SELECT count(*) FROM std_units")).toInt(), 2);

    // The user file locked by another program past the busy timeout: nothing begins, and the
    // next save begins once the other program is done.
    sqlite3* other = nullptr;
    // This connection stays open across the next block, so its transaction holds the write lock
    // while the save tries to begin.
    sqlite3_open(QFile::encodeName(user).constData(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        KvADO::Transaction save(database.get(), KvADO::Transaction::Part::Joined,
                                KvADO::Transaction::Lock::AtBegin);
        // A lock that cannot be had is reported through began(), not by an exception, so callers
        // have to check it. The database must not be left thinking it is in a transaction.
        EXPECT_FALSE(save.began());
        EXPECT_FALSE(database->InTransaction());
        EXPECT_TRUE(database->Error().contains(QStringLiteral("database is locked")))
            << database->Error().toStdString();
    }
    // Closing the connection rolls back its transaction and releases the lock; without this the
    // last save could not begin either.
    sqlite3_close(other);
    // Declared after database and so destroyed before it, while the pointer it was given is still
    // valid.
    KvADO::Transaction save(database.get(), KvADO::Transaction::Part::Joined,
                            KvADO::Transaction::Lock::AtBegin);
    EXPECT_TRUE(save.began());
}

TEST_F(LinksTest, AMissingReferenceFileIsNeverCreated)
{
    // SQLite by default creates an empty file when it attaches a path that does not exist, which
    // would hide the loss of the reference file.
    ASSERT_TRUE(QFile::remove(common));
    auto database = openDatabase(user);
    EXPECT_FALSE(QFileInfo::exists(common));
    // -1 means that the count failed, as opposed to 0 for no matching row.
    EXPECT_EQ(database->GetCount(QStringLiteral("regions"), QStringLiteral("name"),
                                 QStringLiteral("Alsace")),
              -1);
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x80040E37));
    // One dead link must not take the others down: categories comes from the other reference file
    // and still works.
    EXPECT_EQ(database->GetCount(QStringLiteral("categories"), QStringLiteral("name"),
                                 QStringLiteral("Soups")),
              1);
}

TEST_F(LinksTest, RefreshLinksPointsLinksOfTheSameFileNameAtTheMovedFile)
{
    // The name differs from Standard.abz in case as well as in folder, so links have to be matched
    // by file name without regard to case. The new path is not declared by the test; RefreshLinks
    // alone has to make it usable.
    const QString moved = folder.file(QStringLiteral("moved/standard.ABZ"));
    // QFile::rename does not create the target folder.
    QDir(folder.path()).mkpath(QStringLiteral("moved"));
    ASSERT_TRUE(QFile::rename(standard, moved));

    auto database = openDatabase(user);
    EXPECT_EQ(database->GetCount(QStringLiteral("categories"), QStringLiteral("name"),
                                 QStringLiteral("Soups")),
              -1);
    // Reads off the error left by the failed count, so that the 0 expected after RefreshLinks
    // speaks for that call.
    database->ErrorNumber();
    // A closed database gives an invalid result too, as the end of this test shows, so the error
    // number and the counts below are what prove success.
    EXPECT_FALSE(database->RefreshLinks(moved).isValid());
    EXPECT_EQ(database->ErrorNumber(), 0);
    EXPECT_EQ(database->GetCount(QStringLiteral("categories"), QStringLiteral("name"),
                                 QStringLiteral("Soups")),
              1);
    EXPECT_EQ(
        database->GetCount(QStringLiteral("units"), QStringLiteral("name"), QStringLiteral("cup")),
        1);
    // Two rows, categories and units, named the moved file and now hold the new path exactly as it
    // was passed. The regions link has another file name and keeps its source.
    EXPECT_EQ(scalar(user, QStringLiteral("SELECT count(*) FROM _links WHERE data_source = '") +
                               moved + QLatin1Char('\''))
                  .toInt(),
              2);
    EXPECT_EQ(scalar(user, QStringLiteral("SELECT data_source FROM _links WHERE local_name = "
                                          "'regions'")),
              QVariant(common));

    // A file that is not there: the first matching link fails, the others keep their sources.
    const QString nowhere = folder.file(QStringLiteral("gone/Standard.abz"));
    // The file name matches both links again, so this gets as far as looking for the file. The
    // failure is checked through the log and the unchanged rows.
    database->RefreshLinks(nowhere);
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("RefreshLinks: Could not find file")));
    EXPECT_EQ(scalar(user, QStringLiteral("SELECT count(*) FROM _links WHERE data_source = '") +
                               moved + QLatin1Char('\''))
                  .toInt(),
              2);
    EXPECT_FALSE(QFileInfo::exists(nowhere));

    // Not inside a transaction: SQLite cannot attach files there.
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    // The file at this path was renamed away above, yet the expected message is about the
    // transaction, so that check has to come before the search for the file.
    database->RefreshLinks(standard);
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("RefreshLinks: Links cannot")));
    ASSERT_TRUE(database->SetTransaction(Database::ttRollback));
    EXPECT_EQ(
        database->GetCount(QStringLiteral("units"), QStringLiteral("name"), QStringLiteral("cup")),
        1);

    // On a database that was never opened the call does nothing and adds no line to the log.
    Database closed;
    const int lines = logLines().size();
    EXPECT_FALSE(closed.RefreshLinks(moved).isValid());
    EXPECT_EQ(logLines().size(), lines);
}

TEST_F(LinksTest, ALinkToAFileThatIsNoDeclaredReferenceFileIsRefusedAndLogged)
{
    // A database sent from elsewhere names another file of the machine, by a relative path or
    // beside itself, or a reference file's name in a folder nobody declared.
    QDir(folder.path()).mkpath(QStringLiteral("victim"));
    QDir(folder.path()).mkpath(QStringLiteral("elsewhere"));
    const QString victim =
        createDatabase(QStringLiteral("victim/victim.sqlite"),
                       QStringLiteral("CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT);"));
    const QString beside = createDatabase(QStringLiteral("beside.sqlite"),
                                          QStringLiteral("CREATE TABLE notes (body TEXT);"));
    // Same file name and same table as the declared Standard.abz, so only the folder tells them
    // apart.
    const QString lookalike = createDatabase(
        QStringLiteral("elsewhere/Standard.abz"),
        QStringLiteral("CREATE TABLE std_units (id INTEGER PRIMARY KEY, name TEXT);"));
    // Kept as raw bytes, so that any write to the file would show, not only a new row in users.
    const QByteArray victimBefore = readFile(victim);
    runScript(user, QStringLiteral("INSERT INTO _links VALUES ('users', 'users', "
                                   "'ref/../victim/victim.sqlite'), ('notes', 'notes', "
                                   "'beside.sqlite'), ('units2', 'std_units', '%1')")
                        .arg(lookalike));

    auto database = openDatabase(user);
    // DEFAULT VALUES suits all three tables, so a failure comes from the missing link and not from
    // the columns.
    for (const char* table : {"users", "notes", "units2"})
        EXPECT_FALSE(database->ExecuteSQL(
            QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(table))))
            << table;
    EXPECT_EQ(readFile(victim), victimBefore);
    EXPECT_EQ(scalar(beside, QStringLiteral("SELECT count(*) FROM notes")).toInt(), 0);
    // Exactly one log entry for each refused link, even though every one of the tables is also
    // used in a statement afterwards.
    const QStringList refused = logTexts().filter(QStringLiteral("Link refused"));
    EXPECT_EQ(refused.size(), 3) << logTexts().join(QLatin1Char('\n')).toStdString();
    // The declared reference files are linked as before.
    EXPECT_EQ(database->GetCount(QStringLiteral("categories"), QStringLiteral("name"),
                                 QStringLiteral("Soups")),
              1);
}

TEST_F(LinksTest, TheCatalogListsAndAddsLinksViewsAndNamedStatements)
{
    auto database = openDatabase(user);
    // Catalog takes a shared pointer, but the connection belongs to the database. The empty
    // deleter keeps the last copy from deleting it; database is declared first and so outlives the
    // catalog.
    auto connection =
        std::shared_ptr<KvADO::Connection>(database->Connection(), [](KvADO::Connection*) {});
    KvADO::Catalog catalog(connection);
    catalog.appendLink(QStringLiteral("areas"), QStringLiteral("regions"), common);
    // The file exists but has no such table. The list below also proves that the failed call
    // leaves no link called nothing behind.
    EXPECT_THROW(catalog.appendLink(QStringLiteral("nothing"), QStringLiteral("missing"), common),
                 KvError);
    QStringList links;
    for (const KvADO::Catalog::Table& table : catalog.Tables()) {
        if (table.Type == QLatin1String("LINK"))
            links.append(table.Name + QLatin1Char('>') + table.RemoteName);
    }
    // Links come in the order in which they were added, not by name. Two links may lead to the
    // same remote table, as regions and areas do.
    EXPECT_EQ(links, (QStringList{"categories>categories", "units>std_units", "regions>regions",
                                  "areas>regions"}));
    // The new link works on the open database, without opening it again.
    EXPECT_EQ(database->GetCount(QStringLiteral("areas"), QStringLiteral("name"),
                                 QStringLiteral("Alsace")),
              1);

    catalog.appendView(QStringLiteral("search_areas"),
                       QStringLiteral("SELECT id, name FROM areas"));
    catalog.appendProcedure(QStringLiteral("qryAreas"),
                            QStringLiteral("SELECT name FROM areas WHERE id = ?"));
    EXPECT_EQ(database->GetSQL(Database::vtQuery, QStringLiteral("search_areas")),
              QStringLiteral("SELECT id, name FROM areas"));
    // The statement was stored as qryAreas, so the lookup ignores case.
    EXPECT_EQ(database->GetSQL(Database::vtProcedure, QStringLiteral("QRYAREAS")),
              QStringLiteral("SELECT name FROM areas WHERE id = ?"));
    std::unique_ptr<KvADO::Recordset> areas(
        database->OpenRecordset(QStringLiteral("search_areas")));
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ(areas->RecordCount(), 1);
    // The body starts after the AS that follows the name and column list. The quoted name with a
    // space and the bracketed columns must both be skipped.
    EXPECT_EQ(KvADO::Catalog::viewBody(QStringLiteral("CREATE VIEW \"a b\" (x, y) AS SELECT 1, 2")),
              QStringLiteral("SELECT 1, 2"));
}

class CompactionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // 2000 bodies of 500 characters make about 1 MB in the table and as much again in the
        // index. Deleting all but ten rows only marks pages as free, so the file keeps its size
        // until it is compacted. JET is not a collation built into SQLite; a connection has to
        // register it before it can compare bodies.
        path = createDatabase(QStringLiteral("big.box"),
                              QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, body "
                                             "TEXT COLLATE JET);"
                                             "CREATE INDEX notes_body ON notes (body);"
                                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                                             "i + 1 FROM n WHERE i < 2000) INSERT INTO notes "
                                             "(body) SELECT printf('%.500c', 'x') FROM n;"
                                             "DELETE FROM notes WHERE id > 10;"));
    }

    QStringList folderEntries() const
    {
        // Hidden files are listed too, so that no temporary file or journal left behind goes
        // unnoticed.
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QString path;
};

TEST_F(CompactionTest, CompactsTheFileInPlaceAndKeepsTheData)
{
    const qint64 before = QFileInfo(path).size();
    // Declares a zeroed variable, not a new type. The word struct is needed because a function is
    // called stat as well.
    struct stat original
    {
    };
    ::stat(QFile::encodeName(path).constData(), &original);

    auto database = openDatabase(path);
    ASSERT_TRUE(database->CompactDatabase(QString())) << database->Error().toStdString();
    // A successful compaction leaves the database closed, which is why it is opened again before
    // Locale() is read.
    EXPECT_EQ(database->ServerState(), 0);
    // Ten of 2000 rows remain, so even a quarter of the old size leaves ample room.
    EXPECT_LT(QFileInfo(path).size(), before / 4);
    struct stat compacted
    {
    };
    ::stat(QFile::encodeName(path).constData(), &compacted);
    // The contents are rewritten within the file. Renaming a compacted copy over it would change
    // the inode and leave other processes holding the old file.
    EXPECT_EQ(compacted.st_ino, original.st_ino) << "the file stays the same file";
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("big.box")});
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT count(*) FROM notes")).toInt(), 10);

    ASSERT_TRUE(database->OpenDatabase());
    EXPECT_EQ(database->Locale(), 1033);
    ASSERT_TRUE(database->CompactDatabase(QString(), Database::ltFrench));
    ASSERT_TRUE(database->OpenDatabase());
    // The locale passed to the compaction is found again after reopening; without one the file had
    // 1033.
    EXPECT_EQ(database->Locale(), 1036);
}

TEST_F(CompactionTest, AFileInUseElsewhereIsLeftAsItWas)
{
    // An idle connection in the same process is enough to stop the compaction, whereas an idle one
    // in another process is not, as a later test shows.
    auto other = openDatabase(path);
    auto database = openDatabase(path);
    const qint64 before = QFileInfo(path).size();
    EXPECT_FALSE(database->CompactDatabase(QString()));
    // The database is closed after this failure as well, so it has to be reopened before further
    // use.
    EXPECT_EQ(database->ServerState(), 0);
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("CompactDatabase: Could not use")));
    EXPECT_EQ(QFileInfo(path).size(), before);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("big.box")});

    // So is a file whose transaction keeps its connection open.
    other.reset();
    ASSERT_TRUE(database->OpenDatabase());
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    EXPECT_FALSE(database->CompactDatabase(QString()));
    // Here the connection stays open, so the transaction survives the refusal and can still be
    // rolled back.
    EXPECT_EQ(database->ServerState(), 1);
    ASSERT_TRUE(database->SetTransaction(Database::ttRollback));
    EXPECT_TRUE(database->CompactDatabase(QString()));
}

// Another program keeping the file open: the sqlite3 shell in its own process, fed line by line.
class OtherProcess
{
public:
    // Needs the sqlite3 shell on the search path. start() returns at once, so started() must be
    // checked before the first run().
    explicit OtherProcess(const QString& path) { m_shell.start(QStringLiteral("sqlite3"), {path}); }
    ~OtherProcess()
    {
        // The end of its input makes the shell quit by itself; it is killed only if it has not
        // done so within five seconds.
        m_shell.closeWriteChannel();
        if (!m_shell.waitForFinished(5000))
            m_shell.kill();
    }
    bool started() { return m_shell.waitForStarted(5000); }
    // Runs statements and answers the last line they print.
    QString run(const QString& statements)
    {
        // The shell gives no sign of its own that a statement is finished, so it is told to print
        // a marker afterwards. The line breaks matter: a dot command has to start its own line.
        m_shell.write((statements + QStringLiteral("\n.print done\n")).toUtf8());
        QString last;
        QString line;
        while (line != QStringLiteral("done")) {
            // If nothing arrives for five seconds, the shell's error text is returned, so the
            // comparison in the test fails with the reason instead of hanging.
            if (!m_shell.canReadLine() && !m_shell.waitForReadyRead(5000))
                return QStringLiteral("no answer: ") +
                       QString::fromUtf8(m_shell.readAllStandardError());
            // Keeps the line before the newest one. For a count of 1 the lines are 1 and done, so
            // last holds 1 when the loop ends; statements that print nothing give an empty string.
            last = line;
            line = QString::fromUtf8(m_shell.readLine()).trimmed();
        }
        return last;
    }

private:
    QProcess m_shell;
};

TEST_F(CompactionTest, AnotherProcessKeepingTheFileOpenGoesOnReadingAndWritingIt)
{
    // The table has no JET column, so the plain shell can read and write it.
    runScript(path,
              QStringLiteral("CREATE TABLE tally (n INTEGER); INSERT INTO tally VALUES (1);"));
    OtherProcess other(path);
    ASSERT_TRUE(other.started());
    // SQLite reads a file only at the first statement, so this query makes sure the shell really
    // has it open. The read is over when the answer comes, and no lock remains.
    ASSERT_EQ(other.run(QStringLiteral("SELECT count(*) FROM tally;")), QStringLiteral("1"));

    auto database = openDatabase(path);
    ASSERT_TRUE(database->CompactDatabase(QString())) << database->Error().toStdString();

    // What the other process writes afterwards lands in the database this one opens.
    EXPECT_EQ(
        other.run(QStringLiteral("INSERT INTO tally VALUES (2); SELECT count(*) FROM tally;")),
        QStringLiteral("2"));
    // Had the compaction put a new file in its place, row 2 would have gone into the old one and
    // the count here would be 1.
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT count(*) FROM tally")).toInt(), 2);
    EXPECT_EQ(scalar(path, QStringLiteral("SELECT count(*) FROM notes")).toInt(), 10);
}

TEST_F(CompactionTest, AnotherProcessReadingTheFileMakesItFailWithTheFileUnchanged)
{
    OtherProcess other(path);
    ASSERT_TRUE(other.started());
    // After BEGIN the read lock taken by the SELECT lasts until COMMIT. The two entries counted
    // are the table notes and its index notes_body.
    ASSERT_EQ(other.run(QStringLiteral("BEGIN; SELECT count(*) FROM sqlite_master;")),
              QStringLiteral("2"));
    const QByteArray before = readFile(path);

    auto database = openDatabase(path);
    EXPECT_FALSE(database->CompactDatabase(QString()));
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("CompactDatabase: Could not use")));
    // Compared byte for byte, since a partial rewrite could leave the size as it was.
    EXPECT_EQ(readFile(path), before);

    // run() returns only after the marker, so the read lock is gone before the second attempt.
    other.run(QStringLiteral("COMMIT;"));
    EXPECT_TRUE(database->CompactDatabase(QString())) << database->Error().toStdString();
}

} // namespace
