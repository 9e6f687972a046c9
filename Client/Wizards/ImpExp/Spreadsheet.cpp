/*
 * Turns sheets of column names and rows into the bytes of a spreadsheet file and writes them to
 * disk. save picks a builder by the target number and passes its bytes to QSaveFile. The builders
 * share their value helpers: isNumber settles whether a value is a number or a text, numberText
 * and cellText give its characters, and a helper of the format adds the quoting or escaping.
 * workbook and webArchive take a list of sheets, csv, dif and sylk a single one. Where a format
 * numbers its rows, the header is row 1 and the data starts at row 2.
 */
#include "Spreadsheet.h"

#include "ExportCharacters.h"
#include "ExportEnums.h"
#include "Variant.h"
#include "WebArchive.h"
#include "ZipPackage.h"

#include <QLocale>
#include <QSaveFile>
#include <cmath>

namespace ImpExp {

namespace {

// The Types element is left open on purpose: workbook appends an Override for each worksheet and
// then the closing tag. The paths named here must match the part names workbook gives to the zip
// package.
const QByteArray kSheetContentTypesHead = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>");

// Leads a reader from the package to its main part, so the target has to stay equal to the name
// under which workbook stores the book.
const QByteArray kSheetPackageRelations = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>\n");

// Style 1 is the bold header row; the named style "Normal" is what readers take as the
// workbook's default.
const QByteArray kSheetStyles = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs><cellXfs count=\"2\">"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
    "</cellStyles></styleSheet>\n");

// The location the page itself gets inside the web archive; the pictures are given locations under
// the same root.
const QString kArchivePage = QStringLiteral("file:///workbook.htm");

// Decides for all the formats whether a value is written bare or as text. A NaN or an infinity
// counts as text, because a numeric cell has no notation for it, and a Boolean counts as a number.
bool isNumber(const QVariant& value)
{
    switch (Vb::numberType(value)) {
    case Vb::NumberType::Whole:
        return true;
    case Vb::NumberType::Fractional:
        return std::isfinite(value.toDouble());
    case Vb::NumberType::None:
        break;
    }
    return value.typeId() == QMetaType::Bool;
}

// Digits in the C locale, so the decimal separator is a point whatever the user's settings and
// cannot clash with the comma of a CSV line.
QString numberText(const QVariant& value)
{
    // The shortest form that reads back as the same double: 0.1 gives "0.1", not a tail of
    // rounding digits.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    // Whole numbers go through a 64-bit integer, which also turns a Boolean into 1 or 0.
    return QString::number(value.toLongLong());
}

// What every format may hold of a text: no control characters but tab and line breaks.
QString cellText(const QVariant& value)
{
    // Null has to end as an empty text here, since CSV, DIF and the HTML table still write a field
    // for it to keep the later columns in place.
    if (value.isNull())
        return {};
    return isNumber(value) ? numberText(value) : ExportCharacters::printable(value.toString());
}

// Filters as well as escapes, because workbook also sends sheet names here, and those have not
// passed through cellText.
QString sheetXmlText(const QString& text)
{
    return ExportCharacters::printable(text).toHtmlEscaped();
}

// Builds one cell element. A number goes into a plain value, while a text is stored inline in the
// cell, so the package needs no shared string table.
QString sheetCellXml(const QString& reference, const QVariant& value, bool header)
{
    // Index 1 of the cellXfs list in kSheetStyles, the bold one; without the attribute a cell
    // takes index 0.
    const QString style = header ? QStringLiteral(" s=\"1\"") : QString();
    if (isNumber(value))
        return QStringLiteral("<c r=\"%1\"%2><v>%3</v></c>")
            .arg(reference, style, numberText(value));
    // The preserve attribute keeps blanks at the ends of a text, which an XML reader may otherwise
    // drop. The values go in with a single arg call, so a "%1" inside the text is not taken for a
    // placeholder.
    return QStringLiteral("<c r=\"%1\"%2 t=\"inlineStr\"><is><t xml:space=\"preserve\">%3</t></is>"
                          "</c>")
        .arg(reference, style, sheetXmlText(cellText(value)));
}

// The element order matters to the schema: sheetViews has to come before sheetData.
QByteArray worksheetXml(const Sheet& sheet)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">");
    // The header stays in view while the rows scroll.
    xml += QStringLiteral("<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" "
                          "topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
                          "</sheetView></sheetViews><sheetData>");
    const auto writeRow = [&xml](int number, const QVariantList& values, bool header) {
        xml += QStringLiteral("<row r=\"%1\">").arg(number);
        for (int column = 0; column < values.size(); ++column) {
            // A gap is allowed, since each written cell names its own place: with Null in column
            // B, C2 simply follows A2.
            if (values.at(column).isNull())
                continue;
            xml += sheetCellXml(Spreadsheet::columnName(column) + QString::number(number),
                                values.at(column), header);
        }
        xml += QStringLiteral("</row>");
    };
    QVariantList header;
    for (const QString& column : sheet.columns)
        header.append(column);
    writeRow(1, header, true);
    // Index 0 becomes row 2, right below the header.
    for (int row = 0; row < sheet.rows.size(); ++row)
        writeRow(row + 2, sheet.rows.at(row), false);
    xml += QStringLiteral("</sheetData></worksheet>\n");
    return xml.toUtf8();
}

