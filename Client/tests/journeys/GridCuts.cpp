#include "GridCuts.h"

#include <vbalGrid.h>

#include <QFontMetrics>

namespace {

constexpr int kCellRoom = 4;
// What a header and a cell draw beside their text, with a little to spare.
constexpr int kPadding = 12;

bool ofText(const vbalGrid& grid, int column)
{
    return grid.ColumnVisible(column) && !grid.ColumnHeader(column).isEmpty();
}

int widestText(const vbalGrid& grid, int column)
{
    const QFontMetrics metrics(grid.font());
    int widest = metrics.horizontalAdvance(grid.ColumnHeader(column));
    for (int row = 1; row <= grid.Rows(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(grid.CellText(row, column).toString()));
    return widest;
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
        const int room = grid.ColumnWidth(column) - widestText(grid, column) - kPadding;
        const QString header = grid.ColumnHeader(column) + QLatin1Char(':');
        const bool cutHere = !cut.filter(header).isEmpty();
        if (room > 0 && !cutHere)
            spare << grid.ColumnHeader(column) + QStringLiteral(" has ") + QString::number(room);
    }
    return spare.isEmpty() ? QStringList() : cut + spare;
}
