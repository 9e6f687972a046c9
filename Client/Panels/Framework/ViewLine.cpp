/*
 * Builds the caption line of a list view and fits it into a link. compose makes the text without
 * regard to width; show sets it first, because the link's own width is what tells whether it must
 * be cut.
 */
#include "ViewLine.h"

#include <Hyperlink.h>
#include <Variant.h>

#include <QFontMetrics>
#include <algorithm>

namespace Panels::ViewLine {

namespace {

constexpr qint32 kShowing = 9148;
constexpr qint32 kAscending = 8178;
constexpr qint32 kDescending = 8179;
constexpr qint32 kViewBarTitle = 11009;
constexpr double kPixelsPerCharacter = 3.5;

} // namespace

QString compose(const std::function<QString(qint32)>& text, const QString& filter,
                const QString& view, const QString& sortBy, const QString& sortOrder)
{
    QString line = filter.isEmpty() || view.isEmpty()
                       ? text(kViewBarTitle)
                       : text(kShowing) + QLatin1Char(' ') + filter + QStringLiteral(", ") + view +
                             QStringLiteral(" (") + sortBy + QStringLiteral(", ") +
                             text(sortOrder == QLatin1String("Asc") ? kAscending : kDescending) +
                             QLatin1Char(')');
    line.remove(QLatin1Char('&'));
    return line;
}

void show(kvcmctl1::Hyperlink& link, const QString& line, int limit)
{
    link.setText(line);
    if (link.x() + link.width() <= limit)
        return;
    const QString mark = QStringLiteral("...");
    const QFontMetrics metrics = link.fontMetrics();
    const int textWidth = metrics.horizontalAdvance(line);
    // The link's button and separator beside its text.
    const int chrome = link.width() - textWidth;
    // Only the text's overrun counts here, not that of the chrome. At 35 pixels over, 35 / 3.5
    // drops 10 characters; the loop below then removes what is still too wide.
    const int overflow = std::max(0, link.x() + textWidth - limit);
    const qsizetype dropped = Vb::CLng(overflow / kPixelsPerCharacter);
    QString cut = line.left(std::max<qsizetype>(0, line.size() - dropped));
    // The room can be negative in a narrow place; the loop then empties the text and the mark
    // stands alone.
    const int room = limit - link.x() - chrome - metrics.horizontalAdvance(mark);
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > room)
        cut.chop(1);
    link.setText(cut + mark);
}

} // namespace Panels::ViewLine
