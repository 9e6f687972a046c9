/*
 * Exercises the log-on of a session against real database files: the views, identity, links and
 * first user it sets up and the files it turns down, then creating, versioning and compacting
 * databases. Each test builds its own SessionFixture and reaches the session through Session() or
 * GetNamespace(). State is read back with firstText(), while runOnFile() alters a file over a
 * separate SQLite connection to set up unusual cases. SwallowedSteps gathers the messages of one
 * logging category in a static list, so that a test can assert that a log-on left none.
 */
#include "Namespace.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "LibraryState.h"
#include "Options.h"
#include "Recordset.h"
#include "SessionFixture.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Gives the first column of the first row as text; Item() counts from 1. A query that could not be
// opened and one without rows both give a null string, so a comparison with an expected text fails
// instead of crashing.
QString firstText(KvADO::Database* database, const QString& statement)
{
    std::unique_ptr<KvADO::Recordset> rows(database->OpenRecordset(statement, 1, 1));
    if (!rows || rows->State() == 0 || rows->isEOF())
        return QString();
    return rows->Fields()->Item(1)->Value().toString();
}

// Runs a script on a database file with SQLite alone, as another program would.
void runOnFile(const QString& path, const char* script)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    const int result = sqlite3_exec(database, script, nullptr, nullptr, nullptr);
    // Closed before the result is checked, so a failing script does not leave the file open for
    // the rest of the test.
    sqlite3_close(database);
    ASSERT_EQ(result, SQLITE_OK);
}

// The lines the guards leave for what they pass over, while one lives.
class SwallowedSteps
{
public:
    // Installing a handler returns the one it displaces, which is kept for the destructor to put
    // back. The list is static and outlives the object, so it is emptied for each new recording.
    SwallowedSteps() : m_previous(qInstallMessageHandler(&SwallowedSteps::record))
    {
        lines().clear();
    }
    ~SwallowedSteps() { qInstallMessageHandler(m_previous); }
    SwallowedSteps(const SwallowedSteps&) = delete;
    SwallowedSteps& operator=(const SwallowedSteps&) = delete;

    static QStringList& lines()
    {
        static QStringList recorded;
        return recorded;
    }

private:
    // Static because Qt takes a plain function pointer, which is also why the lines are kept in a
    // static list. Messages of other categories are dropped, not passed on, while the object
    // lives.
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && qstrcmp(context.category, "pantrio.swallowed") == 0)
            lines().append(message);
    }
    QtMessageHandler m_previous;
};

} // namespace

// The views a file holds are the schema's as the build knows it, a "; " in a quoted text
// included: a log-on on a fresh file, and on one whose view an older build made, passes over
// no step.
TEST(Namespace, ALogonMakesTheSchemasViewsWholeAndPassesOverNothing)
{
    SessionFixture fixture;
    {
        // The inner scope ends the recording before the queries below, so only what the log-on
        // logs is counted.
        SwallowedSteps swallowed;
        ASSERT_TRUE(fixture.logon());
        EXPECT_EQ(SwallowedSteps::lines().join(QLatin1Char(10)).toStdString(), std::string());
    }
    const QString members = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                           "'search_distributionlists'");
    KvADO::Database* database = fixture.application().Session()->Database();
    const QString made = firstText(database, members);
    EXPECT_TRUE(made.contains(QStringLiteral("group_concat(email, '; ')"))) << made.toStdString();
    EXPECT_TRUE(made.endsWith(QStringLiteral("distributionlists.deleted_yn = 0")))
        << made.toStdString();
    fixture.application().Session()->Logoff();

    // Leaves the view with two plain columns. The next log-on has to notice the difference and end
    // with exactly the text read before.
    runOnFile(fixture.userDatabase(),
              "DROP VIEW search_distributionlists; CREATE VIEW search_distributionlists AS "
              "SELECT id, name FROM distributionlists;");
    {
        SwallowedSteps swallowed;
        ASSERT_TRUE(fixture.application().Session()->Logon());
        EXPECT_EQ(SwallowedSteps::lines().join(QLatin1Char(10)).toStdString(), std::string());
    }
    EXPECT_EQ(firstText(fixture.application().Session()->Database(), members), made);
}

// Another program's database that has a table named "id" is refused before anything of it is
// written; a database of ours whose identity row cannot be stored fails the log-on, which then
// leaves the session closed.
TEST(Namespace, ALogonThatFailsAnywhereReportsFailure)
{
    SessionFixture fixture;
    ErrorTraces traces;
    const QString foreign = fixture.dataFolder() + QStringLiteral("/notes.box");
    runOnFile(foreign, "CREATE TABLE id (value INTEGER); CREATE TABLE notes (body TEXT); "
                       "INSERT INTO notes VALUES ('kept');");
    // The raw bytes are compared after the refused log-on, so even a write that leaves the tables
    // alike would show.
    const QByteArray before = TestSupport::readFile(foreign);
    Namespace* session = fixture.application().GetNamespace(foreign);
    ASSERT_TRUE(session);
    EXPECT_FALSE(session->Logon());
    EXPECT_EQ(session->Database()->ServerState(), 0);
    EXPECT_EQ(TestSupport::readFile(foreign), before);
    // The wildcard also catches side files that SQLite names after the database, such as
    // notes.box-journal.
    EXPECT_EQ(QDir(fixture.dataFolder()).entryList({QStringLiteral("notes.box*")}),
              QStringList{QStringLiteral("notes.box")});

    // With the id table emptied the log-on has to insert an identity, and the trigger aborts that
    // insert.
    runOnFile(fixture.userDatabase(),
              "DELETE FROM id; CREATE TRIGGER id_refused BEFORE INSERT ON id BEGIN "
              "SELECT RAISE(ABORT, 'identity refused'); END;");
    session = fixture.application().GetNamespace(fixture.userDatabase());
    ASSERT_TRUE(session);
    // Drops what the refused database may have traced, so the match below belongs to this log-on.
    traces.clear();
    EXPECT_FALSE(session->Logon());
    EXPECT_TRUE(traces.mention(QStringLiteral("identity refused")));
    EXPECT_EQ(session->Database()->ServerState(), 0);
}

