/*
 * Checks the registry class against real hive files, mixing calls to its static functions with
 * direct file access so that the cache and the disk are both covered. Each test begins with a
 * TempRegistry, whose folder() is where the hive files are looked up by name. Since the class
 * keeps hives in memory, a test that wants to see the file format either calls reset() before
 * reading back or opens the hive itself. Changes made behind the class's back, by replacing,
 * rewriting or removing files, stand for other programs and must show up at the next call.
 */
#include "Registry.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using Platform::Registry;

// One value is written under one spelling and looked up under another: the key differs in case and
// ends in a backslash, which normalising the path drops, and the name differs in case only. The
// text itself has to come back as written.
TEST(Registry, WritesReadsAndIgnoresCaseOfKeysAndNames)
{
    TestSupport::TempRegistry hives;
    const QString key = QStringLiteral("Software\\Kv\\Pantrio\\4.0");
    EXPECT_TRUE(Registry::write(Registry::CurrentUser, key, QStringLiteral("opt_Language"),
                                QStringLiteral("US")));
    QString value;
    EXPECT_TRUE(Registry::read(Registry::CurrentUser,
                               QStringLiteral("software\\KV\\pantrio\\4.0\\"),
                               QStringLiteral("OPT_LANGUAGE"), value));
    EXPECT_EQ(value, QStringLiteral("US"));
    // Each root is a hive of its own.
    EXPECT_FALSE(
        Registry::read(Registry::LocalMachine, key, QStringLiteral("opt_language"), value));
    // 0x1234 is none of the four Root values, so the lookup has to fail and must not fall back to
    // some hive.
    EXPECT_FALSE(Registry::read(0x1234, key, QStringLiteral("opt_language"), value));
}

// The strings hold the characters the hive format itself uses: "]" closes a key header, "=" parts
// a name from its text, and a newline ends an entry. Written raw, any of them would split or cut
// the entry when the file is read again.
TEST(Registry, KeepsAwkwardNamesAndValuesExactly)
{
    TestSupport::TempRegistry hives;
    const QString key = QStringLiteral("Software\\A]b");
    const QString name = QStringLiteral("C:\\Path\\With=Sign");
    // Blanks at both ends catch trimming, \n and \r catch line splitting, and "%41" catches a
    // reader that decodes percent sequences the text held from the start, which would give "A"
    // here.
    const QString text = QStringLiteral(" line one\nline %41 two=\r ");
    ASSERT_TRUE(Registry::write(Registry::LocalMachine, key, name, text));
    Registry::reset(); // read back from the file, not the cache
    QString value;
    ASSERT_TRUE(Registry::read(Registry::LocalMachine, key, name, value));
    EXPECT_EQ(value, text);
    // The empty name is a legal name for a value of its own, so it is stored beside the other
    // value of the key and found again by the same empty name.
    ASSERT_TRUE(Registry::write(Registry::LocalMachine, key, QString(), QStringLiteral("default")));
    ASSERT_TRUE(Registry::read(Registry::LocalMachine, key, QString(), value));
    EXPECT_EQ(value, QStringLiteral("default"));
}

