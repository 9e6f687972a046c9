#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"
#include "basMain.h"
#include "frmMainMenu.h"

#include <Application.h>
#include <Database.h>
#include <DayItem.h>
#include <DayItems.h>
#include <Ingredient.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <MonthView.h>
#include <Namespace.h>
#include <ShoppingList.h>
#include <ShoppingListIngredients.h>

#include <Toolbar.h>
#include <ToolbarTab.h>
#include <ToolbarTabs.h>
#include <WeekView.h>
#include <twEnums.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

using namespace UserInput;

namespace {

const QString kNotInstalled = QStringLiteral("This item is not installed");

// Closes whatever window an activation opened, as a person who only came to look: a message box
// by its No, Cancel or OK, any other window as Escape would, without its own questions. What it
// closed is remembered.
class WindowCloser
{
public:
    WindowCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeModal(); });
        m_timer.start();
    }
    const QStringList& closed() const { return m_closed; }

private:
    void closeModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_closed << QStringLiteral("message \"%1\"").arg(box->text());
            for (const auto answer : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (QAbstractButton* button = box->button(answer)) {
                    button->click();
                    return;
                }
            box->done(QMessageBox::Cancel);
            return;
        }
        m_closed << QStringLiteral("window \"%1\"").arg(modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->hide();
    }

    QTimer m_timer;
    QStringList m_closed;
};

// Receives the addresses the program hands to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl& url) { Q_EMIT opened(url); }
Q_SIGNALS:
    void opened(const QUrl& url);
};

// What a person sees of the main window, to tell whether anything happened.
QString screenOf(QWidget* window)
{
    return window ? OnScreen::describe(window) : QStringLiteral("(no window)");
}

} // namespace

// Every menu item, toolbar and navigation item, task pane item, page link and button of the
// built panels, each activated by input in a freshly started program; what it did is recorded.
// An enabled item that does nothing is a dead end; an item that leads to a part not built yet
// must be listed in not-installed.txt.
class DeadEndCensus : public JourneyWindow
{
protected:
    // What activating an item found before anything could happen.
    enum class Found { There, Disabled, Missing };

    struct Item
    {
        QString surface;
        QString name;
        std::function<void()> reach;     // brings the surface on screen
        std::function<Found()> activate; // clicks the item when it is there and enabled
    };

