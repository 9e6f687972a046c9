/*
 * Checks how a saved or deleted record reaches the result lists that are open elsewhere. Lists are
 * opened on search views, records are written inside or outside transactions, and the tests count
 * the signals the lists raise and the statements that read the view. Together they pin down the
 * contract: a change is announced only after the outermost commit, once per row, and from one
 * shared reading of the view instead of one per list. The last two tests cover the parsing that
 * decides which statements can be followed at all.
 */
#include "ChangeFeed.h"
#include "Application.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Glass.h"
#include "Recipe.h"
#include "RecipeItems.h"
#include "Results.h"
#include "Search.h"
#include "SessionFixture.h"
#include "Transaction.h"
#include "twEnums.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace TW3Lib;

namespace {

// Given to the recipes made here and bound as the filter of the category list, so those recipes
// belong in that list.
constexpr qint32 kCategory = 125;

// Lists of recipes open as panels hold them, each with a record of the events it raised.
class ChangeFeedTest : public ::testing::Test
{
protected:
    // The search is declared first and so destroyed last, after the spies that watch its results.
    struct OpenList
    {
        std::unique_ptr<Search> search;
        std::unique_ptr<QSignalSpy> added;
        std::unique_ptr<QSignalSpy> changed;
        std::unique_ptr<QSignalSpy> removed;
        Results* rows() const { return search->Results(); }
        // Checked beside a single counter, the total shows that no other kind of event slipped in:
        // one addition and a total of 1 rule out a stray change or removal.
        qsizetype events() const { return added->count() + changed->count() + removed->count(); }
    };

    void SetUp() override { ASSERT_TRUE(m_fixture.logon()); }

    Application& application() { return m_fixture.application(); }
    KvADO::Database* database() { return application().Session()->Database(); }

    // Parameters must be set before the search starts, since the statement may hold placeholders.
    // The spies are attached only after it has run, so filling the list is not counted as events.
    OpenList openList(const QString& statement, const QVariantList& values = {})
    {
        OpenList list;
        list.search.reset(application().NewSearch(twSearchCustom, statement, false));
        list.search->setParameters(values);
        list.search->StartSearch(true, false);
        list.added = std::make_unique<QSignalSpy>(list.rows(), &Results::ItemAdd);
        list.changed = std::make_unique<QSignalSpy>(list.rows(), &Results::ItemChange);
        list.removed = std::make_unique<QSignalSpy>(list.rows(), &Results::ItemRemove);
        return list;
    }

