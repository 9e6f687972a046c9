/*
 * Keeps a grid of shopping lines together with its sort, filter, column set, total and view line.
 * addColumns has to run first, since cells are written and found through column keys; fill then
 * writes a row for each line and applies the stored filter and sort, and showColumns sets the
 * widths. Marks written as item data by writeRow decide what the filter shows, and row visibility
 * decides the total. Neither filter nor sort refreshes the total or the view line, so updateTotals
 * and updateViewCaption are separate calls for after a change.
 */
#include "ShoppingLinesGrid.h"

#include "ShoppingGridRows.h"

#include <Aisle.h>
#include <Conversion.h>
#include <GridSortObject.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <Ingredient.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListIngredients.h>
#include <Variant.h>
#include <ViewLine.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QLabel>
#include <QLocale>

namespace {

constexpr int kLinesIconWidth = 19;
constexpr int kCapacityPadding = 12; // the cell's margins either side of its text
constexpr qint32 kLinesRed = 0xFF;
// Why a line is flagged: a unit the ingredient has no measure in, or no unit and no "each".
constexpr qint32 kUnitFlagText = 48630;
constexpr qint32 kNoUnitFlagText = 48631;

struct LinesColumn
{
    const char* key;
    qint32 header; // 0: none
    bool visible;
    int sortType;
    const char* format;
    const char* hiddenHeader = ""; // the header of a hidden column that carries one
};

// The order matters: showColumns reaches Ingredient to Total by position, as columns 4 to 10, so a
// column added or moved among the first ten shifts its widths onto the wrong ones.
constexpr LinesColumn kLinesColumns[] = {
    {"Flag", 0, true, GridSortObject::SortIcon, ""},
    {"Inventory", 0, true, GridSortObject::SortIcon, ""},
    {"Perish", 0, true, GridSortObject::SortIcon, ""},
    {"Ingredient", 1016, true, GridSortObject::SortText, ""},
    {"Supplier", 11000, true, GridSortObject::SortText, ""},
    {"Aisle", 2601, true, GridSortObject::SortText, ""},
    {"Coupon", 11202, true, GridSortObject::SortText, ""},
    {"Capacity", 7100, true, GridSortObject::SortText, ""},
    {"Cost", 1017, true, GridSortObject::SortNumeric, "Currency"},
    {"Total", 1020, true, GridSortObject::SortNumeric, "Currency"},
    {"Qty", 0, false, GridSortObject::SortText, ""},
    {"UnitID", 0, false, GridSortObject::SortText, ""},
    {"RunQty", 0, false, GridSortObject::SortText, "", "RunWeight"},
    {"MaxQty", 0, false, GridSortObject::SortText, "", "MaxWeight"},
    {"MaxUnitID", 0, false, GridSortObject::SortText, "", "MaxUnitID"},
    {"Key", 0, false, GridSortObject::SortText, "", "Key"},
};

} // namespace

ShoppingLinesGrid::ShoppingLinesGrid(vbalGrid* grid, kvcmctl1::Hyperlink* viewLine, QLabel* total,
                                     std::function<QString(const QString&)> menuCaption,
                                     std::function<QString(qint32)> text)
    : m_grid(grid), m_viewLine(viewLine), m_total(total), m_caption(std::move(menuCaption)),
      m_text(std::move(text))
{
}

int ShoppingLinesGrid::column(const char* key) const
{
    return m_grid->ColumnIndex(QLatin1String(key));
}

void ShoppingLinesGrid::addColumns(Resource::Helper* helper, vbalImageList* icons)
{
    // Kept for writeRow, which looks up mark pictures in it; while it is null the marks are stored
    // without icons.
    m_icons = icons;
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    if (icons)
        m_grid->setImageList(icons);
    for (const LinesColumn& c : kLinesColumns) {
        const bool iconColumn = c.sortType == GridSortObject::SortIcon;
        const QString header =
            c.header && helper ? helper->Translate(c.header) : QLatin1String(c.hiddenHeader);
        const int headerAlign = c.sortType == GridSortObject::SortNumeric ? 1 : 0; // right
        m_grid->AddColumn(QLatin1String(c.key), header, headerAlign, -1,
                          iconColumn ? kLinesIconWidth : -1, c.visible, iconColumn, QString(), true,
                          QLatin1String(c.format), false, c.sortType);
    }
    m_grid->setRedraw(true);
}

