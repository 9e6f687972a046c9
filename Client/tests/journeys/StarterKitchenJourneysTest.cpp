#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include "TestSupport.h"

#include <Toolbar.h>

#include <QFile>
#include <QTableView>

using namespace UserInput;

namespace {

// A food's energy per 100 g as USDA gives it (the fourth field of its ABBREV.txt line).
double usdaKilocalories(const char* number)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("Data/usda-sr21/ABBREV.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray start = QByteArray("~") + number + "~^";
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith(start))
            return line.split('^').value(3).toDouble();
    }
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
