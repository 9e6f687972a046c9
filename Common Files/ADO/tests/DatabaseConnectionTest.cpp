/*
 * Runs Database and Connection against real SQLite files: opening and closing, connection strings,
 * error texts and numbers, the log, and what an open adds to older files. The fixture writes a
 * small database with SQLite directly, the test drives the object, and the outcome is read back
 * through the object, the recorded message boxes, the log or a separate read-only SQLite handle.
 * The order of the checks counts, because reading Error or ErrorNumber clears it, the log's last
 * line belongs to the latest failure, and recorded boxes add up until they are cleared.
 */
#include "AdoTestSupport.h"

#include "Component.h"
#include "Connection.h"
#include "JetEngine.h"
#include "KvError.h"
#include "Recordset.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

using namespace AdoTest;
using KvADO::Database;

namespace {

// The box is compared with this text word for word, so a change of the wording in the library has
// to be made here too.
const QString connectFailure =
    QStringLiteral("Couldn't connect to the database. Please contact your System Administrator.");

// Each test gets its own fixture object, so the changes one test makes to the items table do not
// reach the next.
class ConnectionTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // runScript stamps a new file with the application id, which makes it one the library
        // agrees to open. The single row gets id 1; later tests rely on that for the duplicate key
        // and for the ids of new rows.
        path = createDatabase(QStringLiteral("user.box"),
                              QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY, name "
                                             "TEXT); INSERT INTO items (name) VALUES ('one');"));
    }

    QString path;
};

TEST_F(ConnectionTest, OpensTheStoredDatabaseAndKeepsTheSettingsWhenAnotherIsGiven)
{
    Database database;
    EXPECT_EQ(database.ServerState(), 0);
    EXPECT_EQ(database.Locale(), 0);
    EXPECT_EQ(database.ServerType(), Database::stAccess);

    // The ServerDB setting names a file that was not made, while the third argument names the real
    // one. The open can succeed only through the argument, and the setting must read the same
    // afterwards.
    database.setServerDB(folder.file(QStringLiteral("other.box")));
    ASSERT_TRUE(database.OpenDatabase(QString(), QString(), path));
    EXPECT_EQ(database.ServerDB(), folder.file(QStringLiteral("other.box")));
    EXPECT_EQ(database.ServerState(), 1);
    // Locale was 0 before the open, so the value comes with the connection and not from the
    // constructor.
    EXPECT_EQ(database.Locale(), 1033);
    // Already open: true again without reopening.
    EXPECT_TRUE(database.OpenDatabase());

    database.CloseDatabase();
    EXPECT_EQ(database.ServerState(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ConnectionTest, AFailedOpenKeepsAClosedConnectionUntilItIsDropped)
{
    // The first failure is quiet and leaves a closed connection object behind; a second open meets
    // that object and shows the box instead of trying again. The test walks through both and then
    // through the two ways out.
    const QString missing = folder.file(QStringLiteral("missing.box"));
    Database database;
    database.setServerDB(missing);

    EXPECT_FALSE(database.OpenDatabase());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing)) << "a missing database must never be created";
    // This read also clears the number, so a later check in this test could not find it again.
    EXPECT_EQ(database.ErrorNumber(), KvADO::hresult(0x80004005));
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("OpenDatabase: Could not find file")));
    // The connection exists although it is closed, so a null check alone does not tell whether the
    // database is open; ServerState does.
    ASSERT_NE(database.Connection(), nullptr);
    EXPECT_EQ(database.ServerState(), 0);

    // The closed connection object is found again: the box, and no new attempt.
    runScript(missing, QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY);"));
    // The file is there by now, so a false result can come only from the kept closed connection
    // and not from the file.
    EXPECT_FALSE(database.OpenDatabase());
    ASSERT_EQ(messages.messages().size(), 1);
    const Platform::MessageRequest box = messages.messages().first();
    EXPECT_EQ(box.text, connectFailure);
    EXPECT_EQ(box.icon, Platform::MessageRequest::Icon::Critical);
    EXPECT_EQ(box.buttons, Platform::MessageRequest::Buttons::Ok);
    EXPECT_TRUE(box.beep);

    // Closing first, or closing the database, makes the next open a fresh attempt.
    EXPECT_TRUE(database.OpenDatabase(QString(), QString(), QString(), true));
    database.CloseDatabase();
    EXPECT_TRUE(database.OpenDatabase());
    // Still the one box from before: neither of the two successful opens added another.
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(ConnectionTest, ServerTypesOtherThanJetShowTheBoxWithoutOpening)
{
    // The path is a database that opens under the default type, so the server type alone causes
    // the failure. The recorder belongs to the fixture and outlives the loop's Database, hence the
    // clear at the start of each round to keep the count at one.
    for (const int serverType : {int(Database::stSQLServer), 0, 3}) {
        messages.clear();
        Database database;
        database.setServerType(serverType);
        database.setServerDB(path);
        database.setIsShape(true);
        EXPECT_FALSE(database.OpenDatabase()) << serverType;
        EXPECT_EQ(messages.messages().size(), 1) << serverType;
        EXPECT_EQ(database.ServerState(), 0);
    }
}