void ShoppingLinesGrid::fill(TW3Lib::ShoppingListIngredients* lines)
{
    m_grid->setRedraw(false);
    m_grid->Clear();
    if (lines) {
        for (TW3Lib::ShoppingListIngredient* line : *lines)
            writeRow(m_grid->AddRow(), *line);
    }
    // The filter reads the marks, so it comes after the rows are written. It gets false because
    // drawing is already off here, and passing true would switch it on again before the sort.
    filter(m_filter, false);
    sort(m_sortBy, m_sortOrder);
    m_grid->FitColumnsToText();
    m_grid->setRedraw(true);
}

// A flagged line's unit relates to no measure of its ingredient: it is neither weighed nor
// added to the ingredient's other lines.
QString ShoppingLinesGrid::whyFlagged(TW3Lib::ShoppingListIngredient& line) const
{
    TW3Lib::Ingredient* ingredient = line.Ingredient();
    const QString name = ingredient ? ingredient->Name() : QString();
    TW3Lib::Conversion* unit = line.UnitID() > 0 ? line.Unit() : nullptr;
    if (!unit)
        return m_text(kNoUnitFlagText).arg(name);
    // Both names go in through one arg call, so a percent sign and digit inside the ingredient's
    // name are not taken for a placeholder.
    return m_text(kUnitFlagText).arg(name, unit->Name());
}

bool ShoppingLinesGrid::marked(int row, const char* key) const
{
    return m_grid->CellItemData(row, QLatin1String(key)) != 0;
}

void ShoppingLinesGrid::writeRow(int row, TW3Lib::ShoppingListIngredient& line)
{
    // Row 0, which rowOfKey answers for an unknown key, is passed over here.
    if (row < 1 || row > m_grid->Rows())
        return;
    ShoppingGridRows::writeLineCells(*m_grid, row, line, m_icons);
    ShoppingGridRows::writeRowStep("the line's aisle", [&] {
        TW3Lib::Aisle* aisle = line.Aisle();
        m_grid->setCellText(row, column("Aisle"), aisle ? aisle->Name() : QString());
        m_grid->setCellItemData(row, column("Aisle"), aisle ? aisle->ID() : 0);
        m_grid->setCellTextAlign(row, column("Aisle"), ShoppingGridRows::kTextFlags);
    });
    // Runs after writeLineCells, which sets the mark read here; an empty text removes the tip of a
    // line that is no longer flagged.
    ShoppingGridRows::writeRowStep("the line's flag", [&] {
        m_grid->setCellToolTip(row, column("Flag"),
                               marked(row, "Flag") ? whyFlagged(line) : QString());
    });
    // A line without a cost shows its cost and total in red.
    ShoppingGridRows::writeRowStep("the line's colours", [&] {
        // Setting 0 otherwise matters when a row is rewritten: it takes back the red once the line
        // has a cost.
        const qint32 colour = line.Cost() == 0 ? kLinesRed : 0;
        for (const char* key : {"Cost", "Total"})
            m_grid->setCellForeColor(row, column(key), colour);
    });
    fitCapacity(row);
}

// A capacity is read whole ("3 tablespoons"): its column widens to the row's text, taking the
// room from the ingredient's column, which keeps at least half of its width.
void ShoppingLinesGrid::fitCapacity(int row)
{
    const int capacity = column("Capacity");
    const int ingredient = column("Ingredient");
    if (!m_grid->ColumnVisible(capacity) || !m_grid->ColumnVisible(ingredient))
        return;
    const int needed =
        m_grid->fontMetrics().horizontalAdvance(Vb::CStr(m_grid->CellText(row, capacity))) +
        kCapacityPadding;
    const int missing = needed - m_grid->ColumnWidth(capacity);
    const int shown = m_grid->ColumnWidth(ingredient);
    // The floor is half the width the column set gave, not half of what is left now. If the set
    // gave 200, 180 is left and 90 is missing, then spare is 180 - 100 = 80, so the capacity
    // column gains 80 and the ingredient column stops at 100. Before a set is applied, half the
    // current width is used.
    const int spare = shown - (m_ingredientWidth > 0 ? m_ingredientWidth : shown) / 2;
    const int taken = qMin(missing, spare);
    // A text that already fits makes the missing width zero or negative, so the capacity column
    // never shrinks here.
    if (taken <= 0)
        return;
    m_grid->setColumnWidth(capacity, m_grid->ColumnWidth(capacity) + taken);
    m_grid->setColumnWidth(ingredient, m_grid->ColumnWidth(ingredient) - taken);
}

void ShoppingLinesGrid::fitColumnsToText()
{
    m_grid->FitColumnsToText();
}