    void SetUp() override
    {
        JourneyWindow::SetUp();
        // No desktop program is started from a census (a calculator would outlive the test and
        // hold its output open): the program finds none on an empty search path.
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_noPrograms.path()));
        // What the program hands to the desktop (a browser, a mail program) counts as done.
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "open");
        QObject::connect(&m_urls, &UrlRecorder::opened,
                         [this](const QUrl& url) { m_opened << url.toString().left(60); });
        QFile listed(TestSupport::sourcePath("Client/tests/journeys/census.txt"));
        ASSERT_TRUE(listed.open(QIODevice::ReadOnly | QIODevice::Text));
        QSet<QString>* section = nullptr;
        for (const QByteArray& raw : listed.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw.trimmed());
            if (line == QLatin1String("[not installed]"))
                section = &m_notInstalled;
            else if (line == QLatin1String("[no visible change]"))
                section = &m_unseen;
            else if (section && !line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                section->insert(line.section(QLatin1String("  #"), 0, 0).trimmed());
        }
    }

    // Runs one item in a program started afresh and gives what it did.
    QString run(const Item& item)
    {
        if (!startProgram())
            return QStringLiteral("no program");
        item.reach();
        QString outcome;
        const QString before = screenOf(m_window);
        {
            WindowCloser closer;
            m_opened.clear();
            const Found found = item.activate();
            if (found == Found::Missing) {
                outcome = QStringLiteral("not on screen");
            } else if (found == Found::Disabled) {
                outcome = QStringLiteral("disabled");
            } else {
                QString popup;
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    popup = QStringLiteral("menu");
                    menu->close();
                }
                // An item answers at once; on a busy machine its message may take a while, and
                // one that shows after the census looked would stand in front of the next step.
                // Only the items that change nothing on screen wait this long.
                waitFor(
                    [&] {
                        return !closer.closed().isEmpty() || !m_opened.isEmpty() ||
                               screenOf(m_window) != before;
                    },
                    1500);
                const QString after = screenOf(m_window);
                if (closer.closed().join(QString()).contains(kNotInstalled) ||
                    after.contains(kNotInstalled))
                    outcome = QStringLiteral("not installed");
                else if (!closer.closed().isEmpty())
                    outcome = closer.closed().join(QStringLiteral(", "));
                else if (!m_opened.isEmpty())
                    outcome = QStringLiteral("opens ") + m_opened.join(QStringLiteral(", "));
                else if (!popup.isEmpty())
                    outcome = popup;
                else if (after != before)
                    outcome = QStringLiteral("changed");
                else
                    outcome = QStringLiteral("nothing");
            }
        }
        stop();
        return outcome;
    }

    // Activates every item, prints the table and fails on dead ends.
    void census(const QList<Item>& items)
    {
        int working = 0;
        int notInstalled = 0;
        int disabled = 0;
        QStringList deadEnds;
        for (const Item& item : items) {
            const QString key = item.surface + QStringLiteral(" | ") + item.name;
            const QString outcome = run(item);
            std::printf("census: %-60s %s\n", qPrintable(key), qPrintable(outcome));
            if (outcome == QLatin1String("disabled")) {
                ++disabled;
            } else if (outcome == QLatin1String("not installed")) {
                ++notInstalled;
                EXPECT_TRUE(m_notInstalled.contains(key))
                    << key.toStdString() << " leads to a part that is not installed; list it";
            } else if (outcome == QLatin1String("nothing") && m_unseen.contains(key)) {
                ++working; // does its work without anything to see
            } else if (outcome == QLatin1String("nothing") ||
                       outcome == QLatin1String("not on screen")) {
                deadEnds << key;
            } else {
                ++working;
                EXPECT_FALSE(m_notInstalled.contains(key))
                    << key.toStdString() << " works now; take it off the not-installed list";
            }
        }
        std::printf("census: %lld items, %d working, %d disabled, %d not installed, %lld dead "
                    "ends\n",
                    static_cast<long long>(items.size()), working, disabled, notInstalled,
                    static_cast<long long>(deadEnds.size()));
        EXPECT_TRUE(deadEnds.isEmpty()) << "dead ends:\n" << deadEnds.join('\n').toStdString();
    }

    // The leaf items of the menu bar's menus, by their paths, as the menus hold them when the
    // program has just started.
    QList<QStringList> menuPaths()
    {
        QList<QStringList> paths;
        if (!startProgram())
            return paths;
        const std::function<void(QMenu*, const QStringList&)> walk = [&](QMenu* menu,
                                                                         const QStringList& path) {
            for (QAction* action : menu->actions()) {
                if (!action->isVisible() || action->isSeparator() || action->text().isEmpty())
                    continue;
                const QStringList here = path + QStringList{plainText(action->text())};
                if (action->menu())
                    walk(action->menu(), here);
                else
                    paths << here;
            }
        };
        if (auto* bar = OnScreen::first<QMenuBar>(m_window))
            for (QAction* top : bar->actions())
                if (top->isVisible() && top->menu())
                    walk(top->menu(), {plainText(top->text())});
        stop();
        return paths;
    }

    // The clickable texts of one area of the window once `reach` has brought it on screen.
    QStringList itemsOf(const std::function<void()>& reach, const std::function<QWidget*()>& area)
    {
        QStringList names;
        if (!startProgram())
            return names;
        reach();
        if (QWidget* shown = area())
            for (const OnScreen::Spot& spot : OnScreen::spots(shown))
                if (spot.actionable && !names.contains(spot.text))
                    names << spot.text;
        stop();
        return names;
    }

    // Clicks a text in an area, or says it is disabled or missing.
    static Found clickText(const QString& text, QWidget* area)
    {
        const OnScreen::Spot spot = OnScreen::find(text, area);
        if (!spot.isValid())
            return Found::Missing;
        if (!spot.enabled)
            return Found::Disabled;
        click(spot);
        return Found::There;
    }

    // Opens the menus along a path by clicks and clicks its last item.
    static Found choosePath(const QStringList& path)
    {
        for (qsizetype step = 0; step < path.size(); ++step) {
            waitFor([&] { return OnScreen::find(path.at(step)).isValid(); }, 1000);
            const Found found = clickText(path.at(step), nullptr);
            if (found != Found::There)
                return found;
        }
        return Found::There;
    }

    static QString plainText(QString text) { return text.remove(QLatin1Char('&')).trimmed(); }

    // The census of every clickable text of an area, the area brought on screen by `reach`
    // before each item.
    QList<Item> areaItems(const QString& surface, const std::function<void()>& reach,
                          const std::function<QWidget*()>& area, const QStringList& skipped = {})
    {
        QList<Item> items;
        for (const QString& name : itemsOf(reach, area)) {
            if (skipped.contains(name))
                continue;
            items << Item{surface, name, reach, [name, area] { return clickText(name, area()); }};
        }
        return items;
    }

    void TearDown() override
    {
        qputenv("PATH", m_path);
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        JourneyWindow::TearDown();
    }

    QSet<QString> m_notInstalled;
    QSet<QString> m_unseen;
    TestSupport::TempFolder m_noPrograms;
    QByteArray m_path;
    UrlRecorder m_urls;
    QStringList m_opened;
};

