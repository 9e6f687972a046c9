// The list panel kit on small lists declared here: ten recipes by name and rating, with two
// fixed filters, the saved searches of recipes and one command of its own; and a list in the
// kit's frame with its preview area, views, selected item and clipboard.
#include "RecipeListFixture.h"

#include "InstrumentedSlowdown.h"
#include "ListPanel.h"
#include "ListPanelRows.h"
#include "PanelTestSupport.h"
#include "StandInRecipeExport.h"
#include "basRecipes.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <FlatButton.h>
#include <Hyperlink.h>
#include <MessageSink.h>
#include <Record.h>
#include <Results.h>
#include <Search.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalCommandBar.h>

#include <QCheckBox>
#include <QDate>
#include <QLocale>
#include <QTabWidget>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <limits>

namespace {

// A plain two-column list without views or preview. Its sort and command keys are a menu name, an
// underscore and an entry, so popKitListSort_Rating sorts by the column whose key is Rating.
class KitList : public Panels::ListPanel
{
public:
    explicit KitList(QWidget* parent) : ListPanel(basRecipes::Library(), declaration(), parent)
    {
        commands().add(QStringLiteral("popKitList_Count"), [this] { ++counted; });
    }
    // Dispose has to run here, while the members of this class still exist; by the time the base
    // destructor runs, they are gone.
    ~KitList() override { Dispose(); }

    int counted = 0;

private:
    static Declaration declaration()
    {
        Panels::ListColumn name;
        name.key = QStringLiteral("Recipe");
        // The key names the column for sorting and for menu entries, while the field names the
        // value read from the results. That is why the list sorts by Recipe but its values are
        // read as Name.
        name.field = QStringLiteral("Name");
        name.headerId = 4273;
        Panels::ListColumn rating;
        rating.key = QStringLiteral("Rating");
        rating.field = QStringLiteral("Rating");
        rating.headerId = 4175;
        Declaration declared;
        declared.name = QStringLiteral("KitList");
        declared.columns = {name, rating};
        declared.defaultSortBy = QStringLiteral("Recipe");
        declared.navigation.toolName = QStringLiteral("pnlRecipes.KitList");
        declared.navigation.fixedFilters = {{QStringLiteral("Favorites"), 40200, 1158},
                                            {QStringLiteral("Latest"), 40202, 2043}};
        // This is the text shown for the default filter, not its name: filter() answers Favorites,
        // while the view line reads Favourites.
        declared.navigation.defaultFilterTag = QStringLiteral("Favourites");
        declared.navigation.idListStatement = 40204;
        declared.navigation.savedSearchesStatement = 40205;
        declared.navigation.savedSearchByNameStatement = 40207;
        // Must equal the itemtype of the stored queries, as in the LowRated row that the saved
        // query test inserts.
        declared.navigation.queryItemType = 3;
        declared.navigation.savedQueryNamePrefix = QStringLiteral("low");
        declared.sortMenu = QStringLiteral("popKitListSort");
        return declared;
    }
};

// The fixed filters and statements of the recipes' lists.
Panels::ListNavigation recipesNavigation(const char* toolName)
{
    Panels::ListNavigation navigation;
    navigation.toolName = QLatin1String(toolName);
    navigation.fixedFilters = {{QStringLiteral("Favorites"), 40200, 1158},
                               {QStringLiteral("Latest"), 40202, 2043}};
    navigation.defaultFilterTag = QStringLiteral("Favourites");
    navigation.idListStatement = 40204;
    navigation.savedSearchesStatement = 40205;
    navigation.savedSearchByNameStatement = 40207;
    navigation.queryItemType = 3;
    navigation.savedQueryNamePrefix = QStringLiteral("low");
    return navigation;
}

// A list in the kit's frame: the recipe of the selected row, previewed by name while the
// preview shows; two views; a task, and one of a wizard that is not installed.
class FramedList : public Panels::ListPanel
{
public:
    explicit FramedList(QWidget* parent) : ListPanel(basRecipes::Library(), declaration(), parent)
    {
    }
    // Dispose runs in this destructor because virtual calls made from the base destructor would no
    // longer reach the overrides below.
    ~FramedList() override { Dispose(); }

