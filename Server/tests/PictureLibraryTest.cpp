/*
 * Registers folders of picture library files in the settings and checks how Libraries, Library and
 * File find, list and change them. The settings hold a Count and one numbered entry per folder;
 * Libraries reads them into Library objects, and a Library hands out the File objects of its
 * folder. The tests of single pictures start from a copy of an empty library file, add generated
 * PNG pictures through File, and read the rows back. Where a column has to hold something File
 * does not write here, a second connection changes the database file directly. Error boxes are
 * recorded, so a test can also prove that a refusal stayed quiet.
 */
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "File.h"
#include "KvError.h"
#include "Libraries.h"
#include "Library.h"
#include "LibraryPictures.h"
#include "LibraryState.h"
#include "Paths.h"
#include "Recordset.h"
#include "Registry.h"
#include "SessionTest.h"
#include "TestSupport.h"
#include "twEnums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

#pragma push_macro("EOF")
#undef EOF

using namespace TW3Lib;

namespace {

// Both helpers below use this one key, so what a test writes is what it later reads back.
const QString kLibrariesKey = QStringLiteral("Software\\Pantrio\\Pantrio\\4.0\\Libraries");

// Values go in as text, numbers too: the count of three folders is the string "3".
void writeLibrarySetting(const QString& name, const QString& value)
{
    Platform::Registry::write(Platform::Registry::LocalMachine, kLibrariesKey, name, value);
}

QString librarySetting(const QString& name)
{
    QString value;
    Platform::Registry::read(Platform::Registry::LocalMachine, kLibrariesKey, name, value);
    return value;
}

// The empty picture library file the build makes from the schema.
QString emptyLibraryFile()
{
    // The path is relative to the folder of the running program, so the schema folder has to sit
    // beside that folder.
    return Platform::Paths::programFolder() + QStringLiteral("/../schema/picture-library.BIN");
}

// Opening for writing creates the file with no content and empties one that exists. That is enough
// for the listing tests, which depend on file names and not on a readable database.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// with bytes known to exist.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePicture(const QString& path, Qt::GlobalColor colour)
{
    // PNG keeps colours exactly, so a test can compare a pixel after the round trip through the
    // database. The format is named in the save call because one test asks for a file without an
    // extension, from which no format could be derived.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG"));
}

// Runs a statement on a picture library file through a connection of its own.
void execute(const QString& file, const QString& statement, const QVariantList& parameters = {})
{
    // The connection is closed again before returning, so the File under test meets the change as
    // one made from outside. Parameters are bound to the question marks in order.
    KvADO::Database database;
    database.setServerDB(file);
    ASSERT_TRUE(database.OpenDatabase());
    ASSERT_TRUE(database.ExecuteSQL(statement, parameters)) << statement.toStdString();
    database.CloseDatabase();
}

// Collects one column as text from the first row on, wherever the recordset stood before, and
// leaves it past the last row. A null or closed recordset gives an empty list.
QStringList column(KvADO::Recordset* rows, const QString& name)
{
    QStringList values;
    if (!rows || rows->State() == 0)
        return values;
    for (rows->MoveFirst(); !rows->isEOF(); rows->MoveNext())
        values.append(rows->Fields()->Item(name)->Value().toString());
    return values;
}

// Registered folders, an application and a recorder of error boxes.
class PictureLibraries : public SessionTest
{
protected:
    // Only builds the path; a test that needs the folder to exist calls makeFolder.
    QString folder(const QString& name) const { return m_folders.file(name); }
    QString makeFolder(const QString& name) const
    {
        // Creates missing parents as well and accepts a folder that is already there. The returned
        // path has no closing separator, which several tests rely on.
        QDir().mkpath(folder(name));
        return folder(name);
    }
    // A picture library file at `path`, made from the empty one.
    void makeLibraryFile(const QString& path) const
    {
        ASSERT_TRUE(QFile::copy(emptyLibraryFile(), path)) << emptyLibraryFile().toStdString();
        // A copy takes over the permissions of its source, so a read-only schema file would give a
        // library that no picture can be added to.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Looks at everything recorded since the fixture was built, so one check at the end of a test
    // covers all its steps.
    bool noErrorShown() const { return m_messages.messages().isEmpty(); }

    TestSupport::TempFolder m_folders;
    TestSupport::MessageRecorder m_messages;
};

// Three settings entries give two libraries, because the blank second one is skipped and the third
// moves up to position 2.
TEST_F(PictureLibraries, LoadListsTheRegisteredFoldersWithTheirLibraryFiles)
{
    const QString desserts = makeFolder(QStringLiteral("Desserts"));
    const QString drinks = makeFolder(QStringLiteral("Drinks"));
    // The ending BIN counts in any mix of case, which leaves three of these six: a longer ending,
    // another ending and a hidden file are passed over.
    for (const char* name : {"a.BIN", "b.bin", "c.Bin", "d.binx", "e.txt", ".hidden.BIN"})
        ASSERT_TRUE(touch(desserts + QLatin1Char('/') + QLatin1String(name)));
    // A folder with the right ending must not be taken for a library file.
    QDir().mkpath(desserts + QStringLiteral("/folder.BIN"));
    writeLibrarySetting(QStringLiteral("Count"), QStringLiteral("3"));
    writeLibrarySetting(QStringLiteral("1"), desserts); // no closing separator
    writeLibrarySetting(QStringLiteral("2"), QStringLiteral("   "));
    writeLibrarySetting(QStringLiteral("3"), drinks + QLatin1Char('/'));

    // Setting the edition found no folders; the next read loads them.
    Libraries* libraries = application().Libraries();
    ASSERT_EQ(libraries->Count(), 2);
    // A second request returns the same object and does not build a new list.
    EXPECT_EQ(libraries, application().Libraries());
    EXPECT_EQ(libraries->Class(), twLibraries);

    Library* first = libraries->Item(1);
    // The path was registered without a closing separator and comes back with one, so a file name
    // can be appended directly.
    EXPECT_EQ(first->Path(), desserts + QLatin1Char('/'));
    // The folder path is also the key of the collection, and its case does not matter.
    EXPECT_EQ(libraries->Item(desserts.toUpper() + QLatin1Char('/')), first);
    EXPECT_EQ(libraries->Item(2)->Path(), drinks + QLatin1Char('/'));
    EXPECT_EQ(first->Class(), twLibrary);
    // The three listed files hold no bytes. The library reports that as no pictures and no size,
    // without showing an error.
    EXPECT_EQ(first->Pictures(), 0);
    EXPECT_EQ(first->Size(), 0.0);

    QStringList names;
    for (const QVariant& entry : first->NewEnum())
        names.append(entry.value<File*>()->Filename());
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.BIN"), QStringLiteral("b.bin"),
                                  QStringLiteral("c.Bin")}));
    // Within one library a file name is found whatever its case, unlike the bare name given to
    // Libraries::File in the next test.
    EXPECT_EQ(first->File(QStringLiteral("A.bin"))->FolderPath(), desserts + QLatin1Char('/'));
    EXPECT_EQ(libraries->Item(2)->Count(), 0);

    // Unknown entries raise the collection's errors.
    const auto errorOf = [](const auto& call) {
        try {
            call();
        } catch (const KvError& error) {
            return error.number();
        }
        // Reached when nothing was raised, so a missing error fails the comparison with 5 or 9.
        // The literal is a long because all returns of a lambda without a stated type must agree.
        return 0L;
    };
    // An unknown key raises 5, an index past the end raises 9: with two libraries, 3 is the first
    // index out of range.
    EXPECT_EQ(errorOf([&] { libraries->Item(QStringLiteral("/nowhere/")); }), 5);
    EXPECT_EQ(errorOf([&] { libraries->Item(3); }), 9);
    EXPECT_EQ(errorOf([&] { first->File(QStringLiteral("z.BIN")); }), 5);
    EXPECT_TRUE(noErrorShown());
}

