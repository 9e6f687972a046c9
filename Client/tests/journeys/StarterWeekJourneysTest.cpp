#include "JourneyWindow.h"
#include "OnScreen.h"
#include "ShoppingSteps.h"
#include "UserInput.h"

#include "TestSupport.h"

#include <Toolbar.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTableView>
#include <memory>

using namespace UserInput;

namespace {

const char* const kWeekRecipes = "Client/tests/journeys/data/week-recipes.mmf";

// The starter catalogue's row of the ingredient a recipe line names by its name or its plural:
// its name, plural, aliases, USDA number, category, aisle, ...
QStringList catalogueRow(const QString& name)
{
    QFile file(TestSupport::sourcePath(QStringLiteral("Data/Catalogue/ingredients.tsv")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).split(QLatin1Char('\t'));
        if (fields.size() > 5 && !fields[0].startsWith(QLatin1Char('#')) &&
            (fields[0].compare(name, Qt::CaseInsensitive) == 0 ||
             fields[1].compare(name, Qt::CaseInsensitive) == 0))
            return fields;
    }
    return {};
}

// The quantities of the recipe file's lines added up by catalogue ingredient and unit
// ("Egg|", "Butter|tb"): the whole number or fraction in the line's first columns, its unit, its
// name before a comma.
QMap<QString, double> weekQuantities()
{
    QMap<QString, double> sums;
    QFile file(TestSupport::sourcePath(QLatin1String(kWeekRecipes)));
    if (!file.open(QIODevice::ReadOnly))
        return sums;
    static const QRegularExpression line(
        QStringLiteral("^ {0,6}(\\d+)?(?: ?(\\d+)/(\\d+))? ([a-z ]{2}) ([A-Z][^,]*)"));
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).chopped(1);
        const QRegularExpressionMatch found = line.match(text);
        if (!found.hasMatch() || text.size() < 12)
            continue;
        double quantity = found.captured(1).toDouble();
        if (!found.captured(3).isEmpty())
            quantity += found.captured(2).toDouble() / found.captured(3).toDouble();
        const QString name = catalogueRow(found.captured(5).trimmed()).value(0);
        sums[name + QLatin1Char('|') + found.captured(4).trimmed()] += quantity;
    }
    return sums;
}

// The shopping list editor's grid of lines: the one whose header has an Aisle column.
vbalGrid* shoppingLines()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* grid = qobject_cast<vbalGrid*>(widget);
        if (!grid || !grid->isVisible())
            continue;
        for (int column = 1; column <= grid->ColumnCount(); ++column)
            if (grid->ColumnHeader(column) == QLatin1String("Aisle"))
                return grid;
    }
    return nullptr;
}

// What a row shows under a column's header.
QString shownUnder(vbalGrid* grid, int row, const QString& header)
{
    for (int column = 1; column <= grid->ColumnCount(); ++column)
        if (grid->ColumnHeader(column) == header)
            return grid->CellText(row, column).toString();
    return QStringLiteral("(no column %1)").arg(header);
}

// What the rows show under a column's header, top to bottom.
QStringList shownColumn(vbalGrid* grid, const QString& header)
{
    QStringList shown;
    for (int row = 1; grid && row <= grid->Rows(); ++row)
        shown << shownUnder(grid, row, header);
    return shown;
}

} // namespace

// A new cook's week: recipes imported, planned, and shopped for by the aisles of the starter
// catalogue.
class StarterWeekJourneys : public JourneyWindow
{
protected:
    // A meal's first line given a course, then a recipe found by a word.
    static void planRecipe(const QString& meal, const QString& recipe)
    {
        click(firstLineSpot(meal));
        ASSERT_TRUE(click("Add..."));
        ASSERT_TRUE(click("Course"));
        ASSERT_TRUE(click("Main Course"));
        ASSERT_TRUE(waitFor([meal] { return firstLineSpot(meal).isValid(); }));
        click(firstLineSpot(meal));
        addRecipeFound(QStringLiteral("Week"), recipe);
        ASSERT_TRUE(waitForText(recipe, planLines())) << OnScreen::describe().toStdString();
    }

    TestSupport::TempFolder m_files;
};