    int selections = 0;
    QStringList previewed;

protected:
    void loadSettings() override
    {
        // The base settings are loaded first, then the preview's kept state. A new list therefore
        // has its details box already checked before Refresh is called.
        ListPanel::loadSettings();
        restorePreview();
    }
    void itemSelected() override { ++selections; }
    void fillPreview() override
    {
        // Needs a Record as the selected item, since the result of the cast is dereferenced. Names
        // are appended, so the tests can see both how often and in which order previews were
        // filled.
        previewed << qobject_cast<TW3Lib::Record*>(selectedItem())->Name();
    }
    std::vector<Panels::ListTaskBar> taskBars() override
    {
        // One bar with two tasks. The action of itmFind does nothing, as the test looks only at
        // the item keys; itmWizard has no action and names a wizard class instead.
        return {{QStringLiteral("barKit"),
                 4327,
                 {{QStringLiteral("itmFind"), 4063, {}, [] {}},
                  {QStringLiteral("itmWizard"),
                   32400,
                   {},
                   {},
                   99,
                   QStringLiteral("kvtwwddr.Wizard")}}}};
    }

private:
    // Gives the column widths for a view by column key. A width of 0 hides the column, so Narrow
    // shows no calories, and an empty answer for an unknown name leaves the present widths alone.
    // The columns not listed here get no width from the view.
    static std::vector<std::pair<QString, int>> widths(const QString& view, int gridWidth)
    {
        Q_UNUSED(gridWidth);
        if (view == QLatin1String("Narrow"))
            return {{QStringLiteral("Recipe"), 80}, {QStringLiteral("Calories"), 0}};
        if (view == QLatin1String("Wide"))
            return {{QStringLiteral("Recipe"), 200}, {QStringLiteral("Calories"), 70}};
        return {};
    }

    static Declaration declaration()
    {
        using namespace Panels::ListColumns;
        Declaration declared;
        declared.name = QStringLiteral("FramedList");
        // The helpers take the key, the field and the header's text id; the number columns also
        // take the function that turns a value into text, so 35.5 in Fat is shown as "36 %".
        declared.columns = {
            text("Recipe", "Name", 4273), number("Calories", "Calories", 9278, wholeNumberText),
            number("Fat", "Fat", 9279, percentText), date("Creation", "Create_Date", 7511)};
        declared.defaultSortBy = QStringLiteral("Recipe");
        declared.rowMenu = QStringLiteral("popFramed");
        declared.navigation = recipesNavigation("pnlRecipes.FramedList");
        declared.itemType = static_cast<qint32>(TW3Lib::twItemType::Recipe);
        // The text of the message shown when a clipboard command is clicked with no row selected.
        declared.noSelectionText = 7592;
        declared.titleId = 4090;
        declared.helpContext = 1120;
        // In order: the width function, the names of the views, the view a list opens in when none
        // was kept, and the menu whose entries choose a view, as popFramedView_Narrow does.
        declared.views = {widths,
                          {QStringLiteral("Narrow"), QStringLiteral("Wide")},
                          QStringLiteral("Narrow"),
                          QStringLiteral("popFramedView")};
        declared.preview = {7510, 7117, 5035, 11026, 11024, QStringLiteral("popFramedAdd")};
        // The 7 reaches the export as its criteria, together with the id of the selected recipe;
        // the clipboard test checks both.
        declared.clipboard = {1, 7, QStringLiteral("popFramedClipboard")};
        // Makes raiseForm return false when nobody answers the request. KitList leaves this unset
        // and gets true in the same case.
        declared.unansweredFormsCancel = true;
        return declared;
    }
};

// Owns the lists a test makes. Several can live at once, which lets a test open a second list on
// the settings that the first one left.
class ListKitTest : public RecipeListTest
{
protected:
    void TearDown() override
    {
        // The lists have both a unique_ptr and the host's content widget as Qt parent. Deleting
        // them here detaches them from that parent; if the widget went first, it would delete them
        // too and leave these pointers dangling. They also go before the base fixture takes down
        // what they work with.
        m_kits.clear();
        m_framed.clear();
        RecipeListTest::TearDown();
    }