// The three keys are chosen for their paths. "S\P\Two" gets no value of its own and exists only as
// the parent of "Deep", yet it must be listed. "S\Px" begins with the same characters as "S\P" but
// is its sibling, so a comparison of prefixes without the backslash would wrongly delete it.
TEST(Registry, EnumeratesAndDeletesWholeTrees)
{
    TestSupport::TempRegistry hives;
    Registry::write(Registry::CurrentUser, QStringLiteral("S\\P\\One"), QStringLiteral("a"),
                    QStringLiteral("1"));
    Registry::write(Registry::CurrentUser, QStringLiteral("S\\P\\Two\\Deep"), QStringLiteral("b"),
                    QStringLiteral("2"));
    Registry::write(Registry::CurrentUser, QStringLiteral("S\\Px"), QStringLiteral("c"),
                    QStringLiteral("3"));
    QStringList children = Registry::subKeys(Registry::CurrentUser, QStringLiteral("s\\p"));
    // Sorted because the test relies on no order of subKeys.
    children.sort();
    EXPECT_EQ(children, QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    EXPECT_TRUE(Registry::deleteKey(Registry::CurrentUser, QStringLiteral("S\\P")));
    EXPECT_FALSE(Registry::keyExists(Registry::CurrentUser, QStringLiteral("S\\P\\Two\\Deep")));
    EXPECT_TRUE(Registry::keyExists(Registry::CurrentUser, QStringLiteral("S\\Px")));
    // The first call removed the key, so deleting it again has nothing to remove and reports
    // false.
    EXPECT_FALSE(Registry::deleteKey(Registry::CurrentUser, QStringLiteral("S\\P")));
}

TEST(Registry, AnUnreadableHiveReadsAsMissingAndWritesFail)
{
    TestSupport::TempRegistry hives;
    // A folder where the hive file should be cannot be read or replaced, even by root.
    ASSERT_TRUE(QDir().mkpath(hives.folder() + QStringLiteral("/HKEY_CURRENT_USER.ini")));
    QString value;
    EXPECT_FALSE(
        Registry::read(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"), value));
    // A rename cannot put a file in the place of a folder, so the write has to report the failure
    // to its caller.
    EXPECT_FALSE(Registry::write(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("w"),
                                 QStringLiteral("2")));
}

// Hives are kept in memory: every write goes to the file at once, and a file that another
// program changed or replaced is read again at the next call.
TEST(Registry, WritesThroughAndReadsAHiveChangedOnDiskAgain)
{
    TestSupport::TempRegistry hives;
    const QString file = hives.folder() + QStringLiteral("/HKEY_CURRENT_USER.ini");
    ASSERT_TRUE(Registry::write(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"),
                                QStringLiteral("1")));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The bytes are read with QFile, not through the class, right after the write: this shows that
    // nothing waits in memory, and it pins the plain form of a hive, a key in brackets followed by
    // name=text lines.
    EXPECT_EQ(written.readAll(), QByteArray("[K]\nv=1\n"));
    written.close();

    // QSaveFile writes a temporary file and renames it over the hive at commit(), so the path then
    // leads to a new file, as when another program saves it. A failing ASSERT leaves only this
    // lambda, not the test.
    const auto replace = [&file](const QByteArray& text) {
        QSaveFile replacement(file);
        ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
        replacement.write(text);
        ASSERT_TRUE(replacement.commit());
    };
    QString value;
    // The same size: the file is told apart by more than its size.
    replace(QByteArray("[K]\nv=2\n"));
    ASSERT_TRUE(
        Registry::read(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"), value));
    EXPECT_EQ(value, QStringLiteral("2"));
    replace(QByteArray("[K]\nv=three\nw=4\n"));
    // This time valueNames is the first call after the change, so it has to notice the new file by
    // itself. Both names are expected in the order of the file.
    EXPECT_EQ(Registry::valueNames(Registry::CurrentUser, QStringLiteral("K")),
              (QStringList{QStringLiteral("v"), QStringLiteral("w")}));
    ASSERT_TRUE(QFile::remove(file));
    // A missing file counts as an empty hive: the key read a moment ago must not survive in
    // memory.
    EXPECT_FALSE(Registry::keyExists(Registry::CurrentUser, QStringLiteral("K")));

    // A value written as it stands leaves the file alone; a changed one replaces it.
    const auto inode = [&file] {
        struct stat status
        {
        };
        // The inode number tells whether the hive was replaced, since a rename brings in another
        // file. Zero stands for a failed stat, which the ASSERT_NE below rules out before the
        // comparisons.
        return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
    };
    ASSERT_TRUE(Registry::write(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"),
                                QStringLiteral("1")));
    const auto firstInode = inode();
    ASSERT_NE(firstInode, 0u);
    // Key and name differ in case only and the text is equal, so nothing changes; the write still
    // reports success.
    EXPECT_TRUE(Registry::write(Registry::CurrentUser, QStringLiteral("k"), QStringLiteral("V"),
                                QStringLiteral("1")));
    EXPECT_EQ(inode(), firstInode);
    // "01" and "1" are equal as numbers but not as texts, so this counts as a change.
    EXPECT_TRUE(Registry::write(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"),
                                QStringLiteral("01")));
    // The temporary file exists beside the old hive until the rename, so the two cannot share an
    // inode number.
    EXPECT_NE(inode(), firstInode);
    ASSERT_TRUE(
        Registry::read(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"), value));
    EXPECT_EQ(value, QStringLiteral("01"));
}

// What the reader does not understand is kept through a write; the file is the user's alone.
TEST(Registry, AWriteKeepsLinesItDoesNotReadAndTheFilesAreTheUsersAlone)
{
    TestSupport::TempRegistry hives;
    const QString file = hives.folder() + QStringLiteral("/HKEY_CURRENT_USER.ini");
    // The hive mixes entries with lines that are neither a key nor a value: comments, a header
    // without its closing bracket and a line without "=". The write changes v alone, and the loop
    // below looks for the other lines one by one.
    TestSupport::writeFile(file, "; written by hand\n[K]\nv=1\n# a note\n[unclosed\nw=2\n\n"
                                 "[Other]\nx=3\nno value here\n");
    ASSERT_TRUE(Registry::write(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"),
                                QStringLiteral("9")));
    const QByteArray written = TestSupport::readFile(file);
    for (const char* line :
         {"; written by hand", "# a note", "[unclosed", "w=2", "x=3", "no value here", "v=9"})
        EXPECT_TRUE(written.contains(line)) << line << "\n" << written.constData();
    // Keeps the permission bits alone, without the file type. 0600 lets the owner read and write;
    // the folder's 0700 adds the right to enter it.
    const auto mode = [](const QString& path) {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
    };
    EXPECT_EQ(mode(file), 0600u);
    EXPECT_EQ(mode(hives.folder()), 0700u);
}

TEST(Registry, APipeOrAHugeHiveIsNotReadAndIsNamedOnce)
{
    TestSupport::TempRegistry hives;
    // Has to exist before the first read: the message about a hive comes once, so a later recorder
    // would miss it.
    TestSupport::MessageRecorder messages;
    const QString pipe = hives.folder() + QStringLiteral("/HKEY_CURRENT_USER.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString value;
    // Returns at once instead of waiting for a writer at the other end.
    EXPECT_FALSE(
        Registry::read(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"), value));
    EXPECT_FALSE(Registry::write(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"),
                                 QStringLiteral("1")));
    // The read and the write both met the pipe, but together they leave one message.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.contains(QStringLiteral("HKEY_CURRENT_USER.ini")));

    const QString huge = hives.folder() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit, 16777217, is the smallest size that must be refused. resize()
        // sets the length without any content being written here.
        ASSERT_TRUE(file.resize(Registry::kMaximumHiveBytes + 1));
    }
    EXPECT_FALSE(
        Registry::read(Registry::LocalMachine, QStringLiteral("K"), QStringLiteral("v"), value));
    EXPECT_FALSE(
        Registry::read(Registry::LocalMachine, QStringLiteral("K"), QStringLiteral("v"), value));
    // The recorder still holds the message about the pipe, so two in all means that the two reads
    // of the huge hive added just one.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_TRUE(messages.messages().last().text.contains(QStringLiteral("larger than 16 MB")));
    EXPECT_EQ(QFileInfo(huge).size(), Registry::kMaximumHiveBytes + 1);
}

// What a caller keeps from its reads holds while the generation stands: it stands while nothing
// changes and moves with every change, whether this process or another program made it, the
// file replaced, rewritten in place or its folder made anew.
TEST(Registry, TheGenerationMovesWithEveryChangeOfTheHivesAndOnlyThen)
{
    TestSupport::TempRegistry hives;
    const QString file = hives.folder() + QStringLiteral("/HKEY_CURRENT_USER.ini");
    ASSERT_TRUE(Registry::write(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"),
                                QStringLiteral("1")));
    QString value;
    // Clears the value first, so that a failed read cannot pass with the text of the read before
    // it.
    const auto readBack = [&value] {
        value.clear();
        return Registry::read(Registry::CurrentUser, QStringLiteral("K"), QStringLiteral("v"),
                              value);
    };
    ASSERT_TRUE(readBack());
    const quint64 settled = Registry::generation();
    ASSERT_TRUE(readBack());
    // Holds only where a watch on the folder could be set; without one the generation grows at
    // every call.
    EXPECT_EQ(Registry::generation(), settled);

    // The order matters: the generation must differ before anything is read again, because a
    // caller asks it to decide whether to read at all. Then the new text must be found, and two
    // further calls must agree, so one change does not keep the generation moving.
    const auto changedBy = [&](const std::function<void()>& change, const char* expected) {
        const quint64 before = Registry::generation();
        change();
        EXPECT_NE(Registry::generation(), before) << expected;
        EXPECT_TRUE(readBack()) << expected;
        EXPECT_EQ(value, QString::fromLatin1(expected));
        const quint64 after = Registry::generation();
        EXPECT_EQ(Registry::generation(), after) << expected;
    };
    changedBy(
        [&] {
            QSaveFile replacement(file);
            ASSERT_TRUE(replacement.open(QIODevice::WriteOnly));
            replacement.write("[K]\nv=2\n");
            ASSERT_TRUE(replacement.commit());
        },
        "2");
    changedBy([&] { TestSupport::writeFile(file, "[K]\nv=3\n"); }, "3");
    // The new folder has the old path but is another folder. A kernel watch belongs to the folder
    // it was set on, so it has to be set anew for changes to be seen.
    changedBy(
        [&] {
            ASSERT_TRUE(QDir(hives.folder()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(hives.folder()));
            TestSupport::writeFile(file, "[K]\nv=4\n");
        },
        "4");
    // The last change goes through the class itself, which has to move the generation just as a
    // foreign change does.
    changedBy(
        [&] {
            ASSERT_TRUE(Registry::write(Registry::CurrentUser, QStringLiteral("K"),
                                        QStringLiteral("v"), QStringLiteral("5")));
        },
        "5");
}
