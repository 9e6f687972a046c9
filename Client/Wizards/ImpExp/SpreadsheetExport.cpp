/*
 * Reads the chosen items of a data kind from the database and shapes each into one wide row: its
 * own columns, then for each chapter an empty column and the chapter's first row, nested chapters
 * included. exportItems builds the headings, has cellRows read the rows in batches, and then walks
 * the items, either gathering them in a sheet for m_sheets or saving each through saveItemFile.
 * The headings, the widths and the cells come from three separate walks over the same chapter
 * tree, which must keep the same order or values land under wrong headings.
 */
#include "SpreadsheetExport.h"

#include "ExportCharacters.h"
#include "ExportEnums.h"
#include "ExportPath.h"
#include "ExportSelection.h"
#include "Field.h"
#include "Fields.h"
#include "ImportDatabase.h"
#include "ImportState.h"
#include "PackageLayout.h"
#include "RecipeText.h"
#include "TableSchema.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace ImpExp {

namespace {

// Any kind other than recipes and meal plans falls to the ingredients.
QString tableOfKind(qint32 kind)
{
    switch (kind) {
    case twDataRecipes:
        return QStringLiteral("recipes");
    case twDataMealPlans:
        return QStringLiteral("mealplans");
    default:
        return QStringLiteral("ingredients");
    }
}

// A meal plan fills a row for each of its calendar days.
QList<ExportItem> itemsOfKind(qint32 kind, const QString& table)
{
    if (kind != twDataMealPlans)
        return ExportSelection::items(table);
    // The list can name the same plan id several times, once per day; cellRows reads such an id
    // once and exportItems writes its row again for each day.
    return ExportSelection::listed(
        QLatin1String(ExportSelection::MealPlanDays), {},
        ExportSelection::fromState(QStringLiteral("id"), QStringLiteral("date")));
}

// The columns a cell can hold: binary ones (an embedded picture) are left out.
QStringList cellColumns(const QString& table)
{
    QStringList columns;
    // The declared type is compared without regard to case, since a schema may spell it either
    // way.
    for (const TableColumn& column : TableSchema::columns(table)) {
        if (column.type.compare(QLatin1String("BLOB"), Qt::CaseInsensitive) != 0)
            columns.append(column.name);
    }
    return columns;
}

// A row's cells as the database holds them: numbers stay numbers, Null stays empty.
QVariantList cellsOf(const KvADO::Fields& row, const QStringList& columns)
{
    // Gives exactly one value per requested column, in their order, so a value's index is also its
    // column's index.
    QVariantList values;
    for (const QString& column : columns) {
        // A column the row does not have becomes an empty cell, which keeps the cells after it in
        // place.
        const KvADO::Field* field = row.find(column);
        const QVariant value = field ? field->Value() : QVariant();
        // A column not declared as binary can still hold bytes, as SQLite types belong to the
        // values, so the value is checked as well as the column.
        if (value.isNull() || value.typeId() == QMetaType::QByteArray)
            values.append(QVariant());
        else if (value.typeId() == QMetaType::QDateTime)
            values.append(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        else
            values.append(value);
    }
    return values;
}

// The placeholders of an IN list: a count of 3 gives "?,?,?".
QString idMarksFor(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(u',');
}

// A chapter of the record as its shaped row carries it: one empty column, then the columns of
// the chapter's current (first) row, named after the chapter, its own chapters following the
// same way.
struct SheetChapter
{
    QString table;
    QString ownerColumn;
    QStringList columns;
    QList<SheetChapter> chapters;
};

// Follows the layout down through the chapters of chapters. It ends at a table without any, so the
// layout must not lead back to a table above.
QList<SheetChapter> sheetChaptersOf(const QString& table)
{
    QList<SheetChapter> chapters;
    for (const PackageChapter& chapter : PackageLayout::chaptersOf(table))
        chapters.append({chapter.table, chapter.ownerColumn, cellColumns(chapter.table),
                         sheetChaptersOf(chapter.table)});
    return chapters;
}

// Goes depth first: the gap, the chapter's columns, then its nested chapters before the next
// sibling. chapterCells fills the cells in this same order.
void appendChapterHeadings(QStringList& headings, const QList<SheetChapter>& chapters)
{
    for (const SheetChapter& chapter : chapters) {
        headings.append(QString());
        for (const QString& column : chapter.columns)
            headings.append(chapter.table + QLatin1Char('.') + column);
        appendChapterHeadings(headings, chapter.chapters);
    }
}

// Counts the cells appendChapterHeadings makes headings for. A chapter of 4 columns with one
// nested chapter of 2 gives 1 + 4 + (1 + 2) = 8.
qsizetype chapterWidth(const QList<SheetChapter>& chapters)
{
    qsizetype width = 0;
    for (const SheetChapter& chapter : chapters)
        width += 1 + chapter.columns.size() + chapterWidth(chapter.chapters);
    return width;
}

// The cells of the chapters' first rows for each owner, read a statement per chapter for the
// whole set of owners; an owner without a row in a chapter gets empty cells there.
QHash<qint64, QVariantList> chapterCells(const QList<SheetChapter>& chapters,
                                         const QVariantList& owners)
{
    QHash<qint64, QVariantList> cells;
    // Each owner gets its entry up front, so one without any chapter row still comes back with a
    // full set of empty cells.
    for (const QVariant& owner : owners)
        cells.insert(owner.toLongLong(), {});
    for (const SheetChapter& chapter : chapters) {
        QHash<qint64, qint64> firstIds;
        QHash<qint64, QVariantList> firstRows;
        if (!owners.isEmpty()) {
            // Only some chapter tables have a counter column, and naming a missing one in ORDER BY
            // would make the statement fail. Where it exists it decides which row is first, with
            // the id settling ties.
            bool counted = false;
            for (const TableColumn& column : TableSchema::columns(chapter.table))
                counted = counted || column.name == QLatin1String("counter");
            const QString statement =
                QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" IN (%3) ORDER BY \"%2\", %4id")
                    .arg(chapter.table, chapter.ownerColumn, idMarksFor(owners.size()),
                         counted ? QStringLiteral("counter, ") : QString());
            ImportDatabase::forEachRow(statement, owners, [&](const KvADO::Fields& row) {
                const qint64 owner = ImportDatabase::integer(row, chapter.ownerColumn);
                // The rows arrive sorted within their owner, so the first one seen is the one to
                // keep and the others are passed over.
                if (firstRows.contains(owner))
                    return;
                firstIds.insert(owner, ImportDatabase::integer(row, QStringLiteral("id")));
                firstRows.insert(owner, cellsOf(row, chapter.columns));
            });
        }
        // The nested chapters belong to the first rows found here, so the ids of those rows are
        // the owners one level down.
        QVariantList children;
        for (const qint64 id : std::as_const(firstIds))
            children.append(id);
        const QHash<qint64, QVariantList> nested = chapterCells(chapter.chapters, children);
        const qsizetype nestedWidth = chapterWidth(chapter.chapters);
        for (auto owner = cells.begin(); owner != cells.end(); ++owner) {
            // The empty cell that stands under the chapter's blank heading.
            owner->append(QVariant());
            QVariantList row = firstRows.value(owner.key());
            // An owner without a row has an empty list here; resizing fills it with Null cells up
            // to the chapter's width.
            row.resize(chapter.columns.size());
            *owner += row;
            // The -1 stands for an owner without a first row. The lookup then finds nothing, and
            // the resize pads the nested part so that the next chapter starts in the right column.
            QVariantList below = nested.value(firstIds.value(owner.key(), -1));
            below.resize(nestedWidth);
            *owner += below;
        }
    }
    return cells;
}

// The rows of the items by id, read a batch of ids to a statement rather than a row each.
QHash<qint64, QVariantList> cellRows(const QString& table, const QStringList& columns,
                                     const QList<ExportItem>& items)
{
    // Bounds the placeholders of one statement, here and in chapterCells, where an owner passes on
    // at most one id per chapter. 1200 items take three rounds: 500, 500 and 200.
    constexpr qsizetype BatchSize = 500;
    QHash<qint64, QVariantList> rows;
    for (qsizetype first = 0; first < items.size(); first += BatchSize) {
        QVariantList ids;
        // Skips ids repeated in this batch or already read in an earlier one, as with a meal plan
        // of several days.
        for (qsizetype index = first; index < std::min(items.size(), first + BatchSize); ++index)
            if (!rows.contains(items.at(index).id) && !ids.contains(items.at(index).id))
                ids.append(items.at(index).id);
        if (ids.isEmpty())
            continue;
        QStringList marks(ids.size(), QStringLiteral("?"));
        ImportDatabase::forEachRow(
            QStringLiteral("SELECT * FROM \"%1\" WHERE id IN (%2)").arg(table, marks.join(u',')),
            ids, [&](const KvADO::Fields& row) {
                rows.insert(ImportDatabase::integer(row, QStringLiteral("id")),
                            cellsOf(row, columns));
            });
        // Read after the main rows, because the chapter cells are appended to them. An id whose
        // record was not found has no row to extend and stays out of the result.
        const QHash<qint64, QVariantList> chapters = chapterCells(sheetChaptersOf(table), ids);
        for (auto chapter = chapters.begin(); chapter != chapters.end(); ++chapter) {
            const auto row = rows.find(chapter.key());
            if (row != rows.end())
                *row += chapter.value();
        }
    }
    return rows;
}

// Looks in the item's own columns, not the full headings. Those columns come first in a row, so
// their indexes hold although chapter cells follow; a column the table lacks is ignored.
bool hasPicture(const QStringList& columns, const QVariantList& values)
{
    const qsizetype index = columns.indexOf(QStringLiteral("pic_index"));
    const qsizetype file = columns.indexOf(QStringLiteral("recipe_pic"));
    return (index >= 0 && values.value(index).toLongLong() != 0) ||
           (file >= 0 && !values.value(file).toString().trimmed().isEmpty());
}

} // namespace

