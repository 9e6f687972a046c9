#include "PanelControl.h"
#include "SeparateRun.h"
#include "StartedWindow.h"
#include "frmMainMenu.h"

#include <CommandBars.h>
#include <vbalCommandBar.h>
#include <vbalImageList.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <cstdio>

// The main window with the shipped task map, which routes the menu command and gives the
// window's image list its icons.
class RecipeEditorRouteTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        ASSERT_TRUE(QFile::copy(builtProgramFolder() + QStringLiteral("/panels.ini"),
                                programFolder() + QStringLiteral("/panels.ini")));
    }
};

TEST(RecipeEditorRoute, FileNewStandardRecipeOpensTheRecipeEditor)
{
    EXPECT_TRUE(SeparateRun::test(QStringLiteral(
        "RecipeEditorRouteTest.DISABLED_FileNewStandardRecipeOpensTheRecipeEditor")));
}

// Run only by the test above: the recipe panel library it loads stays in the process.
TEST_F(RecipeEditorRouteTest, DISABLED_FileNewStandardRecipeOpensTheRecipeEditor)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->MenuClick(QStringLiteral("mnuFileNewRecipe_Standard"));

    auto* panel = qobject_cast<Panels::PanelControl*>(window->ActivePanel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->objectName(), QStringLiteral("pnlRecipes_RecipeDetails"));
    EXPECT_TRUE(panel->PanelCreated());
    EXPECT_TRUE(panel->isVisible());
    // Its line menus are in the window's command bar control.
    EXPECT_TRUE(window->panelMenu()->CommandBars()->Exists(QStringLiteral("popRecipeDetailsItem")));
    // The icons its ingredient grid draws over its icon columns come with the task map.
    for (const char* key : {"flag_hdr", "exclamation_hdr", "exclamationtri16_hdr"})
        EXPECT_TRUE(window->imageList16()->KeyExists(QLatin1String(key))) << key;

    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_newRecipe.png");
    ASSERT_TRUE(window->grab().save(path, "PNG"));
    std::printf("new standard recipe in the main window: %s\n", qPrintable(path));
}
