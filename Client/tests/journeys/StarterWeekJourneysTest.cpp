#include "CatalogueFacts.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "ShoppingSteps.h"
#include "UserInput.h"

#include "TestSupport.h"

#include <DesktopRecorder.h>

#include <Toolbar.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTableView>
#include <cmath>
#include <memory>

using namespace UserInput;
using CatalogueFacts::catalogueRow;

namespace {

const char* const kWeekRecipes = "Client/tests/journeys/data/week-recipes.mmf";

// A recipe of the file as a cook reads it: its title, yield and lines (the whole number or
// fraction in the line's first columns, its unit, its name before a comma).
struct FileLine
{
    double quantity = 0;
    QString unit;
    QString name;
};

struct FileRecipe
{
    QString title;
    double yield = 0;
    QList<FileLine> lines;
};

QList<FileRecipe> weekRecipes()
{
    QList<FileRecipe> recipes;
    QFile file(TestSupport::sourcePath(QLatin1String(kWeekRecipes)));
    if (!file.open(QIODevice::ReadOnly))
        return recipes;
    static const QRegularExpression line(
        QStringLiteral("^ {0,6}(\\d+)?(?: ?(\\d+)/(\\d+))? ([a-z ]{2}) ([A-Z][^,]*)"));
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).chopped(1);
        if (text.trimmed().startsWith(QLatin1String("Title:"))) {
            recipes.append({text.section(QLatin1Char(':'), 1).trimmed(), 0, {}});
            continue;
        }
        if (text.trimmed().startsWith(QLatin1String("Yield:"))) {
            recipes.last().yield =
                text.section(QLatin1Char(':'), 1).trimmed().section(' ', 0, 0).toDouble();
            continue;
        }
        const QRegularExpressionMatch found = line.match(text);
        if (!found.hasMatch() || text.size() < 12 || recipes.isEmpty())
            continue;
        FileLine read;
        read.quantity = found.captured(1).toDouble();
        if (!found.captured(3).isEmpty())
            read.quantity += found.captured(2).toDouble() / found.captured(3).toDouble();
        read.unit = found.captured(4).trimmed();
        read.name = found.captured(5).trimmed();
        recipes.last().lines.append(read);
    }
    return recipes;
}

// The quantities of the file's lines added up by catalogue ingredient and unit ("Egg|",
// "Butter|tb").
QMap<QString, double> weekQuantities()
{
    QMap<QString, double> sums;
    for (const FileRecipe& recipe : weekRecipes())
        for (const FileLine& line : recipe.lines)
            sums[catalogueRow(line.name).value(0) + QLatin1Char('|') + line.unit] += line.quantity;
    return sums;
}