// workItem is called for each item without a test, so it must hold a function.
SpreadsheetExport::SpreadsheetExport(qint32 exportFile, WorkItem workItem, QObject* owner)
    : m_exportFile(exportFile), m_workItem(std::move(workItem)), m_owner(owner)
{
}

// The rows of the whole selection are read before the loop starts, so the loop works on values
// taken at that moment. Being stopped is not an error: the result is still true.
bool SpreadsheetExport::exportItems(qint32 kind, QString* error)
{
    const QString table = tableOfKind(kind);
    const QStringList columns = cellColumns(table);
    QStringList headings = columns;
    appendChapterHeadings(headings, sheetChaptersOf(table));
    const bool multiple = state().IsMultiple;
    // Only the web archive shows the recipes' pages and pictures.
    const bool pages = m_exportFile == twExportFileWebArchive && kind == twDataRecipes;
    Sheet sheet;
    sheet.columns = headings;
    // The date is written with dashes because sheetName removes slashes. The longest form,
    // "ingredients from " with its 10-character date, has 27 characters and so escapes the cut at
    // 31.
    sheet.name =
        Spreadsheet::sheetName(table + QStringLiteral(" from ") +
                                   QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")),
                               table);
    const QList<ExportItem> items = itemsOfKind(kind, table);
    const QHash<qint64, QVariantList> rows = cellRows(table, columns, items);
    for (const ExportItem& item : items) {
        // Asked before anything is written for the item. After a stop here, the rows gathered so
        // far still become a sheet below.
        if (m_workItem(kind, item.name))
            break;
        const QVariantList values = rows.value(item.id);
        // An item listed in the selection but not found in its table is passed over.
        if (values.isEmpty())
            continue;
        // The picture is fetched only when the row says there is one. Without a picture or page an
        // empty entry is still stored, so the three lists of the sheet stay in step by index.
        const QByteArray picture =
            pages && hasPicture(columns, values) ? RecipeText::picture(item.id) : QByteArray();
        const QString webPage =
            pages ? ExportCharacters::printable(RecipeText::webPageBody(item.id)) : QString();
        if (multiple) {
            Sheet own;
            own.columns = headings;
            own.name = Spreadsheet::sheetName(ExportPath::cleanFileName(item.name), table);
            own.rows.append(values);
            own.pictures.append(picture);
            own.pages.append(webPage);
            // The first file that fails ends the export of this kind; files saved before it
            // remain.
            if (!saveItemFile(item.name, own, error))
                return false;
        } else {
            sheet.rows.append(values);
            sheet.pictures.append(picture);
            sheet.pages.append(webPage);
        }
        if (!m_owner.yield())
            break;
    }
    // In the mode of one file per item this sheet has no rows, so nothing is added to m_sheets.
    if (!sheet.rows.isEmpty())
        m_sheets.append(sheet);
    return true;
}

bool SpreadsheetExport::saveItemFile(const QString& name, const Sheet& sheet, QString* error) const
{
    // Dots inside the name become underscores, so "No. 5" is used as "No_ 5".
    QString fileName = ExportPath::cleanFileName(name).replace(QLatin1Char('.'), QLatin1Char('_'));
    // A name of nothing but characters a file name cannot take gives no file.
    if (fileName.trimmed().isEmpty())
        return true;
    // A copy, so whatever prepare does with the folder, the export's own state keeps its value.
    QString folder = state().Folder;
    ExportPath::prepare(m_exportFile, folder, fileName);
    return Spreadsheet::save({sheet}, m_exportFile, ExportPath::unusedPath(folder, fileName),
                             error);
}

} // namespace ImpExp
