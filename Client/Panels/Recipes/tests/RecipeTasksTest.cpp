/*
 * Runs the menu tasks of the recipe details panel against stored recipes and checks what comes
 * out. The usual path is to store a recipe, show it in the panel, script the dialog answer, then
 * start the task by its menu key or by a direct call. Outcomes are read from the panel's signals,
 * from the dialogs and messages recorded by the fixture, and from the recipe, its form and the
 * panel's settings. A dialog answer has to be set before the task that opens the dialog, and a
 * signal spy before the action it should record.
 */
#include "RecipeTasks.h"
#include "IngredientLinesGrid.h"
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipeLineEditor.h"
#include "RecipeLineFixture.h"

#include <Conversion.h>
#include <Ingredient.h>
#include <IngredientMeasures.h>
#include <Nutrients.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <ScrollBox.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>

using namespace TW3Lib;

namespace {

class RecipeTasksTest : public RecipeLineTest
{
protected:
    // The recipe has a single line, so the egg is item 1 and grid row 1. The caller owns the
    // recipe and keeps it alive while the panel shows it.
    std::unique_ptr<Recipe> omelette()
    {
        return storedRecipe(QStringLiteral("Omelette"), [this](Recipe& recipe) {
            recipe.Items()->Add(twRecipeIngredient, m_egg, QStringLiteral("3"), kEachUnit);
        });
    }

    RecipeTasks& tasks() const { return m_panel->lineEditor()->tasks(); }

    // The check-box message answering OK with the box ticked or not.
    void answerCheckBox(bool ticked)
    {
        // The bag is emptied first, so the answer holds nothing but Value, 1 or 0. Returning true
        // means OK; other tests return false for Cancel. The flag is captured by value because the
        // handler runs after this function has returned.
        m_dialogs.answerWith([ticked](const QString&, Parameters& bag) {
            bag.Clear();
            bag.Add(QStringLiteral("Value"), ticked ? 1 : 0);
            return true;
        });
    }
};

} // namespace

TEST_F(RecipeTasksTest, PaneViewsFollowTheSelectedLineOrTheRecipe)
{
    auto recipe = omelette();
    showRecipe(*recipe);
    vbalGrid* grid = m_panel->form().items.grid;
    // The selection signal is emitted by hand after the clearing, so that the panel learns that no
    // line is selected.
    grid->ClearSelection();
    emit grid->SelectionChange(0, 0);
    // The spy starts after the selection change, so the single Help signal expected below comes
    // from the menu task.
    QSignalSpy help(m_panel, &Panels::PanelControl::Help);
    tasks().run(QStringLiteral("popRecipeDetailsTitle_Nutrition"));
    ASSERT_EQ(help.size(), 1);
    // Without a selected line the second argument is -2 and the object is the recipe's own
    // Nutrients; with the line chosen below they become -1 and that line's Nutrients.
    EXPECT_EQ(help.last().at(1).toInt(), -2);
    EXPECT_EQ(help.last().at(2).value<QObject*>(), recipe->Nutrients());
    EXPECT_EQ(m_panel->paneView(), 3);

    // No task is run here: choosing the line is enough to send the open nutrition view again for
    // it.
    choose(grid, 1);
    EXPECT_EQ(help.last().at(1).toInt(), -1);
    EXPECT_EQ(help.last().at(2).value<QObject*>(), recipe->Items()->item(1)->Nutrients());

    grid->ClearSelection();
    emit grid->SelectionChange(0, 0);
    // Emptied so that last() below can only be the signal from ShowPaneView. With no line
    // selected, view 2 falls back to the generic list and carries no object.
    help.clear();
    tasks().ShowPaneView(2, false);
    EXPECT_EQ(help.last().at(0).toString(), QStringLiteral("GenericList"));
    EXPECT_EQ(help.last().at(2).value<QObject*>(), nullptr);
}