TEST_F(DeadEndCensus, EveryMenuItemOfTheMainWindowDoesWhatItSays)
{
    QList<Item> items;
    for (const QStringList& path : menuPaths()) {
        if (path.last() == QLatin1String("Exit"))
            continue; // quits the program; its own journey checks it
        // The contents show in the help pane, which starts on them: another topic goes first.
        const bool contents = path.join(QLatin1Char('>')) == QLatin1String("Help>Contents");
        const auto reach = [this, contents] {
            if (contents)
                click(OnScreen::find("Recipes", helpPane()));
        };
        items << Item{QStringLiteral("Menu"), path.join(QStringLiteral(" > ")), reach,
                      [path] { return choosePath(path); }};
    }
    census(items);
}

TEST_F(DeadEndCensus, EveryNavigationAndToolbarItemDoesWhatItSays)
{
    // From the recipe list, so that going home or to another tab shows.
    const auto start = [] { openRecipeList(); };
    QList<Item> items =
        areaItems(QStringLiteral("Navigation bar"), start, [this] { return part("barMain"); });
    // Each toolbar tab, then the items it shows.
    QStringList tabs;
    if (startProgram()) {
        if (auto* toolbar = OnScreen::first<Toolbar>(m_window))
            for (ToolbarTab* tab : toolbar->Tabs())
                tabs << tab->Caption();
        stop();
    }
    const auto toolbar = [this] { return part("tlbMain"); };
    const auto home = [this] { click(OnScreen::find("Home", part("barMain"))); };
    for (const QString& tab : tabs) {
        const auto onTab = [tab, toolbar] { click(OnScreen::find(tab, toolbar())); };
        // A tab shows its panel when another tab was chosen.
        const std::function<void()> elsewhere = tab == QLatin1String("Home")
                                                    ? std::function<void()>(start)
                                                    : std::function<void()>(home);
        items << Item{QStringLiteral("Toolbar"), tab, elsewhere,
                      [tab, toolbar] { return clickText(tab, toolbar()); }};
        for (const Item& item : areaItems(QStringLiteral("Toolbar ") + tab, onTab, toolbar, tabs))
            items << item;
    }
    census(items);
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheRecipePanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    // Every recipe, as a new cook's list shows them: Find Duplicates, run before, keeps its
    // own list for the next start.
    const auto recipeList = [] {
        openRecipeList();
        showMyRecipes(QStringLiteral("Every Recipe"));
    };
    const auto newRecipe = [] {
        choose({"File", "New", "Recipe", "Standard Recipe"});
        waitForText("New Recipe");
    };
    const auto newIngredient = [] {
        choose({"File", "New", "Ingredient"});
        waitForText("New Ingredient");
    };
    QList<Item> items = areaItems(QStringLiteral("Recipe list"), recipeList, content);
    items << areaItems(QStringLiteral("Recipe editor"), newRecipe, content);
    items << areaItems(QStringLiteral("Ingredient editor"), newIngredient, content);
    census(items);
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheSimpleAndScannedRecipePanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto newRecipe = [](const char* kind) {
        return [kind] {
            choose({"File", "New", "Recipe", kind});
            waitForText("New Recipe");
        };
    };
    // The scanned recipe's details page, reached by its task.
    const auto scannedDetails = [newRecipe] {
        newRecipe("Scanned Recipe")();
        click("Extra Details", OnScreen::first<vbalExplorerBarCtl>());
        waitForText("Also in:");
    };
    QList<Item> items =
        areaItems(QStringLiteral("Simple recipe"), newRecipe("Simple Recipe"), content);
    items << areaItems(QStringLiteral("Scanned recipe"), newRecipe("Scanned Recipe"), content);
    items << areaItems(QStringLiteral("Scanned recipe details"), scannedDetails, content);
    census(items);
}