// Gives one CSV field. Numbers leave before the formula check, so the number -5 stays -5 while the
// text "-5 cups" gets an apostrophe in front.
QByteArray csvField(const QVariant& value)
{
    if (isNumber(value))
        return numberText(value).toUtf8();
    QString text = cellText(value);
    // A text a spreadsheet would take for a formula is kept as text.
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    // Quotes are needed where a separator, quote or line break would split the field, and where a
    // reader might trim the blanks at its ends. The apostrophe is already in place by then: =1+1,
    // "x" becomes "'=1+1, ""x""".
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
        text != text.trimmed())
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
               QLatin1Char('"');
    return text.toUtf8();
}

// A DIF value is one line: its line breaks become blanks.
QByteArray difQuoted(const QString& text)
{
    QString quoted = ExportCharacters::printable(text);
    // The pair is replaced before the single characters, so a Windows line break gives one blank
    // and not two.
    quoted.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    return '"' + quoted.replace(QLatin1Char('"'), QStringLiteral("\"\"")).toUtf8() + '"';
}

// A DIF cell takes two lines. The number 5 gives "0,5" and then V; a text gives "1,0" and then the
// quoted text, which for Null is a pair of quotes.
QByteArray difCell(const QVariant& value)
{
    if (isNumber(value))
        return "0," + numberText(value).toUtf8() + "\r\nV\r\n";
    return "1,0\r\n" + difQuoted(cellText(value)) + "\r\n";
}

// Writes one cell record with its 1-based row and column, so the records need no fillers between
// them. The text a;b in row 2, column 3 becomes C;Y2;X3;K"a;;b".
QByteArray sylkCell(int row, int column, const QVariant& value)
{
    QByteArray cell = "C;Y" + QByteArray::number(row) + ";X" + QByteArray::number(column) + ";K";
    if (isNumber(value))
        return cell + numberText(value).toUtf8() + "\r\n";
    QString text = cellText(value);
    // A semicolon ends a field unless doubled; line breaks are written as the format's escape.
    text.replace(QLatin1Char(';'), QStringLiteral(";;"));
    // The three kinds of line break are first reduced to one, so that each break yields a single
    // escape in the next step.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\x1b :"));
    return cell + '"' + text.toUtf8() + "\"\r\n";
}

} // namespace

QString Spreadsheet::sheetName(const QString& name, const QString& fallback)
{
    QString cleaned = name;
    for (const QChar forbidden : QStringLiteral("\\/:*?\"<>|[]"))
        cleaned.remove(forbidden);
    // Line breaks turn into blanks instead of vanishing, which keeps the words on either side
    // apart.
    cleaned.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    cleaned.remove(QChar(0));
    // Cut before the apostrophes are stripped: the cut can leave an apostrophe as the last
    // character, and stripping afterwards can only shorten the name, so the limit of 31 still
    // holds.
    cleaned = cleaned.left(31);
    while (cleaned.startsWith(QLatin1Char('\'')))
        cleaned.remove(0, 1);
    while (cleaned.endsWith(QLatin1Char('\'')))
        cleaned.chop(1);
    // Trimming serves the test alone: a name of blanks gives the fallback, while any other name
    // keeps its outer blanks.
    return cleaned.trimmed().isEmpty() ? fallback : cleaned;
}

// Counts in base 26 without a zero digit, hence the minus one in both steps. Index 27 starts as
// 28: 27 % 26 = 1 gives B, 27 / 26 = 1 goes on and gives A, so the name is "AB". Index 25 gives
// "Z" and stops.
QString Spreadsheet::columnName(int index)
{
    QString name;
    for (int number = index + 1; number > 0; number = (number - 1) / 26)
        name.prepend(QChar(u'A' + (number - 1) % 26));
    return name;
}

bool Spreadsheet::singleSheet(qint32 exportFile)
{
    return exportFile == twExportFileCSV || exportFile == twExportFileDIF ||
           exportFile == twExportFileSYLK;
}

