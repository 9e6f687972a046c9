#include "HelpView.h"
#include "Parameters.h"

#include <Component.h>
#include <ComponentStandIn.h>
#include <TestSupport.h>

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A side pane that records what the help pane asks of it.
class RecordingPane : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString AppKey READ appKey WRITE setAppKey)
    Q_PROPERTY(QObject* Callback READ callback WRITE setCallback)
    Q_PROPERTY(QObject* Server MEMBER server)
    Q_PROPERTY(QString LanguageFile MEMBER languageFile)
    Q_PROPERTY(QString ResourceFile MEMBER resourceFile)

public:
    QString appKey() const { return m_appKey; }
    // Counts the assignments as well as keeping the key, so that a test can tell a key never
    // handed over from one that was set to an empty string.
    void setAppKey(const QString& key)
    {
        m_appKey = key;
        ++appKeys;
    }
    QObject* callback() const { return m_callback; }
    void setCallback(QObject* callback) { m_callback = callback; }
    Q_INVOKABLE void CreatePanel() { ++creations; }
    // Records the call before it throws, so a failing item such as 14 with -1 still appears in
    // gotoCalls as "14:-1".
    Q_INVOKABLE void GotoItem(int itemType, qint32 itemId)
    {
        gotoCalls.append(QStringLiteral("%1:%2").arg(itemType).arg(itemId));
        if (itemId < 0)
            throw std::runtime_error("no such item");
    }
    Q_INVOKABLE void Refresh(int argument = -1)
    {
        ++refreshes;
        lastArgument = argument;
    }

    QObject* server = nullptr;
    QString languageFile;
    QString resourceFile;
    // Static, because the temporary pane used for going to a favourite is already gone when the
    // test looks at the calls.
    static inline QStringList gotoCalls;
    int appKeys = 0;
    int creations = 0;
    int refreshes = 0;
    int lastArgument = -1;

Q_SIGNALS:
    void Task(const QString& TaskName, ::Parameters* Parameters);
    void Form(const QString& FormName, ::Parameters* Parameters, bool* Cancel,
              QVariant* RecordMode);
    void Help(const QString& HelpFile, qint32 ContextID);

private:
    QString m_appKey;
    QObject* m_callback = nullptr;
};

// While it lives, the favourites and to-do panes are recording stand-ins.
struct RecordingPanes
{
    static QObject* make() { return new RecordingPane(); }
    TestSupport::ComponentStandIn favorites{QStringLiteral("pnlCommon.Favorites"), make};
    TestSupport::ComponentStandIn toDo{QStringLiteral("pnlCommon.ToDo"), make};
};

// Returns null as long as the view has no such pane, which the tests use to show that a pane has
// not been created or has been removed again.
RecordingPane* paneNamed(HelpView& view, const char* name)
{
    return view.findChild<RecordingPane*>(QString::fromLatin1(name));
}

class HelpViewTopics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A topic's page is found by help file and context ID: PT20US with 12 is PT20US/12.htm in
        // the help folder. The tests pass the file name both with and without .CHM and expect the
        // same folder.
        QDir().mkpath(folder.file("PT20US"));
        QFile page(folder.file("PT20US/12.htm"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        // The part of a div's id before the underscore decides who sees the block: pnl names stand
        // for the asking library, edn names for the edition. An id without an underscore, or no
        // id, leaves the block visible to everyone. The nested div makes sure that a block ends at
        // its own closing tag and not at the first one.
        page.write(R"(<html><body><p>Everyone</p>
<div id="pnlRecipes_1">Recipe help<div>nested</div></div>
<div id="pnlRecipes_2">More recipe help</div>
<div id="pnlMealPlans_1">Meal plan help</div>
<div id="ednT_1">This edition</div><div id="ednX_1">Other edition</div>
<div id="pnlNotes">No mark</div><div>No id</div></body></html>)");
        page.close();
        view.setHelpFolder(folder.path());
        view.resize(300, 400);
    }

    QString shownText() const { return view.viewer()->toPlainText(); }

    TestSupport::TempFolder folder;
    const RecordingPanes standIns;
    HelpView view;
};

} // namespace

