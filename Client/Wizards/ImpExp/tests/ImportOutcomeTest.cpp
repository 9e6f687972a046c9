/*
 * Runs recipe imports over a folder filled by the test and checks what the user is told when a
 * file or a recipe cannot be read or stored. The tests that import put files in m_folder, call
 * Import with a format and compare its return value, Result, FailedFile and Error with the entries
 * in the shared ImpExp::state().RecipeTally. Import counts afresh each time, so numbers expected
 * after a second import are those of that import alone. The two tests of the summary fill the same
 * tally by hand, and the test of ImportText::decode needs no fixture.
 */
#include "Application.h"
#include "Database.h"
#include "Helper.h"
#include "ImportFile.h"
#include "ImportFixture.h"
#include "ImportReport.h"
#include "ImportText.h"
#include "Namespace.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <sqlite3.h>

namespace {

using ImpExp::ImportReport;

// The import with the shipped texts, so that what it tells reads as the user reads it.
class ImportOutcomeTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // PANTRIO_PROGRAM_DIR has to name the folder that holds PantrioUS.dll. When it is not set
        // the value is empty and the path becomes "/PantrioUS.dll".
        const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
        m_texts.setDLLName(program + QStringLiteral("/PantrioUS.dll"));
        // The state gets a pointer to the member, not a copy, so the texts can be used through it
        // only while this fixture object lives.
        ImpExp::state().Language = &m_texts;
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        TestSupport::writeFile(m_folder.filePath(name), bytes);
    }

    // The tally's problems as "reason|title|file name".
    static QStringList problems(const QList<ImpExp::ImportState::Problem>& list)
    {
        QStringList lines;
        // The part after the last slash is kept, so the changing path of the test folder drops
        // out: a problem of a whole file, which has no title, reads as "reason||notes.mmf". Title
        // and path are put in by one call of arg, so a percent sign in a title is not taken for a
        // place marker.
        for (const ImpExp::ImportState::Problem& problem : list)
            lines.append(QStringLiteral("%1|%2|%3")
                             .arg(problem.reason)
                             .arg(problem.title, problem.path.section(QLatin1Char('/'), -1)));
        return lines;
    }

    // The trigger must be made on the connection the application itself uses, because SQLite shows
    // a TEMP trigger only to the connection that created it. It stays in force until that
    // connection closes, so a second call adds to the first. A failed ASSERT leaves this helper,
    // not the test that called it.
    void refuseInserts(const char* trigger)
    {
        sqlite3* handle = m_session.application().Session()->Database()->Connection()->handle();
        ASSERT_EQ(sqlite3_exec(handle, trigger, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    Resource::Helper m_texts;
};

// The elements are opened and never closed: a depth of 2 gives "<mx2><a><a>". A reader therefore
// meets the depth before it can meet the missing end tags.
QByteArray nested(int depth)
{
    QByteArray document = "<mx2>";
    for (int level = 0; level < depth; ++level)
        document += "<a>";
    return document;
}

// A file of which nothing can be read fails the import; Error names the file and says why.
TEST_F(ImportOutcomeTest, FilesOfWhichNothingCanBeReadFailTheImportAndSayWhy)
{
    // The reasons tell two kinds of failure apart: a well-formed document or plain text without a
    // recipe is NoRecipeFound, while text that is no document, or one cut off inside a tag, is
    // NotADocument. The result code is the same for these rows, so only the reason separates them.
    const struct
    {
        const char* name;
        QByteArray bytes;
        qint32 format;
        qint32 result;
        ImportReport::Reason reason;
    } cases[] = {
        {"notes.mmf", "Just a shopping list:\r\nmilk, eggs\r\n", ImpExp::twImportFileMealMeaster,
         ImpExp::twReaderNothingRead, ImportReport::NoRecipeFound},
        {"notes.mx2", "<mx2><Summ>no recipes</Summ></mx2>", ImpExp::twImportFileMasterCook5x,
         ImpExp::twReaderNothingRead, ImportReport::NoRecipeFound},
        {"cut.mx2", "<mx2><RcpE name=\"Half", ImpExp::twImportFileMasterCook5x,
         ImpExp::twReaderNothingRead, ImportReport::NotADocument},
        {"deep.mx2", nested(100000), ImpExp::twImportFileMasterCook5x, ImpExp::twReaderNothingRead,
         ImportReport::DocumentTooDeep},
        {"text.mx2", "Chili\r\n2 cans beans\r\n", ImpExp::twImportFileMasterCook5x,
         ImpExp::twReaderNothingRead, ImportReport::NotADocument},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // The import works on the whole folder, so the file of the previous row has to go or it
        // would add a failure of its own. removeRecursively deletes the folder too, which is why
        // it is made again.
        QDir(m_folder.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_folder.path()));
        write(QString::fromLatin1(item.name), item.bytes);
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(m_import->Import(item.format));
        EXPECT_LT(timer.elapsed(), 5000); // a nested file stops at the depth bound
        EXPECT_EQ(m_import->Result(), item.result);
        EXPECT_EQ(m_import->FailedFile(), m_folder.filePath(QString::fromLatin1(item.name)));
        const ImpExp::ImportState::Tally& tally = ImpExp::state().RecipeTally;
        // Exactly one failure is allowed, with an empty title because it concerns the file. The
        // ASSERT also guards the call of first() below, which needs a list that is not empty.
        ASSERT_EQ(problems(tally.failures),
                  QStringList{QStringLiteral("%1||%2").arg(item.reason).arg(item.name)});
        const QString why = ImportReport::text(tally.failures.first(), true);
        EXPECT_TRUE(why.contains(QDir::toNativeSeparators(m_import->FailedFile())))
            << why.toStdString();
        EXPECT_FALSE(why.startsWith(QLatin1Char('[')))
            << why.toStdString(); // a text of the language
        // Error is the result code, " - " and the same sentence the report makes with its second
        // argument true, which is the form that holds the full path.
        EXPECT_EQ(m_import->Error(), QString::number(item.result) + QStringLiteral(" - ") + why);
    }
}

// The bound on a file's size is checked before it is read: a larger file is refused at once.
TEST_F(ImportOutcomeTest, AFileAboveTheSizeBoundIsRefusedUnread)
{
    // One byte above MaxFileSize is the smallest size that must be refused, so this tests the edge
    // of the bound. The expected message names the bound as 64 MB, and that text has to change if
    // the constant does.
    QFile huge(m_folder.filePath(QStringLiteral("huge.mmf")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(ImpExp::ImportFile::MaxFileSize + 1)); // sparse: no disk used
    huge.close();
    addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
    EXPECT_FALSE(m_import->Import(ImpExp::twImportFileMealMeaster));
    // The result stays that of the refused file even though two-recipes.mmf is read without
    // trouble: one bad file decides the outcome of the import but does not stop it.
    EXPECT_EQ(m_import->Result(), ImpExp::twReaderFileTooLarge);
    EXPECT_TRUE(m_import->Error().contains(QStringLiteral("64 MB")))
        << m_import->Error().toStdString();
    // The other file of the folder is read all the same.
    EXPECT_EQ(ImpExp::state().RecipeTally.stored, 2);
}

// Nothing read where a file was expected fails the import: an empty file, a folder named like
// a file; the first is named, each is told, and the other files are read all the same.
TEST_F(ImportOutcomeTest, EmptyFilesAndFoldersNamedLikeFilesFailTheImport)
{
    const struct
    {
        bool folder;
        qint32 result;
        ImportReport::Reason reason;
    } cases[] = {
        {true, ImpExp::twReaderFileMissing, ImportReport::FolderSkipped},
        {false, ImpExp::twReaderEmptyText, ImportReport::FileEmpty},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.folder ? "folder" : "empty file");
        QDir(m_folder.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_folder.path()));
        // A folder called kept.mmf matches the name of a recipe file without being one, and it is
        // told as FolderSkipped rather than passed over in silence.
        if (item.folder)
            ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("kept.mmf")));
        else
            write(QStringLiteral("kept.mmf"), QByteArray());
        addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
        EXPECT_FALSE(m_import->Import(ImpExp::twImportFileMealMeaster));
        EXPECT_EQ(m_import->Result(), item.result);
        EXPECT_EQ(m_import->FailedFile(), m_folder.filePath(QStringLiteral("kept.mmf")));
        const ImpExp::ImportState::Tally& tally = ImpExp::state().RecipeTally;
        EXPECT_EQ(problems(tally.failures),
                  QStringList{QStringLiteral("%1||kept.mmf").arg(item.reason)});
        EXPECT_EQ(m_import->Error(), QString::number(item.result) + QStringLiteral(" - ") +
                                         ImportReport::text(tally.failures.first(), true));
        // Two in both rounds, not two and then four: the count belongs to the latest import, and
        // the recipes stored in the first round do not keep those of the second from being stored.
        EXPECT_EQ(tally.stored, 2);
    }
}