// The energy of one serving of a recipe of the file by USDA's figures: each line's grams by
// its food's household measure (a cup, a tablespoon) or the catalogue's "each", times the
// food's kcal per 100 g, over the recipe's yield (-1 when a line has no weight).
double kilocaloriesPerServing(const FileRecipe& recipe)
{
    static const QMap<QString, QString> measures{{"c", "cup"}, {"tb", "tbsp"}};
    double kcal = 0;
    for (const FileLine& line : recipe.lines) {
        const QStringList row = catalogueRow(line.name);
        const double grams =
            line.unit.isEmpty() ? CatalogueFacts::eachGrams(row)
                                : CatalogueFacts::householdGrams(row.value(3), measures[line.unit]);
        if (grams <= 0)
            return -1;
        kcal += CatalogueFacts::usdaFood(row.value(3)).value(3).toDouble() * grams / 100 *
                line.quantity;
    }
    return kcal / recipe.yield;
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
    // The list's Export Meal Plans... writes this week as calendar entries into a file the
    // cook names; each meal's entry names its recipe.
    void exportTheWeek()
    {
        auto told = std::make_shared<std::shared_ptr<QString>>();
        const QString calendarFile = m_files.file(QStringLiteral("our-week.ics"));
        whenWindowShows(QStringLiteral("Export Meal Plans..."),
                        [told, calendarFile](QWidget* dialog) {
                            EXPECT_TRUE(click("Calendar entries", dialog));
                            saveAs(QStringLiteral("Save Calendar File"), calendarFile, [told] {
                                picture(QStringLiteral("week_calendar_save"));
                                *told = answer("OK");
                            });
                            EXPECT_TRUE(click("OK", dialog));
                        });
        ASSERT_TRUE(click("Export Meal Plans...")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(waitFor([&] { return *told && !(*told)->isEmpty(); }))
            << OnScreen::describe().toStdString();
        EXPECT_TRUE((*told)->contains(QStringLiteral("our-week.ics"))) << (*told)->toStdString();
        QFile file(calendarFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Folded lines read whole, as a calendar program reads them.
        const QString calendar =
            QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n "), QString());
        const QStringList meals{"Breakfast", "Lunch", "Dinner"};
        const QStringList recipes{"Week pancakes", "Week onion pie", "Week chicken stew"};
        for (int i = 0; i < meals.size(); ++i) {
            EXPECT_TRUE(calendar.contains(QStringLiteral("SUMMARY:Our week - ") + meals[i]))
                << calendar.toStdString();
            EXPECT_TRUE(calendar.contains(QStringLiteral("Main Course - ") + recipes[i] +
                                          QStringLiteral(" (")))
                << recipes[i].toStdString();
        }
        EXPECT_EQ(m_desktop.opened.size(), 1);
    }

    TestSupport::TempFolder m_files;
    TestSupport::DesktopRecorder m_desktop;
};

// Three recipes imported from a Meal-Master file are planned for the week's breakfast, lunch
// and dinner; the shopping list made from the plan has each ingredient once, its quantities
// added up, in the aisle the catalogue gives it, and sorts by aisle.
TEST_F(StarterWeekJourneys, AWeeksPlanMakesAShoppingListGroupedByAisle)
{
    const QMap<QString, double> sums = weekQuantities();
    ASSERT_EQ(sums.value("Butter|tb"), 6.0) << "2 + 1 + 3 tablespoons";
    ASSERT_EQ(sums.value("Milk|c"), 3.0) << "1 1/2 + 1 + 1/2 cups";
    // A US kitchen (the tests' locale is US English) buys them in the recipes' own spoons and
    // cups, counted ones by the piece: each.
    ASSERT_EQ(sums.value("Flour|c"), std::floor(sums.value("Flour|c"))) << "shown without fraction";
    const QMap<QString, QString> amounts{
        {"Butter", QString::number(sums.value("Butter|tb")) + " tablespoons"},
        {"Milk", QString::number(sums.value("Milk|c")) + " cups"},
        {"Flour", QString::number(sums.value("Flour|c")) + " cups"},
        {"Egg", QString::number(sums.value("Egg|")) + " each"},
        {"Onion", QString::number(sums.value("Onion|")) + " each"}};
    ASSERT_EQ(amounts.value("Egg"), "4 each");

    ASSERT_TRUE(QFile::copy(TestSupport::sourcePath(QLatin1String(kWeekRecipes)),
                            m_files.file("week-recipes.mmf")));
    ASSERT_TRUE(startProgram());
    importFolder("Meal-Master", m_files.path());

    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines())) << OnScreen::describe().toStdString();
    ASSERT_TRUE(fill("Name:", "Our week"));
    planRecipe(QStringLiteral("Breakfast"), QStringLiteral("Week"),
               QStringLiteral("Week pancakes"));
    planRecipe(QStringLiteral("Lunch"), QStringLiteral("Week"), QStringLiteral("Week onion pie"));
    planRecipe(QStringLiteral("Dinner"), QStringLiteral("Week"),
               QStringLiteral("Week chicken stew"));
    picture(QStringLiteral("week_plan"));

    // A plan for one of a serving of each recipe holds a serving of each.
    double planKcal = 0;
    for (const FileRecipe& recipe : weekRecipes())
        planKcal += kilocaloriesPerServing(recipe);
    ASSERT_GT(planKcal, 500) << "every line of the file has a weight";
    // The calculation asks to save the plan first, then shows its nutrient list.
    const std::shared_ptr<QString> saveAsked = answer("Yes");
    ASSERT_TRUE(click("Calculate Nutrients"));
    ASSERT_TRUE(waitFor([&saveAsked] { return !saveAsked->isEmpty(); }));
    ASSERT_TRUE(waitFor([] { return shownNutrient("Energy") > 0; }))
        << OnScreen::describe().toStdString();
    EXPECT_NEAR(shownNutrient("Energy"), planKcal, planKcal * 0.02);
    picture(QStringLiteral("week_plan_nutrition"));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedPlans("Our week") == 1; }));

    const int today = QDate::currentDate().day();
    ASSERT_TRUE(click("Planning", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Meal Plans", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitFor([today] { return planEntry(today, "Our week").isValid(); }))
        << OnScreen::describe().toStdString();
    exportTheWeek();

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
