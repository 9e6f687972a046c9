// How a recipe line's amount is weighed for its nutrients: by the ingredient's own measures,
// by the household weights of the USDA food it is linked to, or by converting a mass unit; and
// lines that cannot be weighed are left out and marked, never counted as 100 g.
#include "Application.h"
#include "Ingredient.h"
#include "IngredientMeasures.h"
#include "Nutrient.h"
#include "Nutrients.h"
#include "Options.h"
#include "Recipe.h"
#include "RecipeItem.h"
#include "RecipeItems.h"
#include "SessionTest.h"
#include "ShippedRows.h"
#include "twEnums.h"

#include <QHash>
#include <gtest/gtest.h>
#include <memory>

using namespace ShippedRows;
using namespace TW3Lib;

namespace {

using Warning = RecipeItem::NutrientWarning;

// A purchase measure of an ingredient: one `unit` holds `weight` grams.
struct OwnMeasure
{
    qint32 unit;
    double weight;
};

class RecipeLineWeightsTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // Metric: measures in grams are read as stored, not turned into ounces.
        application().Options()->setMeasureSystem(1);
    }

    qint32 ingredient(const QString& name, const QString& usdaFood,
                      const QList<OwnMeasure>& measures = {}, bool fluid = false,
                      double proteinPer100Grams = 0)
    {
        auto made = std::unique_ptr<Ingredient>(
            qobject_cast<Ingredient*>(application().CreateItem(twItemType::Ingredient)));
        made->setName(name);
        made->setIsFluid(fluid);
        if (!usdaFood.isEmpty()) {
            made->setNutrientNo(usdaFood);
            made->setNutrientOrigin(twOriginUSDA);
        } else if (proteinPer100Grams > 0) {
            made->setNutrientOrigin(twOriginCustom);
            made->Nutrients()->Add(Protein, proteinPer100Grams);
        }
        for (const OwnMeasure& measure : measures)
            made->Measures()->Add(measure.unit, measure.weight, Gram);
        EXPECT_EQ(made->Save(), twRecordSuccess);
        return made->ID();
    }
    std::unique_ptr<Recipe> recipe(const QString& name, double serves)
    {
        auto made = std::unique_ptr<Recipe>(
            qobject_cast<Recipe*>(application().CreateItem(twItemType::Recipe)));
        made->setName(name);
        made->setCategoryID(kCategory);
        made->setRecipeType(twRecipeSimple);
        made->setServes(serves);
        return made;
    }
    static double valueOf(Nutrients* values, qint32 nutrient)
    {
        const Nutrient* found = values ? values->ItemByNutrient(nutrient) : nullptr;
        return found ? found->Value() : 0;
    }
};

// --- The ways a line is weighed ---

// How much of its source a line counts: a number of 100 g, or of the sub-recipe's servings.
constexpr double grams(double amount)
{
    return amount / 100;
}
constexpr double servings(double amount)
{
    return amount;
}

struct WeighingCase
{
    const char* name;
    const char* item; // a key of the catalogue below
    const char* quantity;
    qint32 unit;
    double counted; // 0: left out
    Warning warning;
};

void PrintTo(const WeighingCase& weighing, std::ostream* out)
{
    *out << weighing.name;
}

class LineWeighingTest : public RecipeLineWeightsTest,
                         public ::testing::WithParamInterface<WeighingCase>
{
};

