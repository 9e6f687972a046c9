/*
 * Measures the texts of a grid or a list in the widget's own font against the column widths, to
 * tell which are cut and which columns are wider than they need. Findings come back as readable
 * lines, "header: text" for a cut and "header has n" for n spare pixels. Grid rows and columns
 * count from 1, those of a list's model from 0. A grid is measured over all its rows, a list only
 * down to the last row on screen.
 */
#include "GridCuts.h"

#include <vbalGrid.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace {

constexpr int kCellRoom = 4;
// What a header and a cell draw beside their text, with a little to spare.
constexpr int kPadding = 12;

// Columns that are hidden or have no header are left out of both the cut and the spare findings.
bool ofText(const vbalGrid& grid, int column)
{
    return grid.ColumnVisible(column) && !grid.ColumnHeader(column).isEmpty();
}

// The header counts too, so a column of short texts still needs the width of its heading.
int widestText(const vbalGrid& grid, int column)
{
    const QFontMetrics metrics(grid.font());
    int widest = metrics.horizontalAdvance(grid.ColumnHeader(column));
    for (int row = 1; row <= grid.Rows(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(grid.CellText(row, column).toString()));
    return widest;
}

QString listText(const QTableView& list, int row, int column)
{
    return list.model()->index(row, column).data(Qt::DisplayRole).toString();
}

QString listHeader(const QTableView& list, int column)
{
    return list.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// The rows the list shows without scrolling.
int rowsOnScreen(const QTableView& list)
{
    // rowAt gives -1 when the rows end above the viewport's bottom edge, and then every row
    // counts. Otherwise a bottom row at index 9 makes 10 rows, even if it is only partly in view.
    const int last = list.rowAt(list.viewport()->height() - 1);
    return last < 0 ? list.model()->rowCount() : last + 1;
}

// Gives -1 when every column is hidden.
int lastShown(const QTableView& list)
{
    int last = list.model()->columnCount() - 1;
    while (last >= 0 && list.isColumnHidden(last))
        --last;
    return last;
}

} // namespace

QStringList cutCells(const vbalGrid& grid)
{
    QStringList cut;
    const QFontMetrics metrics(grid.font());
    for (int column = 1; column <= grid.ColumnCount(); ++column) {
        if (!ofText(grid, column))
            continue; // marks and keys
        for (int row = 1; row <= grid.Rows(); ++row) {
            const QString shown = grid.CellText(row, column).toString();
            // With a room of 4, a column 60 wide holds a text of 56; one of 57 is reported.
            if (!shown.isEmpty() &&
                metrics.horizontalAdvance(shown) > grid.ColumnWidth(column) - kCellRoom)
                cut << grid.ColumnHeader(column) + QStringLiteral(": ") + shown;
        }
    }
    return cut;
}

QStringList cutWithRoomToSpare(const vbalGrid& grid)
{
    const QStringList cut = cutCells(grid);
    QStringList spare;
    for (int column = 1; column <= grid.ColumnCount(); ++column) {
        if (!ofText(grid, column))
            continue;
        // A column 100 wide whose widest text takes 70 has 100 - 70 - 12 = 18 to spare.
        const int room = grid.ColumnWidth(column) - widestText(grid, column) - kPadding;
        // The colon matches the form in which cutCells writes its entries.
        const QString header = grid.ColumnHeader(column) + QLatin1Char(':');
        const bool cutHere = !cut.filter(header).isEmpty();
        if (room > 0 && !cutHere)
            spare << grid.ColumnHeader(column) + QStringLiteral(" has ") + QString::number(room);
    }
    return spare.isEmpty() ? QStringList() : cut + spare;
}

QStringList cutWithRoomToSpare(const QTableView& list)
{
    // A list's header draws a sort mark beside its text.
    // A cell draws its text inside its focus frame's margins.
    const int kListPadding = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    constexpr int kHeaderPadding = 24;
    const QFontMetrics metrics(list.font());
    const int rows = rowsOnScreen(list);
    QStringList cut;
    QStringList spare;
    for (int column = 0; column < list.model()->columnCount(); ++column) {
        const bool marks =
            listHeader(list, column).isEmpty() &&
            list.model()->headerData(column, Qt::Horizontal, Qt::DecorationRole).isValid();
        if (list.isColumnHidden(column) || marks)
            continue;
        const int width = list.columnWidth(column);
        // Starts from the header's need, so cells only count once they are wider than that.
        int widest = metrics.horizontalAdvance(listHeader(list, column)) + kHeaderPadding;
        bool cutHere = false;
        for (int row = 0; row < rows; ++row) {
            const int needed =
                metrics.horizontalAdvance(listText(list, row, column)) + kListPadding;
            widest = qMax(widest, needed);
            // Only the first cut text of a column is reported, however many of its rows are cut.
            if (needed > width && !cutHere) {
                cut << listHeader(list, column) + QStringLiteral(": ") +
                           listText(list, row, column);
                cutHere = true;
            }
        }
        // The last column, which fills the rest, keeps the default width at least.
        if (column == lastShown(list))
            widest = qMax(widest, list.horizontalHeader()->defaultSectionSize());
        if (!cutHere && width - widest > 0)
            spare << listHeader(list, column) + QStringLiteral(" has ") +
                         QString::number(width - widest);
    }
    // Both are needed: a cut text with no room elsewhere, or room with nothing cut, gives an empty
    // list.
    return cut.isEmpty() || spare.isEmpty() ? QStringList() : cut + spare;
}
