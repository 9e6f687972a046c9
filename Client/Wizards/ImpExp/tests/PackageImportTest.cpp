#include "PackageImport.h"
#include "ImportFixture.h"
#include "ImportReport.h"
#include "PackageReader.h"
#include "PeakMemory.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>

namespace {

using ImpExp::ImportReport;

// A table node as the export writes it: the row in our rowset, Base64 in the node's text.
QByteArray packageNode(const QByteArray& table, int id, const QByteArray& row)
{
    const QByteArray rowset =
        "<rowset xmlns=\"urn:pantrio:rowset\" table=\"" + table + "\">" + row + "</rowset>";
    return "<" + table + " id=\"" + QByteArray::number(id) + "\" enc=\"rowset-xml\">" +
           rowset.toBase64() + "</" + table + ">";
}

QByteArray packageOf(const QByteArray& standard, const QByteArray& data)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><StandardData>" + standard +
           "</StandardData><MyData>" + data + "</MyData></root>";
}

class PackageImportTest : public ImportFixture
{
protected:
    // Imports `bytes` as the only package of the import folder.
    bool importPackage(const QByteArray& bytes, const QString& name = QStringLiteral("p.sfx"))
    {
        QDir(m_folder.path()).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(m_folder.path()));
        TestSupport::writeFile(m_folder.filePath(name), bytes);
        return m_import->Import(ImpExp::twImportFileSFX);
    }

    static QStringList fileFailures()
    {
        QStringList lines;
        for (const ImpExp::ImportState::Problem& problem : ImpExp::state().RecipeTally.failures)
            lines.append(QStringLiteral("%1|%2|%3")
                             .arg(problem.reason)
                             .arg(problem.path.section(QLatin1Char('/'), -1),
                                  problem.details.join(QLatin1Char(','))));
        return lines;
    }
};

// Nesting stops the reading at the bound, wherever it is: the time never grows with the depth.
TEST_F(PackageImportTest, DeeplyNestedPackagesAreRefusedAtOnce)
{
    constexpr int levels = 200000; // 1.4 MB
    const QByteArray nest =
        QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
    const QString tooDeep = QStringLiteral("%1|deep.sfx|%2")
                                .arg(ImportReport::DocumentTooDeep)
                                .arg(ImpExp::PackageReader::MaxDepth);
    const struct
    {
        const char* name;
        QByteArray bytes;
        QStringList failures;
    } cases[] = {
        {"in a section passed over",
         packageOf({}, "<MyPictures>" + nest + "</MyPictures>"),
         {tooDeep}},
        {"in an unknown group", "<root><Other>" + nest + "</Other></root>", {}},
        {"in a table node",
         packageOf({}, "<MyRecipes><recipes id=\"1\" enc=\"rowset-xml\">" + nest +
                           "</recipes></MyRecipes>"),
         {}},
        {"from the root", nest, {}},
    };
    const qint32 recipes = count(QStringLiteral("SELECT COUNT(*) FROM recipes"));
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(importPackage(item.bytes, QStringLiteral("deep.sfx")));
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_EQ(m_import->Result(), ImpExp::twErrBadPackage);
        EXPECT_EQ(fileFailures(), item.failures);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes")), recipes);
    }
}

// What cannot be a package is refused at its first misplaced element, and what the package
// does not carry is passed over as a stream: neither is held in memory.
TEST_F(PackageImportTest, LargePackagesCostLittleMemory)
{
    constexpr qsizetype size = 8 * 1024 * 1024;
    const QByteArray empties = QByteArray("<a/>").repeated(size / 4);
    const QByteArray recipe =
        packageNode("recipes", 7, "<row id=\"7\" name=\"Passed Over Soup\"/>");
    // Base64 makes a rowset of a million empty rows (6 MB) a node of `size`.
    const QByteArray rows = QByteArray("<row/>").repeated(size / 8);
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool imported;
    } cases[] = {
        {"not a package", "<data>" + empties + "</data>", false},
        {"empty nodes", packageOf({}, "<MyRecipes>" + empties + "</MyRecipes>"), false},
        {"a section passed over",
         packageOf({},
                   "<MyPictures>" + empties + "</MyPictures><MyRecipes>" + recipe + "</MyRecipes>"),
         true},
        {"a million rows in one node",
         packageOf({}, "<MyRecipes>" +
                           packageNode("recipes", 7, "<row id=\"7\" name=\"Soup\"/>" + rows) +
                           "</MyRecipes>"),
         false},
        {"a million chapter rows before a misplaced element",
         packageOf({}, "<MyRecipes>" +
                           packageNode("recipes", 7,
                                       "<row id=\"7\" name=\"Soup\"><rowset "
                                       "table=\"recipes_items\">" +
                                           rows + "</rowset><a/></row>") +
                           "</MyRecipes>"),
         false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        TestSupport::writeFile(m_folder.filePath(QStringLiteral("big.sfx")), item.bytes);
        bool imported = false;
        QElapsedTimer timer;
        timer.start();
        const qint64 peak =
            peakMemoryOf([&] { imported = m_import->Import(ImpExp::twImportFileSFX); });
        EXPECT_LT(timer.elapsed(), 10000);
        EXPECT_EQ(imported, item.imported);
        if (peak >= 0) {
            EXPECT_LT(peak, 4 * size) << peak / (1024 * 1024) << " MB";
        }
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = ?"),
                    {QStringLiteral("Passed Over Soup")}),
              1);
}

