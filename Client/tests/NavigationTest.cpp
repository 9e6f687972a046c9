#include "Application.h"
#include "Cmn.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "Component.h"
#include "Database.h"
#include "HelpViewer.h"
#include "History.h"
#include "MainMenu.h"
#include "Namespace.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Options.h"
#include "Parameters.h"
#include "Splitter.h"
#include "StandInPanel.h"
#include "StartedWindow.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarItems.h"
#include "ToolbarTab.h"
#include "ToolbarTabs.h"
#include "basMain.h"
#include "frmMainMenu.h"
#include "twEnums.h"
#include "vbalCommandBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <cstdio>

namespace {

// A panel of a library not built here: records its refreshes and command bar clicks.
class NavPanel : public StandInPanel
{
    Q_OBJECT

public:
    static inline QStringList calls; // "<instance>:<member>[=argument]", in order

    void Refresh(Parameters* bag) override
    {
        // A null bag is logged as "-", which keeps a refresh without parameters apart from one
        // with an empty address, logged as "Refresh=".
        calls << objectName() + QStringLiteral(":Refresh=") +
                     (bag ? bag->valueOr(QStringLiteral("URL")).toString() : QStringLiteral("-"));
    }
    void ButtonClick(CommandBarButton* clicked) override
    {
        calls << objectName() + QStringLiteral(":ButtonClick=") +
                     (clicked ? clicked->Key() : QString());
    }
    // These four are invokable so that they can be called by name through the meta-object, without
    // the caller knowing this class.
    Q_INVOKABLE void URLGoBack() { calls << objectName() + QStringLiteral(":URLGoBack"); }
    Q_INVOKABLE void URLGoForward() { calls << objectName() + QStringLiteral(":URLGoForward"); }
    Q_INVOKABLE void URLRefresh() { calls << objectName() + QStringLiteral(":URLRefresh"); }
    Q_INVOKABLE void URLStop() { calls << objectName() + QStringLiteral(":URLStop"); }
};

// The initialiser runs the registration before the tests start, so the window can create these
// panels by name. The constant's value itself is not used.
const bool navigationRegistered = [] {
    for (const char* name : {"pnlCommon.Internet", "pnlNav.NavList", "pnlNav.NavDetails"})
        Platform::Component::registerClass(QLatin1String(name),
                                           []() -> QObject* { return new NavPanel(); });
    return true;
}();

} // namespace

class NavigationTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        ASSERT_TRUE(start());
        m_options = basMain::Globals().Application->Options();
        // Drops whatever was logged while the window started, so that a test sees only its own
        // calls.
        NavPanel::calls.clear();
    }

    void clickBar(const QString& key)
    {
        NeobarItem* item = m_window->navigationBar()->Items().Item(key);
        // An unknown key records a failure but leaves only this helper; the calling test carries
        // on with its next line.
        ASSERT_TRUE(item) << qPrintable(key);
        // The signal carries a pointer to an integer, so a local one is supplied. Its value is not
        // looked at afterwards.
        int hit = 0;
        Q_EMIT m_window->navigationBar()->ItemClick(&hit, item);
    }
    // A click on an item of the toolbar's home tab, or of any tab by key.
    void clickToolbar(const QString& key)
    {
        ToolbarItem* item = nullptr;
        ToolbarTab* owner = nullptr;
        // Walks the tabs until one has the key. Once item is set, the first half of the condition
        // stops further lookups, so the first matching tab wins and is passed on as the owner.
        for (ToolbarTab* tab : m_window->toolbar()->Tabs())
            if (!item && (item = tab->Items().Item(key)))
                owner = tab;
        ASSERT_TRUE(item) << qPrintable(key);
        Q_EMIT m_window->toolbar()->ItemClick(item, owner);
    }
    QStringList addresses() const
    {
        QStringList list;
        for (int i = 0; i < box()->count(); ++i)
            list << box()->itemText(i);
        return list;
    }
    QComboBox* box() const { return m_window->addressBox(); }
    QString selectedToolbarItem() const
    {
        // No selection gives an empty string, so a test can compare keys without checking for
        // null.
        ToolbarItem* item = m_window->toolbar()->SelectedItem();
        return item ? item->Key() : QString();
    }
    bool goEnabled() const
    {
        return m_window->navigationBar()->Items().Item(QStringLiteral("itmGo"))->Enabled();
    }
    void fillAddresses(const QStringList& list)
    {
        box()->clear();
        box()->addItems(list);
        // Adding entries to an empty combo box selects the first one. The selection and the text
        // are both reset, so that each test starts from an unselected, blank box.
        box()->setCurrentIndex(-1);
        box()->setEditText(QString());
    }

    // Fetched from the application object and not from the window, so the last test can still read
    // it after deleteWindow().
    TW3Lib::Options* m_options = nullptr;
};

