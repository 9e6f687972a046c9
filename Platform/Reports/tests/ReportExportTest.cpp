/*
 * Exports one two-page report through each filter and inspects the resulting files. Filters are
 * created, configured and called by name through Component, so the tests depend on class and
 * property names and not on the filter headers. The fixture runs the report anew for each test,
 * with one recipe name full of characters that the formats must escape. Small readers for TIFF,
 * PackBits and zip pick the binary files apart, and outside programs add a second opinion where
 * they are installed. The last test covers the refusals.
 */
#include "ActiveReport.h"
#include "Component.h"
#include "ReportFixture.h"
#include "TestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>
#include <zip.h>

using Platform::Component;

namespace {

// A file that cannot be opened gives empty content, so a missing export shows up as a failed
// content check in the calling test.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates a filter by its class name, sets its properties by name and exports the pages.
bool exportBy(const QString& className, const QVariantMap& settings, QObject* pages)
{
    // An unknown class name ends in the same false as a failed export. A test that expects false
    // therefore has to check separately that the class exists.
    std::unique_ptr<QObject> filter(Component::create(className));
    if (!filter)
        return false;
    // QVariantMap is sorted by key, so the properties are set in alphabetical order and not in the
    // order a test lists them.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        Component::setProperty(filter.get(), it.key(), it.value());
    // The pages travel as a plain QObject pointer, which is why a whole report can be passed in
    // their place.
    return Component::call(filter.get(), QStringLiteral("Export"), {QVariant::fromValue(pages)})
        .toBool();
}

// Holds a finished report and a temporary folder. GoogleTest builds a new fixture object for each
// test, so file names can be reused between tests.
class ReportExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reports::ReportRows rows = ReportFixture::recipeRows(3, 12);
        // Replaces the name in the first row. The angle brackets and ampersand matter to HTML and
        // XML, the braces and backslash to RTF, the accents to the text encodings, and the euro
        // sign lies outside Latin-1.
        rows.rows[0][1] = QStringLiteral("Crème <b>brûlée</b> & {pie} \\ €");
        m_report = ReportFixture::recipesReport(rows);
        ASSERT_TRUE(m_report->Run(false)) << m_report->LastError().toStdString();
        // The tests below rely on exactly two pages. A fatal failure in SetUp keeps the test body
        // from running, so they do not go on with a wrong count.
        ASSERT_EQ(m_report->pages()->Count(), 2);
    }
    QString file(const char* name) const { return m_folder.file(QString::fromLatin1(name)); }
    QObject* pages() const { return m_report->pages(); }

    TestSupport::TempFolder m_folder;
    std::unique_ptr<Reports::ActiveReport> m_report;
};

// The few directory values the TIFF test looks at. A field stays 0 when its tag is absent, which
// then fails the comparison.
struct TiffPage
{
    quint32 width = 0;
    quint32 height = 0;
    quint32 stripOffset = 0;
    quint32 stripBytes = 0;
    quint32 compression = 0;
};

// Follows the chain of page directories from the offset at byte 4 until a link is 0 or points past
// the end. Content without the little-endian header gives an empty list.
QList<TiffPage> tiffPages(const QByteArray& tiff)
{
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(tiff.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(tiff.constData() + at);
    };
    QList<TiffPage> pages;
    if (!tiff.startsWith("II") || u16(2) != 42)
        return pages;
    for (quint32 directory = u32(4); directory != 0 && directory < quint32(tiff.size());) {
        TiffPage page;
        const int entries = u16(directory);
        for (int entry = 0; entry < entries; ++entry) {
            // A directory is a two-byte count, twelve bytes for each entry and a four-byte link to
            // the next one. With 10 entries at offset 8, the first entry starts at 10 and the link
            // is at 8 + 2 + 120 = 130.
            const qsizetype at = directory + 2 + entry * 12;
            const quint16 type = u16(at + 2);
            // Type 3 is a 16-bit value that fills only the first half of the four-byte value
            // field, so reading all four bytes could pick up the unused half.
            const quint32 value = type == 3 ? u16(at + 8) : u32(at + 8);
            switch (u16(at)) {
            case 256:
                page.width = value;
                break;
            case 257:
                page.height = value;
                break;
            case 259:
                page.compression = value;
                break;
            case 273:
                page.stripOffset = value;
                break;
            case 279:
                page.stripBytes = value;
                break;
            }
        }
        pages.append(page);
        directory = u32(directory + 2 + entries * 12);
    }
    return pages;
}

