// A cookbook of 1,000 recipes in 50 chapters (20 recipe lines each) opened to the first rows
// the editor shows (the cookbook, its chapter tree, the first chapter's lines with their
// names) through the business library, against SQLite's C API reading the same rows on the
// same file; both give the first chapter's recipe ids in their order. Then the statements of
// a shopping list made from a cookbook of 50 and of 1,000 recipes: the count may not grow
// with the recipes' lines. The cookbooks are stored once, untimed.
//
// Argument: the recipe count of the fixture (1000 when none; at least 1,000).
#include "Application.h"
#include "Cookbook.h"
#include "CookbookChapter.h"
#include "CookbookChapters.h"
#include "CookbookItem.h"
#include "CookbookItems.h"
#include "Database.h"
#include "FileCallCounter.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "ShoppingList.h"
#include "ShoppingListIngredients.h"
#include "StatementCounter.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

// Both cookbooks get this many chapters whatever their size: 1,000 recipes make 20 lines a
// chapter, 50 recipes make one. firstRows also checks the chapters it reads back against this
// number.
constexpr int kChapters = 50;

// The constructor stores both cookbooks and keeps only their ids, so the measurements load the
// books anew from the database and may be called in either order.
class CookbookRun
{
public:
    // m_raw refers to a connection the session holds, so m_session has to be initialised first;
    // the order of the member declarations decides that, not this list.
    explicit CookbookRun(int recipes) : m_session(recipes), m_raw(m_session.raw())
    {
        std::printf("Cookbook editor against raw SQLite, %s recipes (settings: %s)\n",
                    m_session.size().c_str(), m_raw.settings().c_str());
        m_recipeIds = recipeIds(1000);
        m_bigBook = storeCookbook(QStringLiteral("Every recipe"), m_recipeIds);
        // The small book takes the first 50 ids of the same list, so its recipes are in the large
        // book too and the two differ in the number of recipes, not in their kind.
        m_smallBook =
            storeCookbook(QStringLiteral("A few recipes"),
                          std::vector<qint32>(m_recipeIds.begin(), m_recipeIds.begin() + 50));
    }

    void open()
    {
        Side layer;
        layer.work = [this] { return firstRows(m_bigBook); };
        Side raw;
        raw.work = [this] { return rawFirstRows(m_bigBook); };
        Line measured;
        measured.work = "open a cookbook of 1,000 recipes in 50 chapters to its first rows";
        measured.size = m_session.size();
        measured.goal = "< 200 ms";
        PairedRun run(measured);
        // Each side runs once here to count its statements, before run.run starts, so the counters
        // are no part of the timed work.
        run.setStatements(statementsOf(layer), statementsOf(raw));
        run.run(layer, raw);
    }

    // The statements of the list of a small and of a large cookbook.
    void shoppingList()
    {
        for (const auto& [id, name] :
             {std::pair{m_smallBook, "50"}, std::pair{m_bigBook, "1,000"}}) {
            Side layer;
            int lines = 0;
            // The id is captured under a new name of its own because a lambda cannot portably
            // capture a structured binding directly. The line count goes out by reference and is
            // read for the note after a run has filled it.
            layer.work = [this, id = id, &lines] {
                std::unique_ptr<TW3Lib::Cookbook> book = loaded(id);
                std::unique_ptr<TW3Lib::ShoppingList> list(
                    book->CreateShoppingList(QStringLiteral("From the cookbook")));
                if (!list)
                    Bench::fail("the business library could not make the cookbook's list");
                lines = list->Ingredients()->Count();
                // The ID is reduced to 1 or 0, so the answer tells whether the list has an ID and
                // not which one.
                return Ids{list->ID() > 0 ? 1 : 0};
            };
            Line measured;
            measured.work = std::string("shopping list of a cookbook of ") + name + " recipes";
            measured.size = m_session.size();
            measured.goal = "—";
            measured.pairs = 1;
            PairedRun run(measured);
            // This runs the work once for the statements and the block below runs it once more for
            // the file calls, so the cookbook has been turned into a list twice before runAlone
            // starts.
            run.setStatements(statementsOf(layer));
            int fileCalls = 0;
            {
                // The inner scope ends the counter before runAlone, so that run is not counted.
                // The count has to be read while the counter still exists.
                const FileCallCounter counter;
                layer.work();
                fileCalls = counter.count();
            }
            run.setNote("the statements may not grow with the recipes' lines; " +
                        std::to_string(fileCalls) + " stat/open calls for " +
                        std::to_string(lines) + " lines");
            run.runAlone(layer);
        }
    }

private:
    // Returns exactly the count asked for, lowest ids first, so the same fixture gives the same
    // cookbooks. The constructor relies on the full length when it takes the first 50.
    std::vector<qint32> recipeIds(int count)
    {
        std::vector<qint32> ids;
        RawDatabase::Statement rows(m_raw, "SELECT id FROM recipes ORDER BY id LIMIT " +
                                               std::to_string(count));
        while (rows.step())
            ids.push_back(static_cast<qint32>(sqlite3_column_int64(rows.get(), 0)));
        if (static_cast<int>(ids.size()) < count)
            Bench::fail("the fixture holds fewer recipes than the cookbook needs");
        return ids;
    }

