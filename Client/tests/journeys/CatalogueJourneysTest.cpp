#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>

#include <QTableView>

using namespace UserInput;

// A cook's ways through the kitchen's catalogues: glasses, units of measure, categories and
// store aisles, each opened from the home page.
class CatalogueJourneys : public JourneyWindow
{
};

// New... in the aisle list opens the aisle dialog; the aisle named there joins the list.
TEST_F(CatalogueJourneys, AnAisleAddedInTheListShowsInIt)
{
    ASSERT_TRUE(startProgram());
    openFromHome("Store aisles", "Aisles");
    picture(QStringLiteral("aisle_list"));
    whenWindowShows("Add Aisle", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Spice rack"));
        picture(QStringLiteral("aisle_list_new"), dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("New..."));
    EXPECT_TRUE(listShows("Spice rack")) << OnScreen::describe().toStdString();
}

// The units open on the metric system; the Custom task shows the custom units, where New...
// adds one through the unit dialog.
TEST_F(CatalogueJourneys, ACustomUnitIsAddedInTheCustomView)
{
    ASSERT_TRUE(startProgram());
    openFromHome("Units of measure", "Units - Metric");
    ASSERT_TRUE(click("Custom", OnScreen::first<vbalExplorerBarCtl>()));
    ASSERT_TRUE(waitForText("Units - Custom")) << OnScreen::describe().toStdString();
    whenWindowShows("Add Unit", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Knob"));
        EXPECT_TRUE(fill("Plural:", "Knobs"));
        EXPECT_TRUE(fill("Abbreviation:", "kn"));
        picture(QStringLiteral("unit_list_new"), dialog);
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("New..."));
    EXPECT_TRUE(listShows("Knob")) << OnScreen::describe().toStdString();
    picture(QStringLiteral("unit_list"));
}

// The categories open on the drinks; a kind chosen in the task pane names itself in the title.
TEST_F(CatalogueJourneys, TheCategoriesOfAKindAreChosenInTheTaskPane)
{
    ASSERT_TRUE(startProgram());
    openFromHome("Categories", "Categories - Drinks");
    ASSERT_TRUE(click("Meals", OnScreen::first<vbalExplorerBarCtl>()));
    EXPECT_TRUE(waitForText("Categories - Meals")) << OnScreen::describe().toStdString();
    picture(QStringLiteral("category_list"));
}

// A glass added with New... is renamed by a double click on it in the glass dialog.
TEST_F(CatalogueJourneys, AGlassAddedIsRenamedByADoubleClick)
{
    ASSERT_TRUE(startProgram());
    openFromHome("Glasses", "Glasses");
    whenWindowShows("Add Glass", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Highball"));
        EXPECT_TRUE(click("Add", dialog));
    });
    ASSERT_TRUE(click("New..."));
    ASSERT_TRUE(listShows("Highball")) << OnScreen::describe().toStdString();
    picture(QStringLiteral("glass_list"));
    whenWindowShows("Edit Glass", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Tall highball"));
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(doubleClick("Highball", OnScreen::first<QTableView>()));
    EXPECT_TRUE(listShows("Tall highball")) << OnScreen::describe().toStdString();
}
