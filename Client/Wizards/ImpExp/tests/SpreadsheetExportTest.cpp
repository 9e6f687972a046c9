/*
 * Exports recipes and ingredients to spreadsheet formats and web archives, then reads the files
 * back and compares them with what was put in the database. Small readers for XLSX, CSV, DIF and
 * SYLK turn a file into the same SheetCells grid, in which a leading "#" marks a number, so one
 * test can run over the four formats. The readers do not use the exporter's code, which keeps an
 * error in writing from being hidden by the same error in reading. Further tests cover sheet and
 * file names, chapters, pictures, refused exports and the Spreadsheet helpers.
 */
#include "DataExport.h"
#include "ExportEnums.h"
#include "ImportFixture.h"
#include "Spreadsheet.h"
#include "ToolCheck.h"

#include <QBuffer>
#include <QDate>
#include <QDomDocument>
#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <zip.h>

namespace {

// A sheet read back from a file: the cells of each row as text, numbers marked with "#".
using SheetCells = QList<QStringList>;

// A file that cannot be opened gives the same empty array as an empty file; the readers built on
// it turn that into an empty grid, which fails the callers' size checks.
QByteArray sheetFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads one entry of a zip archive, such as a part of an XLSX workbook, into memory. The result is
// empty when the archive does not open, the entry does not exist or fewer bytes arrive than its
// directory record promises, so callers need a single test for emptiness.
QByteArray sheetZipEntry(const QString& path, const char* name)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray content;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        if (zip_file_t* entry = zip_fopen(archive, name, 0)) {
            // zip_fread writes into memory the caller provides, so the array must have the entry's
            // uncompressed size before the call. A short read clears it, to keep half an entry
            // from being parsed.
            content.resize(qsizetype(stat.size));
            if (zip_fread(entry, content.data(), stat.size) != zip_int64_t(stat.size))
                content.clear();
            zip_fclose(entry);
        }
    }
    zip_close(archive);
    return content;
}

// Turns the letters of a cell reference into a column counted from zero and stops at the row
// digits. The letters count in base 26 with A as 1, so "AB7" gives 1 * 26 + 2 = 28, less 1 is 27.
// Capital letters are expected, and a reference without letters gives -1.
int sheetColumnIndex(const QString& reference)
{
    int index = 0;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        index = index * 26 + (c.unicode() - u'A' + 1);
    }
    return index - 1;
}

// Stores a text at a position counted from zero, growing the grid as needed: row 2, column 3 in an
// empty grid makes two empty rows and a third of four cells. This lets formats leave out empty
// cells without shifting later ones. Row and column must not be negative, since they are used as
// indexes directly.
void setCell(SheetCells& cells, int row, int column, const QString& text)
{
    while (cells.size() <= row)
        cells.append(QStringList());
    while (cells[row].size() <= column)
        cells[row].append(QString());
    cells[row][column] = text;
}

// Places cells by their own references instead of by their sequence in the XML, so gaps stay
// visible as empty texts. XML that does not parse gives an empty grid.
SheetCells readWorksheet(const QByteArray& xml)
{
    SheetCells cells;
    QDomDocument document;
    if (!document.setContent(xml))
        return cells;
    const QDomNodeList rows = document.elementsByTagName(QStringLiteral("row"));
    for (int r = 0; r < rows.size(); ++r) {
        const QDomElement row = rows.at(r).toElement();
        // Row numbers in a worksheet count from one, those of the grid from zero.
        const int rowIndex = row.attribute(QStringLiteral("r")).toInt() - 1;
        for (QDomElement cell = row.firstChildElement(QStringLiteral("c")); !cell.isNull();
             cell = cell.nextSiblingElement(QStringLiteral("c"))) {
            const int column = sheetColumnIndex(cell.attribute(QStringLiteral("r")));
            // Inline strings are taken as they are; a cell of another type gives its value behind
            // "#", so the number 12 reads "#12" and the text 12 reads "12".
            const QString text =
                cell.attribute(QStringLiteral("t")) == QLatin1String("inlineStr")
                    ? cell.firstChildElement(QStringLiteral("is")).text()
                    : QLatin1Char('#') + cell.firstChildElement(QStringLiteral("v")).text();
            setCell(cells, rowIndex, column, text);
        }
    }
    return cells;
}

