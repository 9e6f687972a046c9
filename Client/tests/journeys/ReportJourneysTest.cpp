#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>

#include <QListWidget>

using namespace UserInput;

// A cook's way to a stored report: the report list from the main window, a family chosen in
// its task pane.
class ReportJourneys : public JourneyWindow
{
};

// View › Reports opens on the favourites, empty in a fresh kitchen; Common lists the shipped
// reports whose layouts are there.
TEST_F(ReportJourneys, TheCommonReportsAreListed)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"View", "Reports"}));
    // A fresh kitchen has no favourite reports: the list opens on its favourites and says so.
    ASSERT_TRUE(waitForText("There are no reports of this kind."))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Common", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("Courses", OnScreen::first<QListWidget>()))
        << OnScreen::describe().toStdString();
    picture(QStringLiteral("report_list_common"));
}