TEST_F(HelpViewTopics, showsOnlyTheAskingLibraryAndEditionBlocks)
{
    view.ShowHelp(QStringLiteral("PT20US"), 12, QStringLiteral("pnlRecipes"));

    // One entry per prefix, in page order, with 1 for shown and 0 for hidden. The two pnlRecipes
    // blocks share a single switch.
    const QVector<QPair<QString, int>> expected{{QStringLiteral("pnlRecipes"), 1},
                                                {QStringLiteral("pnlMealPlans"), 0},
                                                {QStringLiteral("ednT"), 1},
                                                {QStringLiteral("ednX"), 0}};
    EXPECT_EQ(view.topicSwitches(), expected);
    EXPECT_EQ(view.HelpID(), 12);
    for (const char* shown : {"Everyone", "Recipe help", "nested", "More recipe help",
                              "This edition", "No mark", "No id"})
        EXPECT_TRUE(shownText().contains(QLatin1String(shown))) << shown;
    for (const char* hidden : {"Meal plan help", "Other edition"})
        EXPECT_FALSE(shownText().contains(QLatin1String(hidden))) << hidden;
}

TEST_F(HelpViewTopics, comparesTheInformationTypeWithCase)
{
    view.ShowHelp(QStringLiteral("PT20US"), 12, QStringLiteral("pnlrecipes"));
    // The requested pnlrecipes differs from the page's pnlRecipes by one capital, which is enough
    // to leave that switch at 0.
    EXPECT_EQ(view.topicSwitches().value(0), qMakePair(QStringLiteral("pnlRecipes"), 0));
    EXPECT_FALSE(shownText().contains(QLatin1String("Recipe help")));
}

TEST_F(HelpViewTopics, helpWithoutFileKeepsTheTopicAndShowsTheViewer)
{
    view.ShowHelp(QStringLiteral("PT20US"), 12, QString());
    view.ShowTodoPanel();
    // The spy starts after the to-do pane has been shown, so the single signal counted below
    // belongs to the return to help.
    QSignalSpy panes(&view, &HelpView::Pane);

    view.ShowHelp(QString(), 0, QStringLiteral("pnlCommon"));

    EXPECT_EQ(view.HelpID(), 12);
    EXPECT_TRUE(shownText().contains(QLatin1String("Everyone")));
    ASSERT_EQ(panes.count(), 1);
    EXPECT_EQ(panes.at(0).at(0).toInt(), HelpView::twPaneHelp);
    // isVisibleTo is asked instead of isVisible, because the view itself is never shown here and
    // isVisible would be false for each child.
    EXPECT_FALSE(paneNamed(view, "pnlTodoPanel")->isVisibleTo(&view));
    EXPECT_TRUE(view.viewer()->isVisibleTo(&view));
}

TEST_F(HelpViewTopics, aMissingTopicLeavesTheShownPage)
{
    view.ShowHelp(QStringLiteral("PT20US"), 12, QString());
    view.ShowHelp(QStringLiteral("PT20US"), 99, QString());
    // The ID follows the request even though no page 99 exists; the text on show is still that of
    // topic 12.
    EXPECT_EQ(view.HelpID(), 99);
    EXPECT_TRUE(shownText().contains(QLatin1String("Everyone")));
}