TEST_F(ConnectionTest, TheConnectionOfAFreshObjectThatCannotOpenIsClosedAndLogged)
{
    // Asking a fresh object for its Connection makes it try to open by itself. On failure the
    // caller gets a closed connection rather than null, with the error and the log line set but no
    // box shown.
    Database database;
    database.setServerDB(folder.file(QStringLiteral("missing.box")));
    KvADO::Connection* connection = database.Connection();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->State(), 0);
    EXPECT_FALSE(database.Error().isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(logTexts().last().startsWith(QStringLiteral("OpenDatabase: ")));
}

TEST_F(ConnectionTest, CloseKeepsTheConnectionWhileATransactionIsOpen)
{
    auto database = openDatabase(path);
    ASSERT_TRUE(database->SetTransaction(Database::ttBegin));
    // The close is ignored while the transaction is open: the state stays 1 and the commit still
    // has a connection to work on. The same call after the commit does close.
    database->CloseDatabase();
    EXPECT_EQ(database->ServerState(), 1);
    EXPECT_TRUE(database->InTransaction());
    EXPECT_TRUE(database->SetTransaction(Database::ttCommit));
    database->CloseDatabase();
    EXPECT_EQ(database->ServerState(), 0);
}

TEST_F(ConnectionTest, CloneCopiesTheSettingsButNotTheConnection)
{
    // Every setting gets a value of its own, so one that Clone left out or mixed up with another
    // would show in the comparisons below.
    auto database = openDatabase(path);
    database->setSystemDB(QStringLiteral("/etc/workgroup"));
    database->setUserName(QStringLiteral("someone"));
    database->setUserPass(QStringLiteral("secret"));
    database->setPassword(QStringLiteral("database secret"));
    database->setIsShape(true);
    // The caller owns the clone, so it is held in a unique_ptr at once.
    std::unique_ptr<Database> copy(database->Clone());
    EXPECT_EQ(copy->ServerState(), 0);
    EXPECT_EQ(database->ServerState(), 1);
    EXPECT_EQ(copy->ServerDB(), path);
    EXPECT_EQ(copy->SystemDB(), QStringLiteral("/etc/workgroup"));
    EXPECT_EQ(copy->UserName(), QStringLiteral("someone"));
    EXPECT_EQ(copy->UserPass(), QStringLiteral("secret"));
    EXPECT_TRUE(copy->IsShape());
    // The database password has no readable property, so it is compared through the connection
    // string, which contains it. Equal strings show that the clone took it over.
    EXPECT_EQ(copy->jetConnectionString(path, QString(), QString()),
              database->jetConnectionString(path, QString(), QString()));
    // The password can be set through the property but never read back.
    EXPECT_TRUE(
        Platform::Component::property(copy.get(), QStringLiteral("Password")).toString().isEmpty());
}