// Recipes that cannot be stored are told by title and reason; the file's others are stored, and
// the import fails only when none of a file's recipes could be.
TEST_F(ImportOutcomeTest, RecipesThatFailAreToldByTitleAndAFileOfNoneStoredFails)
{
    addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
    // The condition looks at the notes of one ingredient line, so a single refused line is enough
    // to make the whole recipe, Walnut Butter Cookies, count as not stored, while the file's other
    // recipe goes through.
    refuseInserts("CREATE TEMP TRIGGER refuse_walnuts BEFORE INSERT ON recipes_items "
                  "WHEN NEW.notes = 'coarsely chopped' BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    // This is a reference into the shared state, so after the second import below the same name
    // shows the new counts.
    const ImpExp::ImportState::Tally& tally = ImpExp::state().RecipeTally;
    EXPECT_EQ(tally.stored, 1);
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(problems(tally.failures),
              QStringList{QStringLiteral("%1|Walnut Butter Cookies|two-recipes.mmf")
                              .arg(ImportReport::RecipeNotStored)});
    EXPECT_TRUE(m_import->Error().isEmpty());

    // This trigger has no condition and stands beside the first, so now both recipes fail and the
    // file has nothing stored.
    refuseInserts("CREATE TEMP TRIGGER refuse_all BEFORE INSERT ON recipes_items "
                  "BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(m_import->Import(ImpExp::twImportFileMealMeaster));
    EXPECT_EQ(tally.failed, 2);
    // The file's own entry comes after those of its recipes, so it is the last one. It has no
    // title, which tells it from a recipe's entry.
    EXPECT_EQ(problems(tally.failures).last(),
              QStringLiteral("%1||two-recipes.mmf").arg(ImportReport::NoneStored));
    EXPECT_TRUE(m_import->Error().contains(QStringLiteral("None of the 2 recipes")))
        << m_import->Error().toStdString();
}

TEST_F(ImportOutcomeTest, TheSummaryListsAHandfulOfProblemsAndLeavesTheRestToTheLog)
{
    ImpExp::ImportState::Tally& tally = ImpExp::state().RecipeTally;
    tally.stored = 3;
    tally.skipped = 1;
    // Only stored and skipped are set by hand above; recipeFailed both lists the problem and
    // raises the failed count, which is how the summary arrives at 6.
    for (int number = 1; number <= 6; ++number)
        ImportReport::recipeFailed(QStringLiteral("/in/soups.mmf"),
                                   QStringLiteral("Soup %1").arg(number),
                                   ImportReport::RecipeNotStored, {QStringLiteral("-10")});
    // The argument bounds the problems listed. Six failures with a bound of 4 give one line of
    // counts, four of problems and one for the 6 - 4 = 2 left over, so 6 lines. The total is 3 + 1
    // + 6 = 10.
    const QStringList lines = ImportReport::summary(4).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), "3 recipes were stored, 1 was skipped as a recipe you already have "
                             "and 6 could not be stored. In all 10 recipes were read.");
    EXPECT_EQ(lines.at(1), "The recipe \"Soup 1\" in soups.mmf could not be stored (error -10).");
    EXPECT_EQ(lines.last(), "2 more are listed in the log.");
}

