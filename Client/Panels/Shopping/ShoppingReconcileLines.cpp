/*
 * Fills, marks, filters and sorts the reconcile grid, with the grid itself as the store: marks,
 * dates, keys and supplier numbers are read back from its cells. addColumns has to run before a
 * row is filled, because cells are addressed by column key. fillRow picks a row's mark and hands
 * it to setMark, and markOf feeds it back to applyView and hasTicked. Filter, sort and column set
 * are remembered by name, and a change to one rewrites the view line. The total counts visible
 * rows, so it has to be updated after the view.
 */
#include "ShoppingReconcileLines.h"

#include "ShoppingGridRows.h"

#include <GridSortObject.h>
#include <Helper.h>
#include <Hyperlink.h>
#include <ShoppingListIngredient.h>
#include <Variant.h>
#include <ViewLine.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QLabel>
#include <QLocale>
#include <limits>

namespace {

constexpr int kRecMarkerWidth = 19;
constexpr int kRecTickWidth = 20;
constexpr qint32 kRecRed = 0xFF;
constexpr int kRecHeaderRight = 1;
constexpr qint32 kRecAppWorkspace = static_cast<qint32>(0x8000000C);
constexpr qint32 kRecButtonText = static_cast<qint32>(0x80000012);
// applyColumns addresses seven columns from here by offset, Ingredient at 5 through Total at 11,
// so they must stay adjacent and in this order.
constexpr int kRecFirstText = 5; // "Ingredient": the first column with the row's look
constexpr int kRecLastText = 11; // "Total"

struct RecColumn
{
    const char* key;
    qint32 header; // 0: none
    bool visible;
    int width; // -1: the grid's own
    int sortType;
    const char* format;
};

// The order fixes the column numbers, counted from 1, that the constants above and the panel's
// tick column rely on. The hidden columns after Total hold data for a row, such as the key that
// keyOfRow reads.
constexpr RecColumn kRecColumns[] = {
    {"Flag", 0, false, kRecMarkerWidth, GridSortObject::SortIcon, ""},
    {"Inventory", 0, false, kRecMarkerWidth, GridSortObject::SortIcon, ""},
    {"Perish", 0, false, kRecMarkerWidth, GridSortObject::SortIcon, ""},
    {"Checkbox", 0, true, kRecTickWidth, GridSortObject::SortItemData, ""},
    {"Ingredient", 1016, true, -1, GridSortObject::SortText, ""},
    {"Supplier", 11000, true, 0, GridSortObject::SortText, ""},
    {"Coupon", 11202, true, -1, GridSortObject::SortText, ""},
    {"Purchased", 1042, true, -1, GridSortObject::SortDate, "Short Date"},
    {"Capacity", 7100, true, -1, GridSortObject::SortText, ""},
    {"Cost", 1017, true, -1, GridSortObject::SortNumeric, "Currency"},
    {"Total", 1020, true, -1, GridSortObject::SortNumeric, "Currency"},
    {"Qty", 0, false, -1, GridSortObject::SortText, ""},
    {"UnitID", 0, false, -1, GridSortObject::SortText, ""},
    {"RunQty", 0, false, -1, GridSortObject::SortText, ""},
    {"MaxQty", 0, false, -1, GridSortObject::SortText, ""},
    {"MaxUnitID", 0, false, -1, GridSortObject::SortText, ""},
    {"Key", 0, false, -1, GridSortObject::SortText, ""},
};

// The picture keys of the marks, by mark number.
constexpr const char* kRecMarkKeys[] = {"checkboxhdr", "checkboxoff", "checkboxon",     "flag",
                                        "exclamation", "perishable",  "exclamationtri", "checkoff"};

} // namespace

// Keeps plain pointers and deletes none of them. The grid must exist; the view line, the total and
// the neighbour may be null, as each is tested before use.
ShoppingReconcileLines::ShoppingReconcileLines(vbalGrid* grid, kvcmctl1::Hyperlink* viewLine,
                                               QLabel* total, QWidget* rightNeighbour, Hooks hooks)
    : m_grid(grid), m_viewLine(viewLine), m_total(total), m_rightNeighbour(rightNeighbour),
      m_hooks(std::move(hooks))
{
}

int ShoppingReconcileLines::column(const char* key) const
{
    return m_grid->ColumnIndex(QLatin1String(key));
}

