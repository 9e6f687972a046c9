#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ImpExp {

// One sheet of an exported workbook: a header row of column names, then one row per item.
// A value is a number or a text; Null leaves the cell empty. A row may carry a picture (PNG),
// which only the web archive can show.
struct Sheet
{
    QString name;
    QStringList columns;
    QList<QVariantList> rows;
    QList<QByteArray> pictures;
};

// The spreadsheet files an export writes itself: the workbook (Office Open XML), the web
// archive of the workbook (one MIME file with its pictures), and the plain one-sheet formats
// CSV, DIF and SYLK, all in UTF-8.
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
