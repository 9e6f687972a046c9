/*
 * Checks the file calls of Cmn on real files in a temporary folder, and its path calls on plain
 * strings. The calls report failure in different ways, which the tests pin down: FileCopy gives 0,
 * FileSize gives -1, the strip calls show a message box and CompactPath raises a KvError. Patterns
 * pass over hidden files both when looking and when deleting.
 */
#include "Cmn.h"
#include "KvError.h"
#include "TestSupport.h"
#include "Variant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using TestSupport::readFile;
using TestSupport::writeFile;

using kvcmnfnc::Cmn;

TEST(CmnFiles, FileExistMatchesOrdinaryFilesOnly)
{
    TestSupport::TempFolder folder;
    const QString dir = folder.path();
    writeFile(dir + "/a.txt");
    writeFile(dir + "/b.TXT");
    writeFile(dir + "/.hidden.log");
    // Read as a character class, the name "a[1].dat" would match only "a1.dat", which does not
    // exist, so the look-up would fail.
    writeFile(dir + "/a[1].dat");
    writeFile(dir + "/sub/inner.dat");
    QDir().mkpath(dir + "/empty");
    // A folder with nothing but a hidden file has to count as empty.
    QDir().mkpath(dir + "/onlyhidden");
    writeFile(dir + "/onlyhidden/.secret");

    const struct
    {
        QString name;
        bool exists;
    } cases[] = {
        {"", false},
        {dir + "/*.txt", true},
        {dir + "/*.TXT", true},
        {dir + "/*.Txt", false}, // patterns match with regard to case
        {dir + "/?.txt", true},
        {dir + "/??.txt", false},
        {dir + "/*.*", true},
        {dir + "/missing.txt", false},
        {dir + "/.hidden.log", false},
        {dir + "/*.log", false},
        {dir + "/a[1].dat", true}, // brackets are no wildcards
        {dir + "/a[1]*", true},
        {dir + "/sub", false},
        {dir + "/su*", false},
        {dir + "/sub/", true},
        {dir + "/empty/", false},
        {dir + "/onlyhidden/", false},
        {QString(dir + "/sub/inner.dat").replace('/', '\\'), true},
    };
    Cmn cmn;
    for (const auto& test : cases)
        EXPECT_EQ(cmn.FileExist(test.name), test.exists) << test.name.toStdString();
}

TEST(CmnFiles, FileDeleteRemovesEveryMatchAndNothingElse)
{
    TestSupport::TempFolder folder;
    const QString dir = folder.path();
    writeFile(dir + "/one.log");
    writeFile(dir + "/two.log");
    writeFile(dir + "/.three.log");
    writeFile(dir + "/keep.txt");
    Cmn cmn;
    EXPECT_TRUE(Vb::isEmpty(cmn.FileDelete(dir + "/*.log")));
    EXPECT_FALSE(QFile::exists(dir + "/one.log"));
    EXPECT_FALSE(QFile::exists(dir + "/two.log"));
    // The name fits "*.log", but being hidden it is spared, just as FileExist does not see it.
    EXPECT_TRUE(QFile::exists(dir + "/.three.log"));
    EXPECT_TRUE(QFile::exists(dir + "/keep.txt"));
    // A name that matches nothing is no error.
    EXPECT_NO_THROW(cmn.FileDelete(dir + "/missing.txt"));
    // A folder name deletes none of the files in it.
    cmn.FileDelete(dir + "/");
    EXPECT_TRUE(QFile::exists(dir + "/keep.txt"));
}

