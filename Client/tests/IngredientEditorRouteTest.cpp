/*
 * Checks that File > New > Ingredient opens the ingredient editor as the active panel. The plain
 * test only starts the disabled one in a separate run, which copies the task map, starts the main
 * window, clicks the menu entry by key and examines the resulting panel and its title menu.
 */
#include "PanelControl.h"
#include "SeparateRun.h"
#include "StartedWindow.h"
#include "frmMainMenu.h"

#include <CommandBars.h>
#include <vbalCommandBar.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <cstdio>

// The main window with the shipped task map.
class IngredientEditorRouteTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        ASSERT_TRUE(QFile::copy(builtProgramFolder() + QStringLiteral("/panels.ini"),
                                programFolder() + QStringLiteral("/panels.ini")));
    }
};

TEST(IngredientEditorRoute, FileNewIngredientOpensTheIngredientEditor)
{
    EXPECT_TRUE(SeparateRun::test(QStringLiteral(
        "IngredientEditorRouteTest.DISABLED_FileNewIngredientOpensTheIngredientEditor")));
}

// Run only by the test above: the ingredient panel library it loads stays in the process.
TEST_F(IngredientEditorRouteTest, DISABLED_FileNewIngredientOpensTheIngredientEditor)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    // The panel's visibility and the picture below depend on a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->MenuClick(QStringLiteral("mnuFileNew_Ingredient"));

    auto* panel = qobject_cast<Panels::PanelControl*>(window->ActivePanel());
    // The cast gives null for an active widget of another class, so this also fails when something
    // other than a real panel was shown.
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->objectName(), QStringLiteral("pnlIngredients_IngredientDetails"));
    EXPECT_TRUE(panel->PanelCreated());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(window->panelMenu()->CommandBars()->Exists(QStringLiteral("popIngredientTitle")));

    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_newIngredient.png");
    ASSERT_TRUE(window->grab().save(path, "PNG"));
    std::printf("new ingredient in the main window: %s\n", qPrintable(path));
}