// Save As of the editors' title menus asks for the copy's name in the save-as dialog.
TEST_F(DeadEndCensus, SaveAsOfTheEditorsTitleMenusDoesWhatItSays)
{
    const auto titleMenu = [this](const char* path, const char* title) {
        return [this, path, title] {
            choose({"File", "New", path});
            waitForText(title);
            click(OnScreen::findOn(QLatin1String(title), "kvcmctl1::Hyperlink"));
            waitFor([] { return QApplication::activePopupWidget() != nullptr; });
        };
    };
    const auto saveAs = [] {
        return clickText(QStringLiteral("Save As..."), QApplication::activePopupWidget());
    };
    census({Item{QStringLiteral("Recipe editor title menu"), QStringLiteral("Save As..."),
                 [this] {
                     choose({"File", "New", "Recipe", "Standard Recipe"});
                     waitForText("New Recipe");
                     click(OnScreen::findOn(QStringLiteral("New Recipe"), "kvcmctl1::Hyperlink"));
                     waitFor([] { return QApplication::activePopupWidget() != nullptr; });
                 },
                 saveAs},
            Item{QStringLiteral("Ingredient editor title menu"), QStringLiteral("Save As..."),
                 titleMenu("Ingredient", "New Ingredient"), saveAs}});
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheCookingPlannerDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    // A recipe of one line, stored by Cook This Recipe, which opens the planner for it; once
    // stored, the recipe list's Cook opens it.
    const auto planner = [] {
        const QString name = QStringLiteral("Census stew");
        if (storedRecipes(name) == 0) {
            startRecipe(name, QStringLiteral("Breakfast"));
            click("Ingredients", OnScreen::first<vbalExplorerBarCtl>());
            addIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("grams"),
                          false);
            waitFor([] {
                auto* lines = OnScreen::first<vbalGrid>();
                return lines && lines->Rows() > 0;
            });
            click("Cook This Recipe", OnScreen::first<vbalExplorerBarCtl>());
        } else {
            openRecipeList();
            showMyRecipes(QStringLiteral("Latest Recipes"));
            waitFor([name] { return listRow(name).isValid(); });
            click(listRow(name));
            click(listRow(name), Qt::RightButton);
            click("Cook");
        }
        waitForText("Show procedures and techniques");
    };
    census(areaItems(QStringLiteral("Cooking planner"), planner, content));
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheMealPlanEditorDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto newPlan = [] {
        choose({"File", "New", "Meal Plan"});
        waitForText("New Meal Plan");
    };
    census(areaItems(QStringLiteral("Meal plan editor"), newPlan, content));
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheCatalogueListsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const std::pair<const char*, const char*> lists[] = {
        {"Glasses", "Glass list"},
        {"Units of measure", "Unit list"},
        {"Categories", "Category list"},
        {"Store aisles", "Aisle list"},
        {"Cuisines", "Cuisine list"},
        {"Meal types", "Meal type list"},
        {"Courses", "Course list"},
        {"Preparation methods", "Preparation list"},
        {"Kitchen equipment", "Equipment list"}};
    QList<Item> items;
    for (const auto& [link, surface] : lists) {
        const QString linkText = QLatin1String(link);
        // From the home page's link, as a person opens the list.
        const auto open = [this, linkText] {
            click(OnScreen::find("Home", part("barMain")));
            waitForText("Pantrio Home");
            click(linkText);
            waitForText("New...");
        };
        items << areaItems(QLatin1String(surface), open, content);
    }
    census(items);
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheTechniquePanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto newTechnique = [] {
        choose({"File", "New", "Technique"});
        waitForText("New Technique");
    };
    const auto techniqueList = [newTechnique] {
        newTechnique();
        click("All Techniques");
        waitForText("Go to Technique");
    };
    QList<Item> items = areaItems(QStringLiteral("Technique editor"), newTechnique, content);
    items << areaItems(QStringLiteral("Technique list"), techniqueList, content);
    census(items);
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheCookbookPanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto newCookbook = [] {
        choose({"File", "New", "Cookbook"});
        waitForText("New Cookbook");
    };
    const auto cookbookList = [newCookbook] {
        newCookbook();
        click("All Cookbooks");
        waitForText("Go to Cookbook");
    };
    QList<Item> items = areaItems(QStringLiteral("Cookbook editor"), newCookbook, content);
    items << areaItems(QStringLiteral("Cookbook list"), cookbookList, content);
    census(items);
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheSupplierEditorDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto newSupplier = [] {
        choose({"File", "New", "Supplier"});
        waitForText("New Supplier");
    };
    census(areaItems(QStringLiteral("Supplier editor"), newSupplier, content));
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfThePantryPanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    // From a new ingredient's Pantry task, as a person reaches the pantry.
    const auto pantry = [] {
        choose({"File", "New", "Ingredient"});
        waitForText("New Ingredient");
        click("Pantry", OnScreen::first<vbalExplorerBarCtl>());
        waitForText("Create Shopping List...");
    };
    const auto locations = [pantry] {
        pantry();
        click("Storage Locations", OnScreen::first<vbalExplorerBarCtl>());
        waitForText("New...");
    };
    const auto inventory = [pantry] {
        pantry();
        click("Inventory", OnScreen::first<vbalExplorerBarCtl>());
        waitForText("No ingredient has inventory levels. Add some with Add.");
    };
    QList<Item> items = areaItems(QStringLiteral("Pantry list"), pantry, content);
    items << areaItems(QStringLiteral("Location list"), locations, content);
    items << areaItems(QStringLiteral("Inventory list"), inventory, content);
    census(items);
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheShoppingPanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto newList = [] {
        choose({"File", "New", "Shopping List"});
        waitForText("New Shopping List");
    };
    const auto shoppingLists = [this] {
        click(OnScreen::find("Planning", part("tlbMain")));
        click(OnScreen::find("Shopping Lists", part("tlbMain")));
        waitForText("Go to Shopping List");
    };
    // The reconcile panel of a stored list with a costed kilogram of oats, reached from the
    // list's menu in the list of shopping lists.
    const auto reconcile = [shoppingLists] {
        if (TW3Lib::Application* application = basMain::Globals().Application) {
            std::unique_ptr<TW3Lib::Ingredient> oats(qobject_cast<TW3Lib::Ingredient*>(
                application->CreateItem(TW3Lib::twItemType::Ingredient)));
            oats->setName(QStringLiteral("Census oats"));
            oats->Save();
            std::unique_ptr<TW3Lib::ShoppingList> list(qobject_cast<TW3Lib::ShoppingList*>(
                application->CreateItem(TW3Lib::twItemType::ShoppingList)));
            list->setName(QStringLiteral("Census run"));
            list->Ingredients()->Add(oats.get(), 1.5, 1, 72);
            list->Save();
        }
        shoppingLists();
        rightClick("Census run", OnScreen::first<QTableView>());
        click("Reconcile");
        click("Advanced Reconcile...");
        waitForText("Reconcile Census run");
    };
    QList<Item> items = areaItems(QStringLiteral("Shopping list editor"), newList, content);
    items << areaItems(QStringLiteral("Shopping lists"), shoppingLists, content);
    items << areaItems(QStringLiteral("Shopping reconcile"), reconcile, content);
    census(items);
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheSupplierPanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto supplierList = [this] {
        click(OnScreen::find("Wine", part("tlbMain")));
        const QList<OnScreen::Spot> items = OnScreen::findAll("Suppliers", part("tlbMain"));
        if (!items.isEmpty())
            click(items.last());
        waitForText("Go to Supplier");
    };
    const auto couponList = [supplierList] {
        supplierList();
        click("Coupons");
        waitForText("Done");
    };
    QList<Item> items = areaItems(QStringLiteral("Supplier list"), supplierList, content);
    items << areaItems(QStringLiteral("Coupon list"), couponList, content);
    census(items);
}

TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheReportPanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto reportList = [] {
        choose({"View", "Reports"});
        waitForText("Go To");
    };
    const auto reportPreview = [reportList] {
        reportList();
        click("Pantry", OnScreen::first<QListWidget>());
        click("Go To");
        waitForText("Export To");
    };
    QList<Item> items = areaItems(QStringLiteral("Report list"), reportList, content);
    items << areaItems(QStringLiteral("Report preview"), reportPreview, content);
    census(items);
}

TEST_F(DeadEndCensus, EveryLinkOfTheProgramsOwnPagesDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto help = [this] { return helpPane(); };
    // The program starts on the panel it showed last: the home page is asked for.
    const auto start = [this] {
        click(OnScreen::find("Home", part("barMain")));
        waitForText("Pantrio Home");
    };
    const auto gettingStarted = [start] {
        start();
        click(OnScreen::find("Getting started"));
        waitForText("Welcome to Pantrio");
    };
    const auto options = [] {
        choose({"Tools", "Options"});
        waitForText("Program options");
    };
    QList<Item> items = areaItems(QStringLiteral("Home page"), start, content);
    items << areaItems(QStringLiteral("Getting started page"), gettingStarted, content);
    items << areaItems(QStringLiteral("Options page"), options, content);
    items << areaItems(QStringLiteral("Help pane"), start, help);
    census(items);
}

// The side panes the help pane's title menu opens, each in a freshly started program.
TEST_F(DeadEndCensus, EveryItemOfTheHelpPanesSidePanesDoesWhatItSays)
{
    const auto fromTitleMenu = [this](const char* entry) {
        return [this, entry] {
            click(OnScreen::find("Pantrio Help", helpPane()));
            waitFor([] { return QApplication::activePopupWidget() != nullptr; });
            click(QLatin1String(entry), QApplication::activePopupWidget());
        };
    };
    const auto pane = [this](const char* name) {
        return [this, name] { return helpPane()->findChild<QWidget*>(QLatin1String(name)); };
    };
    QList<Item> items = areaItems(QStringLiteral("Favourites pane"),
                                  fromTitleMenu("Favorite Recipes"), pane("pnlFavorites"));
    items << areaItems(QStringLiteral("To-do pane"), fromTitleMenu("To-Do List"),
                       pane("pnlTodoPanel"));
    census(items);
}

