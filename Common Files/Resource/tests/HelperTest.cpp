/*
 * Exercises Helper from outside: path handling, text reads, custom resources in temporary files,
 * pictures, and creation and calls by name. Most tests point a Helper at the test resource files,
 * make reads through its public members and compare values, or catch the raised error and compare
 * its number and source. The tests of temporary files and of released files set up a temporary
 * root before the Helper. The last test reads the files in the program folder instead of the test
 * data.
 */
#include "Helper.h"
#include "Component.h"
#include "KvError.h"
#include "Paths.h"
#include "ResourceTestFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using Resource::Helper;

namespace {

// Runs `read` and returns the error it raised (number 0 when it raised none).
template <typename Read> KvError raisedBy(Read read)
{
    // Only KvError is caught; another exception type leaves this function and fails the test.
    // Number 0 for a read that raised nothing makes a comparison with an expected number such as
    // 27000 fail with a clear value.
    try {
        read();
    } catch (const KvError& error) {
        return error;
    }
    return KvError(0, QString(), QString());
}

QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened gives the same empty result as a file without content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString dataFile(const QString& relative)
{
    return TestSupport::sourcePath(QStringLiteral("Common Files/Resource/tests/data/") + relative);
}

} // namespace

TEST(ResourceHelper, LibraryPathsGainTheExtensionUnlessTheyEndInItInAnyCase)
{
    // The extension is added, not exchanged: "texts.res" becomes "texts.res.dll". A path that
    // already ends in it keeps its own spelling, so "GUIRes.DLL" is stored unchanged.
    const struct
    {
        QString given;
        QString stored;
    } cases[] = {
        {QStringLiteral("/opt/pantrio/PantrioUS"), QStringLiteral("/opt/pantrio/PantrioUS.dll")},
        {QStringLiteral("/opt/pantrio/GUIRes.DLL"), QStringLiteral("/opt/pantrio/GUIRes.DLL")},
        {QStringLiteral("/opt/pantrio/GUIRes.Dll"), QStringLiteral("/opt/pantrio/GUIRes.Dll")},
        {QStringLiteral("/opt/pantrio/GUIRes.dll"), QStringLiteral("/opt/pantrio/GUIRes.dll")},
        {QStringLiteral("/opt/pantrio/texts.res"), QStringLiteral("/opt/pantrio/texts.res.dll")},
        {QString(), QStringLiteral(".dll")},
    };
    Helper helper;
    // A name that was never set reads as empty, whereas setting an empty name stores ".dll". The
    // two states therefore differ, and this check has to come before the loop.
    EXPECT_EQ(helper.DLLName(), QString());
    EXPECT_EQ(helper.PicDLLName(), QString());
    for (const auto& item : cases) {
        helper.setDLLName(item.given);
        helper.setPicDLLName(item.given);
        EXPECT_EQ(helper.DLLName(), item.stored) << item.given.toStdString();
        EXPECT_EQ(helper.PicDLLName(), item.stored) << item.given.toStdString();
    }
    EXPECT_EQ(helper.Version(), QStringLiteral("1.0.5"));
}

TEST(ResourceHelper, TextReadsComeBackTrimmedAndEmptyWhenMissing)
{
    Helper helper;
    ResourceTestFiles::configure(helper);
    EXPECT_EQ(helper.LoadStringFromDLL(1), QStringLiteral("OK"));
    EXPECT_EQ(helper.LoadStringFromDLL(10), QStringLiteral("padded on both sides"));
    // Trimming touches the two ends only, so the line break and the tab inside text 14 must
    // survive.
    EXPECT_EQ(helper.LoadStringFromDLL(14),
              QStringLiteral("Two lines\nsecond\tafter a tab \\ backslash"));
    // An unknown number is no error: 999, 0 and -1 all give an empty text as long as the language
    // file itself can be read.
    EXPECT_EQ(helper.LoadStringFromDLL(999), QString());
    EXPECT_EQ(helper.LoadStringFromDLL(0), QString());
    EXPECT_EQ(helper.LoadStringFromDLL(-1), QString());
}

