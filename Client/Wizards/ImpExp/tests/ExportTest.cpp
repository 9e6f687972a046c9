/*
 * Checks the export half of the recipe import and export library, from the SQL condition that
 * picks the rows to the files on disk. Two plain tests call the static helpers for selection and
 * file names directly. The others use a fixture that imports sample recipes, runs an export into a
 * temporary folder, and then parses the file or imports it into a second, fresh database and
 * compares the recipes by name. Selection values and the folder live in settings shared by the
 * whole library, so tests that set them directly or switch folders depend on the order of those
 * steps. The second database may be opened only once the export is written.
 */
#include "Component.h"
#include "DataExport.h"
#include "ExportEnums.h"
#include "ExportPath.h"
#include "ExportSelection.h"
#include "ImportFixture.h"
#include "PackageImport.h"
#include "Results.h"
#include "Search.h"
#include "twEnums.h"

#include <QBuffer>
#include <QDate>
#include <QDomDocument>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

using ImpExp::ExportPath;
using ImpExp::ExportSelection;

// One row of the table below: the three values go into the shared state as they are, and condition
// is the SQL text expected back. An empty pair of braces gives an invalid QVariant, which stands
// for a value never set. condition is read as Latin-1, so keep it to plain characters.
struct SelectionCase
{
    qint32 type;
    QVariant from;
    QVariant to;
    const char* condition;
};

// Values that select nothing usable must give "id = 0", not an empty condition, because the empty
// condition is what twTypeAll yields and so means all rows. A new criteria type needs its row
// here, and the unknown type 42 shows that a number without a meaning falls back to "id = 0" too.
TEST(ExportSelectionTest, EachCriteriaTypeSelectsItsIds)
{
    // Text is cut down to its leading number, so "12abc" gives 12, "abc" gives 0 and SQL after a
    // number is dropped. A number range is spelled out, 5 to 7 becoming IN (5,6,7); a reversed or
    // open range keeps its first value only, and a range of a billion ids is refused with "id =
    // 0". Dates are written month first between # signs.
    const QList<SelectionCase> cases{
        {ImpExp::twTypeID, 12, {}, "id = 12"},
        {ImpExp::twTypeID, QStringLiteral("12abc"), {}, "id = 12"},
        {ImpExp::twTypeID, QStringLiteral("abc"), {}, "id = 0"},
        {ImpExp::twTypeID, QStringLiteral("1; DROP TABLE recipes"), {}, "id = 1"},
        {ImpExp::twTypeNumberRange, 5, 7, "id IN (5,6,7)"},
        {ImpExp::twTypeNumberRange, 7, 5, "id = 7"},
        {ImpExp::twTypeNumberRange, 5, {}, "id = 5"},
        {ImpExp::twTypeNumberRange, 1, 1000000000, "id = 0"},
        {ImpExp::twTypeDateRange, QDate(2026, 3, 1), QDate(2026, 3, 31),
         "create_date >= #03/01/2026# AND create_date <= #03/31/2026#"},
        {ImpExp::twTypeDateRange, QDate(2026, 3, 1), QStringLiteral("soon"),
         "create_date = #03/01/2026#"},
        {ImpExp::twTypeDateRange, QStringLiteral("never"), {}, "id = 0"},
        {ImpExp::twTypeAll, {}, {}, ""},
        {ImpExp::twTypeArray, QVariantList{3, QStringLiteral("4"), 9}, {}, "id IN (3,4,9)"},
        {ImpExp::twTypeArray, QVariantList{}, {}, "id = 0"},
        {ImpExp::twTypeArrayCSV, QStringLiteral("3,4,x' OR 1=1"), {}, "id IN (3,4,0)"},
        {ImpExp::twTypeArrayCSV, QString(), {}, "id = 0"},
        {ImpExp::twTypeNone, 4, {}, "id = 0"},
        {42, 4, {}, "id = 0"},
    };
    for (const SelectionCase& test : cases) {
        ImpExp::state().CriteriaType = test.type;
        ImpExp::state().CriteriaFrom = test.from;
        ImpExp::state().CriteriaTo = test.to;
        // fromState takes the column names from the caller and the rest from the shared state, so
        // the three assignments have to come first.
        const ExportSelection selection =
            ExportSelection::fromState(QStringLiteral("id"), QStringLiteral("create_date"));
        EXPECT_EQ(selection.condition, QString::fromLatin1(test.condition))
            << "type " << test.type << " from " << test.from.toString().toStdString();
        // Only a date range that was understood brings an order of its own. For March 2026 the
        // condition is not "id = 0", so orderBy must be filled; for the start "never" the
        // condition falls back to "id = 0" and orderBy must be empty, as for the other types.
        EXPECT_EQ(selection.orderBy.isEmpty(),
                  test.type != ImpExp::twTypeDateRange || selection.condition == "id = 0");
    }
    // The state outlives the test, so it is put back to its defaults here. The checks in the loop
    // are EXPECTs, which do not leave the test, so a failing case still reaches this line.
    ImpExp::state() = ImpExp::ImportState();
}

