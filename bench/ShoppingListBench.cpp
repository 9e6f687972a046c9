// A shopping list made from the recipes of a meal plan, 50 recipes of 15 lines each (750 lines,
// every line apart as the user's own edits leave them), combined into one line per ingredient
// and unit family through the business library, against SQLite's C API on the same file with
// the same settings reading the same lines with their units and grouping them alike in
// memory. Both sides give the ingredient ids of the combined lines in their order. The layer's
// list is read fresh before every run (untimed); its run is ShoppingList.Combine, which reads
// each line's ingredient and its measures.
//
// Then a week's list from a meal plan of 21 recipes (MealPlan.CreateShoppingList) with a pantry
// filled to each row count given, against the one query that sums the same recipe lines with
// the same conversions, with the statements and the file-system look-ups of a run of each.
// At each size the runs find the pantry freshly read (untimed), as a session that has opened
// its pantry does, and then not read at all: the list may not read it.
//
// Arguments: the recipe count of the fixture (1000, 10000 or 100000; 1000 when none), then
// the pantry's row counts for the plan's list (none: that part is left out).
#include "Application.h"
#include "Cabinet.h"
#include "Database.h"
#include "FileCallCounter.h"
#include "Fixtures.h"
#include "Ingredient.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
#include "Options.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "StatementCounter.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace Bench {
namespace {

constexpr int kPlanRecipes = 50;

class ShoppingListRun
{
public:
    explicit ShoppingListRun(int recipes) : m_session(recipes), m_raw(m_session.raw())
    {
        std::printf("Shopping list combine against raw SQLite, %s recipes (settings: %s)\n",
                    m_session.size().c_str(), m_raw.settings().c_str());
        m_listId = storeUncombinedList();
    }

    void combine()
    {
        std::unique_ptr<TW3Lib::ShoppingList> list;
        Side layer;
        layer.prepare = [this, &list] {
            list = loaded(m_listId);
            if (!list->Ingredients() || list->Ingredients()->Count() != m_lineCount)
                Bench::fail("the business library did not read the list's lines");
        };
        layer.work = [&list] {
            if (list->Combine() != 0)
                Bench::fail("the business library could not combine the list");
            Ids ids;
            for (TW3Lib::ShoppingListIngredient* line : *list->Ingredients())
                ids.push_back(line->IngredientID());
            return ids;
        };
        layer.finish = [&list] { list.reset(); };
        Side raw;
        raw.work = [this] { return rawCombine(); };
        Line measured;
        measured.work = "combine a list of " + std::to_string(m_lineCount) + " lines (" +
                        std::to_string(kPlanRecipes) + " recipes)";
        measured.size = m_session.size();
        measured.goal = "< 100 ms";
        PairedRun(measured).run(layer, raw);
    }

    // The week's list against the one query that sums the same recipe lines per ingredient
    // and unit family with the same conversions. Every run finds the pantry freshly read.
    void planList(int pantryRows, bool pantryRead)
    {
        // The raw side reads units as a user of the US system does.
        if (m_session.application().Options()->MeasureSystem() != 3)
            Bench::fail("the session does not measure in the US system");
        fillPantry(pantryRows);
        std::unique_ptr<TW3Lib::MealPlan> plan = weekPlan();
        size_t fingerprint = 0;
        Side layer;
        if (pantryRead)
            layer.prepare = [this] { cabinet()->Load(); };
        else
            layer.finish = [this] {
                if (m_session.application().readCabinet())
                    Bench::fail("the plan's list read the whole pantry");
            };
        qint32 madeId = 0;
        layer.work = [&plan, &madeId] {
            std::unique_ptr<TW3Lib::ShoppingList> list(
                plan->CreateShoppingList(QStringLiteral("Week")));
            if (!list)
                Bench::fail("the business library could not make the plan's list");
            madeId = list->ID();
            return linesOf(*list);
        };
        // The cook sees the list when opening it: its lines in the cook's measure system.
        layer.readBack = [this, &madeId, &fingerprint] {
            std::unique_ptr<TW3Lib::ShoppingList> opened = loaded(madeId);
            fingerprint = fingerprintOf(*opened);
            return linesOf(*opened);
        };
        Side raw;
        raw.work = [this] { return rawPlanList(); };
        Line measured;
        measured.work = "shopping list from a plan of " + std::to_string(kWeekRecipes) + " recipes";
        measured.size = "pantry " + std::to_string(pantryRows) + (pantryRead ? "" : " unread");
        measured.goal = "within 5×";
        PairedRun run(measured);
        run.setStatements(statementsOf(layer), statementsOf(raw));
        run.setNote("ours also stores the list; raw is the one read that sums the lines; " +
                    fileCallsOf(layer));
        run.run(layer, raw);
        std::printf("plan list lines %zx\n", fingerprint);
    }

private:
    static constexpr int kWeekRecipes = 21;