TEST(ConnectionStrings, AreBuiltPieceByPieceWithValuesQuotedOnlyWhenNeeded)
{
    // Works on strings alone: no file is opened, so the paths need not exist and the plain TEST
    // without the fixture is enough.
    Database database;
    database.setSystemDB(QStringLiteral("/data/WORK.HUI"));
    database.setPassword(QStringLiteral("pa;ss"));
    // Two values need quotes here. The path contains quotes, so it is wrapped and each inner one
    // doubled: My "Recipes" becomes My ""Recipes"". The password pa;ss is wrapped because its ";"
    // would otherwise end the value. The other values stand bare, and the user's password follows
    // a blank after the equals sign.
    EXPECT_EQ(database.jetConnectionString(QStringLiteral("/data/My \"Recipes\".box"),
                                           QStringLiteral("cook"), QStringLiteral("pw")),
              QStringLiteral("Data Source=\"/data/My \"\"Recipes\"\".box\";"
                             "Jet OLEDB:System Database=/data/WORK.HUI;"
                             "Jet OLEDB:Database Password=\"pa;ss\";"
                             "Jet OLEDB:Engine Type=5;Persist Security Info=True;"
                             "User ID=cook;Password= pw;Provider=Microsoft.Jet.OLEDB.4.0"));
    // IsShape changes the end of the string: MSDataShape becomes the provider and the Jet provider
    // moves to Data Provider.
    database.setIsShape(true);
    EXPECT_TRUE(database.jetConnectionString(QStringLiteral("a.box"), QString(), QString())
                    .endsWith(QStringLiteral(
                        "Provider=MSDataShape;Data Provider=Microsoft.Jet.OLEDB.4.0")));
    // Still built with IsShape set, yet this string names the Jet provider directly, has an empty
    // user and ends with a ";".
    EXPECT_EQ(database.compactConnectionString(QStringLiteral("/d/a.box")),
              QStringLiteral("Data Source=/d/a.box;Jet OLEDB:System Database=/data/WORK.HUI;"
                             "Jet OLEDB:Database Password=\"pa;ss\";Jet OLEDB:Engine Type=5;"
                             "User ID=;Password= ;Provider=Microsoft.Jet.OLEDB.4.0;"));
    // The SystemDB setting serves as the server name in this form, which is why the workgroup path
    // turns up after server=.
    EXPECT_EQ(database.sqlServerConnectionString(QStringLiteral("recipes"), QStringLiteral("u"),
                                                 QStringLiteral("p")),
              QStringLiteral("driver={SQL Server};server=/data/WORK.HUI;uid=u;pwd=p;"
                             "database=recipes"));
    // valueOf is the way back: it finds the key whatever its case and turns the doubled quotes
    // into single ones again.
    EXPECT_EQ(KvADO::Connection::valueOf(
                  QStringLiteral("Data Source=\"/data/My \"\"Recipes\"\".box\";User ID=x"),
                  QStringLiteral("data source")),
              QStringLiteral("/data/My \"Recipes\".box"));
}

TEST(ConnectionStrings, GiveEveryFileNameBackAsItStands)
{
    // A round trip through building and parsing. The names hold what could get lost on the way:
    // blanks at either end, single and double quotes, and a ";" that would cut the value short if
    // it stood unquoted.
    Database database;
    for (const char* name : {"/d/'q'.box", "/d/recipes.box ", " /d/lead.box", "/d/\"q\".box",
                             "/d/a;b.box", "/d/it's.box", "/d/plain.box"}) {
        const QString path = QString::fromUtf8(name);
        EXPECT_EQ(KvADO::Connection::valueOf(database.jetConnectionString(path, {}, {}),
                                             QStringLiteral("Data Source")),
                  path)
            << name;
    }
}

TEST(FileNames, AreThePartAfterTheLastSeparator)
{
    // Both the backslash and the slash count as separators, whatever the platform, and a name
    // without any comes back whole.
    EXPECT_EQ(Database::GetFileName(QStringLiteral("C:\\Data\\Recipes.box")),
              QStringLiteral("Recipes.box"));
    EXPECT_EQ(Database::GetFileName(QStringLiteral("Recipes.box")), QStringLiteral("Recipes.box"));
    EXPECT_EQ(Database::GetFileName(QStringLiteral("/data/ref/Standard.abz")),
              QStringLiteral("Standard.abz"));
}