TEST_F(NavigationTest, TypingCompletesFromTheSecondEntryAndFullStopOrBackspaceDoNot)
{
    struct Case
    {
        const char* keys;
        bool backspaceAfter;
        const char* text;
        // The completed part is expected to be selected, so the next key replaces it. After "b"
        // the box shows "beta.org" with "eta.org" selected.
        const char* selected;
    };
    // The expected texts take the spelling of the stored entry: "BR" becomes "bravo.net". In the
    // last case the full stop after "www" suspends completion and the following "c" starts it
    // again, giving "harlie.com/x" as the selected rest.
    const Case cases[] = {
        {"b", false, "beta.org", "eta.org"},   // the first match after entry 0
        {"BR", false, "bravo.net", "avo.net"}, // letter case does not count
        {"al", false, "alpha.com", "pha.com"}, // only entry 0 matches: wraps to it
        {"alpha.", false, "alpha.", ""},       // the full stop replaces the rest, no new
        {"be", true, "be", ""},                // backspace removes the rest, no new
        {"zz", false, "zz", ""},               // nothing matches
        {"http://www.c", false, "http://www.charlie.com/x", "harlie.com/x"},
    };
    for (const Case& c : cases) {
        fillAddresses({"alpha.com", "beta.org", "bravo.net", "http://www.charlie.com/x"});
        // The keys arrive one at a time, so completion runs after each of them and every further
        // key first replaces the selected rest. For "alpha." the box already holds "alpha.com"
        // with ".com" selected when the full stop arrives.
        QTest::keyClicks(box(), QLatin1String(c.keys));
        if (c.backspaceAfter)
            QTest::keyClick(box(), Qt::Key_Backspace);
        EXPECT_EQ(box()->currentText(), QLatin1String(c.text)) << c.keys;
        EXPECT_EQ(box()->lineEdit()->selectedText(), QLatin1String(c.selected)) << c.keys;
    }
    EXPECT_TRUE(NavPanel::calls.isEmpty()) << "typing opens nothing";
}

TEST_F(NavigationTest, EnterOpensTheAddressAndRemembersOnlyNewOnes)
{
    struct Case
    {
        // Visited addresses are kept in one string, each with a "|" in front. Opening "b.com"
        // after "|a.com" therefore gives "|a.com|b.com".
        const char* visited;
        const char* typed;
        const char* visitedAfter;
        bool listed;
    };
    const Case cases[] = {
        {"", "new.com", "|new.com", true},
        {"|a.com", "  b.com  ", "|a.com|b.com", true},
        // Found inside a longer stored address, without regard to case: nothing is added.
        {"|http://www.host.com/path", "HOST.com", "|http://www.host.com/path", false},
        // An empty box still opens the web browser panel, with an empty address.
        {"|a.com", "", "|a.com", false},
    };
    for (const Case& c : cases) {
        // Both stores are reset for each case, because an address is compared with the visited
        // string and may also be added to the box's list.
        m_options->setVisitedURLs(QLatin1String(c.visited));
        fillAddresses({});
        NavPanel::calls.clear();
        QTest::keyClicks(box(), QLatin1String(c.typed));
        QTest::keyClick(box(), Qt::Key_Return);
        // Blanks around the typed text are expected to be gone everywhere: in the list, in the
        // visited string and in the address given to the panel.
        const QString address = QString::fromLatin1(c.typed).trimmed();
        EXPECT_EQ(m_options->VisitedURLs(), QLatin1String(c.visitedAfter)) << c.typed;
        EXPECT_EQ(addresses(), c.listed ? QStringList{address} : QStringList()) << c.typed;
        // The panel is registered as "pnlCommon.Internet", but the window reports it with an
        // underscore in place of the dot. The instance names in the log have the same form.
        EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlCommon_Internet"));
        // Comparing the whole list also proves that Enter opens the address once and not twice.
        EXPECT_EQ(NavPanel::calls,
                  QStringList{QStringLiteral("pnlCommon_Internet:Refresh=") + address})
            << c.typed;
    }

    // A new address takes its place in the sorted list.
    fillAddresses({"a.com", "c.com"});
    QTest::keyClicks(box(), QStringLiteral("B.com"));
    QTest::keyClick(box(), Qt::Key_Return);
    // The order ignores letter case. A comparison by character code would put "B.com" before
    // "a.com", as capitals come before small letters.
    EXPECT_EQ(addresses(), (QStringList{"a.com", "B.com", "c.com"}));
}

