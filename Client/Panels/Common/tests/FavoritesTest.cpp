/*
 * Exercises the favourites pane inside the help view, against recipes and a meal plan inserted for
 * each test. The pane is opened through HelpView::ShowFavorites(), optionally with a callback
 * object standing for the panel beside it, and is then driven by grid selection, filter box,
 * buttons and menu entries. Effects are observed in the grid rows, in the help view's Task signal,
 * in the calls noted by TakingPanel, in messages and in the database. Grid rows count from 1 and
 * are sorted by name, which the fixed row numbers in the tests rely on.
 */
#include "Favorites.h"
#include "Dialog.h"
#include "HelpView.h"
#include "LibraryPanelFixture.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <vbalCommandBar.h>
#include <vbalGrid.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// These kinds are passed to ShowFavorites() and GotoItem(), and come back as the itemType of the
// callback slots: adding recipes logs "started 14".
constexpr int kRecipes = 14;
constexpr int kMealPlans = 61;
constexpr int kWines = 81;

// A panel that takes favourites and writes down every call; it may refuse them at the start.
class TakingPanel : public QObject
{
    Q_OBJECT
public:
    // Copied into the cancel flag at the next start, so a test sets it before it triggers the
    // hand-over.
    bool refuse = false;
    // Kept in call order, so comparing the whole list also checks that the start comes first and
    // the end last.
    QStringList calls;

public Q_SLOTS:
    // The pane knows this object only as a QObject, so it can reach the slots only through the
    // meta-object, by name and parameter types. Renaming one still compiles but breaks the
    // hand-over.
    void FavoritesAddStarted(int itemType, bool* cancel)
    {
        // Noted before the answer is given, so a refused hand-over leaves a lone "started" entry.
        calls << QStringLiteral("started %1").arg(itemType);
        *cancel = refuse;
    }
    void FavoritesItemAdded(int itemType, qint32 itemId)
    {
        calls << QStringLiteral("added %1:%2").arg(itemType).arg(itemId);
    }
    void FavoritesAddEnded(int itemType) { calls << QStringLiteral("ended %1").arg(itemType); }
};

// The help pane of the shipped kitchen with three favourite recipes (and one that is not a
// favourite, one deleted) and a favourite meal plan.
class FavoritesPane : public LibraryPanelTest<pnlCommon::Dialog>
{
protected:
    FavoritesPane() : LibraryPanelTest(QSize(260, 500)) {}

    void SetUp() override
    {
        LibraryPanelTest::SetUp();
        // The lowest existing category id is looked up, so the recipes don't depend on a fixed id
        // in the shipped data.
        const QString recipe =
            QStringLiteral("INSERT INTO recipes (name, type, favorite_yn, deleted_yn, category_id) "
                           "VALUES (?, ?, ?, ?, (SELECT MIN(id) FROM categories))");
        // The values are name, type, favourite mark and deleted mark. Pancakes go in before Apple
        // Tart, so a list in insertion order would not pass for one sorted by name. The types
        // matter later: type 3 opens with another task than type 1.
        pancakes = insert(recipe, QStringLiteral("recipes"), {"Pancakes", 1, 1, 0});
        insert(recipe, QStringLiteral("recipes"), {"Apple Tart", 3, 1, 0});
        insert(recipe, QStringLiteral("recipes"), {"Beef stew", 2, 1, 0});
        insert(recipe, QStringLiteral("recipes"), {"Plain rice", 1, 0, 0});
        insert(recipe, QStringLiteral("recipes"), {"Old soup", 1, 1, 1});
        plan = insert(QStringLiteral("INSERT INTO mealplans (name, plan_date, favorite_yn) "
                                     "VALUES ('Sunday lunch', '2026-12-20 00:00:00', 1)"),
                      QStringLiteral("mealplans"));
        help = new HelpView(m_host.content);
        m_panels.emplace_back(help);
        PanelTestSupport::bindAsTheMainWindowDoes(*help, "pnlHelp", &application(),
                                                  QStringLiteral("Software\\Pantrio\\Test"));
        help->resize(260, 560);
        m_host.show();
        help->show();
    }

    // Finds the pane by its object name and returns null if there is none. Tests keep the pointer
    // of the first call while they switch kinds, so one pane has to serve all kinds.
    Favorites* showFavorites(int kind, QObject* callback = nullptr)
    {
        help->ShowFavorites(kind, callback);
        return help->findChild<Favorites*>(QStringLiteral("pnlFavorites"));
    }
    // The filter hides rows without removing them. By default hidden rows are included; with
    // shownOnly the result is what the user sees.
    QStringList names(Favorites* pane, bool shownOnly = false) const
    {
        QStringList found;
        vbalGrid* grid = pane->grid();
        for (int row = 1; row <= grid->Rows(); ++row)
            if (!shownOnly || grid->RowVisible(row))
                found << grid->CellText(row, QStringLiteral("Item")).toString();
        return found;
    }
    void click(const Favorites* pane, const char* button)
    {
        auto* flat = pane->findChild<kvcmctl1::FlatButton*>(QLatin1String(button));
        ASSERT_NE(flat, nullptr);
        QTest::mouseClick(flat, Qt::LeftButton);
    }
    // Takes the entry from the host's menu and passes it straight to the help view, so no popup
    // has to be opened. The pane must have been shown first for its entries to be found.
    void press(Favorites* pane, const QString& key)
    {
        CommandBarButton* button = m_host.menu->Buttons()->Item(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        help->ButtonClick(button);
    }

    HelpView* help = nullptr;
    qint32 pancakes = 0;
    qint32 plan = 0;
};

} // namespace

