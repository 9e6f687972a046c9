#include "JourneyWindow.h"
#include "OnScreen.h"
#include "UserInput.h"

#include <DayItem.h>
#include <DayItems.h>
#include <MonthView.h>
#include <vbalExplorerBarCtl.h>
#include <vbalGrid.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBrowser>

using namespace UserInput;

// A cook's ways through the side panes of the help pane, each opened from the pane's title
// menu or from the window that shows it.
class HelpPaneJourneys : public JourneyWindow
{
protected:
    // The help pane's title link, then an entry of the menu it opens.
    void chooseFromHelpTitle(const QString& entry)
    {
        ASSERT_TRUE(click("Pantrio Help", helpPane()) || click(helpTitle(), helpPane()))
            << OnScreen::describe(helpPane()).toStdString();
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        ASSERT_TRUE(click(entry, QApplication::activePopupWidget()))
            << OnScreen::describe(QApplication::activePopupWidget()).toStdString();
    }
    // What the help pane's title link reads now.
    QString helpTitle() const
    {
        QWidget* link = helpPane()->findChild<QWidget*>(QStringLiteral("lnkTitle"));
        return link ? link->property("Text").toString() : QString();
    }
    QWidget* favouritesGrid() const
    {
        return helpPane()->findChild<vbalGrid*>(QStringLiteral("grdFavorites"));
    }
    // The names the favourites pane shows, top down.
    QStringList favouritesShown() const
    {
        QStringList names;
        auto* grid = static_cast<vbalGrid*>(favouritesGrid());
        for (int row = 1; grid && row <= grid->Rows(); ++row)
            if (grid->RowVisible(row))
                names << grid->CellText(row, QStringLiteral("Item")).toString();
        return names;
    }
};

// Two plans kept as favourites and one not: the favourites pane lists the two by name, a word
// typed narrows them, and a double click opens the plan in its editor.
TEST_F(HelpPaneJourneys, FavouriteMealPlansOpenFromTheHelpPane)
{
    ASSERT_TRUE(startProgram());
    const QDate today = QDate::currentDate();
    writePlan(QStringLiteral("Sunday lunch"), today.addDays(1), true);
    writePlan(QStringLiteral("Friday supper"), today.addDays(2), true);
    writePlan(QStringLiteral("Weekday dinner"), today.addDays(3), false);

    chooseFromHelpTitle(QStringLiteral("Favorite Meal Plans"));
    ASSERT_TRUE(waitFor([this] { return favouritesShown().size() == 2; }))
        << OnScreen::describe(helpPane()).toStdString();
    EXPECT_EQ(favouritesShown(),
              (QStringList{QStringLiteral("Friday supper"), QStringLiteral("Sunday lunch")}));
    EXPECT_EQ(helpTitle(), QStringLiteral("Favorite Meal Plans"));
    picture(QStringLiteral("help_favourites_meal_plans"), helpPane());

    auto* filter = helpPane()->findChild<QLineEdit*>(QStringLiteral("txtFilter"));
    ASSERT_NE(filter, nullptr);
    OnScreen::Spot inFilter;
    inFilter.widget = filter;
    inFilter.point = QPoint(10, 10);
    click(inFilter);
    type(QStringLiteral("SUN"));
    ASSERT_TRUE(click("Search", helpPane()));
    EXPECT_EQ(favouritesShown(), QStringList{QStringLiteral("Sunday lunch")});
    ASSERT_TRUE(click("Clear", helpPane()));
    EXPECT_EQ(favouritesShown().size(), 2);

    doubleClick(OnScreen::find("Sunday lunch", favouritesGrid()));
    ASSERT_TRUE(waitFor([] { return fieldText("Name:") == QLatin1String("Sunday lunch"); }))
        << OnScreen::describe().toStdString();
}