// Covers the way from a recipe name to a file: cleaning, adding the extension, completing folder
// and name together, shortening to what a file system takes, and numbering a name that is already
// there.
TEST(ExportPathTest, NamesAreCleanedAndStayInTheirFolder)
{
    // Separators and reserved characters are removed, not replaced, which is why "1/2" becomes
    // "12" and "../../etc/passwd" becomes one harmless-looking name, "....etcpasswd", with no
    // folder in it. A name left with nothing but dots and blanks comes back empty, so the caller
    // must supply another. A carriage return and a line feed each become a blank, hence the two
    // blanks before "day".
    const QList<std::pair<QString, QString>> names{
        {QStringLiteral("Soup: 1/2 [hot]?"), QStringLiteral("Soup 12 hot")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("....etcpasswd")},
        {QStringLiteral(".."), QString()},
        {QStringLiteral(" . "), QString()},
        {QStringLiteral("C:\\Windows\\x"), QStringLiteral("CWindowsx")},
        {QStringLiteral("a*b<c>d|e\"f"), QStringLiteral("abcdef")},
        // Line breaks and tabs become blanks; control and format characters go.
        {QStringLiteral("Soup\nof\tthe\r\nday"), QStringLiteral("Soup of the  day")},
        {QStringLiteral("Soup\x01\x1b") + QChar(0xFEFF) + QChar(0xFFFF) + QStringLiteral("!"),
         QStringLiteral("Soup!")},
        {QStringLiteral("Crème brûlée 🍮"), QStringLiteral("Crème brûlée 🍮")},
    };
    for (const auto& [name, cleaned] : names)
        EXPECT_EQ(ExportPath::cleanFileName(name), cleaned);

    // extension returns only what is still to be appended: an empty string when the name already
    // ends in the target's extension, compared without regard to case. So "a.sfx" gets nothing
    // although the extension is written ".SFX", and appending the result never doubles it.
    EXPECT_EQ(ExportPath::extension(ImpExp::twExportFileSFX, QStringLiteral("a.sfx")), QString());
    EXPECT_EQ(ExportPath::extension(ImpExp::twExportFileSFX, QStringLiteral("a")),
              QStringLiteral(".SFX"));
    EXPECT_EQ(ExportPath::extension(ImpExp::twExportFileExcel, QStringLiteral("a")),
              QStringLiteral(".xlsx"));
    EXPECT_EQ(ExportPath::extension(ImpExp::twExportFileExcel, QStringLiteral("a.XLSX")),
              QString());
    EXPECT_EQ(ExportPath::extension(ImpExp::twExportFileTextMSDOS, QStringLiteral("a")),
              QStringLiteral(".TXT"));
    EXPECT_EQ(ExportPath::extension(ImpExp::twExportFileOutlookTask, QStringLiteral("a")),
              QStringLiteral(".ics"));

    // prepare changes both arguments in place. The folder gets its closing slash, and the name is
    // cleaned before the extension is added: "../up" loses its slash, becomes "..up" and then
    // "..up.XML", so it cannot climb out of the folder.
    QString folder = QStringLiteral("/tmp/out");
    QString name = QStringLiteral("../up");
    ExportPath::prepare(ImpExp::twExportFileXML, folder, name);
    EXPECT_EQ(folder, QStringLiteral("/tmp/out/"));
    EXPECT_EQ(name, QStringLiteral("..up.XML"));
    // An empty name is replaced by "Export" and fourteen digits before the extension is added. The
    // digits are not known beforehand, so the pattern checks only the shape of the name.
    name.clear();
    ExportPath::prepare(ImpExp::twExportFileXML, folder, name);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Export\\d{14}\\.XML$")).match(name).hasMatch())
        << name.toStdString();

    // Shortened to 255 bytes on whole characters: a letter keeps its accent.
    const QString accented = QStringLiteral("e\u0301");
    // The accented letter is two code points and three bytes in UTF-8, so the name has 84 + 60 * 3
    // = 264 bytes. With four bytes kept for ".HTM", 251 remain: 84 and 55 accented letters make
    // 249, and the two bytes left would hold a bare "e" but not its accent. The figure 84 thus
    // makes a cut between letter and accent show up.
    const QString fitted =
        ExportPath::fittedName(QString(84, u'a') + accented.repeated(60), QStringLiteral(".HTM"));
    // The 4 is the length of ".HTM", which fittedName counts against the limit but does not
    // append.
    EXPECT_LE(fitted.toUtf8().size() + 4, 255);
    EXPECT_TRUE(fitted.endsWith(accented)) << fitted.toStdString();
    EXPECT_EQ(ExportPath::fittedName(QStringLiteral("Soup"), QStringLiteral(".HTM")),
              QStringLiteral("Soup"));

    // Writing the same name twice must not replace the first file: the second goes to "Soup
    // (2).HTM", the number standing before the extension.
    QTemporaryDir target;
    ASSERT_TRUE(ExportPath::writeTextFile(ImpExp::twExportFileWebPage, target.path(),
                                          QStringLiteral("Soup"), QStringLiteral("one"), true));
    ASSERT_TRUE(ExportPath::writeTextFile(ImpExp::twExportFileWebPage, target.path(),
                                          QStringLiteral("Soup"), QStringLiteral("two"), true));
    EXPECT_TRUE(QFile::exists(target.filePath(QStringLiteral("Soup.HTM"))));
    EXPECT_TRUE(QFile::exists(target.filePath(QStringLiteral("Soup (2).HTM"))));
}

// Recipes imported from a Meal-Master file, exported and read back into a fresh database.
class ExportTest : public ImportFixture
{
protected:
    // Leaves each test with the two recipes in the first database and an exporter set to write all
    // of them to m_out as "Recipes". A failed ASSERT here keeps the test body from running, but
    // TearDown still runs, so it has to cope with an m_export that was never made.
    void SetUp() override
    {
        ImportFixture::SetUp();
        addFile(QStringLiteral("mealmaster/two-recipes.mmf"));
        ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
        // The source file is removed because a test may import from m_folder again in the same
        // format, and would then take these recipes a second time.
        QFile::remove(m_folder.filePath(QStringLiteral("two-recipes.mmf")));
        m_export = std::make_unique<ImpExp::DataExport>();
        m_export->setApplication(&m_session.application());
        m_export->setFolder(m_out.path());
        m_export->setFileName(QStringLiteral("Recipes"));
        m_export->setCriteriaType(ImpExp::twTypeAll);
        m_export->setCriteria(ImpExp::twCriteriaRecipeIngredients |
                              ImpExp::twCriteriaRecipeCategories);
    }

    // The exporter goes first, while the session whose application it was given still exists.
    // m_fresh goes last, since after importIntoFreshDatabase the inherited m_import works with the
    // application of m_fresh and not with that of m_session.
    void TearDown() override
    {
        m_export.reset();
        ImportFixture::TearDown();
        m_fresh.reset();
    }