// Collects the content types, the book and its relations side by side in one loop, since the three
// have to agree on the number of each sheet: the second sheet is sheet2.xml, sheetId 2 and rId2
// throughout.
QByteArray Spreadsheet::workbook(const QList<Sheet>& sheets)
{
    QByteArray types = kSheetContentTypesHead;
    QString book = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets>");
    QByteArray relations = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    QList<QPair<QString, QByteArray>> parts;
    for (int index = 0; index < sheets.size(); ++index) {
        const QByteArray number = QByteArray::number(index + 1);
        types += "<Override PartName=\"/xl/worksheets/sheet" + number +
                 ".xml\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        book += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>")
                    .arg(sheetXmlText(sheets.at(index).name))
                    .arg(index + 1);
        relations += "<Relationship Id=\"rId" + number +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/worksheet\" Target=\"worksheets/sheet" +
                     number + ".xml\"/>";
        parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(index + 1),
                      worksheetXml(sheets.at(index))});
    }
    // The styles take the first id after the sheets: with three sheets they are rId4. A fixed id
    // could collide with that of a sheet.
    const QByteArray stylesId = QByteArray::number(sheets.size() + 1);
    relations += "<Relationship Id=\"rId" + stylesId +
                 "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/styles\" Target=\"styles.xml\"/></Relationships>\n";
    types += "</Types>\n";
    book += QStringLiteral("</sheets></workbook>\n");
    // Prepending reverses the order of these lines, so the package begins with the content types,
    // followed by the package relations, the book, its relations, the styles and then the
    // worksheets.
    parts.prepend({QStringLiteral("xl/styles.xml"), kSheetStyles});
    parts.prepend({QStringLiteral("xl/_rels/workbook.xml.rels"), relations});
    parts.prepend({QStringLiteral("xl/workbook.xml"), book.toUtf8()});
    parts.prepend({QStringLiteral("_rels/.rels"), kSheetPackageRelations});
    parts.prepend({QStringLiteral("[Content_Types].xml"), types});
    return Platform::zipPackage(parts);
}

// Builds one HTML page for the sheets in turn, each either as item pages or as a table, and
// gathers the pictures as further parts of the archive.
QByteArray Spreadsheet::webArchive(const QList<Sheet>& sheets)
{
    const auto html = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString title = sheets.isEmpty() ? QString() : sheets.first().name;
    QString page =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                       "<style>table{border-collapse:collapse}th,td{border:1px solid #b0b0b0;"
                       "padding:2px 6px;vertical-align:top;white-space:pre-wrap}"
                       "th{background:#eeeeee}td.number{text-align:right}</style>\n"
                       "</head><body>\n")
            .arg(html(title));
    QList<Documents::WebArchive::Part> parts;
    for (const Sheet& sheet : sheets) {
        // One row with a page of its own is enough to show the whole sheet as pages; its columns
        // and values are then left out.
        bool pages = false;
        for (const QString& own : sheet.pages)
            pages = pages || !own.isEmpty();
        if (pages) {
            for (int row = 0; row < sheet.rows.size(); ++row) {
                page += QStringLiteral("<div class=\"item\">\n");
                // The picture is a part of the archive, which the page refers to by its id.
                const QByteArray picture = sheet.pictures.value(row);
                if (!picture.isEmpty()) {
                    // Numbered by the parts gathered so far over all the sheets, not by row, so
                    // names and ids stay unique when several sheets bring pictures: the first is
                    // picture1.png.
                    const QString name = QStringLiteral("picture%1.png").arg(parts.size() + 1);
                    const QByteArray id = name.toLatin1() + "@pantrio";
                    parts.append({id, QStringLiteral("file:///") + name, "image/png", picture});
                    page += QStringLiteral("<img src=\"cid:%1\" alt=\"\" "
                                           "style=\"float:right;max-width:40%\">")
                                .arg(QString::fromLatin1(id));
                }
                // Not escaped, because the page is HTML already; escaping would show its tags as
                // text. value gives an empty text when the list is shorter than the rows.
                page += sheet.pages.value(row) + QStringLiteral("</div>\n<hr>\n");
            }
            continue;
        }
        page += QStringLiteral("<h2>%1</h2>\n<table>\n<tr>").arg(html(sheet.name));
        for (const QString& column : sheet.columns)
            page += QStringLiteral("<th>%1</th>").arg(html(column));
        page += QStringLiteral("</tr>\n");
        for (const QVariantList& row : sheet.rows) {
            page += QStringLiteral("<tr>");
            for (const QVariant& value : row) {
                if (isNumber(value))
                    page += QStringLiteral("<td class=\"number\">%1</td>").arg(numberText(value));
                else
                    page += QStringLiteral("<td>%1</td>").arg(html(cellText(value)));
            }
            page += QStringLiteral("</tr>\n");
        }
        page += QStringLiteral("</table>\n");
    }
    page += QStringLiteral("</body></html>\n");
    return Documents::WebArchive::build(title, page, kArchivePage, parts);
}