// Reads a CSV text one character at a time and gives an empty grid unless the bytes start with the
// UTF-8 byte order mark. For example, the row 4.5,"12" reads back as "#4.5" and "12". A row is
// stored when its CRLF is met.
SheetCells readCsv(const QByteArray& bytes)
{
    SheetCells cells;
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return cells;
    const QString text = QString::fromUtf8(bytes.mid(3));
    QStringList row;
    QString field;
    bool quoted = false;
    // Remembers that the field had quotes after the closing one has been passed, because quoted
    // digits count as text.
    bool wasQuoted = false;
    const auto endField = [&] {
        // Digits, dots and a leading minus make a number; a date such as 2026-03-01 has further
        // minus signs and stays text.
        static const QRegularExpression number(QStringLiteral("^-?[0-9.]+$"));
        row.append(!wasQuoted && number.match(field).hasMatch() ? QLatin1Char('#') + field : field);
        field.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The quoted state is tested first, so commas and line breaks inside quotes are kept as
        // part of the field.
        if (quoted) {
            // Two quotes in a row stand for one. The second is skipped here, or it would be taken
            // as the end of the field.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = wasQuoted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            endField();
            cells.append(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return cells;
}

// Reads the data part of a DIF file, in which a value starts with a line "type,number": -1 for a
// marker, 0 for a number and 1 for a text. Without the TABLE header or a first BOT marker the grid
// is empty.
SheetCells readDif(const QByteArray& bytes)
{
    SheetCells cells;
    const QString text = QString::fromUtf8(bytes);
    qsizetype at = text.indexOf(QStringLiteral("\r\nBOT\r\n"));
    if (!text.startsWith(QStringLiteral("TABLE\r\n")) || at < 0)
        return cells;
    at -= 4; // back to "-1,0"
    // Returns the line at the reading position and moves past its CRLF. The loop depends on this
    // side effect, as one value spans two lines.
    const auto line = [&]() {
        const qsizetype end = text.indexOf(QStringLiteral("\r\n"), at);
        const QString content = text.mid(at, end - at);
        at = end + 2;
        return content;
    };
    for (;;) {
        const QString kind = line();
        // The second line of a marker tells its meaning: EOD ends the data, and another marker,
        // BOT, opens a new row. The search above starts reading at a BOT, so a row exists before
        // the first value is appended.
        if (kind == QLatin1String("-1,0")) {
            if (line() == QLatin1String("EOD"))
                break;
            cells.append(QStringList());
        } else if (kind.startsWith(QLatin1String("0,"))) {
            // The second line of a number is read only to get past it; the number itself stands
            // behind the comma of the first, so "0,4.5" becomes "#4.5".
            line(); // "V"
            cells.last().append(QLatin1Char('#') + kind.mid(2));
        } else if (kind == QLatin1String("1,0")) {
            // A quoted text, which may run over several lines; "" is one quote.
            QString value;
            // Starts behind the opening quote.
            qsizetype i = at + 1;
            for (; i < text.size(); ++i) {
                if (text.at(i) == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                    value += u'"';
                    ++i;
                } else if (text.at(i) == u'"') {
                    break;
                } else {
                    value += text.at(i);
                }
            }
            // i stands on the closing quote, so 3 skips the quote and the CRLF behind it.
            at = i + 3;
            cells.last().append(value);
        } else {
            // Stops at a line of unknown kind, because the position of the next value can no
            // longer be known. The rows read so far are still returned.
            ADD_FAILURE() << "unexpected DIF line " << kind.toStdString();
            break;
        }
    }
    return cells;
}

SheetCells readSylk(const QByteArray& bytes)
{
    SheetCells cells;
    if (!bytes.startsWith("ID;"))
        return cells;
    for (const QString& line : QString::fromUtf8(bytes).split(QStringLiteral("\r\n"))) {
        if (!line.startsWith(QLatin1String("C;")))
            continue;
        // Fields end at a single semicolon; a doubled one belongs to the text.
        QStringList fields;
        QString field;
        for (qsizetype i = 2; i < line.size(); ++i) {
            if (line.at(i) == u';' && i + 1 < line.size() && line.at(i + 1) == u';') {
                field += u';';
                ++i;
            } else if (line.at(i) == u';') {
                fields.append(field);
                field.clear();
            } else {
                field += line.at(i);
            }
        }
        // The last field has no semicolon behind it, so it is added after the loop.
        fields.append(field);
        int row = 0;
        int column = 0;
        QString value;
        for (const QString& piece : fields) {
            // The first letter of a field tells its role: Y the row, X the column, K the value.
            // Other fields are ignored.
            if (piece.startsWith(u'Y'))
                row = piece.mid(1).toInt();
            else if (piece.startsWith(u'X'))
                column = piece.mid(1).toInt();
            else if (piece.startsWith(u'K'))
                value = piece.mid(1);
        }
        // Quotes mark a text and are removed. An escape character followed by " :" stands for a
        // line break, which could not be kept as it is in a record of one line. A value without
        // quotes is a number.
        if (value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2)
                        .replace(QStringLiteral("\x1b :"), QStringLiteral("\n"));
        else
            value.prepend(u'#');
        setCell(cells, row - 1, column - 1, value);
    }
    return cells;
}

// The page of a web archive, decoded, and the number of its pictures.
QString archivePage(const QByteArray& bytes, int* pictures)
{
    *pictures = int(bytes.count("Content-Type: image/png"));
    const qsizetype head = bytes.indexOf("Content-Type: text/html");
    // A blank line ends the headers of a part, and the next boundary line, which starts with "--",
    // ends its body.
    const qsizetype start = bytes.indexOf("\r\n\r\n", head);
    const qsizetype end = bytes.indexOf("\r\n--", start);
    if (head < 0 || start < 0 || end < 0)
        return {};
    QByteArray encoded = bytes.mid(start + 4, end - start - 4);
    // An equals sign at the end of a line is a soft break that does not belong to the text. These
    // go first, or the decoding below would read the CRLF behind the sign as hex digits.
    encoded.replace("=\r\n", "");
    QByteArray decoded;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        // "=3D" becomes one byte, the equals sign. A letter such as "è" arrives as two such bytes,
        // so the conversion from UTF-8 has to wait until the whole page is decoded.
        if (encoded.at(i) == '=' && i + 2 < encoded.size()) {
            decoded += char(encoded.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            decoded += encoded.at(i);
        }
    }
    // Quoted-printable text ends its lines with CRLF.
    return QString::fromUtf8(decoded.replace("\r\n", "\n"));
}

// The cells of the row whose column `column` of the header holds `value`.
QStringList rowWith(const SheetCells& cells, const QString& column, const QString& value)
{
    // A column missing from the header gives -1, and then no row matches. The header is searched
    // too, being the first row of the grid, and the first match is returned.
    const qsizetype index = cells.value(0).indexOf(column);
    for (const QStringList& row : cells) {
        if (index >= 0 && row.value(index) == value)
            return row;
    }
    return {};
}

// value() tolerates what is not there: an unknown column, a row shorter than the header and an
// empty cell all read as an empty string.
QString cellOf(const SheetCells& cells, const QStringList& row, const QString& column)
{
    return row.value(cells.value(0).indexOf(column));
}

// The texts hold the characters that formats and names treat specially: quotes and commas for CSV,
// semicolons for SYLK, line breaks for DIF, letters outside ASCII for the encoding, and a dot and
// quotes for file names.
const QString kPieName = QStringLiteral("Mrs. Smith's \"Best\" Pie, with Apples");
const QString kCremeName = QStringLiteral("Crème brûlée – 焼き菓子; für zwei");
const QString kPieNotes = QStringLiteral("Line one\nLine two; with a \"quote\", and a comma");
const QString kSaltName = QStringLiteral("Jalapeño salt, \"fine\"");
// Consists entirely of characters that Windows does not take in a file name, so nothing usable is
// left of it.
const QString kUnnamed = QStringLiteral("?*?");

// Two recipes and an ingredient whose texts a spreadsheet file must carry unchanged.
class SpreadsheetExportTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // The pie has a fractional number in serves and digits kept as text in yield, to show
        // whether a format preserves the difference.
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO recipes (name, serves, notes, yield, create_date) "
                           "VALUES (?, 4.5, ?, '12', '2026-03-01 10:00:00')"),
            {kPieName, kPieNotes}));
        // These notes look like a formula to a spreadsheet and must still arrive as text.
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO recipes (name, serves, notes, create_date) "
                           "VALUES (?, 6, '=1+2', '2026-03-02 10:00:00')"),
            {kCremeName}));
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO ingredients (name, plural, calories) VALUES (?, ?, 12.25)"),
            {kSaltName, QStringLiteral("salts\nof the sea")}));
        // Ids joined by a comma, the form that twTypeArrayCSV takes as its criteria.
        m_recipes =
            QStringLiteral("%1,%2").arg(idOf("recipes", kPieName), idOf("recipes", kCremeName));
        m_export = std::make_unique<ImpExp::DataExport>();
        m_export->setApplication(&m_session.application());
        m_export->setFolder(m_out.path());
        m_export->setFileName(QStringLiteral("Sheet"));
        select(m_recipes);
    }

    void TearDown() override
    {
        m_export.reset();
        ImportFixture::TearDown();
    }

    // Gives the id as text, ready for a comma list or for comparison with a cell behind "#".
    static QString idOf(const char* table, const QString& name)
    {
        return ImpExp::ImportDatabase::scalar(
                   QStringLiteral("SELECT id FROM %1 WHERE name = ?").arg(QLatin1String(table)),
                   {name})
            .toString();
    }

    void select(const QString& ids)
    {
        m_export->setCriteriaType(ImpExp::twTypeArrayCSV);
        m_export->setCriteriaFrom(ids);
    }

    QString path(const QString& name) const { return m_out.filePath(name); }

    QTemporaryDir m_out;
    QString m_recipes;
    std::unique_ptr<ImpExp::DataExport> m_export;
};

