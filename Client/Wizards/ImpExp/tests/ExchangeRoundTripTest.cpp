#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportFixture.h"
#include "TestSupport.h"

#include <QDirIterator>

// Every recipe that the real files of other programs give, written to our own exchange text
// and read back, is the recipe it was: its head, every line with its links, quantity, unit,
// preparation and notes, and its directions. The files are read where they are kept
// (IMPORT_SAMPLES, or the samples folder beside the project); without them the test skips.
namespace {

struct SampleFile
{
    qint32 format;
    QString path;
};

QString samplesFolder()
{
    const QString named = qEnvironmentVariable("IMPORT_SAMPLES");
    return named.isEmpty() ? QStringLiteral(IMPEXP_SHARED_SAMPLES) : named;
}

QList<SampleFile> sampleFiles(const QString& folder)
{
    const struct
    {
        const char* subfolder;
        QStringList names;
        qint32 format;
    } kinds[] = {
        {"mealmaster", {"*.mmf", "krecipes-mmftest.txt"}, ImpExp::twImportFileMealMeaster},
        {"mastercook", {"*.mxp", "krecipes-mxptest.txt"}, ImpExp::twImportFileMasterCook4},
        {"mastercook", {"*.mx2", "krecipes-mx2test.txt"}, ImpExp::twImportFileMasterCook5x},
        {"other", {"krecipes-nyctest.txt"}, ImpExp::twImportFileNowYoureCooking},
    };
    QList<SampleFile> files;
    for (const auto& kind : kinds) {
        const QDir dir(folder + QLatin1Char('/') + QLatin1String(kind.subfolder));
        for (const QString& name : dir.entryList(kind.names, QDir::Files, QDir::Name))
            files.append({kind.format, dir.filePath(name)});
    }
    return files;
}

// A value on one line, its line breaks shown.
QString shown(const QString& value)
{
    return QString(value)
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// A recipe as one text a line a part: the head, then its lines, then its steps.
QString recipeContent(qint64 id)
{
    QStringList parts;
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT name, serves, yield, prep_time, source, contrib_by, category_id, "
                       "COALESCE(categories, '') AS categories, notes, cuisine_id, glass_id, "
                       "mealtype_id, course_id, wine_id FROM recipes WHERE id = ?"),
        {id}, [&parts](const KvADO::Fields& row) {
            for (const char* column :
                 {"name", "serves", "yield", "prep_time", "source", "contrib_by", "category_id",
                  "categories", "notes", "cuisine_id", "glass_id", "mealtype_id", "course_id",
                  "wine_id"})
                parts.append(QLatin1String(column) + QLatin1Char('=') +
                             shown(ImpExp::ImportDatabase::text(row, QString::fromLatin1(column))));
        });
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT \"type\" AS kind, COALESCE(ing_id, 0) AS ingredient, "
                       "COALESCE(rcp_id, 0) AS recipe, qty, COALESCE(unit_id, 0) AS unit, "
                       "COALESCE(prep_id, 0) AS preparation, header, notes FROM recipes_items "
                       "WHERE recipe_id = ? ORDER BY counter, id"),
        {id}, [&parts](const KvADO::Fields& row) {
            QStringList line;
            for (const char* column :
                 {"kind", "ingredient", "recipe", "qty", "unit", "preparation", "header", "notes"})
                line.append(shown(ImpExp::ImportDatabase::text(row, QString::fromLatin1(column))));
            parts.append(QStringLiteral("line ") + line.join(QLatin1Char('|')));
        });
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT \"type\" AS kind, \"text\" AS step FROM recipes_procedures WHERE "
                       "recipe_id = ? ORDER BY counter, id"),
        {id}, [&parts](const KvADO::Fields& row) {
            parts.append(QStringLiteral("step ") +
                         ImpExp::ImportDatabase::text(row, QStringLiteral("kind")) +
                         QLatin1Char('|') +
                         shown(ImpExp::ImportDatabase::text(row, QStringLiteral("step"))));
        });
    return parts.join(QLatin1Char('\n'));
}

// The parts two contents differ in, "-" the first's and "+" the second's, side by side.
QStringList differences(const QString& first, const QString& second)
{
    const QStringList a = first.split(QLatin1Char('\n'));
    const QStringList b = second.split(QLatin1Char('\n'));
    QStringList differing;
    for (qsizetype index = 0; index < std::max(a.size(), b.size()); ++index) {
        const QString left = a.value(index);
        const QString right = b.value(index);
        if (left != right)
            differing << QStringLiteral("- ") + left << QStringLiteral("+ ") + right;
    }
    return differing;
}

QList<qint64> recipeIdsAbove(qint64 id)
{
    QList<qint64> ids;
    ImpExp::ImportDatabase::forEachRow(
        QStringLiteral("SELECT id FROM recipes WHERE id > ? ORDER BY id"), {id},
        [&ids](const KvADO::Fields& row) {
            ids.append(ImpExp::ImportDatabase::integer(row, QStringLiteral("id")));
        });
    return ids;
}