// The capture pane in the help pane with a captured row, its Save and Options menus and the
// menu of its row selector.
TEST_F(DeadEndCensus, EveryItemOfTheCapturePaneDoesWhatItSays)
{
    const auto capture = [this] {
        openRecipeList();
        click("Capture a Recipe", OnScreen::first<vbalExplorerBarCtl>());
        waitForText("Captured items:", helpPane());
        // Copied afresh: what the clipboard held when the pane showed is not captured.
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("Census soup"));
        waitForText("Census soup", helpPane());
    };
    const auto pane = [this]() -> QWidget* {
        QWidget* found = helpPane()->findChild<QWidget*>(QStringLiteral("pnlCapture"));
        return found ? found : helpPane();
    };
    const auto popup = [] { return QApplication::activePopupWidget(); };
    // The selector over the row opens the row's menu.
    const auto rowMenu = [this, capture] {
        capture();
        openRowMenu(QStringLiteral("Census soup"), helpPane());
    };
    const auto optionsMenu = [capture, pane] {
        capture();
        click(QStringLiteral("Options"), pane());
        waitFor([] { return QApplication::activePopupWidget() != nullptr; });
    };
    // Save waits for a row given to the recipe: the row becomes its name.
    const auto saveMenu = [rowMenu, pane] {
        rowMenu();
        click(QStringLiteral("Recipe"), QApplication::activePopupWidget());
        waitForText("Name", QApplication::activePopupWidget());
        click(QStringLiteral("Name"), QApplication::activePopupWidget());
        waitFor([pane] { return OnScreen::find("Save", pane()).enabled; });
        click(QStringLiteral("Save"), pane());
        waitFor([] { return QApplication::activePopupWidget() != nullptr; });
    };
    QList<Item> items = areaItems(QStringLiteral("Capture pane"), capture, pane);
    items << areaItems(QStringLiteral("Capture Save menu"), saveMenu, popup);
    items << areaItems(QStringLiteral("Capture Options menu"), optionsMenu, popup);
    items << areaItems(QStringLiteral("Capture row menu"), rowMenu, popup);
    // The sub-menus of both menus, each opened from its own entry.
    const auto subMenu = [](const std::function<void()>& menu, const QString& entry) {
        return [menu, entry] {
            menu();
            QWidget* top = QApplication::activePopupWidget();
            click(entry, top);
            waitFor([top] { return QApplication::activePopupWidget() != top; });
        };
    };
    for (const char* entry : {"Recipe", "Meal", "Author", "Extra"})
        items << areaItems(QStringLiteral("Capture row menu > ") + QLatin1String(entry),
                           subMenu(rowMenu, QLatin1String(entry)), popup);
    for (const char* entry : {"Save As", "New Empty Recipe"})
        items << areaItems(QStringLiteral("Capture Options menu > ") + QLatin1String(entry),
                           subMenu(optionsMenu, QLatin1String(entry)), popup);
    census(items);
}

// The user links and properties of a recipe, each list holding one entry, selected.
TEST_F(DeadEndCensus, EveryItemOfTheUserLinksAndPropertiesPanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto entries = [this](const char* task, const char* title, const char* dialog,
                                const std::function<void(QWidget*)>& fillIn) {
        return [this, task, title, dialog, fillIn] {
            // Written and saved on the way to the first list; opened from the recipe list on
            // the later runs, since the kitchen keeps it.
            const QString recipe = QStringLiteral("Census scones");
            if (storedRecipes(recipe) == 0) {
                startRecipe(recipe, QStringLiteral("Breakfast"));
                click("Ingredients", OnScreen::first<vbalExplorerBarCtl>());
                addIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("grams"),
                              false);
                answer(QStringLiteral("Yes"));
            } else {
                openRecipeList();
                showMyRecipes(QStringLiteral("Latest Recipes"));
                waitFor([recipe] { return listRow(recipe).isValid(); });
                doubleClick(listRow(recipe));
                waitForText("Census scones", contentArea());
            }
            click(QLatin1String(task), OnScreen::first<vbalExplorerBarCtl>());
            waitForText(QLatin1String(title) + recipe, contentArea());
            whenWindowShows(QLatin1String(dialog), [fillIn](QWidget* window) {
                fillIn(window);
                click("Add", window);
            });
            click("New...", contentArea());
            waitForText("Census entry", contentArea());
        };
    };
    const auto link = entries("User Links", "Links of ", "New Link", [](QWidget*) {
        fill("Name:", QStringLiteral("Census entry"));
        fill("Value:", QStringLiteral("https://example.org/census"));
    });
    const auto property =
        entries("User Properties", "Properties of ", "New Property", [](QWidget* window) {
            fill("Name:", QStringLiteral("Census entry"));
            click(OnScreen::Spot{OnScreen::first<QPlainTextEdit>(window), QPoint(10, 10), QString(),
                                 true});
            type(QStringLiteral("fan 200 degrees"));
        });
    QList<Item> items = areaItems(QStringLiteral("User links"), link, content);
    items << areaItems(QStringLiteral("User properties"), property, content);
    census(items);
}