TEST(CmnFiles, FileCopyKeepsAnExistingDestinationUnlessTold)
{
    TestSupport::TempFolder folder;
    const QString source = folder.file("source.bin");
    const QString target = folder.file("target.bin");
    writeFile(source, "new content");
    Cmn cmn;
    // Any value other than 0 means the copy was made.
    EXPECT_NE(cmn.FileCopy(source, target).toInt(), 0);
    EXPECT_EQ(readFile(target), "new content");

    writeFile(target, "old");
    // Without a third argument an existing target is kept and the call fails; passing false allows
    // it to be overwritten.
    EXPECT_EQ(cmn.FileCopy(source, target).toInt(), 0);
    EXPECT_EQ(readFile(target), "old");
    EXPECT_NE(cmn.FileCopy(source, target, false).toInt(), 0);
    EXPECT_EQ(readFile(target), "new content");

    EXPECT_EQ(cmn.FileCopy(folder.file("missing"), folder.file("copy")).toInt(), 0);
    EXPECT_FALSE(QFile::exists(folder.file("copy")));
    EXPECT_EQ(cmn.FileCopy(source, folder.path(), false).toInt(), 0); // onto a folder
    // Overwriting is allowed here, so a copy that first emptied its target would destroy the
    // source; the next check looks for that.
    EXPECT_EQ(cmn.FileCopy(source, source, false).toInt(), 0);
    EXPECT_EQ(readFile(source), "new content");
}

TEST(CmnFiles, FileSizeReadsAnOpenHandle)
{
    TestSupport::TempFolder folder;
    // The size is above 65535, so a result cut to 16 bits would show up as 4464.
    writeFile(folder.file("big"), QByteArray(70000, 'z'));
    QFile file(folder.file("big"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Cmn cmn;
    EXPECT_EQ(cmn.FileSize(file.handle()), 70000);
    EXPECT_EQ(cmn.FileSize(-1), -1);
}

TEST(CmnFiles, StripFileNameAndStripPath)
{
    TestSupport::MessageRecorder boxes;
    Cmn cmn;
    // Both calls turn backslashes into slashes. For a path ending in a separator the results
    // overlap: "C:\Data\Sub\" gives the folder "C:/Data/Sub" and the name "Sub/". "/a.txt" and
    // "a.txt" both give an empty folder, and only the box tells them apart.
    const struct
    {
        QString path;
        QString folder;
        QString name;
        bool box;
    } cases[] = {
        {"C:\\Data\\a.txt", "C:/Data", "a.txt", false},
        {"C:\\a.txt", "C:", "a.txt", false},
        {"/home/cook/menu.box", "/home/cook", "menu.box", false},
        {"/a.txt", "", "a.txt", false},
        {"C:\\Data\\Sub\\", "C:/Data/Sub", "Sub/", false},
        {"C:\\", "C:", "C:/", false},
        {"a.txt", "", "a.txt", true},
        {"", "", "", true},
    };
    for (const auto& test : cases) {
        // Boxes of the previous row must not count towards this one.
        boxes.clear();
        EXPECT_EQ(cmn.StripFileName(test.path), test.folder) << test.path.toStdString();
        EXPECT_EQ(cmn.StripPath(test.path), test.name) << test.path.toStdString();
        // The count covers both calls together, so one box means that only one of the two
        // complains.
        ASSERT_EQ(boxes.messages().size(), test.box ? 1 : 0) << test.path.toStdString();
        if (test.box) {
            EXPECT_EQ(boxes.messages().first().text, "Invalid procedure call or argument");
            EXPECT_TRUE(boxes.messages().first().caption.isEmpty());
        }
    }
}

TEST(CmnFiles, CompactPathKeepsTheFileNameAndRefusesLongPaths)
{
    Cmn cmn;
    const QString path = "/home/cook/Documents/Recipes/Grandmother/Sunday/apple pie.box";
    EXPECT_EQ(cmn.CompactPath(path, 0, 100000), path);
    // When the width is short, folders in the middle give way to "..." and the file name stays
    // whole.
    const QString compact = cmn.CompactPath(path, 0, 200);
    EXPECT_LT(compact.size(), path.size());
    EXPECT_TRUE(compact.contains("...")) << compact.toStdString();
    EXPECT_TRUE(compact.endsWith("/apple pie.box")) << compact.toStdString();
    // When not even the file name fits, the result is cut at its end instead.
    EXPECT_TRUE(cmn.CompactPath(path, 0, 10).endsWith("..."));
    try {
        // The length of the path alone decides here: it raises an error rather than being
        // shortened to the width.
        cmn.CompactPath(QString(260, 'a'), 0, 100);
        FAIL() << "a path of 260 characters must fail";
    } catch (const KvError& error) {
        EXPECT_EQ(error.number(), 5);
    }
}
