/*
 * Tests the main window as a whole: what it loads, which panel it shows, what it keeps in the
 * registry, and how it closes. Sample panels, dialogs and a backup wizard are registered under the
 * class names the window asks for, and they record calls in static members that the tests read. A
 * test usually writes settings first, calls start(), acts through ShowPanel, MenuClick or
 * EventRaise, and checks the records. Statics and class registrations are shared by the whole
 * process, so SetUp clears the sample panel's records.
 */
#include "Application.h"
#include "CommandBar.h"
#include "CommandBarButton.h"
#include "CommandBarButtons.h"
#include "CommandBars.h"
#include "Component.h"
#include "History.h"
#include "MainMenu.h"
#include "Neobar.h"
#include "NeobarItem.h"
#include "NeobarItems.h"
#include "Options.h"
#include "Parameters.h"
#include "Registry.h"
#include "Splitter.h"
#include "StandInDialog.h"
#include "StandInPanel.h"
#include "StartedWindow.h"
#include "Ticker.h"
#include "Toolbar.h"
#include "ToolbarItem.h"
#include "ToolbarItems.h"
#include "ToolbarTab.h"
#include "ToolbarTabs.h"
#include "basMain.h"
#include "frmMainMenu.h"
#include "vbalImageList.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <cstdio>

using Platform::Registry;

namespace {

// Stands in for the panels of libraries not built here: records what the window asks of it.
class SamplePanel : public StandInPanel
{
    Q_OBJECT
    Q_PROPERTY(QObject* ActiveObject READ ActiveObject)

public:
    static inline QStringList links;    // the "Link" of every Refresh, in order
    static inline QStringList disposed; // the panels disposed, in order
    // Read each time a panel is created: while false, the factory returns null and the intranet
    // panel counts as missing.
    static inline bool intranetInstalled = true;

    void Refresh(Parameters* bag) override
    {
        // A refresh without a bag is recorded as an empty string, so it still shows up in the
        // list.
        links << (bag ? bag->valueOr(QStringLiteral("Link")).toString() : QString());
    }
    // The panel is its own active object, which lets a test compare the window's ActiveObject with
    // the panel.
    QObject* ActiveObject() const { return const_cast<SamplePanel*>(this); }

protected:
    void disposeContent() override { disposed << objectName(); }
};

// A panel holding unsaved work: answers whether it may be left as the test sets, and counts
// the questions.
class UnsavedPanel : public SamplePanel
{
    Q_OBJECT

public:
    // SetUp does not reset these two; a test using this panel sets them itself.
    static inline bool mayLeave = true;
    static inline int asked = 0;

    // Invokable, so it can be called through the meta-object by code that does not know this
    // class.
    Q_INVOKABLE bool QueryLeave()
    {
        ++asked;
        return mayLeave;
    }
};

// A dialog library: "Form" answers not cancelled and writes to the bag; other forms cancel.
class SampleDialog : public StandInDialog
{
    Q_OBJECT

public:
    // Copied in Show, because the test never holds the dialog object the window creates.
    static inline QVariant recordMode;

    Q_INVOKABLE bool Show(const QString& form, QObject* parameters)
    {
        recordMode = m_recordMode;
        if (auto* bag = qobject_cast<Parameters*>(parameters))
            bag->Add(QStringLiteral("Answer"), form);
        // The result is the cancel flag: false for "Form", true for any other form.
        return form != QLatin1String("Form");
    }
};

// The backup wizard: records the destination it was asked to prompt for.
class SampleWizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Destination MEMBER m_destination)

public:
    // Static, since the wizard is created through its registration and the test has no pointer to
    // it.
    static inline QList<int> prompts;
    Q_INVOKABLE void Prompt() { prompts << m_destination; }

private:
    // Neither of the destinations used here (0 and 1), so a Prompt before Destination was set
    // would show up as -1.
    int m_destination = -1;
};

