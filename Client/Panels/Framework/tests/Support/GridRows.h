#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QVariant>

class vbalGrid;

// A grid's rows as a test reads and clicks them; rows count from 1, a column is its key or its
// number.
namespace GridRows {

// The texts of a column, row by row.
QStringList columnTexts(vbalGrid* grid, const QVariant& column);
// The item data of a column, row by row.
QList<qint32> columnData(vbalGrid* grid, const QVariant& column);
// The first row whose cell in the column shows `text`; 0 when none does.
int rowOf(vbalGrid* grid, const QVariant& column, const QString& text);
// Where a click on a cell lands in the grid's viewport: a few pixels into it, half-way down. A
// cell that has no place on screen fails the running test.
QPoint cellPoint(vbalGrid* grid, int row, const QVariant& column);
void clickCell(vbalGrid* grid, int row, const QVariant& column);

} // namespace GridRows