TEST_F(RecipeTasksTest, NutrientsOpenTheNutritionViewsAndCustomValuesAreReplacedOnlyWhenAllowed)
{
    auto recipe = omelette();
    showRecipe(*recipe);
    QSignalSpy task(m_panel, &Panels::PanelControl::Task);
    // The nutrients are not custom yet, so the nutrition task is raised without any dialog.
    EXPECT_EQ(m_panel->ShowNutrients(false), QVariant(true));
    ASSERT_EQ(task.size(), 1);
    EXPECT_EQ(task.last().at(0).toString(), QStringLiteral("TaskNutrientList"));
    EXPECT_TRUE(m_dialogs.requests().isEmpty());
    EXPECT_TRUE(m_panel->nutrientsReady());

    // Custom values: the question comes; OK with the box ticked recalculates and asks no more.
    recipe->Nutrients()->Add(208, 250);
    // The custom origin is what brings up the question before a recalculation.
    recipe->setNutrientOrigin(twOriginCustom);
    answerCheckBox(true);
    m_panel->ShowNutrients(true);
    ASSERT_EQ(m_dialogs.requests().size(), 1);
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormMsgBoxCheck"));
    // The box is sent to the dialog already ticked. After the OK, the origin drops from custom to
    // none and the ticked box switches the NutrientsWarning setting off.
    EXPECT_EQ(m_dialogs.last().sent.value("Value").toInt(), 1);
    EXPECT_EQ(recipe->NutrientOrigin(), twOriginNone);
    EXPECT_FALSE(m_panel->settings().isOn(RecipeDetailsSettings::NutrientsWarning));
    EXPECT_TRUE(m_panel->isChanged());
}

TEST_F(RecipeTasksTest, ACostOfNothingWarnsUntilSwitchedOffAndAPriceComesFromTheProfitDialog)
{
    auto recipe = omelette();
    showRecipe(*recipe);
    answerCheckBox(true);
    tasks().run(QStringLiteral("popRecipeDetailsMoreTasks_CalcCost"));
    ASSERT_EQ(m_dialogs.requests().size(), 1);
    // This warning offers no choice, so Cancel is hidden; the only thing the user decides is
    // whether to see it again.
    EXPECT_TRUE(m_dialogs.last().sent.value("HideCancel").toBool());
    EXPECT_EQ(m_dialogs.last().sent.value("Title").toString(), text(7276));
    EXPECT_EQ(m_panel->form().txtCost->text(), QLocale().toCurrencyString(0.0));
    EXPECT_FALSE(m_panel->settings().isOn(RecipeDetailsSettings::CalcCostsWarning));
    // The ticked box switched the warning off, so a second calculation leaves the count of dialogs
    // at 1.
    tasks().CalculateRecipeCost();
    EXPECT_EQ(m_dialogs.requests().size(), 1);

    // A price: "Profit" carries the selling price.
    m_dialogs.answerWith([](const QString& form, Parameters& bag) {
        EXPECT_EQ(form, QStringLiteral("FormRecipeProfit"));
        EXPECT_EQ(bag.Item(QStringLiteral("Cost")).Value().toDouble(), 0.0);
        bag.Clear();
        bag.Add(QStringLiteral("Profit"), 13.585);
        return true;
    });
    tasks().run(QStringLiteral("popRecipeDetailsMoreTasks_CalcProfit"));
    // The recipe keeps the price exactly as answered, with its third decimal; only the text box
    // goes through the currency format.
    EXPECT_DOUBLE_EQ(recipe->Price(), 13.585);
    EXPECT_EQ(m_panel->form().txtPrice->text(), QLocale().toCurrencyString(13.585));
}

TEST_F(RecipeTasksTest, TasksThatNeedAStoredRecipeSaySoAndTheMissingWizardToo)
{
    showRecipe(*omelette());
    // The recipe above lives only for its own statement, and this moves the panel to another
    // recipe before any task runs.
    m_panel->Refresh(nullptr); // a new recipe, never stored
    const struct
    {
        const char* key;
        qint32 message;
    } cases[] = {{"popRecipeDetailsMoreTasks_CalcCost", 7588},
                 {"popRecipeDetailsMoreTasks_CalcProfit", 7589},
                 {"popRecipeDetailsMoreTasks_Scale", 7587}};
    for (const auto& item : cases) {
        // Cleared on each pass, so the size of 1 below counts the message of this key alone.
        m_messages.clear();
        // The key counts as handled even though the task ends in a message.
        EXPECT_TRUE(m_panel->lineEditor()->run(QLatin1String(item.key)));
        ASSERT_EQ(m_messages.messages().size(), 1) << item.key;
        EXPECT_EQ(m_messages.messages().first().text, text(item.message)) << item.key;
    }
    auto stored = omelette();
    showRecipe(*stored);
    // Text after the number is allowed: "4 people" gives 4 servings below. A stored recipe gets
    // past the check tested above, so scaling ends in a different message.
    m_panel->form().txtServes->setText(QStringLiteral("4 people"));
    m_messages.clear();
    tasks().ScaleRecipe();
    EXPECT_EQ(m_messages.messages().last().text, text(4361));
    EXPECT_DOUBLE_EQ(stored->Serves(), 4);
    EXPECT_TRUE(m_panel->nutrientsReady());
}

