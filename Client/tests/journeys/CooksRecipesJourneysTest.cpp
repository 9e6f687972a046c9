#include "CatalogueFacts.h"
#include "JourneyWindow.h"
#include "OnScreen.h"
#include "SeparateRun.h"
#include "UserInput.h"

#include "TestSupport.h"

#include <Toolbar.h>
#include <frmMainMenu.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <cmath>

using namespace UserInput;

namespace {

// The recipes a new cook imports first, in the order the file holds them.
const char* const kImported[] = {"Week pancakes", "Week chicken stew", "Week onion pie"};

// The screen row of a recipe in the list (-1 when it is not shown).
int shownRowTop(const QString& name)
{
    const OnScreen::Spot spot = OnScreen::find(name, OnScreen::first<QTableView>());
    return spot.isValid() ? spot.point.y() : -1;
}

// What the grid of the recipe's lines shows under a header on the row whose Item is `item`.
QString lineShows(const QString& item, const QString& header)
{
    auto* grid = OnScreen::first<vbalGrid>();
    if (!grid)
        return {};
    int itemColumn = 0;
    int wanted = 0;
    for (int column = 1; column <= grid->ColumnCount(); ++column) {
        if (grid->ColumnHeader(column) == QLatin1String("Item"))
            itemColumn = column;
        if (grid->ColumnHeader(column) == header)
            wanted = column;
    }
    for (int row = 1; itemColumn && wanted && row <= grid->Rows(); ++row)
        if (grid->CellText(row, itemColumn).toString() == item)
            return grid->CellText(row, wanted).toString();
    return {};
}

} // namespace

// A new cook's recipes: the list they open on, how they find one by typing, and the lists
// the title menu offers.
class CooksRecipesJourneys : public JourneyWindow
{
protected:
    void importFiles(std::initializer_list<const char*> files)
    {
        for (const char* file : files)
            ASSERT_TRUE(QFile::copy(
                TestSupport::sourcePath(QStringLiteral("Client/tests/journeys/data/") + file),
                m_files.file(QLatin1String(file))));
        m_importSaid = importFolder(QStringLiteral("Meal-Master"), m_files.path());
    }

    static vbalExplorerBarCtl* tasks() { return OnScreen::first<vbalExplorerBarCtl>(); }

    TestSupport::TempFolder m_files;
    QString m_importSaid; // what the import's last page said
};

