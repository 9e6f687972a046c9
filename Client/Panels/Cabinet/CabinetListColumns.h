#pragma once

#include <ListColumn.h>

#include <QDate>
#include <optional>
#include <vector>

// The pantry grid's columns, their widths and the expiry marks of its rows.
namespace CabinetListColumns {

// The row icons' pictures: the flag of an item below its minimum level and the paperclip of
// one on a shopping list.
const std::vector<qint32>& iconPictures();
// `remarks` are the texts of an item that expires tomorrow, today, expired yesterday and
// expired %1 days ago.
std::vector<Panels::ListColumn> table(const QStringList& remarks);
std::vector<std::pair<QString, int>> widths(int gridWidth);
// The list's one view, "Stock", names the columns' widths; any other name none.
std::vector<std::pair<QString, int>> viewWidths(const QString& view, int gridWidth);

// Days from the expiry date to today: 1 for yesterday, 0 for today, -1 for tomorrow. An item
// is marked once it expires by tomorrow; nothing without a readable date.
std::optional<qint64> expiryDays(const QVariant& expires, const QDate& today);
bool isMarked(const QVariant& expires, const QDate& today);

} // namespace CabinetListColumns
