#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <DesktopRecorder.h>

#include <Neobar.h>

#include <QComboBox>
#include <QTextBrowser>

using namespace UserInput;

// The toolbar's Web Site: the program's site opens in the desktop's browser, and the web
// panel says so in its place.
class WebPanelJourneys : public JourneyWindow
{
protected:
    TestSupport::DesktopRecorder m_desktop{{QStringLiteral("https"), QStringLiteral("http")}};
};

TEST_F(WebPanelJourneys, theWebSiteOpensInTheDesktopsBrowser)
{
    startProgram(QSize(1280, 800));
    click(OnScreen::find("Home", part("tlbMain")));
    ASSERT_TRUE(OnScreen::find("Web Site", part("tlbMain")).isValid())
        << OnScreen::describe().toStdString();
    click(OnScreen::find("Web Site", part("tlbMain")));
    ASSERT_TRUE(waitFor([this] { return !m_desktop.opened.isEmpty(); }));
    const QString site = m_desktop.opened.first().toString();
    EXPECT_TRUE(site.startsWith(QLatin1String("http"))) << site.toStdString();
    EXPECT_TRUE(site.endsWith(QLatin1String("pt/online/"))) << site.toStdString();
    ASSERT_TRUE(waitForText(QStringLiteral("The page %1 opens in your web browser.").arg(site),
                            contentArea()))
        << OnScreen::describe().toStdString();
    picture(QStringLiteral("web_panel"));
}

// The toolbar's Tutorials: the list of the clips installed for the cook's language; none
// ship, and the list says so.
TEST_F(WebPanelJourneys, theTutorialsListSaysWhenNoneAreInstalled)
{
    startProgram(QSize(1280, 800));
    click(OnScreen::find("Tools", part("tlbMain")));
    ASSERT_TRUE(OnScreen::find("Tutorials", part("tlbMain")).isValid())
        << OnScreen::describe().toStdString();
    click(OnScreen::find("Tutorials", part("tlbMain")));
    ASSERT_TRUE(waitForText("No tutorials are installed for your language.", contentArea()))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::find("All Tutorials", contentArea()).isValid());
    picture(QStringLiteral("tutorial_list"));
}

// A word typed in the address box that names no recipe and is no web address reaches no page:
// the panel says the page was not found, and no browser is asked to open it.
TEST_F(WebPanelJourneys, AWordThatIsNoAddressIsToldAsAPageNotFound)
{
    startProgram(QSize(1280, 800));
    auto* address = OnScreen::first<QComboBox>(OnScreen::first<Neobar>());
    ASSERT_TRUE(address);
    click(OnScreen::Spot{address, address->rect().center(), QString(), true});
    type(QStringLiteral("Pantry"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitForText("This page could not be found", contentArea()))
        << OnScreen::describe().toStdString();
    EXPECT_FALSE(OnScreen::find("The page Pantry opens in your web browser.").isValid());
    EXPECT_TRUE(m_desktop.opened.isEmpty());
    picture(QStringLiteral("web_panel_not_an_address"));
}