    TW3Lib::Cabinet* cabinet() const
    {
        return qobject_cast<TW3Lib::Cabinet*>(m_session.application().Cabinet());
    }

    // The statements of one run of a side, both connections counted.
    int statementsOf(const Side& side)
    {
        if (side.prepare)
            side.prepare();
        StatementCounter counter(m_session.database().Connection()->handle());
        StatementCounter rawCounter(m_raw.handle());
        side.work();
        return counter.count() + rawCounter.count();
    }

    // The file-system look-ups of one run of a side, with the lines it made.
    std::string fileCallsOf(const Side& side)
    {
        if (side.prepare)
            side.prepare();
        const FileCallCounter counter;
        const size_t values = side.work().size();
        return std::to_string(counter.count()) + " stat/open calls for " +
               std::to_string(values / 2) + " lines";
    }

    // One query: the plan's recipe lines in the user's measure system (US: a unit of another
    // system read as its US counterpart), each ingredient's lines grouped by unit family (a
    // unit with the units a factor relates it to; a unit that converts to nothing stands
    // alone), summed into the family's first line in that line's unit. Both sides give each
    // line's ingredient and unit: the quantities a conversion gives are shown rounded, and
    // the sums of those can differ from the exact ones in the last digits.
    Ids rawPlanList()
    {
        RawDatabase::Statement lines(
            m_raw,
            "WITH plan(position, recipe) AS (SELECT ROW_NUMBER() OVER (ORDER BY id), id FROM "
            "recipes ORDER BY id LIMIT " +
                std::to_string(kWeekRecipes) +
                "), written AS (SELECT plan.position * 100000 + recipes_items.counter AS "
                "position, recipes_items.ing_id AS ingredient, recipes_items.unit_id AS unit, "
                "CAST(recipes_items.qty AS REAL) AS amount, units.convert_yn AS converts, CASE "
                "WHEN units.convert_yn AND units.\"type\" NOT IN (0, 3) AND units.us_id > 0 "
                "THEN units.us_id END AS counterpart FROM plan JOIN recipes_items ON "
                "recipes_items.recipe_id = plan.recipe AND recipes_items.\"type\" = 1 LEFT JOIN "
                "units ON units.id = recipes_items.unit_id), used AS (SELECT position, "
                "ingredient, COALESCE(counterpart, unit) AS unit, amount * COALESCE((SELECT "
                "ROUND(factor, 10) FROM search_units_conversions WHERE from_id = unit AND to_id "
                "= counterpart LIMIT 1), 1) AS amount, converts FROM written), families AS "
                "(SELECT *, CASE WHEN converts AND unit > 0 THEN MIN(unit, COALESCE((SELECT "
                "MIN(to_id) FROM search_units_conversions WHERE from_id = unit), unit)) ELSE "
                "-unit - 1 END AS family FROM used), ranked AS (SELECT *, FIRST_VALUE(unit) OVER "
                "family_order AS first_unit, FIRST_VALUE(position) OVER family_order AS "
                "first_position FROM families WINDOW family_order AS (PARTITION BY ingredient, "
                "family ORDER BY position)) SELECT ingredient, first_unit, SUM(amount * CASE "
                "WHEN unit = first_unit THEN 1 ELSE (SELECT ROUND(factor, 10) FROM "
                "search_units_conversions WHERE from_id = unit AND to_id = first_unit LIMIT 1) "
                "END) FROM ranked GROUP BY ingredient, family ORDER BY first_position");
        Ids ids;
        while (lines.step()) {
            keep(lines.get());
            ids.insert(ids.end(), {sqlite3_column_int64(lines.get(), 0),
                                   sqlite3_column_int64(lines.get(), 1)});
            m_rawNeed += sqlite3_column_double(lines.get(), 2);
        }
        return ids;
    }

    // Each line's ingredient and unit.
    static Ids linesOf(TW3Lib::ShoppingList& list)
    {
        Ids ids;
        for (TW3Lib::ShoppingListIngredient* line : *list.Ingredients())
            ids.insert(ids.end(), {line->IngredientID(), line->UnitID()});
        return ids;
    }

