/*
 * Exercises a grid control through its public calls, its painted pixels and simulated mouse and
 * keyboard input. Rows and columns count from 1, and 0 stands for none in hit tests and
 * selections. Each test starts from a freshly shown grid with fixed sizes, so expected points and
 * widths can be worked out by hand. Hosts take part through signals whose pointer arguments they
 * write to, to refuse or alter what the grid is about to do. Painting is checked by grabbing the
 * widget, or by an owner drawer that records the cells it is given.
 */
#include "DrawTextFormat.h"
#include "GridSortObject.h"
#include "IGridCellOwnerDraw.h"
#include "IGridImageSource.h"
#include "KvError.h"
#include "Variant.h"
#include "vbalGrid.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr qint32 yellow = 0x00FFFF; // OLE colours are 0x00BBGGRR
constexpr qint32 blue = 0xFF0000;

// A shown grid without a frame, so grid and viewport coordinates agree: a 20-pixel header,
// rows 20 pixels high, columns "Name" (100 wide), "Qty" (60) and "Id" (50).
class GridTest : public ::testing::Test
{
protected:
    // Runs before each test. The sizes are set before the grid is shown, and the test body is
    // skipped if the window does not appear.
    void SetUp() override
    {
        grid.setBorderStyle(0);
        grid.setHeaderHeight(20);
        grid.setDefaultRowHeight(20);
        grid.resize(300, 200);
        grid.AddColumn("Name", "Name", 0, -1, 100);
        // The sort type at the end matters to later tests: it makes "Qty" compare as numbers.
        grid.AddColumn("Qty", "Qty", 1, -1, 60, true, false, QString(), true, QString(), false,
                       GridSortObject::SortNumeric);
        grid.AddColumn("Id", "Id", 0, -1, 50);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Appends one row per list and writes its values into columns 1, 2 and so on. A list shorter
    // than the column count leaves the remaining cells unwritten.
    void fill(const QList<QVariantList>& rows)
    {
        for (const QVariantList& values : rows) {
            const int row = grid.AddRow();
            for (int column = 0; column < values.size(); ++column)
                grid.CellDetails(row, column + 1, values[column]);
        }
    }

    // The texts of one column from top to bottom. Group heading rows are included, so grouped
    // results contain entries for them too.
    QStringList column(int position) const
    {
        QStringList texts;
        for (int row = 1; row <= grid.Rows(); ++row)
            texts.append(grid.CellText(row, position).toString());
        return texts;
    }

    // The centre of a cell in grid pixels.
    QPoint centre(int row, const QVariant& column) const
    {
        // CellBoundary returns false for a cell that is not laid out, which fails the test here.
        // For row 2 of "Qty" the result is x = 100 + 30 = 130 and y = 20 + 20 + 10 = 50, usable
        // for mouse events on the viewport as well.
        int left = 0, top = 0, width = 0, height = 0;
        EXPECT_TRUE(grid.CellBoundary(row, column, left, top, width, height));
        return {left + width / 2, top + height / 2};
    }

    // Each call grabs the whole grid anew, so it reflects what the grid would paint at that
    // moment.
    QColor pixel(const QPoint& point) { return grid.grab().toImage().pixelColor(point); }

    vbalGrid grid;
};

// Returns the number of the raised KvError, or 0 if the call goes through. Exceptions of other
// types are not caught.
long errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const KvError& error) {
        return error.number();
    }
    return 0;
}

TEST_F(GridTest, ColumnsAreAddressedByKeyOrPositionAndBadOnesRaise)
{
    // The last argument names the column to insert before, so "Cost" becomes 2 and pushes "Qty" to
    // 3 and "Id" to 4.
    grid.AddColumn("Cost", "Cost", 0, -1, -1, true, false, "qty");
    EXPECT_EQ(grid.ColumnCount(), 4);
    EXPECT_EQ(grid.ColumnIndex("COST"), 2);
    EXPECT_EQ(grid.ColumnIndex("Qty"), 3);
    EXPECT_EQ(grid.ColumnKey(4), "Id");
    EXPECT_GE(grid.ColumnWidth("Cost"), 64); // -1: fitted to the header
    // A hidden column keeps its position, so number 4 still finds it.
    grid.setColumnVisible("Id", false);
    EXPECT_FALSE(grid.ColumnVisible(4));
    EXPECT_EQ(grid.ColumnSortType("qty"), GridSortObject::SortNumeric);

    // Three kinds of error: 5 for a key that is not known, also as the column to insert before; 9
    // for a position outside the columns or rows; 457 for a key already in use, regardless of
    // case.
    EXPECT_EQ(errorNumber([&] { grid.ColumnIndex("Nope"); }), 5);
    EXPECT_EQ(errorNumber([&] { grid.ColumnWidth(5); }), 9);
    EXPECT_EQ(errorNumber([&] { grid.ColumnWidth(0); }), 9);
    EXPECT_EQ(errorNumber([&] { grid.AddColumn("name"); }), 457);
    EXPECT_EQ(errorNumber([&] { grid.AddColumn("X", "", 0, -1, -1, true, false, "Nope"); }), 5);
    EXPECT_EQ(errorNumber([&] { grid.CellText(1, 1); }), 9); // no rows yet
}