// One format under test: the target number, the extension the exporter is expected to add, and the
// reader for the file. The reader takes a path instead of bytes because XLSX has to be opened as
// an archive first.
struct FormatCase
{
    qint32 format;
    const char* extension;
    SheetCells (*read)(const QString& path);
};

SheetCells readXlsxFile(const QString& path)
{
    return readWorksheet(sheetZipEntry(path, "xl/worksheets/sheet1.xml"));
}
SheetCells readCsvFile(const QString& path)
{
    return readCsv(sheetFileBytes(path));
}
SheetCells readDifFile(const QString& path)
{
    return readDif(sheetFileBytes(path));
}
SheetCells readSylkFile(const QString& path)
{
    return readSylk(sheetFileBytes(path));
}

const QList<FormatCase> kSheetFormats{
    {ImpExp::twExportFileExcel, ".xlsx", readXlsxFile},
    {ImpExp::twExportFileCSV, ".csv", readCsvFile},
    {ImpExp::twExportFileDIF, ".dif", readDifFile},
    {ImpExp::twExportFileSYLK, ".slk", readSylkFile},
};

// Runs the same checks on the four formats, first for two recipes and then for one ingredient. The
// differences between formats are named where they occur: DIF loses line breaks, and CSV has no
// type for a text of digits.
TEST_F(SpreadsheetExportTest, RecipesAndIngredientsReadBackFromEveryFormat)
{
    for (const FormatCase& test : kSheetFormats) {
        SCOPED_TRACE(test.extension);
        // Set again in each round, because after an export the name carries the extension of the
        // previous format.
        m_export->setFileName(QStringLiteral("Recipes"));
        select(m_recipes);
        ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, test.format))
            << m_export->Error().toStdString();
        const QString recipesFile = m_export->FileName();
        EXPECT_EQ(recipesFile, QStringLiteral("Recipes") + QLatin1String(test.extension));
        const SheetCells recipes = test.read(path(recipesFile));
        // The heading row and one row for each of the two recipes.
        ASSERT_EQ(recipes.size(), 3);
        EXPECT_EQ(recipes.first().first(), QStringLiteral("id"));
        EXPECT_FALSE(recipes.first().contains(QStringLiteral("picture")));
        EXPECT_EQ(cellOf(recipes, recipes.at(1), QStringLiteral("name")), kPieName);
        EXPECT_EQ(cellOf(recipes, recipes.at(2), QStringLiteral("name")), kCremeName);
        const QStringList pie = rowWith(recipes, QStringLiteral("name"), kPieName);
        // The "#" shows that the value was written as a number, not as the text 4.5.
        EXPECT_EQ(cellOf(recipes, pie, QStringLiteral("serves")), QStringLiteral("#4.5"));
        // A DIF value is one line: a line break of the text reads back as a blank.
        const auto kept = [&test](QString text) {
            return test.format == ImpExp::twExportFileDIF ? text.replace(u'\n', u' ') : text;
        };
        EXPECT_EQ(cellOf(recipes, pie, QStringLiteral("notes")), kept(kPieNotes));
        // A number kept as text in the database stays text where the format has types.
        if (test.format != ImpExp::twExportFileCSV) {
            EXPECT_EQ(cellOf(recipes, pie, QStringLiteral("yield")), QStringLiteral("12"));
        }
        // No "#" is expected: the date is written as a text in the form the database holds.
        EXPECT_EQ(cellOf(recipes, pie, QStringLiteral("create_date")),
                  QStringLiteral("2026-03-01 10:00:00"));
        EXPECT_EQ(cellOf(recipes, pie, QStringLiteral("id")),
                  QLatin1Char('#') + idOf("recipes", kPieName));
        const QStringList creme = rowWith(recipes, QStringLiteral("name"), kCremeName);
        // Only a CSV file lets a spreadsheet take a text for a formula.
        EXPECT_EQ(cellOf(recipes, creme, QStringLiteral("notes")),
                  test.format == ImpExp::twExportFileCSV ? QStringLiteral("'=1+2")
                                                         : QStringLiteral("=1+2"));

        m_export->setFileName(QStringLiteral("Ingredients"));
        select(idOf("ingredients", kSaltName));
        ASSERT_TRUE(m_export->Export(ImpExp::twDataIngredients, test.format))
            << m_export->Error().toStdString();
        const SheetCells ingredients = test.read(path(m_export->FileName()));
        ASSERT_EQ(ingredients.size(), 2);
        EXPECT_EQ(cellOf(ingredients, ingredients.at(1), QStringLiteral("name")), kSaltName);
        EXPECT_EQ(cellOf(ingredients, ingredients.at(1), QStringLiteral("plural")),
                  kept(QStringLiteral("salts\nof the sea")));
        EXPECT_EQ(cellOf(ingredients, ingredients.at(1), QStringLiteral("calories")),
                  QStringLiteral("#12.25"));
    }
}