void ShoppingReconcileLines::addColumns(Resource::Helper* helper, vbalImageList* icons)
{
    m_icons = icons;
    m_grid->setRedraw(false);
    m_grid->Clear(true);
    if (icons)
        m_grid->setImageList(icons);
    for (const RecColumn& c : kRecColumns) {
        const bool picture =
            c.sortType == GridSortObject::SortIcon || c.sortType == GridSortObject::SortItemData;
        m_grid->AddColumn(QLatin1String(c.key),
                          c.header && helper ? helper->Translate(c.header) : QString(), 0, -1,
                          c.width, c.visible, picture, QString(), true, QLatin1String(c.format),
                          false, c.sortType);
    }
    // The amounts' headers stand right, over their figures.
    m_grid->setColumnAlign(column("Cost"), kRecHeaderRight);
    m_grid->setColumnAlign(column("Total"), kRecHeaderRight);
    m_grid->setRedraw(true);
}

void ShoppingReconcileLines::fillRow(int row, TW3Lib::ShoppingListIngredient& line,
                                     const QDateTime& purchased, bool booked)
{
    if (row < 1 || row > m_grid->Rows())
        return;
    const bool valid = ShoppingGridRows::writeLineCells(*m_grid, row, line, m_icons);
    ShoppingGridRows::writeRowStep("the line's purchase date", [&] {
        // Stored as a date and not as text, so that the column sorts by time and purchasedOf can
        // read it back.
        m_grid->setCellText(row, column("Purchased"), purchased);
        m_grid->setCellTextAlign(row, column("Purchased"), ShoppingGridRows::kTextFlags);
    });
    ShoppingGridRows::writeRowStep("the line's mark", [&] {
        // A cost nobody entered books at 0: only a line whose unit relates to nothing is
        // not bookable.
        const bool bookable = valid;
        // Unbookable outranks booked, and a bookable line that is not booked starts ticked.
        // setMark paints only ticked and unticked rows, so the red and the booked look are painted
        // here.
        setMark(row, !bookable ? Unbookable : booked ? Booked : Ticked);
        if (!bookable)
            paintRow(row, false, kRecRed);
        else if (booked)
            paintRow(row, true, kRecAppWorkspace);
    });
}

int ShoppingReconcileLines::markOf(int row) const
{
    // 0 stands for no such row and equals none of the marks, so callers need no range check of
    // their own.
    return row >= 1 && row <= m_grid->Rows() ? m_grid->CellItemData(row, column("Checkbox")) : 0;
}

void ShoppingReconcileLines::setMark(int row, int mark)
{
    // Booked, 7, is also the last index of kRecMarkKeys, so this bound keeps the picture lookup
    // inside the array.
    if (row < 1 || row > m_grid->Rows() || mark < 0 || mark > Booked)
        return;
    // The mark goes in as the cell's item data, the last argument; markOf reads it there and the
    // column sorts by it.
    m_grid->CellDetails(
        row, QStringLiteral("Checkbox"), QVariant(), ShoppingGridRows::kPictureFlags,
        ShoppingGridRows::pictureOf(m_icons, kRecMarkKeys[mark]), -1, -1, nullptr, 0, -1, mark);
    if (mark == Ticked)
        paintRow(row, true, kRecAppWorkspace);
    else if (mark == Unticked)
        paintRow(row, false, kRecButtonText);
}

void ShoppingReconcileLines::paintRow(int row, bool struck, qint32 colour)
{
    QFont look = m_grid->font();
    look.setStrikeOut(struck);
    for (int each = kRecFirstText; each <= kRecLastText; ++each) {
        m_grid->setCellFont(row, each, &look);
        m_grid->setCellForeColor(row, each, colour);
    }
}

QString ShoppingReconcileLines::keyOfRow(int row) const
{
    return row >= 1 && row <= m_grid->Rows() ? Vb::CStr(m_grid->CellText(row, column("Key")))
                                             : QString();
}

// A missing row or an unreadable date gives the current time, so callers get a valid date to book
// with.
QDateTime ShoppingReconcileLines::purchasedOf(int row) const
{
    const QVariant stored =
        row >= 1 && row <= m_grid->Rows() ? m_grid->CellText(row, column("Purchased")) : QVariant();
    const QDateTime date = stored.toDateTime();
    return date.isValid() ? date : QDateTime::currentDateTime();
}

qint32 ShoppingReconcileLines::supplierOfRow(int row) const
{
    return row >= 1 && row <= m_grid->Rows() ? m_grid->CellItemData(row, column("Supplier")) : 0;
}