int ShoppingLinesGrid::rowOfKey(const QString& key) const
{
    // An empty key matches no row, even one whose own key is empty.
    for (int row = 1; !key.isEmpty() && row <= m_grid->Rows(); ++row) {
        if (keyOfRow(row) == key)
            return row;
    }
    return 0;
}

QString ShoppingLinesGrid::keyOfRow(int row) const
{
    return row >= 1 && row <= m_grid->Rows() ? Vb::CStr(m_grid->CellText(row, column("Key")))
                                             : QString();
}

qint32 ShoppingLinesGrid::ingredientOfRow(int row) const
{
    return row >= 1 && row <= m_grid->Rows() ? m_grid->CellItemData(row, column("Ingredient")) : 0;
}

bool ShoppingLinesGrid::isPerishableRow(int row) const
{
    return row >= 1 && row <= m_grid->Rows() && marked(row, "Perish");
}

void ShoppingLinesGrid::sort(const QString& by, const QString& order)
{
    if (!ShoppingGridRows::sortByColumn(*m_grid, by, order))
        return;
    // Remembered only after a sort that took place, so an unknown column does not replace the one
    // that fill and sortAgain use.
    m_sortBy = by;
    m_sortOrder = ShoppingGridRows::orderName(order);
}

void ShoppingLinesGrid::filter(const QString& shown, bool redraw)
{
    if (redraw)
        m_grid->setRedraw(false);
    for (int row = 1; row <= m_grid->Rows(); ++row)
        m_grid->setRowVisible(row, ShoppingGridRows::inView(*m_grid, row, shown));
    if (redraw)
        m_grid->setRedraw(true);
    m_filter = shown;
}

void ShoppingLinesGrid::showColumns(const QString& shown)
{
    // Stored before the check, so the choice is kept while the grid has no columns; the widths
    // then need another call after addColumns.
    m_show = shown;
    if (m_grid->ColumnCount() == 0)
        return;
    const int w = Vb::CLng((m_grid->width() - 33) / 7.0);
    struct Widths
    {
        const char* show;
        int ingredient, supplier, aisle, coupon, capacity, cost, total;
    };
    // A width of 0 hides the column. For a grid 733 wide w is 100, and Details gives 200, 0, 100,
    // 100, 89, 85 and 85; each of the four sets adds up to 7 * w - 41, here 659.
    const Widths table[] = {
        {"Details", 2 * w, 0, w, w, w - 11, w - 15, w - 15},
        {"Ingredients", 5 * w, 0, 0, 0, 2 * w - 41, 0, 0},
        {"Costs", 4 * w, 0, 0, 0, w - 11, w - 15, w - 15},
        {"Supplier", 2 * w, 2 * w - 11, 2 * w - 15, w - 15, 0, 0, 0},
    };
    for (const Widths& row : table) {
        if (shown != QLatin1String(row.show))
            continue;
        m_grid->setRedraw(false);
        const int widths[] = {row.ingredient, row.supplier, row.aisle, row.coupon,
                              row.capacity,   row.cost,     row.total};
        for (int i = 0; i < 7; ++i) {
            m_grid->setColumnVisible(4 + i, widths[i] > 0);
            if (widths[i] > 0)
                m_grid->setColumnWidth(4 + i, widths[i]);
        }
        // Set before the loop because fitCapacity measures its floor from it. The widths were just
        // reset, so room taken under an earlier set does not add up.
        m_ingredientWidth = row.ingredient;
        for (int each = 1; each <= m_grid->Rows(); ++each)
            fitCapacity(each);
        m_grid->FitColumnsToText();
        m_grid->setRedraw(true);
    }
}

void ShoppingLinesGrid::updateTotals()
{
    m_total->setText(m_text(15207) + QStringLiteral("    ") +
                     QLocale().toCurrencyString(ShoppingGridRows::visibleTotal(*m_grid)));
}

// The row view and the column set by the menu's own captions.
void ShoppingLinesGrid::updateViewCaption(int room)
{
    // A blank name would give a menu key without its last part, so the defaults are stored before
    // the captions are looked up.
    if (m_filter.trimmed().isEmpty())
        m_filter = QStringLiteral("All");
    if (m_show.trimmed().isEmpty())
        m_show = QStringLiteral("Details");
    const QString filterCaption = m_caption(QStringLiteral("popShoppingView_") + m_filter);
    const QString showCaption = m_caption(QStringLiteral("popShoppingView_") + m_show);
    Panels::ViewLine::show(
        *m_viewLine,
        Panels::ViewLine::compose(m_text, filterCaption, showCaption, m_sortBy, m_sortOrder), room);
}