// The constant exists only for its initialiser, which registers the classes once when the
// program's statics are set up, before a test runs.
const bool registered = [] {
    Platform::Component::registerClass(QStringLiteral("kvbakres.Wizard"),
                                       []() -> QObject* { return new SampleWizard(); });
    Platform::Component::registerClass(QStringLiteral("pnlCommon.Intranet"), []() -> QObject* {
        return SamplePanel::intranetInstalled ? new SamplePanel() : nullptr;
    });
    // The help pane stays the stand-in, so that loading the common panel library for it never
    // replaces the sample home page panel.
    Platform::Component::registerClass(QStringLiteral("pnlCommon.HelpView"),
                                       []() -> QObject* { return nullptr; });
    Platform::Component::registerClass(QStringLiteral("pnlSample.SampleList"),
                                       []() -> QObject* { return new SamplePanel(); });
    Platform::Component::registerClass(QStringLiteral("pnlSample.SampleDetails"),
                                       []() -> QObject* { return new SamplePanel(); });
    Platform::Component::registerClass(QStringLiteral("pnlSample.UnsavedDetails"),
                                       []() -> QObject* { return new UnsavedPanel(); });
    Platform::Component::registerClass(QStringLiteral("pnlSample.OtherList"),
                                       []() -> QObject* { return new SamplePanel(); });
    // No panel contract at all: binding it fails.
    Platform::Component::registerClass(QStringLiteral("pnlSample.Unbound"),
                                       []() -> QObject* { return new QWidget(); });
    Platform::Component::registerClass(QStringLiteral("pnlSample.Dialog"),
                                       []() -> QObject* { return new SampleDialog(); });
    // The advisors module counts as installed when its dialog library can be created.
    Platform::Component::registerClass(QStringLiteral("pnlAdvisors.Dialog"),
                                       []() -> QObject* { return new SampleDialog(); });
    return true;
}();

} // namespace

class MainWindowTest : public StartedWindow
{
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        // Left over from earlier tests in the same process otherwise, and also clear of this
        // test's own start, which comes later.
        SamplePanel::links.clear();
        SamplePanel::disposed.clear();
        SamplePanel::intranetInstalled = true;
    }

    // Closes the window as the user does and lets start-up's objects go.
    void closeWindow()
    {
        m_window->close();
        stop();
    }
    QString optionsKey() const { return basMain::AppKeyFor("3.0") + QStringLiteral("\\Options"); }
    // Drops the result of the registry read, so a caller cannot tell a missing value from an empty
    // one.
    QString read(const QString& key, const QString& name) const
    {
        QString value;
        Registry::read(Registry::CurrentUser, key, name, value);
        return value;
    }
    void write(const QString& key, const QString& name, const QString& value)
    {
        Registry::write(Registry::CurrentUser, key, name, value);
    }
    // The value named "0" under this key holds the first-start flag; "0" means that the first
    // start is over.
    QString firstStartKey() const
    {
        return basMain::AppKeyFor("3.0") + QStringLiteral("\\FirstStart");
    }
};