// Booked rows stay in view only while the menu's "reconciled" entry is checked.
void ShoppingReconcileLines::applyView(const QString& view, bool redraw)
{
    const bool showBooked =
        m_hooks.menuChecked &&
        m_hooks.menuChecked(QStringLiteral("popShoppingReconcileView_Reconciled"));
    if (redraw)
        m_grid->setRedraw(false);
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        // A booked row needs both the view and the menu entry: with the entry unchecked it is
        // hidden even where the view would include it.
        bool show = ShoppingGridRows::inView(*m_grid, row, view);
        if (show && markOf(row) == Booked)
            show = showBooked;
        m_grid->setRowVisible(row, show);
    }
    if (redraw)
        m_grid->setRedraw(true);
    m_filter = view;
    updateViewCaption();
}

void ShoppingReconcileLines::sortRows(const QString& by, const QString& order)
{
    // On a failed sort the remembered column and order stay, so the view line keeps naming the
    // last sort that worked.
    if (!ShoppingGridRows::sortByColumn(*m_grid, by, order))
        return;
    m_sortBy = by;
    m_sortOrder = ShoppingGridRows::orderName(order);
    updateViewCaption();
}

void ShoppingReconcileLines::applyColumns(const QString& set)
{
    if (m_grid->ColumnCount() < kRecLastText)
        return;
    // The usable width is split into seven units, and each set below shares out 7 units less 15.
    // At a width of 707, u is 98: "Details" gives 196 to Ingredient, 98 to each of Coupon,
    // Purchased, Capacity and Cost, and 83 to Total.
    const double u = Vb::CLng((m_grid->width() - 21) / 7.0);
    struct RecWidths
    {
        const char* set;
        double widths[7]; // Ingredient, Supplier, Coupon, Purchased, Capacity, Cost, Total
    };
    const RecWidths table[] = {
        {"Details", {2 * u, 0, u, u, u, u, u - 15}},
        {"Ingredients", {5 * u, 0, 0, 0, 2 * u - 15, 0, 0}},
        {"Costs", {4 * u, 0, 0, 0, u, u, u - 15}},
        {"Supplier", {2 * u, 2 * u, 1.5 * u, 1.5 * u - 15, 0, 0, 0}},
    };
    for (const RecWidths& row : table) {
        if (set != QLatin1String(row.set))
            continue;
        m_grid->setRedraw(false);
        for (int i = 0; i < 7; ++i) {
            // In a narrow grid u - 15 can fall below 0: a width of 90 gives u = 10 and a Total of
            // -5, which becomes 0 and hides the column.
            const int width = qMax(0, Vb::CLng(row.widths[i]));
            m_grid->setColumnVisible(kRecFirstText + i, width > 0);
            if (width > 0)
                m_grid->setColumnWidth(kRecFirstText + i, width);
        }
        m_grid->setRedraw(true);
    }
    m_show = set;
    updateViewCaption();
}

// The row view and the column set by the menu's own captions, else by their names; cut before
// the form check box beside the line.
void ShoppingReconcileLines::updateViewCaption()
{
    if (!m_viewLine || !m_hooks.text)
        return;
    const QString prefix = QStringLiteral("popShoppingReconcileView_");
    QString rows = m_hooks.menuCaption ? m_hooks.menuCaption(prefix + m_filter) : QString();
    QString columns = m_hooks.menuCaption ? m_hooks.menuCaption(prefix + m_show) : QString();
    // One missing caption drops both, so that a caption is never mixed with a bare name.
    if (rows.isEmpty() || columns.isEmpty()) {
        rows = m_filter;
        columns = m_show;
    }
    Panels::ViewLine::show(
        *m_viewLine, Panels::ViewLine::compose(m_hooks.text, rows, columns, m_sortBy, m_sortOrder),
        m_rightNeighbour ? m_rightNeighbour->x() : std::numeric_limits<int>::max());
}

bool ShoppingReconcileLines::hasTicked() const
{
    // Rows hidden by the view count too, as they do when the ticked lines are booked.
    for (int row = 1; row <= m_grid->Rows(); ++row) {
        if (markOf(row) == Ticked)
            return true;
    }
    return false;
}

void ShoppingReconcileLines::updateTotal()
{
    if (m_total && m_hooks.text)
        m_total->setText(m_hooks.text(15207) + QStringLiteral("    ") +
                         QLocale().toCurrencyString(ShoppingGridRows::visibleTotal(*m_grid)));
}