TEST_F(PictureLibraries, FileFindsAFullPathWithoutRegardToCaseAndABareNameExactly)
{
    const QString one = makeFolder(QStringLiteral("One"));
    const QString two = makeFolder(QStringLiteral("Two"));
    ASSERT_TRUE(touch(one + QStringLiteral("/Cakes.BIN")));
    ASSERT_TRUE(touch(two + QStringLiteral("/Desserts.BIN")));
    ASSERT_TRUE(touch(two + QStringLiteral("/Cakes.BIN")));
    writeLibrarySetting(QStringLiteral("Count"), QStringLiteral("2"));
    writeLibrarySetting(QStringLiteral("1"), one + QLatin1Char('/'));
    writeLibrarySetting(QStringLiteral("2"), two);

    // An empty list loads itself first.
    Libraries libraries;
    File* desserts = libraries.File(two + QStringLiteral("/Desserts.BIN"));
    // The lookup above came before any call of Load, so a count of two proves that it read the
    // settings itself.
    ASSERT_EQ(libraries.Count(), 2);
    ASSERT_TRUE(desserts);
    // Both ways lead to the same File object, which is why the cases below can compare pointers.
    EXPECT_EQ(desserts, libraries.Item(2)->File(QStringLiteral("Desserts.BIN")));
    // A full path matches in any case and with either kind of slash, but its folder must be a
    // registered one: Three/Desserts.BIN is not found although another folder has a file of that
    // name. A bare name is compared exactly, so desserts.bin finds nothing.
    const struct
    {
        QString name;
        File* expected;
    } cases[] = {
        {two.toUpper() + QStringLiteral("/DESSERTS.bin"), desserts},
        {QString(two).replace(QLatin1Char('/'), QLatin1Char('\\')) +
             QStringLiteral("\\Desserts.BIN"),
         desserts},
        {QStringLiteral("Desserts.BIN"), desserts},
        {QStringLiteral("Cakes.BIN"), libraries.Item(1)->File(1)}, // the first library holding it
        {QStringLiteral("desserts.bin"), nullptr},
        {two + QStringLiteral("/Missing.BIN"), nullptr},
        {m_folders.path() + QStringLiteral("/Three/Desserts.BIN"), nullptr},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(libraries.File(entry.name), entry.expected) << entry.name.toStdString();
    EXPECT_TRUE(noErrorShown());
}

TEST_F(PictureLibraries, AddRegistersANewFolderAndListsAKnownOneAgain)
{
    const QString known = makeFolder(QStringLiteral("Known"));
    const QString added = makeFolder(QStringLiteral("Added")) + QLatin1Char('/');
    ASSERT_TRUE(touch(known + QStringLiteral("/a.BIN")));
    ASSERT_TRUE(touch(added + QStringLiteral("x.bin")));

    // Without a count the new folder becomes the first.
    Libraries libraries;
    // With no Count stored, Add writes the folder as entry 1 and sets the count to 1. It also
    // lists the folder's files at once, without a separate Load.
    Library* library = libraries.Add(added);
    EXPECT_EQ(library->Path(), added);
    EXPECT_EQ(library->Count(), 1);
    EXPECT_EQ(librarySetting(QStringLiteral("Count")), QStringLiteral("1"));
    EXPECT_EQ(librarySetting(QStringLiteral("1")), added);

    // Leaves a gap on purpose: entry 1 is the added folder, entry 2 does not exist and entry 3 is
    // the known one. Loading gives two libraries from a count of 3.
    writeLibrarySetting(QStringLiteral("Count"), QStringLiteral("3"));
    writeLibrarySetting(QStringLiteral("3"), known);
    Libraries loaded;
    loaded.Load();
    ASSERT_EQ(loaded.Count(), 2);
    ASSERT_TRUE(touch(known + QStringLiteral("/b.BIN")));
    // The folder was registered without a closing separator and is added with one, and still
    // counts as the same folder. Add returns the existing Library, now with the file created after
    // loading, and registers nothing.
    Library* again = loaded.Add(known + QLatin1Char('/'));
    EXPECT_EQ(again, loaded.Item(2));
    EXPECT_EQ(again->Count(), 2); // listed again, nothing doubled
    EXPECT_EQ(loaded.Count(), 2);
    EXPECT_EQ(librarySetting(QStringLiteral("Count")), QStringLiteral("3"));

    const QString another = makeFolder(QStringLiteral("Another")) + QLatin1Char('/');
    loaded.Add(another);
    // The new number follows the stored count, 3 + 1 = 4, and not the two libraries in the list.
    // Taking 2 + 1 = 3 would overwrite the known folder's entry.
    EXPECT_EQ(librarySetting(QStringLiteral("Count")), QStringLiteral("4"));
    EXPECT_EQ(librarySetting(QStringLiteral("4")), another);
    EXPECT_EQ(loaded.Count(), 3);

    // Removing takes the entry out of the list only.
    loaded.Remove(another);
    EXPECT_EQ(loaded.Count(), 2);
    EXPECT_EQ(librarySetting(QStringLiteral("4")), another);
    EXPECT_TRUE(noErrorShown());
}

// A picture library file in a registered folder, found through the libraries.
class PictureLibraryFile : public PictureLibraries
{
protected:
    // The order matters: the library file must be in the folder before Add lists it, and File can
    // find it only after that. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        SessionTest::SetUp();
        m_folder = makeFolder(QStringLiteral("Pictures")) + QLatin1Char('/');
        m_path = m_folder + QStringLiteral("Desserts.BIN");
        makeLibraryFile(m_path);
        m_libraries.Add(m_folder);
        m_file = m_libraries.File(m_path);
        ASSERT_TRUE(m_file);
        m_source = makeFolder(QStringLiteral("Photos"));
    }

    // Writes the picture into the source folder, apart from the registered one, and returns its
    // full path. Using a name twice replaces the earlier picture.
    QString picture(const QString& name, Qt::GlobalColor colour = Qt::red) const
    {
        const QString path = m_source + QLatin1Char('/') + name;
        writePicture(path, colour);
        return path;
    }

    QString m_folder;
    QString m_path;
    QString m_source;
    // Keeps the Library and File objects behind m_file, so it has to live as long as that pointer
    // is used.
    Libraries m_libraries;
    File* m_file = nullptr;
};

