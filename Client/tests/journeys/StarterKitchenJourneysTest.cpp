#include "CatalogueFacts.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include "TestSupport.h"

#include <Toolbar.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace UserInput;
using CatalogueFacts::pancakeServing;
using CatalogueFacts::usdaFood;

namespace {

// A food's energy per 100 g as USDA gives it (the fourth field of its ABBREV.txt line).
double usdaKilocalories(const char* number)
{
    const QList<QByteArray> fields = usdaFood(number);
    return fields.isEmpty() ? -1 : fields.value(3).toDouble();
}

// The number a list row shows under a column's heading (-1 when there is none).
double shownInColumn(const OnScreen::Spot& row, const QString& heading)
{
    const OnScreen::Spot title = OnScreen::find(heading);
    if (!title.isValid() || !row.isValid())
        return -1;
    for (const OnScreen::Spot& spot : OnScreen::spots(row.widget->window()))
        if (spot.widget == row.widget && spot.point.y() == row.point.y() &&
            std::abs(spot.global().x() - title.global().x()) < 40) {
            bool read = false;
            const double value = QLocale().toDouble(spot.text, &read);
            if (read)
                return value;
        }
    return -1;
}

// The units the line dialog's list beside "Quantity:" shows once opened (pictured under the
// name); choosing `closing` closes it again.
QStringList unitsShown(const QString& name, const QString& closing)
{
    auto* list = qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Quantity:"), 1));
    if (!list)
        return {};
    click(OnScreen::Spot{list, QPoint(list->width() - 6, list->height() / 2), "Quantity:", true});
    if (!waitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        return {};
    QStringList shown;
    for (const OnScreen::Spot& spot : OnScreen::spots(QApplication::activePopupWidget()))
        shown << spot.text;
    UserInput::picture(name, QApplication::activePopupWidget());
    click(closing, QApplication::activePopupWidget());
    return shown;
}

} // namespace

// What a new cook finds in the kitchen the program ships with: a catalogue of ingredients with
// their aisles, and the healthy lists that read it.
class StarterKitchenJourneys : public JourneyWindow
{
protected:
    TestSupport::TempFolder m_files;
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
    const CatalogueFacts::Serving expected = pancakeServing();
    ASSERT_GT(expected.kcal, 250) << "the four foods are in ABBREV.txt";
    const auto showsTheLines = [] {
        auto* grid = OnScreen::first<vbalGrid>();
        // US measures are shown as fractions, as a cook writes them.
        for (const char* shown : {"1 1/2 cups", "Flour", "2 each", "Egg", "1 1/4 cups", "Milk",
                                  "2 tablespoons", "Butter"})
            EXPECT_TRUE(waitForText(QLatin1String(shown), grid))
                << shown << OnScreen::describe(grid).toStdString();
    };
    const auto tasks = [] { return OnScreen::first<vbalExplorerBarCtl>(); };

    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(writePancakeLines());
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()));
    showsTheLines();
    picture("pancake_lines");

    // The calculation offers the recipe's new points, then the nutrient list it opens asks to
    // save the recipe first.
    const QString points = calculateRecipeNutrients();
    EXPECT_TRUE(points.startsWith(QLatin1String("New Points\n"))) << points.toStdString();
    EXPECT_TRUE(points.contains(QLatin1String("The points of the recipe were calculated again. "
                                              "Do you want to show the new points?")))
        << points.toStdString();
    showsTheServing(expected, "calculated");
    EXPECT_TRUE(OnScreen::find("Nutrition", contentArea()).isValid()) << "the task pane's title";
    EXPECT_FALSE(OnScreen::find("Options", contentArea()).isValid());
    const double footerCalories = shownCalories();
    picture("pancake_nutrition");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Recipe")) << "Done saves and goes back to the list";
    EXPECT_EQ(shownMessages(), "");
    // The list's calories are the footer's: both the energy the nutrient data give.
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Pancakes").isValid(); }));
    const OnScreen::Spot view = OnScreen::findOn(
        "Showing Latest Recipes, Details (Creation, descending)", "kvcmctl1::Hyperlink");
    ASSERT_TRUE(view.isValid()) << OnScreen::describe().toStdString();
    click(view);
    ASSERT_TRUE(choose({"Nutrition"}));
    ASSERT_TRUE(waitFor([] { return shownInColumn(listRow("Pancakes"), "Calories") > 0; }))
        << OnScreen::describe().toStdString();
    picture("pancake_in_the_list");
    const double listed = shownInColumn(listRow("Pancakes"), "Calories");
    EXPECT_NEAR(listed, expected.kcal, expected.kcal * 0.02) << OnScreen::describe().toStdString();
    EXPECT_NEAR(listed, footerCalories, 0.5) << "the list rounds the footer's figure";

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
    showsTheServing(expected, "reopened");
    picture("pancake_nutrition_reopened");
}