TEST_P(LineWeighingTest, ALineCountsWhatItsAmountWeighs)
{
    // Own ingredients hold 10 g of protein per 100 g; the sauce 40 g in its 4 servings.
    const QHash<QString, qint32> catalogue = {
        {"egg with an each measure", ingredient("Egg", {}, {{Each, 50}}, false, 10)},
        {"egg with a large measure", ingredient("Egg", {}, {{Large, 50}}, false, 10)},
        {"egg measured by none", ingredient("Egg", {}, {}, false, 10)},
        {"flour with a cup measure", ingredient("Flour", {}, {{Cup, 125}}, false, 10)},
        {"flour measured by none", ingredient("Flour", {}, {}, false, 10)},
        {"stock", ingredient("Stock", {}, {}, true, 10)},
        {"water without values", ingredient("Water", {})},
        {"USDA egg", ingredient("Egg", "01123")},
        {"USDA butter", ingredient("Butter", "01001")},
        {"USDA flour", ingredient("Flour", "20081")},
        {"USDA milk", ingredient("Milk", "01077", {}, true)},
    };
    auto sauce = recipe(QStringLiteral("Sauce"), 4);
    sauce->Items()->Add(twRecipeIngredient, catalogue.value("flour measured by none"), 400, Gram);
    ASSERT_EQ(sauce->Save(), twRecordSuccess);

    const WeighingCase& weighing = GetParam();
    const bool isSauce = QLatin1String(weighing.item) == QLatin1String("sauce");
    auto dish = recipe(QString::fromLatin1(weighing.name), 1);
    const QString quantity = QString::fromLatin1(weighing.quantity);
    RecipeItem* line =
        isSauce ? dish->Items()->Add(twRecipeRecipe, sauce->ID(), quantity, weighing.unit)
                : dish->Items()->Add(twRecipeIngredient, catalogue.value(weighing.item), quantity,
                                     weighing.unit);
    ASSERT_TRUE(line);
    ASSERT_EQ(dish->CalculateNutrients(), twErrSuccess);

    double source = 10; // protein per serving of the sauce, per 100 g of an own ingredient
    if (!isSauce) {
        auto item = std::unique_ptr<Ingredient>(qobject_cast<Ingredient*>(
            application().GetItem(twItemType::Ingredient, catalogue.value(weighing.item))));
        source = valueOf(item->Nutrients(), Protein);
    }
    EXPECT_NEAR(valueOf(dish->Nutrients(), Protein), weighing.counted * source, 1e-6);
    EXPECT_EQ(line->nutrientWarning(), weighing.warning);
    EXPECT_EQ(dish->IsIncomplete(), weighing.warning != Warning::None);
}

// USDA household weights (SR21 WEIGHT): egg 01123 "large" 50 g, butter 01001 "tbsp" 14.2 g,
// flour 20081 "cup" 125 g, milk 01077 "cup" 244 g. A tablespoon is 1/16 cup.
INSTANTIATE_TEST_SUITE_P(
    Amounts, LineWeighingTest,
    ::testing::Values(
        WeighingCase{"EggsCountedInTheEachMeasure", "egg with an each measure", "2", 0, grams(100),
                     Warning::None},
        WeighingCase{"EggsCountedInEachAsAUnit", "egg with an each measure", "3", Each, grams(150),
                     Warning::None},
        WeighingCase{"EggsCountedInALargeMeasure", "egg with a large measure", "3", 0, grams(150),
                     Warning::None},
        WeighingCase{"EggsCountedInTheFoodsLargeWeight", "USDA egg", "3", 0, grams(150),
                     Warning::None},
        WeighingCase{"EggsWithoutAWeightAreLeftOut", "egg measured by none", "2", 0, 0,
                     Warning::NoPieceWeight},
        WeighingCase{"FlourInCupsByItsMeasure", "flour with a cup measure", "1 1/2", Cup,
                     grams(187.5), Warning::None},
        WeighingCase{"FlourInCupsWithoutAMeasureIsLeftOut", "flour measured by none", "1", Cup, 0,
                     Warning::NoUnitWeight},
        WeighingCase{"FlourByTheSpoonFromTheFoodsCup", "USDA flour", "2", Tablespoon,
                     grams(2 * 125.0 / 16), Warning::None},
        WeighingCase{"ButterByTheFoodsTablespoon", "USDA butter", "2", Tablespoon, grams(28.4),
                     Warning::None},
        WeighingCase{"ButterInOuncesByConversion", "USDA butter", "4", Ounce,
                     grams(4 * 28.349523125), Warning::None},
        WeighingCase{"MilkInCupsByTheFoodsCupBeforeItsVolume", "USDA milk", "1 1/4", Cup,
                     grams(305), Warning::None},
        WeighingCase{"MilkInMillilitresThroughTheFoodsCup", "USDA milk", "500", Millilitre,
                     grams(500 / 236.5882365 * 244), Warning::None},
        WeighingCase{"AFluidByItsVolume", "stock", "1", Cup, grams(236.5882365), Warning::None},
        WeighingCase{"AQuantityInWordsIsLeftOut", "flour with a cup measure", "a little", Gram, 0,
                     Warning::NoAmount},
        WeighingCase{"NoQuantityIsLeftOut", "egg with an each measure", "", 0, 0,
                     Warning::NoAmount},
        WeighingCase{"ACanWithoutAMeasureIsLeftOut", "USDA butter", "1", Can, 0,
                     Warning::NoUnitWeight},
        WeighingCase{"NothingIsLostWithoutValues", "water without values", "1", Cup, 0,
                     Warning::None},
        WeighingCase{"SubRecipeServings", "sauce", "2", Serving, servings(2), Warning::None},
        WeighingCase{"AWholeSubRecipe", "sauce", "1", 0, servings(4), Warning::None},
        WeighingCase{"ASubRecipeInCupsIsLeftOut", "sauce", "1", Cup, 0, Warning::NoUnitWeight}),
    [](const ::testing::TestParamInfo<WeighingCase>& info) { return info.param.name; });