// The web panel from the Home tab's Web Site, and the tutorial list from the Tools tab.
TEST_F(DeadEndCensus, EveryItemOfTheWebPanelAndTheTutorialListDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto web = [this] {
        click(OnScreen::find("Home", part("tlbMain")));
        click(OnScreen::find("Web Site", part("tlbMain")));
        waitForText("Web Site", contentArea());
    };
    const auto tutorials = [this] {
        click(OnScreen::find("Tools", part("tlbMain")));
        click(OnScreen::find("Tutorials", part("tlbMain")));
        waitForText("All Tutorials", contentArea());
    };
    QList<Item> items = areaItems(QStringLiteral("Web panel"), web, content);
    items << areaItems(QStringLiteral("Tutorial list"), tutorials, content);
    census(items);
}

// The distribution lists from the Planning tab, and a new list's editor.
TEST_F(DeadEndCensus, EveryTaskLinkAndButtonOfTheDistributionListPanelsDoesWhatItSays)
{
    const auto content = [this] { return contentArea(); };
    const auto lists = [this] {
        click(OnScreen::find("Planning", part("tlbMain")));
        click(OnScreen::find("Distribution Lists", part("tlbMain")));
        waitForText("Go to Distribution List");
    };
    const auto newList = [lists] {
        lists();
        click("New...");
        waitForText("New Distribution List");
    };
    QList<Item> items = areaItems(QStringLiteral("Distribution lists"), lists, content);
    items << areaItems(QStringLiteral("Distribution list editor"), newList, content);
    census(items);
}

#include "DeadEndCensusTest.moc"

// The menus of the meal plan editor's line buttons and of a line's right click, on a new plan
// whose dinner has a main course with one ingredient line, selected. The details commands of
// the line menu are left to the editor's tasks.
TEST_F(DeadEndCensus, EveryItemOfTheMealPlanEditorsLineMenusDoesWhatItSays)
{
    // The kitchen keeps an ingredient from an earlier session beside the shipped meals.
    ASSERT_TRUE(startProgram());
    KvADO::Database* database = basMain::Globals().Application->Session()->Database();
    ASSERT_TRUE(
        database->ExecuteSQL(QStringLiteral("INSERT INTO ingredients (name) VALUES ('Leek')")));
    quitProgram();
    const auto planWithALine = [] {
        choose({"File", "New", "Meal Plan"});
        waitForText("(empty)");
        click("(empty)", planLines());
        click("Add...");
        click("Course");
        click("Main Course");
        click("(empty)", planLines());
        whenWindowShows("Add Ingredient", [](QWidget* dialog) {
            fill("Ingredient:", "Leek");
            key(Qt::Key_Tab);
            fill("Serves:", "2");
            click("Add", dialog);
        });
        click("Add...");
        click("Ingredient...");
        waitForText("Leek", planLines());
        click("Leek", planLines());
    };
    const auto popup = [] { return QApplication::activePopupWidget(); };
    QList<Item> items;
    const std::pair<const char*, const char*> buttons[] = {{"Add...", "Add menu"},
                                                           {"Insert", "Insert menu"},
                                                           {"Servings", "Servings menu"},
                                                           {"Remove All", "Remove All menu"}};
    for (const auto& [button, surface] : buttons) {
        const QString text = QLatin1String(button);
        const auto open = [planWithALine, text] {
            planWithALine();
            click(text);
            waitFor([] { return QApplication::activePopupWidget() != nullptr; });
        };
        items << areaItems(QLatin1String(surface), open, popup);
    }
    const auto rightClicked = [planWithALine] {
        planWithALine();
        rightClick("Leek", planLines());
        waitFor([] { return QApplication::activePopupWidget() != nullptr; });
    };
    items << areaItems(QStringLiteral("Line menu"), rightClicked, popup,
                       {QStringLiteral("Go to Ingredient")});
    census(items);
}