// Three recipes imported from a Meal-Master file are planned for the week's breakfast, lunch
// and dinner; the shopping list made from the plan has each ingredient once, its quantities
// added up, in the aisle the catalogue gives it, and sorts by aisle.
TEST_F(StarterWeekJourneys, AWeeksPlanMakesAShoppingListGroupedByAisle)
{
    const QMap<QString, double> sums = weekQuantities();
    ASSERT_EQ(sums.value("Butter|tb"), 6.0) << "2 + 1 + 3 tablespoons";
    ASSERT_EQ(sums.value("Milk|c"), 3.0) << "1 1/2 + 1 + 1/2 cups";
    // The list buys spoons and cups in whole millilitres, counted ones by the piece.
    constexpr double kTablespoon = 14.7868;
    constexpr double kCup = 236.5882;
    const QMap<QString, QString> amounts{
        {"Butter", QString::number(qRound(sums.value("Butter|tb") * kTablespoon)) + " millilitres"},
        {"Milk", QString::number(qRound(sums.value("Milk|c") * kCup)) + " millilitres"},
        {"Flour", QString::number(qRound(sums.value("Flour|c") * kCup)) + " millilitres"},
        {"Egg", QString::number(sums.value("Egg|"))},
        {"Onion", QString::number(sums.value("Onion|"))}};
    ASSERT_EQ(amounts.value("Egg"), "4");

    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath(QLatin1String(kWeekRecipes)),
                            m_files.file("week-recipes.mmf")));
    ASSERT_TRUE(startProgram());
    importFolder("Meal-Master", m_files.path());

    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Our week"));
    planRecipe(QStringLiteral("Breakfast"), QStringLiteral("Week Pancakes"));
    planRecipe(QStringLiteral("Lunch"), QStringLiteral("Week Onion Pie"));
    planRecipe(QStringLiteral("Dinner"), QStringLiteral("Week Chicken Stew"));
    picture(QStringLiteral("week_plan"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedPlans("Our week") == 1; }));

    const int today = QDate::currentDate().day();
    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitFor([today] { return planEntry(today, "Our week").isValid(); }))
        << OnScreen::describe().toStdString();
    click(planEntry(today, "Our week"), Qt::RightButton);
    whenWindowShows("Create Shopping List", [](QWidget* dialog) {
        EXPECT_TRUE(fill("Name:", "Week shopping"));
        EXPECT_TRUE(click("OK", dialog));
    });
    ASSERT_TRUE(click("Create Shopping List...", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }));

    ASSERT_TRUE(ShoppingSteps::openShoppingLists());
    ASSERT_TRUE(listShows("Week shopping")) << OnScreen::describe().toStdString();
    doubleClick(OnScreen::find("Week shopping", OnScreen::first<QTableView>()));
    ASSERT_TRUE(waitFor([] { return shoppingLines() != nullptr; }))
        << OnScreen::describe().toStdString();
    // The lines are read one by one: wait on all of them, not on the first one shown.
    const QStringList bought{"Butter", "Carrot", "Chicken breast", "Egg",
                             "Flour",  "Milk",   "Onion",          "Potato"};
    ASSERT_TRUE(waitFor([&bought] {
        return shownColumn(shoppingLines(), QStringLiteral("Ingredient")) == bought;
    })) << OnScreen::describe().toStdString();
    picture(QStringLiteral("week_shopping_list"));
    vbalGrid* grid = shoppingLines();
    // Each ingredient once, in the catalogue's aisle, its amount the recipes' added up.
    QStringList shown;
    for (int row = 1; row <= grid->Rows(); ++row) {
        const QString name = shownUnder(grid, row, QStringLiteral("Ingredient"));
        shown << name;
        EXPECT_EQ(shownUnder(grid, row, QStringLiteral("Aisle")), catalogueRow(name).value(5))
            << name.toStdString();
        if (amounts.contains(name)) {
            EXPECT_EQ(shownUnder(grid, row, QStringLiteral("Amount")), amounts[name])
                << name.toStdString();
        }
    }
    EXPECT_EQ(shown, bought);

    // Sorted by aisle the lines of an aisle stand together, the aisles in order.
    ASSERT_TRUE(click("Showing All Ingredients, Details (Ingredient, ascending)"));
    ASSERT_TRUE(choose({"Sort", "By Aisle"}));
    ASSERT_TRUE(waitForText("Showing All Ingredients, Details (Aisle, ascending)"))
        << OnScreen::describe().toStdString();
    // The view line may name the order before the rows are in it: wait on the rows.
    const auto inAisleOrder = [] {
        const QStringList aisles = shownColumn(shoppingLines(), QStringLiteral("Aisle"));
        QStringList sorted = aisles;
        sorted.sort(Qt::CaseInsensitive);
        return aisles.size() == 8 && aisles == sorted;
    };
    EXPECT_TRUE(waitFor(inAisleOrder))
        << shownColumn(shoppingLines(), QStringLiteral("Aisle")).join(" | ").toStdString();
    const QStringList aisles = shownColumn(shoppingLines(), QStringLiteral("Aisle"));
    EXPECT_EQ(aisles.count("Produce"), 3) << "carrots, onions, potatoes";
    picture(QStringLiteral("week_shopping_by_aisle"));
    EXPECT_EQ(shownMessages(), "");
}