// Undoes PackBits. A header of 0 or more copies the next header + 1 bytes, a negative one repeats
// the next byte 1 - header times, and -128 is skipped. The bytes FE AA 02 80 00 2A give AA AA AA
// 80 00 2A: FE is -2, so three copies, and 02 announces three plain bytes.
QByteArray unpackBits(const QByteArray& packed)
{
    QByteArray out;
    for (qsizetype at = 0; at < packed.size();) {
        // The cast fixes the sign, because plain char is unsigned on some platforms and the repeat
        // headers would then look like long copies.
        const int header = qint8(packed[at++]);
        if (header >= 0) {
            out += packed.mid(at, header + 1);
            at += header + 1;
        } else if (header != -128) {
            out += QByteArray(1 - header, packed[at++]);
        }
    }
    return out;
}

// Reads one member of a zip archive. An archive that does not open and a member that is not there
// both give empty content, so callers can test with isEmpty().
QByteArray zipEntry(const QString& path, const char* name)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QByteArray();
    QByteArray content;
    zip_stat_t stat;
    // The size reported here is the unpacked one, so the buffer can be made large enough before
    // the read.
    if (zip_stat(archive, name, 0, &stat) == 0) {
        if (zip_file_t* entry = zip_fopen(archive, name, 0)) {
            content.resize(qsizetype(stat.size));
            zip_fread(entry, content.data(), stat.size);
            zip_fclose(entry);
        }
    }
    zip_close(archive);
    return content;
}

} // namespace

TEST_F(ReportExport, PdfHasOnePagePerReportPage)
{
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsPDFExport.ARExportPDF"),
                         {{QStringLiteral("FileName"), file("out.pdf")}}, pages()));
    const QByteArray pdf = contentOf(file("out.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(ReportFixture::pdfPageCount(pdf), 2);
    // The report object itself is accepted too.
    EXPECT_TRUE(exportBy(QStringLiteral("ActiveReportsPDFExport.ARExportPDF"),
                         {{QStringLiteral("FileName"), file("whole.pdf")}}, m_report.get()));
}

// The written file is checked by the tools a reader of it would trust: qpdf finds no fault in
// its structure, and pdftotext reads its texts back.
TEST_F(ReportExport, PdfPassesQpdfAndItsTextReadsBack)
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Missing tools skip the test instead of failing it, so the suite can run on a machine without
    // them.
    if (qpdf.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "qpdf and pdftotext (Debian's qpdf and poppler-utils) are not installed";
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsPDFExport.ARExportPDF"),
                         {{QStringLiteral("FileName"), file("checked.pdf")}}, pages()));
    QProcess check;
    check.start(qpdf, {QStringLiteral("--check"), file("checked.pdf")});
    // Waits up to a minute. Without the wait, the exit code below would be read before the program
    // had ended.
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                   << check.readAllStandardError().toStdString();
    QProcess text;
    // The final "-" sends the text to standard output, so no second file is needed.
    text.start(pdftotext, {QStringLiteral("-layout"), file("checked.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(read.contains(QStringLiteral("Recipe list"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("Servings"))) << read.toStdString();
    // An accented word reads back only if the PDF maps its glyphs to the right characters; plain
    // ASCII words would not show that.
    EXPECT_TRUE(read.contains(QStringLiteral("Crème"))) << read.toStdString();
}

TEST_F(ReportExport, HtmlPlacesEscapedTextsOnEachPage)
{
    // With an empty output path, the prefix is used as the full path of the file.
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsHTMLExport.HTMLExport"),
                         {{QStringLiteral("FileNamePrefix"), file("out.htm")},
                          {QStringLiteral("HTMLOutputPath"), QString()}},
                         pages()));
    const QString html = QString::fromUtf8(contentOf(file("out.htm")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"page\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("Crème &lt;b&gt;brûlée&lt;/b&gt; &amp; {pie}")));
    // Makes sure that the raw markup does not appear anywhere next to the escaped form.
    EXPECT_FALSE(html.contains(QStringLiteral("<b>brûlée")));
    EXPECT_TRUE(html.contains(QStringLiteral("data:image/png;base64,"))); // the logo
    // The last recipe of the last category, so rows from the end of the report have arrived as
    // well.
    EXPECT_TRUE(html.contains(QStringLiteral("Recipe 3.12")));

    // With an output folder the file goes there under the prefix's name.
    TestSupport::TempFolder other;
    // The prefix still names a full path in the fixture's folder. Only its file name may be used,
    // joined to the output folder, and nothing may be left at the original place.
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsHTMLExport.HTMLExport"),
                         {{QStringLiteral("FileNamePrefix"), file("named.htm")},
                          {QStringLiteral("HTMLOutputPath"), other.path()}},
                         pages()));
    EXPECT_TRUE(QFile::exists(other.file(QStringLiteral("named.htm"))));
    EXPECT_FALSE(QFile::exists(file("named.htm")));
}

