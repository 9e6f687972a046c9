// The list panel kit on a small list declared here: ten recipes by name and rating, with two
// fixed filters, the saved searches of recipes and one command of its own.
#include "RecipeListFixture.h"

#include "ListPanel.h"
#include "basRecipes.h"

#include <CommandBarButton.h>
#include <CommandBarButtons.h>
#include <Results.h>
#include <Search.h>
#include <vbalCommandBar.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <limits>

namespace {

class KitList : public Panels::ListPanel
{
public:
    explicit KitList(QWidget* parent) : ListPanel(basRecipes::Library(), declaration(), parent)
    {
        commands().add(QStringLiteral("popKitList_Count"), [this] { ++counted; });
    }
    ~KitList() override { Dispose(); }

    int counted = 0;

private:
    static Declaration declaration()
    {
        Panels::ListColumn name;
        name.key = QStringLiteral("Recipe");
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
        declared.navigation.defaultFilterTag = QStringLiteral("Favourites");
        declared.navigation.idListStatement = 40204;
        declared.navigation.savedSearchesStatement = 40205;
        declared.navigation.savedSearchByNameStatement = 40207;
        declared.navigation.queryItemType = 3;
        declared.navigation.savedQueryNamePrefix = QStringLiteral("low");
        declared.sortMenu = QStringLiteral("popKitListSort");
        return declared;
    }
};

class ListKitTest : public RecipeListTest
{
protected:
    void TearDown() override
    {
        m_kits.clear();
        RecipeListTest::TearDown();
    }

    // Recipes "Recipe 0" to "Recipe 9", rated 0 to 4 twice over; the first six favourites.
    QList<qint32> storeTen()
    {
        std::vector<SampleRecipe> samples;
        static std::vector<QByteArray> names;
        names.clear();
        for (int i = 0; i < 10; ++i)
            names.push_back("Recipe " + QByteArray::number(i));
        for (int i = 0; i < 10; ++i)
            samples.push_back(
                {names[static_cast<size_t>(i)].constData(), 125, i < 6, i % 5, 100.0, 1.0});
        return store(samples);
    }

    KitList* makeKit()
    {
        const QString program = qEnvironmentVariable("PANTRIO_PROGRAM_DIR");
        auto list = std::make_unique<KitList>(m_host.content);
        list->setEdition(4);
        list->setServer(&application());
        list->setLanguageFile(QDir(program).filePath(QStringLiteral("PantrioUS.dll")));
        list->setResourceFile(QDir(program).filePath(QStringLiteral("GUIRes.dll")));
        list->setAppKey(kAppKey);
        list->resize(m_host.content->size());
        list->CreatePanel();
        m_kits.push_back(std::move(list));
        return m_kits.back().get();
    }

    static QStringList kitNames(KitList& list)
    {
        QStringList shown;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            shown << list.model()->valueAt(row, QStringLiteral("Name")).toString();
        return shown;
    }

    // The row of the recipe as the list view gives it, as a Results hands it to its events.
    std::unique_ptr<KvADO::Recordset> listRow(qint32 id)
    {
        return std::unique_ptr<KvADO::Recordset>(application().Session()->Database()->OpenRecordset(
            QStringLiteral("SELECT ID, flag, alcohol_yn, printed_yn, Name, Category, Rating, "
                           "Create_Date FROM search_recipes WHERE id = ?"),
            QVariantList{id}));
    }

    void click(KitList& list, const char* key)
    {
        CommandBarButton* button = m_host.menu->Buttons()->Add(QLatin1String(key));
        list.ButtonClick(button);
    }

    std::vector<std::unique_ptr<KitList>> m_kits;
};

} // namespace

TEST_F(ListKitTest, RowsChangedElsewhereMoveAloneAndKeepTheSortAndTheSelection)
{
    const QList<qint32> ids = storeTen();
    KitList* list = makeKit();
    list->Refresh();
    ASSERT_EQ(kitNames(*list).size(), 6);
    ASSERT_TRUE(list->selectId(ids[4]));
    Panels::ResultsModel* model = list->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    TW3Lib::Results* results = list->results();

    // Renamed: its row moves to its new place in the order.
    execute(QStringLiteral("UPDATE recipes SET name = 'Recipe 9b' WHERE id = ?"), {ids[1]});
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
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 2);
    EXPECT_EQ(model->valueAt(2, QStringLiteral("Rating")).toInt(), 5);

    // Removed: the other rows and the selection stay.
    Q_EMIT results->ItemRemove(ids[0]);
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
    const QString number =
        QStringLiteral("(a.n * 10000 + b.n * 1000 + c.n * 100 + d.n * 10 + e.n)");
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
    item.Add(QStringLiteral("ID"), 500);
    item.Add(QStringLiteral("Name"), 0);
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int round = 1; round <= 20; ++round) {
        item.Item(QStringLiteral("Name"))->setValue(round % 2 ? 99999.5 : -1);
        QElapsedTimer timer;
        timer.start();
        Q_EMIT search->Results()->ItemChange(&item);
        fastest = std::min(fastest, timer.nsecsElapsed());
        ASSERT_EQ(model.idAt(round % 2 ? 99999 : 0), 500);
    }
    EXPECT_EQ(moved.size(), 20);
    std::printf("an ItemChange on 100,000 rows: %.3f ms\n", fastest / 1e6);
    EXPECT_LT(fastest, 1000000);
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
    EXPECT_EQ(kitNames(*list).first(), QStringLiteral("Recipe 4"));

    list->SetFilter(QStringLiteral("Latest"), QStringLiteral("Latest recipes"), false);
    EXPECT_EQ(list->filter(), QStringLiteral("Latest"));
    EXPECT_EQ(list->filterTag(), QStringLiteral("Latest recipes"));
    EXPECT_EQ(kitNames(*list).size(), 10);

    // By name: the saved statement runs first, then its ids make the list.
    list->SetFilter(QStringLiteral("LowRated"), QStringLiteral("Low rated"), false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kitNames(*list).size() == 4; }));
    EXPECT_EQ(list->filterTag(), QStringLiteral("Low rated"));
    QStringList sorted = kitNames(*list);
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"Recipe 0", "Recipe 1", "Recipe 5", "Recipe 6"}));
}