    // Every recipe with its category and lines, by name only: ids differ between databases.
    static QStringList recipesByName()
    {
        // The LEFT JOINs keep lines that lack a unit, an ingredient or a preparation, and give a
        // recipe without lines one row of its own. Ordering by name and counter makes two
        // databases comparable, whatever ids they gave out.
        QStringList rows;
        ImpExp::ImportDatabase::forEachRow(
            QStringLiteral(
                "SELECT r.name AS recipe, c.name AS category, r.yield AS yield, i.qty AS qty, "
                "u.name AS unit, g.name AS ingredient, i.header AS header, p.name AS prep, "
                "i.notes AS notes FROM recipes r LEFT JOIN categories c ON c.id = r.category_id "
                "LEFT JOIN recipes_items i ON i.recipe_id = r.id "
                "LEFT JOIN units u ON u.id = i.unit_id "
                "LEFT JOIN ingredients g ON g.id = i.ing_id "
                "LEFT JOIN preparation p ON p.id = i.prep_id "
                "WHERE r.deleted_yn = 0 ORDER BY r.name, i.counter"),
            {}, [&rows](const KvADO::Fields& row) {
                // The recipe's name has to stay the first column: callers drop the filler recipes
                // by testing whether a row starts with "Fresh ".
                QStringList columns;
                for (const char* column : {"recipe", "category", "yield", "qty", "unit",
                                           "ingredient", "header", "prep", "notes"})
                    columns.append(ImpExp::ImportDatabase::text(row, QString::fromLatin1(column)));
                rows.append(columns.join(QLatin1Char('|')));
            });
        return rows;
    }

    // Switches the library to a fresh copy of the shipped database and imports the packages
    // of the export folder into it.
    bool importIntoFreshDatabase(qint32 format = ImpExp::twImportFileSFX)
    {
        // From here on the database helpers read the new database, so a test must collect what it
        // wants to compare before it calls this method.
        m_fresh = std::make_unique<SessionFixture>();
        EXPECT_TRUE(m_fresh->logon());
        m_import->setApplication(&m_fresh->application());
        // Rows of its own, so that every row the package brings gets another id here.
        for (const char* table : {"categories", "ingredients", "preparation", "units", "recipes"}) {
            // The filler rows are made for packages only; for another format the loop condition is
            // false at once. With three rows in each of these tables, a row that kept its old id
            // would meet a filler or a wrong row, so the comparison by name fails if a reference
            // is not translated.
            for (int row = 0; row < 3 && format == ImpExp::twImportFileSFX; ++row)
                EXPECT_TRUE(ImpExp::ImportDatabase::execute(
                    QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(QLatin1String(table)),
                    {QStringLiteral("Fresh %1 %2").arg(QLatin1String(table)).arg(row)}));
        }
        // The order matters: both caches are renewed after the switch and after the filler rows
        // are in, so that names and ids taken from the first database are not used for the second.
        m_import->setFolder(m_out.path());
        ImpExp::ImportCaches::load();
        ImpExp::LookupMatcher::reset();
        return m_import->Import(format);
    }

    // Holds what the exports write and, for the way back, serves as the folder to import from. It
    // is removed with the fixture.
    QTemporaryDir m_out;
    // Made once the export is written: a session changes the settings the first one reads.
    std::unique_ptr<SessionFixture> m_fresh;
    std::unique_ptr<ImpExp::DataExport> m_export;
};

// The main round trip. The package is checked as a document first, then through what the import
// makes of it, and a second import of the same package shows that known lookup rows are reused.
TEST_F(ExportTest, PackageRoundTripKeepsRecipesIngredientsUnitsAndCategories)
{
    const QStringList exported = recipesByName();
    ASSERT_FALSE(exported.isEmpty());
    QStringList names;
    // The lambda refers to a local list while the connection lasts as long as m_export, which
    // outlives the test body. That holds because no export runs after the body has ended.
    QObject::connect(m_export.get(), &ImpExp::DataExport::WorkItem,
                     [&names](qint32, const QString& name, bool*) { names.append(name); });
    QSignalSpy ends(m_export.get(), &ImpExp::DataExport::ExportEnd);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes | ImpExp::twDataIngredients,
                                 ImpExp::twExportFileSFX))
        << m_export->Error().toStdString();
    EXPECT_EQ(m_export->Error(), QString());
    EXPECT_EQ(m_export->FileName(), QStringLiteral("Recipes.SFX"));
    ASSERT_EQ(ends.size(), 1);
    EXPECT_TRUE(ends.first().first().toBool());
    // Each ingredient once: those the recipes wrote are not announced again.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
    // Every row once in the package, the lookup rows among them.
    QFile written(m_out.filePath(QStringLiteral("Recipes.SFX")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QDomDocument package;
    ASSERT_TRUE(package.setContent(&written));
    QStringList rows;
    // Three levels are walked: the groups below the root, their sections, and the rows in each
    // section. A row is noted by table and id, such as "recipes.5", since ids are unique only
    // within a table. If the set is as large as the list, no row was written twice, not even once
    // in each group.
    for (QDomElement group = package.documentElement().firstChildElement(); !group.isNull();
         group = group.nextSiblingElement())
        for (QDomElement section = group.firstChildElement(); !section.isNull();
             section = section.nextSiblingElement())
            for (QDomElement row = section.firstChildElement(); !row.isNull();
                 row = row.nextSiblingElement())
                rows.append(row.tagName() + QLatin1Char('.') + row.attribute(QStringLiteral("id")));
    EXPECT_EQ(rows.size(), QSet<QString>(rows.begin(), rows.end()).size());
    // count hands back the first value of its query, so it serves here to fetch an id.
    EXPECT_TRUE(rows.contains(QStringLiteral("recipes.") +
                              QString::number(count(QStringLiteral(
                                  "SELECT id FROM recipes WHERE name = 'Tomato Soup'")))));
    // The rows recipes refer to have a group of their own, beside MyData with the chosen data.
    EXPECT_FALSE(
        package.documentElement().firstChildElement(QStringLiteral("StandardData")).isNull());

    ASSERT_TRUE(importIntoFreshDatabase());
    QStringList imported = recipesByName();
    // Takes out the three filler recipes, which have no counterpart in the first database.
    imported.removeIf([](const QString& row) { return row.startsWith(QLatin1String("Fresh ")); });
    EXPECT_EQ(imported, exported);
    // Found by name, not added again: a second import files duplicates instead.
    const qint32 ingredients = count(QStringLiteral("SELECT COUNT(*) FROM ingredients"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileSFX));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ingredients")), ingredients);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = ?"),
                    {QStringLiteral("Tomato Soup")}),
              2);
    // Counting the recipes would not notice a second copy without lines. Counting the different
    // recipe ids among the lines gives 2 only if both copies have lines of their own.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT recipe_id) FROM recipes_items i "
                                   "JOIN recipes r ON r.id = i.recipe_id WHERE r.name = ?"),
                    {QStringLiteral("Tomato Soup")}),
              2);
}