TEST_F(HelpViewTopics, linksAndTheBackAndNextButtonsMoveThroughTopics)
{
    QFile other(folder.file("PT20US/13.htm"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(R"(<html><body>Second topic <a href="12.htm">first</a></body></html>)");
    other.close();
    view.ShowHelp(QStringLiteral("PT20US.CHM"), 13, QString());
    // The link is relative, so it has to be resolved against the folder of topic 13, the page it
    // stands on. It also adds topic 12 to the history that the buttons walk through.
    Q_EMIT view.viewer()->anchorClicked(QUrl(QStringLiteral("12.htm")));
    EXPECT_TRUE(shownText().contains(QLatin1String("Everyone")));

    QTest::mouseClick(view.findChild<QToolButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
    EXPECT_TRUE(shownText().contains(QLatin1String("Second topic")));
    // The history is 13, 12. The first Back reached 13, the oldest entry, so a second one has to
    // stay there, and Next then leads to 12.
    QTest::mouseClick(view.findChild<QToolButton*>(QStringLiteral("cmdBack")), Qt::LeftButton);
    EXPECT_TRUE(shownText().contains(QLatin1String("Second topic")));
    QTest::mouseClick(view.findChild<QToolButton*>(QStringLiteral("cmdNext")), Qt::LeftButton);
    EXPECT_TRUE(shownText().contains(QLatin1String("Everyone")));
}

TEST(HelpViewPanes, createsASidePaneOnceAndRefreshesItOnEveryShow)
{
    const RecordingPanes standIns;
    HelpView view;
    view.setAppKey(QStringLiteral("Software\\Test"));
    QSignalSpy panes(&view, &HelpView::Pane);
    QObject callback;

    EXPECT_EQ(view.Favorites(), nullptr);
    view.ShowFavorites(81, &callback);
    view.ShowFavorites(14, nullptr);

    RecordingPane* favorites = paneNamed(view, "pnlFavorites");
    ASSERT_NE(favorites, nullptr);
    EXPECT_EQ(view.Favorites(), favorites);
    EXPECT_EQ(favorites->creations, 1);
    // The view has an application key, yet the favourites pane is not given it; the to-do pane
    // further down is.
    EXPECT_EQ(favorites->appKeys, 0);
    EXPECT_EQ(favorites->refreshes, 2);
    EXPECT_EQ(favorites->lastArgument, 14);
    // The second call passed no callback, and that null replaces the first one instead of being
    // ignored.
    EXPECT_EQ(favorites->callback(), nullptr);
    // A signal is raised for each show, even though the favourites pane was already in front the
    // second time.
    EXPECT_EQ(panes.count(), 2);

    view.ShowTodoPanel();
    RecordingPane* toDo = paneNamed(view, "pnlTodoPanel");
    ASSERT_NE(toDo, nullptr);
    EXPECT_EQ(toDo->appKey(), QStringLiteral("Software\\Test"));
    EXPECT_FALSE(favorites->isVisibleTo(&view));
    EXPECT_EQ(view.pane(), HelpView::twPaneToDo);
    EXPECT_EQ(view.property("ActivePane").toInt(), HelpView::twPaneToDo);
}

TEST(HelpViewPanes, goingToAFavouriteLeavesNoPaneBehind)
{
    const RecordingPanes standIns;
    HelpView view;
    QSignalSpy panes(&view, &HelpView::Pane);
    RecordingPane::gotoCalls.clear();
    view.GotoFavoriteItem(14, 7);
    // The pane throws for this negative ID. The view has to absorb the exception and still remove
    // its temporary pane, as the checks below expect after both calls.
    view.GotoFavoriteItem(14, -1);
    EXPECT_EQ(RecordingPane::gotoCalls,
              (QStringList{QStringLiteral("14:7"), QStringLiteral("14:-1")}));
    EXPECT_EQ(paneNamed(view, "pnlFavoritesTemp"), nullptr);
    EXPECT_EQ(view.Favorites(), nullptr);
    // The detour through the temporary pane must not look like a change of pane to the main
    // window.
    EXPECT_EQ(panes.count(), 0);
}

TEST_F(HelpViewTopics, theMainWindowsLateBoundCallOpensATopic)
{
    // The main window passes its empty information type as a number.
    Platform::Component::call(&view, QStringLiteral("ShowHelp"),
                              {QStringLiteral("PT20US.CHM"), 12, 0});
    EXPECT_EQ(view.HelpID(), 12);
    EXPECT_TRUE(shownText().contains(QLatin1String("Everyone")));
}

TEST(HelpViewPanes, aPaneThatCannotBeCreatedChangesNothing)
{
    // The factory returns null, as if the component could not be made; the view has to stay on the
    // help pane and raise nothing.
    const TestSupport::ComponentStandIn missing(QStringLiteral("pnlCommon.CookingPlanner"),
                                                [] { return static_cast<QObject*>(nullptr); });
    HelpView view;
    QSignalSpy panes(&view, &HelpView::Pane);
    view.ShowCookingPlanner(nullptr);
    EXPECT_EQ(panes.count(), 0);
    EXPECT_EQ(view.pane(), HelpView::twPaneHelp);
}

TEST(HelpViewMenu, titleMenuCommandsAndForwardedKeys)
{
    const RecordingPanes standIns;
    HelpView view;
    QStringList tasks;
    QString link;
    QObject::connect(&view, &HelpView::Task, [&](const QString& name, Parameters* parameters) {
        tasks.append(name);
        link = parameters ? parameters->valueOr(QStringLiteral("Link")).toString() : QString();
    });
    // A plain object is enough as a button, because the view reads the dynamic property Key. The
    // third key in the loop below has a small t in title and must not be taken for the real
    // prefix.
    QObject button;

    // Keys of panes that do not exist yet, and unknown title keys, do nothing.
    for (const char* key :
         {"popFavorites_Open", "popHelpViewTitle_Unknown", "popHelpViewtitle_Wines"}) {
        button.setProperty("Key", QString::fromLatin1(key));
        view.ButtonClick(&button);
    }
    EXPECT_EQ(paneNamed(view, "pnlFavorites"), nullptr);

    button.setProperty("Key", QStringLiteral("popHelpViewTitle_Wines"));
    view.ButtonClick(&button);
    ASSERT_NE(paneNamed(view, "pnlFavorites"), nullptr);
    // The wines command opens the favourites pane and passes it 81 as the argument of Refresh.
    EXPECT_EQ(paneNamed(view, "pnlFavorites")->lastArgument, 81);

    // Without the getting-started demo the intranet's not-found page is asked for.
    button.setProperty("Key", QStringLiteral("popHelpViewTitle_Started"));
    view.ButtonClick(&button);
    // A single entry also shows that opening the wines favourites before raised no task.
    EXPECT_EQ(tasks, QStringList{QStringLiteral("TaskIntranet")});
    EXPECT_EQ(link, QStringLiteral("_itemnotfound.htm"));
}

TEST(HelpViewPanes, forwardsAPanesEventsAsItsOwn)
{
    const RecordingPanes standIns;
    HelpView view;
    view.ShowTodoPanel();
    RecordingPane* pane = paneNamed(view, "pnlTodoPanel");
    QSignalSpy tasks(&view, &HelpView::Task);
    QSignalSpy helps(&view, &HelpView::Help);
    // Answers in place of the main window by writing through the Cancel pointer. The connection is
    // direct, so the pane's variable has its value before the emit returns.
    QObject::connect(&view, &HelpView::Form,
                     [](const QString&, Parameters*, bool* Cancel, QVariant*) { *Cancel = true; });

    Q_EMIT pane->Task(QStringLiteral("TaskRecipes"), nullptr);
    bool cancel = false;
    QVariant recordMode = 2;
    Q_EMIT pane->Form(QStringLiteral("FormRecipe"), nullptr, &cancel, &recordMode);
    Q_EMIT pane->Help(QStringLiteral("PT20US.CHM"), 1100);

    ASSERT_EQ(tasks.count(), 1);
    EXPECT_EQ(tasks.at(0).at(0).toString(), QStringLiteral("TaskRecipes"));
    EXPECT_TRUE(cancel) << "the main window's Cancel goes back to the pane";
    ASSERT_EQ(helps.count(), 1);
    EXPECT_EQ(helps.at(0).at(1).toInt(), 1100);
    // The pane's Help signal carries two values and the view's carries four: the view adds a null
    // object and pnlCommon as the information type.
    EXPECT_EQ(helps.at(0).at(2).value<QObject*>(), nullptr);
    EXPECT_EQ(helps.at(0).at(3).toString(), QStringLiteral("pnlCommon"));
}

#include "HelpViewTest.moc"
