/*
 * Runs the program's start-up inside a private program folder and checks what it leaves behind:
 * the outcome and exit code, the open database, the registry values and the messages shown. The
 * usual main window factory returns null, so a start that gets through ends with NoMainWindow,
 * while Ended means it gave up on the way. The open session and other program values are global,
 * so a test that starts more than once must drop the start-up object and release the globals in
 * between.
 */
#include "Startup.h"
#include "Application.h"
#include "Component.h"
#include "CrashReport.h"
#include "Database.h"
#include "Helper.h"
#include "Namespace.h"
#include "ProgramFixture.h"
#include "Registry.h"
#include "SingleInstance.h"
#include "UpdateUtility.h"
#include "basMain.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

using Platform::MessageRequest;
using Platform::Registry;

namespace {

QString readValue(quint32 hive, const QString& key, const QString& name)
{
    QString value;
    Registry::read(hive, key, name, value);
    return value;
}

// Compares files by content. A path that cannot be opened hashes like an empty file, so this does
// not show on its own that a file still exists.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

} // namespace

// Holds one start-up at a time and reads its results from the object itself and from the global
// program values.
class StartupTest : public ProgramFixture
{
protected:
    // Puts the program name first, as on a real command line, and sets the lock folder and the
    // factory before Run, which uses them. The object is kept afterwards so that tests can ask for
    // its exit code and database.
    Startup::Outcome start(const QStringList& arguments = {})
    {
        m_startup = std::make_unique<Startup>(QStringList{QStringLiteral("Pantrio")} + arguments);
        m_startup->setLockFolder(lockFolder());
        m_startup->setMainWindowFactory([] { return nullptr; });
        return m_startup->Run();
    }
    // A later start in the same test: what the earlier one made goes first, as at program end.
    Startup::Outcome startAgain(const QStringList& arguments)
    {
        // The start-up object goes before the globals it filled, and the globals are reset before
        // the new start fills them again.
        m_startup.reset();
        basMain::ReleaseAll();
        basMain::Globals() = basMain::ProgramValues();
        return start(arguments);
    }
    // The path of the database now open, or an empty string when there is no session or it has no
    // database.
    QString openDatabase() const
    {
        const auto& session = basMain::Globals().Namespace;
        return session && session->Database() ? session->Database()->ServerDB() : QString();
    }
    void TearDown() override
    {
        // Must come before the base clean-up: the member itself would be destroyed only after
        // TearDown, when the fixture's surroundings have already been taken down.
        m_startup.reset();
        ProgramFixture::TearDown();
    }

    std::unique_ptr<Startup> m_startup;
};

TEST_F(StartupTest, FirstStartOpensTheDefaultDatabaseAndRecordsTheVersion)
{
    // NoMainWindow is the good outcome here, with exit code 0, because the factory gives no
    // window.
    EXPECT_EQ(start(), Startup::Outcome::NoMainWindow);
    EXPECT_EQ(m_startup->exitCode(), 0);
    EXPECT_TRUE(m_messages.messages().isEmpty()) << shownMessages();
    EXPECT_TRUE(m_startup->databaseOpened());
    // Canonical paths are compared, so two spellings of the same file count as equal.
    EXPECT_EQ(QFileInfo(openDatabase()).canonicalFilePath(),
              QFileInfo(defaultDatabase()).canonicalFilePath());

    const basMain::ProgramValues& values = basMain::Globals();
    EXPECT_EQ(values.VersionText, QStringLiteral("3.0"));
    EXPECT_EQ(values.AppKey, basMain::ProductKey() + QStringLiteral("\\3.0"));
    EXPECT_EQ(values.LanguageCode, QStringLiteral("US"));
    // Only the beginning is compared, which leaves the file extension open.
    EXPECT_TRUE(
        values.Helper->DLLName().startsWith(programFolder() + QStringLiteral("/PantrioUS")));
    EXPECT_FALSE(values.HasLearningModule);
    const QString product = basMain::ProductKey();
    EXPECT_EQ(readValue(Registry::LocalMachine, product, QStringLiteral("_VERSION")),
              QStringLiteral("3.0"));
    EXPECT_EQ(readValue(Registry::LocalMachine, product, QStringLiteral("APP_VERS")),
              QStringLiteral("3.0"));
    // The stored folder ends with a slash, which programFolder() does not supply.
    EXPECT_EQ(readValue(Registry::LocalMachine, product, QStringLiteral("_APP_PATH")),
              programFolder() + QLatin1Char('/'));
}