TEST_F(ConnectionTest, VersionAndTheLogStartedAfreshByEveryObject)
{
    {
        // The failed open puts a line into the log, and the block ends the first object before the
        // second is made. Had the log been carried on, the count below would be more than one.
        Database first;
        first.setServerDB(folder.file(QStringLiteral("missing.box")));
        first.OpenDatabase();
    }
    Database second;
    EXPECT_EQ(second.Version(), QStringLiteral("1.0.4"));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 1);
    // The layout is date, time, thread number and text, parted by " - ". logText depends on it: it
    // drops the first two parts and keeps the rest.
    static const QRegularExpression line(
        QStringLiteral(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - \d+ - Initialized 1\.0\.4$)"));
    EXPECT_TRUE(line.match(lines.first()).hasMatch()) << lines.first().toStdString();
    EXPECT_TRUE(QFileInfo(KvADO::DatabaseLog::filePath()).fileName() ==
                QStringLiteral("Dataloom.log"));
}

TEST_F(ConnectionTest, ErrorHoldsTheProviderTextAndClearsIndependentlyOfTheNumber)
{
    // Error and ErrorNumber are cleared separately, each by its own reading. The text is therefore
    // kept in a variable before it is compared, and the number is still there after the text is
    // gone.
    auto database = openDatabase(path);
    EXPECT_EQ(database->OpenRecordset(QStringLiteral("nowhere")), nullptr);
    const QString error = database->Error();
    // The message comes twice, around a line with the source and its state code, while the log
    // line below carries it once.
    EXPECT_EQ(error, QStringLiteral("no such table: nowhere\r\n\r\nSQLite (42S02)\r\n"
                                    "no such table: nowhere\r\n\r\n"));
    EXPECT_TRUE(database->Error().isEmpty());
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x80040E37));
    EXPECT_EQ(database->ErrorNumber(), 0);
    EXPECT_EQ(logTexts().last(), QStringLiteral("OpenRecordset(nowhere): no such table: nowhere"));

    // A success after a failure leaves the failure readable.
    EXPECT_FALSE(database->ExecuteSQL(QStringLiteral("UPDATE nowhere SET x = 1")));
    // The successful update does not reset the number, so a caller that checks it later still sees
    // the failure of the statement before.
    EXPECT_TRUE(database->ExecuteSQL(QStringLiteral("UPDATE items SET name = 'two'")));
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x80040E37));
}

TEST_F(ConnectionTest, AFailureWithoutAConnectionHasNoProviderText)
{
    // No connection was ever asked for, so the failure arises in the object itself: the text is
    // the bare message without the SQLite lines, and the number is a small plain one instead of an
    // HRESULT.
    Database database;
    EXPECT_FALSE(database.SetTransaction(Database::ttBegin));
    EXPECT_EQ(database.Error(), QStringLiteral("Object variable or With block variable not set"));
    EXPECT_EQ(database.ErrorNumber(), 91);
    EXPECT_EQ(logTexts().last(),
              QStringLiteral("SetTransaction: Object variable or With block variable not set"));
}

TEST_F(ConnectionTest, ErrorNumbersFollowTheAdoNumbersCallersTest)
{
    auto database = openDatabase(path);
    // One statement for each kind of failure: bad syntax, an unknown table, a key already taken
    // (the fixture's row has id 1), an unknown column, and two statements in one call, which gets
    // the same number as bad syntax.
    const struct
    {
        const char* statement;
        quint32 number;
    } cases[] = {
        {"SELEC name FROM items", 0x80040E14},
        {"UPDATE missing_table SET name = 1", 0x80040E37},
        {"INSERT INTO items (id, name) VALUES (1, 'again')", 0x80040E21},
        {"UPDATE items SET colour = 1", 0x80040E10},
        {"SELECT 1; SELECT 2", 0x80040E14},
    };
    for (const auto& entry : cases) {
        EXPECT_FALSE(database->ExecuteSQL(QString::fromLatin1(entry.statement))) << entry.statement;
        EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(entry.number)) << entry.statement;
        // The log line of a failed ExecuteSQL ends with the statement as it was given, in brackets
        // after "SQL:".
        EXPECT_TRUE(logTexts().last().endsWith(
            QStringLiteral(" (SQL: ") + QString::fromLatin1(entry.statement) + QLatin1Char(')')))
            << logTexts().last().toStdString();
    }
    // Read through a separate handle, the table still holds just the fixture's row, so the refused
    // insert stored nothing.
    EXPECT_EQ(AdoTest::scalar(path, QStringLiteral("SELECT count(*) FROM items")).toInt(), 1);
}