TEST_F(ExportTest, TextAndWebPageTargetsWriteTheSelectedRecipes)
{
    // A list with a single id is enough to select one recipe. The missing Walnut recipe below
    // proves that the selection reached the export.
    m_export->setCriteriaType(ImpExp::twTypeArrayCSV);
    m_export->setCriteriaFrom(QString::number(
        count(QStringLiteral("SELECT id FROM recipes WHERE name = 'Tomato Soup'"))));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileTextCommon));
    QFile text(m_out.filePath(QStringLiteral("Recipes.CEF")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray bytes = text.readAll();
    // Marked as UTF-8, so that the import does not take it for Windows-1252.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Drops the three bytes of the UTF-8 mark, so that the text starts with the format's first
    // line. Lines end in carriage return and line feed.
    const QString written = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(
        written.startsWith(QStringLiteral("@@@@@ Recipe Exchange Format 1\r\nName: Tomato Soup")));
    EXPECT_FALSE(written.contains(QStringLiteral("Walnut")));

    // The same exporter goes on with changed settings. CriteriaFrom still holds the id, but
    // twTypeAll does not look at it. This target writes a page for each recipe and names it after
    // the recipe, not after the FileName set in SetUp.
    m_export->setCriteriaType(ImpExp::twTypeAll);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileWebPage));
    EXPECT_TRUE(QFile::exists(m_out.filePath(QStringLiteral("Tomato Soup.HTM"))));
    EXPECT_TRUE(QFile::exists(m_out.filePath(QStringLiteral("Walnut Butter Cookies.HTM"))));

    // Two recipes of one name get a page each, named when the run ends, with no hidden file left.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("UPDATE recipes SET name = ? WHERE name = ?"),
        {QStringLiteral("Tomato Soup"), QStringLiteral("Walnut Butter Cookies")}));
    // A folder of its own, because the pages of the previous run would otherwise be in the listing
    // and would already occupy the name "Tomato Soup.HTM". mkpath with "." creates the folder the
    // QDir itself points to.
    const QDir again(m_out.filePath(QStringLiteral("again")));
    ASSERT_TRUE(again.mkpath(QStringLiteral(".")));
    m_export->setFolder(again.path());
    QSignalSpy files(m_export.get(), &ImpExp::DataExport::WorkFile);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileWebPage));
    // Hidden files are asked for as well, so a working file left behind under a dot name would
    // make the list longer than two.
    QStringList pages = again.entryList(QDir::Files | QDir::Hidden);
    // The numbered page sorts first: after "Tomato Soup" it goes on with a blank, which comes
    // before the dot of the other name.
    pages.sort();
    EXPECT_EQ(pages, (QStringList{QStringLiteral("Tomato Soup (2).HTM"),
                                  QStringLiteral("Tomato Soup.HTM")}));
    EXPECT_EQ(files.size(), 2);
}

// What a recipe holds besides its lines, by name.
QStringList recipeDetails()
{
    // recipesByName covers the lines, this the rest. The id list in r.categories is wrapped in
    // commas before the LIKE, so that id 1 is found in "1,12" but not in "12" alone. The steps are
    // put in order by an inner query before GROUP_CONCAT joins them. Deleted and filler recipes
    // are left out.
    QStringList rows;
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT r.name AS name, r.serves AS serves, r.contrib_by AS author, "
                       "r.source AS source, r.notes AS notes, r.prep_time AS prep, "
                       "(SELECT name FROM cuisine WHERE id = r.cuisine_id) AS cuisine, "
                       "(SELECT GROUP_CONCAT(c.name, ',') FROM categories c WHERE "
                       "',' || r.categories || ',' LIKE '%,' || c.id || ',%') AS extra, "
                       "(SELECT GROUP_CONCAT(p.\"text\", '/') FROM (SELECT \"text\" FROM "
                       "recipes_procedures WHERE recipe_id = r.id ORDER BY counter) p) AS steps "
                       "FROM recipes r WHERE r.deleted_yn = 0 AND r.name NOT LIKE 'Fresh %' "
                       "ORDER BY r.name"),
        {}, [&rows](const KvADO::Fields& row) {
            QStringList columns;
            for (const char* column : {"name", "serves", "author", "source", "notes", "prep",
                                       "cuisine", "extra", "steps"})
                columns.append(ImpExp::ImportDatabase::text(row, QString::fromLatin1(column)));
            rows.append(columns.join(QLatin1Char('|')));
        });
    return rows;
}

// Collects recipes from three source files, so that the text format has to carry more kinds of
// detail than the two Meal-Master recipes hold, then compares lines and details separately.
TEST_F(ExportTest, ExchangeTextReadsBackAsItWasWritten)
{
    // The export's folder and the import's are one setting of the library.
    m_import->setFolder(m_folder.path());
    addFile(QStringLiteral("mealmaster/sections-unix.txt"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileMealMeaster));
    QFile::remove(m_folder.filePath(QStringLiteral("sections-unix.txt")));
    addFile(QStringLiteral("brindlecef/omelette.cef"));
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileTextCommon));
    // Both lists are taken now, since the library reads the other database after
    // importIntoFreshDatabase.
    const QStringList lines = recipesByName();
    const QStringList details = recipeDetails();
    // The two recipes from SetUp and those of the two files added here. Without this check, a
    // failed reading of the sources could leave two short lists that agree.
    ASSERT_EQ(details.size(), 4);

    // Has to be set again, as the import folder above replaced the one given in SetUp.
    m_export->setFolder(m_out.path());
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileTextCommon))
        << m_export->Error().toStdString();
    ASSERT_TRUE(importIntoFreshDatabase(ImpExp::twImportFileTextCommon));
    QStringList imported = recipesByName();
    imported.removeIf([](const QString& row) { return row.startsWith(QLatin1String("Fresh ")); });
    EXPECT_EQ(imported, lines);
    EXPECT_EQ(recipeDetails(), details);
}

