#include "DIBSection.h"
#include "basServer.h"

namespace TW3Lib::basServer {

void CaptureWindowPicture(qint64 windowHandle, const QString& filePath)
{
    try {
        DIBSection section;
        section.CreateFromDC(windowHandle);
        if (section.Width() == 0)
            return;
        section.SavePicture(filePath);
        section.ClearUp();
    } catch (...) {
        // A thumbnail that cannot be made is simply not made.
    }
}

} // namespace TW3Lib::basServer
