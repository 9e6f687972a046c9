// The list grid draws its cells itself: what a person sees must be what the style drew.
#include "ListCellDrawer.h"
#include "ListGridView.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Texts that fit, texts cut with an ellipsis, an empty cell, a coloured and a right-aligned
// one, a picture and two lines: the last two the style still draws.
void fill(QStandardItemModel& model)
{
    const QString texts[][3] = {
        {"Supplier 12", "555-10040", "shop12@example.com"},
        {"A supplier whose name is far too long for its column", "555-10051", ""},
        {"Ölmühle Käse & Söhne", "", "orders.and.questions@a-very-long-domain.example.com"},
        {"Two\nlines", "12.50", "Ann"},
    };
    for (const auto& row : texts) {
        QList<QStandardItem*> items;
        for (const QString& text : row)
            items << new QStandardItem(text);
        model.appendRow(items);
    }
    model.item(0, 1)->setForeground(QColor(255, 0, 0));
    model.item(3, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPixmap picture(12, 12);
    picture.fill(Qt::darkGreen);
    // This cell has no text, so the picture stands alone in it.
    model.item(2, 1)->setIcon(QIcon(picture));
}

// Sets up either grid alike, so that a difference between two images comes from the grids' own
// drawing. The grid is never shown: grab renders it, and takes only the viewport, so headers and
// frame are not compared.
QImage drawn(QTableView& grid, QStandardItemModel& model)
{
    // The model comes first: it brings the columns that the widths below apply to and the
    // selection model used for the row.
    grid.setModel(&model);
    grid.setAlternatingRowColors(true);
    grid.setShowGrid(false);
    grid.setWordWrap(false);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.resize(420, 200);
    for (int column = 0; column < 3; ++column)
        grid.setColumnWidth(column, 130);
    grid.selectionModel()->select(model.index(1, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return grid.viewport()->grab().toImage();
}

} // namespace

TEST(ListCellDrawer, DrawsEveryCellAsTheStylesItemDrawingDoes)
{
    QStandardItemModel model;
    fill(model);
    QTableView styled;
    const QImage expected = drawn(styled, model);
    Panels::ListGridView grid;
    // Both grids share the model, but setModel gives each a selection model of its own, so row 1
    // is selected in both images.
    const QImage seen = drawn(grid, model);
    ASSERT_EQ(seen.size(), expected.size());
    EXPECT_TRUE(seen == expected) << "the grid's cells differ from the style's";
}

TEST(ListCellDrawer, CutsOnlyATextWiderThanItsPlace)
{
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString name = QStringLiteral("Supplier 4440");
    // Leaves 12 pixels more than the text needs. Half of that is too narrow whenever the text is
    // wider than 12 pixels: a text of 88 gives 100, and 50 cuts it.
    const int wide = metrics.horizontalAdvance(name) + 12;
    EXPECT_EQ(Panels::ListCellDrawer::fitted(name, metrics, Qt::ElideRight, wide), name);
    const QString cut = Panels::ListCellDrawer::fitted(name, metrics, Qt::ElideRight, wide / 2);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    // The ellipsis counts as well: the text has to be shortened far enough to leave room for it.
    EXPECT_LE(metrics.horizontalAdvance(cut), wide / 2);
}
