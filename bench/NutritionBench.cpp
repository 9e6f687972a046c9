// Nutrient figures of a recipe: Recipe.CalculateNutrients on a loaded recipe of 15 lines and on
// one of 150 lines, each line another ingredient with 12 nutrient values and a measure of its
// own, the lines in g, kg, oz and lb in turn, through the business library against SQLite's C
// API on the same file summing the same values with the same unit factors in one query. Both
// sides give the ids of the nutrients with a value, and the values must agree. The layer's
// recipe is loaded before every run (untimed), as a recipe opened in its window is.
//
// Argument: the recipe count of the fixture (1000, 10000 or 100000; 1000 when none).
#include "Application.h"
#include "Database.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "Recipe.h"
#include "StatementCounter.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <cmath>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

constexpr int kNutrientsPerIngredient = 12;
const int kNutrients[kNutrientsPerIngredient] = {4, 2, 71, 76, 77, 69, 25, 24, 3, 19, 17, 1};
// Gram, kilogram, ounce and pound, with a quantity of each a line may hold.
const std::pair<int, double> kAmounts[] = {{71, 120}, {72, 0.25}, {17, 3}, {18, 0.5}};
constexpr int kCup = 10;

using Values = std::map<long long, double>;

class NutritionRun
{
public:
    explicit NutritionRun(int recipes) : m_session(recipes), m_raw(m_session.raw())
    {
        std::printf("Nutrient figures against raw SQLite, %s recipes (settings: %s)\n",
                    m_session.size().c_str(), m_raw.settings().c_str());
    }

    void calculate(int lines)
    {
        const qint64 recipeId = storeRecipe(lines);
        std::unique_ptr<TW3Lib::Recipe> recipe;
        Values layerValues;
        Side layer;
        layer.prepare = [this, recipeId, &recipe] { recipe = loaded(recipeId); };
        layer.work = [&recipe, &layerValues] {
            if (recipe->CalculateNutrients() != TW3Lib::twErrSuccess)
                Bench::fail("the business library did not calculate the recipe");
            layerValues = valuesOf(*recipe);
            return idsOf(layerValues);
        };
        layer.finish = [&recipe] { recipe.reset(); };
        Values rawValues;
        Side raw;
        raw.work = [this, recipeId, &rawValues] {
            rawValues = rawSums(recipeId);
            return idsOf(rawValues);
        };
        Line measured;
        measured.work = "nutrient figures of a loaded recipe (CalculateNutrients)";
        measured.size = std::to_string(lines) + " lines";
        measured.goal = "≤ 5× raw, statements not growing with the lines";
        measured.note = "raw: one query summing the lines' values with their unit factors";
        PairedRun run(measured);
        run.setStatements(statementsOfOneCalculation(recipeId), 1);
        run.run(layer, raw);
        requireSameValues(layerValues, rawValues);
    }

private:
    std::unique_ptr<TW3Lib::Recipe> loaded(qint64 id)
    {
        std::unique_ptr<TW3Lib::Recipe> recipe(qobject_cast<TW3Lib::Recipe*>(
            m_session.application().GetItem(TW3Lib::twItemType::Recipe, static_cast<qint32>(id))));
        if (!recipe || recipe->ID() != id)
            Bench::fail("the business library did not load recipe " + std::to_string(id));
        return recipe;
    }

    int statementsOfOneCalculation(qint64 id)
    {
        std::unique_ptr<TW3Lib::Recipe> recipe = loaded(id);
        StatementCounter counter(m_session.database().Connection()->handle());
        recipe->CalculateNutrients();
        return counter.count();
    }

    static Values valuesOf(TW3Lib::Recipe& recipe)
    {
        Values values;
        TW3Lib::Nutrients* set = recipe.Nutrients();
        for (int position = 1; set && position <= set->Count(); ++position) {
            const TW3Lib::Nutrient* nutrient = set->Item(position);
            if (nutrient->Value() != 0)
                values[nutrient->NutrientID()] = nutrient->Value();
        }
        return values;
    }

    static Ids idsOf(const Values& values)
    {
        Ids ids;
        for (const auto& [id, value] : values)
            ids.push_back(id);
        return ids;
    }

    Values rawSums(qint64 recipeId)
    {
        RawDatabase::Statement sums(
            m_raw, "SELECT v.nutrient_id, SUM(v.value * li.qty_dec * COALESCE(c.factor, 1) / 100) "
                   "FROM recipes_items li JOIN ingredients_nutrients v ON v.ingredient_id = "
                   "li.ing_id AND v.value <> 0 LEFT JOIN units_conversions c ON c.from_id = "
                   "li.unit_id AND c.to_id = 71 WHERE li.recipe_id = ? GROUP BY v.nutrient_id");
        sqlite3_bind_int64(sums.get(), 1, recipeId);
        Values values;
        while (sums.step())
            values[sqlite3_column_int64(sums.get(), 0)] = sqlite3_column_double(sums.get(), 1);
        return values;
    }

