#pragma once

#include <QString>
#include <QVariant>
#include <Qt>
#include <functional>

namespace TW3Lib {
class ListRow;
}

namespace Panels {

// How a list column orders its rows: as text, as numbers, as dates, or by a rating value.
enum class ListSortType { Text, Number, Date, Rating };

// One column of a list panel's grid, declared in the panel's table of columns. The grid reads
// every cell from the list's own copy of the row, so a column is a field name plus how it
// shows.
struct ListColumn
{
    QString key;         // the column's key in menus and settings ("Recipe")
    QString field;       // the result column shown and sorted by ("Name")
    qint32 headerId = 0; // text id of the header; 0 for an icon column without one
    int width = -1;      // pixels at creation; -1 for the grid's default
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment headerAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    ListSortType sortType = ListSortType::Text;
    // The cell text of a value; unset shows the value as text.
    std::function<QString(const QVariant&)> text;
    // The icon of a row (an index into the panel's icons), -1 for none; unset shows none.
    std::function<int(const TW3Lib::ListRow&)> icon;
    // The key of the main window's 16-pixel picture shown in the header; empty for none.
    QString headerIcon;
};

} // namespace Panels