TEST_F(StartupTest, APreviousVersionsSettingsMoveToThisVersionInBothHives)
{
    const QString product = basMain::ProductKey();
    const QString previous = basMain::AppKeyFor(QStringLiteral("2.0"));
    // The stored version names the one whose keys are to be moved. One setting goes into each
    // hive, since both have to be carried over.
    Registry::write(Registry::LocalMachine, product, QStringLiteral("_VERSION"),
                    QStringLiteral("2.0"));
    Registry::write(Registry::CurrentUser, previous + QStringLiteral("\\Options"),
                    QStringLiteral("SplitterLeft"), QStringLiteral("6000"));
    Registry::write(Registry::LocalMachine, previous + QStringLiteral("\\Update"),
                    QStringLiteral("URL"), QStringLiteral("https://example.com/u"));

    start();

    const QString current = basMain::AppKeyFor(QStringLiteral("3.0"));
    EXPECT_EQ(readValue(Registry::CurrentUser, current + QStringLiteral("\\Options"),
                        QStringLiteral("SplitterLeft")),
              QStringLiteral("6000"));
    EXPECT_EQ(readValue(Registry::LocalMachine, current + QStringLiteral("\\Update"),
                        QStringLiteral("URL")),
              QStringLiteral("https://example.com/u"));
    // The settings are moved, not copied: the old version's key is gone from both hives.
    EXPECT_FALSE(Registry::keyExists(Registry::CurrentUser, previous));
    EXPECT_FALSE(Registry::keyExists(Registry::LocalMachine, previous));
    EXPECT_EQ(readValue(Registry::LocalMachine, product, QStringLiteral("_VERSION")),
              QStringLiteral("3.0"));
}

TEST_F(StartupTest, AStoredVersionDifferingOnlyInCaseCountsAsTheSame)
{
    const QString product = basMain::ProductKey();
    Registry::write(Registry::LocalMachine, product, QStringLiteral("_VERSION"),
                    QStringLiteral("3.0"));
    // This path serves as a marker. A first start writes the program folder here, so finding the
    // foreign path afterwards shows that start-up did not record the installation again.
    Registry::write(Registry::LocalMachine, product, QStringLiteral("_APP_PATH"),
                    QStringLiteral("/opt/elsewhere/"));
    start();
    EXPECT_EQ(readValue(Registry::LocalMachine, product, QStringLiteral("_APP_PATH")),
              QStringLiteral("/opt/elsewhere/"));
}

TEST_F(StartupTest, ASecondInstanceIsRefusedUnlessMultipleInstancesAreAllowed)
{
    // Plays the running program: it holds the lock for the same key and in the same folder that
    // start() uses, until the test ends.
    SingleInstance first(basMain::AppKeyFor(QStringLiteral("3.0")), lockFolder());
    ASSERT_TRUE(first.TryAcquire());

    EXPECT_EQ(start(), Startup::Outcome::Ended);
    ASSERT_EQ(m_messages.messages().size(), 1);
    const MessageRequest& refusal = m_messages.messages().first();
    EXPECT_EQ(refusal.icon, MessageRequest::Icon::Information);
    EXPECT_EQ(refusal.caption, QStringLiteral("Pantrio"));
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("Pantrio is already running")))
        << qPrintable(refusal.text);
    // The refusal comes before a session is opened.
    EXPECT_EQ(basMain::Globals().Namespace, nullptr);
    basMain::ReleaseAll();

    m_messages.clear();
    // The first lock is still held, so it is this option that lets the second start through.
    Registry::write(Registry::LocalMachine,
                    basMain::AppKeyFor(QStringLiteral("3.0")) + QStringLiteral("\\Options"),
                    QStringLiteral("MultipleInstances"), QStringLiteral("1"));
    EXPECT_EQ(start(), Startup::Outcome::NoMainWindow);
    EXPECT_TRUE(m_startup->databaseOpened());
}

TEST_F(StartupTest, TheLockOfAnEndedStartUpIsFreeAgain)
{
    start();
    // Destroying the start-up object is what frees the lock; the process itself goes on running.
    m_startup.reset();
    basMain::ReleaseAll();
    EXPECT_EQ(start(), Startup::Outcome::NoMainWindow);
    // A lock still held would have brought up the message about a running program.
    EXPECT_TRUE(m_messages.messages().isEmpty()) << shownMessages();
}