// A package decides neither that a row is the system's nor that it is deleted, in any table.
TEST_F(PackageImportTest, ImportedRowsAreNeitherSystemRowsNorDeleted)
{
    const QByteArray flags = " system_yn=\"1\" deleted_yn=\"1\"";
    const QByteArray recipe =
        "<row id=\"904\" name=\"Package Recipe\"" + flags +
        "><rowset table=\"recipes_items\"><row id=\"1\" recipe_id=\"904\" header=\"Top\"/>"
        "</rowset></row>";
    ASSERT_TRUE(importPackage(packageOf(
        "<MyCategories>" +
            packageNode("categories", 900,
                        "<row id=\"900\" name=\"Package Category\"" + flags + "/>") +
            "</MyCategories>",
        "<MyIngredients>" +
            packageNode("ingredients", 901,
                        "<row id=\"901\" name=\"Package Ingredient\"" + flags + "/>") +
            "</MyIngredients><MySuppliers>" +
            packageNode("suppliers", 902,
                        "<row id=\"902\" name=\"Package Supplier\"" + flags + "/>") +
            "</MySuppliers><MyWines>" +
            packageNode("wines", 903, "<row id=\"903\" name=\"Package Wine\"" + flags + "/>") +
            "</MyWines><MyRecipes>" + packageNode("recipes", 904, recipe) + "</MyRecipes>")));
    for (const char* table : {"ingredients", "suppliers", "wines", "recipes"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name LIKE 'Package %' "
                                       "AND system_yn = 0 AND deleted_yn = 0")
                            .arg(QLatin1String(table))),
                  1);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM categories WHERE name = ? AND "
                                   "system_yn = 0"),
                    {QStringLiteral("Package Category")}),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes_items i JOIN recipes r ON "
                                   "r.id = i.recipe_id WHERE r.name = ? AND i.header = ?"),
                    {QStringLiteral("Package Recipe"), QStringLiteral("Top")}),
              1);
}

// A recipe's picture comes in its own row (packages of earlier versions) or in the pictures
// section under the recipe's hash; a picture goes only to the recipe of its hash that the
// package brought, and what is no picture leaves the recipe without one.
TEST_F(PackageImportTest, PicturesComeInTheRowOrUnderTheRecipesHash)
{
    QImage image(12, 9, QImage::Format_RGB32);
    image.fill(QColor(10, 150, 90));
    QByteArray png;
    QByteArray bitmap;
    QBuffer pngBuffer(&png);
    QBuffer bitmapBuffer(&bitmap);
    ASSERT_TRUE(pngBuffer.open(QIODevice::WriteOnly) && image.save(&pngBuffer, "PNG"));
    ASSERT_TRUE(bitmapBuffer.open(QIODevice::WriteOnly) && image.save(&bitmapBuffer, "BMP"));
    const auto pictureNode = [](const QByteArray& hash, const QByteArray& file) {
        return "<MyPictures><pictures id=\"" + hash + "\" dt:dt=\"bin.base64\">" + file.toBase64() +
               "</pictures></MyPictures>";
    };
    // A recipe of this database whose hash a package's picture names.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("INSERT INTO recipes (name, hash) VALUES ('Own Stew', 'own')"), {}));
    const struct
    {
        const char* name;
        QByteArray row;
        QByteArray pictures;
        bool pictured;
    } cases[] = {
        {"Row Soup",
         "pic_index=\"-1\" recipe_pic=\"(embedded)\" picture=\"" + png.toBase64() + "\"",
         {},
         true},
        {"Hash Soup", "hash=\"h1\"", pictureNode("h1", bitmap), true},
        {"Other Soup", "hash=\"h2\"", pictureNode("own", bitmap), false},
        {"Broken Soup", "hash=\"h3\"", pictureNode("h3", "not a picture"), false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        const QByteArray row =
            "<row id=\"7\" name=\"" + QByteArray(item.name) + "\" " + item.row + "/>";
        ASSERT_TRUE(importPackage(packageOf({}, "<MyRecipes>" + packageNode("recipes", 7, row) +
                                                    "</MyRecipes>" + item.pictures)));
        QImage stored;
        stored.loadFromData(ImpExp::ImportDatabase::scalar(
                                QStringLiteral("SELECT picture FROM recipes WHERE name = ? AND "
                                               "pic_index = -1"),
                                {QString::fromLatin1(item.name)})
                                .toByteArray());
        EXPECT_EQ(stored.size(), item.pictured ? image.size() : QSize(0, 0));
        if (item.pictured) {
            EXPECT_EQ(stored.pixelColor(4, 4), image.pixelColor(4, 4));
        }
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM recipes WHERE name = 'Own Stew' AND "
                                   "picture IS NULL AND COALESCE(pic_index, 0) = 0")),
              1);
}

} // namespace
