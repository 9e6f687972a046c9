#include "Intranet.h"
#include "Parameters.h"

#include <Component.h>
#include <TestSupport.h>

#include <QFile>
#include <QSignalSpy>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// The main window as the panel reaches it: its menu commands and its redraw.
class HostWindow : public QWidget
{
    Q_OBJECT

public:
    // Q_INVOKABLE puts the method in the meta-object, so it can be called by name on a plain
    // QWidget. The name and the parameter type are therefore part of the contract.
    Q_INVOKABLE void MenuClick(const QString& key) { menuKeys.append(key); }
    Q_INVOKABLE void Redraw() { ++redraws; }

    QStringList menuKeys;
    int redraws = 0;
};

// An optional wizard that is installed here: records how it was started.
class LibraryWizard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* Application MEMBER application)
    Q_PROPERTY(QObject* Language MEMBER language)

public:
    Q_INVOKABLE void LoadMe() { ++loads; }

    QObject* application = nullptr;
    QObject* language = nullptr;
    // Static because the test never holds the wizard object that a link creates. It adds up over
    // all instances, so a test sets it to 0 before counting.
    static inline int loads = 0;
};

// Registers the class under the name the wizards/library link has to lead to; without it that link
// would end on the item-not-found page.
PANTRIO_COMPONENT("kvtwwlib.Wizard", LibraryWizard);

// The members are destroyed in reverse order, so the panel goes before the folder its pages are
// in.
class IntranetPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(folder.file("EN_US"));
        writePage("taskbased_home_pt.htm", "Home", "Welcome home");
        writePage("recipes_pt.htm", "Recipes", "All about recipes");
        writePage("_filenotfound.htm", "Page not found", "No such page");
        writePage("_itemnotfound.htm", "Not installed", "No such item");
        panel.setInterfaceFolder(folder.path());
        panel.resize(500, 400);
        // The entries are copied while the signal is being delivered, since the bag may be changed
        // or cleared afterwards. Only the pointer is kept in `taskBag`, for comparing identity.
        QObject::connect(&panel, &Intranet::Task, [this](const QString& name, Parameters* bag) {
            taskNames.append(name);
            taskBag = bag;
            taskEntries.clear();
            // A task without values comes with a null bag and leaves `taskEntries` empty. Item()
            // counts from 1, so the loop runs up to and including Count().
            if (bag)
                for (int i = 1; i <= bag->Count(); ++i)
                    taskEntries.append(bag->Item(i).Name() + "=" + bag->Item(i).Value().toString());
        });
    }

    void writePage(const char* name, const char* title, const char* body)
    {
        QFile page(folder.file(QStringLiteral("EN_US/") + QLatin1String(name)));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        // The title goes into the head and the body into the text, so a test can tell title() and
        // shownText() apart.
        page.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
                       .arg(QLatin1String(title), QLatin1String(body))
                       .toUtf8());
    }

    void show(const QString& link)
    {
        // Emptying the bag first makes Link its only entry, and drops any Previous or Maximize
        // left by an earlier refresh.
        bag.Clear();
        bag.Add(QStringLiteral("Link"), link);
        panel.Refresh(&bag);
    }

    QString shownText() const { return panel.browser()->toPlainText(); }

    TestSupport::TempFolder folder;
    Intranet panel;
    Parameters bag;
    QStringList taskNames;
    Parameters* taskBag = nullptr;
    QStringList taskEntries;
};

} // namespace

TEST_F(IntranetPages, showsTheNamedPageWithItsTitle)
{
    // The spy is attached before the first page so that it would also catch a signal raised by the
    // home page. The home page raises none, while the recipes page raises one Tool with "none".
    QSignalSpy tools(&panel, &Intranet::Tool);
    show(QStringLiteral("taskbased_home_pt.htm"));
    EXPECT_TRUE(shownText().contains(QLatin1String("Welcome home")));
    EXPECT_EQ(panel.title(), QStringLiteral("Home"));
    EXPECT_EQ(tools.count(), 0);

    show(QStringLiteral("recipes_pt.htm"));
    EXPECT_TRUE(shownText().contains(QLatin1String("All about recipes")));
    ASSERT_EQ(tools.count(), 1);
    EXPECT_EQ(tools.at(0).at(0).toString(), QStringLiteral("none"));
}

