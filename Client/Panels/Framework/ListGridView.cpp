/*
 * Draws its cells through ListCellDrawer and answers row-count and record-id questions from the
 * model that is set, without keeping any state of its own.
 */
#include "ListGridView.h"

#include "ListCellDrawer.h"
#include "ResultsModel.h"

namespace Panels {

ListGridView::ListGridView(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new ListCellDrawer(this));
}

int ListGridView::Rows() const
{
    return model() ? model()->rowCount() : 0;
}

qint32 ListGridView::CellItemData(int row, const QVariant& column) const
{
    const auto* results = qobject_cast<const ResultsModel*>(model());
    // Row 1 is the model's row 0.
    if (!results || row < 1 || row > results->rowCount() || column.toInt() != 1)
        return 0;
    return results->idAt(row - 1);
}

} // namespace Panels
