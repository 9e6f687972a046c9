/*
 * Checks how Cmn copies and moves folders and how it names the system's folders. The copy tests
 * build the same small tree with makeSource(), call FolderCopy() and judge by the files found on
 * disk. Where the target folder exists, the source goes into it under its own name; where it does
 * not, the target name becomes the copy itself. MessageRecorder supplies the answers, so no box
 * waits for a user.
 */
#include "Cmn.h"
#include "Registry.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using TestSupport::readFile;
using TestSupport::writeFile;

using kvcmnfnc::Cmn;
using Platform::MessageAnswer;
using Platform::MessageRequest;

namespace {

// A folder "recipes" with a nested and a hidden file.
QString makeSource(const TestSupport::TempFolder& folder)
{
    const QString source = folder.file("recipes");
    writeFile(source + "/pie.txt", "pie");
    // The hidden file is there to show that a copy takes everything, unlike the file patterns,
    // which pass over such names.
    writeFile(source + "/.index", "hidden");
    writeFile(source + "/cakes/sponge.txt", "sponge");
    return source;
}

} // namespace

TEST(CmnFolders, FolderCopyAsksFirstAndStopsUnlessYes)
{
    TestSupport::TempFolder folder;
    const QString source = makeSource(folder);
    const QString target = folder.file("backup");
    // The target has to exist, so that the copy is expected at "backup/recipes" and not at
    // "backup" itself.
    QDir().mkpath(target);
    TestSupport::MessageRecorder boxes(MessageAnswer::No);
    Cmn cmn;
    // NoConfirmation does not silence this first question; only false as the last argument does,
    // as the later tests use it.
    cmn.FolderCopy(source, target, Cmn::NoConfirmation, Cmn::foFileCopy);
    ASSERT_EQ(boxes.messages().size(), 1);
    const MessageRequest& question = boxes.messages().first();
    EXPECT_EQ(question.caption, "Copy Folder");
    EXPECT_EQ(question.icon, MessageRequest::Icon::Warning);
    EXPECT_EQ(question.buttons, MessageRequest::Buttons::YesNo);
    EXPECT_EQ(question.text, "You have chosen to move / copy the folder and contents of :\r\n" +
                                 source + "\r\n\r\nto the destination:\r\n" + target +
                                 "\r\n\r\nAre you sure that you want to proceed with this action?");
    // After "No" nothing may have been copied, not even an empty folder.
    EXPECT_FALSE(QFileInfo::exists(target + "/recipes"));

    boxes.setAnswer(MessageAnswer::Yes);
    cmn.FolderCopy(source, target, Cmn::NoConfirmation, Cmn::foFileCopy);
    EXPECT_EQ(readFile(target + "/recipes/cakes/sponge.txt"), "sponge");
    EXPECT_EQ(readFile(target + "/recipes/.index"), "hidden");
    EXPECT_TRUE(QFileInfo::exists(source + "/pie.txt"));
}

TEST(CmnFolders, FolderCopyWithoutPromptRunsAtOnce)
{
    TestSupport::TempFolder folder;
    const QString source = makeSource(folder);
    TestSupport::MessageRecorder boxes;
    Cmn cmn;
    // To a free name the folder goes under that name.
    cmn.FolderCopy(source, folder.file("copy"), Cmn::NoConfirmation, Cmn::foFileCopy, false);
    EXPECT_TRUE(boxes.messages().isEmpty());
    // "copy" did not exist, so "pie.txt" lies directly in it and there is no "recipes" level.
    EXPECT_EQ(readFile(folder.file("copy/pie.txt")), "pie");
    // A move takes the source away.
    cmn.FolderCopy(source, folder.file("moved"), Cmn::NoConfirmation, Cmn::foFileMove, false);
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(readFile(folder.file("moved/cakes/sponge.txt")), "sponge");
}