// A column that would cut its text takes the room another column has beyond its widest text;
// the sum stays, no column is cut for it, and a grid whose texts fit keeps its widths.
TEST_F(GridTest, ColumnsThatWouldCutTheirTextTakeRoomOthersDoNotNeed)
{
    // Widths are measured in the grid's own font, so the expectations hold whatever font the
    // platform supplies.
    const QFontMetrics metrics(grid.font());
    fill({{"Apples", "2 tablespoons", "7"}});
    // Wide enough for "2 tab" and therefore too narrow for "2 tablespoons". The missing room can
    // come from "Name", which is 100 wide and holds a short word.
    grid.setColumnWidth("Qty", metrics.horizontalAdvance("2 tab"));
    const int sum = grid.ColumnWidth("Name") + grid.ColumnWidth("Qty") + grid.ColumnWidth("Id");
    grid.FitColumnsToText();
    EXPECT_GE(grid.ColumnWidth("Qty"), metrics.horizontalAdvance("2 tablespoons"));
    EXPECT_GE(grid.ColumnWidth("Name"), metrics.horizontalAdvance("Apples"));
    // The header counts as text too: in this column "Id" is the widest text, not the cell's "7".
    EXPECT_GE(grid.ColumnWidth("Id"), metrics.horizontalAdvance("Id"));
    EXPECT_EQ(grid.ColumnWidth("Name") + grid.ColumnWidth("Qty") + grid.ColumnWidth("Id"), sum);

    const int fitted[] = {grid.ColumnWidth("Name"), grid.ColumnWidth("Qty"),
                          grid.ColumnWidth("Id")};
    grid.FitColumnsToText();
    EXPECT_EQ(grid.ColumnWidth("Name"), fitted[0]) << "texts that fit change nothing";
    EXPECT_EQ(grid.ColumnWidth("Qty"), fitted[1]);

    // Without room to spare the columns stay as they are: each is as narrow as its text or less.
    grid.setColumnWidth("Name", metrics.horizontalAdvance("Apples"));
    grid.setColumnWidth("Id", metrics.horizontalAdvance("Id"));
    grid.setColumnWidth("Qty", 20);
    grid.FitColumnsToText();
    EXPECT_EQ(grid.ColumnWidth("Qty"), 20);
    EXPECT_EQ(grid.ColumnWidth("Name"), metrics.horizontalAdvance("Apples"));
}

TEST_F(GridTest, RowsAreAddedInsertedRemovedAndCleared)
{
    fill({{"a"}, {"c"}});
    // With a row number, AddRow inserts before that row and returns the number of the new one:
    // "a", "c" becomes "a", new, "c".
    EXPECT_EQ(grid.AddRow(2), 2);
    grid.setCellText(2, "Name", "b");
    EXPECT_EQ(column(1), (QStringList{"a", "b", "c"}));
    grid.RemoveRow(1);
    EXPECT_EQ(column(1), (QStringList{"b", "c"}));
    EXPECT_EQ(errorNumber([&] { grid.RemoveRow(3); }), 9);
    // Raising the count appends empty rows: rows 3 and 4 are new and hold no text.
    grid.setRows(4);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_TRUE(Vb::isEmpty(grid.CellText(4, 1))); // never written
    EXPECT_EQ(Vb::CStr(grid.CellText(4, 1)), "");
    grid.setRowVisible(3, false);
    EXPECT_EQ(grid.Rows(), 4); // hidden rows still count
    // Clear drops the rows and keeps the columns; passing true removes the columns as well.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.ColumnCount(), 3);
    grid.setRows(2);
    grid.setRows(-2); // a host that could not count its rows
    EXPECT_EQ(grid.Rows(), 0);
    grid.Clear(true);
    EXPECT_EQ(grid.ColumnCount(), 0);
    grid.setRows(3); // rows without columns: keys and clicks still work
    // The header ends at y = 20, so y = 30 falls in row 1, and the Down key then moves the
    // selection to row 2.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 30));
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.SelectedRow(), 2);
}

