/*
 * Opens the browser settings dialog and checks that the choice of where addresses open is loaded,
 * stored on OK and left alone on Cancel. The fixture swaps the dialog's program starter for one
 * that records the command, and puts it back when the test ends. Actions run in a callback while
 * the dialog is up; show() then returns true for a cancelled dialog, and the stored options are
 * compared after that.
 */
#include "FlatButton.h"
#include "OptionButtons.h"
#include "OptionsDialogFixture.h"
#include "frmOptionsBrowser.h"

#include <QRadioButton>
#include <QTest>

namespace {

// No desktop program starts while a test runs; the calls are kept instead.
struct Browser : OptionsDialogTest
{
    Browser()
    {
        // Returning true reports a successful start to the dialog. The lambda holds `this`, so it
        // must not outlive the fixture.
        frmOptionsBrowser::setProgramStarter(
            [this](const QString& program, const QStringList& arguments) {
                started.append(program + " " + arguments.join(' '));
                return true;
            });
    }
    // The starter belongs to the class, not to a window, and would otherwise keep calling into the
    // destroyed fixture.
    ~Browser() override { frmOptionsBrowser::setProgramStarter({}); }

    QStringList started;
};

} // namespace

TEST_F(Browser, loadsAndStoresWhereAddressesOpen)
{
    // Starts at -1, which is no button index, so the value checked later must have been set by the
    // callback.
    int loaded = -1;
    EXPECT_FALSE(show<frmOptionsBrowser>("OptionsBrowser", [&](frmOptionsBrowser* window) {
        loaded = OptionButtons::chosen(window->browseButtons());
        window->browseButtons().at(1)->click();
        window->okButton()->Click();
    }));
    EXPECT_EQ(loaded, 0) << "nothing stored opens inside the program";
    EXPECT_FALSE(options().BrowseWithin());

    EXPECT_FALSE(show<frmOptionsBrowser>("OptionsBrowser", [&](frmOptionsBrowser* window) {
        loaded = OptionButtons::chosen(window->browseButtons());
        window->browseButtons().at(0)->click();
        // Return on a radio button confirms the dialog just as the OK button does.
        QTest::keyClick(window->browseButtons().at(0), Qt::Key_Return);
    }));
    // The stored choice comes back as the second button: index 1 stands for BrowseWithin false,
    // index 0 for true.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(options().BrowseWithin());
}

TEST_F(Browser, theConnectionSettingsChangeNothingAndCancelStoresNothing)
{
    // Differs from what the first button would store, so a Cancel that stored anything would show
    // up as true.
    options().setBrowseWithin(false);
    bool stillOpen = false;
    EXPECT_TRUE(show<frmOptionsBrowser>("OptionsBrowser", [&](frmOptionsBrowser* window) {
        window->browseButtons().at(0)->click();
        // Starts the system's network settings through the recorder and leaves the dialog open,
        // hence the visibility check.
        window->settingsButton()->Click();
        stillOpen = window->isVisible();
        window->cancelButton()->Click();
    }));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.first(), QStringLiteral("gnome-control-center network"));
    EXPECT_FALSE(options().BrowseWithin());
}

TEST_F(Browser, thePictureOfTheDialog)
{
    show<frmOptionsBrowser>("OptionsBrowser", [](frmOptionsBrowser* window) {
        savePicture(window, QStringLiteral("frmOptionsBrowser"));
        window->cancelButton()->Click();
    });
}
