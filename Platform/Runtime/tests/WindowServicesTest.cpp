/*
 * Checks what current() gives before, during and after the life of a test double; it expects no
 * services to be installed when it starts.
 */
#include "WindowServices.h"
#include "WindowServicesDouble.h"

#include <QImage>
#include <gtest/gtest.h>

using Platform::WindowServices;

TEST(WindowServices, WithoutInstalledServicesCapturesAreEmptyAndBeepsAreSilent)
{
    EXPECT_TRUE(WindowServices::current().captureWindow(7).isNull());
    WindowServices::current().beep();

    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        TestSupport::WindowServicesDouble windows;
        windows.setWindowPicture(7, picture);
        EXPECT_EQ(WindowServices::current().captureWindow(7), picture);
        // No picture was set for handle 8, so the double answers as for an unknown window.
        EXPECT_TRUE(WindowServices::current().captureWindow(8).isNull());
        WindowServices::current().beep();
        EXPECT_EQ(windows.beeps(), 1);
    }
    // Gone with the double: the inert services are back.
    EXPECT_TRUE(WindowServices::current().captureWindow(7).isNull());
}