TEST_F(ConnectionTest, LockedAndDamagedFilesFailWithoutThrowing)
{
    const QString notADatabase = folder.file(QStringLiteral("notes.box"));
    {
        // The block closes the file, which writes out its buffer, before the library opens it.
        QFile file(notADatabase);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    Database damaged;
    damaged.setServerDB(notADatabase);
    EXPECT_FALSE(damaged.OpenDatabase());
    EXPECT_FALSE(damaged.Error().isEmpty());

    auto database = openDatabase(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    // A second handle holds the exclusive lock until its ROLLBACK. Meanwhile the update on the
    // connection already open and the open of a new object both have to report failure by their
    // return value.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(database->ExecuteSQL(QStringLiteral("UPDATE items SET name = 'locked'")));
    EXPECT_EQ(database->ErrorNumber(), KvADO::hresult(0x80004005));
    EXPECT_TRUE(database->Error().startsWith(QStringLiteral("database is locked")));
    Database second;
    second.setServerDB(path);
    EXPECT_FALSE(second.OpenDatabase());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The first object works again once the lock is gone, without being reopened: a busy file does
    // not cost it its connection.
    EXPECT_TRUE(database->ExecuteSQL(QStringLiteral("UPDATE items SET name = 'free'")));
}

namespace {

// A database file made by another program, without the application id of ours. When
// `keepLog`, it is in write-ahead-log mode with its last writes still in the log.
void writeOtherProgramsDatabase(const QString& path, const char* script, bool keepLog)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    if (keepLog) {
        // When its last connection closes, SQLite normally copies the log into the database and
        // deletes it. This setting stops that, so the "-wal" file with the script's writes is
        // still there after the close below.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    }
    const int result = sqlite3_exec(database, script, nullptr, nullptr, nullptr);
    // The handle is closed before the result is checked, because a failed ASSERT returns from the
    // function at once.
    sqlite3_close(database);
    ASSERT_EQ(result, SQLITE_OK);
}

// The files of a folder whose names begin with the database's, with digests of their bytes.
QMap<QString, QByteArray> filesOf(const QString& path)
{
    // The pattern ends in "*", so files SQLite puts beside the database, such as "-wal", "-shm"
    // and "-journal", are taken in too. Comparing two of these maps thus shows a file added or
    // removed as well as changed bytes.
    QMap<QString, QByteArray> files;
    const QFileInfo info(path);
    for (const QString& name :
         QDir(info.absolutePath()).entryList({info.fileName() + QLatin1Char('*')}, QDir::Files)) {
        const QByteArray bytes =
            TestSupport::readFile(info.absolutePath() + QLatin1Char('/') + name);
        // An empty file gets an empty value instead of a digest, so a caller can tell from the map
        // whether a file has content.
        files.insert(name, bytes.isEmpty()
                               ? QByteArray()
                               : QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    }
    return files;
}

} // namespace

// Nothing of a file that is no database of ours is written: not the journal mode, not a log,
// not an index, not its compaction. Files of ours made before they carried the application id
// are known by their identity table.
TEST_F(ConnectionTest, OnlyDatabasesOfOursOpenAndOthersStayByteForByte)
{
    // Three ways of not being ours: a file without any bytes, one whose id table has other
    // columns, and one with the right id table but a foreign application id. The second also has
    // recipes.category_id, a column the schema has an index for, so an index made by mistake would
    // change its bytes.
    const QString empty = folder.file(QStringLiteral("empty.box"));
    TestSupport::writeFile(empty, QByteArray());
    const QString withId = folder.file(QStringLiteral("other.box"));
    writeOtherProgramsDatabase(withId,
                               "CREATE TABLE id (value INTEGER); INSERT INTO id VALUES (7); "
                               "CREATE TABLE recipes (id INTEGER PRIMARY KEY, category_id LONG);",
                               true);
    // Our identity table, but the application id of another program.
    const QString otherApplication = folder.file(QStringLiteral("claimed.box"));
    writeOtherProgramsDatabase(otherApplication,
                               "PRAGMA application_id = 1; CREATE TABLE id (id INTEGER PRIMARY "
                               "KEY, guid TEXT, version TEXT);",
                               false);
    for (const QString& file : {empty, withId, otherApplication}) {
        SCOPED_TRACE(file.toStdString());
        const QMap<QString, QByteArray> before = filesOf(file);
        if (file == withId) {
            // Makes sure the log really holds writes at the start; with an empty one the
            // comparison could not show that it was left alone.
            ASSERT_FALSE(before.value(QStringLiteral("other.box-wal")).isEmpty());
        }
        Database database;
        database.setServerDB(file);
        EXPECT_FALSE(database.OpenDatabase());
        EXPECT_TRUE(database.Error().startsWith(QStringLiteral("Unrecognized database format")))
            << database.Error().toStdString();
        KvADO::JetEngine engine;
        // CompactDatabase reports the refusal by throwing KvError, whereas OpenDatabase above
        // returns false and keeps the text in Error.
        EXPECT_THROW(engine.CompactDatabase(QStringLiteral("Data Source=") + file), KvError);
        EXPECT_EQ(filesOf(file), before);
    }

    const QString older = folder.file(QStringLiteral("older.box"));
    writeOtherProgramsDatabase(
        older, "CREATE TABLE id (id INTEGER PRIMARY KEY, guid TEXT, version TEXT);", false);
    // The counterpart: no application id at all, but the identity table with its three columns,
    // and the open succeeds.
    EXPECT_NE(openDatabase(older)->ServerState(), 0);
}

// A user database made before an index joined the schema gets it at the next open, so that
// a statement reaching lines by their ingredient no longer reads every line. Indexes on
// columns the file's tables lack are left out without an error.
TEST_F(ConnectionTest, AnOlderDatabaseGetsTheSchemasIndexesWhenOpened)
{
    // Only recipes_items_recipe exists at the start. The file has the application id from
    // runScript but no identity table, so indexes are added without one, unlike the views and
    // columns in the tests below.
    const QString older = createDatabase(
        QStringLiteral("older.box"),
        QStringLiteral("CREATE TABLE recipes (id INTEGER PRIMARY KEY, name TEXT, category_id LONG);"
                       "CREATE TABLE recipes_items (id INTEGER PRIMARY KEY, recipe_id LONG, "
                       "ing_id LONG, rcp_id LONG, \"type\" LONG, ndb_origin LONG);"
                       "CREATE INDEX recipes_items_recipe ON recipes_items (recipe_id);"));
    auto database = openDatabase(older);
    EXPECT_EQ(database->ErrorNumber(), 0);
    // The inner SELECT sorts the names before group_concat joins them, so the result can be
    // compared as one string.
    const QString indexes =
        scalar(older, QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM "
                                     "sqlite_master WHERE type = 'index' ORDER BY name)"))
            .toString();
    // Four of the five names are new. Schema tables this file lacks add nothing to the list, and
    // the error number above stayed 0.
    EXPECT_EQ(indexes.toStdString(),
              "recipes_category,recipes_items_ingredient,recipes_items_recipe,"
              "recipes_items_subrecipe,recipes_name");
}

// A user database made before a list view gained columns gets the view as this build knows it,
// so the list reads the new columns; a view of its own, or one this build does not know, stays.
TEST_F(ConnectionTest, AnOlderDatabaseGetsTheSchemasChangedViewsWhenOpened)
{
    // The identity row matters here, not just the table: the scratch file further down lacks it
    // and keeps its old view. search_units has the schema's name but fewer columns, while my_units
    // is a name the schema does not have.
    const QString older = createDatabase(
        QStringLiteral("older-views.box"),
        QStringLiteral("CREATE TABLE id (id INTEGER PRIMARY KEY, guid TEXT, version TEXT);"
                       "INSERT INTO id (guid, version) VALUES ('{G}', '4.0');"
                       "CREATE TABLE units (id INTEGER PRIMARY KEY, name TEXT);"
                       "INSERT INTO units (name) VALUES ('cup');"
                       "CREATE VIEW search_units AS SELECT id, name FROM units;"
                       "CREATE VIEW my_units AS SELECT name FROM units;"));
    // Gives an empty string when no such view exists, which the check on search_recipes uses.
    const auto viewText = [&](const char* name) {
        return scalar(older, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'")
                                 .arg(QLatin1String(name)))
            .toString();
    };
    auto database = openDatabase(older);
    EXPECT_EQ(database->ErrorNumber(), 0);
    const QString units = viewText("search_units");
    EXPECT_TRUE(units.contains(QStringLiteral("abbr, plural"))) << units.toStdString();
    EXPECT_EQ(viewText("my_units"),
              QStringLiteral("CREATE VIEW my_units AS SELECT name FROM units"));
    EXPECT_TRUE(viewText("search_recipes").isEmpty()) << "a view the file lacks is not made";

    // A scratch file without the program's identity row keeps its views as they are.
    const QString scratch =
        createDatabase(QStringLiteral("scratch.box"),
                       QStringLiteral("CREATE TABLE units (id INTEGER PRIMARY KEY, name TEXT);"
                                      "CREATE VIEW search_units AS SELECT id, name FROM units;"));
    // The returned object is not kept, so it is destroyed at the end of this statement and the
    // file is read after that.
    openDatabase(scratch);
    EXPECT_EQ(scalar(scratch, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view'"))
                  .toString(),
              QStringLiteral("CREATE VIEW search_units AS SELECT id, name FROM units"));
}

// A user database made before a table joined the schema gets it, empty, at the next open, with
// the views over it; the program's other files (no recipes) keep their own tables.
TEST_F(ConnectionTest, AnOlderUserDatabaseGetsTheTablesAndViewsAddedSinceWhenOpened)
{
    const auto count = [&](const QString& file, const char* type, const char* name) {
        return scalar(file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = '%1' "
                                           "AND name = '%2'")
                                .arg(QLatin1String(type), QLatin1String(name)))
            .toInt();
    };
    // Shared by both files below, so that the recipes table is what sets a user database apart
    // from the program's other files.
    const char* const identity = "CREATE TABLE id (id INTEGER PRIMARY KEY, guid TEXT, version "
                                 "TEXT); INSERT INTO id (guid, version) VALUES ('{G}', '4.0');";
    const QString older = createDatabase(
        QStringLiteral("older-tables.box"),
        QLatin1String(identity) +
            QStringLiteral("CREATE TABLE recipes (id INTEGER PRIMARY KEY, name TEXT);"
                           "INSERT INTO recipes (name) VALUES ('Tea');"));
    auto database = openDatabase(older);
    EXPECT_EQ(database->ErrorNumber(), 0);
    // Ends the object before the file is read through a handle of its own.
    database.reset();
    for (const char* table : {"events", "events_items", "mealplans", "calendar"})
        EXPECT_EQ(count(older, "table", table), 1) << table;
    EXPECT_EQ(count(older, "view", "search_events"), 1);
    EXPECT_EQ(scalar(older, QStringLiteral("SELECT count(*) FROM events")).toInt(), 0);
    EXPECT_EQ(scalar(older, QStringLiteral("SELECT name FROM recipes")).toString(),
              QStringLiteral("Tea"))
        << "the file's own rows stay";
    // The second open finds the tables and views already there, and it must pass over them without
    // an error.
    database = openDatabase(older);
    EXPECT_EQ(database->ErrorNumber(), 0) << "made once";
    database.reset();

    // It has the identity row but units in place of recipes, so neither the tables nor the views
    // over them are added.
    const QString common = createDatabase(
        QStringLiteral("common.box"),
        QLatin1String(identity) + QStringLiteral("CREATE TABLE units (id INTEGER PRIMARY KEY);"));
    openDatabase(common);
    EXPECT_EQ(count(common, "table", "events"), 0);
    EXPECT_EQ(count(common, "view", "search_events"), 0);
}

// A user database made before a column joined the schema gets it at the next open, so that the
// record's value is stored; a scratch file's table of the same name is left as it is.
TEST_F(ConnectionTest, AnOlderDatabaseGetsTheColumnsAddedSinceWhenOpened)
{
    const auto columns = [&](const QString& file) {
        return scalar(file, QStringLiteral("SELECT group_concat(name, ',') FROM "
                                           "pragma_table_info('departments')"))
            .toString();
    };
    const QString older = createDatabase(
        QStringLiteral("older-columns.box"),
        QStringLiteral("CREATE TABLE id (id INTEGER PRIMARY KEY, guid TEXT, version TEXT);"
                       "INSERT INTO id (guid, version) VALUES ('{G}', '4.0');"
                       "CREATE TABLE departments (id INTEGER PRIMARY KEY, name TEXT);"));
    openDatabase(older);
    EXPECT_EQ(columns(older), QStringLiteral("id,name,notes"));
    openDatabase(older);
    EXPECT_EQ(columns(older), QStringLiteral("id,name,notes")) << "added once";

    // The same table without the identity row: the application id alone is not enough for a column
    // to be added.
    const QString scratch = createDatabase(
        QStringLiteral("scratch-columns.box"),
        QStringLiteral("CREATE TABLE departments (id INTEGER PRIMARY KEY, name TEXT);"));
    openDatabase(scratch);
    EXPECT_EQ(columns(scratch), QStringLiteral("id,name"));
}

TEST_F(ConnectionTest, IsCreatedByItsComponentName)
{
    // Goes through names and QVariants from here on, so a renamed property or method shows up when
    // the test runs and not when it is built.
    std::unique_ptr<QObject> object(Platform::Component::create(QStringLiteral("KvADO.Database")));
    ASSERT_NE(object, nullptr);
    Platform::Component::setProperty(object.get(), QStringLiteral("ServerDB"), path);
    EXPECT_TRUE(Platform::Component::call(object.get(), QStringLiteral("OpenDatabase")).toBool());
    EXPECT_EQ(Platform::Component::property(object.get(), QStringLiteral("ServerState")).toInt(),
              1);
    EXPECT_EQ(Platform::Component::call(
                  object.get(), QStringLiteral("GetCount"),
                  {QStringLiteral("items"), QStringLiteral("name"), QStringLiteral("one")})
                  .toInt(),
              1);

    // The row operations by name, as other deliverables call them.
    const QVariant row = Platform::Component::call(object.get(), QStringLiteral("GetStructure"),
                                                   {QStringLiteral("items")});
    // The variant carries a bare pointer to the Fields, and this unique_ptr takes ownership. The
    // row variant is passed on below and points to the same object, so fields has to live until
    // the last of those calls.
    std::unique_ptr<KvADO::Fields> fields(row.value<KvADO::Fields*>());
    ASSERT_NE(fields, nullptr);
    fields->Item(QStringLiteral("name"))->setValue(QStringLiteral("two"));
    EXPECT_TRUE(Platform::Component::call(object.get(), QStringLiteral("Save"),
                                          {QStringLiteral("items"), row})
                    .toBool());
    // Save puts the new row's id back into the same Fields. It must be above 1, the id of the
    // fixture's row.
    const int id = fields->Item(QStringLiteral("id"))->Value().toInt();
    EXPECT_GT(id, 1);
    // Emptied first, so that the name checked after LoadObject can come only from the database and
    // not from the value set earlier.
    fields->Clear();
    EXPECT_TRUE(Platform::Component::call(object.get(), QStringLiteral("LoadObject"),
                                          {QStringLiteral("items"), id, row})
                    .toBool());
    EXPECT_EQ(fields->Item(QStringLiteral("name"))->Value(), QVariant(QStringLiteral("two")));
    EXPECT_TRUE(Platform::Component::call(object.get(), QStringLiteral("Delete"),
                                          {QStringLiteral("items"), id})
                    .toBool());
}

} // namespace
