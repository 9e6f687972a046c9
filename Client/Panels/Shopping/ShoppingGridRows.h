#pragma once

#include <QString>

class vbalGrid;

// What the shopping list editor's grid and the reconcile panel's grid do alike with their
// rows: the sort by one column and the row views by the marks of the marker columns ("Flag",
// "Inventory" and "Perish", kept as the cells' item data).
namespace ShoppingGridRows {

// Sorts by the column of that key, descending for "Desc" and ascending otherwise; false, and
// nothing sorted, where the grid has no such column.
bool sortByColumn(vbalGrid& grid, const QString& by, const QString& order);
// "Desc" for "Desc", "Asc" for any other order.
QString orderName(const QString& order);
// Whether the row stands in the view "All", "Invalid", "Cabinet" or "Perish".
bool inView(vbalGrid& grid, int row, const QString& view);

} // namespace ShoppingGridRows