TEST_F(GridTest, CellPropertiesRoundTrip)
{
    grid.AddRow();
    QFont bold = grid.font();
    bold.setBold(true);
    // After the text come alignment, icon, back colour, text colour, font, indent, extra icon and
    // item data. Indent 4 stands before extra icon 3, which is easy to swap.
    grid.CellDetails(1, "Name", "Salt", 0x8026, 2, yellow, blue, &bold, 4, 3, 77);
    EXPECT_EQ(grid.CellText(1, "Name").toString(), "Salt");
    EXPECT_EQ(grid.CellTextAlign(1, 1), 0x8026);
    EXPECT_EQ(grid.CellIcon(1, 1), 2);
    EXPECT_EQ(grid.CellExtraIcon(1, 1), 3);
    EXPECT_EQ(grid.CellBackColor(1, 1), yellow);
    EXPECT_EQ(grid.CellForeColor(1, 1), blue);
    EXPECT_TRUE(grid.CellFont(1, 1).bold());
    EXPECT_EQ(grid.CellIndent(1, 1), 4);
    EXPECT_EQ(grid.CellItemData(1, 1), 77);

    // The short form gives the defaults back but keeps the item data the row is known by.
    grid.CellDetails(1, "Name", "Pepper");
    // For icons and back colours -1 means that the cell has none of its own.
    EXPECT_EQ(grid.CellIcon(1, 1), -1);
    EXPECT_EQ(grid.CellBackColor(1, 1), -1);
    EXPECT_FALSE(grid.CellFont(1, 1).bold());
    EXPECT_EQ(grid.CellTextAlign(1, 1), DrawTextFormat::DefaultFlags);
    EXPECT_EQ(grid.CellItemData(1, 1), 77);
    grid.setCellItemData(1, "Id", -5);
    EXPECT_EQ(grid.CellItemData(1, 3), -5);
}

TEST_F(GridTest, SortsByEachSortTypeAndOrderAndTheSelectionFollowsItsRow)
{
    // Becomes column 4. Its cells hold dates as text, which SortDate has to compare as dates.
    grid.AddColumn("When", "When", 0, -1, 60, true, false, QString(), true, "Short Date", false,
                   GridSortObject::SortDate);
    fill({{"pear", "10", 3, "2024-03-01"},
          {"Apple", "9", 1, "2023-12-31"},
          {"banana", "100", 2, "2024-01-15"}});
    // Copies the visible numbers 3, 1 and 2 into the item data, giving SortItemData something to
    // sort by.
    for (int row = 1; row <= 3; ++row)
        grid.setCellItemData(row, "Id", grid.CellText(row, "Id").toInt());
    grid.setSelectedRow(1); // "pear"

    // An order of 1 sorts ascending and 2 descending.
    struct Case
    {
        int column;
        int type;
        int order;
        QStringList names;
    };
    // The quantities tell the sort types apart: as numbers 9, 10, 100 give Apple, pear, banana,
    // while as text "9" would come last.
    const QList<Case> cases = {
        {1, GridSortObject::SortText, 1, {"Apple", "banana", "pear"}},
        {1, GridSortObject::SortText, 2, {"pear", "banana", "Apple"}},
        {2, GridSortObject::SortNumeric, 1, {"Apple", "pear", "banana"}},
        {4, GridSortObject::SortDate, 1, {"Apple", "banana", "pear"}},
        {3, GridSortObject::SortItemData, 2, {"pear", "banana", "Apple"}},
    };
    for (const Case& sortCase : cases) {
        GridSortObject* keys = grid.SortObject();
        // The grid hands out the same key set for each sort, so the key of the previous case is
        // cleared. The first argument of the setters is the rank of the key, and 1 is the main
        // one.
        keys->Clear();
        keys->setSortColumn(1, sortCase.column);
        keys->setSortOrder(1, sortCase.order);
        keys->setSortType(1, sortCase.type);
        grid.Sort();
        EXPECT_EQ(column(1), sortCase.names) << sortCase.column << " " << sortCase.type;
        // The selected row number changes with the sort but stays on the same data: in the first
        // case "pear" moves from row 1 to row 3.
        EXPECT_EQ(grid.CellText(grid.SelectedRow(), 1).toString(), "pear");
    }
    // The setter accepts a column that does not exist; the error comes when Sort uses it.
    grid.SortObject()->setSortColumn(1, 9);
    EXPECT_EQ(errorNumber([&] { grid.Sort(); }), 9);
}

