// A recipe with its 15 ingredient lines, through the business library against SQLite's C API on
// the same file with the same settings: loaded (200 recipes one after another, and the
// statements the first load of the process runs, units and lists not yet cached, and a later
// one), saved with every line changed, and a new recipe of 15 lines saved, in a database of 15
// lines per recipe (1.5 million lines at 100,000 recipes). The raw load reads the recipe's row
// and its lines with two statements; the raw save updates the recipe's row and each line by id
// in one transaction; the raw new recipe inserts its row and its lines in one transaction.
//
// Argument: the recipe count (1000, 10000 or 100000; 100000 when none).
#include "Application.h"
#include "Database.h"
#include "Fixtures.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "Recipe.h"
#include "RecipeItem.h"
#include "RecipeItems.h"
#include "StatementCounter.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

constexpr int kLoadedRecipes = 200;

// Runs the load and save comparisons on one fixture. The session supplies both the business
// library and the raw connection, and each comparison hands PairedRun two closures that must
// return the same ids in the same order. The closures refer to local variables of the method that
// makes them, so they may not be used after it returns.
class RecipeRun
{
public:
    explicit RecipeRun(int recipes) : m_recipes(recipes), m_session(recipes), m_raw(m_session.raw())
    {
        std::printf("Recipes against raw SQLite, %s recipes (settings: %s)\n",
                    m_session.size().c_str(), m_raw.settings().c_str());
        // The ordering makes the picks by position further down (a third, a half, a quarter of the
        // way through) name the same recipes on every run over the same data. Deleted recipes are
        // left out.
        RawDatabase::Statement select(m_raw,
                                      "SELECT id FROM recipes WHERE deleted_yn = 0 ORDER BY id");
        while (select.step())
            m_storedIds.push_back(sqlite3_column_int64(select.get(), 0));
    }

    // The saves run on the largest database only: 1.5 million lines.
    void runAll()
    {
        // Before any other load: the first one of the process is what a user opening a recipe
        // after start-up waits for.
        m_firstLoadStatements = statementsOfOneLoad(m_storedIds[m_storedIds.size() / 3]);
        load();
        if (m_recipes >= 100000) {
            save();
            saveNew();
        }
    }

private:
    // Ends the program when the recipe is missing or another one comes back, so callers may use
    // the result without a check. The library takes 32-bit ids, which the ids of the fixture have
    // to fit.
    std::unique_ptr<TW3Lib::Recipe> loaded(qint64 id)
    {
        std::unique_ptr<TW3Lib::Recipe> recipe(qobject_cast<TW3Lib::Recipe*>(
            m_session.application().GetItem(TW3Lib::twItemType::Recipe, static_cast<qint32>(id))));
        if (!recipe || recipe->ID() != id)
            Bench::fail("the business library did not load recipe " + std::to_string(id));
        return recipe;
    }

    // The recipe's id, then its lines' ids in their order.
    static Ids idsOf(TW3Lib::Recipe& recipe)
    {
        // The recipe's id leads and the lines follow by position, counted from 1; rawLoad builds
        // its list in the same form, and the comparison depends on that.
        Ids ids{recipe.ID()};
        TW3Lib::RecipeItems* lines = recipe.Items();
        for (int position = 1; position <= lines->Count(); ++position)
            ids.push_back(qobject_cast<TW3Lib::RecipeItem*>(lines->Item(position))->ID());
        return ids;
    }

    // Every column of a row, as a caller of the C API keeps them.
    static void readAll(const RawDatabase::Statement& statement, std::vector<std::string>& values)
    {
        // The vector is reused from row to row, which spares the raw side a fresh allocation of
        // the vector for each line.
        values.resize(sqlite3_column_count(statement.get()));
        for (size_t column = 0; column < values.size(); ++column)
            values[column] = statement.text(static_cast<int>(column));
        keep(values.data());
    }

    // Takes the id from column 0 of both tables, so it relies on id being their first column.
    // Sorting by counter gives the lines in the order the library is expected to hold them. Both
    // statements are prepared anew on each call, and that cost is part of the raw figure.
    Ids rawLoad(qint64 id)
    {
        std::vector<std::string> values;
        RawDatabase::Statement recipe(m_raw, "SELECT * FROM recipes WHERE id = ?");
        sqlite3_bind_int64(recipe.get(), 1, id);
        if (!recipe.step())
            Bench::fail("raw SQLite did not find recipe " + std::to_string(id));
        readAll(recipe, values);
        Ids ids{sqlite3_column_int64(recipe.get(), 0)};
        RawDatabase::Statement lines(
            m_raw, "SELECT * FROM recipes_items WHERE recipe_id = ? ORDER BY counter");
        sqlite3_bind_int64(lines.get(), 1, id);
        while (lines.step()) {
            readAll(lines, values);
            ids.push_back(sqlite3_column_int64(lines.get(), 0));
        }
        return ids;
    }