TEST_F(MainWindowTest, LoadsWithEveryPlacedControlAndShowsTheHomePage)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), basMain::ProgramTitle());

    MainMenu* menu = window->mainMenu();
    EXPECT_TRUE(menu->isMainMenu());
    EXPECT_EQ(menu->Style(), 2);
    ASSERT_TRUE(menu->Toolbar());
    EXPECT_EQ(menu->Toolbar()->Key(), QStringLiteral("mnuMain"));
    for (const char* bar :
         {"mnuMain", "mnuFile", "mnuEdit", "mnuView", "mnuFavorites", "mnuToolsFind",
          "mnuHelpVideos", "mnuFavorites_Recipes", "mnuFavorites_Outlets", "popCustomize"})
        EXPECT_TRUE(menu->CommandBars()->Exists(QLatin1String(bar))) << bar;
    EXPECT_EQ(menu->MenuImageList(), window->imageList16());

    Neobar* bar = window->navigationBar();
    for (const char* key : {"itmBack", "itmForward", "itmHome", "itmGo", "itmRefresh", "itmStop",
                            "itmHelp", "itmAddress"})
        EXPECT_TRUE(bar->Items().Item(key)) << key;
    EXPECT_EQ(window->images30()->ImageCount(), 7);
    EXPECT_EQ(window->addressBox()->parentWidget(), bar);
    // The combo box is a child of the bar and starts 50 pixels right of its item's left edge.
    EXPECT_EQ(window->addressBox()->x(), bar->Items().Item("itmAddress")->Left() + 50);
    EXPECT_TRUE(window->toolbar()->Tabs().Item("tabHome"));
    EXPECT_EQ(window->toolbar()->SelectedTab()->Key(), QStringLiteral("tabHome"));

    NeobarItems& status = window->statusBar()->Items();
    // An assertion, because the items are read by position and key right after it; positions count
    // from 1.
    ASSERT_EQ(status.Count(), 6);
    EXPECT_EQ(status.Item(1)->Caption(), QStringLiteral("Offline"));
    EXPECT_EQ(status.Item("itmBox")->Caption(), QStringLiteral("Resource.box"));
    // The status bar belongs to the content pane inside the splitter, not to the window itself.
    EXPECT_EQ(window->statusBar()->parentWidget(), window->contentArea());

    EXPECT_EQ(window->splitter()->SplitterOrientation(), Splitter::vbuVertical);
    EXPECT_EQ(window->contentArea()->parentWidget(), window->splitter());
    ASSERT_TRUE(window->HelpPanel());
    EXPECT_EQ(window->HelpPanel()->objectName(), QStringLiteral("pnlHelp"));
    EXPECT_EQ(window->HelpPanel()->parent(), window->helpArea());
    EXPECT_TRUE(window->history());
    EXPECT_TRUE(basMain::Globals().TaskMap);

    // First start: the getting-started page, and the flag is spent.
    EXPECT_EQ(SamplePanel::links, QStringList{QStringLiteral("gettingstarted_home_pt.htm")});
    EXPECT_EQ(window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
    EXPECT_FALSE(window->isFirstStart());

    // Libraries not built here only disable their entries.
    EXPECT_FALSE(menu->Buttons()->Item("mnuView_Glossary")->isEnabled());
    EXPECT_FALSE(menu->Buttons()->Item("mnuView_Reports")->isEnabled());
    EXPECT_FALSE(window->toolbar()
                     ->Tabs()
                     .Item("tabRecipes")
                     ->Items()
                     .Item("pnlGlossary.GlossaryList")
                     ->Enabled());
    EXPECT_TRUE(window->advisorTimers().isEmpty()) << "no advisor is switched on";
    EXPECT_TRUE(window->addressDecoration()) << "flat combos are on by default";

    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/frmMainMenu.png");
    // Saved beside the test program for a look by eye; only the saving is checked, not the
    // picture.
    ASSERT_TRUE(window->grab().save(path, "PNG"));
    std::printf("main window picture: %s\n", qPrintable(path));
}

