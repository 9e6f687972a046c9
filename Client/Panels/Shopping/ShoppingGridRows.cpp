/*
 * Holds the row work that two grids of shopping lines have in common, as free functions that keep
 * no state of their own. writeLineCells fills a row and stores each mark as the item data of its
 * marker cell; inView later reads those marks back, so a row has to be written before it is
 * filtered. visibleTotal in turn adds up only the rows that are visible at that moment. Reading a
 * line and loading pictures run through guardLoadStep in separate pieces, so one failing piece
 * does not take the others with it.
 */
#include "ShoppingGridRows.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Conversion.h>
#include <GridSortObject.h>
#include <Helper.h>
#include <Ingredient.h>
#include <ShoppingListIngredient.h>
#include <Supplier.h>
#include <Swallowed.h>
#include <Variant.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace ShoppingGridRows {

void GridView::setView(const QString& sortBy, const QString& sortOrder, const QString& filter,
                       const QString& show)
{
    m_sortBy = sortBy;
    m_sortOrder = sortOrder;
    m_filter = filter;
    m_show = show;
}

int pictureOf(const vbalImageList* icons, const char* key)
{
    // A null list and an index of 0 both give -1, the value markLineCell writes for no icon.
    return icons ? icons->ItemIndex(QLatin1String(key)) - 1 : -1;
}

void writeRowStep(const char* what, const std::function<void()>& step)
{
    Platform::guardLoadStep(what, "the row's other cells are written", step);
}

namespace {

// A marker cell keeps its mark as item data and shows the mark's picture.
void markLineCell(vbalGrid& grid, int row, const char* column, const char* picture, bool on,
                  const vbalImageList* icons)
{
    const QString key = QLatin1String(column);
    grid.setCellItemData(row, key, on ? 1 : 0);
    grid.setCellIcon(row, key, on ? pictureOf(icons, picture) : -1);
    grid.setCellTextAlign(row, key, kPictureFlags);
}

} // namespace

bool writeLineCells(vbalGrid& grid, int row, TW3Lib::ShoppingListIngredient& line,
                    const vbalImageList* icons)
{
    // Starts as false, so a line whose IsValid fails is answered as invalid.
    bool valid = false;
    const auto cell = [](const char* key) { return QLatin1String(key); };
    writeRowStep("the line's ingredient", [&] {
        valid = line.IsValid();
        TW3Lib::Ingredient* ingredient = line.Ingredient();
        markLineCell(grid, row, "Flag", "flag", !valid, icons);
        // Without an ingredient this mark is on, while the perishable mark below stays off.
        markLineCell(
            grid, row, "Inventory", "exclamation",
            !(ingredient && ingredient->ReorderUnit() && ingredient->ReorderUnit()->ID() > 0),
            icons);
        markLineCell(grid, row, "Perish", "perishable", ingredient && ingredient->IsPerishable(),
                     icons);
        grid.setCellText(row, cell("Ingredient"), ingredient ? ingredient->Name() : QString());
        grid.setCellItemData(row, cell("Ingredient"), ingredient ? ingredient->ID() : 0);
    });
    writeRowStep("the line's supplier", [&] {
        TW3Lib::Supplier* supplier = line.Supplier();
        grid.setCellText(row, cell("Supplier"), supplier ? supplier->Name() : QString());
        grid.setCellItemData(row, cell("Supplier"), supplier ? supplier->ID() : 0);
    });
    writeRowStep("the line's amounts", [&] {
        grid.setCellText(row, cell("Coupon"), line.Coupon());
        grid.setCellText(row, cell("Capacity"), line.Capacity());
        grid.setCellText(row, cell("Cost"), line.Cost());
        grid.setCellText(row, cell("Total"), line.Total());
        for (const char* key : {"Ingredient", "Supplier", "Coupon", "Capacity"})
            grid.setCellTextAlign(row, cell(key), kTextFlags);
        for (const char* key : {"Cost", "Total"})
            grid.setCellTextAlign(row, cell(key), kNumberFlags);
        grid.setCellText(row, cell("Qty"), line.Quantity());
        grid.setCellItemData(row, cell("UnitID"), line.UnitID());
        grid.setCellTextAlign(row, cell("UnitID"), kPictureFlags);
        grid.setCellText(row, cell("RunQty"), line.ActualQuantity());
        grid.setCellText(row, cell("MaxQty"), line.Weight());
        grid.setCellText(row, cell("MaxUnitID"), line.ActualUnitID());
        grid.setCellItemData(row, cell("MaxUnitID"), line.ActualUnitID());
        grid.setCellTextAlign(row, cell("MaxUnitID"), kPictureFlags);
        grid.setCellText(row, cell("Key"), line.Key());
    });
    return valid;
}