// One recipe is "a recipe", never "1 recipes".
TEST_F(ImportOutcomeTest, TheTallySaysOneRecipeInTheSingular)
{
    // Each count chooses its own wording, and zero takes the plural. In the row 1, 1 both parts
    // are singular, yet the total of 2 is plural.
    const struct
    {
        qint32 stored, skipped;
        const char* said;
    } cases[] = {
        {1, 0,
         "1 recipe was stored, 0 were skipped as recipes you already have and 0 could not "
         "be stored. In all 1 recipe was read."},
        {1, 1,
         "1 recipe was stored, 1 was skipped as a recipe you already have and 0 could not "
         "be stored. In all 2 recipes were read."},
        {0, 1,
         "0 recipes were stored, 1 was skipped as a recipe you already have and 0 could not "
         "be stored. In all 1 recipe was read."},
        {2, 2,
         "2 recipes were stored, 2 were skipped as recipes you already have and 0 could not "
         "be stored. In all 4 recipes were read."},
    };
    for (const auto& row : cases) {
        ImpExp::ImportState::Tally& tally = ImpExp::state().RecipeTally;
        // A fresh Tally also clears the failed count and the lists, so nothing from the row before
        // reaches the sentence.
        tally = ImpExp::ImportState::Tally();
        tally.stored = row.stored;
        tally.skipped = row.skipped;
        EXPECT_EQ(ImportReport::summary(4), QLatin1String(row.said));
    }
}

