/*
 * Test helpers that read a grid through its public calls and click a cell by way of the point
 * computed for it.
 */
#include "GridRows.h"

#include <vbalGrid.h>

#include <QTest>
#include <gtest/gtest.h>

namespace GridRows {

QStringList columnTexts(vbalGrid* grid, const QVariant& column)
{
    QStringList texts;
    for (int row = 1; row <= grid->Rows(); ++row)
        texts << grid->CellText(row, column).toString();
    return texts;
}

QList<qint32> columnData(vbalGrid* grid, const QVariant& column)
{
    QList<qint32> data;
    for (int row = 1; row <= grid->Rows(); ++row)
        data << grid->CellItemData(row, column);
    return data;
}

int rowOf(vbalGrid* grid, const QVariant& column, const QString& text)
{
    for (int row = 1; row <= grid->Rows(); ++row) {
        if (grid->CellText(row, column).toString() == text)
            return row;
    }
    // 0 can't be a real row, since rows count from 1.
    return 0;
}

QPoint cellPoint(vbalGrid* grid, int row, const QVariant& column)
{
    int left = 0, top = 0, width = 0, height = 0;
    // EXPECT rather than ASSERT, because a function returning a value can't use ASSERT; after a
    // failure the point is still returned.
    EXPECT_TRUE(grid->CellBoundary(row, column, left, top, width, height))
        << row << " " << column.toString().toStdString();
    return QPoint(left + 5, top + height / 2);
}

void clickCell(vbalGrid* grid, int row, const QVariant& column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, row, column));
}

} // namespace GridRows