TEST_F(NavigationTest, APickFromTheDroppedDownListOpensAtOnceArrowKeysOnTheClosedBoxDoNot)
{
    fillAddresses({"a.com", "b.com", "c.com"});
    // Nothing is selected at first, so the arrow key moves to entry 0.
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(box()->currentText(), QStringLiteral("a.com"));
    EXPECT_TRUE(goEnabled());
    EXPECT_TRUE(NavPanel::calls.isEmpty()) << "a selection on the closed box only enables Go";

    box()->showPopup();
    ASSERT_TRUE(box()->view()->isVisible());
    // Row 2 is "c.com". Making it current in the view does not pick it yet; Return does, and that
    // must give exactly one refresh.
    box()->view()->setCurrentIndex(box()->model()->index(2, 0));
    QTest::keyClick(box()->view(), Qt::Key_Return);
    EXPECT_EQ(NavPanel::calls, QStringList{QStringLiteral("pnlCommon_Internet:Refresh=c.com")});

    // Typing ends the dropped-down state: the next closed-box selection opens nothing.
    box()->showPopup();
    // Closing the list without a pick is the interesting case, because the box could still count
    // as dropped down when the next selection comes.
    box()->hidePopup();
    QTest::keyClicks(box(), QStringLiteral("x"));
    // Cleared after the typing, so that the check covers the arrow key alone.
    NavPanel::calls.clear();
    QTest::keyClick(box(), Qt::Key_Up);
    EXPECT_TRUE(NavPanel::calls.isEmpty());

    // Go follows the box's text.
    box()->lineEdit()->clear();
    // A lone blank counts as no address, so Go must be off although the box is not strictly empty.
    QTest::keyClicks(box(), QStringLiteral(" "));
    EXPECT_FALSE(goEnabled());
}