// XLSX can hold several sheets, so two kinds go into one workbook, recipes first. As everything is
// selected, the rows are looked up by name and their number is left open.
TEST_F(SpreadsheetExportTest, OneWorkbookNamesItsSheetsAfterTheKindAndTheDay)
{
    m_export->setCriteriaType(ImpExp::twTypeAll);
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes | ImpExp::twDataIngredients,
                                 ImpExp::twExportFileExcel));
    const QString file = path(m_export->FileName());
    QDomDocument workbook;
    ASSERT_TRUE(workbook.setContent(sheetZipEntry(file, "xl/workbook.xml")));
    const QDomNodeList sheets = workbook.elementsByTagName(QStringLiteral("sheet"));
    ASSERT_EQ(sheets.size(), 2);
    // The longer title has 11 + 6 + 10 = 27 characters, within the 31 a sheet name may have, so
    // the date is not cut.
    const QString day = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(sheets.at(0).toElement().attribute(QStringLiteral("name")),
              QStringLiteral("recipes from ") + day);
    EXPECT_EQ(sheets.at(1).toElement().attribute(QStringLiteral("name")),
              QStringLiteral("ingredients from ") + day);
    const SheetCells recipes = readWorksheet(sheetZipEntry(file, "xl/worksheets/sheet1.xml"));
    EXPECT_FALSE(rowWith(recipes, QStringLiteral("name"), kPieName).isEmpty());
    const SheetCells ingredients = readWorksheet(sheetZipEntry(file, "xl/worksheets/sheet2.xml"));
    EXPECT_FALSE(rowWith(ingredients, QStringLiteral("name"), kSaltName).isEmpty());
    EXPECT_FALSE(sheetZipEntry(file, "[Content_Types].xml").isEmpty());
}