TEST_F(RecipeTasksTest, FavouritesDroppedOnThePanelBecomeLines)
{
    auto recipe = omelette();
    const qint32 butter = newIngredient(QStringLiteral("butter"));
    {
        // The pointer from qobject_cast is only borrowed from this owner and ends with the block.
        // The measures must be saved here, because the panel is later given just the ingredient's
        // ID.
        std::unique_ptr<QObject> record(application().GetItem(twItemType::Ingredient, butter));
        auto* ingredient = qobject_cast<Ingredient*>(record.get());
        ingredient->Measures()->Add(kCupUnit, 227, 1, 3.5);
        ingredient->Measures()->Add(kEachUnit, 113, 1, 1.5);
        ASSERT_EQ(ingredient->Save(), twRecordSuccess);
    }
    auto toast = storedRecipe(QStringLiteral("Toast"));
    toast->setPreparationTime(QStringLiteral("45"));
    // Times may be plain minutes or hours and minutes: "45" arrives in the line as 45 and "1:30"
    // as 1 * 60 + 30 = 90.
    toast->setCookingTime(QStringLiteral("1:30"));
    ASSERT_EQ(toast->Save(), twRecordSuccess);
    showRecipe(*recipe);
    QSignalSpy status(m_panel, &Panels::PanelControl::Stat);
    bool cancel = false;
    // A drop is a bracket of calls: started, one call for each item, then ended. The first and
    // last status texts below belong to the two ends.
    m_panel->FavoritesAddStarted(twIngredient, &cancel);
    m_panel->FavoritesItemAdded(twIngredient, butter);
    m_panel->FavoritesItemAdded(twRecipe, toast->ID());
    m_panel->FavoritesItemAdded(twGlass, 1); // another kind gives no line
    m_panel->FavoritesAddEnded(twIngredient);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(status.first().at(0).toString(), text(8153));
    EXPECT_EQ(status.last().at(0).toString(), text(8154));
    // The egg that was there, then butter and toast in the order they were dropped.
    ASSERT_EQ(recipe->Items()->Count(), 3);
    RecipeItem* butterLine = recipe->Items()->item(2);
    EXPECT_EQ(butterLine->Unit()->ID(), kCupUnit); // no default measure: the first
    EXPECT_DOUBLE_EQ(butterLine->Cost(), 3.5);
    EXPECT_TRUE(butterLine->ShowInCookingPlanner());
    RecipeItem* toastLine = recipe->Items()->item(3);
    EXPECT_EQ(toastLine->PreparationTime(), 45);
    // The sub-recipe's cooking time lands in the line's ready-in time, next to its preparation
    // time.
    EXPECT_EQ(toastLine->ReadyInTime(), 90);
    EXPECT_TRUE(toastLine->ShowInCookingPlanner());
    EXPECT_TRUE(m_panel->isChanged());
}