TEST_F(MainWindowTest, SettingsAndFoldersShapeTheLoad)
{
    const QString appKey = basMain::AppKeyFor("3.0");
    write(appKey + QStringLiteral("\\Options\\Performance"), QStringLiteral("FlatCombos"),
          QStringLiteral("0"));
    // Addresses are separated by bars, and the last one is read although no bar closes it. b.com
    // is stored first, but the box lists a.com first.
    write(optionsKey(), QStringLiteral("VisitedURLs"), QStringLiteral("|b.com| |a.com"));
    // "-1" switches an advisor on. Three are switched on here, yet only two timers are expected
    // below.
    for (const char* advisor : {"1", "5", "6"})
        write(appKey + QStringLiteral("\\Advisors"), QLatin1String(advisor), QStringLiteral("-1"));
    const QString panels = programFolder() + QStringLiteral("/Panels/");
    // Start-up removes the empty folder with a numeric name. 456 stays because it gets a file,
    // Recipes because its name is not a number, although it is empty.
    for (const char* folder : {"123", "456", "Recipes"})
        QDir().mkpath(panels + QLatin1String(folder));
    QFile kept(panels + QStringLiteral("456/kept.txt"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->addressDecoration());
    QStringList addresses;
    for (int i = 0; i < window->addressBox()->count(); ++i)
        addresses << window->addressBox()->itemText(i);
    EXPECT_EQ(addresses, (QStringList{"a.com", "b.com"}));
    EXPECT_FALSE(QFileInfo::exists(panels + QStringLiteral("123")));
    EXPECT_TRUE(QFileInfo::exists(panels + QStringLiteral("456")));
    EXPECT_TRUE(QFileInfo::exists(panels + QStringLiteral("Recipes")));

    // Coupons and inventory tick; the download advisor needs the update utility.
    QList<qint32> intervals;
    for (Ticker* timer : window->advisorTimers())
        intervals << timer->Interval();
    EXPECT_EQ(intervals, (QList<qint32>{300000, 600000}));
    // Enabled because pnlAdvisors.Dialog is registered above and can be created.
    EXPECT_TRUE(window->mainMenu()->Buttons()->Item("mnuTools_Advisors")->isEnabled());
}

TEST_F(MainWindowTest, StartsWithoutADatabaseAndStillOpensWhole)
{
    // Overwrites the default database with plain text before the start, so that opening it fails.
    // The box name in the status bar then stays empty while menus, help pane, history and home
    // page still come up.
    QFile broken(defaultDatabase());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a database");
    broken.close();

    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->statusBar()->Items().Item("itmBox")->Caption().isEmpty());
    EXPECT_TRUE(window->mainMenu()->CommandBars()->Exists("mnuMain"));
    EXPECT_TRUE(window->HelpPanel());
    EXPECT_TRUE(window->history());
    EXPECT_EQ(window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
}

TEST_F(MainWindowTest, TheSplitterAndTheFirstStartFlagAreKeptAcrossRuns)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    // With nothing stored the splitter goes to 0.725 of the screen width in twips, the fraction
    // cut off. A screen 1920 pixels wide at 15 twips per pixel has 28800 twips and gives 20880.
    const double screenTwips =
        window->screen()->geometry().width() * window->splitter()->twipsPerPixelX();
    EXPECT_EQ(window->splitter()->SplitterLeft(), static_cast<qint16>(0.725 * screenTwips))
        << "nothing stored yet";
    // Differs from the default, so the value read in the second run can only come from the
    // registry.
    window->splitter()->setSplitterLeft(5000);
    closeWindow();
    EXPECT_EQ(read(optionsKey(), QStringLiteral("SplitterLeft")), QStringLiteral("5000"));
    EXPECT_EQ(read(firstStartKey(), QStringLiteral("0")), QStringLiteral("0"));

    window = start();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->splitter()->SplitterLeft(), 5000);
    // The last entry is the one of the second run, as the list goes on growing over both. With the
    // flag spent, the home page is the task-based one instead of getting started.
    EXPECT_EQ(SamplePanel::links.last(), QStringLiteral("taskbased_home_pt.htm"));
}

TEST_F(MainWindowTest, TheLastListPanelOpensAgainAndClosingRemembersOnlyListPanels)
{
    // A later run with a list panel remembered: that panel opens in place of the home page.
    write(firstStartKey(), QStringLiteral("0"), QStringLiteral("0"));
    write(optionsKey(), QStringLiteral("LastPanel"), QStringLiteral("pnlSample_SampleList"));
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentPanel(), QStringLiteral("pnlSample_SampleList"));
    // A single refresh with no Link, so the home page was not loaded on the way.
    EXPECT_EQ(SamplePanel::links, QStringList{QString()}) << "refreshed without parameters";

    // Closing on a details panel empties LastPanel, which held the list panel until then. Closing
    // on the list panel stores its name, with an underscore where ShowPanel was given a dot.
    const struct
    {
        const char* shown;
        const char* remembered;
    } cases[] = {
        {"pnlSample.SampleDetails", ""},
        {"pnlSample.SampleList", "pnlSample_SampleList"},
    };
    for (const auto& item : cases) {
        // The first case uses the window already open; later ones need a new start after
        // closeWindow.
        if (!m_window)
            window = start();
        window->ShowPanel(QLatin1String(item.shown));
        closeWindow();
        EXPECT_EQ(read(optionsKey(), QStringLiteral("LastPanel")), QLatin1String(item.remembered))
            << item.shown;
    }
    // Closing the window disposes its panels; the record survives because it is static.
    EXPECT_TRUE(SamplePanel::disposed.contains(QStringLiteral("pnlSample_SampleDetails")));
}