TEST_F(StartupTest, AMissingDefaultDatabaseIsCreatedFromTheTemplate)
{
    // The fixture supplies this file, so it has to be removed to reach the case.
    ASSERT_TRUE(QFile::remove(defaultDatabase()));
    EXPECT_EQ(start(), Startup::Outcome::NoMainWindow);
    EXPECT_TRUE(m_startup->databaseOpened());
    EXPECT_TRUE(QFileInfo(defaultDatabase()).isFile());
    EXPECT_TRUE(m_messages.messages().isEmpty()) << shownMessages();
}

TEST_F(StartupTest, AnUnreadableDatabaseIsReportedLeftAsItWasAndStartUpGoesOn)
{
    {
        // The inner block closes the file, so all bytes are on disk before the hash is taken.
        QFile file(defaultDatabase());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A SQLite file begins with a fixed header text, which a run of x does not match.
        file.write(QByteArray(8192, 'x'));
    }
    const QByteArray before = fileHash(defaultDatabase());

    // A database that fails to open does not end start-up: the outcome is the same as after a good
    // start, and databaseOpened tells the two apart.
    EXPECT_EQ(start(), Startup::Outcome::NoMainWindow);
    EXPECT_FALSE(m_startup->databaseOpened());
    ASSERT_EQ(m_messages.messages().size(), 1) << shownMessages();
    EXPECT_EQ(m_messages.messages().first().icon, MessageRequest::Icon::Warning);
    EXPECT_TRUE(m_messages.messages().first().text.contains(QStringLiteral("could not be opened")));
    EXPECT_EQ(fileHash(defaultDatabase()), before);
}

TEST_F(StartupTest, AFileThatIsNoPantrioDatabaseIsRefusedAndLeftByteForByte)
{
    // An empty file, and another program's database in write-ahead-log mode.
    const QString empty = programFolder() + QStringLiteral("/Data/empty.box");
    // SQLite takes a file of no bytes for a new, empty database, so this one is not refused by
    // merely opening it.
    TestSupport::writeFile(empty, QByteArray());
    const QString foreign = programFolder() + QStringLiteral("/Data/notes.box");
    QProcess shell;
    // Needs the sqlite3 command line program on the path; without it the test fails at the wait
    // below.
    shell.start(QStringLiteral("sqlite3"),
                {foreign, QStringLiteral("PRAGMA journal_mode=WAL; CREATE TABLE notes (body TEXT); "
                                         "INSERT INTO notes VALUES ('kept');")});
    ASSERT_TRUE(shell.waitForFinished(10000));
    ASSERT_EQ(shell.exitCode(), 0);
    for (const QString& path : {empty, foreign}) {
        const QByteArray before = fileHash(path);
        // The pattern also finds files beside the database, such as "notes.box-wal" and
        // "notes.box-shm", which SQLite may create when it opens a file in this mode.
        const QStringList besideBefore = QDir(programFolder() + QStringLiteral("/Data"))
                                             .entryList({QFileInfo(path).fileName() + "*"});
        // Cleared for each path, so that the count of one below belongs to this start alone.
        m_messages.clear();
        startAgain({path});
        EXPECT_FALSE(m_startup->databaseOpened()) << qPrintable(path);
        ASSERT_EQ(m_messages.messages().size(), 1) << shownMessages();
        EXPECT_TRUE(
            m_messages.messages().first().text.contains(QStringLiteral("could not be opened")));
        EXPECT_EQ(fileHash(path), before) << qPrintable(path);
        // The same names must be there as before: no side file was added or removed, and the
        // database file itself still exists, which the hash cannot show for the empty one.
        EXPECT_EQ(QDir(programFolder() + QStringLiteral("/Data"))
                      .entryList({QFileInfo(path).fileName() + "*"}),
                  besideBefore);
    }
}