TEST_F(RecipeTasksTest, GoToTasksOpenTheItemBehindTheLine)
{
    auto sauce = storedRecipe(QStringLiteral("Sauce"));
    const qint32 sauceId = sauce->ID();
    // Grid row 1 is the egg and row 2 the sauce, which is stored first because the line needs its
    // ID.
    auto recipe = storedRecipe(QStringLiteral("Pasta"), [&](Recipe& made) {
        made.Items()->Add(twRecipeIngredient, m_egg, QStringLiteral("1"), kEachUnit);
        made.Items()->Add(twRecipeRecipe, sauceId, 1, 118);
    });
    showRecipe(*recipe);
    vbalGrid* grid = m_panel->form().items.grid;
    QSignalSpy task(m_panel, &Panels::PanelControl::Task);
    tasks().run(QStringLiteral("popRecipeDetailsTechnique_Details")); // no technique chosen
    EXPECT_TRUE(task.isEmpty());
    choose(grid, 1);
    tasks().OpenItemDetails();
    ASSERT_EQ(task.size(), 1);
    EXPECT_EQ(task.last().at(0).toString(), QStringLiteral("TaskIngredientDetails"));

    // The sub-recipe opens in this panel: no question while nothing changed.
    choose(grid, 2);
    tasks().run(QStringLiteral("popRecipeDetailsItem_Ingredients"));
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormViewIngredients"));
    // Cleared so that a question about unsaved changes, had one come, would show up in the check
    // below.
    m_messages.clear();
    tasks().OpenItemDetails();
    EXPECT_TRUE(m_messages.messages().isEmpty());
    ASSERT_TRUE(m_panel->recipe());
    EXPECT_EQ(m_panel->recipe()->ID(), sauceId);
    EXPECT_EQ(m_panel->form().txtName->text(), QStringLiteral("Sauce"));
}

TEST_F(RecipeTasksTest, ALibraryPictureHidesTheNoPictureLabelAndACancelKeepsIt)
{
    auto recipe = omelette();
    showRecipe(*recipe);
    // Qt reports a widget as visible only while its parents are shown too, so the general section
    // is brought up before the label is checked.
    for (QWidget* pane : m_panel->form().sectionPanes())
        pane->setVisible(pane == m_panel->form().pbxGeneral);
    m_dialogs.answerWith([](const QString&, Parameters&) { return false; });
    tasks().run(QStringLiteral("popRecipeDetailsPicture_Library"));
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormRecipeLibrary"));
    EXPECT_TRUE(m_panel->form().lblPicture->isVisible());
    EXPECT_TRUE(m_panel->form().sbxPicture->Tag().isEmpty());
}

TEST_F(RecipeTasksTest, CancellingThePriceQuestionStopsThePriceFollowingACostForGood)
{
    {
        std::unique_ptr<QObject> record(application().GetItem(twItemType::Ingredient, m_egg));
        auto* egg = qobject_cast<Ingredient*>(record.get());
        // Gives the egg a cost in the unit the omelette uses, so the calculation ends above zero
        // and goes on to the price question instead of the warning about a cost of nothing.
        egg->Measures()->Add(kEachUnit, 50, 1, 0.5);
        ASSERT_EQ(egg->Save(), twRecordSuccess);
    }
    auto recipe = omelette();
    showRecipe(*recipe);
    m_dialogs.answerWith([](const QString&, Parameters&) { return false; });
    tasks().CalculateRecipeCost();
    ASSERT_GT(recipe->Cost(), 0);
    // Cancelling the price question does not undo the cost, which is already on the form.
    EXPECT_EQ(m_panel->form().txtCost->text(), QLocale().toCurrencyString(recipe->Cost()));
    ASSERT_EQ(m_dialogs.requests().size(), 1);
    EXPECT_EQ(m_dialogs.last().sent.value("Title").toString(), text(7283));
    // The cancel is remembered as a setting, which is why the later OK brings no price either.
    EXPECT_FALSE(m_panel->settings().isOn(RecipeDetailsSettings::CalcPriceShow));

    // Asked again and confirmed with the box ticked: no more question, and still no price.
    answerCheckBox(true);
    tasks().CalculateRecipeCost();
    // One question more and nothing after it: a profit dialog following the OK would have made
    // this 3.
    EXPECT_EQ(m_dialogs.requests().size(), 2);
    EXPECT_FALSE(m_panel->settings().isOn(RecipeDetailsSettings::CalcPriceWarning));
    tasks().CalculateRecipeCost();
    EXPECT_EQ(m_dialogs.requests().size(), 2);

    // The menu's price task still opens the profit dialog, with the cost.
    tasks().run(QStringLiteral("popRecipeDetailsMoreTasks_CalcProfit"));
    EXPECT_EQ(m_dialogs.last().form, QStringLiteral("FormRecipeProfit"));
    EXPECT_DOUBLE_EQ(m_dialogs.last().sent.value("Cost").toDouble(), recipe->Cost());
}