TEST_F(MainWindowTest, APanelWhoseLibraryIsMissingShowsTheNotFoundPage)
{
    // A library no registration names: other tests of this program load real panel libraries.
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    // Drops the home page's own refresh, so that only the not-found page is left to compare.
    SamplePanel::links.clear();
    window->ShowPanel(QStringLiteral("pnlNowhere.NowhereList"));
    EXPECT_EQ(SamplePanel::links, QStringList{QStringLiteral("_itemnotfound.htm")});
    EXPECT_EQ(window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));

    // Back returns to the page the user came from, the home page or a panel.
    NeobarItem* back = window->navigationBar()->Items().Item(QStringLiteral("itmBack"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Enabled());
    // Home page, list, then a missing panel: Back must lead to the list, not to the panel that
    // could not be shown.
    window->ShowPanel(QStringLiteral("pnlSample.SampleList"));
    window->ShowPanel(QStringLiteral("pnlNowhere.NowhereList"));
    EXPECT_EQ(window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
    int hit = 0;
    // Raises the bar's signal directly, as a click on the Back item would.
    Q_EMIT window->navigationBar()->ItemClick(&hit, back);
    EXPECT_EQ(window->currentPanel(), QStringLiteral("pnlSample_SampleList"));
    SamplePanel::links.clear();

    // Without the intranet panel either, nothing more is tried and nothing breaks.
    window->ShowPanel(QStringLiteral("pnlSample.SampleList"));
    SamplePanel::intranetInstalled = false;
    // The panel already made would otherwise be used again. Once it is deleted and its factory
    // returns null, the not-found page cannot be shown either.
    delete window->findChild<QWidget*>(QStringLiteral("pnlCommon_Intranet"));
    SamplePanel::links.clear();
    window->ShowPanel(QStringLiteral("pnlNowhere_NowhereList"));
    EXPECT_TRUE(SamplePanel::links.isEmpty());
    // The failed attempt leaves the list as the current panel.
    EXPECT_EQ(window->currentPanel(), QStringLiteral("pnlSample_SampleList"));
}

TEST_F(MainWindowTest, TheCacheKeepsPanelsWithUnsavedEditsAndDropsHalfBoundOnes)
{
    // Room for one panel, so that showing a few is enough to make the window drop some.
    write(optionsKey(), QStringLiteral("PanelCache"), QStringLiteral("1"));
    frmMainMenu* window = start(); // the intranet panel is the first in the cache
    ASSERT_TRUE(window);
    window->ShowPanel(QStringLiteral("pnlSample.SampleDetails"));
    // A QPointer turns null when the window deletes the panel, which makes the check further down
    // a test of its survival.
    QPointer<QWidget> details =
        window->findChild<QWidget*>(QStringLiteral("pnlSample_SampleDetails"));
    ASSERT_TRUE(details);
    // Marks the panel as holding unsaved edits; from here on the cache has to pass it over.
    details->setProperty("HasChanged", true);
    window->ShowPanel(QStringLiteral("pnlSample.SampleList"));
    // Two panels were shown after the home page, so with a limit of one it is gone by now, and it
    // was disposed on the way.
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("pnlCommon_Intranet")));
    EXPECT_TRUE(SamplePanel::disposed.contains(QStringLiteral("pnlCommon_Intranet")));

    window->ShowPanel(QStringLiteral("pnlSample.SampleDetails"));
    window->ShowPanel(QStringLiteral("pnlSample.OtherList"));
    EXPECT_TRUE(details) << "unsaved edits are never thrown away";
    // Details is held by its edits, so the list is the one to make room for OtherList.
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("pnlSample_SampleList")));
    window->ShowPanel(QStringLiteral("pnlSample.SampleDetails"));
    // The very same object returns, not a new panel of the same name, so the edits are still in
    // it.
    EXPECT_EQ(window->ActivePanel(), details.data());

    SamplePanel::links.clear();
    window->ShowPanel(QStringLiteral("pnlSample.Unbound"));
    // The plain widget was created but could not be bound. It must not stay behind under its name,
    // where a later ShowPanel could find it.
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("pnlSample_Unbound")));
    EXPECT_EQ(SamplePanel::links, QStringList{QStringLiteral("_itemnotfound.htm")});
}