void loadMarkPictures(vbalImageList& icons, Resource::Helper* helper,
                      std::span<const MarkPicture> pictures, const char* what)
{
    icons.Clear();
    icons.setImageWidth(16);
    icons.setImageHeight(16);
    for (const MarkPicture& mark : pictures) {
        // The guard sits inside the loop, so one picture that fails to load does not keep the
        // later ones out. A null helper gives an invalid variant and adds nothing.
        Platform::guardLoadStep(what, "a missing picture leaves the mark without an icon", [&] {
            const QVariant picture =
                helper ? helper->LoadPictureFromDLL(mark.picture, 1) : QVariant();
            if (picture.isValid())
                icons.AddFromHandle(picture, 1, QLatin1String(mark.key));
        });
    }
}

bool sortByColumn(vbalGrid& grid, const QString& by, const QString& order)
{
    const int sorted = grid.ColumnIndex(by);
    // Leaves before the sort keys are cleared, so an unknown column keeps the previous sort as it
    // was.
    if (sorted <= 0)
        return false;
    const int direction = order == QLatin1String("Desc") ? GridSortObject::SortDescending
                                                         : GridSortObject::SortAscending;
    GridSortObject* keys = grid.SortObject();
    // Old keys go first so that this column is the only one sorted by. The sort type comes from
    // the column, so a numeric column puts 9 before 10, which a text comparison would reverse.
    keys->Clear();
    keys->setSortColumn(1, sorted);
    keys->setSortOrder(1, direction);
    keys->setSortType(1, grid.ColumnSortType(sorted));
    grid.setColumnSortOrder(sorted, direction);
    grid.Sort();
    return true;
}

QString orderName(const QString& order)
{
    // The comparison is case-sensitive: "desc" becomes "Asc".
    return order == QLatin1String("Desc") ? QStringLiteral("Desc") : QStringLiteral("Asc");
}

bool inView(vbalGrid& grid, int row, const QString& view)
{
    const auto marked = [&](const char* key) {
        return grid.CellItemData(row, QLatin1String(key)) != 0;
    };
    // A name other than these four puts no row in view.
    return view == QLatin1String("All") || (view == QLatin1String("Invalid") && marked("Flag")) ||
           (view == QLatin1String("Cabinet") && marked("Inventory")) ||
           (view == QLatin1String("Perish") && marked("Perish"));
}

double visibleTotal(vbalGrid& grid)
{
    const int total = grid.ColumnIndex(QStringLiteral("Total"));
    double sum = 0;
    for (int row = 1; row <= grid.Rows(); ++row) {
        // With visible totals of 2.50 and 4.00 and a hidden 3.00 the answer is 6.50.
        if (grid.RowVisible(row))
            sum += Vb::CDbl(grid.CellText(row, total));
    }
    return sum;
}

void paintTotalsStrip(QWidget* strip)
{
    // The painter ends with this function, which leaves the strip free for the painter its own
    // painting opens; Qt allows one at a time on a widget.
    QPainter painter(strip);
    painter.fillRect(strip->rect(), QColor(0xC0, 0xC0, 0xC0));
    painter.setPen(strip->palette().color(QPalette::Mid));
    painter.drawLine(0, 0, strip->width() - 1, 0);
}

void checkMenuChoice(vbalCommandBar& menu, const QString& prefix, const QStringList& names,
                     const QString& chosen)
{
    // If the chosen name is not in the list, every entry found ends up unchecked.
    for (const QString& name : names) {
        if (CommandBarButton* button = menu.Buttons()->Item(prefix + name))
            button->setChecked(name == chosen);
    }
}

} // namespace ShoppingGridRows