TEST_F(GridTest, GroupedColumnsBuildHeadingRowsThatCollapseUnlessTheHostRefuses)
{
    fill({{"Lunch", "2", "Soup"},
          {"Dinner", "1", "Stew"},
          {"Lunch", "1", "Salad"},
          {"Dinner", "1", "Pie"}});
    // Each grouped column adds a heading level in the order of these calls: "Name" is level 1 and
    // "Qty" level 2.
    grid.setColumnIsGrouped("Name", true);
    grid.setColumnIsGrouped("Qty", true);
    // Dinner, 1: Stew, Pie; Lunch, 1: Salad; Lunch, 2: Soup (stable within a group)
    ASSERT_EQ(grid.Rows(), 4 + 2 + 3);
    // Level 0 marks a data row. The rows read Dinner, 1, Stew, Pie, Lunch, 1, Salad, 2, Soup.
    const QList<int> levels = {1, 2, 0, 0, 1, 2, 0, 2, 0};
    for (int row = 1; row <= grid.Rows(); ++row) {
        EXPECT_EQ(grid.RowIsGroup(row), levels[row - 1] > 0) << row;
        EXPECT_EQ(grid.RowGroupingLevel(row), levels[row - 1]) << row;
    }
    EXPECT_EQ(grid.CellText(1, "Name").toString(), "Dinner");
    EXPECT_EQ(grid.CellText(4, "Id").toString(), "Pie");

    // A click on a heading's box asks the host; a refusal keeps the rows shown.
    bool refuse = true;
    QList<int> asked;
    // The host answers by writing through the cancel pointer. The flag is captured by reference,
    // so changing it later changes the answer without a new connection.
    QObject::connect(&grid, &vbalGrid::GroupStateChange, [&](int row, int state, bool* cancel) {
        asked << row << state;
        *cancel = refuse;
    });
    // Eight pixels from the left edge is inside the box of a first-level heading.
    const QPoint box(8, centre(1, "Id").y());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box);
    // The signal carries the state the heading is about to take, while RowGroupingState still
    // reports the present one.
    EXPECT_EQ(asked, (QList<int>{1, vbalGrid::Collapsed}));
    EXPECT_EQ(grid.RowGroupingState(1), vbalGrid::Expanded);
    refuse = false;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(grid.RowGroupingState(1), vbalGrid::Collapsed);
    int left, top, width, height;
    // Row 3 lies under the collapsed heading, so it has no boundary although it keeps its number.
    EXPECT_FALSE(grid.CellBoundary(3, "Id", left, top, width, height));
    int row = 0, col = 0;
    // The header takes 20 pixels and row 1 another 20, so y = 45 is 5 pixels into the next visible
    // row. Rows 2 to 4 are hidden, which makes that row 5.
    grid.CellFromPoint(20, 20 + 20 + 5, row, col);
    EXPECT_EQ(row, 5); // the next heading moved up under the collapsed one

    // Once no column is grouped, the heading rows disappear and the four data rows remain.
    grid.setColumnIsGrouped("Qty", false);
    grid.setColumnIsGrouped("Name", false);
    EXPECT_EQ(grid.Rows(), 4);

    // Under a heading the rows follow the first other column that has a sort type.
    const QHash<QString, int> order = {{"Salad", 1}, {"Pie", 2}, {"Stew", 3}, {"Soup", 4}};
    for (int row = 1; row <= grid.Rows(); ++row)
        grid.setCellItemData(row, "Id", order.value(grid.CellText(row, "Id").toString()));
    // Without its sort type "Qty" is passed over, and "Id" becomes the column that orders the rows
    // within a group.
    grid.setColumnSortType("Qty", 0);
    grid.setColumnSortType("Id", GridSortObject::SortItemData);
    grid.setColumnIsGrouped("Name", true);
    // Heading rows have no text in this column and show up as empty entries. Under Dinner rank 2
    // comes before 3, under Lunch 1 before 4.
    EXPECT_EQ(column(3), (QStringList{"", "Pie", "Stew", "", "Salad", "Soup"}));
}