TEST_F(SpreadsheetExportTest, EachItemGetsItsOwnWorkbookWithIsMultiple)
{
    m_export->setIsMultiple(true);
    // Left over from an earlier export: kept, the new file takes another name.
    QFile earlier(path(QStringLiteral("Mrs_ Smith's Best Pie, with Apples.xlsx")));
    // The name is the one the pie's export would take: the dot has become an underscore and the
    // double quotes are gone.
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("old") == 3);
    earlier.close();
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileExcel))
        << m_export->Error().toStdString();
    EXPECT_EQ(sheetFileBytes(earlier.fileName()), QByteArray("old"));
    // The taken name gets " (2)" in front of the extension, and the check above shows that the old
    // bytes are untouched.
    const QString pie = path(QStringLiteral("Mrs_ Smith's Best Pie, with Apples (2).xlsx"));
    const QString creme = path(kCremeName + QStringLiteral(".xlsx"));
    ASSERT_TRUE(QFile::exists(pie));
    ASSERT_TRUE(QFile::exists(creme));
    QDomDocument workbook;
    ASSERT_TRUE(workbook.setContent(sheetZipEntry(pie, "xl/workbook.xml")));
    // A sheet name follows other rules than a file name: the dot stays, the double quotes go, and
    // the text ends after 31 characters, in the middle of "Apples".
    EXPECT_EQ(workbook.elementsByTagName(QStringLiteral("sheet"))
                  .at(0)
                  .toElement()
                  .attribute(QStringLiteral("name")),
              QStringLiteral("Mrs. Smith's Best Pie, with App"));
    const SheetCells cells = readWorksheet(sheetZipEntry(creme, "xl/worksheets/sheet1.xml"));
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cellOf(cells, cells.at(1), QStringLiteral("name")), kCremeName);

    // One file per item lets one export hold recipes and ingredients in a one-sheet format.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("UPDATE ingredients SET name = ? WHERE name = ?"), {kUnnamed, kSaltName}));
    // One list of ids serves both kinds, so a number could match a recipe and an ingredient alike;
    // the count of files below is a lower bound.
    select(m_recipes + QLatin1Char(',') + idOf("ingredients", kUnnamed));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes | ImpExp::twDataIngredients,
                                 ImpExp::twExportFileCSV));
    // No " (2)" this time, since the files already in the folder have another extension.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Mrs_ Smith's Best Pie, with Apples.csv"))));
    EXPECT_EQ(readCsvFile(path(kCremeName + QStringLiteral(".csv"))).size(), 2);
    // A name of nothing a file name can take gives no file.
    EXPECT_TRUE(QDir(m_out.path()).entryList({QStringLiteral("*.csv")}).size() >= 2);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral(".csv"))));
}