// A recipe ticked as a favourite is offered by the meal plan editor's Add › Favorite Recipe...;
// one that is not, is not. The recipe chosen there becomes a line of the plan's main course.
TEST_F(HelpPaneJourneys, AFavouriteRecipePickedGoesIntoTheMealPlan)
{
    ASSERT_TRUE(startProgram());
    startRecipe(QStringLiteral("Crumble"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Favorite"));
    ASSERT_TRUE(click("Ingredients", OnScreen::first<vbalExplorerBarCtl>()));
    addIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("grams"), false);
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes(QStringLiteral("Crumble")) == 1; }));
    writeRecipe(QStringLiteral("Toast"));

    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines()));
    ASSERT_TRUE(click("(empty)", planLines()));
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));
    ASSERT_TRUE(click("(empty)", planLines()));
    auto offered = std::make_shared<QStringList>();
    whenWindowShows(QString(), [offered](QWidget* picker) {
        auto* grid = qobject_cast<vbalGrid*>(OnScreen::first<vbalGrid>(picker));
        ASSERT_NE(grid, nullptr);
        for (int row = 1; row <= grid->Rows(); ++row)
            *offered << grid->CellText(row, QStringLiteral("Recipe")).toString();
        picture(QStringLiteral("help_select_favorite"), picker);
        click(OnScreen::find("Crumble", grid));
        EXPECT_TRUE(click("Select...", picker));
    });
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Favorite Recipe..."));
    ASSERT_TRUE(waitForText("Crumble", planLines())) << OnScreen::describe().toStdString();
    EXPECT_EQ(*offered, QStringList{QStringLiteral("Crumble")});
}

// The pancakes written and their nutrients calculated: Nutrition Information of the help
// pane's title menu shows the label of a serving, its fat and protein as the cook works them
// out from USDA's figures.
TEST_F(HelpPaneJourneys, TheNutritionLabelShowsAServingOfTheRecipeShown)
{
    const CatalogueFacts::Serving expected = CatalogueFacts::pancakeServing();
    ASSERT_GT(expected.fat, 1);
    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(writePancakeLines());
    calculateRecipeNutrients();
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitForText("Calculate Nutrients")) << OnScreen::describe().toStdString();

    chooseFromHelpTitle(QStringLiteral("Nutrition Information"));
    auto* label = helpPane()->findChild<QTextBrowser*>(QStringLiteral("webInfo"));
    ASSERT_NE(label, nullptr);
    const auto grams = [label](const char* nutrient) {
        const QRegularExpression shown(QLatin1String(nutrient) +
                                       QStringLiteral("\\s+([0-9.]+)\\s*g"));
        const QRegularExpressionMatch match = shown.match(label->toPlainText());
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    ASSERT_TRUE(waitFor([&] { return grams("Total Fat") > 0; }))
        << label->toPlainText().toStdString();
    EXPECT_NEAR(grams("Total Fat"), expected.fat, expected.fat * 0.02 + 0.5);
    EXPECT_NEAR(grams("Protein"), expected.protein, expected.protein * 0.02 + 0.5);
    EXPECT_EQ(helpTitle(), QStringLiteral("Nutrition Information"));
    picture(QStringLiteral("help_nutrition_label"), helpPane());
}

// A recipe just begun has no values yet: its label shows one serving of nothing, and
// working the empty set out while the label is filled does not fill it again and again.
TEST_F(HelpPaneJourneys, TheNutritionLabelOfANewRecipeShowsNothingYet)
{
    ASSERT_TRUE(startProgram());
    ASSERT_TRUE(choose({"File", "New", "Recipe", "Standard Recipe"}));
    ASSERT_TRUE(waitForText("New Recipe"));
    chooseFromHelpTitle(QStringLiteral("Nutrition Information"));
    auto* label = helpPane()->findChild<QTextBrowser*>(QStringLiteral("webInfo"));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(waitFor([label] { return label->toPlainText().contains("Serving Size 1"); }))
        << label->toPlainText().toStdString();
    EXPECT_TRUE(label->toPlainText().contains(QStringLiteral("Total Fat -")))
        << label->toPlainText().toStdString();
    EXPECT_EQ(helpTitle(), QStringLiteral("Nutrition Information"));
    picture(QStringLiteral("help_nutrition_label_new_recipe"), helpPane());
}