TEST_F(GridTest, HitTestsMatchThePaintedLayout)
{
    fill({{"one", "1"}, {"two", "2"}, {"three", "3"}});
    grid.setCellBackColor(2, "Qty", yellow);
    int row = 0, col = 0;
    grid.CellFromPoint(120, 20 + 20 + 5, row, col); // header 20, then row 2
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 2);
    const QPoint qty = centre(2, "Qty");
    // Twenty-five pixels right of the centre is x = 155, still inside the column that ends at 160
    // and away from the middle. Twenty pixels further down is row 3, which has no back colour.
    EXPECT_EQ(pixel(QPoint(qty.x() + 25, qty.y())), QColor(Qt::yellow));
    EXPECT_NE(pixel(QPoint(qty.x() + 25, qty.y() + 20)), QColor(Qt::yellow));
    grid.CellFromPoint(50, 10, row, col); // the header
    EXPECT_EQ(row, 0);
    grid.CellFromPoint(50, 20 + 3 * 20 + 5, row, col); // below the last row
    EXPECT_EQ(row, 0);
    grid.CellFromPoint(250, 25, row, col); // right of the last column
    // The columns end at 100 + 60 + 50 = 210, so x = 250 is beside them: the row is still found,
    // but the column is 0.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);

    // With hover tracking the grid reports the cell under the mouse as it changes.
    grid.setHotTrack(true);
    QList<QPoint> hot;
    QObject::connect(&grid, &vbalGrid::HotItemChange,
                     [&](int hotRow, int hotCol) { hot << QPoint(hotRow, hotCol); });
    // The second point lies two pixels further in the same cell, so three moves produce two
    // reports.
    for (const QPoint& at : {centre(3, 1), centre(3, 1) + QPoint(2, 0), centre(1, 2)}) {
        // The event is sent straight to the viewport, with no button held, so the result does not
        // hang on the real mouse pointer.
        QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, {});
        QApplication::sendEvent(grid.viewport(), &move);
    }
    EXPECT_EQ(hot, (QList<QPoint>{{3, 1}, {1, 2}}));
    EXPECT_EQ(QPoint(grid.HotRow(), grid.HotCol()), QPoint(1, 2));

    // Bringing a row into view works while drawing is off, as after a fill.
    grid.setRedraw(false);
    grid.setRows(30);
    grid.EnsureVisible(30);
    grid.setRedraw(true);
    int left, top, width, height;
    ASSERT_TRUE(grid.CellBoundary(30, 1, left, top, width, height));
    // The row must be wholly visible: below the 20-pixel header and above the lower edge of the
    // viewport.
    EXPECT_GE(top, 20);
    EXPECT_LE(top + height, grid.viewport()->height());
    grid.CellFromPoint(10, top + 2, row, col);
    EXPECT_EQ(row, 30);

    // Twips as the grid's unit: boundaries and mouse positions come in that unit.
    grid.setScaleMode(vbalGrid::Twips);
    // The factor comes from the grid, so the test holds at any screen resolution. At 96 dots per
    // inch it is 15, which makes the left edge 1500 and the height 300.
    const double twipsPerPixel = grid.ScaleX(1, vbalGrid::Pixels, vbalGrid::Twips);
    // Row 2 is scrolled out of view by now and still has a boundary. Left and height are compared
    // because vertical scrolling does not change them.
    ASSERT_TRUE(grid.CellBoundary(2, 2, left, top, width, height));
    EXPECT_EQ(left, qRound(100 * twipsPerPixel));
    EXPECT_EQ(height, qRound(20 * twipsPerPixel));
    EXPECT_EQ(errorNumber([&] { grid.setScaleMode(0); }), 5);
}

TEST_F(GridTest, ClicksAndKeysSelectAndReport)
{
    fill({{"a"}, {"b"}, {"c"}, {"d"}});
    QList<QPoint> changes;
    QObject::connect(&grid, &vbalGrid::SelectionChange,
                     [&](int row, int column) { changes << QPoint(row, column); });
    QList<QList<int>> downs;
    // Reports button 1 for the left one, 0 for no modifier keys, and the position in the grid's
    // own unit, which is pixels here.
    QObject::connect(&grid, &vbalGrid::MouseDown, [&](int button, int shift, int x, int y, bool*) {
        downs << QList<int>{button, shift, x, y};
    });

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(2, 2));
    EXPECT_EQ(grid.SelectedRow(), 2);
    EXPECT_EQ(grid.SelectedCol(), 2);
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0], (QList<int>{1, 0, centre(2, 2).x(), centre(2, 2).y()}));
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Home);
    QTest::keyClick(&grid, Qt::Key_Up); // already at the top: no change
    // Keys move the row and keep column 2. The Up key in row 1 changes nothing and therefore sends
    // no signal.
    EXPECT_EQ(changes, (QList<QPoint>{{2, 2}, {3, 2}, {1, 2}}));
    EXPECT_TRUE(grid.CellSelected(1, 2));
    EXPECT_FALSE(grid.CellSelected(1, 1)); // cell mode

    // Row mode with several rows: the host selecting the clicked row from MouseDown, as the
    // panels do, must not undo a control-click.
    grid.setRowMode(true);
    grid.setMultiSelect(true);
    // This handler joins the one connected above. On the control-click it calls setSelectedRow(3)
    // in the middle of the grid's own handling, and rows 1 and 3 must both remain selected.
    QObject::connect(&grid, &vbalGrid::MouseDown, [&](int, int, int x, int y, bool*) {
        int row = 0, col = 0;
        grid.CellFromPoint(x, y, row, col);
        if (row > 0)
            grid.setSelectedRow(row);
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(3, 1));
    EXPECT_EQ(grid.SelectionCount(), 2);
    // The range runs from the last clicked row 3 to row 4 and replaces the earlier selection, so
    // row 1 drops out and the count is 2 again.
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier); // anchor 3 to 4
    EXPECT_EQ(grid.SelectionCount(), 2);
    // In row mode each cell of a selected row counts as selected, whichever column was clicked.
    EXPECT_TRUE(grid.CellSelected(4, 3));
    grid.ClearSelection();
    EXPECT_EQ(grid.SelectedRow(), 0);
    EXPECT_EQ(grid.SelectionCount(), 0);

    int keyCode = 0;
    QObject::connect(&grid, &vbalGrid::KeyDown, [&](int* code, int, bool*) {
        keyCode = *code;
        *code = 0; // swallowed: the grid does nothing with it
    });
    grid.setSelectedRow(1);
    QTest::keyClick(&grid, Qt::Key_Down);
    // The host receives the Windows virtual-key code, 40 for Down, not Qt's key value.
    EXPECT_EQ(keyCode, 40);
    EXPECT_EQ(grid.SelectedRow(), 1);
}