// The display name is the file name up to its last dot, so tart.small.png becomes tart.small,
// while the full file name is kept as the source name.
TEST_F(PictureLibraryFile, AddStoresThePictureWithItsSourceAndDisplayNames)
{
    const qint32 pie = m_file->Add(picture(QStringLiteral("Apple Pie.png")));
    const qint32 tart = m_file->Add(picture(QStringLiteral("tart.small.png")));
    EXPECT_GT(pie, 0);
    EXPECT_GT(tart, pie);
    // Nothing is stored for a name without extension or a file that cannot be read.
    const QString bare = picture(QStringLiteral("noextension"));
    // This picture exists and is readable, so the missing extension is the one reason for the
    // refusal. Both refusals give -1 and show no error box.
    EXPECT_EQ(m_file->Add(bare), -1);
    EXPECT_EQ(m_file->Add(m_source + QStringLiteral("/missing.png")), -1);

    std::unique_ptr<KvADO::Recordset> rows(m_file->ListPictures());
    ASSERT_TRUE(rows);
    EXPECT_EQ(column(rows.get(), QStringLiteral("Name")),
              (QStringList{QStringLiteral("Apple Pie"), QStringLiteral("tart.small")}));
    EXPECT_EQ(column(rows.get(), QStringLiteral("orig_filename")),
              (QStringList{QStringLiteral("Apple Pie.png"), QStringLiteral("tart.small.png")}));
    // Reading the columns left the recordset past its last row, so it has to go back before a
    // field is read.
    rows->MoveFirst();
    // The stored value is the file byte for byte, not the image encoded anew.
    EXPECT_EQ(rows->Fields()->Item(QStringLiteral("recipe_pic"))->Value().toByteArray(),
              bytesOf(m_source + QStringLiteral("/Apple Pie.png")));
    EXPECT_EQ(m_file->Pictures(), 2);
    EXPECT_EQ(m_file->Class(), twFile);
    EXPECT_TRUE(noErrorShown());
}