TEST_F(MainWindowTest, ClosingRemindsOfADueBackupAndNeverStaysOpen)
{
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Counted back from the current day, so the backup is overdue whenever the test runs.
    const QString longAgo = QDate::currentDate().addDays(-21).toString(Qt::ISODate);
    // Destination 1 is the disc, 0 the folder. A disc backup never made or 21 days old prompts for
    // 1, and then the folder is not prompted for as well. With the disc done today the folder gets
    // its turn and prompts for 0. The folder needs both its switch and its prompt setting; the
    // last two cases have only one of them.
    const struct
    {
        bool disc;
        QString lastDisc;
        bool folderPrompt;
        bool folder;
        QList<int> prompts;
    } cases[] = {
        {true, QString(), false, false, {1}},
        {true, longAgo + QStringLiteral(" 10:00:00"), true, true, {1}},
        {true, today, true, true, {0}},
        {false, QString(), true, false, {}},
        {false, QString(), false, true, {}},
    };
    for (const auto& item : cases) {
        frmMainMenu* window = start();
        ASSERT_TRUE(window);
        // The settings belong to the running application, so they are changed after the start and
        // before the close that reads them.
        TW3Lib::Options* settings = basMain::Globals().Application->Options();
        settings->setBackupEnabled(1, item.disc);
        settings->setBackupLastDate(1, item.lastDisc);
        settings->setBackupPrompt(0, item.folderPrompt);
        settings->setBackupEnabled(0, item.folder);
        SampleWizard::prompts.clear();
        EXPECT_TRUE(window->close());
        EXPECT_EQ(SampleWizard::prompts, item.prompts) << item.lastDisc.toStdString();
        // The window is closed already; this lets start-up's objects go before the next case
        // starts. It comes after the check, so it cannot add to the prompts compared.
        closeWindow();
    }
}

// The panel's answer decides: kept, the program goes on running. The session's end asks only
// while it lets the program interact with the user.
TEST_F(MainWindowTest, ClosingAndTheSessionsEndAskThePanelWithUnsavedWorkFirst)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    window->ShowPanel(QStringLiteral("pnlSample.UnsavedDetails"));
    UnsavedPanel::asked = 0;
    UnsavedPanel::mayLeave = false;
    // The refusal makes close() return false and leaves the window on screen.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(UnsavedPanel::asked, 1);
    EXPECT_TRUE(window->sessionMayEnd(false));
    EXPECT_EQ(UnsavedPanel::asked, 1) << "not asked without leave to interact";
    EXPECT_FALSE(window->sessionMayEnd(true));
    EXPECT_EQ(UnsavedPanel::asked, 2);

    // Stays true to the end, so that closeWindow below is not refused.
    UnsavedPanel::mayLeave = true;
    EXPECT_TRUE(window->sessionMayEnd(true));
    EXPECT_TRUE(window->close());
    // One question for each of the two closes and each of the two session ends with leave to
    // interact.
    EXPECT_EQ(UnsavedPanel::asked, 4);
    EXPECT_FALSE(window->isVisible());
    closeWindow();
}