    // Recipes "Recipe 0" to "Recipe 9", rated 0 to 4 twice over; the first six favourites.
    QList<qint32> storeTen()
    {
        std::vector<SampleRecipe> samples;
        // Static, so that the pointers from constData outlive this call; they hold until the next
        // call clears the vector. The first loop stores all names before the second takes a
        // pointer to one.
        static std::vector<QByteArray> names;
        names.clear();
        for (int i = 0; i < 10; ++i)
            names.push_back("Recipe " + QByteArray::number(i));
        // The ratings follow i % 5 and the favourites i < 6, so recipes 4 and 9 are both rated 4
        // but only Recipe 4 is a favourite. Favourites sorted by rating, highest first, therefore
        // have one certain first row.
        for (int i = 0; i < 10; ++i)
            samples.push_back(
                {names[static_cast<size_t>(i)].constData(), 125, i < 6, i % 5, 100.0, 1.0});
        return store(samples);
    }

    KitList* makeKit()
    {
        // The list is bound to the application and sized before CreatePanel builds it. It has no
        // rows until the test calls Refresh. The returned pointer is borrowed: it stays valid when
        // more lists are added, because only the unique_ptrs move, and ends when m_kits is
        // cleared.
        auto list = std::make_unique<KitList>(m_host.content);
        PanelTestSupport::bindToProgramFolder(*list, &application(), kAppKey);
        list->resize(m_host.content->size());
        list->CreatePanel();
        m_kits.push_back(std::move(list));
        return m_kits.back().get();
    }

    static QStringList kitNames(KitList& list)
    {
        return ListPanelRows::values(*list.model(), QStringLiteral("Name"));
    }

    // The row of the recipe as the list view gives it, as a Results hands it to its events.
    std::unique_ptr<KvADO::Recordset> listRow(qint32 id)
    {
        // The caller owns the recordset, and its Fields live no longer than it does. In the tests
        // the temporary lasts until the end of the emitting statement, so the fields are valid
        // only for slots that run directly during the signal.
        return std::unique_ptr<KvADO::Recordset>(application().Session()->Database()->OpenRecordset(
            QStringLiteral("SELECT ID, flag, alcohol_yn, printed_yn, Name, Category, Rating, "
                           "Create_Date FROM search_recipes WHERE id = ?"),
            QVariantList{id}));
    }

    void click(Panels::ListPanel& list, const char* key)
    {
        // Buttons are looked up by key first and added only when absent, since tests click some
        // keys twice and the menu is shared by the lists of one host. The button is then passed
        // straight to the list, with no mouse event.
        CommandBarButton* button = m_host.menu->Buttons()->Item(QLatin1String(key));
        if (!button)
            button = m_host.menu->Buttons()->Add(QLatin1String(key));
        list.ButtonClick(button);
    }

    FramedList* makeFramed()
    {
        // Follows the same order as makeKit: bind, size, then CreatePanel, which also restores the
        // kept view and preview state.
        auto list = std::make_unique<FramedList>(m_host.content);
        PanelTestSupport::bindToProgramFolder(*list, &application(), kAppKey);
        list->resize(m_host.content->size());
        list->CreatePanel();
        m_framed.push_back(std::move(list));
        return m_framed.back().get();
    }

    static QString selectedName(Panels::ListPanel& list)
    {
        // An empty name means that no item is selected or that the item is not a Record.
        auto* record = qobject_cast<TW3Lib::Record*>(list.ActiveListItem());
        return record ? record->Name() : QString();
    }

    std::vector<std::unique_ptr<KitList>> m_kits;
    std::vector<std::unique_ptr<FramedList>> m_framed;
};

} // namespace

