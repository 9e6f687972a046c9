#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include "TestSupport.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QFile>
#include <QLocale>
#include <QTableView>
#include <algorithm>
#include <memory>

using namespace UserInput;

namespace {

// A food's line of ABBREV.txt, split into its fields (empty when the food is not there).
QList<QByteArray> usdaFood(const char* number)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("Data/usda-sr21/ABBREV.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray start = QByteArray("~") + number + "~^";
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith(start))
            return line.split('^');
    }
    return {};
}

// A food's energy per 100 g as USDA gives it (the fourth field of its ABBREV.txt line).
double usdaKilocalories(const char* number)
{
    const QList<QByteArray> fields = usdaFood(number);
    return fields.isEmpty() ? -1 : fields.value(3).toDouble();
}

// What a serving of pancakes holds by hand arithmetic: each food's values per 100 g from
// ABBREV.txt times the grams of its line, over 4 servings.
struct PancakeServing
{
    double kcal = 0, protein = 0, fat = 0, carbohydrate = 0;
};

PancakeServing pancakeServing()
{
    const std::pair<const char*, double> lines[] = {
        {"20081", 1.5 * 125}, {"01123", 2 * 50}, {"01077", 1.25 * 244}, {"01001", 2 * 14.2}};
    PancakeServing serving;
    for (const auto& [number, grams] : lines) {
        const QList<QByteArray> food = usdaFood(number);
        const double share = grams / 100 / 4;
        serving.kcal += food.value(3).toDouble() * share;
        serving.protein += food.value(4).toDouble() * share;
        serving.fat += food.value(5).toDouble() * share;
        serving.carbohydrate += food.value(7).toDouble() * share;
    }
    return serving;
}

// The Value column of a nutrient's row in the nutrient list, as shown (-1 when the row is not
// there): the row's texts left to right are name, unit, value.
double shownNutrient(const QString& nutrient)
{
    auto* grid = OnScreen::first<vbalGrid>();
    const OnScreen::Spot name = OnScreen::find(nutrient, grid);
    if (!name.isValid())
        return -1;
    QList<OnScreen::Spot> row;
    for (const OnScreen::Spot& spot : OnScreen::spots(grid))
        if (spot.point.y() == name.point.y())
            row.append(spot);
    std::sort(row.begin(), row.end(), [](const OnScreen::Spot& a, const OnScreen::Spot& b) {
        return a.point.x() < b.point.x();
    });
    bool read = false;
    const double value = QLocale().toDouble(row.value(2).text, &read);
    return read ? value : -1;
}

// The total line under the nutrient list: "Calories: 300".
double shownCalories()
{
    for (const OnScreen::Spot& spot : OnScreen::spots(OnScreen::windows().value(0)))
        if (spot.text.startsWith(QLatin1String("Calories: ")))
            return QLocale().toDouble(spot.text.mid(10));
    return -1;
}

} // namespace

// What a new cook finds in the kitchen the program ships with: a catalogue of ingredients with
// their aisles, and the healthy lists that read it.
class StarterKitchenJourneys : public JourneyWindow
{
};

