#pragma once

#include "StartedWindow.h"

#include "CatalogueFacts.h"

#include "MessageSink.h"
#include "OnScreen.h"

#include <QDate>
#include <QSize>
#include <QTimer>
#include <functional>
#include <memory>

namespace Platform {
class WidgetWindowServices;
}

// The real main window started as the program starts it: a private copy of the whole built
// program folder (task map, menus, layouts, pages, templates, pictures) with fresh copies of
// the shipped databases, the real panel libraries, empty settings. Journeys drive it only by
// input on what is on screen.
class JourneyWindow : public StartedWindow
{
protected:
    JourneyWindow();
    ~JourneyWindow() override;

    void SetUp() override;
    void TearDown() override;

    // Starts the program, its window in front as the program places it (maximised on a first
    // start), or at the size given.
    frmMainMenu* startProgram(QSize size = QSize());
    // Quits as the user does (File › Exit), so that the next start finds what the session left.
    void quitProgram();

    // Parts of the window by the names the program gives them ("barMain", "tlbMain").
    QWidget* part(const char* name) const;
    QWidget* contentArea() const { return part("pbxMain"); }
    QWidget* helpPane() const { return part("pbxHelp"); }
    // The toolbar's Recipes tab, then its Recipes item under the tabs.
    static void openRecipeList();
    // Recipes › Ingredients, the list narrowed by Quick Find to the name, the ingredient opened
    // in its editor.
    static void openIngredient(const QString& name);
    // The recipe list's measure menu in the task pane: a system chosen.
    static void chooseMeasureSystem(const QString& system);
    // The recipe list's title menu › My Recipes › a fixed list.
    static void showMyRecipes(const QString& list);
    // File › New › Recipe › Standard Recipe, named and filed under a category.
    static void startRecipe(const QString& name, const QString& category);
    // A recipe of that name started so, with one line of a catalogue ingredient, and kept
    // with Done.
    static void writeRecipe(const QString& name, const QString& ingredient = QStringLiteral("egg"),
                            const QString& quantity = QStringLiteral("100"),
                            const QString& unit = QStringLiteral("grams"));
    // Pancakes for 4 started in US measures, with the lines a cook writes: 1 1/2 cups flour,
    // 2 eggs, 1 1/4 cups milk, 2 tablespoons butter (the recipe CatalogueFacts::pancakeServing
    // works out by hand). No New Ingredient dialog is answered: one would fail the journey.
    static void writePancakeLines();
    // Add... › Ingredient... in the recipe editor, the line typed into its dialog; a name the
    // catalogue lacks is added to it on the way. The name is typed as it stands: a longer name
    // the box completes it to is dropped (its selected tail), and Tab closes the list of names.
    static void addIngredient(const QString& name, const QString& quantity, const QString& unit,
                              bool newIngredient = true);
    // The navigation bar's Home, the home page's link, then the list it opens under its title.
    void openFromHome(const char* link, const char* title);
    // Add › Other Recipe... in the meal plan editor: the recipes found by a word, one of them
    // chosen.
    static void addRecipeFound(const QString& word, const QString& choice);
    // In the meal plan editor: a meal's first line given the course "Main Course", then a
    // recipe found by a word added under it.
    static void planRecipe(const QString& meal, const QString& word, const QString& recipe);

    // File › New › Meal Plan: a plan named, on a day picked from its date box, with a main course
    // and a header "Dinner" as dinner's lines, any further step on its General Details, ticked as a
    // favourite on its Extra Details when asked, and kept with Done.
    static void writePlan(const QString& name, const QDate& day, bool favourite,
                          const std::function<void()>& further = {});
    // In the meal plan editor: dinner's first line given the course "Main Course", and a header
    // line of that text added under it.
    static void addDinnerHeader(const QString& header);
    // The meal plan editor's grid of lines, the one grid of the window whose header says
    // "Item".
    static QWidget* planLines();
    // The grid's first row below the heading of the meal type that is no heading itself.
    static int firstLineOf(const QString& mealType);
    // Where a person clicks the first line under a meal type (its empty line in a new plan).
    static OnScreen::Spot firstLineSpot(const QString& mealType);
    // Where the month of the meal plan list draws the plan's entry on a day of its month.
    static OnScreen::Spot planEntry(int day, const QString& caption);
    // File › Import of every file of a format in a folder, through the wizard to its end; gives
    // what the last page said.
    static QString importFolder(const QString& format, const QString& folder);

    // How many stored meal plans bear the name.
    static int storedPlans(const QString& name);
    // How many stored recipes bear the name.
    static int storedRecipes(const QString& name);

    // The row of the first list on screen that shows the text (invalid when none does).
    static OnScreen::Spot listRow(const QString& name);
    // A side pane's (or the help pane's) row menu as a person opens it: the pointer on the row's
    // text, carried along the row to the arrow of the selector that shows over it, which it
    // presses. False when the selector does not show or the menu does not open.
    static bool openRowMenu(const QString& row, QWidget* pane);
    // True once the first list on screen shows the text.
    static bool listShows(const QString& name);
    // What the text box a label names shows; empty when there is none.
    static QString fieldText(const QString& label);
    // The Value column of a nutrient's row in the nutrient list, as shown (-1 when the row is
    // not there): the row's texts left to right are name, unit, value.
    static double shownNutrient(const QString& nutrient);
    // The total line under the nutrient list: "Calories: 300" (-1 when it is not there).
    static double shownCalories();
    // The recipe editor's Calculate Nutrients: its new points taken with OK, then the recipe
    // saved when the nutrient list asks. Gives the points box's title and texts, one a line.
    static QString calculateRecipeNutrients();
    // The nutrient list shows a serving within 2 % of what USDA's figures give.
    static void showsTheServing(const CatalogueFacts::Serving& expected, const char* when);

private:
    // A window no step of the journey answers (a message box, a dialog) would hold it for ever:
    // after a while it is closed and fails the test.
    void watchModalWindows();

    std::unique_ptr<Platform::WidgetWindowServices> m_windowServices;
    Platform::MessageSink::Handler m_recorder;
    QTimer m_watchdog;
};