TEST_F(GridTest, HeaderClicksAndDividerDragsAskTheHost)
{
    QList<int> clicked;
    QObject::connect(&grid, &vbalGrid::ColumnClick, [&](int column) { clicked << column; });
    bool refuse = true;
    // The host may both change the proposed width and refuse it; here it adds 5 pixels to see
    // which of the two is honoured.
    QObject::connect(&grid, &vbalGrid::ColumnWidthChanging,
                     [&](int column, int* width, bool* cancel) {
                         EXPECT_EQ(column, 1);
                         *width += 5;
                         *cancel = refuse;
                     });
    // At x = 130 the click is in the middle of the "Qty" header, well away from the dividers at
    // 100 and 160.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(130, 10));
    EXPECT_EQ(clicked, QList<int>{2});

    // Drags the divider between "Name" and "Qty" 20 pixels to the right. The move event must state
    // that the left button is held, otherwise it would be plain hovering.
    auto drag = [&] {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(100, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 10),
                         grid.viewport()->mapToGlobal(QPointF(120, 10)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(grid.viewport(), &move);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(120, 10));
    };
    drag();
    // After a refusal the old width stands and the host's 5 pixels are dropped as well.
    EXPECT_EQ(grid.ColumnWidth(1), 100);
    refuse = false;
    drag();
    // The old 100 plus 20 dragged plus 5 from the host. The host's share counts once, however many
    // signals the drag sends.
    EXPECT_EQ(grid.ColumnWidth(1), 125);
}

TEST_F(GridTest, IconsComeFromTheImageListUnlessSwitchedOff)
{
    fill({{"salt"}});
    vbalImageList images;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // The blank picture comes first so that "red" is not at index 0, and a mix-up of counting from
    // 0 and from 1 would show.
    images.AddPixmap(QPixmap(16, 16), "blank");
    images.AddPixmap(red, "red");
    grid.setImageList(&images);
    grid.setCellIcon(1, "Name", images.ItemIndex("red") - 1); // cell icons count from 0
    // The middle of a 16-pixel icon that starts 2 pixels inside the cell.
    const QPoint icon(2 + 8, centre(1, 1).y());
    EXPECT_EQ(pixel(icon), QColor(Qt::red));
    grid.setDisableIcons(true);
    EXPECT_NE(pixel(icon), QColor(Qt::red));
    grid.setDisableIcons(false);
    grid.setCellIcon(1, "Name", 7); // a number the list does not hold draws nothing
    EXPECT_NE(pixel(icon), QColor(Qt::red));
}

// Paints the content of column 1 red and keeps a copy of each such cell, so tests can look at what
// the grid handed over. Other stages and columns return early and leave skip untouched, so the
// grid draws them itself.
class RecordingDrawer : public IGridCellOwnerDraw
{
public:
    void Draw(const GridCell& cell, QPainter* painter, int stage, int left, int top, int right,
              int bottom, bool& skip) override
    {
        if (stage != StageContent || cell.Column != 1)
            return;
        calls.append(cell);
        // Right and bottom are exclusive bounds, whereas a QRect made from two points includes
        // both, hence the minus 1.
        painter->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Qt::red);
        // Tells the grid that the content is done; otherwise it would draw its own text over the
        // red.
        skip = true;
    }
    QList<GridCell> calls;
};