// The menus of the meal plan list's month and week calendars, opened by a right click on the
// entry of a plan planned on the 12th of this month (with a meal and a course of its own).
TEST_F(DeadEndCensus, EveryItemOfTheMealPlanCalendarMenusDoesWhatItSays)
{
    ASSERT_TRUE(startProgram());
    TW3Lib::Application* application = basMain::Globals().Application;
    KvADO::Database* database = application->Session()->Database();
    for (const char* statement :
         {"INSERT INTO meal_types (name, default_yn, counter) VALUES ('Dinner', 1, 1)",
          "INSERT INTO courses (name, counter) VALUES ('Main Course', 1)"})
        ASSERT_TRUE(database->ExecuteSQL(QLatin1String(statement))) << statement;
    const QDate today = QDate::currentDate();
    const QDate planned(today.year(), today.month(), 12);
    {
        std::unique_ptr<TW3Lib::MealPlan> plan(
            qobject_cast<TW3Lib::MealPlan*>(application->CreateItem(TW3Lib::twItemType::MealPlan)));
        plan->setName(QStringLiteral("Census supper"));
        plan->setDatePlanned(QDateTime(planned, QTime(0, 0)));
        plan->Items()->Add(1, 1, TW3Lib::twMealPlanHeader, 0, QVariant(), 0, QString(),
                           QStringLiteral("Dinner"), 0);
        ASSERT_EQ(plan->Save(), TW3Lib::twRecordSuccess);
    }
    quitProgram();
    const auto calendar = [](const char* name) -> QWidget* {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->isVisible() && widget->objectName() == QLatin1String(name))
                return widget;
        return nullptr;
    };
    // Where the calendar draws the plan's entry; nothing while it is not drawn.
    const auto entryOf = [](QWidget* view, DayItems* items) {
        for (DayItem* item : items ? items->NewEnum() : QList<DayItem*>())
            if (item->Rect().width() > 0)
                return OnScreen::Spot{view,
                                      QPoint((item->Rect().left + item->Rect().right) / 2,
                                             (item->Rect().top + item->Rect().bottom) / 2),
                                      item->Caption(), true};
        return OnScreen::Spot{};
    };
    const auto monthEntry = [calendar, entryOf, planned] {
        auto* month = qobject_cast<MonthView*>(calendar("mvwMonth"));
        return month ? entryOf(month, month->DateItems(QDateTime(planned, QTime(0, 0))))
                     : OnScreen::Spot{};
    };
    const auto weekEntry = [calendar, entryOf, planned] {
        auto* week = qobject_cast<WeekView*>(calendar("wvwWeek"));
        if (!week)
            return OnScreen::Spot{};
        const qint64 weekday = week->FirstDay().date().daysTo(planned) + 1;
        return entryOf(week, week->DateItems(static_cast<qint32>(weekday)));
    };
    const auto popup = [] { return QApplication::activePopupWidget(); };
    const auto monthMenu = [monthEntry] {
        // An item run before may have flagged the planned day done or deleted the plan: the
        // kitchen is as it was.
        KvADO::Database* kitchen = basMain::Globals().Application->Session()->Database();
        for (const char* statement :
             {"UPDATE calendar SET completed_yn = 0, deleted_yn = 0 WHERE parent_table = "
              "'mealplans'",
              "UPDATE mealplans SET deleted_yn = 0"})
            kitchen->ExecuteSQL(QLatin1String(statement));
        click("Planning", OnScreen::first<Toolbar>());
        click("Meal Plans", OnScreen::first<Toolbar>());
        // The list shows the view it showed last: the month is asked for when it is another.
        if (!waitFor([monthEntry] { return monthEntry().isValid(); }, 1500)) {
            click("Showing Favorite Meal Plans, Details (Plan, ascending)");
            waitForText("Month", QApplication::activePopupWidget());
            click("Month", QApplication::activePopupWidget());
            waitFor([monthEntry] { return monthEntry().isValid(); });
        }
        click(monthEntry(), Qt::RightButton);
        waitFor([] { return QApplication::activePopupWidget() != nullptr; });
    };
    const auto weekMenu = [monthMenu, weekEntry] {
        monthMenu();
        click("Show the Week", QApplication::activePopupWidget());
        waitFor([weekEntry] { return weekEntry().isValid(); });
        click(weekEntry(), Qt::RightButton);
        waitFor([] { return QApplication::activePopupWidget() != nullptr; });
    };
    QList<Item> items = areaItems(QStringLiteral("Month menu"), monthMenu, popup);
    items << areaItems(QStringLiteral("Week menu"), weekMenu, popup);
    census(items);
}