// The pancakes' flour line chosen, the recipe editor's title menu › Conversion... lists its
// 1 1/2 cups in the cook's US units in the help pane; a click on tablespoons makes the line
// 24 tablespoons of flour.
TEST_F(HelpPaneJourneys, ARecipeLineIsConvertedFromTheHelpPanesList)
{
    ASSERT_TRUE(startProgram());
    ASSERT_NO_FATAL_FAILURE(writePancakeLines());
    auto* lines = qobject_cast<vbalGrid*>(OnScreen::first<vbalGrid>(contentArea()));
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(waitForText("Flour", lines));
    click(OnScreen::find("Flour", lines));

    QWidget* title = nullptr;
    for (QWidget* link : contentArea()->findChildren<QWidget*>(QStringLiteral("lnkTitle")))
        if (link->isVisible())
            title = link;
    ASSERT_NE(title, nullptr);
    OnScreen::Spot onTitle;
    onTitle.widget = title;
    onTitle.point = QPoint(title->width() - 8, title->height() / 2);
    click(onTitle);
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    ASSERT_TRUE(click("Conversion...", QApplication::activePopupWidget()));

    auto* list = helpPane()->findChild<vbalGrid*>(QStringLiteral("grdList"));
    ASSERT_NE(list, nullptr);
    // 1 1/2 cups are 24 tablespoons and 12 fluid ounces (a cup holds 16 tablespoons, 8 ounces).
    ASSERT_TRUE(waitForText("tablespoons (US)", list))
        << OnScreen::describe(helpPane()).toStdString();
    EXPECT_TRUE(OnScreen::find("fluid ounces (US)", list).isValid());
    EXPECT_EQ(helpTitle(), QStringLiteral("Unit Conversions"));
    int tablespoons = 0;
    for (int row = 1; row <= list->Rows(); ++row)
        if (list->CellText(row, QStringLiteral("Item")).toString() ==
            QLatin1String("tablespoons (US)"))
            tablespoons = row;
    ASSERT_GT(tablespoons, 0);
    EXPECT_EQ(list->CellText(tablespoons, QStringLiteral("Quantity")).toString().trimmed(),
              QStringLiteral("24"));
    picture(QStringLiteral("help_unit_conversions"), helpPane());

    click(OnScreen::find("tablespoons (US)", list));
    EXPECT_TRUE(waitForText("24 tablespoons", lines)) << OnScreen::describe(lines).toStdString();
}

// A meal plan kept for the 12th of next month: the to-do list of the help pane's title menu
// shows it once its right arrow is clicked, on that day.
TEST_F(HelpPaneJourneys, TheToDoListShowsTheEntriesOfTheMonthReached)
{
    ASSERT_TRUE(startProgram());
    const QDate next = QDate::currentDate().addMonths(1);
    const QDate planned(next.year(), next.month(), 12);
    writePlan(QStringLiteral("Harvest supper"), planned, false);

    chooseFromHelpTitle(QStringLiteral("To-Do List"));
    auto* month = helpPane()->findChild<MonthView*>(QStringLiteral("mvwMonth"));
    ASSERT_NE(month, nullptr);
    ASSERT_TRUE(waitFor([month] { return month->isVisible(); }));
    EXPECT_EQ(helpTitle(), QStringLiteral("To-Do List"));
    OnScreen::Spot rightArrow;
    rightArrow.widget = month;
    rightArrow.point = month->arrowRect(2).center();
    click(rightArrow);
    const auto shown = [month, planned] {
        DayItems* items = month->DateItems(QDateTime(planned, QTime()));
        return items && items->Count() == 1 &&
               items->Item(1)->Caption() == QLatin1String("Harvest supper");
    };
    ASSERT_TRUE(waitFor(shown)) << month->Value().toString().toStdString();
    EXPECT_EQ(month->Value().date().month(), planned.month());
    picture(QStringLiteral("help_todo_list"), helpPane());
}