TEST(CmnFolders, FolderCopyCollisionsFollowTheFlags)
{
    TestSupport::TempFolder folder;
    const QString source = makeSource(folder);
    const QString target = folder.file("target");
    // The old file differs in content from the source's, so reading it tells which of the two won.
    // The three copies below build on one another: "old pie" has to survive the first two for the
    // third to prove that it overwrites.
    writeFile(target + "/recipes/pie.txt", "old pie");
    Cmn cmn;

    // Silent alone keeps a file that is in the way but still adds those the target lacks.
    cmn.FolderCopy(source, target, Cmn::Silent, Cmn::foFileCopy, false);
    EXPECT_EQ(readFile(target + "/recipes/pie.txt"), "old pie");
    EXPECT_EQ(readFile(target + "/recipes/cakes/sponge.txt"), "sponge"); // merged

    // Rename gives the whole folder a new name beside the old one, and the files in it keep
    // theirs.
    cmn.FolderCopy(source, target, Cmn::Rename, Cmn::foFileCopy, false);
    EXPECT_EQ(readFile(target + "/Copy of recipes/pie.txt"), "pie");
    EXPECT_EQ(readFile(target + "/recipes/pie.txt"), "old pie");

    // With NoConfirmation added, the same collision ends with the new file in place.
    cmn.FolderCopy(source, target, Cmn::NoConfirmation | Cmn::Silent, Cmn::foFileCopy, false);
    EXPECT_EQ(readFile(target + "/recipes/pie.txt"), "pie");
}

TEST(CmnFolders, FolderCopyNeverCopiesAFolderIntoItself)
{
    TestSupport::TempFolder folder;
    const QString source = makeSource(folder);
    Cmn cmn;
    // The target lies inside the source, so the copy would be adding to the very tree it is
    // reading.
    cmn.FolderCopy(source, source + "/cakes", Cmn::NoConfirmation, Cmn::foFileCopy, false);
    cmn.FolderCopy(source, source, Cmn::Rename, Cmn::foFileMove, false);
    EXPECT_FALSE(QFileInfo::exists(source + "/cakes/recipes"));
    // Hidden entries are not asked for, so "pie.txt" and "cakes" make two; a folder left behind by
    // either call would make it three.
    EXPECT_EQ(QDir(source).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

TEST(CmnFolders, SystemFoldersEndWithASeparator)
{
    TestSupport::TempRegistry hives;
    Cmn cmn;
    const QString documents = cmn.GetSpecialFolder(-1, Cmn::CSIDL_PERSONAL);
    EXPECT_TRUE(documents.endsWith('/')) << documents.toStdString();
    EXPECT_TRUE(cmn.GetSpecialFolder(0, Cmn::CSIDL_DESKTOP).endsWith('/'));
    EXPECT_EQ(cmn.GetSpecialFolder(0, Cmn::CSIDL_DRIVES), ""); // no such folder here

    // The folder is empty until the registry names one. The stored text ends in a line break,
    // which must be removed before the separator is added: "/opt/common\r\n" becomes
    // "/opt/common/".
    EXPECT_EQ(cmn.GetSpecialFolder(0, Cmn::CSIDL_PROGRAM_FILES_COMMON), "");
    Platform::Registry::write(Platform::Registry::LocalMachine,
                              "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir",
                              "/opt/common\r\n");
    EXPECT_EQ(cmn.GetSpecialFolder(0, Cmn::CSIDL_PROGRAM_FILES_COMMON), "/opt/common/");

    const QString temp = cmn.GetTempDir();
    ASSERT_TRUE(temp.endsWith('/'));
    struct stat info
    {
    };
    // A successful stat() shows that the folder already exists when its name is returned.
    ASSERT_EQ(::stat(QFile::encodeName(temp).constData(), &info), 0);
    // The mask leaves only the permission bits, and 0700 means that the owner alone has access.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Unlike the folders above, these two come without a closing separator, so whoever appends a
    // file name must add one.
    EXPECT_FALSE(cmn.GetWinDir().endsWith('/'));
    EXPECT_FALSE(cmn.GetSysDir().endsWith('/'));
    // An unknown drive is reported by this text as the result, not by an error.
    EXPECT_EQ(cmn.LetterToUNC("x:"), "Drive Letter Not Found");
}

TEST(CmnFolders, BrowserStartPath)
{
    // A closing separator is dropped, as in "/data/" to "/data", except where it is the whole
    // path, since that would leave nothing. An empty path starts at the root, and backslashes
    // become slashes.
    const struct
    {
        QString given;
        QString start;
    } cases[] = {
        {"", "/"},           {"/", "/"},         {"\\", "/"},
        {"/data/", "/data"}, {"/data", "/data"}, {"C:\\Data\\", "C:/Data"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Cmn::browseStartPath(test.given), test.start) << test.given.toStdString();
}