TEST_F(ReportExport, RtfIsBalancedWithPageBreaksAndEscapes)
{
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsRTFExport.ARExportRTF"),
                         {{QStringLiteral("FileName"), file("out.rtf")}}, pages()));
    const QByteArray rtf = contentOf(file("out.rtf"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    int depth = 0;
    bool balanced = true;
    // Counts the group braces. The character after a backslash is skipped, so the escaped braces
    // of the recipe name do not count. The depth may not drop below 0 on the way, which catches a
    // closing brace that comes too early even if the totals match.
    for (qsizetype at = 0; at < rtf.size(); ++at) {
        if (rtf[at] == '\\') {
            ++at; // an escaped character or a control word's first letter
            continue;
        }
        depth += rtf[at] == '{' ? 1 : rtf[at] == '}' ? -1 : 0;
        balanced = balanced && depth >= 0;
    }
    EXPECT_TRUE(balanced && depth == 0);
    // Breaks stand between pages, so two pages have one. The newline in the search keeps out
    // longer control words that start the same way.
    EXPECT_EQ(rtf.count("\\page\n"), 1);
    // Characters beyond ASCII are written as their decimal code with "?" as the substitute for old
    // readers: 232 for è, 251 for û, 233 for é and 8364 for the euro sign.
    EXPECT_TRUE(rtf.contains("Cr\\u232?me <b>br\\u251?l\\u233?e</b> & \\{pie\\} \\\\ \\u8364?"));
    EXPECT_TRUE(rtf.contains("Recipe 3.12"));
    EXPECT_TRUE(rtf.contains("\\pngblip"));
}

TEST_F(ReportExport, TextFollowsItsDelimiterAndEncodingSettings)
{
    // The settings the report preview gives the text filter.
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsTextExport.ARExportText"),
                         {{QStringLiteral("ByteOrderMark"), true},
                          {QStringLiteral("PageDelimiter"), QStringLiteral(":")},
                          {QStringLiteral("TextDelimiter"), QStringLiteral(";")},
                          {QStringLiteral("Unicode"), true},
                          {QStringLiteral("SuppressEmptyLines"), false},
                          {QStringLiteral("FileName"), file("out.txt")}},
                         pages()));
    const QByteArray bytes = contentOf(file("out.txt"));
    // FF FE is the byte order mark of little-endian UTF-16. It is cut off before decoding, so that
    // the first line can be compared exactly.
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    const QStringList lines = QString(utf16(bytes.mid(2))).split(QStringLiteral("\r\n"));
    // The report's header opens the first page, above the page header.
    EXPECT_EQ(lines.at(0), QStringLiteral("Recipe list"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Name;Servings"));
    EXPECT_EQ(lines.at(2), QStringLiteral("Category 1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("Crème <b>brûlée</b> & {pie} \\ €;1.50"));
    // The page delimiter has a line of its own between the two pages and does not follow the last
    // one.
    EXPECT_EQ(lines.count(QStringLiteral(":")), 1);
    // The line before the delimiter is the footer of page 1 of 2, with its three texts joined by
    // the chosen delimiter.
    EXPECT_EQ(lines.at(lines.indexOf(QStringLiteral(":")) - 1), QStringLiteral("Page;1;2"));

    // Without Unicode: one byte a character, "?" for what Latin-1 lacks, no mark.
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsTextExport.ARExportText"),
                         {{QStringLiteral("Unicode"), false},
                          {QStringLiteral("ByteOrderMark"), true},
                          {QStringLiteral("FileName"), file("ansi.txt")}},
                         pages()));
    const QByteArray ansi = contentOf(file("ansi.txt"));
    // No delimiter was set for this export, so the columns are separated by the default tab. The
    // byte order mark was asked for but is left out without Unicode.
    EXPECT_TRUE(ansi.startsWith("Recipe list\r\nName\tServings\r\n"));
    // The literal is split after E9 because a hex escape takes in every hex digit that follows,
    // and the next letter, e, is one.
    EXPECT_TRUE(ansi.contains("Cr\xE8me <b>br\xFBl\xE9"
                              "e</b> & {pie} \\ ?\t1.50"));
}

TEST_F(ReportExport, TextCanSuppressEmptyLines)
{
    Reports::ReportRows rows = ReportFixture::recipeRows(1, 2);
    // Blanks both printed columns of the first recipe, one with an empty string and one with a
    // null value, so that its detail line has no text at all.
    rows.rows[0][1] = QString();
    rows.rows[0][2] = QVariant();
    auto report = ReportFixture::recipesReport(rows);
    ASSERT_TRUE(report->Run(false));
    for (const bool suppress : {false, true}) {
        ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsTextExport.ARExportText"),
                             {{QStringLiteral("SuppressEmptyLines"), suppress},
                              {QStringLiteral("FileName"), file("lines.txt")}},
                             report->pages()));
        // The blank line must be there without the setting and gone with it, which is why the
        // expected result is the opposite of suppress. Both passes write the same file, so the
        // second export has to replace the first.
        EXPECT_EQ(contentOf(file("lines.txt")).contains("Category 1\r\n\r\nRecipe 1.2"), !suppress);
    }
}