// --- A whole recipe against hand arithmetic ---

// Per 100 g, from Data/usda-sr21/ABBREV.txt: energy (kcal), protein, fat, carbohydrate (g).
struct Per100Grams
{
    double energy;
    double protein;
    double fat;
    double carbohydrate;
};
constexpr Per100Grams kFlour = {364, 10.33, 0.98, 76.31}; // 20081 wheat flour, all-purpose
constexpr Per100Grams kEgg = {143, 12.58, 9.94, 0.77};    // 01123 egg, whole, raw
constexpr Per100Grams kMilk = {60, 3.22, 3.25, 4.52};     // 01077 milk, whole, 3.25%
constexpr Per100Grams kButter = {717, 0.85, 81.11, 0.06}; // 01001 butter, salted

// Pancakes for 4: 1 1/2 cups flour (187.5 g), 2 eggs (100 g), 1 1/4 cups milk (305 g) and
// 2 tbsp butter (28.4 g).
Per100Grams pancakeServing()
{
    const struct
    {
        Per100Grams food;
        double grams;
    } lines[] = {{kFlour, 187.5}, {kEgg, 100}, {kMilk, 305}, {kButter, 28.4}};
    Per100Grams serving{};
    for (const auto& line : lines) {
        const double share = line.grams / 100 / 4;
        serving.energy += line.food.energy * share;
        serving.protein += line.food.protein * share;
        serving.fat += line.food.fat * share;
        serving.carbohydrate += line.food.carbohydrate * share;
    }
    return serving;
}

// The ingredients as the starter catalogue ships them, with measures of their own, or linked
// to their USDA foods alone.
class PancakesTest : public RecipeLineWeightsTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PancakesTest, AServingHasAQuarterOfWhatTheIngredientsHold)
{
    const bool ownMeasures = GetParam();
    const auto measures = [ownMeasures](OwnMeasure measure) {
        return ownMeasures ? QList<OwnMeasure>{measure} : QList<OwnMeasure>{};
    };
    auto pancakes = recipe(QStringLiteral("Pancakes"), 4);
    RecipeItems* lines = pancakes->Items();
    lines->Add(twRecipeIngredient, ingredient("Flour", "20081", measures({Cup, 125})),
               QStringLiteral("1 1/2"), Cup);
    lines->Add(twRecipeIngredient, ingredient("Eggs", "01123", measures({Each, 50})), 2);
    lines->Add(twRecipeIngredient, ingredient("Milk", "01077", measures({Cup, 244}), true),
               QStringLiteral("1 1/4"), Cup);
    lines->Add(twRecipeIngredient, ingredient("Butter", "01001", measures({Tablespoon, 14.2})), 2,
               Tablespoon);
    ASSERT_EQ(pancakes->CalculateNutrients(), twErrSuccess);
    EXPECT_FALSE(pancakes->IsIncomplete());

    // The calories come from fat, protein and carbohydrate at 9, 4 and 4 kcal a gram, within
    // 1 % of the foods' own energy here; the energy values add up as they are.
    const Per100Grams expected = pancakeServing();
    Nutrients* values = pancakes->Nutrients();
    const auto within2Percent = [](double actual, double wanted) {
        EXPECT_NEAR(actual, wanted, wanted * 0.02);
    };
    within2Percent(pancakes->Calories(), expected.energy);
    within2Percent(valueOf(values, Energy), expected.energy);
    within2Percent(valueOf(values, TotalFat), expected.fat);
    within2Percent(valueOf(values, Carbohydrate), expected.carbohydrate);
    within2Percent(valueOf(values, Protein), expected.protein);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, PancakesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OwnMeasures" : "HouseholdWeights";
                         });

} // namespace
