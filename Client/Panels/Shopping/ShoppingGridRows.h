#pragma once

#include <QString>
#include <QStringList>
#include <span>

class vbalCommandBar;
class vbalGrid;
class vbalImageList;
namespace Resource {
class Helper;
}

// What the shopping list editor's grid and the reconcile panel's grid do alike with their
// rows: the pictures of their marks, the sort by one column, the row views by the marks of the
// marker columns ("Flag", "Inventory" and "Perish", kept as the cells' item data) and the
// total of the rows in view, and the checks of the menu entries that choose them.
namespace ShoppingGridRows {

struct MarkPicture
{
    const char* key;
    qint32 picture;
};

// Fills the list anew with the 16-pixel pictures of the marks, each under its key; `what`
// names them for the log, where a missing picture leaves its mark without an icon.
void loadMarkPictures(vbalImageList& icons, Resource::Helper* helper,
                      std::span<const MarkPicture> pictures, const char* what);

// Sorts by the column of that key, descending for "Desc" and ascending otherwise; false, and
// nothing sorted, where the grid has no such column.
bool sortByColumn(vbalGrid& grid, const QString& by, const QString& order);
// "Desc" for "Desc", "Asc" for any other order.
QString orderName(const QString& order);
// Whether the row stands in the view "All", "Invalid", "Cabinet" or "Perish".
bool inView(vbalGrid& grid, int row, const QString& view);
// The sum of the "Total" cells of the visible rows.
double visibleTotal(vbalGrid& grid);

// Checks the menu entry `prefix + chosen` among the entries `prefix + name` of the names and
// unchecks the others; entries the menu lacks are passed over.
void checkMenuChoice(vbalCommandBar& menu, const QString& prefix, const QStringList& names,
                     const QString& chosen);

} // namespace ShoppingGridRows
