#pragma once

#include <QString>
#include <functional>

namespace kvcmctl1 {
class Hyperlink;
}

// The view line over a list ("Showing <filter>, <view> (<sort>, <order>)"), as every list panel
// and the shopping grids show it: one way to compose it and one rule to cut it.
namespace Panels::ViewLine {

// The line of a filter, a view and a sort by their captions; `text` gives the library's texts
// by id. The menus' "&" marks go. Without a filter or a view caption the line is the view
// bar's title.
QString compose(const std::function<QString(qint32)>& text, const QString& filter,
                const QString& view, const QString& sortBy, const QString& sortOrder);

// Shows the line in the link. A link that would reach beyond `limit` (a right edge in its
// parent's coordinates) loses a character for every 3.5 pixels its text reaches over, and as
// many more as it takes to end within the limit with "..." after them.
void show(kvcmctl1::Hyperlink& link, const QString& line, int limit);

} // namespace Panels::ViewLine
