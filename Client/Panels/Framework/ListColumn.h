#pragma once

#include <QColor>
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
    // The whole-number values a column with `text` shows by name (the kinds of a category):
    // the quick find finds the rows by the names shown. Empty searches the values themselves.
    QList<qint32> namedValues;
    // The icon of a row (an index into the panel's icons), -1 for none; unset shows none.
    std::function<int(const TW3Lib::ListRow&)> icon;
    // The key of the main window's 16-pixel picture shown in the header; empty for none.
    QString headerIcon;
    // The colour of the cell's text in a row; unset, or an invalid colour, for the grid's own.
    std::function<QColor(const TW3Lib::ListRow&)> colour;
};

// The kinds of column most lists show, as a table of columns declares them.
namespace ListColumns {

// A column showing its field's value as text, left-aligned.
ListColumn text(const char* key, const char* field, qint32 headerId);
// A narrow column showing the icon while its field holds a true value (or a flag other than
// 0), with a picture of the main window's image list as its header.
ListColumn mark(const char* key, const char* field, int icon, const char* headerIcon);
// A centred column of numbers shown by `shown`, sorted as numbers.
ListColumn number(const char* key, const char* field, qint32 headerId,
                  QString (*shown)(const QVariant&));
// A column sorted as dates, showing the date in the short form of the locale.
ListColumn date(const char* key, const char* field, qint32 headerId);
// A column showing 1 to 5 stars as the icons from `firstStar` on, sorted as a rating.
ListColumn rating(const char* key, const char* field, qint32 headerId, int firstStar);

// A whole number in the locale's form, halves to the even one.
QString wholeNumberText(const QVariant& value);
// A whole share in percent ("12 %"), halves to the even one.
QString percentText(const QVariant& value);

} // namespace ListColumns

} // namespace Panels