    // The figures of every line, so that runs of two builds can be told alike.
    static size_t fingerprintOf(TW3Lib::ShoppingList& list)
    {
        QString figures;
        for (TW3Lib::ShoppingListIngredient* line : *list.Ingredients())
            figures += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8;")
                           .arg(line->IngredientID())
                           .arg(line->QuantityDecimal(), 0, 'g', 17)
                           .arg(line->UnitID())
                           .arg(line->ActualQuantity(), 0, 'g', 17)
                           .arg(line->ActualUnitID())
                           .arg(line->Cost(), 0, 'g', 17)
                           .arg(line->SupplierID())
                           .arg(line->AisleID());
        return std::hash<std::string>{}(figures.toStdString());
    }

    // One pantry row per ingredient, spare ingredients made for the rows beyond them; the
    // rows beyond the count are taken out.
    void fillPantry(int rows)
    {
        m_raw.exec("DELETE FROM cabinet WHERE id NOT IN (SELECT id FROM cabinet ORDER BY id "
                   "LIMIT " +
                   std::to_string(rows) + ")");
        m_raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(rows) +
                   ") INSERT INTO ingredients (name) SELECT 'Pantry spare ' || i FROM n WHERE "
                   "i > (SELECT COUNT(*) FROM ingredients)");
        m_raw.exec("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, cost) SELECT id, '1', 1, "
                   "unit_id, 0.5 FROM (SELECT ingredients.id, (SELECT unit_id FROM recipes_items "
                   "WHERE ing_id = ingredients.id LIMIT 1) AS unit_id FROM ingredients WHERE id "
                   "NOT IN (SELECT ing_id FROM cabinet) ORDER BY id LIMIT MAX(0, " +
                   std::to_string(rows) + " - (SELECT COUNT(*) FROM cabinet)))");
    }

    std::unique_ptr<TW3Lib::MealPlan> weekPlan()
    {
        std::unique_ptr<TW3Lib::MealPlan> plan(qobject_cast<TW3Lib::MealPlan*>(
            m_session.application().CreateItem(TW3Lib::twItemType::MealPlan)));
        plan->setName(QStringLiteral("Week"));
        plan->setDatePlanned(QDateTime(QDate(2031, 3, 3), QTime(0, 0)));
        RawDatabase::Statement recipes(m_raw, "SELECT id FROM recipes ORDER BY id LIMIT " +
                                                  std::to_string(kWeekRecipes));
        while (recipes.step())
            plan->Items()->Add(1, 1, TW3Lib::twMealPlanRecipe,
                               static_cast<qint32>(sqlite3_column_int64(recipes.get(), 0)), 1, 0,
                               QString(), QString(), 0);
        return plan;
    }

    std::unique_ptr<TW3Lib::ShoppingList> loaded(qint32 id)
    {
        std::unique_ptr<TW3Lib::ShoppingList> list(qobject_cast<TW3Lib::ShoppingList*>(
            m_session.application().GetItem(TW3Lib::twItemType::ShoppingList, id)));
        if (!list || list->ID() != id)
            Bench::fail("the business library did not load the list");
        return list;
    }

    // The lines of the first recipes, one list line each, kept apart by a key of their own.
    qint32 storeUncombinedList()
    {
        std::unique_ptr<TW3Lib::ShoppingList> list(qobject_cast<TW3Lib::ShoppingList*>(
            m_session.application().CreateItem(TW3Lib::twItemType::ShoppingList)));
        list->setName(QStringLiteral("Meal plan of 50 recipes"));
        std::map<qint64, std::unique_ptr<TW3Lib::Ingredient>> ingredients;
        RawDatabase::Statement lines(m_raw,
                                     "SELECT ing_id, qty_dec, unit_id FROM recipes_items WHERE "
                                     "recipe_id IN (SELECT id FROM recipes ORDER BY id LIMIT " +
                                         std::to_string(kPlanRecipes) +
                                         ") AND \"type\" = 1 ORDER BY recipe_id, counter");
        int number = 0;
        while (lines.step()) {
            const qint64 ingredientId = sqlite3_column_int64(lines.get(), 0);
            auto& ingredient = ingredients[ingredientId];
            if (!ingredient)
                ingredient.reset(qobject_cast<TW3Lib::Ingredient*>(m_session.application().GetItem(
                    TW3Lib::twItemType::Ingredient, static_cast<qint32>(ingredientId))));
            QString key = QStringLiteral("L") + QString::number(++number);
            if (!list->Ingredients()->Add(ingredient.get(), 1,
                                          sqlite3_column_double(lines.get(), 1),
                                          sqlite3_column_int(lines.get(), 2), nullptr, nullptr,
                                          QVariant(), -1, -1, true, false, &key))
                Bench::fail("the business library could not add a line");
        }
        m_lineCount = list->Ingredients()->Count();
        if (list->Save() != 0)
            Bench::fail("the business library could not store the list");
        return list->ID();
    }