// A failed run must be visible in three places: the result of Export, the Error text, which begins
// with a number and " - ", and the ExportEnd signal.
TEST_F(ExportTest, TargetsThatCannotBeWrittenReportAnError)
{
    QSignalSpy ends(m_export.get(), &ImpExp::DataExport::ExportEnd);
    // ExportPath knows an extension for this target, yet Export refuses it, so having an extension
    // does not mean that a target can be written.
    EXPECT_FALSE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileTextMSDOS));
    EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("5 - ")));
    // Setting a folder that does not exist is accepted; the failure comes only when the export
    // tries to write there.
    m_export->setFolder(m_out.filePath(QStringLiteral("missing/folder")));
    EXPECT_FALSE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileSFX));
    EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("75 - ")));
    // ExportEnd is sent for failed runs too, with false as its first argument, so whoever waits
    // for the end is not left waiting.
    ASSERT_EQ(ends.size(), 2);
    EXPECT_FALSE(ends.last().first().toBool());
    m_export->setFolder(m_out.path());
    // The exporter stays usable after the two failures, and a run that succeeds clears the Error
    // text of the last one.
    EXPECT_TRUE(m_export->Export(ImpExp::twDataTasks, ImpExp::twExportFileSFX));
    EXPECT_EQ(m_export->Error(), QString());
}

TEST_F(ExportTest, OptionsCancelAndDeletedRecipesDecideWhatIsWritten)
{
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("UPDATE recipes SET deleted_yn = 1 WHERE name = ?"),
        {QStringLiteral("Walnut Butter Cookies")}));
    // Reads the file anew at each call, so the call after the second export sees what that run
    // wrote over the first package.
    const auto written = [this]() {
        QFile file(m_out.filePath(QStringLiteral("Recipes.SFX")));
        QDomDocument package;
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && package.setContent(&file));
        return package.documentElement();
    };
    m_export->setCriteria(ImpExp::twCriteriaNone);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileSFX));
    const QDomElement data = written().firstChildElement(QStringLiteral("MyData"));
    // One recipe node for two stored recipes: the one marked as deleted is left out even though
    // twTypeAll is in force. With no criteria set, the ingredients are not added either.
    EXPECT_EQ(data.elementsByTagName(QStringLiteral("recipes")).size(), 1);
    EXPECT_TRUE(data.firstChildElement(QStringLiteral("MyIngredients")).isNull());

    // The receiver answers through the pointer: the signal is delivered directly, so the exporter
    // can read the flag as soon as the emit returns. Here the first item already cancels the run.
    QObject::connect(m_export.get(), &ImpExp::DataExport::WorkItem,
                     [](qint32, const QString&, bool* cancel) { *cancel = true; });
    // A cancelled run is no failure: Export still returns true and writes a well-formed file that
    // replaces the earlier package.
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileSFX));
    EXPECT_TRUE(written().firstChildElement().isNull()) << "only the root is left";
}

// The recipe list of target 150: the selected recipes only, each as its print row with its
// lines and steps in order; the other kinds and the rows recipes refer to have no place in it.
TEST_F(ExportTest, RecipeListHoldsThePrintRowsOfTheSelectedRecipes)
{
    // Collects the announced names in order, to be compared with the order of the nodes in the
    // file at the end.
    QStringList names;
    QObject::connect(m_export.get(), &ImpExp::DataExport::WorkItem,
                     [&names](qint32 kind, const QString& name, bool*) {
                         EXPECT_EQ(kind, ImpExp::twDataRecipes);
                         names.append(name);
                     });
    // Ingredients are asked for on purpose. They must be neither announced, which the lambda
    // checks by kind, nor written, which the empty search for "ingredients" checks below.
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes | ImpExp::twDataIngredients,
                                 ImpExp::twExportFileDramtide))
        << m_export->Error().toStdString();
    EXPECT_EQ(m_export->FileName(), QStringLiteral("Recipes.XML"));
    QFile file(m_out.filePath(QStringLiteral("Recipes.XML")));
    QDomDocument list;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly) && list.setContent(&file));
    const QDomElement root = list.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("root"));
    const QDomElement section = root.firstChildElement(QStringLiteral("MyData"))
                                    .firstChildElement(QStringLiteral("MyRecipes"));
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("StandardData")).isNull());
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("ingredients")).size(), 0);
    EXPECT_TRUE(section.nextSiblingElement().isNull());

    QStringList read;
    for (QDomElement recipe = section.firstChildElement(); !recipe.isNull();
         recipe = recipe.nextSiblingElement()) {
        EXPECT_EQ(recipe.tagName(), QStringLiteral("recipes"));
        const QString name = recipe.attribute(QStringLiteral("Name"));
        read.append(name);
        // Looking the id up by name works because the two recipes have different names.
        EXPECT_EQ(recipe.attribute(QStringLiteral("RecipeID")).toInt(),
                  count(QStringLiteral("SELECT id FROM recipes WHERE name = ?"), {name}));
        EXPECT_EQ(recipe.attribute(QStringLiteral("Category")),
                  ImpExp::ImportDatabase::scalar(
                      QStringLiteral("SELECT c.name FROM recipes r JOIN categories c "
                                     "ON c.id = r.category_id WHERE r.name = ?"),
                      {name})
                      .toString());
        QStringList lines;
        for (QDomElement line = recipe.firstChildElement(QStringLiteral("template_recipe_items"));
             !line.isNull();
             line = line.nextSiblingElement(QStringLiteral("template_recipe_items")))
            lines.append(line.attribute(QStringLiteral("Ingredient")));
        // linesOf gives each line as fields parted by "|". section counts from 0, so 3, 3 keeps
        // the fourth field, the ingredient, which is all the list's Ingredient attribute can be
        // compared with.
        QStringList stored = linesOf(name);
        for (QString& line : stored)
            line = line.section(QLatin1Char('|'), 3, 3);
        EXPECT_EQ(lines, stored) << name.toStdString();
        QStringList steps;
        for (QDomElement step =
                 recipe.firstChildElement(QStringLiteral("template_recipe_procedures"));
             !step.isNull();
             step = step.nextSiblingElement(QStringLiteral("template_recipe_procedures")))
            steps.append(step.attribute(QStringLiteral("Text")));
        EXPECT_EQ(steps, stepsOf(name)) << name.toStdString();
    }
    EXPECT_EQ(names, read);
    // Sorted only after the comparison with names, which needs the order of the file. The last
    // check then concerns which recipes are there, not their order.
    read.sort();
    EXPECT_EQ(read, (QStringList{"Tomato Soup", "Walnut Butter Cookies"}));
}