TEST_F(PictureLibraryFile, PicturesOfAnEmptyFileIsCountedAgainUntilThereAreSome)
{
    // A count of 0 is not kept, so the first picture is noticed and gives 1. From then on the
    // number is kept, and the second picture leaves it at 1 although two rows are stored.
    EXPECT_EQ(m_file->Pictures(), 0);
    m_file->Add(picture(QStringLiteral("one.png")));
    EXPECT_EQ(m_file->Pictures(), 1);
    m_file->Add(picture(QStringLiteral("two.png")));
    EXPECT_EQ(m_file->Pictures(), 1); // counted once it was not 0
}

TEST_F(PictureLibraryFile, SearchByKeywordsFindsTheWordsLiterally)
{
    const qint32 pie = m_file->Add(picture(QStringLiteral("Apple Pie.png")));
    const qint32 tea = m_file->Add(picture(QStringLiteral("Tea.png")));
    execute(m_path, QStringLiteral("UPDATE recipe_pictures SET keywords = ? WHERE id = ?"),
            {QStringLiteral("apple pie dessert"), pie});
    execute(m_path, QStringLiteral("UPDATE recipe_pictures SET keywords = ? WHERE id = ?"),
            {QStringLiteral("five o'clock tea"), tea});
    const qint32 cake = m_file->Add(picture(QStringLiteral("Cake.png")));
    execute(m_path, QStringLiteral("UPDATE recipe_pictures SET keywords = ? WHERE id = ?"),
            {QStringLiteral("100% cocoa_cake \\ layered"), cake});

    // The search ignores case and returns names in alphabetical order: Cake was added last but
    // comes before Tea. A quote in the keywords stays part of the text, so the condition-like
    // entry matches no row. The backslash in the source is doubled for C++; one backslash is
    // searched for.
    const struct
    {
        QString keywords;
        QStringList names;
    } cases[] = {
        {QStringLiteral("PIE"), {QStringLiteral("Apple Pie")}},
        {QStringLiteral("e"),
         {QStringLiteral("Apple Pie"), QStringLiteral("Cake"), QStringLiteral("Tea")}},
        {QStringLiteral("o'clock"), {QStringLiteral("Tea")}},
        {QStringLiteral("x' OR '1'='1"), {}},
        // What a user types is searched for as it stands, wildcards of the pattern included.
        {QStringLiteral("%"), {QStringLiteral("Cake")}},
        {QStringLiteral("_"), {QStringLiteral("Cake")}},
        {QStringLiteral("\\"), {QStringLiteral("Cake")}},
        {QStringLiteral("100%"), {QStringLiteral("Cake")}},
    };
    for (const auto& entry : cases) {
        std::unique_ptr<KvADO::Recordset> rows(m_file->SearchByKeywords(entry.keywords));
        ASSERT_TRUE(rows) << entry.keywords.toStdString();
        EXPECT_EQ(column(rows.get(), QStringLiteral("Name")), entry.names)
            << entry.keywords.toStdString();
    }
    // Blank keywords give no recordset at all, not an empty one, so a caller must check the
    // pointer before using it.
    EXPECT_EQ(m_file->SearchByKeywords(QStringLiteral("   ")), nullptr);
    EXPECT_TRUE(noErrorShown());
}