    void load()
    {
        Ids wanted = m_storedIds;
        // The fixed seed gives the same shuffled choice on each run of the same build, and both
        // sides walk the same list. Shuffling spreads the loads over the file instead of reading
        // neighbouring recipes.
        std::shuffle(wanted.begin(), wanted.end(), std::mt19937(43));
        wanted.resize(std::min<size_t>(wanted.size(), kLoadedRecipes));
        Side layer;
        layer.work = [this, &wanted] {
            Ids ids;
            for (const qint64 id : wanted) {
                const Ids one = idsOf(*loaded(id));
                ids.insert(ids.end(), one.begin(), one.end());
            }
            return ids;
        };
        Side raw;
        raw.work = [this, &wanted] {
            Ids ids;
            for (const qint64 id : wanted) {
                const Ids one = rawLoad(id);
                ids.insert(ids.end(), one.begin(), one.end());
            }
            return ids;
        };
        Line measured;
        measured.work = "load one recipe with 15 lines (" + std::to_string(wanted.size()) +
                        " recipes in a row)";
        measured.size = m_session.size();
        measured.goal = "≤ 4 statements, ≤ 2× raw";
        // Counted before the paired runs start, but after the load in runAll, so what the library
        // caches on its first load is already there. The count is for one recipe, while the timed
        // work loads the whole list.
        measured.statements = statementsOfOneLoad(wanted[1]);
        // The two statements rawLoad prepares; this figure is set by hand and has to follow any
        // change there.
        measured.rawStatements = 2;
        measured.note = std::to_string(m_firstLoadStatements) +
                        " statements on the first load of the process; statements: a later one";
        PairedRun(measured).run(layer, raw);
    }

    int statementsOfOneLoad(qint64 id)
    {
        // The counter watches the layer's own connection for as long as it lives. idsOf is called
        // so that the reading of the lines falls within that time too; its result is not needed.
        StatementCounter counter(m_session.database().Connection()->handle());
        idsOf(*loaded(id));
        return counter.count();
    }