// What the recipe e-mail dialog does: the class by name, its settings by name, ids as text.
TEST_F(ExportTest, TheEmailDialogsContractIsAnswered)
{
    // Nothing here names the C++ class or its enums. Renaming the class string, a property or the
    // method, or renumbering an enum, would still compile and would break callers of this kind,
    // which this test is there to notice.
    std::unique_ptr<QObject> exporter(
        Platform::Component::create(QStringLiteral("kvtwwiex.Export")));
    ASSERT_NE(exporter, nullptr);
    const auto set = [&exporter](const char* name, const QVariant& value) {
        Platform::Component::setProperty(exporter.get(), QString::fromLatin1(name), value);
    };
    set("Application", QVariant::fromValue<QObject*>(&m_session.application()));
    set("FileName", QStringLiteral("TomatoSoup"));
    set("Folder", m_out.path());
    set("Criteria", 31);
    set("CriteriaType", 9);
    set("CriteriaFrom", QString::number(count(
                            QStringLiteral("SELECT id FROM recipes WHERE name = 'Tomato Soup'"))));
    // Both arguments are plain numbers, as such a caller passes them. The target 0 has to lead to
    // the .SFX file looked for below.
    EXPECT_TRUE(
        Platform::Component::call(exporter.get(), QStringLiteral("Export"), {1, 0}).toBool());
    EXPECT_EQ(Platform::Component::property(exporter.get(), QStringLiteral("Error")).toString(),
              QString());
    EXPECT_TRUE(QFile::exists(m_out.filePath(QStringLiteral("TomatoSoup.SFX"))));
}

// A package that is not ours or is broken anywhere changes nothing.
TEST_F(ExportTest, MalformedPackagesAreRefusedWhole)
{
    // One good package is written first, and most of the broken ones are made from its text, so
    // that each differs from a valid package in a single respect.
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileSFX));
    QFile file(m_out.filePath(QStringLiteral("Recipes.SFX")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString good = QString::fromUtf8(file.readAll());
    file.close();
    // Finds the recipe nodes in the raw text. The pattern wants content without a "<", which fits
    // because a node carries its rows encoded and not as child elements.
    QList<QRegularExpressionMatch> nodes;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("<recipes [^>]*>[^<]*</recipes>")).globalMatch(good))
        nodes.append(match);
    ASSERT_EQ(nodes.size(), 2);
    // The first recipe stays intact and only the last one gets content that cannot be decoded. An
    // import that wrote node by node without taking it back would leave the first recipe behind
    // and be caught by the counts.
    const QString lastNodeBroken =
        QString(good).replace(nodes.last().capturedStart(), nodes.last().capturedLength(),
                              QStringLiteral("<recipes id=\"1\" enc=\"rowset-xml\">@@@</recipes>"));
    // Encodes a set of rows the way a node carries it: UTF-8 text in Base64, which is plain ASCII
    // and so fits the XML as it is.
    const auto rowset = [](const QString& xml) {
        return QString::fromLatin1(xml.toUtf8().toBase64());
    };
    // The node is a proper recipes node, but among the rows nested in its recipe is a set for the
    // table options. The check therefore has to go down into the nested sets and not stop at the
    // outer table.
    const QString foreignChapter =
        QStringLiteral("<root><MyData><MyRecipes><recipes id=\"1\" enc=\"rowset-xml\">") +
        rowset(QStringLiteral("<rowset xmlns=\"urn:pantrio:rowset\" table=\"recipes\">"
                              "<row id=\"1\" name=\"Evil\"><rowset table=\"options\">"
                              "<row id=\"1\" name=\"x\"/></rowset></row></rowset>")) +
        QStringLiteral("</recipes></MyRecipes></MyData></root>");
    // Here the node itself names a table that does not belong among the recipes, although its tag
    // and its content agree with each other.
    const QString foreignTable =
        QStringLiteral("<root><MyData><MyRecipes><options id=\"1\" enc=\"rowset-xml\">") +
        rowset(QStringLiteral("<rowset xmlns=\"urn:pantrio:rowset\" table=\"options\">"
                              "<row id=\"1\" name=\"Evil\"/></rowset>")) +
        QStringLiteral("</options></MyRecipes></MyData></root>");
    // replace changes the string it is called on, so each variant starts from a copy of good. The
    // second lacks the mark for the encoding; the third is well-formed XML whose data group has an
    // unknown name.
    const QStringList packages{
        QStringLiteral("not xml at all <"),
        QString(good).replace(QStringLiteral(" enc=\"rowset-xml\""), QString()),
        QString(good)
            .replace(QStringLiteral("<MyData>"), QStringLiteral("<Other>"))
            .replace(QStringLiteral("</MyData>"), QStringLiteral("</Other>")),
        lastNodeBroken,
        foreignChapter,
        foreignTable,
    };
    m_import->setFolder(m_out.path());
    // With this action duplicates are filed as further recipes. The recipes of the package are
    // already in the database, so under an action that skips them the counts would stay the same
    // even if a broken package were accepted.
    m_import->setDuplicatesAction(ImpExp::twDuplicatesCategory);
    const qint32 recipes = count(QStringLiteral("SELECT COUNT(*) FROM recipes"));
    const qint32 lines = count(QStringLiteral("SELECT COUNT(*) FROM recipes_items"));
    for (qsizetype index = 0; index < packages.size(); ++index) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(packages.at(index).toUtf8());
        file.close();
        EXPECT_FALSE(m_import->Import(ImpExp::twImportFileSFX)) << "package " << index;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes")), recipes) << index;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes_items")), lines) << index;
    }
    // The untouched package is taken: its two recipes come in as filed duplicates.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(good.toUtf8());
    file.close();
    EXPECT_TRUE(m_import->Import(ImpExp::twImportFileSFX));
    // Both recipes are added under the same settings as before, which shows that the refusals came
    // from the damage and not from the folder or the duplicates action.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes")), recipes + 2);
}