// Plain rice is left out for want of the mark, and Old soup because it is deleted although marked.
TEST_F(FavoritesPane, listsTheFavouritesOfAKindByNameAndKeepsThemWhileTheKindStays)
{
    Favorites* pane = showFavorites(kRecipes);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(names(pane), (QStringList{"Apple Tart", "Beef stew", "Pancakes"}));
    EXPECT_EQ(help->Title(), QStringLiteral("Favorite Recipes"));
    EXPECT_EQ(pane->grid()->ColumnHeader(QStringLiteral("Item")),
              QStringLiteral("Favorite Recipes"));

    // The same kind again keeps the rows, the filter and the selection: nothing is read again.
    pane->grid()->setSelectedRow(2);
    // Written directly to the database, behind the pane's back: three rows after the next call
    // prove that the list was not read again.
    execute(QStringLiteral("UPDATE recipes SET favorite_yn = 0 WHERE name = 'Apple Tart'"));
    showFavorites(kRecipes);
    EXPECT_EQ(names(pane).size(), 3);
    EXPECT_EQ(pane->grid()->SelectedRow(), 2);

    // Another kind reads its own list; coming back reads the recipes afresh.
    showFavorites(kMealPlans);
    EXPECT_EQ(names(pane), QStringList{"Sunday lunch"});
    showFavorites(kWines);
    EXPECT_TRUE(names(pane).isEmpty()) << "wines carry no favourite mark";
    EXPECT_EQ(help->Title(), QStringLiteral("Favorite Wines"));
    showFavorites(kRecipes);
    EXPECT_EQ(names(pane), (QStringList{"Beef stew", "Pancakes"}));
}

// The three letters are counted without outer blanks, but the text is sought as typed: " ta "
// counts two and leaves the search shut, while " ste" counts three and finds "Beef stew" by the
// blank before "stew". The two short entries come first, while no filter is set, which is why all
// rows are expected for them.
TEST_F(FavoritesPane, theFilterNeedsThreeLettersAndMatchesWithoutRegardToCase)
{
    Favorites* pane = showFavorites(kRecipes);
    auto* search = pane->findChild<kvcmctl1::FlatButton*>(QStringLiteral("cmdSearch"));
    struct Case
    {
        const char* typed;
        bool searchEnabled;
        QStringList shown;
    };
    const Case cases[] = {
        {"ta", false, {"Apple Tart", "Beef stew", "Pancakes"}},
        {" ta ", false, {"Apple Tart", "Beef stew", "Pancakes"}},
        {"TAR", true, {"Apple Tart"}},
        {" ste", true, {"Beef stew"}}, // the blank is part of what is sought
        {"cake", true, {"Pancakes"}},
    };
    for (const Case& c : cases) {
        pane->filterBox()->setText(QLatin1String(c.typed));
        EXPECT_EQ(search->Enabled(), c.searchEnabled) << c.typed;
        QTest::keyClick(pane->filterBox(), Qt::Key_Return);
        EXPECT_EQ(names(pane, true), c.shown) << c.typed;
    }
    click(pane, "cmdClear");
    EXPECT_EQ(names(pane, true).size(), 3);
    // Clear lifts the filter but leaves the typed text in the box, here that of the last case.
    EXPECT_EQ(pane->filterBox()->text(), QStringLiteral("cake"));
}

TEST_F(FavoritesPane, goingToAnEntryRaisesItsEditorsTaskWithTheRecord)
{
    Favorites* pane = showFavorites(kRecipes);
    QSignalSpy tasks(help, &HelpView::Task);
    QStringList names;
    QList<QVariant> values;
    // The contents are copied while the signal is being delivered, because the spy keeps only the
    // pointer to the bag, and the bag can be emptied afterwards. Its items count from 1. The local
    // list hides the fixture's names() in this test.
    QObject::connect(help, &HelpView::Task, [&](const QString&, Parameters* bag) {
        names.clear();
        values.clear();
        for (int i = 1; i <= bag->Count(); ++i) {
            names << bag->Item(i).Name();
            values << bag->Item(i).Value();
        }
    });

    pane->grid()->setSelectedRow(1); // Apple Tart, a scanned recipe
    // An id of -1 stands for the selected row.
    pane->GotoItem(kRecipes, -1);
    ASSERT_EQ(tasks.count(), 1);
    EXPECT_EQ(tasks.at(0).at(0).toString(), QStringLiteral("TaskRecipeScanChange"));
    EXPECT_EQ(names, (QStringList{"Recipe", "Results"}));
    // The record travels as an object and is read after GotoItem() has returned, so it must live
    // on beyond the signal.
    EXPECT_EQ(values.at(0).value<QObject*>()->property("Name").toString(), "Apple Tart");
    EXPECT_EQ(values.at(1).value<QObject*>(), nullptr);

    // With an explicit id the grid is not consulted: it still lists recipes while a meal plan is
    // opened.
    pane->GotoItem(kMealPlans, plan);
    EXPECT_EQ(tasks.at(1).at(0).toString(), QStringLiteral("TaskMealPlanChange"));
    EXPECT_EQ(names, (QStringList{"MealPlan", "Date"}));
    EXPECT_EQ(values.at(1).toDateTime().date(), QDate(2026, 12, 20));

    // No id, or no selected row: the bag is emptied and nothing is raised.
    pane->grid()->ClearSelection();
    pane->grid()->setSelectedRow(0);
    pane->GotoItem(kWines, 0);
    pane->GotoItem(kWines, -1);
    EXPECT_EQ(tasks.count(), 2);
}