namespace {

// The fritters of the Meal-Master file, line by line: the ingredient the catalogue has under the
// name the file writes, and the grams of the line by USDA's household weights of that food (a
// pound 453.59 g, a cup of buttermilk 245 g, of milk 244 g, of flour 125 g, a large egg 50 g,
// a tablespoon of butter 14.2 g).
struct FritterLine
{
    const char* written;
    const char* catalogue;
    double grams;
};

const FritterLine kFritterLines[] = {
    {"Eggplant", "Eggplant", 453.59237}, {"Buttermilk", "Buttermilk", 245},
    {"Milk", "Milk", 0.5 * 244},         {"Eggs", "Egg", 2 * 50},
    {"Butter", "Butter", 2 * 14.2},      {"Flour", "Flour", 125}};

// One serving of the four: each line's food, the one the catalogue's own table links the
// name to.
CatalogueFacts::Serving fritterServing()
{
    QList<CatalogueFacts::FoodGrams> foods;
    for (const FritterLine& line : kFritterLines)
        foods.append({CatalogueFacts::catalogueRow(QString::fromLatin1(line.catalogue)).value(3),
                      line.grams});
    return CatalogueFacts::servingOf(foods, 4);
}

} // namespace

// A Meal-Master file imported into the shipped kitchen: its lines link to the catalogue's
// foods by the names the file writes (butter to Butter and eggs to Egg, not to Buttermilk or
// Eggplant, which the same recipe also holds), and the recipe shows USDA's nutrition for them.
TEST_F(StarterKitchenJourneys, AnImportedRecipeLinksItsLinesToTheCatalogue)
{
    for (const FritterLine& line : kFritterLines)
        ASSERT_EQ(CatalogueFacts::catalogueRow(QString::fromLatin1(line.written)).value(0),
                  QString::fromLatin1(line.catalogue))
            << "the catalogue names " << line.written;
    const CatalogueFacts::Serving expected = fritterServing();
    ASSERT_GT(expected.kcal, 150) << "the foods are in ABBREV.txt";

    ASSERT_TRUE(QFile::copy(
        TestSupport::sourcePath(QStringLiteral("Client/tests/journeys/data/fritters.mmf")),
        m_files.file("fritters.mmf")));
    ASSERT_TRUE(startProgram());
    chooseMeasureSystem("US");
    const QString said = importFolder("Meal-Master", m_files.path());
    EXPECT_TRUE(said.contains("1")) << said.toStdString();

    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Eggplant Fritters").isValid(); }))
        << OnScreen::describe().toStdString();
    doubleClick(listRow("Eggplant Fritters"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Eggplant Fritters"); }))
        << OnScreen::describe().toStdString();
    auto* tasks = OnScreen::first<vbalExplorerBarCtl>();
    ASSERT_TRUE(click("Ingredients", tasks));
    ASSERT_TRUE(waitForText("Flour", OnScreen::first<vbalGrid>()));
    picture("fritter_lines");
    auto* grid = OnScreen::first<vbalGrid>();
    for (const FritterLine& line : kFritterLines)
        EXPECT_TRUE(OnScreen::find(QString::fromLatin1(line.catalogue), grid).isValid())
            << line.catalogue << OnScreen::describe(grid).toStdString();

    // The calculation gives the recipe new points, so the nutrient list asks to save it first.
    calculateRecipeNutrients();
    showsTheServing(expected, "imported");
    picture("fritter_nutrition");
    EXPECT_EQ(shownMessages(), "");
}

// A fresh start in the tests' locale (Qt's C locale is US English) offers a US kitchen's units,
// grams and millilitres among them, in one style; once Metric is chosen in the recipe list the
// recipe opened next offers metric units in its line dialog, without a restart.
TEST_F(StarterKitchenJourneys, TheLineDialogOffersTheUnitsOfTheMeasureSystemChosen)
{
    const auto tasks = [] { return OnScreen::first<vbalExplorerBarCtl>(); };
    const auto offeredFor = [](const QString& picture, const QString& closing) {
        auto shown = std::make_shared<QStringList>();
        whenWindowShows("Add Ingredient", [=](QWidget* dialog) {
            EXPECT_TRUE(fill("Ingredient:", "flour"));
            key(Qt::Key_Tab);
            EXPECT_TRUE(fill("Quantity:", "2"));
            *shown = unitsShown(picture + "_list", closing);
            UserInput::picture(picture, dialog);
            EXPECT_TRUE(click("Cancel", dialog));
        });
        EXPECT_TRUE(click("Add..."));
        EXPECT_TRUE(click("Ingredient..."));
        EXPECT_TRUE(waitFor([] { return OnScreen::find("Add Ingredient").isValid() == false; }));
        return shown;
    };

    ASSERT_TRUE(startProgram());
    startRecipe("Porridge", "Breakfast");
    ASSERT_TRUE(click("Ingredients", tasks()));
    const auto us = offeredFor("units_on_a_fresh_start", "cups");
    for (const char* unit : {"cups", "tablespoons", "ounces", "grams", "millilitres"})
        EXPECT_TRUE(us->contains(QLatin1String(unit))) << unit << us->join('|').toStdString();
    EXPECT_FALSE(us->contains("c.") || us->contains("g")) << "one style for the list";
    addIngredient("flour", "2", "cups", false); // a recipe is stored with a line
    ASSERT_TRUE(waitForText("Flour", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Calculate Nutrients").isValid(); }))
        << "Done saves and leaves the recipe";

    chooseMeasureSystem("Metric");
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Porridge").isValid(); }));
    doubleClick(listRow("Porridge"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Porridge"); }));
    ASSERT_TRUE(click("Ingredients", tasks()));
    const auto metric = offeredFor("units_after_choosing_metric", "grams");
    for (const char* unit : {"grams", "kilograms", "millilitres", "litres"})
        EXPECT_TRUE(metric->contains(QLatin1String(unit)))
            << unit << metric->join('|').toStdString();
    EXPECT_FALSE(metric->contains("cups") || metric->contains("ounces"));
}
