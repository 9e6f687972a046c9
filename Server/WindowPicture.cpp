/*
 * Saves a window's image to a file for use as a thumbnail; a failure is left to the guard.
 */
#include "DIBSection.h"
#include "Swallowed.h"
#include "basServer.h"

namespace TW3Lib::basServer {

void CaptureWindowPicture(qint64 windowHandle, const QString& filePath)
{
    const auto capture = [&] {
        DIBSection section;
        section.CreateFromDC(windowHandle);
        // Zero width means there is no image, so no file is written.
        if (section.Width() == 0)
            return;
        section.SavePicture(filePath);
        section.ClearUp();
    };
    Platform::guardCommand("make a window thumbnail",
                           "a thumbnail that cannot be made is simply not made", capture);
}

} // namespace TW3Lib::basServer