// Only recipes are asked for, and the criteria from SetUp name ingredients and categories, yet a
// wine a recipe refers to has to come along, or its wine_id would point to nothing in the other
// database.
TEST_F(ExportTest, RecipesTakeTheirWinesIntoThePackage)
{
    // Two wines, and the recipe takes the second. House Red must stay behind, and Old Port cannot
    // have the first id of the two here.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("INSERT INTO wines (name) VALUES ('House Red'), ('Old Port')"), {}));
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("UPDATE recipes SET wine_id = (SELECT id FROM wines WHERE name = "
                       "'Old Port') WHERE name = 'Tomato Soup'"),
        {}));
    QStringList kinds;
    QObject::connect(m_export.get(), &ImpExp::DataExport::WorkItem,
                     [&kinds](qint32 kind, const QString& name, bool*) {
                         if (kind == ImpExp::twDataWines)
                             kinds.append(name);
                     });
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileSFX))
        << m_export->Error().toStdString();
    EXPECT_EQ(kinds, QStringList{"Old Port"});

    ASSERT_TRUE(importIntoFreshDatabase());
    // The filler rows do not include wines, so the count is 1 only if House Red was not brought.
    // Old Port is then the first wine added there, and the join below finds it only if wine_id was
    // set to its new id.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM wines")), 1);
    EXPECT_EQ(ImpExp::ImportDatabase::scalar(
                  QStringLiteral("SELECT w.name FROM recipes r JOIN wines w ON w.id = r.wine_id "
                                 "WHERE r.name = 'Tomato Soup'"),
                  {})
                  .toString(),
              QStringLiteral("Old Port"));
}

// The pictures section of the package: each node's key and the picture its bitmap file holds.
QMap<QString, QImage> packagePictures(const QString& path)
{
    // A file that cannot be opened or parsed gives an empty map, the same as a package without
    // pictures. Callers that expect no pictures should therefore check the result of Export first.
    QFile file(path);
    QDomDocument package;
    if (!file.open(QIODevice::ReadOnly) || !package.setContent(&file))
        return {};
    QMap<QString, QImage> pictures;
    const QDomNodeList nodes = package.elementsByTagName(QStringLiteral("pictures"));
    for (int index = 0; index < nodes.count(); ++index) {
        const QDomElement node = nodes.item(index).toElement();
        EXPECT_EQ(node.parentNode().nodeName(), QStringLiteral("MyPictures"));
        EXPECT_EQ(node.attribute(QStringLiteral("dt:dt")), QStringLiteral("bin.base64"));
        // The node's text is a whole bitmap file in Base64; "BM" are the two letters such a file
        // begins with.
        const QByteArray bitmap = QByteArray::fromBase64(node.text().toLatin1());
        EXPECT_TRUE(bitmap.startsWith("BM")) << "a bitmap file";
        // If two nodes have the same key, the later one replaces the earlier, so the size of the
        // map counts different keys and not nodes.
        pictures.insert(node.attribute(QStringLiteral("id")), QImage::fromData(bitmap, "BMP"));
    }
    return pictures;
}

// Makes a small picture of one colour and returns it as the bytes of a file in the given format,
// ready to be stored in the picture column. The size of 24 by 16 is checked again after the round
// trip, so change it there too.
QByteArray pictureFile(const QColor& colour, const char* format)
{
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray file;
    QBuffer buffer(&file);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, format));
    return file;
}

// Pictures go into the package's pictures section, keyed by the recipe's hash, as bitmap files
// whatever their format; the recipe's row carries none. Read back, each recipe gets its own.
TEST_F(ExportTest, PicturesTravelKeyedByTheRecipesHashOnlyWhenAskedFor)
{
    const QColor red(200, 40, 40);
    // Both recipes get an embedded picture, marked by pic_index -1, and the next statement turns
    // one of them into a reference to a file. The picture is stored as a JPEG, while the package
    // must hold a bitmap.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("UPDATE recipes SET pic_index = -1, recipe_pic = '(embedded)', picture = ?"),
        {pictureFile(red, "JPG")}));
    // A picture file of this computer means nothing elsewhere.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("UPDATE recipes SET pic_index = 0, recipe_pic = 'missing.jpg', "
                       "picture = NULL WHERE name = 'Walnut Butter Cookies'"),
        {}));
    m_export->setCriteria(ImpExp::twCriteriaRecipePicture);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileSFX));
    // Recipes read from a recipe file have no hash: each picture gets a key of its own.
    const QMap<QString, QImage> pictures = packagePictures(m_out.filePath("Recipes.SFX"));
    // Two recipes had a picture entry, but only the embedded one is carried. Its key is made up by
    // the export and has 32 characters.
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.firstKey().size(), 32);
    EXPECT_EQ(pictures.first().size(), QSize(24, 16));

    // The same recipes once more without the picture option. The package goes into a folder of its
    // own, so that the import from m_out further down does not take it along with Recipes.SFX.
    m_export->setCriteria(0);
    m_export->setFileName(QStringLiteral("Plain"));
    m_export->setFolder(m_out.filePath(QStringLiteral("plain")));
    QDir(m_out.path()).mkdir(QStringLiteral("plain"));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileSFX));
    EXPECT_TRUE(packagePictures(m_out.filePath("plain/Plain.SFX")).isEmpty());

    ASSERT_TRUE(importIntoFreshDatabase());
    // Reads the picture only from a row marked as embedded. If there is none, no bytes are loaded
    // and the image stays null, which the caller checks.
    const auto pictureOf = [](const QString& recipe) {
        QImage stored;
        stored.loadFromData(
            ImpExp::ImportDatabase::scalar(
                QStringLiteral("SELECT picture FROM recipes WHERE name = ? AND pic_index = -1"),
                {recipe})
                .toByteArray());
        return stored;
    };
    const QImage soup = pictureOf(QStringLiteral("Tomato Soup"));
    ASSERT_FALSE(soup.isNull());
    EXPECT_EQ(soup.size(), QSize(24, 16));
    const QColor shown = soup.pixelColor(3, 3);
    // JPEG loses a little colour, so the differences in red and green are added and must stay
    // below 24. A pixel of red 203 and green 38, for instance, gives 3 + 2 = 5 against 200 and 40.
    EXPECT_LT(std::abs(shown.red() - red.red()) + std::abs(shown.green() - red.green()), 24)
        << "a JPEG's colour, nearly";
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE recipe_pic = 'missing.jpg'")), 0);
    // Tomato Soup alone may have a picture; the cookies and the filler recipes must have a
    // pic_index of 0.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE pic_index <> 0")), 1);

    // Tomato Soup exists here already, so it is filed as a second recipe. The first has pic_index
    // -1, so the single match below is the new one, which came without a picture.
    m_import->setFolder(m_out.filePath(QStringLiteral("plain")));
    m_import->setDuplicatesAction(ImpExp::twDuplicatesCategory);
    ASSERT_TRUE(m_import->Import(ImpExp::twImportFileSFX));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Tomato Soup' AND "
                                   "pic_index = 0 AND picture IS NULL")),
              1);
}