TEST_F(SpreadsheetExportTest, TheWebArchiveHoldsTheRecipePagesWithTheirPictures)
{
    // A picture of known size, encoded as PNG in memory and stored with the pie alone, so the
    // archive must hold exactly one picture for its two recipes.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 60));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("UPDATE recipes SET pic_index = -1, recipe_pic = '(embedded)', "
                       "picture = ? WHERE name = ?"),
        {png, kPieName}));
    // The step contains the three characters that HTML must escape, and the page is checked for
    // &lt;, &gt; and &amp; below.
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("INSERT INTO recipes_procedures (recipe_id, \"text\", counter) "
                       "VALUES (?, 'Bake <until> golden & crisp.', 1)"),
        {idOf("recipes", kPieName)}));
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("INSERT INTO recipes_items (recipe_id, \"type\", ing_id, qty, counter) "
                       "VALUES (?, 1, ?, '1/2', 1)"),
        {idOf("recipes", kPieName), idOf("ingredients", kSaltName)}));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileWebArchive))
        << m_export->Error().toStdString();
    EXPECT_EQ(m_export->FileName(), QStringLiteral("Sheet.mht"));
    const QByteArray archive = sheetFileBytes(path(QStringLiteral("Sheet.mht")));
    EXPECT_TRUE(archive.contains("Content-Type: multipart/related;"));
    int pictures = 0;
    const QString page = archivePage(archive, &pictures);
    EXPECT_EQ(pictures, 1);
    for (const QString& name : {kPieName, kCremeName}) {
        EXPECT_TRUE(
            page.contains(QStringLiteral("<h1>") + name.toHtmlEscaped() + QStringLiteral("</h1>")))
            << name.toStdString();
    }
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Servings:</b> 4.5")));
    // A line break in the notes becomes a <br> followed by a line end, which archivePage has
    // already turned from CRLF into a single newline.
    EXPECT_TRUE(page.contains(QStringLiteral("<p>Line one<br>\nLine two;")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li>Bake &lt;until&gt; golden &amp; crisp.</li>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li>1/2 ") + kSaltName.toHtmlEscaped()));
    EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"cid:picture1.png@pantrio\"")));
    EXPECT_FALSE(page.contains(QStringLiteral("<table>")));
    // The picture part decodes to the recipe's picture.
    const qsizetype part = archive.indexOf("Content-Type: image/png");
    // The 4 steps over the CRLF pair that ends the headers; the body then runs to the next
    // boundary.
    const qsizetype body = archive.indexOf("\r\n\r\n", part) + 4;
    // Base64 in a mail part is split into lines, whose ends are removed before decoding.
    const QByteArray base64 =
        archive.mid(body, archive.indexOf("\r\n--", body) - body).replace("\r\n", "");
    const QImage archived = QImage::fromData(QByteArray::fromBase64(base64));
    EXPECT_EQ(archived.size(), picture.size());

    // The page as a browser shows it, for a person to look at.
    QTextBrowser browser;
    browser.resize(640, 420);
    // The picture is registered under its cid address before the page is set, because QTextBrowser
    // cannot fetch such an address itself. The scaling to 160 by 80 keeps the shape of 20 by 10.
    browser.document()->addResource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("cid:picture1.png@pantrio")),
                                    archived.scaled(160, 80));
    browser.setHtml(page);
    // Saved beside the test program, as the temporary folder disappears together with the fixture.
    const QString shot =
        QCoreApplication::applicationDirPath() + QStringLiteral("/SpreadsheetWebArchive.png");
    EXPECT_TRUE(browser.grab().save(shot, "PNG"));

    // Ingredients have no page of their own: the archive shows their sheet as a table.
    m_export->setFileName(QStringLiteral("Ingredients"));
    select(idOf("ingredients", kSaltName));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataIngredients, ImpExp::twExportFileWebArchive));
    const QString table =
        archivePage(sheetFileBytes(path(QStringLiteral("Ingredients.mht"))), &pictures);
    // archivePage sets the count anew on each call, so this is the number for the second archive.
    EXPECT_EQ(pictures, 0);
    EXPECT_TRUE(table.contains(QStringLiteral("<th>name</th>")));
    EXPECT_TRUE(table.contains(QStringLiteral("<td>") + kSaltName.toHtmlEscaped() +
                               QStringLiteral("</td>")));
    EXPECT_TRUE(table.contains(QStringLiteral("<td class=\"number\">12.25</td>")));
}