    void save()
    {
        // Taken from the middle of the list, while saveNew takes its model from a quarter of the
        // way in, so the quantities changed here are not the ones copied there.
        const qint64 id = m_storedIds[m_storedIds.size() / 2];
        const Ids stored = rawLoad(id);
        // The first id is the recipe's own, so it is skipped to leave the line ids the raw updates
        // need.
        const Ids lineIds(stored.begin() + 1, stored.end());
        // Each run changes the serving count and every line's quantity to something new.
        int run = 0;
        // Declared outside the closures because prepare fills it, work saves it and finish
        // releases it.
        std::unique_ptr<TW3Lib::Recipe> recipe;
        Side layer;
        // Loading and editing happen here, untimed, so that work is left with the save. In run 1
        // the recipe serves 5 and its first two lines get 102 and 103; in run 2 it serves 6 and
        // they get 103 and 104.
        layer.prepare = [this, id, &run, &recipe] {
            recipe = loaded(id);
            ++run;
            recipe->setServes(4 + run);
            TW3Lib::RecipeItems* lines = recipe->Items();
            for (int position = 1; position <= lines->Count(); ++position) {
                qobject_cast<TW3Lib::RecipeItem*>(lines->Item(position))
                    ->setQuantity(QString::number(100 + run + position));
            }
        };
        layer.work = [&recipe] {
            if (recipe->Save() != TW3Lib::twRecordSuccess)
                Bench::fail("the business library did not save the recipe");
            // The ids are collected from the saved object inside the timed work, as the raw side
            // collects its own.
            return idsOf(*recipe);
        };
        layer.finish = [&recipe] { recipe.reset(); };
        Side raw;
        // The counter is shared with the layer's side, so whichever side runs next writes values
        // that differ from those the run before it left in the file.
        raw.prepare = [&run] { ++run; };
        raw.work = [this, id, &lineIds, &run] {
            // All updates share one transaction; without it SQLite would commit, and where its
            // settings ask for it sync, once for the recipe and once more for every line.
            m_raw.exec("BEGIN");
            RawDatabase::Statement recipeRow(m_raw, "UPDATE recipes SET serves = ? WHERE id = ?");
            sqlite3_bind_double(recipeRow.get(), 1, 4 + run);
            sqlite3_bind_int64(recipeRow.get(), 2, id);
            recipeRow.run();
            RawDatabase::Statement line(
                m_raw, "UPDATE recipes_items SET qty = ?, qty_dec = ? WHERE id = ?");
            Ids ids{id};
            for (size_t i = 0; i < lineIds.size(); ++i) {
                // The index counts from 0 and the layer's positions from 1, hence the + 1: in run
                // 3 the first line gets 100 + 3 + 0 + 1 = 104 by either formula.
                const int quantity = 100 + run + static_cast<int>(i) + 1;
                const std::string text = std::to_string(quantity);
                // The quantity is written twice, as text in qty and as a number in qty_dec, so
                // that the two columns agree.
                sqlite3_bind_text(line.get(), 1, text.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(line.get(), 2, quantity);
                sqlite3_bind_int64(line.get(), 3, lineIds[i]);
                line.run();
                ids.push_back(lineIds[i]);
            }
            m_raw.exec("COMMIT");
            return ids;
        };
        Line measured;
        measured.work = "save one recipe with 15 lines changed";
        measured.size = allLines();
        measured.goal = "< 20 ms";
        // A warm-up of more than a second cuts the line down to a single pair of runs.
        measured.onePairAboveSeconds = 1;
        PairedRun(measured).run(layer, raw);
    }

    // A new recipe with the lines of a stored one, saved; the rows either side added go again
    // after each run (untimed), so both sides are given the same ids.
    void saveNew()
    {
        const qint64 model = m_storedIds[m_storedIds.size() / 4];
        struct StoredLine
        {
            qint64 ingredient;
            double quantity;
            qint64 unit;
        };
        std::vector<StoredLine> lines;
        qint64 category = 0;
        {
            RawDatabase::Statement select(
                m_raw, "SELECT ing_id, qty_dec, unit_id FROM recipes_items WHERE recipe_id = ? "
                       "ORDER BY counter");
            sqlite3_bind_int64(select.get(), 1, model);
            while (select.step()) {
                lines.push_back({sqlite3_column_int64(select.get(), 0),
                                 sqlite3_column_double(select.get(), 1),
                                 sqlite3_column_int64(select.get(), 2)});
            }
            // Stepped once and not reset, this statement would hold a read transaction open on the
            // raw connection; the enclosing block finalizes it before the first run writes.
            RawDatabase::Statement recipe(m_raw, "SELECT category_id FROM recipes WHERE id = ?");
            sqlite3_bind_int64(recipe.get(), 1, model);
            if (recipe.step())
                category = sqlite3_column_int64(recipe.get(), 0);
        }
        // Both limits have to be read before the first run: undo treats every row above them as
        // added by the benchmark.
        const qint64 lastRecipe = largestId("recipes");
        const qint64 lastLine = largestId("recipes_items");
        // Removes the lines before their recipe, so no line is left without one in between.
        // Setting sqlite_sequence back matters as much as the deletes: with 100000 as the last
        // recipe, a run creates 100001, and without the reset the next would get 100002 and the
        // two sides' ids would differ. It works through the raw connection for the rows of both
        // sides.
        const auto undo = [this, lastRecipe, lastLine] {
            const std::string recipe = std::to_string(lastRecipe);
            const std::string line = std::to_string(lastLine);
            m_raw.exec("DELETE FROM recipes_items WHERE id > " + line +
                       "; DELETE FROM recipes WHERE id > " + recipe +
                       "; UPDATE sqlite_sequence SET seq = " + line +
                       " WHERE name = 'recipes_items'; UPDATE sqlite_sequence SET seq = " + recipe +
                       " WHERE name = 'recipes'");
        };
        int run = 0;
        std::unique_ptr<TW3Lib::Recipe> recipe;
        Side layer;
        // Builds the whole recipe in memory from the model's lines, untimed. The run number only
        // makes the name differ from one run to the next.
        layer.prepare = [this, &run, &recipe, &lines, category] {
            ++run;
            recipe.reset(qobject_cast<TW3Lib::Recipe*>(
                m_session.application().CreateItem(TW3Lib::twItemType::Recipe)));
            recipe->setName(QStringLiteral("Bench new recipe %1").arg(run));
            recipe->setCategoryID(static_cast<qint32>(category));
            recipe->setRecipeType(TW3Lib::twRecipeStandard);
            recipe->setServes(4);
            for (const StoredLine& line : lines) {
                recipe->Items()->Add(TW3Lib::twRecipeIngredient,
                                     static_cast<qint32>(line.ingredient), line.quantity,
                                     static_cast<qint32>(line.unit));
            }
        };
        layer.work = [&recipe] {
            if (recipe->Save() != TW3Lib::twRecordSuccess)
                Bench::fail("the business library did not save the new recipe");
            return idsOf(*recipe);
        };
        // The object goes first, so no recipe is held in memory whose rows have been deleted.
        layer.finish = [&recipe, &undo] {
            recipe.reset();
            undo();
        };
        Side raw;
        raw.prepare = [&run] { ++run; };
        raw.work = [this, &run, &lines, category] {
            m_raw.exec("BEGIN");
            RawDatabase::Statement insert(
                m_raw, "INSERT INTO recipes (name, category_id, \"type\", serves, create_date, "
                       "modify_date) VALUES (?, ?, 1, 4, datetime('now', 'localtime'), "
                       "datetime('now', 'localtime'))");
            const std::string name = "Bench new recipe " + std::to_string(run);
            sqlite3_bind_text(insert.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert.get(), 2, category);
            insert.run();
            // Has to be read before the first line is inserted, since every insert on this
            // connection replaces the value.
            const qint64 id = sqlite3_last_insert_rowid(m_raw.handle());
            Ids ids{id};
            RawDatabase::Statement line(
                m_raw, "INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, "
                       "qty_dec, unit_id) VALUES (?, ?, 1, ?, ?, ?, ?)");
            for (size_t i = 0; i < lines.size(); ++i) {
                // std::to_string writes six decimals, so a quantity of 2.5 is stored in qty as
                // "2.500000", while qty_dec takes the number itself.
                const std::string quantity = std::to_string(lines[i].quantity);
                sqlite3_bind_int64(line.get(), 1, id);
                // Lines are numbered from 1 in the model's order, the order rawLoad sorts by.
                sqlite3_bind_int(line.get(), 2, static_cast<int>(i) + 1);
                sqlite3_bind_int64(line.get(), 3, lines[i].ingredient);
                sqlite3_bind_text(line.get(), 4, quantity.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(line.get(), 5, lines[i].quantity);
                sqlite3_bind_int64(line.get(), 6, lines[i].unit);
                line.run();
                ids.push_back(sqlite3_last_insert_rowid(m_raw.handle()));
            }
            m_raw.exec("COMMIT");
            return ids;
        };
        raw.finish = undo;
        Line measured;
        measured.work = "save a new recipe of " + std::to_string(lines.size()) + " lines";
        measured.size = allLines();
        measured.goal = "< 20 ms";
        measured.onePairAboveSeconds = 1;
        PairedRun(measured).run(layer, raw);
    }

    // An aggregate without GROUP BY gives one row even for an empty table; its NULL then reads as
    // 0. The table name is joined into the SQL because a name cannot be bound, so pass constants
    // only.
    qint64 largestId(const char* table)
    {
        RawDatabase::Statement select(m_raw, std::string("SELECT max(id) FROM ") + table);
        return select.step() ? sqlite3_column_int64(select.get(), 0) : 0;
    }

    // The size the save benchmarks name: every line of the fixture.
    std::string allLines() const
    {
        // Widened before the multiplication, so the product is formed in 64 bits: 100000 recipes
        // of 15 lines give 1500000.
        return Bench::Fixtures::grouped(static_cast<long long>(m_recipes) *
                                        Bench::Fixtures::kLinesPerRecipe)
                   .toStdString() +
               " lines";
    }

    int m_recipes;
    int m_firstLoadStatements = 0;
    // Must stay declared before m_raw and m_storedIds: members are initialized in this order, and
    // the reference below is taken from the session, which also has to outlive its use.
    Bench::LibrarySession m_session;
    RawDatabase& m_raw;
    Ids m_storedIds;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    // The layer reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    // The run is a temporary that ends with this statement, so the session and its connections are
    // closed while the application object still exists.
    Bench::RecipeRun(Bench::LibrarySession::recipeCount(argc, argv)).runAll();
    return 0;
}