TEST_F(PictureLibraryFile, GetPictureShowsThePictureAndHandsItOutAsAFile)
{
    const QString source = picture(QStringLiteral("Apple Pie.png"), Qt::blue);
    const qint32 id = m_file->Add(source);
    // The name handed out is a fixed prefix followed by the stored source name, directly in the
    // session's temporary folder.
    const QString expectedPath = library().TempFolder + QStringLiteral("&kvtmp_Apple Pie.png");

    QString picturePath;
    QString sourceName;
    // With false as second argument the picture is written to a file and the result stays invalid;
    // the caller gets the path and the source name through the last two arguments.
    EXPECT_FALSE(m_file->GetPicture(id, false, picturePath, sourceName).isValid());
    EXPECT_EQ(picturePath, expectedPath);
    EXPECT_EQ(sourceName, QStringLiteral("Apple Pie.png"));
    EXPECT_EQ(bytesOf(picturePath), bytesOf(source));
    // Without this removal the file would still be there below, and the checks that showing a
    // picture writes no file would fail.
    QFile::remove(picturePath);

    const QVariant shown = m_file->GetPicture(id);
    ASSERT_TRUE(shown.canConvert<QPixmap>());
    EXPECT_EQ(shown.value<QPixmap>().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(QFile::exists(expectedPath));
    EXPECT_TRUE(QDir(library().TempFolder).entryList(QDir::Files).isEmpty()); // read in memory

    // Starts with a leftover value to prove that an unknown id clears the path and does not merely
    // leave it alone.
    picturePath = QStringLiteral("unchanged");
    EXPECT_FALSE(m_file->GetPicture(id + 100, false, picturePath, sourceName).isValid());
    EXPECT_TRUE(picturePath.isEmpty());
    EXPECT_FALSE(m_file->GetPicture(id + 100).isValid());
    EXPECT_TRUE(noErrorShown());
}

TEST_F(PictureLibraryFile, GetPictureKeepsTheTemporaryFileInsideItsFolder)
{
    const qint32 id = m_file->Add(picture(QStringLiteral("x.png")));
    const QString folder = QDir(library().TempFolder).absolutePath();
    // The stored names climb out with slashes or backslashes, end in two dots or are absolute. For
    // each of them the file must land directly in the temporary folder, under the usual prefix.
    for (const QString& stored : {QStringLiteral("../../x.png"), QStringLiteral("..\\..\\x.png"),
                                  QStringLiteral("sub/.."), QStringLiteral("/etc/x.png")}) {
        execute(m_path, QStringLiteral("UPDATE recipe_pictures SET orig_filename = ? WHERE id = ?"),
                {stored, id});
        QString picturePath;
        QString sourceName;
        m_file->GetPicture(id, false, picturePath, sourceName);
        // The source name is handed back exactly as stored; just the name of the written file is
        // adapted.
        EXPECT_EQ(sourceName, stored);
        const QFileInfo written(picturePath);
        EXPECT_EQ(written.absolutePath(), folder) << stored.toStdString();
        EXPECT_TRUE(written.fileName().startsWith(QLatin1String("&kvtmp_")));
        EXPECT_TRUE(written.isFile()) << stored.toStdString();
        // Removed in every round, so the next check for a file cannot succeed on one left by an
        // earlier name.
        QFile::remove(picturePath);
    }
}

TEST_F(PictureLibraryFile, AFileWithTheOlderTableNameIsListedButGivesNoPicture)
{
    // Drops the file's own connection before the table is renamed, so the calls below open the
    // file again and meet the older name.
    m_file->DisconnectFromDatabase();
    execute(m_path, QStringLiteral("ALTER TABLE recipe_pictures RENAME TO \"Recipe Pictures\""));
    const qint32 id = m_file->Add(picture(QStringLiteral("Old.png")));
    EXPECT_GT(id, 0);
    std::unique_ptr<KvADO::Recordset> rows(m_file->ListPictures());
    EXPECT_EQ(column(rows.get(), QStringLiteral("Name")), QStringList{QStringLiteral("Old")});
    EXPECT_EQ(m_file->Pictures(), 1);
    QString picturePath;
    QString sourceName;
    // Adding, listing and counting cope with the older table name, but fetching does not: even an
    // id just returned by Add gives no picture and an empty path.
    EXPECT_FALSE(m_file->GetPicture(id, false, picturePath, sourceName).isValid());
    EXPECT_TRUE(picturePath.isEmpty());
}

TEST_F(PictureLibraryFile, ForEachPictureHandsOverIdAndNameInOrderUntilTheVisitStops)
{
    const qint32 tea = m_file->Add(picture(QStringLiteral("Tea.png")));
    const qint32 pie = m_file->Add(picture(QStringLiteral("Apple Pie.png")));
    execute(m_path, QStringLiteral("UPDATE recipe_pictures SET keywords = ? WHERE id = ?"),
            {QStringLiteral("five o'clock tea"), tea});
    QList<std::pair<qint32, QString>> seen;
    // Returning true asks for the next picture; the visitor at the end of the test returns false
    // to stop.
    const auto collect = [&seen](qint32 id, const QVariant& name) {
        seen.append({id, name.toString()});
        return true;
    };

    // True as second argument walks through all pictures and false searches by the keywords. The
    // pie comes first although it was added second, because the order is by name.
    EXPECT_TRUE(forEachPicture(m_file, true, QString(), collect));
    EXPECT_EQ(seen, (QList<std::pair<qint32, QString>>{{pie, QStringLiteral("Apple Pie")},
                                                       {tea, QStringLiteral("Tea")}}));
    seen.clear();
    EXPECT_TRUE(forEachPicture(m_file, false, QStringLiteral("CLOCK"), collect));
    EXPECT_EQ(seen, (QList<std::pair<qint32, QString>>{{tea, QStringLiteral("Tea")}}));
    // Blank keywords find nothing, and no file lists nothing.
    EXPECT_TRUE(forEachPicture(m_file, false, QStringLiteral(" "), collect));
    // A missing file counts as a complete walk with no visits, so the result is true. The one
    // entry still in the list is from the search for CLOCK.
    EXPECT_TRUE(forEachPicture(nullptr, true, QString(), collect));
    EXPECT_EQ(seen.size(), 1);

    int visits = 0;
    // The result is false because the visitor stopped the walk; one visit with two pictures stored
    // shows that it ended at once.
    EXPECT_FALSE(forEachPicture(m_file, true, QString(), [&visits](qint32, const QVariant&) {
        ++visits;
        return false;
    }));
    EXPECT_EQ(visits, 1);
    EXPECT_TRUE(noErrorShown());
}

TEST(PictureFileBlobs, BlobRoutinesCopyWholeValuesAndSkipEmptyOnes)
{
    TestSupport::TempFolder folder;
    TestSupport::MessageRecorder messages;
    Libraries libraries;
    // Such a file belongs to no library, so the test owns it. Having no name, it has no database
    // to work on: Add gives 0, not the -1 of a refused picture, and listing gives null.
    std::unique_ptr<File> blobs(libraries.CreateFile());
    ASSERT_TRUE(blobs);
    EXPECT_TRUE(blobs->Filename().isEmpty());
    EXPECT_EQ(blobs->Add(QStringLiteral("/nowhere/x.png")), 0);
    EXPECT_EQ(blobs->ListPictures(), nullptr);

    // The explicit length carries the array past the zero byte after PNG, where a length measured
    // from the string would stop. The 16 bytes are the 15 written ones and the terminating zero of
    // the literal.
    const QByteArray bytes("\x89PNG\0\x01\x02 binary\xff", 16);
    KvADO::Fields row;
    KvADO::Field* source = row.Add(QStringLiteral("source"), bytes);
    KvADO::Field* copy = row.Add(QStringLiteral("copy"));
    KvADO::Field* empty = row.Add(QStringLiteral("empty"), QByteArray());
    KvADO::Field* null = row.Add(QStringLiteral("null"), QVariant());

    blobs->BlobToBlob(source, copy);
    EXPECT_EQ(copy->Value().toByteArray(), bytes);

    const QString written = folder.file(QStringLiteral("blob.bin"));
    // The target comes first here and second in the other two routines.
    blobs->BlobToFile(written, source);
    EXPECT_EQ(bytesOf(written), bytes);
    KvADO::Field* loaded = row.Add(QStringLiteral("loaded"));
    blobs->FileToBlob(written, loaded);
    EXPECT_EQ(loaded->Value().toByteArray(), bytes);

    // An empty value and a null one are both skipped without an error, so no file of zero length
    // appears.
    blobs->BlobToFile(folder.file(QStringLiteral("empty.bin")), empty);
    blobs->BlobToFile(folder.file(QStringLiteral("null.bin")), null);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("empty.bin"))));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("null.bin"))));
    EXPECT_TRUE(messages.messages().isEmpty());

    // A file that cannot be read leaves the field as it was and reports the failure.
    blobs->FileToBlob(folder.file(QStringLiteral("missing.bin")), loaded);
    // The field still holds the bytes loaded before, so a failed read does not clear it. Exactly
    // one message is shown, and it names the routine that failed.
    EXPECT_EQ(loaded->Value().toByteArray(), bytes);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.contains(QLatin1String("File.FileToBlob()")));
}

} // namespace

#pragma pop_macro("EOF")
