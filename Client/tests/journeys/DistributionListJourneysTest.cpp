#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QTableView>

using namespace UserInput;

// A cook's way through the distribution lists: a list of two people written from the list
// panel, found in it with its addresses, and a repeated address refused.
class DistributionListJourneys : public JourneyWindow
{
protected:
    static void openDistributionLists()
    {
        ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(click("Distribution Lists", OnScreen::first<Toolbar>()));
        ASSERT_TRUE(waitForText("Go to Distribution List")) << OnScreen::describe().toStdString();
    }

    // Add... on the members pane, the member typed in the member dialog.
    static void addMember(const QString& email, const QString& name, bool takes = true)
    {
        whenWindowShows("Add Member", [email, name](QWidget* dialog) {
            EXPECT_TRUE(fill("E-mail:", email));
            EXPECT_TRUE(fill("Name:", name));
            picture(QStringLiteral("distribution_member_dialog"), dialog);
            EXPECT_TRUE(click("Add", dialog));
        });
        ASSERT_TRUE(click("Add..."));
        if (takes) {
            ASSERT_TRUE(waitForText(email, OnScreen::first<vbalGrid>()))
                << OnScreen::describe().toStdString();
        }
    }
};

TEST_F(DistributionListJourneys, AListWrittenFromTheListPanelShowsWithItsMembers)
{
    ASSERT_TRUE(startProgram());
    openDistributionLists();
    picture(QStringLiteral("distribution_lists_empty"));
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(waitForText("New Distribution List")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Book club"));
    const QStringList emails{QStringLiteral("ann@example.org"), QStringLiteral("bo@example.org")};
    addMember(emails[0], QStringLiteral("Ann"));
    addMember(emails[1], QStringLiteral("Bo"));

    // The same address again is refused with a message; the grid keeps its two rows.
    const std::shared_ptr<QString> told = answer(QStringLiteral("OK"));
    addMember(emails[0], QStringLiteral("Ann again"), false);
    ASSERT_TRUE(waitFor([told] { return !told->isEmpty(); }));
    EXPECT_TRUE(told->contains(emails[0])) << told->toStdString();
    EXPECT_EQ(OnScreen::first<vbalGrid>()->Rows(), 2);
    picture(QStringLiteral("distribution_list_details"));

    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }))
        << "Done leaves the editor";
    openDistributionLists();
    ASSERT_TRUE(listShows("Book club")) << OnScreen::describe().toStdString();
    EXPECT_TRUE(
        OnScreen::find(emails.join(QStringLiteral("; ")), OnScreen::first<QTableView>()).isValid())
        << OnScreen::describe(OnScreen::first<QTableView>()).toStdString();
    picture(QStringLiteral("distribution_lists"));
    doubleClick(OnScreen::find("Book club", OnScreen::first<QTableView>()));
    EXPECT_TRUE(waitForText(emails[1], OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
}
