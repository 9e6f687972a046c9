#pragma once

#include "ShoppingGridRows.h"

#include <QString>
#include <functional>

class QLabel;
class vbalGrid;
class vbalImageList;
namespace kvcmctl1 {
class Hyperlink;
}
namespace Resource {
class Helper;
}
namespace TW3Lib {
class ShoppingListIngredient;
class ShoppingListIngredients;
} // namespace TW3Lib

// The shopping list editor's grid of lines: its columns, one row per line with the marks of an
// invalid line, of an ingredient without a reorder unit and of a perishable one, the sort by
// one column, the filter by those marks, the four column sets, the total of the visible rows
// and the view line that names them. The marks are kept as the icon cells' item data, so that
// the filters work also where a mark's picture is missing.
class ShoppingLinesGrid : public ShoppingGridRows::GridView
{
public:
    // `menuCaption` answers the caption of a host menu entry by key, empty when there is none;
    // `text` a text of the library by id.
    ShoppingLinesGrid(vbalGrid* grid, kvcmctl1::Hyperlink* viewLine, QLabel* total,
                      std::function<QString(const QString&)> menuCaption,
                      std::function<QString(qint32)> text);

    void addColumns(Resource::Helper* helper, vbalImageList* icons);
    // Every line in the collection's order; then the filter and the sort in force.
    void fill(TW3Lib::ShoppingListIngredients* lines);
    // Writes the cells of one row (1-based) from the line.
    void writeRow(int row, TW3Lib::ShoppingListIngredient& line);
    // Columns that would cut their text take room the others do not need.
    void fitColumnsToText();
    // The row of the line of that key, 0 when none.
    int rowOfKey(const QString& key) const;
    QString keyOfRow(int row) const;
    qint32 ingredientOfRow(int row) const;
    bool isPerishableRow(int row) const;

    void sort(const QString& by, const QString& order);
    void sortAgain() { sort(m_sortBy, m_sortOrder); }
    // "All", "Invalid", "Cabinet" or "Perish"; the total follows the visible rows.
    void filter(const QString& shown, bool redraw);
    // "Details", "Ingredients", "Costs" or "Supplier"; another name keeps the widths.
    void showColumns(const QString& shown);
    void updateTotals();
    // `room`: the right edge, in the view line's parent's coordinates, that the line is cut at.
    void updateViewCaption(int room);

private:
    int column(const char* key) const;
    bool marked(int row, const char* key) const;
    QString whyFlagged(TW3Lib::ShoppingListIngredient& line) const;
    void fitCapacity(int row);

    vbalGrid* m_grid;
    kvcmctl1::Hyperlink* m_viewLine;
    QLabel* m_total;
    std::function<QString(const QString&)> m_caption;
    std::function<QString(qint32)> m_text;
    vbalImageList* m_icons = nullptr;
    // The ingredient column's width in the column set shown, before capacities took of it.
    int m_ingredientWidth = 0;
};