TEST_F(IntranetPages, aForcedRefreshOnlyReloads)
{
    bag.Add(QStringLiteral("Link"), QStringLiteral("recipes_pt.htm"));
    bag.Add(QStringLiteral("Maximize"), true);
    bag.Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_Details"));
    panel.Refresh(&bag);
    QSignalSpy tools(&panel, &Intranet::Tool);
    // Holds nothing but ForceRefresh. Were it taken as a normal bag, the page, the maximized state
    // and the previous panel would be lost, which the checks below would show.
    Parameters refresh;
    refresh.Add(QStringLiteral("ForceRefresh"), true);
    panel.Refresh(&refresh);
    EXPECT_EQ(tools.count(), 0);
    EXPECT_TRUE(panel.maximized());
    EXPECT_EQ(panel.previousPanel(), QStringLiteral("pnlRecipes_Details"));
    EXPECT_TRUE(shownText().contains(QLatin1String("All about recipes")));
    // The kept bag is still the page's own: a page link changes its entry.
    panel.BeforeNavigate2(QStringLiteral("tarnwick://navigate/taskbased_home_pt.htm"));
    EXPECT_EQ(bag.valueOr(QStringLiteral("Link")).toString(),
              QStringLiteral("taskbased_home_pt.htm"));
    // The link wrote to the bag of the earlier refresh and left the one that only forced the
    // reload untouched.
    EXPECT_FALSE(refresh.contains(QStringLiteral("Link")));
}

TEST_F(IntranetPages, withoutAPageNameShowsThePageNotFound)
{
    // There is no Link entry, so the panel falls back to the page-not-found page, yet it still
    // obeys Maximize.
    bag.Add(QStringLiteral("Maximize"), true);
    panel.Refresh(&bag);
    EXPECT_TRUE(shownText().contains(QLatin1String("No such page")));
    EXPECT_TRUE(panel.maximized());
    // When maximized the browser starts at the very top of the panel, with nothing above it.
    EXPECT_EQ(panel.browser()->y(), 0);

    // A null bag is accepted too: it shows the same page and leaves the maximized state as it was.
    panel.Refresh(nullptr);
    EXPECT_TRUE(shownText().contains(QLatin1String("No such page")));
    EXPECT_TRUE(panel.maximized());
}

TEST_F(IntranetPages, aPanelLinkRaisesItsTaskWithTheNamedValues)
{
    show(QStringLiteral("taskbased_home_pt.htm"));
    // Emitting anchorClicked takes the same way as a click in the page. The part after the panel
    // name is split at the bars into names and values in turn, so four pieces become the two
    // entries Link=recipes_pt.htm and Maximize=True.
    Q_EMIT panel.browser()->anchorClicked(QUrl(
        QStringLiteral("tarnwick://panel/pnlRecipes.Recipes/Link|recipes_pt.htm|Maximize|True")));
    EXPECT_EQ(taskNames, QStringList{QStringLiteral("pnlRecipes.Recipes")});
    // The task carries the very bag that was passed to Refresh, now refilled with the values of
    // the link, not a new one.
    EXPECT_EQ(taskBag, &bag);
    EXPECT_EQ(taskEntries, (QStringList{QStringLiteral("Link=recipes_pt.htm"),
                                        QStringLiteral("Maximize=True")}));
    EXPECT_TRUE(shownText().contains(QLatin1String("Welcome home")));
}