// The list opens on every recipe the cook has; Ctrl+Q and typing narrow it at once; the
// latest come newest first; an empty list says where the other lists are, and they are there.
TEST_F(CooksRecipesJourneys, EveryRecipeIsInTheFirstListAndQuickFindTakesTyping)
{
    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(importFiles({"week-recipes.mmf"}));
    openRecipeList();
    for (const char* recipe : kImported)
        EXPECT_TRUE(listShows(QLatin1String(recipe)))
            << recipe << OnScreen::describe().toStdString();
    EXPECT_TRUE(OnScreen::describe().contains(QStringLiteral("Showing Every Recipe,")))
        << "the view line names the list" << OnScreen::describe().toStdString();
    picture("cooks_recipes_every_recipe");

    // Typed straight after Ctrl+Q, the words go to "Look for".
    key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitForText("Look for:")) << OnScreen::describe().toStdString();
    type(QStringLiteral("onion"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitFor([] { return !listRow("Week pancakes").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(listRow("Week onion pie").isValid());
    picture("cooks_recipes_quick_find");
    key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([] { return listRow("Week pancakes").isValid(); }));

    // A recipe written after the import is the latest; the imported ones follow, the last
    // imported first (by name the new one would come last).
    writeRecipe(QStringLiteral("Zucchini soup"));
    openRecipeList();
    showMyRecipes("Latest Recipes");
    ASSERT_TRUE(waitFor([] { return listRow("Zucchini soup").isValid(); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return listRow("Week pancakes").isValid(); }));
    const int newest = shownRowTop("Zucchini soup");
    EXPECT_LT(newest, shownRowTop("Week onion pie"));
    EXPECT_LT(shownRowTop("Week onion pie"), shownRowTop("Week chicken stew"));
    EXPECT_LT(shownRowTop("Week chicken stew"), shownRowTop("Week pancakes"));
    picture("cooks_recipes_latest");

    // No favourites yet: the notice names the menu that holds the other lists.
    showMyRecipes("Favorite Recipes");
    ASSERT_TRUE(waitFor([] { return !listRow("Zucchini soup").isValid(); }));
    const OnScreen::Spot notice = OnScreen::find(
        QStringLiteral("There are no recipes in this list. Choose another list under My "
                       "Recipes in the menu of the title above, or find recipes with Find "
                       "Recipes."));
    EXPECT_TRUE(notice.isValid()) << OnScreen::describe().toStdString();
    picture("cooks_recipes_no_favourites");
    showMyRecipes("Every Recipe");
    EXPECT_TRUE(waitFor([] { return listRow("Zucchini soup").isValid(); }))
        << OnScreen::describe().toStdString();
    EXPECT_TRUE(listRow("Week pancakes").isValid());
    EXPECT_TRUE(OnScreen::find("Find Recipes...", tasks()).isValid());
    EXPECT_EQ(shownMessages(), "");
}

// An ingredient a cook adds is one for the kitchen: the New Ingredient dialog offers "Drinks
// and meals" first, and one made on the page from Home is listed among the meals too.
TEST_F(CooksRecipesJourneys, NewIngredientsAreForMealsNotDrinks)
{
    ASSERT_TRUE(startProgram());
    startRecipe(QStringLiteral("Quark pancakes"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Ingredients", tasks()));
    auto offered = std::make_shared<QString>();
    ASSERT_TRUE(click("Add..."));
    whenWindowShows("Add Ingredient", [offered](QWidget* line) {
        EXPECT_TRUE(fill("Ingredient:", "Quark"));
        whenWindowShows("New Ingredient", [offered](QWidget* dialog) {
            auto* type =
                qobject_cast<QComboBox*>(OnScreen::fieldBeside(OnScreen::find("Type:", dialog)));
            if (type)
                *offered = type->currentText();
            picture("cooks_recipes_new_ingredient", dialog);
            EXPECT_TRUE(click("Add", dialog));
        });
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "250"));
        EXPECT_TRUE(pick("Quantity:", "grams", 1));
        EXPECT_TRUE(click("Add", line));
    });
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitForText("Quark", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(*offered, "Drinks and meals");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes("Quark pancakes") == 1; }));

    // The page from Home has no type to choose: what it makes is for meals as well.
    openFromHome("Add an ingredient", "New Ingredient");
    ASSERT_TRUE(fill("Name:", "Fromage frais"));
    picture("cooks_recipes_home_new_ingredient");
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return !OnScreen::find("Done").isValid(); }))
        << OnScreen::describe().toStdString();

    ASSERT_TRUE(click("Recipes", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(click("Ingredients", OnScreen::first<Toolbar>()));
    ASSERT_TRUE(waitFor([] { return OnScreen::find("Meals", tasks()).isValid(); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Meals", tasks()));
    for (const char* made : {"Quark", "Fromage frais"}) {
        key(Qt::Key_Q, Qt::ControlModifier);
        ASSERT_TRUE(waitForText("Look for:")) << OnScreen::describe().toStdString();
        ASSERT_TRUE(fill("Look for:", QLatin1String(made)));
        key(Qt::Key_Return);
        EXPECT_TRUE(listShows(QLatin1String(made))) << made << " is among the meals";
        key(Qt::Key_Q, Qt::ControlModifier);
    }
    picture("cooks_recipes_meal_ingredients");
    EXPECT_EQ(shownMessages(), "");
}

// Fractions as the cook's spoons and cups measure them: an imported 3/16 cup stays 3/16. The
// import says it stored one recipe in the singular.
TEST_F(CooksRecipesJourneys, SixteenthsShowAsSixteenths)
{
    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(importFiles({"sixteenths.mmf"}));
    EXPECT_TRUE(m_importSaid.contains(QStringLiteral("1 recipe was stored, 0 were skipped")))
        << m_importSaid.toStdString();
    EXPECT_TRUE(m_importSaid.contains(QStringLiteral("In all 1 recipe was read.")))
        << m_importSaid.toStdString();
    openRecipeList();
    chooseMeasureSystem("US");
    ASSERT_TRUE(listShows("Spiced shortbread")) << OnScreen::describe().toStdString();
    doubleClick(listRow("Spiced shortbread"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Spiced shortbread"); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Ingredients", tasks()));
    ASSERT_TRUE(waitForText("Salt", OnScreen::first<vbalGrid>()))
        << OnScreen::describe().toStdString();
    picture("cooks_recipes_sixteenths");
    const struct
    {
        const char* item;
        const char* amount;
    } lines[] = {{"Flour", "1 3/16 "},
                 {"Salt", "3/16 "},
                 {"Cinnamon", "1/16 "},
                 {"Butter", "5/8 "},
                 {"Sugar", "1/3 "}};
    for (const auto& [item, amount] : lines)
        EXPECT_TRUE(lineShows(QLatin1String(item), "Amount").startsWith(QLatin1String(amount)))
            << item << ": " << lineShows(QLatin1String(item), "Amount").toStdString();
    EXPECT_EQ(shownMessages(), "");
}

namespace {

// The Calories cell of a recipe's row in the list ("" when the row shows none, "-" when there
// is no such row), read under the column's header.
QString listedCalories(const QString& recipe)
{
    auto* list = OnScreen::first<QTableView>();
    const OnScreen::Spot row = OnScreen::find(recipe, list);
    const OnScreen::Spot header = OnScreen::find(QStringLiteral("Calories"), list);
    if (!row.isValid() || !header.isValid())
        return QStringLiteral("-");
    // The figure stands centred under the header's text.
    const int under = header.global().x();
    for (const OnScreen::Spot& spot : OnScreen::spots(list))
        if (spot.point.y() == row.point.y() && std::abs(spot.global().x() - under) < 20)
            return spot.text;
    return {};
}

// The total line's figure under the nutrient list, as text ("Calories: 304" gives "304").
QString footerCalories()
{
    for (const OnScreen::Spot& spot : OnScreen::spots(OnScreen::windows().value(0)))
        if (spot.text.startsWith(QLatin1String("Calories: ")))
            return spot.text.mid(10);
    return {};
}

} // namespace

// One calorie figure: the energy USDA's data give the pancakes is what their Nutrition Facts
// show on the Energy row and in the total line, per serving, and what the recipe list shows.
// Recipes imported without their nutrients show no figure in the list, and their Nutrition
// Facts offer to calculate them.
TEST_F(CooksRecipesJourneys, OneCalorieFigureAndNoneBeforeItIsCalculated)
{
    const CatalogueFacts::Serving expected = CatalogueFacts::pancakeServing();
    ASSERT_GT(expected.kcal, 250) << "the four foods are in ABBREV.txt";
    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(importFiles({"week-recipes.mmf"}));
    ASSERT_NO_FATAL_FAILURE(writePancakeLines());
    calculateRecipeNutrients();
    ASSERT_TRUE(waitFor([] { return shownNutrient("Energy") > 0; }))
        << OnScreen::describe().toStdString();
    const double energy = shownNutrient("Energy");
    EXPECT_NEAR(energy, expected.kcal, 1.0) << "rounded to a whole kilocalorie";
    EXPECT_EQ(footerCalories(), QLocale().toString(energy, 'f', 0));
    EXPECT_TRUE(OnScreen::find(QStringLiteral("Nutrients per serving: Pancakes")).isValid())
        << OnScreen::describe().toStdString();
    picture("cooks_recipes_pancake_facts");
    // The view line and its menu name the same view.
    ASSERT_TRUE(waitForText("Showing Used Nutrients, 2000 calorie diet"))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Showing Used Nutrients, 2000 calorie diet"));
    auto* views = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(views) << OnScreen::describe().toStdString();
    QStringList ticked;
    for (const QAction* entry : views->actions())
        if (entry->isChecked())
            ticked << entry->text().remove(QLatin1Char('&'));
    EXPECT_EQ(ticked, QStringList{"Used Nutrients"});
    picture("cooks_recipes_nutrient_views", views);
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes("Pancakes") == 1; }));

    openRecipeList();
    showMyRecipes("Every Recipe");
    ASSERT_TRUE(listShows("Pancakes")) << OnScreen::describe().toStdString();
    // The view line's menu: the Nutrition view shows the calories.
    OnScreen::Spot viewLine;
    for (const OnScreen::Spot& spot : OnScreen::spots(OnScreen::windows().value(0)))
        if (spot.text.startsWith(QLatin1String("Showing Every Recipe")))
            viewLine = spot;
    ASSERT_TRUE(viewLine.isValid()) << OnScreen::describe().toStdString();
    click(viewLine);
    ASSERT_TRUE(click("Nutrition", QApplication::activePopupWidget()))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(waitFor([] { return listedCalories("Pancakes") != QLatin1String("-"); }))
        << OnScreen::describe().toStdString();
    EXPECT_EQ(listedCalories("Pancakes"), QLocale().toString(energy, 'f', 0));
    for (const char* imported : {"Week pancakes", "Week chicken stew", "Week onion pie"})
        EXPECT_EQ(listedCalories(QLatin1String(imported)), "") << imported;
    picture("cooks_recipes_list_calories");

    // An imported recipe's Nutrition Facts: nothing yet, and the way to calculate it.
    doubleClick(listRow("Week pancakes"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Week pancakes"); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Nutrition Facts", tasks()));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();
    picture("cooks_recipes_imported_facts");
    ASSERT_TRUE(click("Calculate Nutrients"));
    EXPECT_TRUE(waitFor([] { return shownNutrient("Energy") > 0; }))
        << OnScreen::describe().toStdString();
    picture("cooks_recipes_imported_calculated");
    EXPECT_EQ(footerCalories(), QLocale().toString(shownNutrient("Energy"), 'f', 0));
    EXPECT_EQ(shownMessages(), "");
}

// On a 1024x700 screen the recipe's lines show whole: "2 tablespoons" takes room the other
// columns do not need.
TEST_F(CooksRecipesJourneys, DISABLED_TheLinesShowWholeInASmallWindow)
{
    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(writePancakeLines());
    auto* grid = OnScreen::first<vbalGrid>();
    ASSERT_TRUE(waitForText("Butter", grid)) << OnScreen::describe().toStdString();
    ASSERT_LT(QGuiApplication::primaryScreen()->availableGeometry().width(), 1100);
    picture("cooks_recipes_small_window_lines");
    const QFontMetrics metrics(grid->font());
    for (int column = 1; column <= grid->ColumnCount(); ++column) {
        if (!grid->ColumnVisible(column) || grid->ColumnHeader(column).isEmpty())
            continue; // the marks and the lines' keys
        for (int row = 1; row <= grid->Rows(); ++row) {
            const QString shown = grid->CellText(row, column).toString();
            if (shown.isEmpty())
                continue;
            EXPECT_LE(metrics.horizontalAdvance(shown), grid->ColumnWidth(column) - 4)
                << shown.toStdString() << " under " << grid->ColumnHeader(column).toStdString();
        }
    }
}

TEST(CooksRecipesScreens, TheLinesShowWholeInASmallWindow)
{
    EXPECT_TRUE(SeparateRun::test(
        QStringLiteral("CooksRecipesJourneys.DISABLED_TheLinesShowWholeInASmallWindow"),
        {{QStringLiteral("PANTRIO_TEST_SCREEN"), QStringLiteral("1024x700")}}));
}

// A line's Edit dialog left with Escape changes nothing: leaving the program asks nothing.
TEST_F(CooksRecipesJourneys, EscapeFromALinesEditDialogChangesNothing)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Boiled egg"));
    openRecipeList();
    ASSERT_TRUE(listShows("Boiled egg")) << OnScreen::describe().toStdString();
    doubleClick(listRow("Boiled egg"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Boiled egg"); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Ingredients", tasks()));
    ASSERT_TRUE(waitForText("Egg", OnScreen::first<vbalGrid>()));
    ASSERT_TRUE(click("Egg", OnScreen::first<vbalGrid>()));
    auto shown = std::make_shared<bool>(false);
    whenWindowShows(QString(), [shown](QWidget* dialog) {
        *shown = true;
        picture("cooks_recipes_edit_line", dialog);
        key(Qt::Key_Escape);
    });
    ASSERT_TRUE(click("Edit..."));
    ASSERT_TRUE(waitFor([shown] { return *shown && !QApplication::activeModalWidget(); }))
        << OnScreen::describe().toStdString();
    const std::shared_ptr<QString> asked = answer("No");
    quitProgram();
    EXPECT_EQ(*asked, "") << "nothing was changed to be saved";
    // The answer waited for a question that, rightly, never came.
    EXPECT_EQ(forgetArmedWaits().size(), 1);
}

