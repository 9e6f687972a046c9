/*
 * Builds the pointer from a picture loaded once, at the first call, then reused.
 */
#include "HandCursor.h"

#include <QPixmap>

namespace kvcmctl1 {

QCursor HandCursor()
{
    static const QPixmap picture(QStringLiteral(":/kvcmctl1/HAND"));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, 5, 0);
}

} // namespace kvcmctl1