TEST_F(ListKitTest, RowsChangedElsewhereMoveAloneAndKeepTheSortAndTheSelection)
{
    const QList<qint32> ids = storeTen();
    KitList* list = makeKit();
    list->Refresh();
    // The default filter shows favourites only, so six of the ten stored recipes appear.
    ASSERT_EQ(kitNames(*list).size(), 6);
    ASSERT_TRUE(list->selectId(ids[4]));
    Panels::ResultsModel* model = list->model();
    // The spies are attached after Refresh, so filling the list is not counted. Resets are counted
    // to the end of the test, to show that the single row changes do not rebuild the model.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    TW3Lib::Results* results = list->results();

    // Renamed: its row moves to its new place in the order.
    execute(QStringLiteral("UPDATE recipes SET name = 'Recipe 9b' WHERE id = ?"), {ids[1]});
    // The signal stands in for a change made elsewhere: the database is updated first, then the
    // row is read back and handed over. The renamed row goes from index 1 to the last place, since
    // "Recipe 9b" sorts after "Recipe 5".
    Q_EMIT results->ItemChange(listRow(ids[1])->Fields());
    EXPECT_EQ(moved.size(), 1);
    EXPECT_EQ(kitNames(*list), (QStringList{"Recipe 0", "Recipe 2", "Recipe 3", "Recipe 4",
                                            "Recipe 5", "Recipe 9b"}));
    EXPECT_EQ(list->selectedId(), ids[4]);

    // Rated anew in its place: one row redrawn.
    changed.clear();
    execute(QStringLiteral("UPDATE recipes SET rating = 5 WHERE id = ?"), {ids[3]});
    Q_EMIT results->ItemChange(listRow(ids[3])->Fields());
    ASSERT_EQ(changed.size(), 1);
    // After the rename the order is 0, 2, 3, 4, 5, 9b, so Recipe 3 is at index 2.
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 2);
    EXPECT_EQ(model->valueAt(2, QStringLiteral("Rating")).toInt(), 5);

    // Removed: the other rows and the selection stay.
    Q_EMIT results->ItemRemove(ids[0]);
    // A count of one also shows that the earlier rename was a true move, not a removal followed by
    // an insertion.
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(kitNames(*list).first(), QStringLiteral("Recipe 2"));
    EXPECT_EQ(list->selectedId(), ids[4]);

    // Added: inserted at its place, and chosen.
    execute(QStringLiteral("INSERT INTO recipes (name, category_id, favorite_yn, \"type\") "
                           "VALUES ('Recipe 3b', 125, 1, 1)"));
    const qint32 added =
        scalar(application().Session()->Database(), QStringLiteral("SELECT MAX(id) FROM recipes"))
            .toInt();
    Q_EMIT results->ItemAdd(listRow(added)->Fields());
    ASSERT_EQ(inserted.size(), 1);
    // Argument 1 of rowsInserted is the first new row. The list held 2, 3, 4, 5, 9b, so "Recipe
    // 3b" comes in at index 2.
    EXPECT_EQ(inserted.first().at(1).toInt(), 2);
    EXPECT_EQ(list->selectedId(), added);

    // A change that the quick find no longer shows takes the row away.
    list->findRows(QStringLiteral("Recipe"), 1);
    removed.clear();
    execute(QStringLiteral("UPDATE recipes SET name = 'Soup' WHERE id = ?"), {ids[5]});
    Q_EMIT results->ItemChange(listRow(ids[5])->Fields());
    EXPECT_EQ(removed.size(), 1);
    EXPECT_FALSE(kitNames(*list).contains(QStringLiteral("Soup")));
    EXPECT_EQ(resets.size(), 1) << "only the quick find orders the rows again";
}

