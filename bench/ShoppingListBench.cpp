// A shopping list made from the recipes of a meal plan, 50 recipes of 15 lines each (750 lines,
// every line apart as the user's own edits leave them), combined into one line per ingredient
// and unit family through the business library, against SQLite's C API on the same file with
// the same settings reading the same lines with their units and grouping them alike in
// memory. Both sides give the ingredient ids of the combined lines in their order. The layer's
// list is read fresh before every run (untimed); its run is ShoppingList.Combine, which reads
// each line's ingredient and its measures.
//
// Argument: the recipe count of the fixture (1000, 10000 or 100000; 1000 when none).
#include "Application.h"
#include "Database.h"
#include "Fixtures.h"
#include "Ingredient.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "ShoppingList.h"
#include "ShoppingListIngredient.h"
#include "ShoppingListIngredients.h"
#include "twEnums.h"

#include <QCoreApplication>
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

private:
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
    Bench::ShoppingListRun(recipes).combine();
    return 0;
}
