#include "ShoppingGridRows.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <GridSortObject.h>
#include <Helper.h>
#include <Swallowed.h>
#include <Variant.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>
#include <vbalImageList.h>

#include <QVariant>

namespace ShoppingGridRows {

void loadMarkPictures(vbalImageList& icons, Resource::Helper* helper,
                      std::span<const MarkPicture> pictures, const char* what)
{
    icons.Clear();
    icons.setImageWidth(16);
    icons.setImageHeight(16);
    for (const MarkPicture& mark : pictures) {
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
    if (sorted <= 0)
        return false;
    const int direction = order == QLatin1String("Desc") ? GridSortObject::SortDescending
                                                         : GridSortObject::SortAscending;
    GridSortObject* keys = grid.SortObject();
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
    return order == QLatin1String("Desc") ? QStringLiteral("Desc") : QStringLiteral("Asc");
}

bool inView(vbalGrid& grid, int row, const QString& view)
{
    const auto marked = [&](const char* key) {
        return grid.CellItemData(row, QLatin1String(key)) != 0;
    };
    return view == QLatin1String("All") || (view == QLatin1String("Invalid") && marked("Flag")) ||
           (view == QLatin1String("Cabinet") && marked("Inventory")) ||
           (view == QLatin1String("Perish") && marked("Perish"));
}

double visibleTotal(vbalGrid& grid)
{
    const int total = grid.ColumnIndex(QStringLiteral("Total"));
    double sum = 0;
    for (int row = 1; row <= grid.Rows(); ++row) {
        if (grid.RowVisible(row))
            sum += Vb::CDbl(grid.CellText(row, total));
    }
    return sum;
}

void checkMenuChoice(vbalCommandBar& menu, const QString& prefix, const QStringList& names,
                     const QString& chosen)
{
    for (const QString& name : names) {
        if (CommandBarButton* button = menu.Buttons()->Item(prefix + name))
            button->setChecked(name == chosen);
    }
}

} // namespace ShoppingGridRows