TEST(Namespace, LogonGivesTheDatabaseItsIdentityLinksAndFirstUser)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    Namespace* session = fixture.application().Session();
    KvADO::Database* database = session->Database();
    const QString guid = session->GUID();
    // 36 characters is the hyphenated form of a GUID without braces: 32 hexadecimal digits and 4
    // hyphens.
    EXPECT_EQ(guid.size(), 36);
    EXPECT_EQ(firstText(database, QStringLiteral("SELECT standard FROM id")),
              fixture.dataFolder() + QStringLiteral("/Standard.abz"));
    EXPECT_EQ(firstText(database, QStringLiteral("SELECT name FROM users")),
              QStringLiteral("Pantrio"));
    // The linked reference table is reachable through the user database.
    std::unique_ptr<KvADO::Recordset> views(
        database->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM template_views"), 1, 1));
    ASSERT_TRUE(views);
    // COUNT(*) gives a row even for an empty table, so this shows that the table can be reached,
    // not that it has entries.
    EXPECT_FALSE(views->isEOF());
    // Releases the recordset, so that this query is not still open at the second log-on.
    views.reset();

    ASSERT_TRUE(session->Logon());
    EXPECT_EQ(session->GUID(), guid);
    EXPECT_EQ(firstText(database, QStringLiteral("SELECT COUNT(*) FROM users")),
              QStringLiteral("1"));
    EXPECT_EQ(firstText(database, QStringLiteral("SELECT quantity_system FROM options")),
              QStringLiteral("2"));
}

// Choosing a missing file still yields a session; the failure shows when GetDatabase() is asked
// for the file. An empty source yields null and leaves the current session in place.
TEST(Namespace, GetDatabaseOfAMissingFileFailsAndAnEmptySourceKeepsTheSession)
{
    SessionFixture fixture;
    Namespace* session =
        fixture.application().GetNamespace(fixture.dataFolder() + QStringLiteral("/none.box"));
    ASSERT_TRUE(session);
    EXPECT_FALSE(session->GetDatabase(fixture.dataFolder() + QStringLiteral("/none.box")));
    EXPECT_EQ(fixture.application().GetNamespace(QString()), nullptr);
    EXPECT_EQ(fixture.application().Session(), session);
}

TEST(Namespace, VersionsOfTheSystemsDatabases)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    Namespace* session = fixture.application().Session();
    EXPECT_EQ(session->Version(twDatabaseEmpty), QStringLiteral("40"));
    EXPECT_EQ(session->Version(twDatabaseStandard), QStringLiteral("40"));
    EXPECT_EQ(session->Version(twDatabaseResource), QStringLiteral("40"));
    // The glossary database ships (without entries) beside the others.
    EXPECT_EQ(session->Version(twDatabaseGlossary), QStringLiteral("40"));
    EXPECT_EQ(session->Version(9), QStringLiteral("-1"));
}

TEST(Namespace, CreateDatabaseCopiesTheTemplateWithANewIdentity)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    Namespace* session = fixture.application().Session();
    QString destination = fixture.dataFolder() + QStringLiteral("/Kitchen");
    QFile old(destination + QStringLiteral(".box"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(session->CreateDatabase(destination));
    EXPECT_EQ(destination, fixture.dataFolder() + QStringLiteral("/Kitchen.box"));
    // The file that stood there held 3 bytes, so a larger one shows that it was replaced.
    EXPECT_GT(QFileInfo(destination).size(), 3);

    ASSERT_TRUE(session->GetDatabase(destination));
    ASSERT_TRUE(session->Logon());
    EXPECT_EQ(session->GUID().size(), 36);
}

TEST(Namespace, CompactDatabaseReportsEveryStepAndRemovesTheBackups)
{
    SessionFixture fixture;
    ASSERT_TRUE(fixture.logon());
    Namespace* session = fixture.application().Session();
    QSignalSpy progress(session, &Namespace::CompactProgress);
    QSignalSpy end(session, &Namespace::CompactEnd);
    QString first;
    QString second;
    // The backups go to the documents folder: keep them inside the fixture.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", fixture.dataFolder().toLocal8Bit());
    // EXPECT rather than ASSERT, since a failed ASSERT would leave the test here and HOME would
    // keep pointing into the fixture for the tests that follow.
    EXPECT_TRUE(session->CompactDatabase(1033, first, second)) << first.toStdString();
    qputenv("HOME", home);
    EXPECT_EQ(progress.size(), 6);
    EXPECT_EQ(end.size(), 1);
    EXPECT_TRUE(first.isEmpty());
    EXPECT_TRUE(second.isEmpty());
    // The session stays closed; the caller opens it again.
    ASSERT_TRUE(session->GetDatabase(fixture.userDatabase()));
    EXPECT_TRUE(session->Logon());
}

#pragma pop_macro("EOF")