TEST_F(ReportExport, TiffHoldsEveryPageInOneFile)
{
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsTIFFExport.TIFFExport"),
                         {{QStringLiteral("FileName"), file("out.tif")}}, pages()));
    const QByteArray tiff = contentOf(file("out.tif"));
    const QList<TiffPage> found = tiffPages(tiff);
    ASSERT_EQ(found.size(), 2);
    for (const TiffPage& page : found) {
        EXPECT_EQ(page.width, 1700u); // 8.5 inches at 200 dots per inch
        // 11 inches at 200 dots per inch.
        EXPECT_EQ(page.height, 2200u);
        // The TIFF code for PackBits, which unpackBits() relies on below.
        EXPECT_EQ(page.compression, 32773u);
        const QByteArray pixels = unpackBits(tiff.mid(page.stripOffset, page.stripBytes));
        // At one byte a pixel, the unpacked strip must hold 1700 * 2200 = 3,740,000 bytes. A run
        // coded with the wrong length would change that total.
        ASSERT_EQ(pixels.size(), qsizetype(page.width) * page.height);
        // The cast to uchar matters where char is signed: a light grey of 200 would be -56 there
        // and count as dark.
        const qsizetype dark = std::count_if(pixels.cbegin(), pixels.cend(),
                                             [](char grey) { return uchar(grey) < 100; });
        EXPECT_GT(dark, 1000); // text was drawn
        // The upper bound of a fifth, 748,000 pixels, catches a page that came out black or with
        // its greys inverted.
        EXPECT_LT(dark, pixels.size() / 5);
    }
}

