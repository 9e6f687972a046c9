#include "basServer.h"

#include <QPixmap>
#include <QWidget>

namespace TW3Lib::basServer {

void CaptureWindowPicture(qint64 windowHandle, const QString& filePath)
{
    try {
        QWidget* window = windowHandle ? QWidget::find(static_cast<WId>(windowHandle)) : nullptr;
        if (!window)
            return;
        const QPixmap picture = window->grab(window->contentsRect());
        if (picture.isNull())
            return;
        picture.scaled(64, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(filePath, "BMP");
    } catch (...) {
        // A thumbnail that cannot be made is simply not made.
    }
}

} // namespace TW3Lib::basServer