// Two recipes of one hash in a run: the first one's picture goes, the second goes without.
TEST_F(ExportTest, OnlyTheFirstRecipeOfAHashBringsItsPicture)
{
    // Both recipes share a hash but differ in colour, which later tells whose picture was written.
    // PNG keeps colours exactly, so the pixel can be compared without a margin.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("UPDATE recipes SET hash = 'same', pic_index = -1, recipe_pic = "
                       "'(embedded)', picture = CASE WHEN name = 'Tomato Soup' THEN ? ELSE ? END"),
        {pictureFile(Qt::red, "PNG"), pictureFile(Qt::blue, "PNG")}));
    m_export->setCriteria(ImpExp::twCriteriaRecipePicture);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileXML));
    const QMap<QString, QImage> pictures = packagePictures(m_out.filePath("Recipes.XML"));
    ASSERT_EQ(pictures.keys(), QStringList{"same"});
    // Lowest id first is the order in which the export is expected to meet the recipes. The name
    // is looked up because the test does not assume which of the two was imported first.
    const QString first =
        ImpExp::ImportDatabase::scalar(
            QStringLiteral("SELECT name FROM recipes WHERE deleted_yn = 0 ORDER BY id"), {})
            .toString();
    // This also catches a second node with the same key: packagePictures would let it replace the
    // first, and the colour would be that of the second recipe.
    EXPECT_EQ(pictures.first().pixelColor(2, 2),
              first == QLatin1String("Tomato Soup") ? QColor(Qt::red) : QColor(Qt::blue));
}

} // namespace

// A search, or its results, selects the ids of its rows; a search that found nothing selects
// nothing.
TEST_F(ExportTest, AResultSetSelectsTheIdsOfItsRows)
{
    // Selecting by result set is checked without running an export: the search is built, put into
    // the shared state and turned into a condition by fromState.
    TW3Lib::Application& application = m_session.application();
    std::unique_ptr<TW3Lib::Search> search(application.NewSearch(
        TW3Lib::twSearchCustom, QStringLiteral("SELECT id AS ID, name FROM recipes ORDER BY id")));
    ASSERT_TRUE(search);
    search->StartSearch(); // a custom search starts when asked
    ASSERT_EQ(search->Results()->Count(), 2);
    // Items of a result set are counted from 1, so 1 and 2 are the two rows. The ids are read from
    // the results and not written down, because the database gives them out.
    const QString first =
        search->Results()->Item(1)->Item(QStringLiteral("ID"))->Value().toString();
    const QString second =
        search->Results()->Item(2)->Item(QStringLiteral("ID"))->Value().toString();
    const QString both = QStringLiteral("id IN (%1,%2)").arg(first, second);
    ImpExp::state().CriteriaType = ImpExp::twTypeResultset;
    // Both objects are passed as plain QObject pointers, so the variant has the same type for each
    // and fromState has to find out by itself whether it was given a search or its results.
    for (QObject* given :
         {static_cast<QObject*>(search.get()), static_cast<QObject*>(search->Results())}) {
        ImpExp::state().CriteriaFrom = QVariant::fromValue(given);
        EXPECT_EQ(
            ExportSelection::fromState(QStringLiteral("id"), QStringLiteral("date")).condition,
            both);
    }
    // No id is below 0, so this search ends without rows. The condition must then be "id = 0"; an
    // empty one would export all recipes because nothing was found.
    std::unique_ptr<TW3Lib::Search> none(application.NewSearch(
        TW3Lib::twSearchCustom, QStringLiteral("SELECT id AS ID FROM recipes WHERE id < 0")));
    none->StartSearch();
    ImpExp::state().CriteriaFrom = QVariant::fromValue<QObject*>(none.get());
    EXPECT_EQ(ExportSelection::fromState(QStringLiteral("id"), QStringLiteral("date")).condition,
              QStringLiteral("id = 0"));
}

// One export's choice stays its own: a later export, of another caller, starts with none of
// it, and a run leaves in force what was before it.
TEST_F(ExportTest, AnExportsChoiceDoesNotCarryIntoTheNext)
{
    // Asks for a file per recipe and for pictures, two choices that would show in the next export
    // if they were left in the shared state.
    m_export->setIsMultiple(true);
    m_export->setCriteria(ImpExp::twCriteriaRecipePicture);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileTextCommon));
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Files).size(), 2) << "a file per recipe";
    // The values set on the exporter are in the shared state only while it runs. After Export the
    // state holds what it held before, no multiple files and criteria 0.
    EXPECT_FALSE(ImpExp::state().IsMultiple);
    EXPECT_EQ(ImpExp::state().ExportCriteria, 0);

    // A second exporter while the first still exists, as another caller would make it. It is given
    // no application and relies on the one already in force.
    ImpExp::DataExport next;
    next.setProperty("ReleaseGlobals", false);
    // A new exporter starts with twTypeNone, which selects "id = 0", so a caller has to set the
    // criteria type before it can export anything.
    EXPECT_EQ(next.criteriaType(), ImpExp::twTypeNone);
    EXPECT_EQ(next.criteria(), 0);
    EXPECT_FALSE(next.isMultiple());
    QTemporaryDir folder;
    next.setFolder(folder.path());
    next.setFileName(QStringLiteral("Both"));
    next.setCriteriaType(ImpExp::twTypeAll);
    ASSERT_TRUE(next.Export(ImpExp::twDataRecipes, ImpExp::twExportFileTextCommon))
        << next.Error().toStdString();
    // A single file shows that the wish for a file per recipe did not carry over, since the same
    // two recipes made two files above.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Both.CEF"});
}
