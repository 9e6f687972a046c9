/*
 * Tries ever smaller sizes of a font until the text, measured without its ampersands, fits the
 * width.
 */
#include "FittingFont.h"

#include <QFontMetrics>

QFont fittingFont(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    const QString shown = QString(text).remove(QLatin1Char('&'));
    const bool inPoints = font.pointSizeF() > 0;
    const qreal designed = inPoints ? font.pointSizeF() : font.pixelSize();
    // A 16 point font is tried at 16, 15, 14, 13 and 12; if none fits, the smallest size tried is
    // returned.
    for (qreal size = designed; size >= designed * 0.75; size -= designed / 16) {
        if (inPoints)
            fitted.setPointSizeF(size);
        else
            fitted.setPixelSize(qRound(size));
        if (QFontMetrics(fitted).horizontalAdvance(shown) <= width)
            break;
    }
    return fitted;
}
