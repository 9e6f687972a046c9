#include "DIBSection.h"
#include "basServer.h"

#include <QWidget>

namespace TW3Lib::basServer {

void CaptureWindowPicture(qint64 windowHandle, const QString& filePath)
{
    try {
        QWidget* window = windowHandle ? QWidget::find(static_cast<WId>(windowHandle)) : nullptr;
        if (!window)
            return;
        DIBSection section;
        section.CreateFromDC(window);
        if (section.Width() == 0)
            return;
        section.SavePicture(filePath);
        section.ClearUp();
    } catch (...) {
        // A thumbnail that cannot be made is simply not made.
    }
}

} // namespace TW3Lib::basServer
