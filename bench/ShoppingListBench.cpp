// A shopping list made from the recipes of a meal plan, 50 recipes of 15 lines each (750 lines,
// every line apart as the user's own edits leave them), combined into one line per ingredient
// and unit family through the business library, against SQLite's C API on the same file with
// the same settings reading the same lines with their units and grouping them alike in
// memory. Both sides give the ingredient ids of the combined lines in their order. The layer's
// list is read fresh before every run (untimed); its run is ShoppingList.Combine, which reads
// each line's ingredient and its measures.
//
// Then a week's list from a meal plan of 21 recipes (MealPlan.CreateShoppingList) with a pantry
// filled to the row count given: the median time of 5 runs and the statements of a run. Every
// run reads the pantry again first, as the first list of a session does.
//
// Arguments: the recipe count of the fixture (1000, 10000 or 100000; 1000 when none), then
// the pantry's row count for the plan's list (none: that part is left out).
#include "Application.h"
#include "Cabinet.h"
#include "Database.h"
#include "Fixtures.h"
#include "Ingredient.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "MealPlan.h"
#include "MealPlanItems.h"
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
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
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
            list = loaded();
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

    void planList(int pantryRows)
    {
        fillPantry(pantryRows);
        std::unique_ptr<TW3Lib::MealPlan> plan = weekPlan();
        std::vector<double> times;
        int statements = 0;
        size_t lines = 0;
        size_t fingerprint = 0;
        for (int run = 0; run < 6; ++run) {
            auto* cabinet = qobject_cast<TW3Lib::Cabinet*>(m_session.application().Cabinet());
            StatementCounter counter(m_session.database().Connection()->handle());
            const auto start = std::chrono::steady_clock::now();
            cabinet->Load();
            std::unique_ptr<TW3Lib::ShoppingList> list(
                plan->CreateShoppingList(QStringLiteral("Week")));
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            if (!list)
                Bench::fail("the business library could not make the plan's list");
            statements = counter.count();
            lines = static_cast<size_t>(list->Ingredients()->Count());
            fingerprint = fingerprintOf(*list);
            if (run > 0) // the first run warms up
                times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        std::printf("plan list: %d recipes, %zu lines, pantry %d rows: %.1f ms (median of 5), "
                    "%d statements, lines %zx\n",
                    kWeekRecipes, lines, pantryRows, times[2], statements, fingerprint);
    }

private:
    static constexpr int kWeekRecipes = 21;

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

    // One pantry row per ingredient, spare ingredients made for the rows beyond them.
    void fillPantry(int rows)
    {
        m_raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(rows) +
                   ") INSERT INTO ingredients (name) SELECT 'Pantry spare ' || i FROM n WHERE "
                   "i > (SELECT COUNT(*) FROM ingredients)");
        m_raw.exec("INSERT INTO cabinet (ing_id, qty, qty_dec, unit_id, cost) SELECT id, '1', 1, "
                   "unit_id, 0.5 FROM (SELECT ingredients.id, (SELECT unit_id FROM recipes_items "
                   "WHERE ing_id = ingredients.id LIMIT 1) AS unit_id FROM ingredients ORDER BY "
                   "id LIMIT " +
                   std::to_string(rows) + ")");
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

    std::unique_ptr<TW3Lib::ShoppingList> loaded()
    {
        std::unique_ptr<TW3Lib::ShoppingList> list(qobject_cast<TW3Lib::ShoppingList*>(
            m_session.application().GetItem(TW3Lib::twItemType::ShoppingList, m_listId)));
        if (!list || list->ID() != m_listId)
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
    // does: into the first line of the ingredient in the same unit, else into its first line
    // in a convertible unit when the line's own unit converts.
    Ids rawCombine()
    {
        RawDatabase::Statement lines(
            m_raw, "SELECT shopping_ingredients.ing_id, CASE WHEN actual_unit_id > 0 THEN "
                   "actual_unit_id ELSE unit_id END AS measuring, COALESCE(units.convert_yn, 0), "
                   "qty_dec FROM shopping_ingredients LEFT JOIN units ON units.id = CASE WHEN "
                   "actual_unit_id > 0 THEN actual_unit_id ELSE unit_id END WHERE shopping_id = ? "
                   "ORDER BY counter, shopping_ingredients.id");
        sqlite3_bind_int64(lines.get(), 1, m_listId);
        struct Combined
        {
            qint64 ingredient;
            qint64 unit;
            bool convertible;
            double quantity;
        };
        std::vector<Combined> combined;
        std::map<qint64, std::vector<size_t>> byIngredient;
        while (lines.step()) {
            const Combined line{
                sqlite3_column_int64(lines.get(), 0), sqlite3_column_int64(lines.get(), 1),
                sqlite3_column_int(lines.get(), 2) != 0 && sqlite3_column_int64(lines.get(), 1) > 0,
                sqlite3_column_double(lines.get(), 3)};
            std::vector<size_t>& candidates = byIngredient[line.ingredient];
            Combined* target = nullptr;
            for (size_t index : candidates) {
                if (combined[index].unit == line.unit) {
                    target = &combined[index];
                    break;
                }
            }
            for (size_t index = 0; !target && line.convertible && index < candidates.size();
                 ++index) {
                if (combined[candidates[index]].convertible)
                    target = &combined[candidates[index]];
            }
            if (target) {
                target->quantity += line.quantity;
                continue;
            }
            candidates.push_back(combined.size());
            combined.push_back(line);
        }
        Ids ids;
        for (const Combined& line : combined)
            ids.push_back(line.ingredient);
        return ids;
    }

    Bench::LibrarySession m_session;
    RawDatabase& m_raw;
    qint32 m_listId = 0;
    int m_lineCount = 0;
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
    if (argc > 2)
        run.planList(std::atoi(argv[2]));
    run.combine();
    return 0;
}