TEST(ImportTextBoundsTest, LongLinesAreCutAndUtf16WithAByteOrderMarkIsRead)
{
    const QByteArray longLine(ImpExp::ImportText::MaxLineLength + 10, 'x');
    // Lines ten characters over the bound give a cut of 1, because lines are counted and not the
    // characters lost. A lone "\n" comes out as "\r\n", and a last line without a break gets one.
    // The UTF-16 rows hold zero bytes, so their length of 8 must be given: two for the mark and
    // two for each of three characters.
    const struct
    {
        QByteArray bytes;
        QString text;
        qsizetype cut;
    } cases[] = {
        {longLine + "\r\nend", QString(ImpExp::ImportText::MaxLineLength, u'x') + "\r\nend\r\n", 1},
        {"a\n" + longLine, "a\r\n" + QString(ImpExp::ImportText::MaxLineLength, u'x') + "\r\n", 1},
        {QByteArray("\xFF\xFE"
                    "T\0\xE9\0\n\0",
                    8),
         QStringLiteral("T\u00e9\r\n"), 0},
        {QByteArray("\xFE\xFF"
                    "\0T\0\xE9\0\n",
                    8),
         QStringLiteral("T\u00e9\r\n"), 0},
    };
    for (const auto& item : cases) {
        // Starting from -1 shows that decode sets the count itself, also when nothing was cut and
        // the answer is 0.
        qsizetype cut = -1;
        EXPECT_EQ(ImpExp::ImportText::decode(item.bytes, &cut), item.text)
            << item.bytes.left(16).toHex().toStdString();
        EXPECT_EQ(cut, item.cut);
    }
}

// A recipe file written as UTF-16 reads as its UTF-8 copy does; a line too long is cut.
TEST_F(ImportOutcomeTest, Utf16FilesAreReadAndCutLinesAreReported)
{
    const QString text =
        ImpExp::ImportText::decodeBytes(fixtureBytes("mealmaster/two-recipes.mmf"));
    QStringEncoder little(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QStringEncoder big(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    write(QStringLiteral("little.mmf"), little.encode(text));
    // Only this file gets the extra line of 70000 characters, so the single notice expected at the
    // end must name big.mmf. A cut line is a notice and no failure, and Import still returns true.
    write(QStringLiteral("big.mmf"), big.encode(text + "\r\n" + QString(70000, u'y') + "\r\n"));
    EXPECT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Tomato Soup'")), 2);
    EXPECT_EQ(linesOf(QStringLiteral("Walnut Butter Cookies")).size(), 12);
    EXPECT_EQ(problems(ImpExp::state().RecipeTally.notices),
              QStringList{QStringLiteral("%1||big.mmf").arg(ImportReport::LinesCut)});
}

} // namespace