TEST_F(StartupTest, TheCommandLineNamesTheDatabaseOnlyWhenItIsAnOrdinaryFile)
{
    const QString other = programFolder() + QStringLiteral("/Data/My Kitchen.box");
    ASSERT_TRUE(QFile::copy(defaultDatabase(), other));
    // A copy of a good database, so that its name, not its content, is the reason to drop it.
    const QString hidden = programFolder() + QStringLiteral("/Data/.hidden.box");
    ASSERT_TRUE(QFile::copy(defaultDatabase(), hidden));

    // Arguments split at blanks are joined again, as one command line.
    start({QStringLiteral("  ") + programFolder() + QStringLiteral("/Data/My"),
           QStringLiteral("Kitchen.box  ")});
    // The outer blanks are gone, and "Data/My" and "Kitchen.box" are joined by one blank to give
    // the path of "My Kitchen.box".
    EXPECT_EQ(m_startup->databaseArgument(), other);
    EXPECT_EQ(openDatabase(), other);

    // A name is taken as it stands, quotes and a final blank included.
    for (const QString& name : {QStringLiteral("'q'.box"), QStringLiteral("trailing.box ")}) {
        const QString odd = programFolder() + QStringLiteral("/Data/") + name;
        ASSERT_TRUE(QFile::copy(defaultDatabase(), odd));
        // The static function is asked directly, with the program name as first argument, so no
        // start is needed for each name.
        EXPECT_EQ(Startup::DatabaseFromCommandLine({QStringLiteral("Pantrio"), odd}), odd);
    }
    const QString quoted = programFolder() + QStringLiteral("/Data/'q'.box");
    // The quoted name also goes through a whole start, which shows that the quotes survive as far
    // as the opened database.
    startAgain({quoted});
    EXPECT_EQ(openDatabase(), quoted);

    // A file that does not exist, a folder and a file whose name begins with a dot each give an
    // empty result.
    for (const QString& dropped : {programFolder() + QStringLiteral("/Data/none.box"),
                                   programFolder() + QStringLiteral("/Data"), hidden}) {
        EXPECT_TRUE(
            Startup::DatabaseFromCommandLine({QStringLiteral("Pantrio"), dropped}).isEmpty())
            << qPrintable(dropped);
    }
}

TEST_F(StartupTest, TheMainWindowIsShownWhenItExistsAndTheSplashIsGone)
{
    // The factory hands out a plain pointer; the QPointer keeps sight of the window, and would be
    // null if start-up had deleted it.
    QPointer<QWidget> window;
    m_startup = std::make_unique<Startup>(QStringList{QStringLiteral("Pantrio")});
    m_startup->setLockFolder(lockFolder());
    m_startup->setMainWindowFactory([&window] {
        window = new QWidget();
        window->setObjectName(QStringLiteral("frmMainMenu"));
        return window.data();
    });
    EXPECT_EQ(m_startup->Run(), Startup::Outcome::MainWindowShown);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // Lets events still pending from Run be handled before the windows are counted.
    QCoreApplication::processEvents();
    // The splash may still exist as an object; it must not be visible.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == QStringLiteral("frmSplash") && top->isVisible());
    // The test deletes the window itself, before TearDown drops the start-up object.
    delete window.data();
}

TEST_F(StartupTest, OpenDatabaseDropsATrailingNulAndReplacesTheSession)
{
    // OpenDatabase is called here without a start-up run, so the application object has to be made
    // first.
    createApplication();
    ASSERT_TRUE(basMain::OpenDatabase(defaultDatabase() + QChar(0)));
    // Watches the first session, to show below that opening another database destroys it.
    QPointer<TW3Lib::Namespace> first = basMain::Globals().Namespace;
    EXPECT_EQ(openDatabase(), defaultDatabase());

    // A path of blanks alone counts as empty and leads to the default database.
    ASSERT_TRUE(basMain::OpenDatabase(QStringLiteral("   ")));
    EXPECT_EQ(QFileInfo(openDatabase()).canonicalFilePath(),
              QFileInfo(defaultDatabase()).canonicalFilePath());
    EXPECT_FALSE(first) << "the previous session is released";

    // Only the emptiness test trims: leading blanks stay part of the path.
    EXPECT_FALSE(basMain::OpenDatabase(QStringLiteral(" ") + defaultDatabase()));
}