// Ingredients › Healthy Ingredients › Low Calorie Ingredients lists the catalogue's light foods
// (cabbage and celery, under 30 kcal per 100 g) and not butter (over 700).
TEST_F(StarterKitchenJourneys, TheLowCalorieListShowsTheCataloguesLightFoods)
{
    ASSERT_LE(usdaKilocalories("11109"), 40) << "cabbage";
    ASSERT_LE(usdaKilocalories("11143"), 40) << "celery";
    ASSERT_GT(usdaKilocalories("01001"), 40) << "butter";

    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(click("Recipes", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Ingredients", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitForText("Go to Ingredient")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(listShows("Apple")) << "the catalogue ships with the program";
    const OnScreen::Spot title = OnScreen::findOn("Ingredients", "kvcmctl1::Hyperlink");
    ASSERT_TRUE(title.isValid()) << OnScreen::describe().toStdString();
    click(title);
    ASSERT_TRUE(choose({"Healthy Ingredients", "Low Calorie Ingredients"}));
    ASSERT_TRUE(waitFor([] { return !listRow("Butter").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(waitForText("Showing Low Calorie Ingredients, Details (Ingredient, ascending)"))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(listShows("Cabbage"));
    EXPECT_TRUE(listShows("Celery"));
    picture(QStringLiteral("low_calorie_ingredients"));
}

// The store aisles a shopping list groups by are there from the first start.
TEST_F(StarterKitchenJourneys, TheStoreAislesAreThereFromTheFirstStart)
{
    ASSERT_TRUE(startProgram());
    openFromHome("Store aisles", "Aisles");
    for (const char* aisle : {"Produce", "Dairy", "Meat and Fish", "Bakery", "Spices", "Frozen"})
        EXPECT_TRUE(listShows(QString::fromLatin1(aisle))) << aisle;
}

// A first pancake recipe written from the catalogue shows per serving what USDA's values give
// (within 2 %), and shows it again when it opens after a restart.
TEST_F(StarterKitchenJourneys, PancakesShowTheirNutritionPerServing)
{
    const PancakeServing expected = pancakeServing();
    ASSERT_GT(expected.kcal, 250) << "the four foods are in ABBREV.txt";
    const auto showsTheServing = [&expected](const char* when) {
        ASSERT_TRUE(waitFor([] { return shownNutrient("Energy") > 0; }))
            << when << OnScreen::describe().toStdString();
        EXPECT_NEAR(shownNutrient("Energy"), expected.kcal, expected.kcal * 0.02) << when;
        EXPECT_NEAR(shownCalories(), expected.kcal, expected.kcal * 0.02) << when;
        EXPECT_NEAR(shownNutrient("Total Fat"), expected.fat, expected.fat * 0.02) << when;
        EXPECT_NEAR(shownNutrient("Total Carbohydrate"), expected.carbohydrate,
                    expected.carbohydrate * 0.02)
            << when;
        EXPECT_NEAR(shownNutrient("Protein"), expected.protein, expected.protein * 0.02) << when;
    };
    const auto showsTheLines = [] {
        auto* grid = OnScreen::first<vbalGrid>();
        for (const char* shown :
             {"1.5 cups", "Flour", "2 each", "Egg", "1.25 cups", "Milk", "2 tablespoons", "Butter"})
            EXPECT_TRUE(waitForText(QLatin1String(shown), grid))
                << shown << OnScreen::describe(grid).toStdString();
    };
    const auto tasks = [] { return OnScreen::first<vbalExplorerBarCtl>(); };

    ASSERT_TRUE(startProgram());
    chooseMeasureSystem("US");
    startRecipe("Pancakes", "Breakfast");
    ASSERT_TRUE(click("Extra Details", tasks()));
    ASSERT_TRUE(fill("Serves:", "4"));
    ASSERT_TRUE(click("Ingredients", tasks()));
    // No New Ingredient dialog is answered: one would fail the journey.
    addIngredient("flour", "1 1/2", "cups", false);
    addIngredient("eggs", "2", "each", false); // the dialog takes no quantity without a unit
    addIngredient("milk", "1 1/4", "cups", false);
    addIngredient("butter", "2", "tablespoons", false);
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()));
    showsTheLines();
    picture("pancake_lines");

    // The calculation offers the recipe's new points, then the nutrient list it opens asks to
    // save the recipe first.
    std::shared_ptr<QString> saveAsked;
    whenWindowShows(QString(), [&saveAsked](QWidget* points) {
        EXPECT_TRUE(OnScreen::find("New Points", points).isValid())
            << OnScreen::describe(points).toStdString();
        saveAsked = answer("Yes");
        EXPECT_TRUE(click("OK", points));
    });
    ASSERT_TRUE(click("Calculate Nutrients"));
    ASSERT_TRUE(waitFor([&saveAsked] { return saveAsked && !saveAsked->isEmpty(); }));
    showsTheServing("calculated");
    picture("pancake_nutrition");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Recipe")) << "Done saves and goes back to the list";
    EXPECT_EQ(shownMessages(), "");

    quitProgram();
    ASSERT_TRUE(startProgram());
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Pancakes").isValid(); }));
    doubleClick(listRow("Pancakes"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Pancakes"); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Ingredients", tasks()));
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()));
    showsTheLines();
    picture("pancake_lines_reopened");
    ASSERT_TRUE(click("Nutrition Facts", tasks()));
    showsTheServing("reopened");
    picture("pancake_nutrition_reopened");
}
