// Nutrient figures of a recipe: Recipe.CalculateNutrients on a loaded recipe of 15 lines and on
// one of 150 lines, each line another ingredient with 12 nutrient values and a measure of its
// own, the lines in g, kg, oz and lb in turn, through the business library against SQLite's C
// API on the same file summing the same values with the same unit factors in one query. Both
// sides give the ids of the nutrients with a value, and the values must agree. The layer's
// recipe is loaded before every run (untimed), as a recipe opened in its window is.
//
// The same for a meal plan (MealPlan.CalculateNutrients) of 14 and of 140 lines: half of them
// ingredients as above (every other one counted in cups by its measure), half recipes with 12
// stored values each, every line for 2 servings. The plan and its lines are loaded before every
// run. A cookbook computes no figures of its own: its values are read with it.
//
// Argument: the recipe count of the fixture (1000, 10000 or 100000; 1000 when none).
#include "Application.h"
#include "Database.h"
#include "LibrarySession.h"
#include "LocalTimeZone.h"
#include "MealPlan.h"
#include "MealPlanItem.h"
#include "MealPlanItems.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "PairedRun.h"
#include "RawDatabase.h"
#include "Recipe.h"
#include "StatementCounter.h"
#include "twEnums.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <cmath>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Bench {
namespace {

constexpr int kNutrientsPerIngredient = 12;
// The ids are distinct, so an ingredient gets one row for each nutrient. Both seeding loops walk
// the array up to kNutrientsPerIngredient, so the constant and the list change together.
const int kNutrients[kNutrientsPerIngredient] = {4, 2, 71, 76, 77, 69, 25, 24, 3, 19, 17, 1};
// Gram, kilogram, ounce and pound, with a quantity of each a line may hold.
const std::pair<int, double> kAmounts[] = {{71, 120}, {72, 0.25}, {17, 3}, {18, 0.5}};
// Unit id of the measure giveValues stores. It has to differ from 0, because the raw plan query
// takes unit_id 0 as a line counted without a measure.
constexpr int kCup = 10;

using Values = std::map<long long, double>;

// Seeds a recipe or a plan through the raw connection, lets PairedRun alternate the library's
// calculation with one SQL query over the same rows, then compares the values. PairedRun compares
// ids only, so the comparison after it is what catches a wrong sum. The sizes share one session,
// so each seeding has to pick ingredients that earlier ones left untouched.
class NutritionRun
{
public:
    explicit NutritionRun(int recipes) : m_session(recipes), m_raw(m_session.raw())
    {
        std::printf("Nutrient figures against raw SQLite, %s recipes (settings: %s)\n",
                    m_session.size().c_str(), m_raw.settings().c_str());
    }