TEST_F(GridTest, OwnerDrawingIsCalledPerCellAndCanReplaceTheContent)
{
    fill({{"drawn by owner", "1"}});
    grid.setCellItemData(1, 1, 42);
    RecordingDrawer drawer;
    grid.setOwnerDrawImpl(&drawer);
    const QPoint name = centre(1, 1);
    // Reading the pixel grabs the grid, and that painting is what fills the drawer's list.
    EXPECT_EQ(pixel(name), QColor(Qt::red));
    ASSERT_FALSE(drawer.calls.isEmpty());
    EXPECT_EQ(drawer.calls.last().Row, 1);
    EXPECT_EQ(drawer.calls.last().ItemData, 42);
    EXPECT_EQ(drawer.calls.last().Text, "drawn by owner");
    EXPECT_NE(pixel(centre(1, 2)), QColor(Qt::red));
    // The drawer is a local object and the grid outlives it, so the grid has to let go of the
    // pointer before the test ends.
    grid.setOwnerDrawImpl(nullptr);
    EXPECT_NE(pixel(name), QColor(Qt::red));
}

TEST_F(GridTest, NumberFormatsOfAColumnShowItsNumbersWithTheUsersSeparators)
{
    // A default-constructed QLocale is the current default. The destructor puts it back even when
    // an assertion leaves the test early, so later tests are not affected.
    struct RestoreLocale
    {
        QLocale saved;
        ~RestoreLocale() { QLocale::setDefault(saved); }
    } restore;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case
    {
        const char* format;
        QVariant value;
        QString shown;
        QLocale locale;
    };
    // Halves round away from zero, so 1234.5 shows as 1,235. A percent sign multiplies by 100,
    // turning 0.125 into 12.50, and a # after the point shows a digit only if there is one. In the
    // format the comma and the point have fixed roles; the locale decides which characters appear.
    const QList<Case> cases = {
        {"#,##0", 1234.5, "1,235", us},
        {"#,##0", 999999.6, "1,000,000", us},
        {"#,##0", 0, "0", us},
        {"#,##0", -2500, "-2,500", us},
        {"#,##0", -0.4, "0", us}, // nothing left to be negative
        {"#,##0", "1234", "1,234", us},
        {"#,##0", "about 5", "about 5", us}, // text that is no number stands
        {"##0.00", 7.5, "7.50", us},
        {"##0.00", 1234.567, "1234.57", us},
        {"##0.00 %", 0.125, "12.50 %", us},
        {"0.0#", 2.5, "2.5", us},
        {"#,##0.00", 1234.5, "1.234,50", german},
    };
    // The recorded cell carries the text as it would be painted, which spares the test from
    // reading pixels.
    RecordingDrawer drawer;
    grid.setOwnerDrawImpl(&drawer);
    for (const Case& shown : cases) {
        QLocale::setDefault(shown.locale);
        // Removing the columns too lets each case add "Value" again with its own format without a
        // key clash.
        grid.Clear(true);
        grid.AddColumn("Value", "Value", 1, -1, 100, true, false, QString(), true, shown.format);
        grid.CellDetails(grid.AddRow(), 1, shown.value);
        // Forgets the cells of the previous case, so that the check below sees the painting forced
        // by the grab.
        drawer.calls.clear();
        grid.grab();
        ASSERT_FALSE(drawer.calls.isEmpty()) << shown.format;
        EXPECT_EQ(drawer.calls.last().Text, shown.shown)
            << shown.format << " " << shown.value.toString().toStdString();
    }
    grid.setOwnerDrawImpl(nullptr);
}

TEST_F(GridTest, WithRedrawOffTheScreenKeepsItsLastPicture)
{
    fill({{"a"}});
    QList<bool> states;
    QObject::connect(&grid, &vbalGrid::RedrawStateChanged, [&](bool on) { states << on; });
    const QPoint cell = centre(1, 1);
    const QColor before = pixel(cell);
    grid.setRedraw(false);
    grid.setCellBackColor(1, 1, yellow);
    // Even a grab shows the old picture while redraw is off, though the cell's colour has already
    // been set.
    EXPECT_EQ(pixel(cell), before);
    grid.setRedraw(true);
    EXPECT_EQ(pixel(cell), QColor(Qt::yellow));
    EXPECT_EQ(states, (QList<bool>{false, true}));
}