TEST_F(NavigationTest, BackAndForwardWalkTheHistoryAndAnIntranetEntryBecomesTheHomePage)
{
    ASSERT_EQ(m_window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
    ASSERT_EQ(shownLink(), QStringLiteral("gettingstarted_home_pt.htm")) << "the first start";
    // The history now grows to three entries: the start page, NavList with the URL "list", and
    // NavDetails without parameters.
    Parameters listParameters;
    listParameters.Add(QStringLiteral("URL"), QStringLiteral("list"));
    m_window->ShowPanel(QStringLiteral("pnlNav.NavList"), &listParameters);
    m_window->ShowPanel(QStringLiteral("pnlNav.NavDetails"));
    NavPanel::calls.clear();

    clickBar(QStringLiteral("itmBack"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlNav_NavList"));
    // The logged "list" can only come from the history, since the click itself carries no
    // parameters.
    EXPECT_EQ(NavPanel::calls, QStringList{QStringLiteral("pnlNav_NavList:Refresh=list")})
        << "shown with the parameters stored for it";
    clickBar(QStringLiteral("itmForward"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlNav_NavDetails"));

    // Forward has returned to NavDetails, so two steps back pass NavList and reach the first
    // entry.
    clickBar(QStringLiteral("itmBack"));
    clickBar(QStringLiteral("itmBack"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
    EXPECT_EQ(shownLink(), QStringLiteral("taskbased_home_pt.htm"))
        << "the home page afresh, not the stored getting-started page";

    // Go, Refresh and Stop act only on the web browser panel.
    m_window->ShowPanel(QStringLiteral("pnlNav.NavList"));
    NavPanel::calls.clear();
    // With an ordinary panel shown these three must neither call it nor open the browser panel, so
    // both the log and the current panel are checked.
    for (const char* key : {"itmGo", "itmRefresh", "itmStop"})
        clickBar(QLatin1String(key));
    EXPECT_TRUE(NavPanel::calls.isEmpty());
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlNav_NavList"));
    clickBar(QStringLiteral("itmHome"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
}

TEST_F(NavigationTest, WhileTheWebBrowserIsShownTheBarDrivesItAndHelpDoesNothing)
{
    m_window->ShowPanel(QStringLiteral("pnlNav.NavList"));
    Splitter* splitter = m_window->splitter();
    // The help pane has to be visible at first, or the two toggles below would be checked the
    // wrong way round.
    ASSERT_EQ(splitter->Style(), Splitter::vbuDoublePane);
    clickBar(QStringLiteral("itmHelp"));
    EXPECT_NE(splitter->Style(), Splitter::vbuDoublePane) << "help hides the pane";
    clickBar(QStringLiteral("itmHelp"));
    EXPECT_EQ(splitter->Style(), Splitter::vbuDoublePane) << "and shows it again";

    fillAddresses({});
    box()->setEditText(QStringLiteral("web.com"));
    m_window->OpenAddress();
    NavPanel::calls.clear();
    // Five clicks are expected to give four calls. Back and Forward now go to the panel's own page
    // history and not to the window's panel history, and Help is ignored.
    for (const char* key : {"itmBack", "itmForward", "itmRefresh", "itmStop", "itmHelp"})
        clickBar(QLatin1String(key));
    EXPECT_EQ(NavPanel::calls,
              (QStringList{"pnlCommon_Internet:URLGoBack", "pnlCommon_Internet:URLGoForward",
                           "pnlCommon_Internet:URLRefresh", "pnlCommon_Internet:URLStop"}));
    // The double pane is unchanged, so the Help click above did not toggle anything.
    EXPECT_EQ(splitter->Style(), Splitter::vbuDoublePane);

    NavPanel::calls.clear();
    box()->setEditText(QStringLiteral("other.com"));
    clickBar(QStringLiteral("itmGo"));
    EXPECT_EQ(NavPanel::calls, QStringList{"pnlCommon_Internet:Refresh=other.com"});
    // Go takes the same path as Enter in the box: the new address is added at the end of the
    // visited string.
    EXPECT_TRUE(m_options->VisitedURLs().endsWith(QStringLiteral("|other.com")));
    clickBar(QStringLiteral("itmHome"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
}

TEST_F(NavigationTest, PanelItemsOpenTheirPanelOnceAndSelectTheToolbarItem)
{
    m_window->navigationBar()->Items().Add(QStringLiteral("List"), 400, -1,
                                           QStringLiteral("pnlNav_NavList"));
    // The toolbar item gets the same key as the bar item. That shared key is what links the two,
    // even though the toolbar item sits on another tab than the home tab.
    m_window->toolbar()
        ->Tabs()
        .Item("tabRecipes")
        ->Items()
        .Add(QStringLiteral("List"), 0, QStringLiteral("pnlNav_NavList"));
    clickBar(QStringLiteral("pnlNav_NavList"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlNav_NavList"));
    EXPECT_EQ(selectedToolbarItem(), QStringLiteral("pnlNav_NavList"));
    EXPECT_EQ(NavPanel::calls, QStringList{QStringLiteral("pnlNav_NavList:Refresh=-")})
        << "opened without parameters";

    clickBar(QStringLiteral("pnlNav_NavList"));
    // The log was not cleared since the first click, so a size of 1 means that the second click
    // added nothing.
    EXPECT_EQ(NavPanel::calls.size(), 1) << "the panel shown now is not opened again";
}

TEST_F(NavigationTest, CommandBarClicksGoToTheControlWithTheFocus)
{
    m_window->ShowPanel(QStringLiteral("pnlNav.NavList"));
    auto* panel = qobject_cast<NavPanel*>(m_window->ActivePanel());
    ASSERT_TRUE(panel);
    vbalCommandBar* commands = m_window->panelMenu();
    CommandBarButton* button = commands->Buttons()->Add(QStringLiteral("popNav_Do"));
    // The line edit is a child of the panel and has no ButtonClick of its own. The click must
    // therefore be passed up from the focused control to the panel around it. The panel, as its
    // parent, also deletes it.
    auto* field = new QLineEdit(panel);
    field->show();
    // Qt reports a focus widget only for an active window, so the window is activated before the
    // focus is set.
    m_window->activateWindow();
    field->setFocus();
    NavPanel::calls.clear();
    ASSERT_EQ(QApplication::focusWidget(), field);
    Q_EMIT commands->ButtonClick(button);
    EXPECT_EQ(NavPanel::calls, QStringList{QStringLiteral("pnlNav_NavList:ButtonClick=popNav_Do")})
        << qPrintable(NavPanel::calls.join(QLatin1Char(',')));

    // A control with the focus that takes no clicks: nothing happens.
    box()->setFocus();
    NavPanel::calls.clear();
    Q_EMIT commands->ButtonClick(button);
    EXPECT_TRUE(NavPanel::calls.isEmpty());
}

TEST_F(NavigationTest, ToolbarHomeWebSiteContentAndPanelItems)
{
    // Home with no tab selected selects the home tab and item; every home page is now the
    // task-based one.
    m_window->toolbar()->ClearSelection();
    clickToolbar(QStringLiteral("itmHome"));
    ASSERT_TRUE(m_window->toolbar()->SelectedTab());
    EXPECT_EQ(m_window->toolbar()->SelectedTab()->Key(), QStringLiteral("tabHome"));
    EXPECT_EQ(selectedToolbarItem(), QStringLiteral("itmHome"));
    EXPECT_EQ(shownLink(), QStringLiteral("taskbased_home_pt.htm"));

    clickToolbar(QStringLiteral("itmWebsite"));
    // The log holds one entry without being cleared first, because the home page opened before it
    // belongs to the Intranet panel, which does not write to this list.
    EXPECT_EQ(NavPanel::calls, QStringList{QStringLiteral("pnlCommon_Internet:Refresh=") +
                                           m_options->DefaultURL() + QStringLiteral("pt/online/")});
    EXPECT_EQ(selectedToolbarItem(), QStringLiteral("itmWebsite"));
    // The second click comes with the web site already open, so the item must be selected even
    // when nothing was selected before.
    m_window->toolbar()->ClearSelection();
    clickToolbar(QStringLiteral("itmWebsite"));
    EXPECT_EQ(selectedToolbarItem(), QStringLiteral("itmWebsite")) << "also with none selected";

    // The content library is not installed: its page for a missing item shows instead.
    clickToolbar(QStringLiteral("itmContent"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
    EXPECT_EQ(shownLink(), QStringLiteral("_itemnotfound.htm"));

    // This key is written with a dot, while the bar item of the earlier test used an underscore.
    // Both forms must lead to the panel named "pnlNav_NavList".
    m_window->toolbar()
        ->Tabs()
        .Item("tabRecipes")
        ->Items()
        .Add(QStringLiteral("List"), 0, QStringLiteral("pnlNav.NavList"));
    // A key without the "pnl" beginning stands for no panel. Clicking it must leave the panel
    // opened just before in place.
    m_window->toolbar()
        ->Tabs()
        .Item("tabRecipes")
        ->Items()
        .Add(QStringLiteral("Other"), 0, QStringLiteral("xyzOther"));
    NavPanel::calls.clear();
    clickToolbar(QStringLiteral("pnlNav.NavList"));
    EXPECT_EQ(NavPanel::calls, QStringList{QStringLiteral("pnlNav_NavList:Refresh=-")});
    clickToolbar(QStringLiteral("xyzOther"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlNav_NavList")) << "other keys: nothing";
}

TEST_F(NavigationTest, CustomizeOpensItsPopupJustUnderTheItemAndThePictureShowsTheMenus)
{
    Toolbar* toolbar = m_window->toolbar();
    // The item's bounds are needed for the click, so its tab is brought to the front first.
    toolbar->SelectTab(QStringLiteral("tabHome"));
    ToolbarItem* customize = toolbar->SelectedTab()->Items().Item("itmCustomize");
    ASSERT_TRUE(customize);
    // The toolbar's hit tests read the pointer itself, so it is put where the click lands.
    const QPoint point = customize->bounds().center();
    QCursor::setPos(toolbar->mapToGlobal(point));
    QTest::mouseClick(toolbar, Qt::LeftButton, {}, point);
    CommandBar* popup = m_window->mainMenu()->CommandBars()->Item(QStringLiteral("popCustomize"));
    ASSERT_TRUE(popup);
    QMenu* menu = popup->menu();
    ASSERT_TRUE(menu->isVisible());
    // The popup belongs 12 pixels left of the item's left edge and directly at the toolbar's lower
    // edge. Menu positions are global, so the point is mapped from the window.
    const QPoint expected =
        m_window->mapToGlobal(QPoint(customize->Left() - 12, toolbar->y() + toolbar->height()));
    EXPECT_EQ(menu->pos(), expected);

    // The picture: the window with the recipe favourites submenu and the customisation popup.
    KvADO::Database* database = basMain::Globals().Application->Session()->Database();
    // Existing favourites are cleared, which leaves exactly the three rows inserted below as
    // recipe favourites.
    database->ExecuteSQL(QStringLiteral("UPDATE recipes SET favorite_yn = FALSE"));
    for (const char* name : {"Pumpkin Soup", "Apple Crumble", "Lemon Tart"})
        database->ExecuteSQL(QStringLiteral("INSERT INTO recipes (name, favorite_yn, deleted_yn) "
                                            "VALUES ('%1', TRUE, FALSE)")
                                 .arg(QLatin1String(name)));
    // Reads the favourites into the submenu, so it has to come after the inserts and before the
    // submenu is shown.
    m_window->GetTop10Items(TW3Lib::twRecipe);
    CommandBar* favorites =
        m_window->mainMenu()->CommandBars()->Item(QStringLiteral("mnuFavorites_Recipes"));
    ASSERT_TRUE(favorites);
    favorites->menu()->popup(m_window->mapToGlobal(QPoint(160, m_window->mainMenu()->height())));
    QCoreApplication::processEvents();
    QPixmap picture = m_window->grab();
    QPainter painter(&picture);
    // Each popup is a separate window that the main window's grab leaves out. Subtracting the
    // window's global origin turns a popup's position into a position in the picture.
    for (QMenu* shown : {favorites->menu(), menu})
        painter.drawPixmap(shown->pos() - m_window->mapToGlobal(QPoint(0, 0)), shown->grab());
    painter.end();
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_menus.png");
    ASSERT_TRUE(picture.save(path, "PNG"));
    std::printf("main window menus picture: %s\n", qPrintable(path));
    favorites->menu()->hide();
    menu->hide();
}

TEST_F(NavigationTest, TheHelpItemHidesAndShowsTheHelpPaneOnScreen)
{
    auto* help = qobject_cast<QWidget*>(m_window->HelpPanel());
    ASSERT_TRUE(help);
    m_window->resize(1024, 700);
    // The layout settles only after events have run. Without the wait the pane could still have no
    // width, and its centre would be meaningless.
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible() && help->width() > 0; }));
    // Taken while the pane is shown, as the same window point is probed again after it is hidden.
    const QPoint paneCentre = help->mapTo(m_window, help->rect().center());
    // Tells what is really on top at a point. childAt() skips hidden widgets and returns the
    // innermost one, so the test goes by ancestry. Other widgets give their object name, which
    // makes a failure readable.
    const auto shownAt = [&](const QPoint& point) {
        QWidget* widget = m_window->childAt(point);
        if (widget && (widget == help || help->isAncestorOf(widget)))
            return QStringLiteral("help pane");
        if (widget &&
            (widget == m_window->contentArea() || m_window->contentArea()->isAncestorOf(widget)))
            return QStringLiteral("content");
        return widget ? widget->objectName() : QStringLiteral("nothing");
    };
    ASSERT_EQ(shownAt(paneCentre), QStringLiteral("help pane"));

    clickBar(QStringLiteral("itmHelp"));
    // It is not enough that the pane is gone: the content area must have taken over its place.
    EXPECT_EQ(shownAt(paneCentre), QStringLiteral("content"));
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu_HelpHidden.png");
    ASSERT_TRUE(m_window->grab().save(path, "PNG"));
    std::printf("main window without the help pane: %s\n", qPrintable(path));

    clickBar(QStringLiteral("itmHelp"));
    EXPECT_EQ(shownAt(paneCentre), QStringLiteral("help pane"));
}

// The help pane as a stand-in that records the topics it is asked to show.
class TopicRecorder : public QWidget
{
    Q_OBJECT

public:
    static inline QStringList shown;
    Q_INVOKABLE void ShowHelp(const QString& file, qint32 topic, const QString&)
    {
        // Entries have the form "file#topic", such as "PT20US.CHM#1000". The third argument of
        // ShowHelp is not recorded.
        shown << file + QLatin1Char('#') + QString::number(topic);
    }
};

// What would open on the desktop.
class DesktopRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    // This has to be a slot, because QDesktopServices calls its URL handler by name.
    void open(const QUrl& url) { opened << url; }
};

class HelpContentsTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        // Registered between the base set-up and start(), because the window creates its help pane
        // while it starts.
        Platform::Component::registerClass(QStringLiteral("pnlCommon.HelpView"),
                                           []() -> QObject* { return new TopicRecorder(); });
        ASSERT_TRUE(start());
        TopicRecorder::shown.clear();
        // With these handlers an attempt to open a file or web address ends up in m_desktop and
        // does not launch a program.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_desktop, "open");
    }
    void TearDown() override
    {
        // URL handlers apply to the whole process, and these point to a member of the fixture.
        // They must be removed before the fixture is destroyed.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        StartedWindow::TearDown();
        // The other tests of the program keep the placeholder help pane.
        Platform::Component::registerClass(QStringLiteral("pnlCommon.HelpView"),
                                           []() -> QObject* { return nullptr; });
    }

    DesktopRecorder m_desktop;
};

TEST_F(HelpContentsTest, HelpContentsAndContextHelpOpenInTheHelpPaneNeverOnTheDesktop)
{
    auto* pane = qobject_cast<QWidget*>(m_window->HelpPanel());
    // Confirms that the window made the recorder; with another pane the topic checks below would
    // have nothing to read.
    ASSERT_TRUE(qobject_cast<TopicRecorder*>(pane));
    m_window->ToggleHelpPane();
    // The pane must start hidden, otherwise its later visibility would not show that Help >
    // Contents brought it back.
    ASSERT_FALSE(pane->isVisible());

    // Help > Contents: the hidden pane comes back at the contents.
    m_window->MenuClick(QStringLiteral("mnuHelp_Contents"));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(TopicRecorder::shown, QStringList{QStringLiteral("PT20US.CHM#1000")});

    // F1 in a panel asks for its context id.
    kvcmnfnc::HelpRequest request;
    // The request carries a folder and a window name after ">". The pane is expected to get only
    // the bare file name, so this becomes "PT20US.CHM" with the topic 1100.
    request.file = QStringLiteral("/somewhere/Help/PT20US.CHM>Dialog");
    request.command = kvcmnfnc::Cmn::HH_HELP_CONTEXT;
    request.data = 1100;
    EXPECT_TRUE(kvcmnfnc::HelpViewer::request(request));
    EXPECT_EQ(TopicRecorder::shown.last(), QStringLiteral("PT20US.CHM#1100"));
    // Checked at the end, so it covers both the menu command and the context request.
    EXPECT_TRUE(m_desktop.opened.isEmpty());
}

#include "NavigationTest.moc"

TEST_F(NavigationTest, TextLeftInTheAddressBoxOpensNothingWhileTheWindowIsDestroyed)
{
    fillAddresses({"a.com", "b.com"});
    // The list was dropped down and closed again, and the box that holds the focus shows the
    // text of an entry it has not selected: losing the focus as the window goes selects it.
    box()->showPopup();
    box()->hidePopup();
    // Sets only the text, which leaves the box showing an entry that is not its current one.
    box()->setEditText(QStringLiteral("b.com"));
    m_window->activateWindow();
    box()->lineEdit()->setFocus();
    // The focus must really be in the box, since losing it during destruction is what triggers the
    // late selection.
    ASSERT_TRUE(QTest::qWaitFor([this] { return box()->lineEdit()->hasFocus(); }));
    const QString visited = m_options->VisitedURLs();
    NavPanel::calls.clear();

    deleteWindow();

    // Both the panel log and the visited addresses are compared, as opening an address would
    // change each of them.
    EXPECT_TRUE(NavPanel::calls.isEmpty());
    EXPECT_EQ(m_options->VisitedURLs(), visited);
}