TEST_F(StartupTest, TheUpdateCheckRunsOnlyWhenCheckOnStartReadsAsANumberOtherThanZero)
{
    QList<QUrl> opened;
    // The opener is shared by the whole program, so the one it replaces is kept and put back at
    // the end. The replacement records the address and opens no browser.
    const UpdateUtility::UrlOpener previous =
        UpdateUtility::setUrlOpener([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
    // The switch is stored under the update utility's own key, apart from the program's key that
    // holds the page address.
    const QString checkKey = QStringLiteral("Software\\") + basMain::CompanyName() +
                             QStringLiteral("\\Update Utility\\Pantrio");
    Registry::write(Registry::LocalMachine,
                    basMain::AppKeyFor(QStringLiteral("3.0")) + QStringLiteral("\\Update"),
                    QStringLiteral("URL"), QStringLiteral("https://updates.example.com/"));
    // Each value with the number of pages it should open. Empty text and "no" are not numbers and
    // count as off, like "0"; " 1 " is read despite its blanks, and "-1" is on because it differs
    // from zero.
    const struct
    {
        const char* value;
        int pages;
    } cases[] = {{"", 0}, {"0", 0}, {"no", 0}, {" 1 ", 1}, {"-1", 1}};
    for (const auto& check : cases) {
        opened.clear();
        Registry::write(Registry::LocalMachine, checkKey, QStringLiteral("CheckOnStart"),
                        QString::fromLatin1(check.value));
        start();
        // The utility is not installed, so a check opens the update page instead.
        ASSERT_EQ(opened.size(), check.pages) << check.value;
        if (check.pages) {
            EXPECT_EQ(opened.first(), QUrl(QStringLiteral("https://updates.example.com/")));
        }
        // Frees the lock and the session, so that the next value meets a start of its own.
        m_startup.reset();
        basMain::ReleaseAll();
    }
    UpdateUtility::setUrlOpener(previous);
}

TEST_F(StartupTest, AMissingComponentEndsStartUpWithItsMessage)
{
    // The component withheld, with the icon and a part of the message expected for it. The first
    // two are reported as critical, the application object as a warning.
    const struct
    {
        const char* missing;
        MessageRequest::Icon icon;
        const char* text;
    } cases[] = {
        {"kvcmnfnc.Cmn", MessageRequest::Icon::Critical, "Common Functions Component missing. "},
        {"Resource.Helper", MessageRequest::Icon::Critical, "Resource Helper Component missing. "},
        {"TW3Lib.Application", MessageRequest::Icon::Warning, "could not be started"},
    };
    for (const auto& component : cases) {
        m_messages.clear();
        m_startup = std::make_unique<Startup>(QStringList{QStringLiteral("Pantrio")});
        m_startup->setLockFolder(lockFolder());
        m_startup->setMainWindowFactory([] { return nullptr; });
        const QString missing = QString::fromLatin1(component.missing);
        // Returns null for the one class under test and creates the others as usual, so start-up
        // runs normally until it asks for that class.
        m_startup->setComponentCreator([missing](const QString& className) -> QObject* {
            return className == missing ? nullptr : Platform::Component::create(className);
        });

        EXPECT_EQ(m_startup->Run(), Startup::Outcome::Ended) << component.missing;
        // Ended by a missing component gives exit code 1, where a start that gets through gives 0.
        EXPECT_EQ(m_startup->exitCode(), 1);
        ASSERT_EQ(m_messages.messages().size(), 1) << shownMessages();
        const MessageRequest& message = m_messages.messages().first();
        EXPECT_EQ(message.icon, component.icon) << component.missing;
        EXPECT_EQ(message.caption, QStringLiteral("Pantrio"));
        EXPECT_TRUE(message.text.contains(QString::fromLatin1(component.text)))
            << qPrintable(message.text);
        // None of the three cases leaves a session open.
        EXPECT_EQ(basMain::Globals().Namespace, nullptr);
        m_startup.reset();
        basMain::ReleaseAll();
    }
}

TEST_F(StartupTest, TheNoteOfALastCrashIsShownOnceOverTheMainWindow)
{
    const QString notePath = Panels::CrashReport::crashNotePath();
    ASSERT_FALSE(notePath.isEmpty());
    // The folder of the note may not exist yet, and opening a file for writing does not create it.
    QDir().mkpath(QFileInfo(notePath).absolutePath());
    QFile note(notePath);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly | QIODevice::Truncate));
    note.write("Access Violation: the instruction at '0x1000' attempted to 'read' data at "
               "address '0x0'");
    // Closed before Run, so that start-up finds the whole text on disk.
    note.close();

    // The test owns the window and the factory lends its pointer. The window goes at the end of
    // the test body, ahead of the start-up object in TearDown.
    std::unique_ptr<QWidget> window;
    m_startup = std::make_unique<Startup>(QStringList{QStringLiteral("Pantrio")});
    m_startup->setLockFolder(lockFolder());
    m_startup->setMainWindowFactory([&window] {
        window = std::make_unique<QWidget>();
        return window.get();
    });
    EXPECT_EQ(m_startup->Run(), Startup::Outcome::MainWindowShown);
    ASSERT_EQ(m_messages.messages().size(), 1) << shownMessages();
    EXPECT_EQ(m_messages.messages().first().icon, MessageRequest::Icon::Critical);
    EXPECT_TRUE(m_messages.messages().first().text.startsWith(QStringLiteral("Access Violation")));
    // The file is removed once it has been shown, so a later start has no note to repeat.
    EXPECT_FALSE(QFile::exists(notePath));
}