TEST_F(GridTest, EditingIsRequestedFinishedAndEnded)
{
    fill({{"a", "1"}, {"b", "2"}});
    grid.setEditable(true);
    grid.setSingleClickEdit(true);
    QList<QList<int>> requests;
    bool refuseEdit = false;
    // The key is 0 when a click asks for editing and the typed character when a key does.
    QObject::connect(&grid, &vbalGrid::RequestEdit, [&](int row, int col, int key, bool* cancel) {
        requests << QList<int>{row, col, key};
        *cancel = refuseEdit;
    });
    bool keepEditing = true;
    int finishes = 0;
    // Raised when an edit is about to finish; the host can keep the cell open by setting the flag.
    QObject::connect(&grid, &vbalGrid::PreCancelEdit, [&](int row, int col, bool* stay) {
        ++finishes;
        EXPECT_EQ(QPoint(row, col), QPoint(1, 2));
        grid.EndEdit(); // a host that ends the edit from here must not loop
        *stay = keepEditing;
    });
    int ended = 0;
    QObject::connect(&grid, &vbalGrid::CancelEdit, [&] { ++ended; });

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(1, 2));
    EXPECT_EQ(requests, (QList<QList<int>>{{1, 2, 0}}));
    EXPECT_TRUE(grid.InEditMode());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(2, 2)); // host keeps editing
    // The host's nested EndEdit does not raise the signal a second time, so the count is 1.
    // Because the host keeps editing, the click on row 2 does not move the selection either.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(grid.EditRow(), 1);
    EXPECT_EQ(grid.SelectedRow(), 1);
    keepEditing = false;
    // Now the host agrees, so editing ends and CancelEdit follows once.
    grid.EndEdit();
    EXPECT_FALSE(grid.InEditMode());
    EXPECT_EQ(ended, 1);

    refuseEdit = true;
    QTest::keyClick(&grid, Qt::Key_Delete);
    // The Delete key is not typing and asks for nothing, so the count stays where the click left
    // it.
    EXPECT_EQ(requests.size(), 1);
    QTest::keyClick(&grid, Qt::Key_7); // typing on the current cell asks with the key
    EXPECT_EQ(requests.last(), (QList<int>{1, 2, '7'}));
    EXPECT_FALSE(grid.InEditMode());
    refuseEdit = false;
    EXPECT_TRUE(grid.StartEdit(2, "Qty"));
    // The edited cell is in row 2, while the handler above expects row 1, so this end must come
    // without asking the host. CancelEdit is still sent.
    grid.RemoveRow(2); // the edited row goes: editing ends
    EXPECT_FALSE(grid.InEditMode());
    EXPECT_EQ(ended, 2);
}

TEST_F(GridTest, RowHeightsFitTheirTextAndTheRowTextColumn)
{
    // The last argument makes this the row text column, which is drawn under the other cells
    // across the row and not beside them.
    grid.AddColumn("Notes", "", 0, -1, -1, true, false, QString(), true, QString(), true);
    fill({{"a", "1", "", "a long note that has to wrap over several lines of the row"}});
    const int lineHeight = QFontMetrics(grid.font()).height();
    // More than one line height means that the text was measured wrapped.
    EXPECT_GT(grid.EvaluateTextHeight(1, "Notes"), lineHeight);
    grid.AutoHeightRow(1);
    // The cell part is the larger of the default 20 and one line plus 4; the note adds its own
    // height plus 4. With a 16-pixel line and a 32-pixel note that is 20 + 32 + 4 = 56.
    EXPECT_EQ(grid.RowHeight(1),
              qMax(20, lineHeight + 4) + grid.EvaluateTextHeight(1, "Notes") + 4);
    int row = 0, col = 0;
    grid.CellFromPoint(20, 20 + 25, row, col); // below the cells: the row text
    // The point is under "Name" horizontally but belongs to column 4, since the row text starts at
    // the left.
    EXPECT_EQ(QPoint(row, col), QPoint(1, 4));
}

TEST(DrawTextFormat, ElidesAtTheEndOrAtAWord)
{
    QFont font;
    const QString text = QStringLiteral("alpha beta gamma");
    // This width has room for the first letter of "gamma", which separates the two ways of
    // cutting.
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("alpha beta g..."));
    // The flags 0x40020 drop the partly fitting word altogether, while 0x8024 cuts inside it and
    // keeps the blank before it. Text that fits comes back unchanged.
    EXPECT_EQ(DrawTextFormat::elided(text, font, width, 0x40020), QStringLiteral("alpha beta..."));
    EXPECT_TRUE(DrawTextFormat::elided(text, font, width, 0x8024).startsWith("alpha beta "));
    EXPECT_EQ(DrawTextFormat::elided(text, font, 1000, 0x8024), text);
}

} // namespace