// A recipe's row carries its chapters as the shaped record holds them: after its own columns,
// each chapter's empty column and the cells of its first row; a recipe without lines leaves
// those cells empty. A spreadsheet reader opens the workbook without a warning.
TEST_F(SpreadsheetExportTest, ARecipeRowCarriesTheFirstRowOfEachChapter)
{
    const QString pie = idOf("recipes", kPieName);
    // The line with counter 2 is inserted first. "First" can then be found in the row only if the
    // chapter is ordered by counter and not by the order of insertion.
    for (const auto& [counter, quantity, header] :
         {std::tuple{2, "2 1/2", "Second"}, std::tuple{1, "3", "First"}})
        ASSERT_TRUE(ImpExp::ImportDatabase::execute(
            QStringLiteral("INSERT INTO recipes_items (recipe_id, counter, qty, header) "
                           "VALUES (?, ?, ?, ?)"),
            {pie, counter, QLatin1String(quantity), QLatin1String(header)}));
    ASSERT_TRUE(ImpExp::ImportDatabase::execute(
        QStringLiteral("INSERT INTO recipes_procedures (recipe_id, counter, \"text\") "
                       "VALUES (?, 1, 'Roll the pastry.')"),
        {pie}));
    m_export->setFileName(QStringLiteral("Lines"));
    ASSERT_TRUE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileExcel))
        << m_export->Error().toStdString();
    const QString file = path(m_export->FileName());
    const SheetCells cells = readWorksheet(sheetZipEntry(file, "xl/worksheets/sheet1.xml"));
    ASSERT_EQ(cells.size(), 3);
    const QStringList headings = cells.first();
    const qsizetype lines = headings.indexOf(QStringLiteral("recipes_items.id"));
    // Must stop the test when the heading is missing or comes first, because lines - 1 is used as
    // an index next.
    ASSERT_GT(lines, 0) << headings.join(u',').toStdString();
    // The chapter's own column has no heading and no value.
    EXPECT_TRUE(headings.at(lines - 1).isEmpty());
    EXPECT_LT(headings.indexOf(QStringLiteral("notes")), lines);
    EXPECT_GT(headings.indexOf(QStringLiteral("recipes_procedures.text")), lines);
    const QStringList pieRow = rowWith(cells, QStringLiteral("name"), kPieName);
    // The quantity is kept as text in the database, so "3" comes back without "#".
    EXPECT_EQ(cellOf(cells, pieRow, QStringLiteral("recipes_items.qty")), QStringLiteral("3"));
    EXPECT_EQ(cellOf(cells, pieRow, QStringLiteral("recipes_items.header")),
              QStringLiteral("First"));
    EXPECT_EQ(cellOf(cells, pieRow, QStringLiteral("recipes_procedures.text")),
              QStringLiteral("Roll the pastry."));
    const QStringList cremeRow = rowWith(cells, QStringLiteral("name"), kCremeName);
    EXPECT_TRUE(cellOf(cells, cremeRow, QStringLiteral("recipes_items.qty")).isEmpty());

    // Opens the workbook in a second, independent reader with warnings turned into errors. Row 2
    // is the pie, the first below the headings; the 1 is added because Python's index counts from
    // zero and openpyxl's columns from one.
    const ToolCheck check = ToolCheck::python(
        QStringLiteral("openpyxl"),
        QStringLiteral("import sys, warnings, openpyxl\n"
                       "warnings.simplefilter('error')\n"
                       "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                       "names = [c.value for c in sheet[1]]\n"
                       "print(sheet.cell(row=2, column=names.index('recipes_items.header') + 1)"
                       ".value)\n"),
        {file});
    // Without the tool the test ends as skipped, after the checks above have already run.
    if (!check.available)
        GTEST_SKIP() << check.output.toStdString();
    EXPECT_EQ(check.output.trimmed(), QStringLiteral("First"));
}

