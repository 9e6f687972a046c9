#include "Application.h"
#include "Helper.h"
#include "MenuTestSupport.h"

class PanelBindingTest : public MenuWindowFixture
{
};

// The window binds each panel and the help pane through their base class: each sees the
// program's values. The program folder and the Application are this test's own, so values
// left from an earlier test would not match.
TEST_F(PanelBindingTest, PanelsAndTheHelpPaneSeeTheValuesTheWindowHandsThem)
{
    auto* panel = show<MenuTest::Panel>(QStringLiteral("pnlRecipes.RecipeList"));
    ASSERT_TRUE(panel);
    auto* help = qobject_cast<MenuTest::HelpPane*>(m_window->HelpPanel());
    ASSERT_TRUE(help);
    const basMain::ProgramValues& values = basMain::Globals();
    ASSERT_TRUE(values.Application && values.Helper);

    for (const Panels::PanelBinding* bound :
         std::initializer_list<Panels::PanelBinding*>{panel, help}) {
        SCOPED_TRACE(qPrintable(bound->objectName()));
        EXPECT_EQ(bound->server(), values.Application.data());
        EXPECT_EQ(bound->languageFile(), values.Helper->DLLName());
        EXPECT_EQ(bound->resourceFile(), values.Helper->PicDLLName());
        EXPECT_EQ(bound->appKey(), values.AppKey);
    }
    EXPECT_EQ(panel->edition(), 4);
    EXPECT_TRUE(panel->PanelCreated());
}
