#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

class QWidget;
class vbalCommandBar;
class vbalGrid;
class vbalImageList;
namespace Resource {
class Helper;
}
namespace TW3Lib {
class ShoppingListIngredient;
}

// What the shopping list editor's grid and the reconcile panel's grid do alike with their
// rows: the pictures of their marks, the cells a line writes into both, the sort by one
// column, the row views by the marks of the marker columns ("Flag", "Inventory" and "Perish",
// kept as the cells' item data) and the total of the rows in view, the view they keep, and the
// checks of the menu entries that choose them.
namespace ShoppingGridRows {

// Drawing flags of the cells: text left and amounts right (one line, vertically centred, cut
// with an ellipsis), pictures and hidden ids on one line.
constexpr int kTextFlags = 32804;
constexpr int kNumberFlags = 32806;
constexpr int kPictureFlags = 262176;

struct MarkPicture
{
    const char* key;
    qint32 picture;
};

// The sort, row view and column set a grid of lines shows; both grids keep them as settings.
class GridView
{
public:
    const QString& sortBy() const { return m_sortBy; }
    const QString& sortOrder() const { return m_sortOrder; }
    const QString& filterName() const { return m_filter; }
    const QString& shownColumns() const { return m_show; }
    void setView(const QString& sortBy, const QString& sortOrder, const QString& filter,
                 const QString& show);

protected:
    QString m_sortBy = QStringLiteral("Ingredient");
    QString m_sortOrder = QStringLiteral("Asc");
    QString m_filter = QStringLiteral("All");
    QString m_show = QStringLiteral("Details");
};

// The grid's picture index of a mark key: the list's index less one, -1 without the list or
// the picture.
int pictureOf(const vbalImageList* icons, const char* key);

// Writes what both grids show of a line into a row (1-based): the marks of an invalid line,
// of an ingredient without a reorder unit and of a perishable one, the ingredient, supplier,
// coupon, capacity, cost and total, and the hidden figures and key. Each part is written also
// when another fails; a line without a supplier leaves its cells empty with id 0. Answers
// whether the line is valid.
bool writeLineCells(vbalGrid& grid, int row, TW3Lib::ShoppingListIngredient& line,
                    const vbalImageList* icons);
// Steps of writing a row go on after a failure of another.
void writeRowStep(const char* what, const std::function<void()>& step);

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

// Paints the grey strip under a grid that holds its total, with a line in the workspace colour
// along its top; run from the strip's paint event, before its own painting.
void paintTotalsStrip(QWidget* strip);

// Checks the menu entry `prefix + chosen` among the entries `prefix + name` of the names and
// unchecks the others; entries the menu lacks are passed over.
void checkMenuChoice(vbalCommandBar& menu, const QString& prefix, const QStringList& names,
                     const QString& chosen);

} // namespace ShoppingGridRows