// "2" eggs with no unit are a line of two eggs, as a recipe file writes them.
TEST_F(CooksRecipesJourneys, TwoEggsWithoutAUnitAreALine)
{
    ASSERT_TRUE(startProgram());
    startRecipe(QStringLiteral("Scrambled eggs"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Ingredients", tasks()));
    ASSERT_TRUE(click("Add..."));
    auto added = std::make_shared<bool>(false);
    whenWindowShows("Add Ingredient", [added](QWidget* line) {
        EXPECT_TRUE(fill("Ingredient:", "egg"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(fill("Quantity:", "2"));
        picture("cooks_recipes_two_eggs", line);
        *added = click("Add", line);
        if (!*added) {
            EXPECT_TRUE(click("Cancel", line));
        }
    });
    ASSERT_TRUE(click("Ingredient..."));
    ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(*added) << "Add takes a count without a unit";
    EXPECT_TRUE(waitFor([] { return lineShows("Egg", "Amount").startsWith(QLatin1String("2")); }))
        << lineShows("Egg", "Amount").toStdString();
}

// Pancakes written in cups and spoons, read again in the metric system: the amounts as a cook
// writes them, 1 1/2 cups of flour 355 millilitres (1.5 x 236.59 = 354.88), 2 tablespoons of
// butter 30 (2 x 14.79 = 29.57).
TEST_F(CooksRecipesJourneys, MetricAmountsAreRoundedAsACookWritesThem)
{
    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(writePancakeLines());
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes("Pancakes") == 1; }));
    chooseMeasureSystem("Metric");
    ASSERT_TRUE(listShows("Pancakes")) << OnScreen::describe().toStdString();
    doubleClick(listRow("Pancakes"));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Pancakes"); }))
        << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Ingredients", tasks()));
    ASSERT_TRUE(waitForText("Butter", OnScreen::first<vbalGrid>()));
    picture("cooks_recipes_metric_lines");
    const double cup = 236.5882365;
    const double tablespoon = cup / 16;
    const struct
    {
        const char* item;
        double millilitres;
    } lines[] = {{"Flour", 1.5 * cup}, {"Milk", 1.25 * cup}, {"Butter", 2 * tablespoon}};
    for (const auto& [item, millilitres] : lines) {
        const QString expected = QLocale().toString(std::round(millilitres)) + " millilitres";
        EXPECT_EQ(lineShows(QLatin1String(item), "Amount"), expected) << item;
    }
}

// A saved recipe's print template shows by its file's name, no folder of this computer, and
// saving the recipe again keeps the template it prints with.
TEST_F(CooksRecipesJourneys, TheTemplateShowsByItsNameNotAPath)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Poached egg"));
    openRecipeList();
    ASSERT_TRUE(listShows("Poached egg")) << OnScreen::describe().toStdString();
    const auto openExtraDetails = [] {
        doubleClick(listRow("Poached egg"));
        ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Poached egg"); }))
            << OnScreen::describe().toStdString();
        ASSERT_TRUE(click("Extra Details", tasks()));
        ASSERT_TRUE(waitForText("Template:")) << OnScreen::describe().toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(openExtraDetails());
    const QString shown = fieldText("Template:");
    picture("cooks_recipes_template");
    EXPECT_FALSE(shown.isEmpty()) << "the default template is named";
    EXPECT_FALSE(shown.contains(QLatin1Char('/')) || shown.contains(QLatin1Char('\\')))
        << shown.toStdString();
    // A change beside it, so that Done saves the recipe again.
    ASSERT_TRUE(fill("Author:", "Sam")) << OnScreen::describe().toStdString();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Go to Recipe")) << OnScreen::describe().toStdString();
    ASSERT_NO_FATAL_FAILURE(openExtraDetails());
    EXPECT_EQ(fieldText("Template:"), shown) << "saved again, it keeps its template";
}