    qint32 storeCookbook(const QString& name, const std::vector<qint32>& recipes)
    {
        std::unique_ptr<TW3Lib::Cookbook> book(qobject_cast<TW3Lib::Cookbook*>(
            m_session.application().CreateItem(TW3Lib::twItemType::Cookbook)));
        book->setName(name);
        // Rounded up, so that the chapters have room for each recipe: (1000 + 49) / 50 is 20 and
        // (50 + 49) / 50 is 1. With 60 recipes it would be 2, and the chapters after the thirtieth
        // would stay empty.
        const size_t perChapter = (recipes.size() + kChapters - 1) / kChapters;
        for (int chapter = 0; chapter < kChapters; ++chapter) {
            TW3Lib::CookbookChapter* made = book->Chapters()->Add(
                QStringLiteral("Chapter %1").arg(chapter + 1, 2, 10, QLatin1Char('0')), nullptr);
            // With 20 lines a chapter, chapter index 1 takes the recipes at 20 to 39. The test
            // against the size ends a chapter early when the recipes run out.
            for (size_t line = chapter * perChapter;
                 line < recipes.size() && line < (chapter + 1) * perChapter; ++line)
                made->Items()->Add(TW3Lib::twCookbookRecipe, QString(), recipes[line]);
        }
        // The ID is read only after Save has reported success; open and shoppingList find the book
        // by it.
        if (book->Save() != TW3Lib::twRecordSuccess)
            Bench::fail("the business library could not store the cookbook");
        return book->ID();
    }

    // The caller owns the cookbook. The pointer is empty when the item is not a Cookbook, which
    // firstRows reports as a failure.
    std::unique_ptr<TW3Lib::Cookbook> loaded(qint32 id)
    {
        return std::unique_ptr<TW3Lib::Cookbook>(qobject_cast<TW3Lib::Cookbook*>(
            m_session.application().GetItem(TW3Lib::twItemType::Cookbook, id)));
    }

    // What the editor reads before it shows its first rows: the tree and the first chapter's
    // lines with their names.
    Ids firstRows(qint32 id)
    {
        std::unique_ptr<TW3Lib::Cookbook> book = loaded(id);
        TW3Lib::CookbookChapters* chapters = book ? book->Chapters() : nullptr;
        if (!chapters || chapters->Count() != kChapters)
            Bench::fail("the business library did not read the chapters");
        Ids ids;
        // The ids alone are returned for the comparison, but each name is read as well, because
        // the editor shows it and the raw side fetches it too.
        for (TW3Lib::CookbookItem* line : *chapters->item(1)->Items()) {
            keep(line->Text().constData());
            ids.push_back(line->ItemID());
        }
        return ids;
    }

    // Does the same reading in two statements: the whole chapter tree, then the lines of its first
    // chapter joined to the recipe names.
    Ids rawFirstRows(qint32 id)
    {
        const std::string book = std::to_string(id);
        RawDatabase::Statement tree(m_raw, "SELECT id, name, parent_chapter FROM "
                                           "cookbooks_chapters WHERE cookbook_id = " +
                                               book + " ORDER BY level, id");
        // Only the first row sets the chapter, yet the loop reads the tree to its end, as the
        // editor needs all of it. Row ids start above 0 here, so 0 can mean that none was seen.
        long long first = 0;
        while (tree.step()) {
            keep(sqlite3_column_text(tree.get(), 1));
            if (first == 0)
                first = sqlite3_column_int64(tree.get(), 0);
        }
        RawDatabase::Statement lines(
            m_raw, "SELECT i.recipe_id, r.name FROM cookbooks_items i JOIN recipes r ON r.id = "
                   "i.recipe_id WHERE i.chapter_id = " +
                       std::to_string(first) + " ORDER BY i.counter, i.id");
        Ids ids;
        while (lines.step()) {
            keep(sqlite3_column_text(lines.get(), 1));
            ids.push_back(sqlite3_column_int64(lines.get(), 0));
        }
        return ids;
    }

    // Runs the side once, without its prepare step, and counts on both connections. A side that
    // uses only one of them adds nothing to the other count, so one method serves the layer and
    // the raw side.
    int statementsOf(const Side& side)
    {
        StatementCounter counter(m_session.database().Connection()->handle());
        StatementCounter rawCounter(m_raw.handle());
        side.work();
        return counter.count() + rawCounter.count();
    }

    Bench::LibrarySession m_session;
    RawDatabase& m_raw;
    std::vector<qint32> m_recipeIds;
    qint32 m_bigBook = 0;
    qint32 m_smallBook = 0;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    // The layer reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    // Without an argument the fixture has the 1,000 recipes the large cookbook needs and no more.
    const int recipes = argc > 1 ? Bench::LibrarySession::recipeCount(argc, argv) : 1000;
    Bench::CookbookRun run(recipes);
    run.open();
    run.shoppingList();
    return 0;
}