TEST_F(MainWindowTest, MenuClicksRouteByKeyEvenForDisabledButtons)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    // Counts the clicks that were dispatched, whichever way they came in.
    QSignalSpy commands(window, &frmMainMenu::MenuCommand);

    window->MenuClick(QStringLiteral("mnuNothing_Here"));
    EXPECT_EQ(commands.count(), 0) << "an unknown key does nothing at all";
    // No override cursor is left behind, even when the key leads nowhere.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The starting state is remembered rather than assumed, as the click only toggles it.
    const bool toolbarShown = window->navigationBar()->isVisible();
    Platform::Component::call(window, QStringLiteral("MenuClick"),
                              {QStringLiteral("mnuView_Toolbar")});
    EXPECT_EQ(window->navigationBar()->isVisible(), !toolbarShown) << "reached by name";

    SamplePanel::links.clear();
    ASSERT_FALSE(window->mainMenu()->Buttons()->Item("mnuView_Glossary")->isEnabled());
    // Being disabled does not stop a click by key: it is dispatched, and the missing glossary
    // library leads to the not-found page.
    window->MenuClick(QStringLiteral("mnuView_Glossary"));
    EXPECT_EQ(SamplePanel::links, QStringList{QStringLiteral("_itemnotfound.htm")});

    window->mainMenu()->Buttons()->Item("mnuView_Navbar")->trigger();
    EXPECT_FALSE(window->toolbar()->isVisible()) << "a click on the menu runs the same dispatch";
    // The toolbar, glossary and navigation bar clicks; the unknown key was not counted.
    EXPECT_EQ(commands.count(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    window->MenuClick(QStringLiteral("mnuFile_Exit"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, PanelsReachTheWindowByName)
{
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    // Seen as a plain QWidget, the window offers its panels, help pane and callback only as named
    // properties.
    QWidget* host = window;
    EXPECT_EQ(host->property("HelpPanel").value<QObject*>(), window->HelpPanel());
    window->ShowPanel(QStringLiteral("pnlSample_SampleList"));
    QObject* panel = host->property("ActivePanel").value<QObject*>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->objectName(), QStringLiteral("pnlSample_SampleList"));
    EXPECT_EQ(host->property("ActiveObject").value<QObject*>(), panel);
    host->setProperty("Callback", QVariant::fromValue<QObject*>(panel));
    EXPECT_EQ(window->Callback(), panel);

    Parameters bag;
    // Starts as true, so an event that leaves it alone can be told from a dialog that answers
    // false.
    bool cancel = true;
    window->EventRaise(QStringLiteral("FormAddIngredient"), &bag, &cancel);
    EXPECT_TRUE(cancel) << "not a full dialog name: Cancel keeps its value";
    // A full three-part name, but its library cannot be created, so Cancel is left alone here too.
    window->EventRaise(QStringLiteral("pnlMissing.Dialog.Form"), &bag, &cancel);
    EXPECT_TRUE(cancel);
    // The name splits into the class pnlSample.Dialog and the form "Form". The last argument
    // reaches the dialog as its record mode, and the dialog's false answer ends up in cancel.
    window->EventRaise(QStringLiteral("pnlSample.Dialog.Form"), &bag, &cancel, 16);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(bag.valueOr(QStringLiteral("Answer")).toString(), QStringLiteral("Form"));
    EXPECT_EQ(SampleDialog::recordMode.toInt(), 16);
    // Set back, because the dialog has just made it false and the next two events must leave it as
    // it is.
    cancel = true;
    window->EventRaise(QStringLiteral("mnuFile_PrintPreview"), &bag, &cancel);
    EXPECT_TRUE(cancel) << "a panel with nothing to print: nothing happens";
    window->EventRaise(QStringLiteral("GoHome"), &bag, &cancel);
    EXPECT_TRUE(cancel);
    // The one entry is the "Answer" the dialog added; printing and going home put nothing in.
    EXPECT_EQ(bag.Count(), 1) << "the bag is left as it was";
    EXPECT_EQ(window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
}

TEST_F(MainWindowTest, ActiveObjectIsNullBeforeAnyPanelOrForAPanelWithoutOne)
{
    // Set before the start, so that the home page cannot be created and the window opens with no
    // panel at all.
    SamplePanel::intranetInstalled = false;
    frmMainMenu* window = start();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ActivePanel(), nullptr);
    EXPECT_EQ(window->ActiveObject(), nullptr);
    EXPECT_EQ(window->currentPanel(), QString());
}

#include "MainWindowTest.moc"