    static void requireSameValues(const Values& layer, const Values& raw)
    {
        for (const auto& [id, value] : layer) {
            const double expected = raw.at(id);
            if (std::abs(value - expected) > 1e-9 * std::max(1.0, std::abs(expected)))
                Bench::fail("nutrient " + std::to_string(id) + ": the layer gives " +
                            std::to_string(value) + ", raw SQLite " + std::to_string(expected));
        }
    }

    // A recipe of `lines` lines, each another ingredient given its values and a measure here.
    qint64 storeRecipe(int lines)
    {
        m_raw.exec("BEGIN");
        std::vector<qint64> ingredients;
        {
            // Ingredients of the fixture's own, without values or a USDA food yet.
            RawDatabase::Statement select(
                m_raw, "SELECT id FROM ingredients WHERE COALESCE(ndb_no, '') = '' AND id NOT IN "
                       "(SELECT ingredient_id FROM ingredients_nutrients) AND id NOT IN (SELECT "
                       "ingredient_id FROM ingredients_measures) ORDER BY id DESC LIMIT ?");
            sqlite3_bind_int(select.get(), 1, lines);
            while (select.step())
                ingredients.push_back(sqlite3_column_int64(select.get(), 0));
        }
        if (static_cast<int>(ingredients.size()) < lines)
            Bench::fail("the fixture holds too few ingredients");
        giveValues(ingredients);
        RawDatabase::Statement recipe(
            m_raw, "INSERT INTO recipes (name, create_date, modify_date, \"type\", serves, "
                   "deleted_yn) VALUES (?, '2020-01-01 00:00:00', '2020-01-01 00:00:00', 1, 1, 0)");
        const std::string name = "Nutrition of " + std::to_string(lines) + " lines";
        sqlite3_bind_text(recipe.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
        recipe.run();
        const qint64 recipeId = sqlite3_last_insert_rowid(m_raw.handle());
        RawDatabase::Statement line(
            m_raw, "INSERT INTO recipes_items (recipe_id, counter, \"type\", ing_id, qty, qty_dec, "
                   "unit_id, ndb_no, ndb_origin) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 4)");
        for (int counter = 1; counter <= lines; ++counter) {
            const auto& [unit, quantity] = kAmounts[(counter - 1) % 4];
            const qint64 ingredient = ingredients[counter - 1];
            const std::string text = QString::number(quantity).toStdString();
            const std::string number = std::to_string(ingredient);
            sqlite3_bind_int64(line.get(), 1, recipeId);
            sqlite3_bind_int(line.get(), 2, counter);
            sqlite3_bind_int64(line.get(), 3, ingredient);
            sqlite3_bind_text(line.get(), 4, text.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(line.get(), 5, quantity);
            sqlite3_bind_int(line.get(), 6, unit);
            sqlite3_bind_text(line.get(), 7, number.c_str(), -1, SQLITE_TRANSIENT);
            line.run();
        }
        m_raw.exec("COMMIT");
        return recipeId;
    }

    // 12 values per 100 g and a cup of 120 g.
    void giveValues(const std::vector<qint64>& ingredients)
    {
        RawDatabase::Statement value(
            m_raw, "INSERT INTO ingredients_nutrients (ingredient_id, nutrient_id, value) "
                   "VALUES (?, ?, ?)");
        RawDatabase::Statement measure(
            m_raw, "INSERT INTO ingredients_measures (ingredient_id, unit_id, actualunit_id, "
                   "weight) VALUES (?, ?, 71, 120)");
        for (const qint64 ingredient : ingredients) {
            for (int n = 0; n < kNutrientsPerIngredient; ++n) {
                sqlite3_bind_int64(value.get(), 1, ingredient);
                sqlite3_bind_int(value.get(), 2, kNutrients[n]);
                sqlite3_bind_double(value.get(), 3, 1 + (ingredient * 7 + n * 3) % 50);
                value.run();
            }
            sqlite3_bind_int64(measure.get(), 1, ingredient);
            sqlite3_bind_int(measure.get(), 2, kCup);
            measure.run();
        }
    }

    LibrarySession m_session;
    RawDatabase& m_raw;
};

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    // The library reads local times as the program does.
    Platform::pinLocalTimeZone();
    QCoreApplication application(argc, argv);
    const int recipes = argc > 1 ? Bench::LibrarySession::recipeCount(argc, argv) : 1000;
    Bench::NutritionRun run(recipes);
    for (const int lines : {15, 150})
        run.calculate(lines);
    return 0;
}