TEST_F(ListKitTest, AChangeOnAHundredThousandRowsTakesUnderAMillisecond)
{
    execute(QStringLiteral("CREATE TABLE digits (n INTEGER)"));
    for (int n = 0; n < 10; ++n)
        execute(QStringLiteral("INSERT INTO digits (n) VALUES (?)"), {n});
    // Five copies of the digits table, one for each decimal place, give the numbers 0 to 99999
    // once each.
    const QString number =
        QStringLiteral("(a.n * 10000 + b.n * 1000 + c.n * 100 + d.n * 10 + e.n)");
    // Name is the number times 7919, modulo 100000. As 7919 shares no factor with 100000, the
    // names are again 0 to 99999 without duplicates, but scattered: number 13 gives 102947 and so
    // the name 2947. The sort has real work to do, and a name equals its row once sorted.
    std::unique_ptr<TW3Lib::Search> search(application().NewSearch(
        TW3Lib::twSearchCustom,
        QStringLiteral("SELECT %1 + 1 AS ID, %1 * 7919 - (%1 * 7919 / 100000) * 100000 AS Name "
                       "FROM digits a, digits b, digits c, digits d, digits e")
            .arg(number),
        false));
    ASSERT_NE(search, nullptr);
    search->StartSearch(true, false);
    ASSERT_EQ(search->Results()->Count(), 100000);
    Panels::ListColumn name;
    name.key = QStringLiteral("Name");
    name.field = QStringLiteral("Name");
    Panels::ResultsModel model;
    model.setColumns({name});
    QElapsedTimer bound;
    bound.start();
    model.setResults(search->Results());
    ASSERT_TRUE(model.arrange(QStringLiteral("Name, ID"), QString()));
    std::printf("100,000 rows bound and sorted: %lld ms\n", bound.elapsed());
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);

    KvADO::Fields item;
    // ID 500 is number 499, whose name is 3951581 modulo 100000, or 51581, so the item starts near
    // the middle of the sorted rows.
    item.Add(QStringLiteral("ID"), 500);
    item.Add(QStringLiteral("Name"), 0);
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int round = 1; round <= 20; ++round) {
        // Odd rounds put the item past the largest name, 99999, and even rounds below the
        // smallest, 0. After the first round it thus crosses the whole list each time, the longest
        // move there is.
        item.Item(QStringLiteral("Name"))->setValue(round % 2 ? 99999.5 : -1);
        QElapsedTimer timer;
        timer.start();
        Q_EMIT search->Results()->ItemChange(&item);
        // The fastest round is kept, because other work on the machine can only lengthen a
        // measurement. The time is taken before the assertion below, which is therefore not part
        // of it.
        fastest = std::min(fastest, timer.nsecsElapsed());
        ASSERT_EQ(model.idAt(round % 2 ? 99999 : 0), 500);
    }
    EXPECT_EQ(moved.size(), 20);
    std::printf("an ItemChange on 100,000 rows: %.3f ms\n", fastest / 1e6);
    // The limit is 1,000,000 nanoseconds, one millisecond, scaled by the factor for instrumented
    // builds.
    EXPECT_LT(fastest, 1000000 * kInstrumentedSlowdown);
}

TEST_F(ListKitTest, CommandsFixedFiltersAndSavedQueriesByNameRunFromTheDeclaration)
{
    storeTen();
    execute(QStringLiteral("INSERT INTO queries (name, \"sql\", itemtype) VALUES "
                           "('LowRated', 'SELECT id FROM recipes WHERE rating < 2', 3)"));
    KitList* list = makeKit();
    list->Refresh();
    EXPECT_EQ(list->filter(), QStringLiteral("Favorites"));
    EXPECT_EQ(kitNames(*list).size(), 6);

    click(*list, "popKitList_Count");
    EXPECT_EQ(list->counted, 1);
    click(*list, "popKitListSort_Rating");
    click(*list, "popKitListSort_Desc");
    EXPECT_EQ(list->sortBy(), QStringLiteral("Rating"));
    EXPECT_EQ(list->sortOrder(), QStringLiteral("Desc"));
    // The rating and the direction are chosen by separate clicks and work together: 4 is the top
    // rating, and Recipe 4 is the only favourite that has it.
    EXPECT_EQ(kitNames(*list).first(), QStringLiteral("Recipe 4"));

    list->SetFilter(QStringLiteral("Latest"), QStringLiteral("Latest recipes"), false);
    EXPECT_EQ(list->filter(), QStringLiteral("Latest"));
    EXPECT_EQ(list->filterTag(), QStringLiteral("Latest recipes"));
    // This filter does not ask for favourites, so all ten recipes appear.
    EXPECT_EQ(kitNames(*list).size(), 10);

    // By name: the saved statement runs first, then its ids make the list.
    list->SetFilter(QStringLiteral("LowRated"), QStringLiteral("Low rated"), false);
    // The rows of a saved query arrive later, so the test waits for them. Ratings below 2 belong
    // to i % 5 of 0 or 1, which are recipes 0, 1, 5 and 6.
    EXPECT_TRUE(QTest::qWaitFor([&] { return kitNames(*list).size() == 4; }));
    EXPECT_EQ(list->filterTag(), QStringLiteral("Low rated"));
    QStringList sorted = kitNames(*list);
    // The list is still sorted by rating, so a sorted copy is compared: the test is about which
    // recipes are found, not their order.
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"Recipe 0", "Recipe 1", "Recipe 5", "Recipe 6"}));
}

