#pragma once

#include <QTableView>
#include <QVariant>

namespace Panels {

// The grid of a list panel. It answers as the list grids of the program do where a caller
// takes a list's rows by the grid (the export of File › Export among them): `Rows` counts
// every row, and the item data of column 1 is the row's record id.
class ListGridView : public QTableView
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "vbalGrid")
    Q_PROPERTY(int Rows READ Rows)

public:
    explicit ListGridView(QWidget* parent = nullptr);

    int Rows() const;
    // Rows count from 1; only column 1 (by number or by its key "1") holds item data.
    Q_INVOKABLE qint32 CellItemData(int row, const QVariant& column) const;
};

} // namespace Panels
