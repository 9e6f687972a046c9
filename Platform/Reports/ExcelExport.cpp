/*
 * Turns report pages into an xlsx workbook with a single sheet. write picks the text bands of each
 * page and makes a row of cells from each; sheetXml and cellXml turn these into the sheet's XML,
 * and writePackage zips it with the fixed parts and saves the file. The fixed parts refer to one
 * another by part name and relationship id, so a renamed or added part must be changed in all of
 * them and in the list in write.
 */
#include "ExcelExport.h"
#include "Component.h"
#include "ReportPages.h"
#include "ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

PANTRIO_COMPONENT("ActiveReportsExcelExport.ARExportExcel", Reports::ExcelExport);

namespace Reports {

namespace {

// Gives every part of the package its type: relationship files by their extension, the workbook,
// sheet and styles by an override. Part names start with a slash here but not in the archive.
const QByteArray kContentTypes = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>\n");

// The entry point for readers: it leads from the package root to the workbook.
const QByteArray kPackageRelations = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>\n");

// The sheet's r:id must match the relationship id in kWorkbookRelations, through which the sheet's
// file is found.
const QByteArray kWorkbook = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>\n");

// Targets are relative to the workbook's folder, so "worksheets/sheet1.xml" means
// xl/worksheets/sheet1.xml.
const QByteArray kWorkbookRelations = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/styles\" Target=\"styles.xml\"/></Relationships>\n");

// One plain cell format and its named style "Normal", which readers take as the default.
const QByteArray kStyles = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs><cellXfs count=\"1\">"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
    "</cellStyles></styleSheet>\n");

// Drops control characters, which XML 1.0 cannot hold even when escaped, except tab, line feed and
// carriage return, and drops noncharacters too. Surrogates pass, so characters stored as a pair
// stay whole. Escaping comes last and covers the markup characters.
QString xmlText(const QString& text)
{
    QString clean;
    for (const QChar c : text) {
        if ((c.unicode() >= 0x20 && !c.isNonCharacter()) || c == u'\t' || c == u'\n' || c == u'\r')
            clean += c;
    }
    return clean.toHtmlEscaped();
}

} // namespace

ExcelExport::ExcelExport(QObject* parent) : ExportFilter(parent) {}

// Column letters count from A to Z without a zero digit, hence the minus 1 in each step. Index 0
// gives A, 25 gives Z and 26 gives AA. For index 27 the number is 28: 27 % 26 = 1 gives B, 27 / 26
// = 1 goes on and puts A in front, making AB.
QString ExcelExport::columnName(int index)
{
    QString name;
    for (int number = index + 1; number > 0; number = (number - 1) / 26)
        name.prepend(QChar(u'A' + (number - 1) % 26));
    return name;
}

QString ExcelExport::cellXml(const QString& reference, const QString& text)
{
    // Accepts only plainly written numbers with up to 15 digits before the point, about what a
    // spreadsheet's floating-point number holds exactly. "-12.50" becomes a number; "007", "1,234"
    // and an empty text stay text, so leading zeros and long codes survive.
    static const QRegularExpression plainNumber(
        QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.[0-9]{1,15})?$"));
    // A matching text holds only digits, a minus and a point, so it needs no escaping.
    if (plainNumber.match(text).hasMatch())
        return QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(reference, text);
    // Passing both values in one arg call keeps a "%1" inside the report's text from being
    // replaced in turn. The preserve attribute keeps leading and trailing spaces.
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">%2</t>"
                          "</is></c>")
        .arg(reference, xmlText(text));
}

QByteArray ExcelExport::sheetXml(const QList<QStringList>& rows)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData>");
    for (int row = 0; row < rows.size(); ++row) {
        xml += QStringLiteral("<row r=\"%1\">").arg(row + 1);
        // Rows count from 1 and columns from 0: row 0, column 1 becomes B1. Rows may differ in
        // length, as each writes only its own cells.
        for (int column = 0; column < rows[row].size(); ++column)
            xml += cellXml(columnName(column) + QString::number(row + 1), rows[row][column]);
        xml += QStringLiteral("</row>");
    }
    xml += QStringLiteral("</sheetData></worksheet>\n");
    return xml.toUtf8();
}

bool ExcelExport::write(const ReportPages& pages, const QString& path)
{
    // One sheet of rows: the page header once, as the heading of the rows, and no page
    // footer (a page number is no row of the report).
    QList<QStringList> rows;
    // Counts pages, not bands, so a header that takes several text rows is kept whole on the first
    // page. Two pages, each with a one-row header, three detail rows and a footer, give 1 + 3 + 3
    // = 7 rows.
    bool firstPage = true;
    for (const ReportPage& page : pages.pages()) {
        for (const QList<PageItem>& band : page.textRows()) {
            // The first item speaks for the whole band. An empty band counts as None and leaves an
            // empty row in the sheet.
            const PageItem::PageBand kind =
                band.isEmpty() ? PageItem::PageBand::None : band.first().pageBand;
            if (kind == PageItem::PageBand::Footer ||
                (kind == PageItem::PageBand::Header && !firstPage))
                continue;
            QStringList cells;
            // A cell's column is the item's place in the band's list, not its position on the
            // page, so a band with fewer items fills the columns from the left without gaps.
            for (const PageItem& item : band)
                cells.append(item.text);
            rows.append(cells);
        }
        firstPage = false;
    }
    return writePackage(path, {{QStringLiteral("[Content_Types].xml"), kContentTypes},
                               {QStringLiteral("_rels/.rels"), kPackageRelations},
                               {QStringLiteral("xl/workbook.xml"), kWorkbook},
                               {QStringLiteral("xl/_rels/workbook.xml.rels"), kWorkbookRelations},
                               {QStringLiteral("xl/styles.xml"), kStyles},
                               {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(rows)}});
}

bool ExcelExport::writePackage(const QString& path, const QList<QPair<QString, QByteArray>>& parts)
{
    const QByteArray archive = Platform::zipPackage(parts);
    // Written beside the target first, then renamed over it in one step.
    QSaveFile file(path);
    // An empty archive counts as a failure. The tests run in order, so commit is reached only
    // after every byte was written; without it QSaveFile discards its temporary file and an
    // existing target stays as it was.
    if (archive.isEmpty() || !file.open(QIODevice::WriteOnly) ||
        file.write(archive) != archive.size() || !file.commit())
        return fail(QStringLiteral("The file \"%1\" cannot be written.").arg(path));
    // The export is an ordinary document.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

} // namespace Reports