// A page from elsewhere (a document the cook opened, a page a link led to) runs none of the
// program's commands: its scheme links are dropped, and the page stays.
TEST_F(IntranetPages, schemeLinksRunOnlyFromThePagesOfTheInterfaceFolder)
{
    TestSupport::TempFolder elsewhere;
    QFile outside(elsewhere.file(QStringLiteral("downloaded.htm")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("<html><body>Downloaded page</body></html>");
    // Closing writes the buffered text to disk; the browser reads the file on the next line.
    outside.close();
    // Set directly on the browser, past Refresh, so the page on display lies outside the interface
    // folder.
    panel.browser()->setSource(QUrl::fromLocalFile(outside.fileName()));
    EXPECT_FALSE(panel.BeforeNavigate2(QStringLiteral("tarnwick://panel/pnlRecipes.Recipes")));
    EXPECT_FALSE(panel.BeforeNavigate2(QStringLiteral("tarnwick://wizards/backup")));
    EXPECT_TRUE(taskNames.isEmpty());
    EXPECT_TRUE(shownText().contains(QLatin1String("Downloaded page")));

    show(QStringLiteral("taskbased_home_pt.htm"));
    // The same link now raises its task, which shows that the displayed page made the difference
    // and not the address.
    panel.BeforeNavigate2(QStringLiteral("tarnwick://panel/pnlRecipes.Recipes"));
    EXPECT_EQ(taskNames, QStringList{QStringLiteral("pnlRecipes.Recipes")});
}

TEST_F(IntranetPages, panelLinksWithoutValuesRaiseTheTaskWithoutABag)
{
    show(QStringLiteral("taskbased_home_pt.htm"));
    // Three forms that carry no complete pair: nothing after the panel, a bare slash, and a name
    // without a value. The first also shows that the case of scheme and keyword does not matter.
    for (const char* address :
         {"TARNWICK://PANEL/pnlMealPlans.MealPlans", "tarnwick://panel/pnlMealPlans.MealPlans/",
          "tarnwick://panel/pnlMealPlans.MealPlans/Link"}) {
        // Set to something other than null beforehand, so the null found afterwards must have come
        // from the handler.
        taskBag = &bag;
        EXPECT_FALSE(panel.BeforeNavigate2(QLatin1String(address))) << address;
        EXPECT_EQ(taskNames.takeLast(), QStringLiteral("pnlMealPlans.MealPlans")) << address;
        EXPECT_EQ(taskBag, nullptr) << address;
    }
}

TEST_F(IntranetPages, linkCommandsReachTheHostOrShowThePage)
{
    show(QStringLiteral("taskbased_home_pt.htm"));
    QSignalSpy forms(&panel, &Intranet::Form);
    QSignalSpy helps(&panel, &Intranet::Help);

    EXPECT_FALSE(panel.BeforeNavigate2(QStringLiteral("tarnwick://dialog/FormOptionsProgram")));
    ASSERT_EQ(forms.count(), 1);
    EXPECT_EQ(forms.at(0).at(0).toString(), QStringLiteral("FormOptionsProgram"));

    panel.BeforeNavigate2(QStringLiteral("tarnwick://help/PT20US.CHM/1200"));
    // "twelve" is no number, so no Help is raised for it and the count below stays at 1.
    panel.BeforeNavigate2(QStringLiteral("tarnwick://help/PT20US.CHM/twelve"));
    ASSERT_EQ(helps.count(), 1);
    EXPECT_EQ(helps.at(0).at(1).toInt(), 1200);
    EXPECT_EQ(helps.at(0).at(3).toString(), QStringLiteral("pnlCommon"));

    panel.BeforeNavigate2(QStringLiteral("tarnwick://internet/https:\\\\example.org\\a"));
    EXPECT_EQ(taskNames.takeLast(), QStringLiteral("pnlCommon.Internet"));
    EXPECT_EQ(taskEntries, QStringList{QStringLiteral("URL=https://example.org/a")});

    // Starts over from the home page with a bag that holds Link alone, for the navigate links that
    // follow.
    show(QStringLiteral("taskbased_home_pt.htm"));
    panel.BeforeNavigate2(QStringLiteral("tarnwick://navigate/recipes_pt.htm"));
    EXPECT_TRUE(shownText().contains(QLatin1String("All about recipes")));
    // The file on disk is recipes_pt.htm. The check is on the bag, where the name is kept in the
    // case the link used.
    panel.BeforeNavigate2(QStringLiteral("tarnwick://navigate/Recipes_pt.HTM"));
    EXPECT_EQ(bag.valueOr(QStringLiteral("Link")).toString(), QStringLiteral("Recipes_pt.HTM"));
}

TEST(IntranetHost, menuLinksAndSettingsDialogsReachTheHostWindow)
{
    HostWindow host;
    // The host is the parent and deletes the panel, so there is no delete here. Being its parent
    // is also how the panel finds the window.
    auto* panel = new Intranet(&host);
    // The links come from one of the program's own pages.
    TestSupport::TempFolder folder;
    QDir().mkpath(folder.file("EN_US"));
    QFile page(folder.file(QStringLiteral("EN_US/taskbased_home_pt.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>Home</body></html>");
    page.close();
    panel->setInterfaceFolder(folder.path());
    // Puts a page of the interface folder on display without a Refresh; the scheme links below
    // depend on it.
    panel->browser()->setSource(QUrl::fromLocalFile(page.fileName()));
    bool cancel = false;
    // Answers for the dialog: through the Cancel pointer the handler tells the panel whether the
    // form was cancelled. `cancel` is captured by reference, so each case can set it before its
    // link.
    QObject::connect(
        panel, &Intranet::Form,
        [&](const QString&, Parameters*, bool* Cancel, QVariant*) { *Cancel = cancel; });

    panel->BeforeNavigate2(QStringLiteral("tarnwick://mainmenu/mnuFileNew_MealPlan"));
    EXPECT_EQ(host.menuKeys, QStringList{QStringLiteral("mnuFileNew_MealPlan")});

    // The host is redrawn only after a form with "Options" in its name that was not cancelled. The
    // match heeds letter case: XxxxOptions counts, Formoptions does not, and FormEditRecipe has no
    // such word.
    const struct
    {
        const char* address;
        bool cancelled;
        int redraws;
    } cases[] = {{"tarnwick://dialog/FormOptionsProgram", false, 1},
                 {"tarnwick://dialog/FormOptionsProgram", true, 0},
                 {"tarnwick://dialog/XxxxOptions", false, 1},
                 {"tarnwick://dialog/Formoptions", false, 0},
                 {"tarnwick://dialog/FormEditRecipe", false, 0}};
    for (const auto& test : cases) {
        // Reset for each case, so the number compared below belongs to this link alone.
        host.redraws = 0;
        cancel = test.cancelled;
        panel->BeforeNavigate2(QLatin1String(test.address));
        EXPECT_EQ(host.redraws, test.redraws) << test.address << " " << test.cancelled;
    }
}

TEST_F(IntranetPages, unknownCommandsAndMissingWizardsShowTheItemNotFoundPage)
{
    // An unknown keyword, two wizards that are not registered, and a scheme with nothing after it.
    for (const char* address : {"tarnwick://nothing/here", "tarnwick://wizards/unknown",
                                "tarnwick://WIZARDS/SHOPPING", "tarnwick:"}) {
        // The item-not-found page replaces the shown one, so each round needs the home page back
        // before its link.
        show(QStringLiteral("taskbased_home_pt.htm"));
        EXPECT_FALSE(panel.BeforeNavigate2(QLatin1String(address))) << address;
        // For the bare scheme the test asks only that the browser does not follow it; the page
        // shown is left unchecked.
        if (QLatin1String(address) != QLatin1String("tarnwick:")) {
            EXPECT_TRUE(shownText().contains(QLatin1String("No such item"))) << address;
        }
    }
}

TEST_F(IntranetPages, anInstalledWizardStartsWhateverTheKeywordsCase)
{
    show(QStringLiteral("taskbased_home_pt.htm"));
    LibraryWizard::loads = 0;
    panel.BeforeNavigate2(QStringLiteral("tarnwick://wizards/library"));
    panel.BeforeNavigate2(QStringLiteral("tarnwick://wizards/LIBRARY"));
    // Both spellings found the component, and each link called LoadMe once.
    EXPECT_EQ(LibraryWizard::loads, 2);
    EXPECT_TRUE(shownText().contains(QLatin1String("Welcome home")));
}

TEST_F(IntranetPages, navigateBackReturnsToThePreviousPanel)
{
    QSignalSpy backs(&panel, &Intranet::Back);
    bag.Add(QStringLiteral("Link"), QStringLiteral("recipes_pt.htm"));
    bag.Add(QStringLiteral("Previous"), QStringLiteral("pnlRecipes_Details"));
    panel.Refresh(&bag);
    // show() clears the bag, and Previous with it. The link still names pnlRecipes_Details, so the
    // panel holds the name itself and a refresh without Previous does not erase it.
    show(QStringLiteral("taskbased_home_pt.htm"));
    panel.BeforeNavigate2(QStringLiteral("tarnwick://navigate/back"));
    ASSERT_EQ(backs.count(), 1);
    EXPECT_EQ(backs.at(0).at(0).toString(), QStringLiteral("pnlRecipes_Details"));
}

TEST_F(IntranetPages, ordinaryAddressesAreLeftToTheBrowser)
{
    // True leaves the address to the browser: neither a relative page name nor a web address has
    // the program's scheme.
    EXPECT_TRUE(panel.BeforeNavigate2(QStringLiteral("recipes_pt.htm")));
    EXPECT_TRUE(panel.BeforeNavigate2(QStringLiteral("https://example.org/")));
}

#include "IntranetTest.moc"
