/*
 * Checks that added files wait in the target folder under hidden names and appear under their own
 * names only once the batch is committed. Each test builds a batch in its own temporary folder,
 * then compares names and contents there with what the batch reported. Success, a batch dropped
 * without commit, a failing add and a commit stopped halfway are covered.
 */
#include "FileBatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ImpExp::FileBatch;

QStringList batchFilesIn(const QTemporaryDir& folder)
{
    return QDir(folder.path())
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray batchContentOf(const QString& path)
{
    QFile file(path);
    // The marker keeps an unreadable file from passing for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(FileBatchTest, FilesTakeTheirNamesOnlyOnCommit)
{
    QTemporaryDir folder;
    const QString soup = folder.filePath(QStringLiteral("Soup.HTM"));
    const QString stew = folder.filePath(QStringLiteral("Stew.HTM"));
    QStringList written;
    {
        // The inner scope destroys the batch before the folder is inspected, so the checks below
        // also cover what its destructor leaves.
        FileBatch files;
        QString error;
        ASSERT_TRUE(files.add(soup, "soup", &error)) << error.toStdString();
        ASSERT_TRUE(files.add(stew, "stew", &error)) << error.toStdString();
        EXPECT_TRUE(files.reserved().contains(soup));
        EXPECT_FALSE(QFile::exists(soup));
        EXPECT_EQ(batchFilesIn(folder).size(), 2) << "hidden until committed";
        ASSERT_TRUE(files.commit(&written, &error)) << error.toStdString();
    }
    EXPECT_EQ(written, (QStringList{soup, stew}));
    EXPECT_EQ(batchFilesIn(folder),
              (QStringList{QStringLiteral("Soup.HTM"), QStringLiteral("Stew.HTM")}));
    EXPECT_EQ(batchContentOf(soup), "soup");
    EXPECT_TRUE(QFile::permissions(soup) & QFileDevice::ReadOther);

    // A run that fails or goes away before its commit leaves nothing behind.
    {
        FileBatch files;
        ASSERT_TRUE(files.add(folder.filePath(QStringLiteral("Pie.HTM")), "pie", nullptr));
    }
    EXPECT_EQ(batchFilesIn(folder).size(), 2);
    FileBatch missing;
    QString error;
    // The parent folder "no" does not exist, so the add itself fails, before any commit.
    EXPECT_FALSE(missing.add(folder.filePath(QStringLiteral("no/Pie.HTM")), "pie", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FileBatchTest, AFileThatCannotTakeItsNameLeavesTheOthersWholeAndNoHiddenFiles)
{
    QTemporaryDir folder;
    const QString soup = folder.filePath(QStringLiteral("Soup.HTM"));
    const QString taken = folder.filePath(QStringLiteral("Taken.HTM"));
    const QString stew = folder.filePath(QStringLiteral("Stew.HTM"));
    // A folder of files under the name: no file can replace it.
    ASSERT_TRUE(QDir().mkpath(taken + QStringLiteral("/inner")));
    FileBatch files;
    ASSERT_TRUE(files.add(soup, "soup", nullptr));
    ASSERT_TRUE(files.add(taken, "taken", nullptr));
    ASSERT_TRUE(files.add(stew, "stew", nullptr));
    QStringList written;
    QString error;
    EXPECT_FALSE(files.commit(&written, &error));
    EXPECT_FALSE(error.isEmpty());
    // Names are taken in the order of the adds: Soup succeeds, Taken fails, and Stew behind it
    // never appears.
    EXPECT_EQ(written, QStringList{soup});
    EXPECT_EQ(batchContentOf(soup), "soup");
    EXPECT_FALSE(QFile::exists(stew));
    // The folder Taken.HTM is not listed, as only files are. The batch is still alive here, so the
    // failed commit itself must have removed the hidden files.
    EXPECT_EQ(batchFilesIn(folder), QStringList{QStringLiteral("Soup.HTM")});
}

} // namespace