    // The lambdas hold references to this function's locals, so the recipe, the value maps and the
    // figures have to outlive run.run(). Afterwards the maps and the figures hold the results of
    // the last run on each side.
    void calculate(int lines)
    {
        const qint64 recipeId = storeRecipe(lines);
        std::unique_ptr<TW3Lib::Recipe> recipe;
        Values layerValues;
        Side layer;
        // Loading sits in prepare and destruction in finish, both outside the measured span, so
        // the time covers the calculation and the reading of its results.
        layer.prepare = [this, recipeId, &recipe] { recipe = loaded(recipeId); };
        std::string figures;
        layer.work = [&recipe, &layerValues, &figures] {
            if (recipe->CalculateNutrients() != TW3Lib::twErrSuccess)
                Bench::fail("the business library did not calculate the recipe");
            layerValues = valuesOf(*recipe);
            figures = fingerprint(*recipe);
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
        // The statements are counted on a separately loaded recipe, and this has to come before
        // run.run(), which prints the counts. The 1 is the raw side's single query.
        run.setStatements(statementsOfOneCalculation(recipeId), 1);
        run.run(layer, raw);
        // Comes last because the maps are filled by the work lambdas. By now PairedRun has ended
        // the process if the ids differed, so both maps have the same keys.
        requireSameValues(layerValues, rawValues);
        std::printf("  figures of the recipe of %d lines: %s\n", lines, figures.c_str());
    }

    void calculatePlan(int lines)
    {
        const qint64 planId = storePlan(lines);
        std::unique_ptr<TW3Lib::MealPlan> plan;
        Values layerValues;
        Side layer;
        layer.prepare = [this, planId, &plan] { plan = loadedPlan(planId); };
        std::string figures;
        layer.work = [&plan, &layerValues, &figures] {
            if (plan->CalculateNutrients() != TW3Lib::twErrSuccess)
                Bench::fail("the business library did not calculate the plan");
            layerValues = valuesOf(plan->Nutrients());
            figures = fingerprint(*plan);
            return idsOf(layerValues);
        };
        layer.finish = [&plan] { plan.reset(); };
        Values rawValues;
        Side raw;
        raw.work = [this, planId, &rawValues] {
            rawValues = rawPlanSums(planId);
            return idsOf(rawValues);
        };
        Line measured;
        measured.work = "nutrient figures of a loaded meal plan (CalculateNutrients)";
        measured.size = std::to_string(lines) + " lines";
        measured.goal = "≤ 5× raw, statements not growing with the lines";
        measured.note = "raw: one query summing the lines' values by their servings and measures";
        PairedRun run(measured);
        run.setStatements(statementsOfOnePlanCalculation(planId), 1);
        run.run(layer, raw);
        requireSameValues(layerValues, rawValues);
        std::printf("  figures of the plan of %d lines: %s\n", lines, figures.c_str());
    }

private:
    // The caller owns the object GetItem returns. A result of another type becomes null in
    // qobject_cast and ends the run, as does an id changed by the narrowing to 32 bits. Items() is
    // checked here because fingerprint dereferences it without a test.
    std::unique_ptr<TW3Lib::MealPlan> loadedPlan(qint64 id)
    {
        std::unique_ptr<TW3Lib::MealPlan> plan(
            qobject_cast<TW3Lib::MealPlan*>(m_session.application().GetItem(
                TW3Lib::twItemType::MealPlan, static_cast<qint32>(id))));
        if (!plan || plan->ID() != id || !plan->Items())
            Bench::fail("the business library did not load plan " + std::to_string(id));
        return plan;
    }

    int statementsOfOnePlanCalculation(qint64 id)
    {
        std::unique_ptr<TW3Lib::MealPlan> plan = loadedPlan(id);
        // The counter starts after loading, so the statements that load the plan and its lines
        // stay out of the count.
        StatementCounter counter(m_session.database().Connection()->handle());
        plan->CalculateNutrients();
        return counter.count();
    }

    // Ingredient lines count value * servings, times weight / 100 when the line names a unit the
    // ingredient has a measure for; recipe lines count stored value * servings. A recipe value of
    // 27 at 2 servings adds 54, and the total is divided by the plan's servings, 1 here. UNION ALL
    // matters: plain UNION would drop one of two equal amounts of the same nutrient.
    Values rawPlanSums(qint64 planId)
    {
        // INDEXED BY makes the statement fail to prepare if that index is missing, instead of
        // letting SQLite choose another way. The LEFT JOIN keeps lines without a matching measure,
        // whose factor is then 1. ?1 appears three times but is bound once.
        RawDatabase::Statement sums(
            m_raw,
            "SELECT nutrient_id, SUM(amount) / (SELECT servings FROM mealplans WHERE id = ?1) "
            "FROM (SELECT v.nutrient_id, v.value * li.servings * CASE WHEN li.unit_id <> 0 AND "
            "m.weight IS NOT NULL THEN m.weight / 100 ELSE 1 END AS amount FROM mealplans_items "
            "li JOIN ingredients_nutrients v ON v.ingredient_id = li.ingredient_id AND v.value "
            "<> 0 LEFT JOIN ingredients_measures m INDEXED BY ingredients_measures_ingredient ON "
            "m.ingredient_id = li.ingredient_id AND m.unit_id = li.unit_id WHERE li.mealplan_id = "
            "?1 AND li.\"type\" = 1 UNION ALL "
            "SELECT v.nutrient_id, v.value * li.servings FROM mealplans_items li JOIN "
            "recipes_nutrients v ON v.recipe_id = li.recipe_id AND v.value <> 0 WHERE "
            "li.mealplan_id = ?1 AND li.\"type\" = 2) GROUP BY nutrient_id");
        sqlite3_bind_int64(sums.get(), 1, planId);
        Values values;
        while (sums.step())
            values[sqlite3_column_int64(sums.get(), 0)] = sqlite3_column_double(sums.get(), 1);
        return values;
    }

    // A plan of `lines` lines: ingredients given their values and a measure here, every other
    // one counted in cups, and recipes given 12 stored values here, each line for 2 servings.
    qint64 storePlan(int lines)
    {
        // The line count has to be even, because the ingredients are half of it rounded down. With
        // 14 lines, counters 1, 3 and so on to 13 use indexes 0 to 6 of 7 ingredients.
        const std::vector<qint64> ingredients = freshIngredients(lines / 2);
        m_raw.exec("BEGIN");
        giveValues(ingredients);
        RawDatabase::Statement plan(
            m_raw, "INSERT INTO mealplans (name, servings, deleted_yn, ndb_origin) VALUES (?, 1, "
                   "0, 0)");
        const std::string name = "Nutrition plan of " + std::to_string(lines) + " lines";
        sqlite3_bind_text(plan.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
        plan.run();
        // Read straight after the insert, since storedRecipeValues later adds rows on the same
        // connection and moves the last row id.
        const qint64 planId = sqlite3_last_insert_rowid(m_raw.handle());
        RawDatabase::Statement line(
            m_raw, "INSERT INTO mealplans_items (mealplan_id, mealtype_id, course_id, \"type\", "
                   "recipe_id, ingredient_id, servings, unit_id, counter) VALUES (?, 1, 1, ?, ?, "
                   "?, '2', ?, ?)");
        for (int counter = 1; counter <= lines; ++counter) {
            // Odd counters are ingredients, even ones recipes. Ingredients with counter % 4 == 1
            // are in cups: of 14 lines, 1, 5, 9 and 13 are, while 3, 7 and 11 have unit 0. The id
            // a line does not use is bound as 0, and the type, 1 or 2, tells the raw query which
            // half of its union the line belongs to.
            const bool isIngredient = counter % 2 == 1;
            const qint64 item =
                isIngredient ? ingredients[(counter - 1) / 2] : storedRecipeValues(planId, counter);
            sqlite3_bind_int64(line.get(), 1, planId);
            sqlite3_bind_int(line.get(), 2, isIngredient ? 1 : 2);
            sqlite3_bind_int64(line.get(), 3, isIngredient ? 0 : item);
            sqlite3_bind_int64(line.get(), 4, isIngredient ? item : 0);
            sqlite3_bind_int(line.get(), 5, isIngredient && counter % 4 == 1 ? kCup : 0);
            sqlite3_bind_int(line.get(), 6, counter);
            line.run();
        }
        m_raw.exec("COMMIT");
        return planId;
    }

    // A recipe whose values are stored (typed in), for a line of a plan.
    qint64 storedRecipeValues(qint64 planId, int counter)
    {
        // Runs inside storePlan's transaction and opens none itself, as SQLite refuses a BEGIN
        // within another.
        RawDatabase::Statement recipe(
            m_raw, "INSERT INTO recipes (name, create_date, modify_date, \"type\", serves, "
                   "deleted_yn, ndb_origin) VALUES (?, '2020-01-01 00:00:00', '2020-01-01 "
                   "00:00:00', 1, 1, 0, 3)");
        const std::string name =
            "Planned dish " + std::to_string(counter) + " of plan " + std::to_string(planId);
        sqlite3_bind_text(recipe.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
        recipe.run();
        const qint64 recipeId = sqlite3_last_insert_rowid(m_raw.handle());
        RawDatabase::Statement value(
            m_raw,
            "INSERT INTO recipes_nutrients (recipe_id, nutrient_id, value) VALUES (?, ?, ?)");
        for (int n = 0; n < kNutrientsPerIngredient; ++n) {
            sqlite3_bind_int64(value.get(), 1, recipeId);
            sqlite3_bind_int(value.get(), 2, kNutrients[n]);
            // Gives 1 to 40, so no value is 0 and the raw query's filter drops none. Recipe id
            // 1001 and n = 3 give 5005 + 21 = 5026, remainder 26, value 27.
            sqlite3_bind_double(value.get(), 3, 1 + (recipeId * 5 + n * 7) % 40);
            value.run();
        }
        return recipeId;
    }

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

    static Values valuesOf(TW3Lib::Recipe& recipe) { return valuesOf(recipe.Nutrients()); }

    // Positions in the set start at 1, and a null set gives an empty map, which PairedRun then
    // rejects. Zero values are left out to match the condition value <> 0 in the raw queries.
    static Values valuesOf(TW3Lib::Nutrients* set)
    {
        Values values;
        for (int position = 1; set && position <= set->Count(); ++position) {
            const TW3Lib::Nutrient* nutrient = set->Item(position);
            if (nutrient->Value() != 0)
                values[nutrient->NutrientID()] = nutrient->Value();
        }
        return values;
    }

    // Every figure the calculation leaves, to the last bit, as one hash: the set's values, the
    // record's totals and, for a plan, every line's totals.
    static std::string fingerprint(TW3Lib::Recipe& recipe)
    {
        // Seventeen significant digits tell any two doubles apart, so a change in the last bit
        // alters the hash even where the tolerance of requireSameValues would let it pass.
        QByteArray text = figuresOf(recipe.Nutrients());
        text += QByteArray::number(recipe.Calories(), 'g', 17) + ' ' +
                QByteArray::number(recipe.Fat(), 'g', 17) + ' ' +
                QByteArray::number(recipe.Carbs(), 'g', 17) + ' ' +
                QByteArray::number(recipe.Proteins(), 'g', 17) + ' ' +
                QByteArray::number(recipe.FlexPoints(), 'g', 17);
        return hashOf(text);
    }

    static std::string fingerprint(TW3Lib::MealPlan& plan)
    {
        QByteArray text = figuresOf(plan.Nutrients());
        text += QByteArray::number(plan.Calories(), 'g', 17) + ' ' +
                QByteArray::number(plan.Fat(), 'g', 17) + ' ' +
                QByteArray::number(plan.Carbs(), 'g', 17) + ' ' +
                QByteArray::number(plan.Proteins(), 'g', 17);
        for (const TW3Lib::MealPlanItem* line : *plan.Items())
            text += ';' + QByteArray::number(line->Calories(), 'g', 17) + ' ' +
                    QByteArray::number(line->Fat(), 'g', 17) + ' ' +
                    QByteArray::number(line->Carbs(), 'g', 17) + ' ' +
                    QByteArray::number(line->Proteins(), 'g', 17);
        return hashOf(text);
    }

    // Unlike valuesOf, this keeps zero values and the set's own order, so a nutrient added with
    // value 0 or a reordering shows in the hash.
    static QByteArray figuresOf(TW3Lib::Nutrients* set)
    {
        QByteArray text;
        for (int position = 1; set && position <= set->Count(); ++position) {
            const TW3Lib::Nutrient* nutrient = set->Item(position);
            text += QByteArray::number(nutrient->NutrientID()) + '=' +
                    QByteArray::number(nutrient->Value(), 'g', 17) + ' ';
        }
        return text;
    }

    static std::string hashOf(const QByteArray& text)
    {
        return QCryptographicHash::hash(text, QCryptographicHash::Sha1)
            .toHex()
            .left(16)
            .toStdString();
    }

    // The map's ascending keys put both sides in the same order, which PairedRun needs because it
    // compares the lists position by position.
    static Ids idsOf(const Values& values)
    {
        Ids ids;
        for (const auto& [id, value] : values)
            ids.push_back(id);
        return ids;
    }

    // Each line adds value * quantity * factor / 100, the factor converting its unit to unit 71.
    // Without a conversion row COALESCE takes 1, so a value of 8 on a line of 120 in unit 71 then
    // adds 8 * 120 * 1 / 100 = 9.6.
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

    // The tolerance is relative with a floor: an expected 2000 allows a difference of 2e-6, an
    // expected 0.5 allows 1e-9. Exact equality could fail on rounding when the two sides add in a
    // different order. Only the layer's ids are walked, so this relies on PairedRun having
    // compared the id lists.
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
    // New ingredients, without values or a USDA food yet: the fixture's catalogue has values.
    std::vector<qint64> freshIngredients(int count)
    {
        // Adds enough new rows first, then takes the highest ids that have neither values nor
        // measures. Ingredients of an earlier size have both by then and are passed over. Reusing
        // one would give it second rows for the same nutrient and unit, and the joins in the raw
        // queries would count its lines more than once.
        m_raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(count) +
                   ") INSERT INTO ingredients (name, \"type\") SELECT 'Weighed root ' || i, 1 "
                   "FROM n");
        std::vector<qint64> ingredients;
        RawDatabase::Statement select(
            m_raw, "SELECT id FROM ingredients WHERE COALESCE(ndb_no, '') = '' AND id NOT IN "
                   "(SELECT ingredient_id FROM ingredients_nutrients) AND id NOT IN (SELECT "
                   "ingredient_id FROM ingredients_measures) ORDER BY id DESC LIMIT ?");
        sqlite3_bind_int(select.get(), 1, count);
        while (select.step())
            ingredients.push_back(sqlite3_column_int64(select.get(), 0));
        // The callers index this list by line number without a check, so a short result has to
        // stop the run here.
        if (static_cast<int>(ingredients.size()) < count)
            Bench::fail("the fixture holds too few ingredients");
        return ingredients;
    }

    // Returns the id once the rows are committed, ready for loading. One transaction covers
    // values, measures and lines, so SQLite does not commit after each insert: 150 lines mean
    // 1,800 value rows alone.
    qint64 storeRecipe(int lines)
    {
        const std::vector<qint64> ingredients = freshIngredients(lines);
        m_raw.exec("BEGIN");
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
                // Gives 1 to 50, never 0, so all 12 nutrients turn up in the results. Ingredient
                // id 100 and n = 2 give 700 + 6 = 706, remainder 6, value 7.
                sqlite3_bind_double(value.get(), 3, 1 + (ingredient * 7 + n * 3) % 50);
                value.run();
            }
            sqlite3_bind_int64(measure.get(), 1, ingredient);
            sqlite3_bind_int(measure.get(), 2, kCup);
            measure.run();
        }
    }

    // Declared before m_raw, which is bound to the session's raw database, so the session is built
    // first and destroyed last.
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
    for (const int lines : {14, 140})
        run.calculatePlan(lines);
    return 0;
}
