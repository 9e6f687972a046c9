#pragma once

#include "ShoppingGridRows.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QLabel;
class QWidget;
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
}

// The reconcile panel's grid of lines: one row per line with its reconcile mark (the picture
// and item data of the tick cell), the marks of an invalid line, of an ingredient without a
// reorder unit and of a perishable one, the row views, the sort, the four column sets, the
// total of the shown rows and the view line that names them.
class ShoppingReconcileLines : public ShoppingGridRows::GridView
{
public:
    // The reconcile marks of the tick cell; the others are pictures of the marker columns.
    enum Mark { Unticked = 1, Ticked = 2, Unbookable = 6, Booked = 7 };

    struct Hooks
    {
        // The caption of a host menu entry by key, empty when there is none.
        std::function<QString(const QString&)> menuCaption;
        // Whether the host menu entry of that key is checked.
        std::function<bool(const QString&)> menuChecked;
        std::function<QString(qint32)> text;
    };

    ShoppingReconcileLines(vbalGrid* grid, kvcmctl1::Hyperlink* viewLine, QLabel* total,
                           QWidget* rightNeighbour, Hooks hooks);

    void addColumns(Resource::Helper* helper, vbalImageList* icons);
    // Writes every cell of a row (1-based). A line booked for the list's current occurrence
    // shows booked, so a refresh never offers it for booking again.
    void fillRow(int row, TW3Lib::ShoppingListIngredient& line, const QDateTime& purchased,
                 bool booked);
    int markOf(int row) const;
    // Sets the tick cell's mark; ticked and unticked rows also take their look.
    void setMark(int row, int mark);
    QString keyOfRow(int row) const;
    QDateTime purchasedOf(int row) const;
    qint32 supplierOfRow(int row) const;

    void applyView(const QString& view, bool redraw);
    void sortRows(const QString& by, const QString& order);
    void applyColumns(const QString& set);
    void updateViewCaption();
    bool hasTicked() const;
    void updateTotal();

private:
    int column(const char* key) const;
    void paintRow(int row, bool struck, qint32 colour);

    vbalGrid* m_grid;
    kvcmctl1::Hyperlink* m_viewLine;
    QLabel* m_total;
    QWidget* m_rightNeighbour;
    Hooks m_hooks;
    vbalImageList* m_icons = nullptr;
};