    // The list's lines with the convertibility of their measuring units, grouped as Combine
    // does: the lines in a default measure of their ingredient first, each into the first
    // line of the ingredient in the same unit, else, when its unit converts, into the first
    // one in a unit that a factor relates to it.
    Ids rawCombine()
    {
        const std::set<std::pair<qint64, qint64>> related = relatedUnits();
        RawDatabase::Statement lines(
            m_raw, "SELECT shopping_ingredients.ing_id, CASE WHEN actual_unit_id > 0 THEN "
                   "actual_unit_id ELSE unit_id END AS measuring, COALESCE(units.convert_yn, 0), "
                   "EXISTS (SELECT 1 FROM ingredients_measures WHERE ingredient_id = "
                   "shopping_ingredients.ing_id AND ingredients_measures.unit_id = "
                   "shopping_ingredients.unit_id AND default_yn) AS in_default FROM "
                   "shopping_ingredients LEFT JOIN units ON units.id = CASE WHEN actual_unit_id > "
                   "0 THEN actual_unit_id ELSE unit_id END WHERE shopping_id = ? ORDER BY "
                   "in_default DESC, counter, shopping_ingredients.id");
        sqlite3_bind_int64(lines.get(), 1, m_listId);
        struct Combined
        {
            qint64 ingredient;
            qint64 unit;
            bool convertible;
        };
        std::vector<Combined> combined;
        std::map<qint64, std::vector<size_t>> byIngredient;
        const auto relates = [&related](const Combined& from, const Combined& to) {
            return to.convertible && related.count({from.unit, to.unit}) > 0;
        };
        while (lines.step()) {
            const Combined line{sqlite3_column_int64(lines.get(), 0),
                                sqlite3_column_int64(lines.get(), 1),
                                sqlite3_column_int(lines.get(), 2) != 0 &&
                                    sqlite3_column_int64(lines.get(), 1) > 0};
            std::vector<size_t>& candidates = byIngredient[line.ingredient];
            const auto sameUnit =
                std::find_if(candidates.begin(), candidates.end(),
                             [&](size_t at) { return combined[at].unit == line.unit; });
            const bool merges = sameUnit != candidates.end() ||
                                (line.convertible &&
                                 std::any_of(candidates.begin(), candidates.end(), [&](size_t at) {
                                     return relates(line, combined[at]);
                                 }));
            if (merges)
                continue;
            candidates.push_back(combined.size());
            combined.push_back(line);
        }
        Ids ids;
        for (const Combined& line : combined)
            ids.push_back(line.ingredient);
        return ids;
    }

    // The pairs of units a stored factor relates, either way.
    std::set<std::pair<qint64, qint64>> relatedUnits()
    {
        std::set<std::pair<qint64, qint64>> pairs;
        RawDatabase::Statement factors(
            m_raw, "SELECT DISTINCT from_id, to_id FROM search_units_conversions");
        while (factors.step()) {
            const qint64 from = sqlite3_column_int64(factors.get(), 0);
            const qint64 to = sqlite3_column_int64(factors.get(), 1);
            pairs.insert({from, to});
            pairs.insert({to, from});
        }
        return pairs;
    }

    Bench::LibrarySession m_session;
    RawDatabase& m_raw;
    qint32 m_listId = 0;
    int m_lineCount = 0;
    double m_rawNeed = 0; // keeps the sums read
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    // The layer reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    const int recipes = argc > 1 ? Bench::LibrarySession::recipeCount(argc, argv) : 1000;
    Bench::ShoppingListRun run(recipes);
    // The pantry is never read before the lines that find it unread.
    for (const bool pantryRead : {false, true}) {
        for (int i = 2; i < argc; ++i)
            run.planList(std::atoi(argv[i]), pantryRead);
    }
    run.combine();
    return 0;
}