TEST(ResourceHelper, TextReadsRaiseWhenTheLanguageFileIsMissingOrNoResourceFile)
{
    TestSupport::TempFolder folder;
    Helper helper;
    // The name was never set, which has its own number, 27000, apart from a name that leads to no
    // file.
    const KvError notSet = raisedBy([&] { helper.LoadStringFromDLL(1); });
    EXPECT_EQ(notSet.number(), 27000);
    EXPECT_EQ(notSet.source(), QStringLiteral("Resource.Helper"));
    EXPECT_EQ(notSet.description(), QStringLiteral("No resource DLL supplied."));

    // The setter stores the path as "Missing.dll", which nothing has created in the folder.
    helper.setDLLName(folder.file(QStringLiteral("Missing")));
    const KvError missing = raisedBy([&] { helper.LoadStringFromDLL(1); });
    EXPECT_EQ(missing.number(), 27005);
    EXPECT_EQ(missing.source(), QStringLiteral("Resource.Helper"));
    EXPECT_EQ(missing.description(), QStringLiteral("Path to the resource DLL does not exist."));

    // A folder is no file either.
    QDir(folder.path()).mkdir(QStringLiteral("Folder.dll"));
    helper.setDLLName(folder.file(QStringLiteral("Folder.dll")));
    EXPECT_EQ(raisedBy([&] { helper.LoadStringFromDLL(1); }).number(), 27005);

    // This file exists, so it gets past the 27000 and 27005 checks and fails only when it is
    // opened as a resource file. That stage raises 27001 under a different source name, "Resource
    // Library.Helper".
    QFile fake(folder.file(QStringLiteral("Fake.dll")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("MZ this is no resource file");
    // Closing writes the buffered bytes to disk before the Helper opens the file by its name.
    fake.close();
    helper.setDLLName(fake.fileName());
    const KvError unreadable = raisedBy([&] { helper.LoadStringFromDLL(1); });
    EXPECT_EQ(unreadable.number(), 27001);
    EXPECT_EQ(unreadable.source(), QStringLiteral("Resource Library.Helper"));
    EXPECT_FALSE(unreadable.description().isEmpty());
}

TEST(ResourceHelper, CustomResourcesArriveInPrivateTempFilesByteForByte)
{
    // Declared before the Helper so that it is destroyed after it; the Helper's destructor deletes
    // its temporary files while this object still exists.
    const ResourceTestFiles::TempRoot root;
    Helper helper;
    ResourceTestFiles::configure(helper);
    // The folder becomes part of a regular expression, so characters in it such as a dot must
    // match literally.
    const QString folder = QRegularExpression::escape(Platform::Paths::privateTempFolder());
    const struct
    {
        QString id;
        int type;
        QString extension;
        QString source;
    } cases[] = {
        {QStringLiteral("601"), Helper::resAVI, QStringLiteral("AVI"),
         QStringLiteral("AVI/601.avi")},
        {QStringLiteral("700"), Helper::resMENU, QStringLiteral("MENU"),
         QStringLiteral("MENU/700.menu")},
        {QStringLiteral("800"), Helper::resMHT, QStringLiteral("MHT"),
         QStringLiteral("MHT/800.mht")},
    };
    QStringList paths;
    for (const auto& item : cases) {
        const QString path = helper.LoadCustomFromDLL(item.id, item.type);
        // The expected name is "&kv", four upper-case hexadecimal digits and the type as
        // extension, for example "&kv0A3F.AVI". The anchors at both ends also prove that the path
        // is complete and lies directly in the private folder.
        const QRegularExpression form(QStringLiteral("^") + folder +
                                      QStringLiteral("/&kv[0-9A-F]{4}\\.") + item.extension +
                                      QStringLiteral("$"));
        EXPECT_TRUE(form.match(path).hasMatch()) << path.toStdString();
        EXPECT_EQ(fileBytes(path), fileBytes(dataFile(QStringLiteral("Pictures/") + item.source)));
        paths.append(path);
    }
    // A second read of the same clip gets a file of its own.
    const QString again = helper.LoadCustomFromDLL(QStringLiteral("601"), Helper::resAVI);
    // Reads must not share a file, even for the same id, so the new path may not be among the
    // earlier ones, while its content equals that of the first read.
    EXPECT_FALSE(paths.contains(again));
    EXPECT_EQ(fileBytes(again), fileBytes(paths.first()));
}

TEST(ResourceHelper, CustomResourceFailuresGiveAnEmptyPathAndRaiseNothing)
{
    const ResourceTestFiles::TempRoot root;
    Helper helper;
    // No picture file is set yet. A picture read raises 27000 in this state, but a custom read
    // reports the failure through the empty path alone.
    EXPECT_EQ(helper.LoadCustomFromDLL(QStringLiteral("601"), Helper::resAVI), QString());
    ResourceTestFiles::configure(helper);
    const struct
    {
        QString id;
        int type;
    } cases[] = {
        {QStringLiteral("999"), Helper::resAVI},    // no such clip
        {QStringLiteral("602"), Helper::resAVI},    // an empty clip
        {QStringLiteral("601"), 0},                 // no such type
        {QStringLiteral("601"), 4},                 //
        {QStringLiteral("700"), Helper::resAVI},    // a MENU, not an AVI
        {QStringLiteral("../601"), Helper::resAVI}, // ids are numbers only
        {QString(), Helper::resAVI},
    };
    for (const auto& item : cases)
        EXPECT_EQ(helper.LoadCustomFromDLL(item.id, item.type), QString()) << item.id.toStdString();
    // A file that does not exist is reported in the same way, after the cases above have failed on
    // a file that can be read.
    helper.setPicDLLName(QStringLiteral("/nonexistent/GUIRes.dll"));
    EXPECT_EQ(helper.LoadCustomFromDLL(QStringLiteral("601"), Helper::resAVI), QString());
    // None of the failed reads may leave a file behind, not even an empty one for clip 602.
    EXPECT_TRUE(QDir(Platform::Paths::privateTempFolder())
                    .entryList(QStringList{QStringLiteral("&kv*")}, QDir::Files)
                    .isEmpty());
}

TEST(ResourceHelper, ADestroyedHelperDeletesOnlyTheTempFilesItMade)
{
    const ResourceTestFiles::TempRoot root;
    const QString folder = Platform::Paths::privateTempFolder();
    // A clip another Helper (or program) still plays.
    QFile foreign(folder + QStringLiteral("/&kvABCD.AVI"));
    // The name has the same form as the names a Helper gives its own files. A cleanup that deleted
    // by name pattern instead of by its own list would remove it and fail the last check.
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("in use");
    foreign.close();

    // Held by pointer so that the test can destroy the Helper at a chosen moment and then look at
    // the folder.
    auto helper = std::make_unique<Helper>();
    ResourceTestFiles::configure(*helper);
    const QString clip = helper->LoadCustomFromDLL(QStringLiteral("601"), Helper::resAVI);
    const QString page = helper->LoadCustomFromDLL(QStringLiteral("800"), Helper::resMHT);
    // Without proof that both files existed, their absence after the reset would say nothing about
    // the cleanup.
    ASSERT_TRUE(QFile::exists(clip));
    ASSERT_TRUE(QFile::exists(page));
    helper.reset();
    EXPECT_FALSE(QFile::exists(clip));
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_TRUE(QFile::exists(foreign.fileName()));
}

TEST(ResourceHelper, PicturesOfEachKindComeFromTheirFile)
{
    Helper helper;
    ResourceTestFiles::configure(helper);

    // Icons and cursors both arrive as QIcon. The sizes, 4 by 4 and 8 by 8, show that the right
    // entry was decoded and not merely that some icon came back.
    const QVariant icon = helper.LoadPictureFromDLL(16006, Helper::resIcon);
    ASSERT_TRUE(icon.canConvert<QIcon>());
    EXPECT_EQ(icon.value<QIcon>().availableSizes(), QList<QSize>{QSize(4, 4)});
    const QVariant cursor = helper.LoadPictureFromDLL(32512, Helper::resCursor);
    ASSERT_TRUE(cursor.canConvert<QIcon>());
    EXPECT_EQ(cursor.value<QIcon>().availableSizes(), QList<QSize>{QSize(8, 8)});

    const struct
    {
        qint32 id;
        int kind;
        QSize size;
    } pixmaps[] = {
        {65001, Helper::resBitmap, QSize(3, 2)},
        {1001, Helper::resJPEG, QSize(5, 7)}, // JPEG and GIF come from the language file
        {1002, Helper::resGIF, QSize(3, 2)},
    };
    for (const auto& item : pixmaps) {
        const QVariant picture = helper.LoadPictureFromDLL(item.id, item.kind);
        // Compares the exact type, because canConvert would also accept a value that can only be
        // turned into a pixmap. The assertion stops the test before the size of a wrong value is
        // read.
        ASSERT_EQ(picture.typeId(), QMetaType::QPixmap) << item.id;
        EXPECT_EQ(picture.value<QPixmap>().size(), item.size) << item.id;
    }
    // An unknown kind is not an error when the picture file is in order: the result is an invalid
    // QVariant, even though 16006 exists as an icon.
    EXPECT_FALSE(helper.LoadPictureFromDLL(16006, 7).isValid());
    EXPECT_FALSE(helper.LoadPictureFromDLL(16006, 0).isValid());
}

TEST(ResourceHelper, PictureFailuresRaiseTheFileErrorsFirstAnd27999AfterThem)
{
    Helper helper;
    const KvError notSet = raisedBy([&] { helper.LoadPictureFromDLL(16006, Helper::resIcon); });
    EXPECT_EQ(notSet.number(), 27000);
    EXPECT_EQ(notSet.source(), QStringLiteral("Resource.Helper"));
    helper.setPicDLLName(QStringLiteral("/nonexistent/GUIRes"));
    // Kind 7 gives Null with a good picture file, yet here it raises 27005, so the file check must
    // come before the kind is looked at.
    EXPECT_EQ(raisedBy([&] { helper.LoadPictureFromDLL(16006, 7); }).number(), 27005);

    // Replaces the bad path, so the cases below get past the file checks and fail on the picture
    // itself.
    ResourceTestFiles::configure(helper);
    const struct
    {
        qint32 id;
        int kind;
    } failing[] = {
        {9999, Helper::resIcon},    // missing
        {65001, Helper::resIcon},   // a bitmap, not an icon
        {65002, Helper::resBitmap}, // no picture inside
        {1003, Helper::resJPEG},    // only the picture file has it
        {9999, Helper::resGIF},
    };
    // Missing entries, entries of another kind and undecodable data all end in the same number,
    // 27999, with the source of the inner library.
    for (const auto& item : failing) {
        const KvError error = raisedBy([&] { helper.LoadPictureFromDLL(item.id, item.kind); });
        EXPECT_EQ(error.number(), 27999) << item.id;
        EXPECT_EQ(error.source(), QStringLiteral("Resource Library.Helper")) << item.id;
    }
    // The language file's own checks count as failures of the picture.
    helper.setDLLName(QStringLiteral("/nonexistent/PantrioUS"));
    // A text read with this path would raise 27005. For a JPEG the same cause is reported as
    // 27999, since the picture file is valid and the language file is opened only as part of
    // loading the picture.
    EXPECT_EQ(raisedBy([&] { helper.LoadPictureFromDLL(1001, Helper::resJPEG); }).number(), 27999);
}

TEST(ResourceHelper, EveryReadReleasesTheFilesItOpened)
{
    const ResourceTestFiles::TempRoot root;
    Helper helper;
    ResourceTestFiles::configure(helper);
    // Each open resource file is registered under a numbered root of its own below this folder, so
    // the number of entries is the number of files still open.
    const auto openFiles = [] {
        return QDir(QStringLiteral(":/pantrio-resource")).entryList().size();
    };
    helper.LoadStringFromDLL(1);
    helper.LoadCustomFromDLL(QStringLiteral("601"), Helper::resAVI);
    helper.LoadCustomFromDLL(QStringLiteral("999"), Helper::resAVI);
    helper.LoadPictureFromDLL(16006, Helper::resIcon);
    helper.LoadPictureFromDLL(1001, Helper::resJPEG);
    // The errors themselves do not matter here; catching them lets the test go on and check that a
    // failed read releases its file too.
    raisedBy([&] { helper.LoadPictureFromDLL(9999, Helper::resIcon); });
    raisedBy([&] { helper.LoadPictureFromDLL(9999, Helper::resGIF); });
    EXPECT_EQ(openFiles(), 0);
}

TEST(ResourceHelper, IsCreatedByNameAndCalledByMemberName)
{
    std::unique_ptr<QObject> helper(Platform::Component::create(QStringLiteral("Resource.Helper")));
    ASSERT_TRUE(helper) << Platform::Component::lastError().toStdString();
    EXPECT_EQ(Platform::Component::property(helper.get(), QStringLiteral("Version")),
              QStringLiteral("1.0.5"));
    // The error must pass through the call by name unchanged, so that a caller sees the same 27000
    // as with a direct call.
    const KvError error = raisedBy(
        [&] { Platform::Component::call(helper.get(), QStringLiteral("LoadStringFromDLL"), {1}); });
    EXPECT_EQ(error.number(), 27000);

    Platform::Component::setProperty(helper.get(), QStringLiteral("DLLName"),
                                     ResourceTestFiles::languageFile());
    // The arguments left out take their defaults. All four parameters are then Null, so the
    // placeholders of text 11 stay as they are.
    EXPECT_EQ(Platform::Component::call(helper.get(), QStringLiteral("Translate"), {11}),
              QStringLiteral("%2 of %1"));
    // Arguments are matched by position, so the control, the substitute text and the length flag
    // must be given to reach the parameters. "A" fills %1 and "B" fills %2, which turns "%2 of %1"
    // into "B of A".
    const QVariant filled =
        Platform::Component::call(helper.get(), QStringLiteral("Translate"),
                                  {11, QVariant::fromValue<QObject*>(nullptr), QString(), false,
                                   QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(filled, QStringLiteral("B of A"));
}

TEST(ResourceHelper, TheProgramFolderHoldsTheLanguageAndPictureFiles)
{
    Helper helper;
    // Both names are given without extension, so this also relies on the setters adding ".dll".
    // The test needs the two files in the program folder before it runs.
    helper.setDLLName(Platform::Paths::programFolder() + QStringLiteral("/PantrioUS"));
    helper.setPicDLLName(Platform::Paths::programFolder() + QStringLiteral("/GUIRes"));
    EXPECT_EQ(helper.LoadStringFromDLL(14006), QStringLiteral("OK"));
    EXPECT_EQ(helper.LoadStringFromDLL(5005), QStringLiteral("Cancel"));
    // A QVariant without a picture converts to a null icon or pixmap, so these checks cover a
    // missing result as well as an empty one.
    EXPECT_FALSE(helper.LoadPictureFromDLL(16006, Helper::resIcon).value<QIcon>().isNull());
    EXPECT_FALSE(helper.LoadPictureFromDLL(65001, Helper::resBitmap).value<QPixmap>().isNull());
}
