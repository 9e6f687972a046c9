/*
 * Drives the main window's menu by calling MenuClick with command keys and checks what each click
 * sets off. Most tests put a panel on show, clear the call log, click, and then compare the log,
 * the argument bags, the current panel or the page shown with what is expected. The log and the
 * dialog switches are static, so clicks add to one shared record, and a test has to clear it
 * wherever an earlier step would blur the next check. Desktop links, help requests, PATH and the
 * update page are redirected to local recorders for the length of a test and then put back.
 */
#include "Application.h"
#include "HelpViewer.h"
#include "MenuTestSupport.h"
#include "Neobar.h"
#include "Options.h"
#include "Registry.h"
#include "Toolbar.h"
#include "UpdateUtility.h"
#include "twEnums.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTest>
#include <QUrl>

using MenuTest::Calls;

namespace {

// Receives the pages the window hands to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival, because the help test matches addresses to menu clicks by
    // position.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices finds this slot by the name "open" given to setUrlHandler, so renaming it,
    // changing its single QUrl parameter or dropping Q_OBJECT breaks the delivery without a
    // compile error.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class MenuCommandsTest : public MenuWindowFixture
{
protected:
    // A button as the favourites and clip lists make them at run time.
    void addButton(const QString& key, const QString& tag = QString(), qint32 itemData = 0)
    {
        // Looks the key up before adding, so a second call for the same key updates the tag and
        // item data of the existing button instead of making another one.
        CommandBarButtons* buttons = m_window->mainMenu()->Buttons();
        CommandBarButton* made = buttons->Item(key);
        if (!made)
            made = buttons->Add(key, -1, key, 0);
        made->setTag(tag);
        made->setItemData(itemData);
    }
    // Looked up anew on each call and not owned by the test; changes made through it act on the
    // options of the running application object.
    TW3Lib::Options* options() const { return basMain::Globals().Application->Options(); }
};

TEST_F(MenuCommandsTest, KeysMatchExactlyBeforeThePrefixRulesInTheirOrder)
{
    // Keys are found without regard to case, so the odd-cased key takes the command's place.
    ASSERT_TRUE(m_window->mainMenu()->Buttons()->Remove(QStringLiteral("mnuFile_Open")));
    addButton(QStringLiteral("mnuFile_open"));
    addButton(QStringLiteral("mnuHelpVideos_Video_7"), QStringLiteral("Knife skills"));
    addButton(QStringLiteral("mnuHelpVideos_More_2"));
    addButton(QStringLiteral("mnuFavorites_Recipes_42"), QStringLiteral("14"), 42);
    addButton(QStringLiteral("mnuFavorites_Wines_More"));
    // Panels are asked for with a dot but reported with an underscore: "pnlCalendar.CalendarList"
    // appears in the log as "pnlCalendar_CalendarList".
    show(QStringLiteral("pnlCalendar.CalendarList"));
    const QString shown = m_window->currentPanel();

    // The order of the rows matters. Those that expect no calls come first, while the calendar is
    // still the current panel, and the Wines row must run before the tutorial row because its
    // expected call names the calendar list.
    const struct
    {
        // For the Recipes row, the button made above has tag "14" and item data 42, and these come
        // back as the two arguments of GotoFavoriteItem(14,42). The Video_7 row gets its clip
        // title from the tag in the same way.
        const char* key;
        QStringList calls;
    } cases[] = {
        {"mnuFile_open", {}}, // differs from "mnuFile_Open" only in case
        {"mnuHelpVideos_None", {}},
        {"mnuEdit_Copy", {}},
        {"mnuFavorites_Add", {}}, // exact: no selected record, and never a favourite to open
        {"mnuFavorites_Recipes_42", {QStringLiteral("GotoFavoriteItem(14,42)")}},
        {"mnuFavorites_Wines_More", {QStringLiteral("ShowFavorites(81,pnlCalendar_CalendarList)")}},
        {"mnuHelpVideos_More_2", {QStringLiteral("Refresh(pnlCommon_TutorialList)")}},
        {"mnuHelpVideos_Video_7", {QStringLiteral("Play(Knife skills,3.0,4)")}},
        {"mnuView_Calendar", {QStringLiteral("Refresh(pnlCalendar_CalendarList)")}},
    };
    for (const auto& item : cases) {
        Calls::clear();
        m_window->MenuClick(QLatin1String(item.key));
        EXPECT_CALLS(item.calls) << item.key;
        // Checked for every row, so a command that does nothing must also leave no override cursor
        // behind.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << item.key << ": pointer back";
        // A key without a command must not switch panels either; rows with calls are left out
        // because several of them name another page.
        if (item.calls.isEmpty()) {
            EXPECT_EQ(m_window->currentPanel(), shown) << item.key;
        }
    }
}

TEST_F(MenuCommandsTest, AFavouriteIsSavedAndItsSubmenuRebuiltOnlyWhenTheSaveWorked)
{
    QWidget* list = show(QStringLiteral("pnlRecipes.RecipeList"));
    ASSERT_TRUE(list);
    MenuTest::ListItem item;
    // The variant holds a bare pointer to the stack object, so the item has to outlive both clicks
    // on the favourites command.
    list->setProperty("ActiveListItem", QVariant::fromValue<QObject*>(&item));
    Calls::clear();

    // Any answer but 0 stands for a failed save here: 3 gives the log "Save" alone, 0 further down
    // gives "Save" followed by "Class", the entry that shows the submenu being rebuilt.
    item.m_saveAnswer = 3;
    m_window->MenuClick(QStringLiteral("mnuFavorites_Add"));
    EXPECT_TRUE(item.m_isFavorite) << "the mark stays on the object";
    EXPECT_CALLS(QStringList{QStringLiteral("Save")}) << "no rebuild after a failed save";

    Calls::clear();
    item.m_saveAnswer = 0;
    m_window->MenuClick(QStringLiteral("mnuFavorites_Add"));
    EXPECT_CALLS((QStringList{QStringLiteral("Save"), QStringLiteral("Class")}));
}

TEST_F(MenuCommandsTest, CaptureKeepsARecipeBeingEditedAndShowsTheCapturePageOtherwise)
{
    show(QStringLiteral("pnlRecipes.RecipeDetails"));
    Calls::clear();
    m_window->MenuClick(QStringLiteral("mnuTools_Capture"));
    EXPECT_CALLS(QStringList{QStringLiteral("ShowRecipeCapture")});
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlRecipes_RecipeDetails"));

    // One panel from the recipe group and one from outside it, which shows that the exception
    // belongs to the details page and not to recipes as a whole.
    for (const char* panel : {"pnlRecipes.RecipeList", "pnlCalendar.CalendarList"}) {
        show(QLatin1String(panel));
        Calls::clear();
        m_window->MenuClick(QStringLiteral("mnuTools_Capture"));
        EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlCommon_Intranet")) << panel;
        EXPECT_EQ(shownLink(), QStringLiteral("capture.htm")) << panel;
        // Only the last entry is compared, since showing the capture page may log calls of its own
        // first. On an empty log, value(-1) yields an empty string, so the check fails instead of
        // reading out of range.
        EXPECT_EQ(Calls::log.value(Calls::log.size() - 1), QStringLiteral("ShowRecipeCapture"));
    }
}

TEST_F(MenuCommandsTest, FindShowsTheListForcedWithTheRecordsFoundUnlessCancelled)
{
    // The complete bag the list must receive: the record numbers chosen in the find dialog plus
    // both force flags. An extra or missing entry fails the comparison too.
    const QVariantMap found{{QStringLiteral("SearchResultsIDs"), QStringLiteral("3,5,8")},
                            {QStringLiteral("Force"), true},
                            {QStringLiteral("ForceRefresh"), true}};
    m_window->MenuClick(QStringLiteral("mnuToolsFind_Recipes"));
    EXPECT_CALLS((QStringList{QStringLiteral("Dialog(FindRecipes,16)"),
                              QStringLiteral("Refresh(pnlRecipes_RecipeList)")}));
    // Bags run parallel to the log: index 0 belongs to the dialog, index 1 to the refresh of the
    // list.
    EXPECT_EQ(Calls::bags.value(1), found);

    // The list with the focus is shown again all the same.
    focus(qobject_cast<QWidget*>(m_window->ActivePanel()));
    Calls::clear();
    m_window->MenuClick(QStringLiteral("mnuToolsFind_Recipes"));
    EXPECT_EQ(Calls::log.value(1), QStringLiteral("Refresh(pnlRecipes_RecipeList)"));

    // Forms named in cancelForms answer as if the user had cancelled; the dialog is still logged,
    // but nothing may follow it.
    MenuTest::Dialog::cancelForms = QStringList{QStringLiteral("FindMealPlans")};
    Calls::clear();
    m_window->MenuClick(QStringLiteral("mnuToolsFind_MealPlans"));
    EXPECT_CALLS(QStringList{QStringLiteral("Dialog(FindMealPlans,16)")});
    // The cancelled search was for meal plans, so the recipe list from the earlier search must
    // still be on show.
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlRecipes_RecipeList"));
}

TEST_F(MenuCommandsTest, EmailingRecipesPassesTheChosenRecipesToTheMailDialog)
{
    m_window->MenuClick(QStringLiteral("mnuTools_Email"));
    EXPECT_CALLS((QStringList{QStringLiteral("Dialog(FindRecipes,16)"),
                              QStringLiteral("Dialog(EmailRecipe,empty)")}));
    // The word "empty" in the log entry does not describe this bag: the mail dialog does get the
    // recipe numbers and its parent window.
    const QVariantMap mail = Calls::bags.value(1);
    EXPECT_EQ(mail.value(QStringLiteral("Recipes")), QStringLiteral("3,5,8"));
    EXPECT_EQ(mail.value(QStringLiteral("Parent")).value<QObject*>(), m_window.data());

    // Cancelling the choice of recipes must end the command before the mail dialog opens.
    MenuTest::Dialog::cancelForms = QStringList{QStringLiteral("FindRecipes")};
    Calls::clear();
    m_window->MenuClick(QStringLiteral("mnuTools_Email"));
    EXPECT_CALLS(QStringList{QStringLiteral("Dialog(FindRecipes,16)")});
}

TEST_F(MenuCommandsTest, HelpTopicsOpenWithTheirPages)
{
    // Each row ties a command to the help call that must be logged first and to the page that must
    // then be shown in the window.
    const struct
    {
        const char* key;
        const char* help;
        const char* link;
    } cases[] = {
        {"mnuTools_Options", "ShowHelp(PT20US.CHM,1214,)", "options_home_pt.htm"},
        {"mnuTools_Wizards", "ShowHelp(PT20US.CHM,1009,)", "wizards_home_pt.htm"},
        {"mnuTools_Learning", "ShowHelp(Module_Learn_US.CHM,6000,)", "learning_home.htm"},
    };
    for (const auto& item : cases) {
        Calls::clear();
        m_window->MenuClick(QLatin1String(item.key));
        EXPECT_EQ(Calls::log.value(0), QLatin1String(item.help)) << item.key;
        EXPECT_EQ(shownLink(), QLatin1String(item.link)) << item.key;
        // Looks for the page in the program folder as well, because a link can be passed on
        // correctly and still name a page that does not exist.
        EXPECT_TRUE(QFile::exists(programFolder() + QStringLiteral("/Media/UI/EN_US/") +
                                  QLatin1String(item.link)))
            << item.link << " ships";
    }
}

TEST_F(MenuCommandsTest, ViewTogglesLastUntilTheProgramOptionsAreApplied)
{
    QWidget* calendar = show(QStringLiteral("pnlCalendar.CalendarList"));
    focus(calendar);
    m_window->MenuClick(QStringLiteral("mnuView_Toolbar"));
    m_window->MenuClick(QStringLiteral("mnuView_Navbar"));
    EXPECT_TRUE(m_window->navigationBar()->isHidden());
    EXPECT_TRUE(m_window->toolbar()->isHidden());
    // Both bars are hidden while the stored options still say they are shown: the toggles change
    // the window and leave the settings alone.
    EXPECT_TRUE(options()->ShowToolbar());
    EXPECT_TRUE(options()->ShowNavigationbar());

    MenuTest::Dialog::cancelForms = QStringList{QStringLiteral("OptionsProgram")};
    Calls::clear();
    m_window->MenuClick(QStringLiteral("popCustomize_Program"));
    EXPECT_CALLS(QStringList{QStringLiteral("Dialog(OptionsProgram,empty)")});
    EXPECT_TRUE(m_window->navigationBar()->isHidden()) << "cancelled: nothing redrawn";

    // With the dialog accepted, the stored options are applied again. Both are still true, so the
    // two bars hidden above come back and the focused panel is redrawn.
    MenuTest::Dialog::cancelForms.clear();
    Calls::clear();
    m_window->MenuClick(QStringLiteral("popCustomize_Program"));
    // Searches the whole log, since the dialog's own entry, and possibly others, stand beside the
    // redraw.
    EXPECT_TRUE(Calls::log.contains(QStringLiteral("Redraw(pnlCalendar_CalendarList)")));
    EXPECT_FALSE(m_window->navigationBar()->isHidden());
    EXPECT_FALSE(m_window->toolbar()->isHidden());
}

// The template, backup and wine settings open without parameters; database maintenance shows the
// focused panel afresh only when it rebuilt the database.
TEST_F(MenuCommandsTest, TheCustomiseEntriesOpenTheCommonSettings)
{
    QWidget* calendar = show(QStringLiteral("pnlCalendar.CalendarList"));
    // The focus decides which panel is refreshed after database maintenance, so the last check
    // depends on this line.
    focus(calendar);
    // "Templates" gives the key popCustomize_Templates and must open the form OptionsTemplates;
    // the other two follow the same pattern.
    for (const char* form : {"Templates", "Backup", "Wines"}) {
        Calls::clear();
        m_window->MenuClick(QStringLiteral("popCustomize_") + QLatin1String(form));
        EXPECT_CALLS(QStringList{QStringLiteral("Dialog(Options%1,empty)").arg(form)});
    }

    // A cancelled dialog stands for maintenance that did not rebuild the database, so no refresh
    // may follow.
    MenuTest::Dialog::cancelForms = QStringList{QStringLiteral("OptionsDatabase")};
    Calls::clear();
    m_window->MenuClick(QStringLiteral("popCustomize_Database"));
    EXPECT_CALLS(QStringList{QStringLiteral("Dialog(OptionsDatabase,empty)")});

    MenuTest::Dialog::cancelForms.clear();
    Calls::clear();
    m_window->MenuClick(QStringLiteral("popCustomize_Database"));
    EXPECT_CALLS((QStringList{QStringLiteral("Dialog(OptionsDatabase,empty)"),
                              QStringLiteral("Refresh(pnlCalendar_CalendarList)")}));
}

// A settings dialog opens without parameters; one that fails says so and leaves a trace.
TEST_F(MenuCommandsTest, ADialogTheUserAskedForThatFailsIsSaidAndTraced)
{
    Calls::clear();
    m_window->MenuClick(QStringLiteral("popCustomize_Program"));
    EXPECT_CALLS(QStringList{QStringLiteral("Dialog(OptionsProgram,empty)")});
    EXPECT_EQ(shownMessages(), "");

    MenuTest::Dialog::failing = true;
    // Has to exist before the failing click, because it gathers the failures traced during its
    // lifetime.
    const TestSupport::ExpectedCallFailures expected;
    m_window->MenuClick(QStringLiteral("popCustomize_Program"));
    // Switched off before the ASSERT, which leaves the function when it fails and would otherwise
    // carry the failing dialogs into later tests.
    MenuTest::Dialog::failing = false;
    ASSERT_EQ(expected.failures().size(), 1);
    EXPECT_EQ(expected.failures().first().member, QStringLiteral("Show"));
    EXPECT_EQ(expected.failures().first().number, 5);
    EXPECT_EQ(shownMessages(), text(46621).toStdString());
}

TEST_F(MenuCommandsTest, TheUnitAndBrowserSettingsOpenFromTheCustomizeMenu)
{
    for (const char* form : {"Units", "Browser"}) {
        Calls::clear();
        m_window->MenuClick(QStringLiteral("popCustomize_") + QLatin1String(form));
        // An ASSERT, since first() below must not be called on an empty list.
        ASSERT_EQ(Calls::log.size(), 1) << form;
        // Compares only up to the comma, so the form is fixed by this test but the parameter it is
        // opened with is not.
        EXPECT_TRUE(Calls::log.first().startsWith(QStringLiteral("Dialog(Options") +
                                                  QLatin1String(form) + ","))
            << Calls::log.first().toStdString();
    }
}

// Refresh goes only to the panel with the focus; Quick Find also to the panel shown while the
// focus is on none of the window's text boxes (after a click on the toolbar).
TEST_F(MenuCommandsTest, RefreshAndQuickFindGoToThePanelWithTheFocus)
{
    QWidget* details = show(QStringLiteral("pnlMealPlans.MealPlanDetails"));
    Calls::clear();
    // Leaves the panel visible but without the focus. No widget may have the focus at all, hence
    // the null check.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus(); // as after a click on the toolbar
    m_window->MenuClick(QStringLiteral("mnuView_Refresh"));
    EXPECT_TRUE(Calls::log.isEmpty()) << "the focus is not in the panel";
    m_window->MenuClick(QStringLiteral("mnuToolsFind_Quickfind"));
    EXPECT_CALLS(QStringList{QStringLiteral("ShowQuickFind")});
    Calls::clear();

    focus(details);
    m_window->MenuClick(QStringLiteral("mnuView_Refresh"));
    m_window->MenuClick(QStringLiteral("mnuToolsFind_Quickfind"));
    EXPECT_CALLS((QStringList{QStringLiteral("Refresh(pnlMealPlans_MealPlanDetails)"),
                              QStringLiteral("ShowQuickFind")}));
    // Bag 0 belongs to the refresh, the first call since the log was cleared. A refresh from the
    // menu must carry ForceRefresh and nothing else.
    EXPECT_EQ(Calls::bags.value(0), (QVariantMap{{QStringLiteral("ForceRefresh"), true}}));
}

// ---- Help menu, clips and reminders --------------------------------------------------------

TEST_F(MenuCommandsTest, HelpPagesOpenOnlyAsWebPagesAndThePrivacyPageFromTheLanguageFolder)
{
    UrlRecorder recorder;
    // Catches file and mail addresses as well as web ones, so that a page opened by mistake lands
    // in the recorder and does not start a program on the machine running the tests.
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
    kvcmnfnc::HelpRequest asked;
    // The handler writes to a local variable by reference, so the previous one has to be put back
    // before this function ends.
    const auto previous =
        kvcmnfnc::HelpViewer::setHandler([&asked](const kvcmnfnc::HelpRequest& request) {
            asked = request;
            return true;
        });

    m_window->MenuClick(QStringLiteral("mnuHelp_Contents"));
    EXPECT_TRUE(asked.file.endsWith(QStringLiteral("/PT20US.CHM"))) << asked.file.toStdString();
    EXPECT_EQ(asked.command, 15);
    EXPECT_EQ(asked.data, 1);

    m_window->MenuClick(QStringLiteral("mnuHelp_Support"));
    m_window->MenuClick(QStringLiteral("mnuHelp_Web"));
    m_window->MenuClick(QStringLiteral("mnuHelp_Privacy"));
    // An ASSERT because at(0) to at(2) below need three entries; they follow the order of the
    // clicks: support, web, privacy.
    ASSERT_EQ(recorder.opened.size(), 3);
    EXPECT_EQ(recorder.opened.at(0), QUrl(options()->SupportURL()));
    EXPECT_EQ(recorder.opened.at(1), QUrl(options()->DefaultURL()));
    // The language folder is appended without a separator, so the UI path has to bring its own
    // trailing slash.
    EXPECT_EQ(recorder.opened.at(2),
              QUrl::fromLocalFile(options()->Path(TW3Lib::twPathUI) +
                                  QStringLiteral("EN_US/privacypolicy.htm")));
    EXPECT_FALSE(recorder.opened.at(2).toLocalFile().contains(QLatin1Char('\\')));

    // An address setting that names anything but a web page opens nothing.
    const QString key = basMain::Globals().AppKey + QStringLiteral("\\Update");
    // The value is written while the window is already open and nothing is reloaded, so the
    // command has to read the address at the time of the click.
    for (const char* address : {"file:///etc/passwd", "mailto:a@b.example", "/usr/bin/xterm"}) {
        Platform::Registry::write(Platform::Registry::LocalMachine, key,
                                  QStringLiteral("DefaultURL"), QLatin1String(address));
        // Cleared for each address, so that a page opened for one does not count against the next.
        recorder.opened.clear();
        m_window->MenuClick(QStringLiteral("mnuHelp_Web"));
        EXPECT_TRUE(recorder.opened.isEmpty()) << address;
    }

    kvcmnfnc::HelpViewer::setHandler(previous);
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

TEST_F(MenuCommandsTest, TheGuideStartsWithItsDataFileAndIsReportedMissingOtherwise)
{
    TestSupport::TempFolder demo;
    options()->setPath(TW3Lib::twPathDemo, demo.path());
    // At first only the data file exists, and it is empty. Without the program beside it, the
    // click must lead to the "not found" page.
    QFile data(demo.file(QStringLiteral("tw3gsg.dbd")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.close();
    m_window->MenuClick(QStringLiteral("mnuHelp_Guide"));
    EXPECT_EQ(m_window->currentPanel(), QStringLiteral("pnlCommon_Intranet"));
    EXPECT_EQ(shownLink(), QStringLiteral("_itemnotfound.htm"));

    // The program gets the data file's name as its argument, in its own folder.
    QFile program(demo.file(QStringLiteral("demo32")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // A small script stands in for the guide. It writes its first argument to a relative path, so
    // started.txt turns up in the demo folder only if the program was started with that folder as
    // its working directory.
    program.write("#!/bin/sh\necho \"$1\" > started.txt\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_window->MenuClick(QStringLiteral("mnuHelp_Guide"));
    QFile started(demo.file(QStringLiteral("started.txt")));
    // Waits for content and not just for the file, because the shell creates started.txt before
    // echo writes to it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return started.size() > 0; }, 5000));
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll().trimmed(), QByteArray("tw3gsg.dbd"));
}

TEST_F(MenuCommandsTest, TheCalculatorIsTheFirstInstalledAndUpdatesOpenTheUpdatePage)
{
    // Only these programs are on the search path: the second of the list is found first.
    TestSupport::TempFolder bin;
    for (const char* name : {"kcalc", "xcalc"}) {
        QFile program(bin.file(QLatin1String(name)));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        // The output path is absolute, so the trace is found whatever working directory the
        // calculator gets. The script needs nothing from PATH: the shell is named in full and echo
        // is built into it.
        program.write("#!/bin/sh\necho started > '" + QFile::encodeName(bin.path()) + '/' + name +
                      ".txt'\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // PATH belongs to the whole process, so it is narrowed for this one click and restored
    // straight after it.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    m_window->MenuClick(QStringLiteral("mnuTools_Calculator"));
    qputenv("PATH", path);
    QFile started(bin.file(QStringLiteral("kcalc.txt")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return started.exists(); }, 5000));
    EXPECT_TRUE(started.exists());
    // Looked at only once kcalc has left its trace, so the launch has already happened when the
    // absence of xcalc's file is checked.
    EXPECT_FALSE(QFile::exists(bin.file(QStringLiteral("xcalc.txt"))));

    QList<QUrl> opened;
    const auto previous = UpdateUtility::setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    m_window->MenuClick(QStringLiteral("mnuHelp_Updates"));
    // Put back before the ASSERT, whose early return would otherwise leave an opener holding a
    // reference to a list that no longer exists.
    UpdateUtility::setUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1) << "no update utility here: its page opens";
    EXPECT_EQ(opened.first(), QUrl(options()->UpdateURL()));
}

TEST_F(MenuCommandsTest, TheClipPlayerIsReusedUntilItQuits)
{
    addButton(QStringLiteral("mnuHelpVideos_Video_1"), QStringLiteral("Knives"));
    addButton(QStringLiteral("mnuHelpVideos_Video_2"), QStringLiteral("Pastry"));
    m_window->MenuClick(QStringLiteral("mnuHelpVideos_Video_1"));
    // A QPointer turns null when its object is deleted, which lets the test watch the player go
    // without touching freed memory.
    QPointer<QObject> first = m_window->clipPlayer();
    ASSERT_TRUE(first);
    m_window->MenuClick(QStringLiteral("mnuHelpVideos_Video_2"));
    EXPECT_EQ(m_window->clipPlayer(), first.data());
    EXPECT_EQ(MenuTest::ClipPlayer::created, 1);
    EXPECT_CALLS(
        (QStringList{QStringLiteral("Play(Knives,3.0,4)"), QStringLiteral("Play(Pastry,3.0,4)")}));

    // Emitted by the test in place of a player that closes itself; the window must drop its
    // pointer within this call.
    Q_EMIT static_cast<MenuTest::ClipPlayer*>(first.data())->Quit();
    EXPECT_EQ(m_window->clipPlayer(), nullptr);
    // The player is deleted later and not inside its own signal. No event loop runs here, so the
    // pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the player that quit is let go";
    m_window->MenuClick(QStringLiteral("mnuHelpVideos_Video_1"));
    // The count rises from 1 to 2: a clip asked for after the quit gets a new player.
    EXPECT_EQ(MenuTest::ClipPlayer::created, 2);
    EXPECT_TRUE(m_window->clipPlayer());
}

TEST_F(MenuCommandsTest, ARemindersDialogDropsNewRemindersAndAlwaysClearsItsMark)
{
    auto* app = basMain::Globals().Application.data();
    QObject due;
    bool busyDuring = false;
    // Runs while the reminder dialog is open, which makes it possible to look at the mark and to
    // send a second reminder from inside the first.
    MenuTest::Dialog::during = [&] {
        busyDuring = m_window->isShowingReminder();
        Q_EMIT app->Reminder(&due); // the timer fires again while the dialog is open
    };
    Q_EMIT app->Reminder(&due);
    EXPECT_TRUE(busyDuring);
    // One entry for two reminders: the nested one was dropped. If it were shown, its dialog would
    // run the hook again and send yet another reminder.
    EXPECT_CALLS(QStringList{QStringLiteral("Dialog(ViewReminder,empty)")});
    EXPECT_EQ(Calls::bags.value(0).value(QStringLiteral("Reminders")).value<QObject*>(), &due);
    EXPECT_FALSE(m_window->isShowingReminder());

    MenuTest::Dialog::during = nullptr;
    MenuTest::Dialog::failing = true;
    Calls::clear();
    {
        // The inner block ends the collecting of failures before the last reminder, which is
        // expected to work.
        const TestSupport::ExpectedCallFailures expected;
        Q_EMIT app->Reminder(&due);
        EXPECT_EQ(expected.failures().size(), 1) << "traced";
    }
    // The mark must be cleared even when the dialog fails; left set, it would cause every later
    // reminder to be dropped.
    EXPECT_FALSE(m_window->isShowingReminder());
    EXPECT_EQ(shownMessages(), "") << "the user asked for nothing";
    MenuTest::Dialog::failing = false;
    Q_EMIT app->Reminder(&due);
    // The failing attempt is logged as well, so the two entries are that one and the reminder sent
    // after it.
    EXPECT_EQ(Calls::log.size(), 2) << "shown again after the failing dialog";
}

#include "MenuCommandsTest.moc"