TEST_F(FavoritesPane, handsSelectedOrAllRowsToThePanelBesideIt)
{
    TakingPanel panel;
    Favorites* pane = showFavorites(kRecipes, &panel);
    // The ids are stored as item data of the name cells, so ids[0] belongs to row 1. They are read
    // from the grid because the database assigns them.
    const QStringList ids = [&] {
        QStringList all;
        for (int row = 1; row <= 3; ++row)
            all << QString::number(pane->grid()->CellItemData(row, QStringLiteral("Item")));
        return all;
    }();
    // Rows 1 and 3 leave a gap, so ids[1] must be missing from the calls.
    pane->grid()->setCellSelected(1, QStringLiteral("Item"), true);
    pane->grid()->setCellSelected(3, QStringLiteral("Item"), true);
    press(pane, QStringLiteral("popFavoritesRecipes_Add"));
    EXPECT_EQ(panel.calls,
              (QStringList{"started 14", "added 14:" + ids[0], "added 14:" + ids[2], "ended 14"}));

    // All rows go, those the filter hides too.
    panel.calls.clear();
    pane->filterBox()->setText(QStringLiteral("tart"));
    click(pane, "cmdSearch");
    press(pane, QStringLiteral("popFavoritesRecipes_AddAll"));
    // One start, three adds and one end, although the filter leaves only Apple Tart visible.
    EXPECT_EQ(panel.calls.size(), 5);

    // A refusal at the start hands nothing over, and a double click then does nothing.
    panel.calls.clear();
    panel.refuse = true;
    QSignalSpy tasks(help, &HelpView::Task);
    press(pane, QStringLiteral("popFavoritesRecipes_AddAll"));
    Q_EMIT pane->grid()->DblClick(1, 1);
    // One start comes from the menu entry and one from the double click. The refused double click
    // doesn't fall back to opening the record, hence no task.
    EXPECT_EQ(panel.calls, (QStringList{"started 14", "started 14"}));
    EXPECT_EQ(tasks.count(), 0);
}

TEST_F(FavoritesPane, aPanelThatTakesNoFavouritesIsToldSoAndADoubleClickOpensTheRecord)
{
    // A plain QObject has none of the slots that take favourites.
    QObject notTaking;
    Favorites* pane = showFavorites(kRecipes, &notTaking);
    press(pane, QStringLiteral("popFavoritesRecipes_AddAll"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("The panel shown takes no favorites."));

    QSignalSpy tasks(help, &HelpView::Task);
    // Row 3 is Pancakes, of type 1, so the task differs from that of the scanned Apple Tart.
    pane->grid()->setSelectedRow(3);
    Q_EMIT pane->grid()->DblClick(3, 1);
    ASSERT_EQ(tasks.count(), 1);
    EXPECT_EQ(tasks.at(0).at(0).toString(), QStringLiteral("TaskRecipeChange"));
}

TEST_F(FavoritesPane, removingAFavouriteUnmarksItAndTakesItsRowAway)
{
    Favorites* pane = showFavorites(kRecipes);
    // A standard recipe without lines cannot be stored: it stays a favourite, its row stays.
    pane->grid()->setSelectedRow(3);
    press(pane, QStringLiteral("popFavoritesRecipes_Remove"));
    EXPECT_EQ(names(pane).size(), 3);
    // Row and stored mark are checked together: a row may go only once the change has been saved.
    EXPECT_EQ(count(QStringLiteral("SELECT favorite_yn FROM recipes WHERE id = ?"), {pancakes}), 1);

    // Row 1 is Apple Tart, of type 3, which can be stored without lines.
    pane->grid()->setSelectedRow(1);
    press(pane, QStringLiteral("popFavoritesRecipes_Remove"));
    EXPECT_EQ(names(pane), (QStringList{"Beef stew", "Pancakes"}));
    EXPECT_EQ(count(QStringLiteral("SELECT favorite_yn FROM recipes WHERE name = 'Apple Tart'")),
              0);
}

#include "FavoritesTest.moc"