TEST_F(ReportExport, SpreadsheetHasOneRowPerBand)
{
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsExcelExport.ARExportExcel"),
                         {{QStringLiteral("FileName"), file("out.xls")}}, pages()));
    // The file is a zip package of XML parts even under the name .xls, so the test opens it as an
    // archive.
    EXPECT_FALSE(zipEntry(file("out.xls"), "[Content_Types].xml").isEmpty());
    EXPECT_FALSE(zipEntry(file("out.xls"), "xl/workbook.xml").isEmpty());
    const QByteArray sheet = zipEntry(file("out.xls"), "xl/worksheets/sheet1.xml");
    QDomDocument document;
    ASSERT_TRUE(document.setContent(sheet));
    const QDomNodeList rows = document.elementsByTagName(QStringLiteral("row"));
    // The 36 recipes alone would make 36 rows, so the title, heading and category rows must be
    // present too.
    EXPECT_GT(rows.size(), 36);
    // Row 1 holds the title, row 2 the headings, row 3 the first category and row 4 the first
    // recipe, which explains the cell addresses used here.
    EXPECT_TRUE(sheet.contains("<c r=\"B2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                               "Servings</t></is></c>"));
    EXPECT_TRUE(sheet.contains("Crème &lt;b&gt;brûlée&lt;/b&gt;"));
    // The servings are stored as a number cell, without the inline string type that text cells
    // have, so a spreadsheet can calculate with them.
    EXPECT_TRUE(sheet.contains("<c r=\"B4\"><v>1.50</v></c>"));
}

// The two pages make one sheet of rows: the column headings once at the top, no page-number
// row after either page, the last row the report's own end.
TEST_F(ReportExport, SpreadsheetRowsHaveNoPageBands)
{
    ASSERT_TRUE(exportBy(QStringLiteral("ActiveReportsExcelExport.ARExportExcel"),
                         {{QStringLiteral("FileName"), file("rows.xlsx")}}, pages()));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(zipEntry(file("rows.xlsx"), "xl/worksheets/sheet1.xml")));
    QStringList firstCells;
    const QDomNodeList rows = document.elementsByTagName(QStringLiteral("row"));
    // A row without cells adds an empty string, so positions in the list match the row numbers
    // less one.
    for (int row = 0; row < rows.size(); ++row)
        firstCells.append(rows.at(row).firstChildElement(QStringLiteral("c")).text());
    EXPECT_EQ(firstCells.count(QStringLiteral("Name")), 1) << firstCells.join(u'|').toStdString();
    EXPECT_EQ(firstCells.count(QStringLiteral("Page")), 0) << firstCells.join(u'|').toStdString();
    // Index 1 is the second row, directly below the title.
    EXPECT_EQ(firstCells.indexOf(QStringLiteral("Name")), 1);
    EXPECT_EQ(firstCells.last(), QStringLiteral("End of list"));

    // A spreadsheet reader opens it without a warning.
    QProcess reader;
    // The script turns warnings into errors and prints cell A2. The path is passed as an argument
    // and not pasted into the script, so it needs no quoting.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, warnings, openpyxl\n"
                                 "warnings.simplefilter('error')\n"
                                 "print(openpyxl.load_workbook(sys.argv[1]).active['A2'].value)\n"),
                  file("rows.xlsx")});
    if (!reader.waitForFinished(60000) || reader.error() == QProcess::FailedToStart)
        GTEST_SKIP() << "no python3 to read the workbook";
    const QString read = QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
    // Only a missing module skips the test. If the workbook itself is rejected, the output stays
    // empty and the comparison below fails.
    if (reader.exitCode() != 0 && reader.readAllStandardError().contains("No module named"))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(read, QStringLiteral("Name"));
}

TEST_F(ReportExport, NothingIsWrittenWithoutPagesOrWhereTheFileCannotGo)
{
    Reports::ReportPages empty;
    const QStringList filters = {QStringLiteral("ActiveReportsPDFExport.ARExportPDF"),
                                 QStringLiteral("ActiveReportsRTFExport.ARExportRTF"),
                                 QStringLiteral("ActiveReportsHTMLExport.HTMLExport"),
                                 QStringLiteral("ActiveReportsTextExport.ARExportText"),
                                 QStringLiteral("ActiveReportsTIFFExport.TIFFExport"),
                                 QStringLiteral("ActiveReportsExcelExport.ARExportExcel")};
    for (const QString& filter : filters) {
        SCOPED_TRACE(filter.toStdString());
        // Shows that the class exists. Without this, a misspelt name would satisfy the refusals
        // below for the wrong reason.
        EXPECT_TRUE(Component::canCreate(filter));
        EXPECT_FALSE(exportBy(filter, {{QStringLiteral("FileName"), file("none.out")}}, &empty));
        // The refusal must come before the file is created, so that no empty file is left behind.
        EXPECT_FALSE(QFile::exists(file("none.out")));
        EXPECT_FALSE(
            exportBy(filter, {{QStringLiteral("FileName"), file("no/folder/x.out")}}, pages()));
        EXPECT_FALSE(exportBy(filter, {}, pages())); // no file name
    }

    // A folder that is a file is refused before any page is rendered, by what it is.
    QFile plain(file("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The folder part of the path names an ordinary file here. Each filter is built by hand
    // because exportBy() destroys its filter on return, and LastError has to be read after the
    // call.
    for (const QString& filter : filters) {
        SCOPED_TRACE(filter.toStdString());
        std::unique_ptr<QObject> made(Component::create(filter));
        ASSERT_NE(made, nullptr);
        Component::setProperty(made.get(), QStringLiteral("FileName"), file("plain/x.out"));
        EXPECT_FALSE(
            Component::call(made.get(), QStringLiteral("Export"), {QVariant::fromValue(pages())})
                .toBool());
        EXPECT_TRUE(Component::property(made.get(), QStringLiteral("LastError"))
                        .toString()
                        .contains(QStringLiteral("does not exist")));
    }
}
