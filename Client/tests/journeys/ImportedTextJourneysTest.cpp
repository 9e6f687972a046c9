#include "JourneyWindow.h"
#include "OnScreen.h"
#include "TestSupport.h"
#include "UserInput.h"

#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

using namespace UserInput;

// A cook imports recipes that other programs wrote and finds them as they were meant: a
// yield of one and a half cups, a heading inside the directions, and a quantity that is no
// number kept beside its line and told when the import ends.
class ImportedTextJourneys : public JourneyWindow
{
protected:
    static QWidget* taskPane() { return OnScreen::first<vbalExplorerBarCtl>(); }

    static void openImported(const QString& name)
    {
        openRecipeList();
        showMyRecipes("Latest Recipes");
        ASSERT_TRUE(waitFor([name] { return listRow(name).isValid(); }))
            << OnScreen::describe().toStdString();
        doubleClick(listRow(name));
        ASSERT_TRUE(waitFor([name] { return fieldText("Name:") == name; }))
            << OnScreen::describe().toStdString();
    }

    TestSupport::TempFolder m_files;
};

TEST_F(ImportedTextJourneys, YieldsHeadingsAndUnreadQuantitiesReadAsTheFilesMeantThem)
{
    TestSupport::writeFile(m_files.file("curd.mmf"),
                           "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n\r\n"
                           "      Title: Lemon Curd\r\n Categories: Desserts\r\n"
                           "      Yield: 1 1/2 cups\r\n\r\n"
                           "      3    Lemons\r\n    1/2 c  Sugar\r\n\r\n"
                           "  Zest and squeeze the lemons.\r\n"
                           "MMMMM-----------------------TO SERVE-------------------------\r\n"
                           "  Spoon over the scones.\r\n\r\nMMMMM\r\n");
    TestSupport::writeFile(m_files.file("cookies.mx2"),
                           "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"ISO-8859-1\"?>\n"
                           "<mx2 source=\"my mind\">\n"
                           "<RcpE name=\"Sugar Cookies\" author=\"Colleen\">\n<Serv qty=\"2\"/>\n"
                           "<CatS>\n<CatT>\nDesserts\n</CatT>\n</CatS>\n"
                           "<IngR name=\"granulated sugar\" unit=\"cup\" qty=\"0.75 1\" "
                           "code=\"I\"></IngR>\n"
                           "<IngR name=\"flour\" unit=\"cup\" qty=\"2\" code=\"I\"></IngR>\n"
                           "<DirS>\n<DirT>\nBake them.\n</DirT>\n</DirS>\n</RcpE>\n</mx2>\n");
    ASSERT_TRUE(startProgram());
    chooseMeasureSystem("US");
    const QString curd = importFolder("Meal-Master", m_files.path());
    EXPECT_TRUE(curd.contains("1 recipe was stored")) << curd.toStdString();
    const QString cookies = importFolder("MasterCook XML (.mx2)", m_files.path());
    EXPECT_TRUE(cookies.contains("1 recipe was stored")) << cookies.toStdString();
    EXPECT_TRUE(cookies.contains("The recipe \"Sugar Cookies\" in cookies.mx2 has the quantity "
                                 "\"0.75 1\", which is no number: the line keeps it in its "
                                 "notes."))
        << cookies.toStdString();

    // One and a half cups: the servings read 1.5 and the yield the cups.
    openImported("Lemon Curd");
    ASSERT_TRUE(click("Extra Details", taskPane()));
    EXPECT_EQ(fieldText("Serves:"), "1.5");
    EXPECT_EQ(fieldText("Yield:"), "cups");
    picture("imported_yield");
    ASSERT_TRUE(click("Procedures", taskPane()));
    EXPECT_TRUE(waitForText("TO SERVE")) << OnScreen::describe().toStdString();
    EXPECT_FALSE(waitForText("MMMMM", nullptr, 200));
    picture("imported_directions");
    ASSERT_TRUE(click("Go to Recipe List", taskPane()));

    // The sugar has no quantity; what the file wrote stands in its notes. The flour keeps its 2.
    openImported("Sugar Cookies");
    ASSERT_TRUE(click("Ingredients", taskPane()));
    QWidget* lines = OnScreen::first<vbalGrid>();
    EXPECT_TRUE(waitForText("0.75 1", lines)) << OnScreen::describe(lines).toStdString();
    EXPECT_TRUE(waitForText("Flour", lines));
    picture("imported_lines");
    EXPECT_EQ(shownMessages(), "");
}