// The favourite recipes of the help pane go into the meal plan shown beside it: the row's
// popup menu › Add puts the recipe under the plan's main course.
TEST_F(HelpPaneJourneys, AFavouriteRecipeIsAddedFromTheHelpPaneToTheMealPlanShown)
{
    ASSERT_TRUE(startProgram());
    startRecipe(QStringLiteral("Crumble"), QStringLiteral("Breakfast"));
    ASSERT_TRUE(click("Favorite"));
    ASSERT_TRUE(click("Ingredients", OnScreen::first<vbalExplorerBarCtl>()));
    addIngredient(QStringLiteral("egg"), QStringLiteral("100"), QStringLiteral("grams"), false);
    ASSERT_TRUE(click("Done"));
    ASSERT_TRUE(waitFor([] { return storedRecipes(QStringLiteral("Crumble")) == 1; }));

    ASSERT_TRUE(choose({"File", "New", "Meal Plan"}));
    ASSERT_TRUE(waitForText("(empty)", planLines()));
    ASSERT_TRUE(click("(empty)", planLines()));
    ASSERT_TRUE(click("Add..."));
    ASSERT_TRUE(click("Course"));
    ASSERT_TRUE(click("Main Course"));
    ASSERT_TRUE(click("(empty)", planLines()));

    chooseFromHelpTitle(QStringLiteral("Favorite Recipes"));
    ASSERT_TRUE(waitFor([this] { return favouritesShown() == QStringList{"Crumble"}; }))
        << OnScreen::describe(helpPane()).toStdString();
    const OnScreen::Spot row = OnScreen::find("Crumble", favouritesGrid());
    click(row);
    click(row, Qt::RightButton);
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    picture(QStringLiteral("help_favourites_popup"));
    ASSERT_TRUE(click("Add", QApplication::activePopupWidget()))
        << OnScreen::describe(QApplication::activePopupWidget()).toStdString();
    ASSERT_TRUE(waitForText("Crumble", planLines())) << OnScreen::describe().toStdString();
}

// Two recipes, neither a favourite: the recipe list's Favorites › Add to Favorites makes one
// a favourite while the Favorite Recipes pane is open; the pane lists it at once and its search
// for a word of its name finds it.
TEST_F(HelpPaneJourneys, TheFavouritesPaneFollowsARecipeMadeAFavourite)
{
    ASSERT_TRUE(startProgram());
    writeRecipe(QStringLiteral("Apricot Jam"));
    writeRecipe(QStringLiteral("Plain Toast"));
    openRecipeList();
    showMyRecipes(QStringLiteral("Latest Recipes"));
    ASSERT_TRUE(listShows(QStringLiteral("Apricot Jam")));
    chooseFromHelpTitle(QStringLiteral("Favorite Recipes"));
    ASSERT_TRUE(waitFor([this] { return favouritesGrid() && favouritesGrid()->isVisible(); }));
    EXPECT_EQ(favouritesShown(), QStringList());

    click(listRow(QStringLiteral("Apricot Jam")));
    ASSERT_TRUE(choose({"Favorites", "Add to Favorites"}));
    ASSERT_TRUE(waitFor([this] { return favouritesShown() == QStringList{"Apricot Jam"}; }))
        << favouritesShown().join(", ").toStdString();
    auto* filter = helpPane()->findChild<QLineEdit*>(QStringLiteral("txtFilter"));
    ASSERT_TRUE(filter);
    click(OnScreen::Spot{filter, QPoint(8, filter->height() / 2), QString(), true});
    type(QStringLiteral("Jam"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitFor([this] { return favouritesShown() == QStringList{"Apricot Jam"}; }));
    picture(QStringLiteral("help_favourites_follow"), helpPane());
}

// A meal plan kept for today shows in the to-do list as soon as the list opens on this month.
TEST_F(HelpPaneJourneys, TheToDoListOpensWithTheEntriesOfItsMonth)
{
    ASSERT_TRUE(startProgram());
    const QDate today = QDate::currentDate();
    writePlan(QStringLiteral("Birthday supper"), today, false);
    chooseFromHelpTitle(QStringLiteral("To-Do List"));
    auto* month = helpPane()->findChild<MonthView*>(QStringLiteral("mvwMonth"));
    ASSERT_NE(month, nullptr);
    const auto captions = [month](const QDate& day) {
        QStringList shown;
        DayItems* items = month->DateItems(QDateTime(day, QTime()));
        for (int n = 1; items && n <= items->Count(); ++n)
            shown << items->Item(n)->Caption();
        return shown;
    };
    ASSERT_TRUE(waitFor([&] { return captions(today) == QStringList{"Birthday supper"}; }))
        << captions(today).join(", ").toStdString();
    EXPECT_EQ(month->Value().date().month(), today.month());
    picture(QStringLiteral("help_todo_list_this_month"), helpPane());
}