QByteArray Spreadsheet::csv(const Sheet& sheet)
{
    // The byte order mark tells spreadsheet programs that the text is UTF-8.
    QByteArray text = "\xEF\xBB\xBF";
    const auto writeRow = [&text](const QVariantList& values) {
        // The position of a field is given by the commas before it, so Null values are written as
        // empty fields and not skipped.
        for (int column = 0; column < values.size(); ++column) {
            if (column > 0)
                text += ',';
            text += csvField(values.at(column));
        }
        text += "\r\n";
    };
    QVariantList header;
    for (const QString& column : sheet.columns)
        header.append(column);
    writeRow(header);
    for (const QVariantList& row : sheet.rows)
        writeRow(row);
    return text;
}

// The counts in the head have to match the data below: VECTORS holds the columns and TUPLES the
// rows with the header, so 10 items give 11.
QByteArray Spreadsheet::dif(const Sheet& sheet)
{
    QByteArray text = "TABLE\r\n0,1\r\n\"EXCEL\"\r\nVECTORS\r\n0," +
                      QByteArray::number(sheet.columns.size()) + "\r\n\"\"\r\nTUPLES\r\n0," +
                      QByteArray::number(sheet.rows.size() + 1) +
                      "\r\n\"\"\r\nDATA\r\n0,0\r\n\"\"\r\n";
    text += "-1,0\r\nBOT\r\n";
    for (const QString& column : sheet.columns)
        text += difCell(column);
    for (const QVariantList& row : sheet.rows) {
        text += "-1,0\r\nBOT\r\n";
        // Runs over the columns, not the row's own length: a short row is filled with empty texts
        // and a long one is cut, which keeps every tuple as wide as the head says.
        for (int column = 0; column < sheet.columns.size(); ++column)
            text += difCell(row.value(column));
    }
    return text + "-1,0\r\nEOD\r\n";
}

// The B record states the extent of the sheet, header row included. Null cells can be left out
// below because each record carries its position.
QByteArray Spreadsheet::sylk(const Sheet& sheet)
{
    QByteArray text = "ID;PPantrio;N;E\r\nB;Y" + QByteArray::number(sheet.rows.size() + 1) + ";X" +
                      QByteArray::number(sheet.columns.size()) + "\r\n";
    for (int column = 0; column < sheet.columns.size(); ++column)
        text += sylkCell(1, column + 1, sheet.columns.at(column));
    for (int row = 0; row < sheet.rows.size(); ++row) {
        const QVariantList& values = sheet.rows.at(row);
        for (int column = 0; column < values.size(); ++column) {
            if (!values.at(column).isNull())
                text += sylkCell(row + 2, column + 1, values.at(column));
        }
    }
    return text + "E\r\n";
}

bool Spreadsheet::save(const QList<Sheet>& sheets, qint32 exportFile, const QString& path,
                       QString* error)
{
    QByteArray bytes;
    // An empty Sheet when the list is empty, where first() would not be allowed.
    const Sheet first = sheets.value(0);
    switch (exportFile) {
    case twExportFileExcel:
        bytes = workbook(sheets);
        break;
    case twExportFileWebArchive:
        bytes = webArchive(sheets);
        break;
    case twExportFileCSV:
        bytes = csv(first);
        break;
    case twExportFileDIF:
        bytes = dif(first);
        break;
    case twExportFileSYLK:
        bytes = sylk(first);
        break;
    // An unknown target leaves the bytes empty, which the test below reports as a failure without
    // opening the file.
    default:
        break;
    }
    QSaveFile file(path);
    // The order counts: the target is replaced only by commit, after every byte was taken. If an
    // earlier step fails, QSaveFile drops its temporary file and a file already at the path stays
    // as it was.
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
        file.commit())
        return true;
    // The caller may pass no error text. Empty bytes get a reason of their own, as the file was
    // not opened and has no error to tell.
    if (error)
        *error = QStringLiteral("The file \"%1\" cannot be written: %2")
                     .arg(path, bytes.isEmpty() ? QStringLiteral("the workbook could not be built")
                                                : file.errorString());
    return false;
}

} // namespace ImpExp
