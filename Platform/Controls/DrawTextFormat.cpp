/*
 * Draws, shortens and measures text by Windows format flags using Qt. Drawing and measuring share
 * the same one-line test and alignment, so a height measured for a text matches its later layout.
 * One-line text is shortened before it is drawn, and wrapped text goes to Qt whole.
 */
#include "DrawTextFormat.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace DrawTextFormat {
namespace {

const QString ellipsis = QStringLiteral("...");

// SingleLine wins over WordBreak when both are set.
bool isSingleLine(const QString& text, int flags)
{
    // Without word breaks the Windows drawer keeps a text on one line unless it holds breaks.
    return (flags & SingleLine) || (!(flags & WordBreak) && !text.contains(QLatin1Char('\n')));
}

int qtAlignment(const QString& text, int flags)
{
    // Right wins over Center, and VCenter over Bottom. For 32804 the result is left and vertically
    // centred.
    int alignment = Qt::AlignLeft;
    if (flags & Right)
        alignment = Qt::AlignRight;
    else if (flags & Center)
        alignment = Qt::AlignHCenter;
    // Vertical placement only applies to single-line text, as with the Windows drawer.
    if ((flags & SingleLine) && (flags & VCenter))
        alignment |= Qt::AlignVCenter;
    else if ((flags & SingleLine) && (flags & Bottom))
        alignment |= Qt::AlignBottom;
    else
        alignment |= Qt::AlignTop;
    if (!isSingleLine(text, flags) && (flags & WordBreak))
        alignment |= Qt::TextWordWrap;
    return alignment;
}

QString wordElided(const QString& text, const QFontMetrics& metrics, int width)
{
    QString kept = text;
    while (true) {
        const int cut = kept.lastIndexOf(QLatin1Char(' '));
        // No word is left to drop, so the full text is cut between characters instead. Each
        // earlier pass shortens the text, so the loop ends.
        if (cut <= 0)
            return metrics.elidedText(text, Qt::ElideRight, width);
        // "Open the file" is tried as "Open the..." and then as "Open...".
        kept = kept.left(cut).trimmed();
        if (metrics.horizontalAdvance(kept + ellipsis) <= width)
            return kept + ellipsis;
    }
}

} // namespace

QString elided(const QString& text, const QFont& font, int width, int flags)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // Tested first, so whole-word cutting wins when both ellipsis flags are set. With neither flag
    // the long text is returned uncut.
    if (flags & WordEllipsis)
        return wordElided(text, metrics, width);
    if (flags & EndEllipsis)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

void draw(QPainter& painter, const QRect& rect, const QString& text, int flags)
{
    const bool noClip = flags & NoClip;
    if (text.isEmpty() || rect.width() <= 0 || (!noClip && rect.height() <= 0))
        return;
    QString shown = text;
    if (isSingleLine(text, flags)) {
        // Breaks become spaces before measuring, so the width tested is that of the line drawn.
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        shown = elided(shown, painter.font(), rect.width(), flags);
    }
    QRect target = rect;
    if (noClip && target.height() <= 0)
        target.setHeight(QFontMetrics(painter.font()).height());
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    if (!noClip)
        painter.setClipRect(target, Qt::IntersectClip);
    painter.drawText(target, qtAlignment(text, flags), shown);
    painter.restore();
}

int height(const QFont& font, int width, const QString& text, int flags)
{
    const QFontMetrics metrics(font);
    if (text.isEmpty() || isSingleLine(text, flags))
        return metrics.height();
    // About a million pixels of height, so only the width limits the layout; a width of 0 or less
    // counts as 1.
    const QRect bounds(0, 0, qMax(1, width), 1 << 20);
    return metrics.boundingRect(bounds, qtAlignment(text, flags), text).height();
}

} // namespace DrawTextFormat
