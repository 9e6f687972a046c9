// A recipe with 30 ingredient lines: saved with its lines in one transaction, loaded back with
// its lines, its nutrient values (also through two levels of sub-recipes) and cost calculated, and
// scaled to another number of servings; and 10,000 stored recipes loaded one after another. Prints
// the time of each.
#include "BenchSession.h"
#include "Database.h"
#include "Field.h"
#include "Fields.h"
#include "Ingredient.h"
#include "IngredientMeasures.h"
#include "Nutrients.h"
#include "Recipe.h"
#include "RecipeItems.h"
#include "Recordset.h"
#include "twEnums.h"

#include <QList>
#include <memory>

namespace {

// Also the number of ingredients made, so a recipe with this many lines uses each ingredient once.
constexpr int kLines = 30;
constexpr int kRecipes = 10000;
constexpr qint32 kCategory = 125;
constexpr qint32 kGram = 71;
constexpr qint32 kServing = 118;

using BenchSession::setup;

TW3Lib::Application& application()
{
    return *setup().application;
}

// 30 ingredients with protein, fat and carbohydrate per 100 g and a price per gram.
const QList<qint32>& ingredients()
{
    // Made on the first call and kept for the process, so all recipes here refer to the same
    // stored ingredients. The first call has to fall outside a timed part: it saves 30 items.
    static const QList<qint32> ids = [] {
        QList<qint32> made;
        for (int i = 0; i < kLines; ++i) {
            std::unique_ptr<TW3Lib::Ingredient> item(qobject_cast<TW3Lib::Ingredient*>(
                application().CreateItem(TW3Lib::twItemType::Ingredient)));
            item->setName(QStringLiteral("Bench ingredient %1").arg(i));
            item->setNutrientOrigin(TW3Lib::twOriginCustom);
            // The remainders vary the values from one ingredient to the next: number 9 gets 5 + 2
            // = 7 protein, 3 + 4 = 7 fat, 10 + 0 = 10 carbohydrate and a price of 0.002 + 0.001 =
            // 0.003.
            item->Nutrients()->Add(1, 5 + i % 7);  // protein
            item->Nutrients()->Add(2, 3 + i % 5);  // fat
            item->Nutrients()->Add(3, 10 + i % 9); // carbohydrate
            item->Measures()->Add(kGram, 1, kGram, 0.002 + 0.001 * (i % 4));
            item->Save();
            made.append(item->ID());
        }
        return made;
    }();
    return ids;
}

// Builds the recipe in memory only; saving is left to the caller, which lets SaveWith30Lines time
// the save alone. The quantities run from 50 for the first line to 50 + 10 * 29 = 340 for the
// last.
std::unique_ptr<TW3Lib::Recipe> recipeWithLines()
{
    std::unique_ptr<TW3Lib::Recipe> recipe(
        qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
    recipe->setName(QStringLiteral("Bench stew"));
    recipe->setCategoryID(kCategory);
    recipe->setRecipeType(TW3Lib::twRecipeStandard);
    recipe->setServes(4);
    for (int i = 0; i < kLines; ++i)
        recipe->Items()->Add(TW3Lib::twRecipeIngredient, ingredients().at(i), 50 + 10 * i, kGram);
    return recipe;
}

// The stored recipe the load and calculation benchmarks read.
qint32 storedRecipe()
{
    // Saved once, by whichever benchmark asks first; later calls give the same id, and 0 stands
    // for a failed save.
    static const qint32 id = [] {
        auto recipe = recipeWithLines();
        return recipe->Save() == TW3Lib::twRecordSuccess ? recipe->ID() : 0;
    }();
    return id;
}

// The caller owns the recipe and frees it at the end of its scope, so each benchmark pass works on
// an object it has loaded itself.
std::unique_ptr<TW3Lib::Recipe> loaded(qint32 id)
{
    return std::unique_ptr<TW3Lib::Recipe>(
        qobject_cast<TW3Lib::Recipe*>(application().GetItem(TW3Lib::twItemType::Recipe, id)));
}

// Each pass saves a recipe made anew, since saving the same object again would be an update and
// not an insert. The rows stay in the database afterwards.
void SaveWith30Lines(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto recipe = recipeWithLines();
        state.ResumeTiming();
        if (recipe->Save() != TW3Lib::twRecordSuccess)
            state.SkipWithError("the recipe's save failed");
    }
    state.counters["lines"] = kLines;
}

// The clock covers the load, the fetching of the lines through Items() and the release of the
// recipe at the end of the pass.
void LoadWith30Lines(benchmark::State& state)
{
    const qint32 id = storedRecipe();
    for (auto _ : state) {
        auto recipe = loaded(id);
        if (recipe->Items()->Count() != kLines)
            state.SkipWithError("the lines were not read back");
    }
    state.counters["lines"] = kLines;
}

// On a freshly loaded recipe each time: the lines build their value sets from their
// ingredients first.
void CalculateNutrients(benchmark::State& state)
{
    const qint32 id = storedRecipe();
    for (auto _ : state) {
        state.PauseTiming();
        auto recipe = loaded(id);
        // Called for its effect alone: whatever the first access to the lines has to read is done
        // before the clock resumes.
        recipe->Items();
        state.ResumeTiming();
        if (recipe->CalculateNutrients() != TW3Lib::twErrSuccess)
            state.SkipWithError("the nutrient calculation failed");
    }
}

// A stored recipe of `ingredientLines` ingredient lines and one serving of each given
// sub-recipe.
qint32 storedRecipeOf(const QString& name, int ingredientLines, const QList<qint32>& subRecipes)
{
    // Gives the new id, or 0 when the save fails. ingredientLines may not exceed kLines, the size
    // of the ingredient list, and the sub-recipes must be stored already, since the lines refer to
    // them by id. Ten lines get the quantities 40, 45, … 85.
    std::unique_ptr<TW3Lib::Recipe> recipe(
        qobject_cast<TW3Lib::Recipe*>(application().CreateItem(TW3Lib::twItemType::Recipe)));
    recipe->setName(name);
    recipe->setCategoryID(kCategory);
    recipe->setRecipeType(TW3Lib::twRecipeStandard);
    recipe->setServes(4);
    for (int i = 0; i < ingredientLines; ++i)
        recipe->Items()->Add(TW3Lib::twRecipeIngredient, ingredients().at(i), 40 + 5 * i, kGram);
    for (qint32 sub : subRecipes)
        recipe->Items()->Add(TW3Lib::twRecipeRecipe, sub, 1, kServing);
    return recipe->Save() == TW3Lib::twRecordSuccess ? recipe->ID() : 0;
}

// 30 lines, two of them sub-recipes that each hold a sub-recipe of their own.
qint32 storedRecipeWithSubRecipes()
{
    // Stored from the innermost level outwards, as each recipe needs the ids of those it contains.
    // The pie has 28 ingredient lines and 2 sub-recipes; a calculation through all levels meets 28
    // + 2 * (10 + 10) = 68 ingredient lines.
    static const qint32 id = [] {
        const qint32 stockA = storedRecipeOf(QStringLiteral("Bench stock A"), 10, {});
        const qint32 stockB = storedRecipeOf(QStringLiteral("Bench stock B"), 10, {});
        const qint32 sauce = storedRecipeOf(QStringLiteral("Bench sauce"), 10, {stockA});
        const qint32 dough = storedRecipeOf(QStringLiteral("Bench dough"), 10, {stockB});
        return storedRecipeOf(QStringLiteral("Bench pie"), kLines - 2, {sauce, dough});
    }();
    return id;
}

void CalculateNutrientsThroughSubRecipes(benchmark::State& state)
{
    const qint32 id = storedRecipeWithSubRecipes();
    // An error set before the loop keeps its body from running, so a recipe with id 0 is not
    // loaded.
    if (id == 0)
        state.SkipWithError("the recipes were not stored");
    for (auto _ : state) {
        state.PauseTiming();
        auto recipe = loaded(id);
        recipe->Items();
        state.ResumeTiming();
        if (recipe->CalculateNutrients() != TW3Lib::twErrSuccess)
            state.SkipWithError("the nutrient calculation failed");
    }
    state.counters["lines"] = kLines;
}

void CalculateCost(benchmark::State& state)
{
    const qint32 id = storedRecipe();
    for (auto _ : state) {
        state.PauseTiming();
        auto recipe = loaded(id);
        recipe->Items();
        state.ResumeTiming();
        // The negated comparison would reject a NaN as well as zero and negative costs.
        if (!(recipe->CalculateCost() > 0))
            state.SkipWithError("the cost calculation gave nothing");
    }
}

// One recipe is loaded before the loop and scaled in memory on every pass, so loading is not part
// of the figure.
void ScaleTo(benchmark::State& state)
{
    auto recipe = loaded(storedRecipe());
    recipe->Items();
    double servings = 4;
    for (auto _ : state) {
        // Starts from the 4 servings the recipe was stored with and alternates 8, 4, 8, …, so that
        // every pass asks for a real change and the quantities do not grow without end.
        servings = servings == 4 ? 8 : 4;
        if (recipe->ScaleTo(servings) != TW3Lib::twRecordSuccess)
            state.SkipWithError("scaling failed");
    }
    state.counters["lines"] = kLines;
}

// The ids of 10,000 stored recipes, inserted once in one transaction.
const QList<qint32>& manyRecipes()
{
    static const QList<qint32> ids = [] {
        KvADO::Database* database = application().Session()->Database();
        // Without the surrounding transaction each of the 10,000 inserts would be committed by
        // itself, which makes the set-up far slower.
        database->SetTransaction(KvADO::Database::ttBegin);
        for (int i = 0; i < kRecipes; ++i) {
            database->ExecuteSQL(
                QStringLiteral("INSERT INTO recipes (name, category_id, \"type\", serves, "
                               "deleted_yn) VALUES (?, ?, 2, 4, 0)"),
                QVariantList{QStringLiteral("Bench recipe %1").arg(i), kCategory});
        }
        database->SetTransaction(KvADO::Database::ttCommit);
        QList<qint32> stored;
        // The pattern takes in the numbered recipes only; "Bench stew", "Bench pie" and the other
        // recipes stored here do not match it.
        KvADO::Recordset* rows = database->OpenRecordset(
            QStringLiteral("SELECT id FROM recipes WHERE name LIKE 'Bench recipe %' ORDER BY id"),
            QVariantList{});
        // Fields are numbered from 1, so Item(1) is the id. With no recordset the list stays
        // empty, which the caller sees by its size.
        for (; rows && !rows->isEOF(); rows->MoveNext())
            stored.append(rows->Fields()->Item(1)->Value().toInt());
        database->CloseRecordset(rows);
        return stored;
    }();
    return ids;
}

void Load10000Recipes(benchmark::State& state)
{
    const QList<qint32>& ids = manyRecipes();
    // The inserts are not checked one by one; a missing row shows here as a wrong count.
    if (ids.size() != kRecipes)
        state.SkipWithError("the recipes were not stored");
    for (auto _ : state) {
        for (qint32 id : ids) {
            if (loaded(id)->ID() != id) {
                state.SkipWithError("a recipe was not loaded");
                break;
            }
        }
    }
    // Turns the time into recipes per second: three passes count as 30,000 items.
    state.SetItemsProcessed(state.iterations() * kRecipes);
}

// The fixed count limits what the benchmark leaves behind: 50 passes add 50 recipes to the
// database that the later ones read.
BENCHMARK(SaveWith30Lines)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(LoadWith30Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateNutrients)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateNutrientsThroughSubRecipes)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculateCost)->Unit(benchmark::kMillisecond);
BENCHMARK(ScaleTo)->Unit(benchmark::kMicrosecond);
BENCHMARK(Load10000Recipes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return BenchSession::run(argc, argv);
}