// A sort's settings are written after the sorted rows are drawn, or when the list goes: the
// next list opens in that order either way.
TEST_F(ListKitTest, TheNextListOpensInTheOrderOfTheLastSort)
{
    storeTen();
    KitList* first = makeKit();
    first->Refresh();
    click(*first, "popKitListSort_Rating");
    click(*first, "popKitListSort_Desc");
    // Lets the postponed write of the settings run while the first list is still alive, so the
    // second list reads what was written without the first being destroyed.
    QCoreApplication::processEvents();
    KitList* second = makeKit();
    second->Refresh();
    EXPECT_EQ(second->sortBy(), QStringLiteral("Rating"));
    EXPECT_EQ(second->sortOrder(), QStringLiteral("Desc"));
    EXPECT_EQ(kitNames(*second).first(), QStringLiteral("Recipe 4"));

    // Sorted and gone before the event loop turns.
    click(*second, "popKitListSort_Recipe");
    click(*second, "popKitListSort_Asc");
    // Destroys the lists with no turn of the event loop since the clicks, so the new order can be
    // kept only by the second list writing it as it goes.
    m_kits.clear();
    KitList* third = makeKit();
    third->Refresh();
    EXPECT_EQ(third->sortBy(), QStringLiteral("Recipe"));
    EXPECT_EQ(third->sortOrder(), QStringLiteral("Asc"));
}

TEST_F(ListKitTest, DeclaredColumnKindsShowTheirValues)
{
    store(kSamples);
    FramedList* list = makeFramed();
    list->Refresh();
    Panels::ResultsModel* model = list->model();
    const int row = 0;
    ASSERT_EQ(model->valueAt(row, QStringLiteral("Name")).toString(), QStringLiteral("Apple pie"));
    const auto shown = [&](const char* key) {
        return model->data(model->index(row, model->columnOf(QLatin1String(key)))).toString();
    };
    // Expected texts are built with the same QLocale, so the test holds whatever number and date
    // formats the machine uses.
    EXPECT_EQ(shown("Calories"), QLocale().toString(410));
    EXPECT_EQ(shown("Fat"), QStringLiteral("36 %")) << "35.5 rounds to the even 36";
    EXPECT_EQ(shown("Creation"), QLocale().toString(QDate(2026, 3, 1), QLocale::ShortFormat));
    ASSERT_EQ(model->valueAt(2, QStringLiteral("Name")).toString(), QStringLiteral("Lentil curry"));
    EXPECT_EQ(model->data(model->index(2, model->columnOf(QStringLiteral("Fat")))).toString(),
              QStringLiteral("22 %"));
}

TEST_F(ListKitTest, TheSelectedRowsItemIsReadOnceAndPreviewedWhileThePreviewShows)
{
    const QList<qint32> ids = store(kSamples);
    FramedList* list = makeFramed();
    list->Refresh();
    EXPECT_FALSE(list->detailsBox()->isChecked());
    EXPECT_FALSE(list->goToButton()->Enabled());
    // Refresh may already have selected a row, so counting starts afresh from the explicit
    // selection below.
    list->selections = 0;

    ASSERT_TRUE(list->selectId(ids[1]));
    EXPECT_EQ(selectedName(*list), QStringLiteral("Apple pie"));
    EXPECT_EQ(list->selections, 1);
    EXPECT_TRUE(list->previewed.isEmpty()) << "the preview is hidden";
    EXPECT_TRUE(list->goToButton()->Enabled());

    list->detailsBox()->click();
    // Asks whether the tabs would show if the list did, which does not depend on the host window
    // being on screen.
    EXPECT_TRUE(list->detailsTabs()->isVisibleTo(list));
    EXPECT_EQ(list->previewed, QStringList{QStringLiteral("Apple pie")});
    list->selectId(ids[1]);
    EXPECT_EQ(list->selections, 1) << "the same row is not read again";
    list->selectId(ids[0]);
    EXPECT_EQ(list->previewed, (QStringList{"Apple pie", "Lentil soup"}));

    // Removing the selected row clears the selection instead of passing it to a neighbour, and the
    // button that needs an item is disabled with it.
    Q_EMIT list->results()->ItemRemove(ids[0]);
    EXPECT_EQ(list->selectedItem(), nullptr);
    EXPECT_FALSE(list->goToButton()->Enabled());

    // The box is kept: a new list shows the preview.
    FramedList* again = makeFramed();
    EXPECT_TRUE(again->detailsBox()->isChecked());
}

