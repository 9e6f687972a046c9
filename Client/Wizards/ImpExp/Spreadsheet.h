#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ImpExp {

// One sheet of an exported workbook: a header row of column names, then one row per item.
// A value is a number or a text; Null leaves the cell empty. For the web archive a row may
// also carry the item's own web page (the inside of its body) and its picture (PNG), which the
// archive shows in place of the row.
struct Sheet
{
    QString name;
    QStringList columns;
    QList<QVariantList> rows;
    QList<QByteArray> pictures;
    QStringList pages;
};

// The spreadsheet files an export writes itself: the workbook (Office Open XML), the web
// archive (one MIME file of the items' web pages, or of the sheet as a table, with the
// pictures), and the plain one-sheet formats CSV, DIF and SYLK, all in UTF-8.
class Spreadsheet
{
public:
    // A name spreadsheet programs take for a sheet: without \ / : * ? " < > | [ ], not framed by
    // apostrophes, at most 31 characters; `fallback` when nothing is left.
    static QString sheetName(const QString& name, const QString& fallback);
    // "A", "B" … "Z", "AA" for the 0-based column.
    static QString columnName(int index);
    // Whether the target (twExportFiles) holds one sheet only.
    static bool singleSheet(qint32 exportFile);

    static QByteArray workbook(const QList<Sheet>& sheets);
    static QByteArray webArchive(const QList<Sheet>& sheets);
    static QByteArray csv(const Sheet& sheet);
    static QByteArray dif(const Sheet& sheet);
    static QByteArray sylk(const Sheet& sheet);

    // Writes the sheets in the target's format (twExportFiles 50, 51, 53, 54 or 55) to `path`
    // through a file beside it, so a failure leaves no half-written file; a one-sheet format
    // takes the first sheet. False with `error` set when it could not be written.
    static bool save(const QList<Sheet>& sheets, qint32 exportFile, const QString& path,
                     QString* error);
};

} // namespace ImpExp