    // Builds the recipe without saving it. With lines above 0 it also gets that many text items,
    // "Step 1" onwards, so that a save writes more than one row.
    std::unique_ptr<Recipe> newRecipe(const QString& name, int lines = 0)
    {
        std::unique_ptr<Recipe> recipe(
            qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
        recipe->setName(name);
        recipe->setCategoryID(kCategory);
        for (int line = 1; line <= lines; ++line)
            recipe->Items()->Add(twRecipeText, 0, {}, 0, 0, QStringLiteral("Step %1").arg(line));
        return recipe;
    }

    // Gives a null string when the list has no row for the id, so a missing row fails the name
    // comparison instead of crashing.
    static QString nameOf(Results* rows, qint32 id)
    {
        KvADO::Fields* row = rows->Item(keyOf(id));
        return row ? row->Item(QStringLiteral("name"))->Value().toString() : QString();
    }

    // The statements that read the recipes' list view.
    static qsizetype listReads(const StatementLog& log)
    {
        // Each statement adds 0 or 1, so a statement naming the view twice still counts as one
        // reading.
        qsizetype reads = 0;
        for (const QString& statement : log.statements())
            reads += statement.contains(QLatin1String("search_recipes"), Qt::CaseInsensitive);
        return reads;
    }

    SessionFixture m_fixture;
};

TEST_F(ChangeFeedTest, OneSaveReachesEveryOpenListFromOneReadingOfItsRow)
{
    // Three different statements over the same view: unfiltered, filtered and sorted, and filtered
    // by a bound value. They can share a reading because the view behind them is the same.
    OpenList all = openList(QStringLiteral("SELECT * FROM search_recipes"));
    OpenList byName = openList(
        QStringLiteral("SELECT * FROM search_recipes WHERE deleted_yn = FALSE ORDER BY name"));
    OpenList ofCategory =
        openList(QStringLiteral("SELECT * FROM search_recipes WHERE Category_ID = ?"), {kCategory});
    OpenList* lists[] = {&all, &byName, &ofCategory};

    // Fifteen lines make the save write many rows, yet the list view must still be read just once.
    auto bread = newRecipe(QStringLiteral("Bread"), 15);
    {
        // The log lives only for this block, so the readings counted are those of this one save.
        StatementLog log(database());
        ASSERT_EQ(bread->Save(), twRecordSuccess);
        EXPECT_EQ(listReads(log), 1);
    }
    for (OpenList* list : lists) {
        EXPECT_EQ(list->added->count(), 1);
        EXPECT_EQ(list->events(), 1);
        EXPECT_EQ(nameOf(list->rows(), bread->ID()), QStringLiteral("Bread"));
    }

    // The new name still passes every filter, so each list must report a change to the row it has,
    // not a removal and an addition.
    bread->setName(QStringLiteral("Rye bread"));
    {
        StatementLog log(database());
        ASSERT_EQ(bread->Save(), twRecordSuccess);
        EXPECT_EQ(listReads(log), 1);
    }
    for (OpenList* list : lists) {
        EXPECT_EQ(list->changed->count(), 1);
        EXPECT_EQ(list->rows()->Count(), 1);
        EXPECT_EQ(nameOf(list->rows(), bread->ID()), QStringLiteral("Rye bread"));
    }

    ASSERT_EQ(bread->Delete(), twRecordSuccess);
    for (OpenList* list : lists) {
        ASSERT_EQ(list->removed->count(), 1);
        // The removal signal carries the id, as the row itself can no longer be read.
        EXPECT_EQ(list->removed->at(0).at(0).toInt(), bread->ID());
        EXPECT_EQ(list->rows()->Count(), 0);
        // One addition, one change and one removal over the recipe's whole life make three.
        EXPECT_EQ(list->events(), 3);
    }
}

TEST_F(ChangeFeedTest, ListsNotReadingTheViewAsAWholeAreLeftAlone)
{
    // This list reads the right view but only two of its columns, and the next reads whole rows of
    // a different view. Neither may receive the saved recipe.
    OpenList names = openList(QStringLiteral("SELECT id, name FROM search_recipes"));
    OpenList wines = openList(QStringLiteral("SELECT * FROM search_wines"));
    StatementLog log(database());
    ASSERT_EQ(newRecipe(QStringLiteral("Soup"))->Save(), twRecordSuccess);
    EXPECT_EQ(names.events() + wines.events(), 0);
    // Nobody follows the view: it is not read at all.
    EXPECT_EQ(listReads(log), 0);
}

TEST_F(ChangeFeedTest, ABatchIsAnnouncedAfterItsCommitFromAFewReadings)
{
    OpenList list = openList(QStringLiteral("SELECT * FROM search_recipes"));
    constexpr int kRecipes = 1000;
    StatementLog log(database());
    {
        // Opened after the list and the log, so everything the thousand saves do falls under both.
        KvADO::Transaction batch(database());
        for (int number = 1; number <= kRecipes; ++number) {
            // Each as the import stores it: a part of its own inside the batch.
            KvADO::Transaction part(database(), KvADO::Transaction::Part::Contained);
            ASSERT_EQ(newRecipe(QStringLiteral("Recipe %1").arg(number))->Save(), twRecordSuccess);
            // Committing a contained part does not announce anything yet; the rows wait for the
            // enclosing batch.
            ASSERT_TRUE(part.commit());
        }
        EXPECT_EQ(list.events(), 0);
        EXPECT_EQ(listReads(log), 0);
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_EQ(list.added->count(), kRecipes);
    EXPECT_EQ(list.rows()->Count(), kRecipes);
    // One reading per recipe would make 1000 statements. A limit of 2 means the rows have to be
    // fetched many at a time.
    EXPECT_LE(listReads(log), 2);
}

TEST_F(ChangeFeedTest, RolledBackWritesAreNeverAnnounced)
{
    OpenList list = openList(QStringLiteral("SELECT * FROM search_recipes"));
    // Watches the feed itself beside the list, so an announcement that no list reacts to would be
    // noticed too.
    QSignalSpy committed(ChangeFeed::of(database()), &ChangeFeed::Committed);
    {
        // Leaving the block without commit rolls the transaction back, although Save has already
        // reported success.
        KvADO::Transaction abandoned(database());
        ASSERT_EQ(newRecipe(QStringLiteral("Gone"))->Save(), twRecordSuccess);
    }
    EXPECT_EQ(list.events(), 0);
    EXPECT_EQ(committed.count(), 0);

    // Inside a batch that commits, only the part undone is left out.
    {
        KvADO::Transaction batch(database());
        {
            // Destroyed without commit at the end of its own block, before the next part opens, so
            // only its recipe is undone and the batch can go on.
            KvADO::Transaction undone(database(), KvADO::Transaction::Part::Contained);
            ASSERT_EQ(newRecipe(QStringLiteral("Undone"))->Save(), twRecordSuccess);
        }
        KvADO::Transaction kept(database(), KvADO::Transaction::Part::Contained);
        ASSERT_EQ(newRecipe(QStringLiteral("Kept"))->Save(), twRecordSuccess);
        ASSERT_TRUE(kept.commit());
        ASSERT_TRUE(batch.commit());
    }
    ASSERT_EQ(list.added->count(), 1);
    EXPECT_EQ(list.rows()->Count(), 1);
    // The batch gives one Committed signal carrying a list of changes, and that list must hold
    // just the recipe that was kept.
    ASSERT_EQ(committed.count(), 1);
    const auto changes = committed.at(0).at(0).value<QList<RowChange>>();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].table, QStringLiteral("recipes"));
    EXPECT_EQ(changes[0].kind, RowChange::Added);
}

TEST_F(ChangeFeedTest, ARowWrittenTwiceInOneTransactionIsAnnouncedOnce)
{
    OpenList list = openList(QStringLiteral("SELECT * FROM search_recipes"));
    // Made outside the transaction so its ID can be used for the lookup afterwards.
    auto tart = newRecipe(QStringLiteral("Tart"));
    {
        KvADO::Transaction transaction(database());
        ASSERT_EQ(tart->Save(), twRecordSuccess);
        // The second save is an update of a row the lists have never seen. The two writes must
        // merge into one addition showing the final name; a separate change event would bring the
        // total to 2.
        tart->setName(QStringLiteral("Apple tart"));
        ASSERT_EQ(tart->Save(), twRecordSuccess);
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(list.added->count(), 1);
    EXPECT_EQ(list.events(), 1);
    EXPECT_EQ(nameOf(list.rows(), tart->ID()), QStringLiteral("Apple tart"));
}

TEST_F(ChangeFeedTest, ALookupRowReachesTheCachedListAfterCommitFromTheFeedAlone)
{
    Results* cached = application().Glasses();
    // The cached list may already hold glasses, so later counts are compared with this number and
    // not with 0.
    const int before = cached->Count();
    QSignalSpy cachedAdded(cached, &Results::ItemAdd);
    QSignalSpy cachedRemoved(cached, &Results::ItemRemove);
    OpenList panel = openList(QStringLiteral("SELECT * FROM search_glasses ORDER BY name"));
    const auto newGlass = [this](const QString& name) {
        std::unique_ptr<Glass> glass(
            qobject_cast<Glass*>(application().CreateItem(twItemType::Glass)));
        glass->setName(name);
        return glass;
    };
    // Returns the matching statements instead of a count, so a failed check can print them.
    const auto glassReads = [](const StatementLog& log) {
        return log.statements().filter(QStringLiteral("search_glasses"), Qt::CaseInsensitive);
    };

    {
        // Rolled back on leaving the block; the cached list must not have taken the glass in
        // early.
        KvADO::Transaction abandoned(database());
        ASSERT_EQ(newGlass(QStringLiteral("Gone"))->Save(), twRecordSuccess);
    }
    EXPECT_EQ(cachedAdded.count() + panel.events(), 0);
    EXPECT_EQ(cached->Count(), before);

    auto flute = newGlass(QStringLiteral("Flute"));
    {
        StatementLog log(database());
        KvADO::Transaction transaction(database());
        ASSERT_EQ(flute->Save(), twRecordSuccess);
        // Neither list may move between Save and commit, which shows that the save does not update
        // the cached list directly.
        EXPECT_EQ(cachedAdded.count() + panel.events(), 0);
        ASSERT_TRUE(transaction.commit());
        // One reading of the row serves both lists; no search of its own is run.
        EXPECT_EQ(glassReads(log).size(), 1)
            << glassReads(log).join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(cachedAdded.count(), 1);
    EXPECT_EQ(panel.added->count(), 1);
    EXPECT_EQ(nameOf(cached, flute->ID()), QStringLiteral("Flute"));

    // No transaction is open here, so the deletion reaches both lists by the time the call
    // returns.
    ASSERT_EQ(flute->Delete(), twRecordSuccess);
    EXPECT_EQ(cachedRemoved.count(), 1);
    EXPECT_EQ(panel.removed->count(), 1);
    EXPECT_EQ(cached->Count(), before);
}

TEST(SearchViewRead, TellsTheViewWhoseWholeRowsAStatementReads)
{
    // An empty view means the statement is not followed. Leading spaces, lower case, WHERE and
    // ORDER BY are accepted, while named columns, a join, a subquery or empty text give no view.
    const struct
    {
        const char* statement;
        const char* view;
    } cases[] = {
        {"SELECT * FROM search_recipes", "search_recipes"},
        {"  select * from search_wines where deleted_yn = FALSE ORDER BY name", "search_wines"},
        {"SELECT * FROM search_recipes ORDER BY name", "search_recipes"},
        {"SELECT id, name FROM search_recipes", ""},
        {"SELECT * FROM search_recipes r JOIN recipes_items i ON i.recipe_id = r.id", ""},
        {"SELECT * FROM (SELECT * FROM search_recipes)", ""},
        {"", ""},
    };
    for (const auto& readCase : cases) {
        EXPECT_EQ(Search::viewRead(QString::fromLatin1(readCase.statement)),
                  QString::fromLatin1(readCase.view))
            << readCase.statement;
    }
}

// Only plain columns, the id first, of one view are read again by id; anything else is not
// followed.
TEST(SearchViewRead, TellsTheViewAndTheColumnsAListReadsByName)
{
    // The columns come back as they were written, so "id,name" keeps its case and lacks a space,
    // and TOP 50 is left out. A star is refused here because viewRead handles whole rows.
    const struct
    {
        const char* statement;
        const char* view;
        const char* columns;
    } cases[] = {
        {"SELECT ID, Name, Rating FROM search_recipes WHERE favorite_yn = TRUE ORDER BY name",
         "search_recipes", "ID, Name, Rating"},
        {"SELECT TOP 50 ID, Date FROM search_mealplans ORDER BY Created_Date DESC",
         "search_mealplans", "ID, Date"},
        {"select id,name from search_wines", "search_wines", "id,name"},
        {"SELECT name, id FROM search_recipes", "", ""},
        {"SELECT id AS ID, name AS Name FROM recipes", "", ""},
        {"SELECT id, name FROM search_recipes r JOIN recipes_items i ON i.recipe_id = r.id", "",
         ""},
        {"SELECT id, name FROM (SELECT * FROM search_recipes)", "", ""},
        {"SELECT * FROM search_recipes", "", ""},
    };
    for (const auto& readCase : cases) {
        // Fresh for each case, so a refused statement is checked for leaving the output empty and
        // not for a leftover of the case before.
        QString columns;
        EXPECT_EQ(Search::viewOfColumns(QString::fromLatin1(readCase.statement), &columns),
                  QString::fromLatin1(readCase.view))
            << readCase.statement;
        EXPECT_EQ(columns, QString::fromLatin1(readCase.columns)) << readCase.statement;
    }
}

} // namespace