TEST_F(ListKitTest, ViewsSetTheirWidthsAndTheViewLineNamesThem)
{
    store(kSamples);
    FramedList* list = makeFramed();
    list->Refresh();
    EXPECT_EQ(list->view(), QStringLiteral("Narrow"));
    const int calories = list->model()->columnOf(QStringLiteral("Calories"));
    const int recipe = list->model()->columnOf(QStringLiteral("Recipe"));
    EXPECT_TRUE(list->grid()->isColumnHidden(calories));

    list->SetView(QStringLiteral("Wide"));
    EXPECT_FALSE(list->grid()->isColumnHidden(calories));
    EXPECT_EQ(list->grid()->columnWidth(recipe), 200);
    // The line gives the filter's text, the view and then the sort column; only its beginning is
    // compared, up to the column.
    EXPECT_TRUE(list->viewLine()->Text().contains(QStringLiteral("Favourites, Wide (Recipe")))
        << list->viewLine()->Text().toStdString();
    list->SetView(QStringLiteral("Unknown"));
    EXPECT_EQ(list->grid()->columnWidth(recipe), 200) << "a name that is no view keeps the widths";

    click(*list, "popFramedView_Narrow");
    EXPECT_EQ(list->view(), QStringLiteral("Narrow"));
    // The view's 80 pixels are widened by what the names need, from room others do not need.
    EXPECT_GE(list->grid()->columnWidth(recipe), 80);
    // Staying below 200 shows that the width set by Wide was not simply left in place.
    EXPECT_LT(list->grid()->columnWidth(recipe), 200);
    list->SetView(QStringLiteral("Wide"));
    EXPECT_EQ(makeFramed()->view(), QStringLiteral("Wide")) << "the view is kept";
}

TEST_F(ListKitTest, TheFramesTasksClipboardEscapeAndUnansweredDialogs)
{
    const QList<qint32> ids = store(kSamples);
    FramedList* list = makeFramed();
    list->Refresh();
    EXPECT_EQ(PanelTestSupport::itemKeys(list->taskPane(), "barKit"),
              QStringList{QStringLiteral("itmFind")})
        << "the task of a wizard that is not installed is left out";

    {
        TestSupport::MessageRecorder messages;
        // With no selection the click gives one message and no export. Each recorder lives in its
        // own block, so the messages of the two clicks are kept apart.
        click(*list, "popFramedClipboard_HTM");
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, list->services().text(7592));
    }
    ASSERT_TRUE(list->selectId(ids[3]));
    {
        TestSupport::MessageRecorder messages;
        click(*list, "popFramedClipboard_HTM");
        EXPECT_EQ(StandInRecipeExport::last.criteria, 7);
        EXPECT_EQ(StandInRecipeExport::last.criteriaFrom, QString::number(ids[3]));
        // The HTM at the end of the key chooses the kind of export, which arrives as 3.
        EXPECT_EQ(StandInRecipeExport::last.exportKind, 3);
    }

    QSignalSpy done(list, &Panels::PanelControl::Done);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(done.size(), 1);

    // No host answers the request: the framed list counts it as cancelled, the other as answered.
    EXPECT_FALSE(list->raiseForm(QStringLiteral("FormNobodyShows")));
    EXPECT_TRUE(makeKit()->raiseForm(QStringLiteral("FormNobodyShows")));
}