TEST_F(SpreadsheetExportTest, WhatCannotBeWrittenReportsAnError)
{
    struct ErrorCase
    {
        qint32 kinds;
        qint32 format;
        QString ids;
        const char* error;
    };
    // A kind that has no sheet and two kinds in a one-sheet format are refused with "5 - ". The id
    // 0 passes that stage but selects nothing, which gives "91 - ".
    const QList<ErrorCase> cases{
        {ImpExp::twDataSuppliers, ImpExp::twExportFileExcel, m_recipes, "5 - "},
        {ImpExp::twDataRecipes | ImpExp::twDataIngredients, ImpExp::twExportFileCSV, m_recipes,
         "5 - "},
        {ImpExp::twDataRecipes, ImpExp::twExportFileSYLK, QStringLiteral("0"), "91 - "},
    };
    for (const ErrorCase& test : cases) {
        select(test.ids);
        EXPECT_FALSE(m_export->Export(test.kinds, test.format)) << test.format;
        EXPECT_TRUE(m_export->Error().startsWith(QLatin1String(test.error)))
            << test.format << " " << m_export->Error().toStdString();
    }
    // Checked once after the loop: none of the refused exports may leave a file behind, not even
    // an empty one.
    EXPECT_TRUE(QDir(m_out.path()).isEmpty());

    // A folder that cannot take the file: the error says so, nothing is half written.
    select(m_recipes);
    // This folder is not created, so the file cannot be opened for writing.
    m_export->setFolder(path(QStringLiteral("missing")));
    EXPECT_FALSE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileDIF));
    EXPECT_TRUE(m_export->Error().startsWith(QStringLiteral("75 - ")));

    // Cancelled before the first item: nothing to save.
    m_export->setFolder(m_out.path());
    // The receiver sets the flag through the pointer while Export is still running, which is how a
    // caller stops the work. With no item taken, Export returns false.
    QObject::connect(m_export.get(), &ImpExp::DataExport::WorkItem,
                     [](qint32, const QString&, bool* cancel) { *cancel = true; });
    EXPECT_FALSE(m_export->Export(ImpExp::twDataRecipes, ImpExp::twExportFileExcel));
    EXPECT_TRUE(QDir(m_out.path()).isEmpty());
}

TEST(SpreadsheetTest, SheetNamesAndColumnsFollowTheSpreadsheetRules)
{
    using ImpExp::Spreadsheet;
    // The seven characters a sheet name cannot hold are removed without a replacement.
    EXPECT_EQ(Spreadsheet::sheetName(QStringLiteral("a/b\\c:d*e?f[g]h"), QStringLiteral("x")),
              QStringLiteral("abcdefgh"));
    // Apostrophes are dropped at the ends of a name; the one inside "Smith's" stays, as the
    // workbook test shows.
    EXPECT_EQ(Spreadsheet::sheetName(QStringLiteral("'quoted'"), QStringLiteral("x")),
              QStringLiteral("quoted"));
    // When nothing is left, the second argument serves as the name.
    EXPECT_EQ(Spreadsheet::sheetName(QStringLiteral("[]?"), QStringLiteral("recipes")),
              QStringLiteral("recipes"));
    EXPECT_EQ(Spreadsheet::sheetName(QString(40, u'é'), QStringLiteral("x")).size(), 31);
    // The reverse of sheetColumnIndex, also counted from zero. ZZ is 26 * 26 + 26 - 1 = 701, so
    // 702 is the first column with three letters.
    EXPECT_EQ(Spreadsheet::columnName(0), QStringLiteral("A"));
    EXPECT_EQ(Spreadsheet::columnName(25), QStringLiteral("Z"));
    EXPECT_EQ(Spreadsheet::columnName(26), QStringLiteral("AA"));
    EXPECT_EQ(Spreadsheet::columnName(701), QStringLiteral("ZZ"));
    EXPECT_EQ(Spreadsheet::columnName(702), QStringLiteral("AAA"));

    // The wizard offers the spreadsheet and calendar targets when the library writes them.
    for (const qint32 format : {50, 51, 53, 54, 55, 97, 99})
        EXPECT_TRUE(ImpExp::DataExport::writesTarget(format)) << format;
    for (const qint32 format : {4, 52})
        EXPECT_FALSE(ImpExp::DataExport::writesTarget(format)) << format;

    // Control characters XML cannot hold are dropped, not written into a broken file.
    ImpExp::Sheet sheet;
    sheet.name = QStringLiteral("s");
    sheet.columns = {QStringLiteral("a"), QStringLiteral("b")};
    // The hex escape ends before the "y", which is no hex digit. The second value is null, to show
    // what becomes of a cell without content.
    sheet.rows = {{QStringLiteral("x\x01y<&>"), QVariant()}};
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("s.xlsx"));
    ASSERT_TRUE(Spreadsheet::save({sheet}, ImpExp::twExportFileExcel, file, nullptr));
    const SheetCells cells = readWorksheet(sheetZipEntry(file, "xl/worksheets/sheet1.xml"));
    ASSERT_EQ(cells.size(), 2);
    // The control character is gone while the markup characters survive the trip. The row has one
    // cell although the sheet has two columns: the null value yields no cell, and the reader does
    // not fill up the end of a row.
    EXPECT_EQ(cells.at(1), QStringList{QStringLiteral("xy<&>")});
}

} // namespace