class ExchangeRoundTrip : public ImportFixture
{
protected:
    // The recipes the file gives, exported as one exchange file and imported again, in the
    // order of both.
    void roundTrip(const SampleFile& sample, QList<qint64>& originals, QList<qint64>& copies)
    {
        const qint64 before = lastRecipeId();
        // Recipes of one name, in a file or across files, stay as they are: a duplicate is
        // filed into a cookbook chapter, not under a further category.
        m_import->setDuplicatesAction(ImpExp::twDuplicatesCookbook);
        m_import->setFolder(sample.path);
        ASSERT_TRUE(m_import->Import(sample.format)) << m_import->Error().toStdString();
        originals = recipeIdsAbove(before);
        ASSERT_FALSE(originals.isEmpty());

        const QTemporaryDir out;
        ImpExp::DataExport exporter;
        exporter.setApplication(&m_session.application());
        exporter.setFolder(out.path());
        exporter.setFileName(QStringLiteral("Recipes"));
        exporter.setCriteriaType(ImpExp::twTypeArrayCSV);
        QStringList ids;
        for (const qint64 id : originals)
            ids.append(QString::number(id));
        exporter.setCriteriaFrom(ids.join(QLatin1Char(',')));
        ASSERT_TRUE(exporter.Export(ImpExp::twDataRecipes, ImpExp::twExportFileTextCommon))
            << exporter.Error().toStdString();

        const qint64 exported = lastRecipeId();
        m_import->setFolder(out.filePath(QStringLiteral("Recipes.CEF")));
        ASSERT_TRUE(m_import->Import(ImpExp::twImportFileTextCommon))
            << m_import->Error().toStdString();
        copies = recipeIdsAbove(exported);
    }

    static qint64 lastRecipeId()
    {
        return ImpExp::ImportDatabase::integerOf(ImpExp::ImportDatabase::scalar(
            QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM recipes"), {}));
    }

    void expectRoundTripEqual(const SampleFile& sample, qsizetype& compared)
    {
        QList<qint64> originals;
        QList<qint64> copies;
        roundTrip(sample, originals, copies);
        ASSERT_EQ(copies.size(), originals.size());
        for (qsizetype index = 0; index < originals.size(); ++index) {
            const QString original = recipeContent(originals.at(index));
            EXPECT_EQ(differences(original, recipeContent(copies.at(index))), QStringList())
                << original.section(QLatin1Char('\n'), 0, 0).toStdString();
            ++compared;
        }
    }
};

// What the exchange text lost before: a line's notes beside its preparation, the link of a
// line without a quantity, a yield that starts with a number, headings of the directions,
// notes over several lines that hold the labels of the head, a line of text that names an
// ingredient.
TEST_F(ExchangeRoundTrip, ARecipeOfEveryKindOfLineReadsBackAsItWas)
{
    const QString document = m_folder.filePath(QStringLiteral("dip.mx2"));
    TestSupport::writeFile(
        document,
        "<mx2 source=\"MasterCook 6.0\">\n<RcpE name=\"Feta Dip\" author=\"n/a\">\n"
        "<Serv qty=\"0\"/>\n<Yield qty=\"2.000000\" unit=\"cups\"/>\n"
        "<CatS><CatT>Appetizers</CatT><CatT>Dips</CatT></CatS>\n"
        "<IngR name=\"feta cheese (4 oz)\" unit=\"package\" qty=\"1\"><IPrp>crumbled</IPrp>"
        "</IngR>\n"
        "<IngR name=\"fresh jalapeno pepper\"></IngR>\n"
        "<IngR name=\"= (or toasted walnuts, chopped)\" code=\"T\"></IngR>\n"
        "<IngR name=\"olive oil\" unit=\"tablespoon\" qty=\"2\"></IngR>\n"
        "<IngR name=\"olive oil\" code=\"T\"></IngR>\n"
        "<DirS><DirT>Mix  the cheese\nand the oil.</DirT><DirT>chill; serve with chips \\ "
        "bread.</DirT></DirS>\n"
        "<Desc>First line.\n\nSource: a friend\nServings: 12</Desc>\n"
        "</RcpE>\n</mx2>\n");
    qsizetype compared = 0;
    expectRoundTripEqual({ImpExp::twImportFileMasterCook5x, document}, compared);
    const QString text = m_folder.filePath(QStringLiteral("tart.mmf"));
    TestSupport::writeFile(text, "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n\r\n"
                                 "      Title: Lemon Tart\r\n Categories: Pies\r\n"
                                 "      Yield: 1 1/2 dozen\r\n\r\n"
                                 "      1 c  Flour\r\n      2    Lemons; juiced\r\n\r\n"
                                 "  Line the pan.\r\nMMMMM-----FILLING-----\r\n"
                                 "  Squeeze the lemons.\r\n\r\nMMMMM\r\n");
    expectRoundTripEqual({ImpExp::twImportFileMealMeaster, text}, compared);
    EXPECT_EQ(compared, 2);
    // What the test compares is what the files gave.
    EXPECT_EQ(recipeValue(QStringLiteral("Feta Dip"), QStringLiteral("yield")), "2.000000 cups");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes_items i JOIN recipes r ON r.id "
                                   "= i.recipe_id WHERE r.name = 'Feta Dip' AND i.qty IS NULL AND "
                                   "i.ing_id > 0")),
              2);
}

TEST_F(ExchangeRoundTrip, EverySampleRecipeReadsBackFromTheExchangeTextAsItWas)
{
    const QList<SampleFile> files = sampleFiles(samplesFolder());
    if (files.isEmpty())
        GTEST_SKIP() << "no sample files in " << samplesFolder().toStdString();
    qsizetype compared = 0;
    for (const SampleFile& sample : files) {
        SCOPED_TRACE(sample.path.toStdString());
        expectRoundTripEqual(sample, compared);
    }
    // Every file of the folder gave its recipes: 2 of each test file of another program, 100
    // of each MasterCook archive and one of each parser case.
    EXPECT_GE(compared, 240);
}

} // namespace
