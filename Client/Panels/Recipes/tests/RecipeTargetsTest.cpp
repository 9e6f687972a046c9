// Adding the panel's recipe to a bar menu, shopping list, meal plan or cookbook: the panel's
// side, with its Form event answered as the pick dialogs of the other libraries answer it.
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"

#include <BarMenu.h>
#include <BarMenuItems.h>
#include <Helper.h>
#include <LibraryContext.h>
#include <MealPlan.h>
#include <MealPlanItems.h>
#include <Recipe.h>
#include <RecipeItems.h>
#include <ShoppingList.h>
#include <ShoppingListIngredient.h>
#include <ShoppingListIngredients.h>
#include <ShoppingListRecipes.h>
#include <TestSupport.h>
#include <twEnums.h>

#include <QDateTime>
#include <QLineEdit>
#include <QSignalSpy>
#include <memory>

using Platform::MessageAnswer;
using Platform::MessageRequest;

namespace {

// One row per command that has its target picked through the Form event. The cookbook command has
// no row; its tests expect a message instead of a form.
struct TargetCommand
{
    // Passed to runCommand as it stands.
    const char* key;
    // Form name the panel must emit for this command.
    const char* form;
    // Bag key under which the pick hands back the target's ID.
    const char* idName;
    // ID of the text expected when the picked target cannot be read; textOf turns it into the
    // words to compare.
    qint32 failureText;
};

const TargetCommand kTargetCommands[] = {
    {"popRecipeDetailsWork_AddMenu", "FormSelectBarMenu", "BarMenuID", 7132},
    {"popRecipeDetailsWork_AddShopList", "FormSelectShoppingList", "ShoppingListID", 8197},
    {"popRecipeDetailsWork_AddMealPlan", "FormSelectCourse", "MealPlanID", 7132}};

// Answers the panel's Form events: `answer` fills the bag and says whether it was cancelled.
class TargetsHost
{
public:
    // The connection ends with the panel, not with the host, and the lambda captures this. The
    // host must therefore stay alive for as long as the panel may emit Form.
    explicit TargetsHost(RecipeDetails& panel)
    {
        QObject::connect(&panel, &Panels::PanelControl::Form, &panel,
                         [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                             // Recorded before the answer is worked out, so cancelled picks are
                             // listed too. Without an answer function the pick counts as
                             // cancelled.
                             asked << form;
                             *cancel = answer ? answer(*bag) : true;
                         });
    }

    // Returns true for a cancelled pick and false for an accepted one, so returning false with the
    // bag untouched means accepted with no ID given.
    std::function<bool(Parameters&)> answer;
    // Form names in the order they were emitted, repeats included.
    QStringList asked;
};

class RecipeTargetsTest : public RecipePanelTest
{
protected:
    // Stores a recipe and shows it in a new panel. The recipe stays in m_recipe so that tests can
    // compare IDs after a command has run.
    RecipeDetails* storedPanel()
    {
        m_recipe = storedRecipe(QStringLiteral("Mulled wine"));
        RecipeDetails* panel = makePanel();
        show(*panel, *m_recipe);
        return panel;
    }

    // Expected texts come from the same helper that the panel's library holds, so the tests
    // compare by text ID and do not spell out wording. Without a helper the result is an empty
    // string.
    static QString textOf(qint32 id, RecipeDetails& panel)
    {
        return panel.library().helper() ? panel.library().helper()->Translate(id) : QString();
    }

    // A stored record of a kind, named.
    template <class T> std::unique_ptr<T> storedTarget(int kind, const QString& name)
    {
        // The kind must match T: otherwise qobject_cast gives null and setName fails on it. Only
        // the name is set here; the caller adds what the record needs and calls Save.
        std::unique_ptr<T> made(qobject_cast<T*>(application().CreateItem(kind)));
        made->setName(name);
        return made;
    }

    // Reads the record back by ID, so checks look at what was saved and not at the object the test
    // built. The caller owns the result, which is null if the item is not a T.
    template <class T> std::unique_ptr<T> reloaded(int kind, qint32 id)
    {
        return std::unique_ptr<T>(qobject_cast<T*>(application().GetItem(kind, id)));
    }

    // Filled by storedPanel, or by the test itself when the recipe needs ingredient lines.
    std::unique_ptr<TW3Lib::Recipe> m_recipe;
};

constexpr qint32 kTargetsCup = 13;
constexpr qint32 kTargetsEach = 124;

} // namespace

TEST_F(RecipeTargetsTest, AnUnsavedRecipeIsOfferedNowhere)
{
    RecipeDetails* panel = makePanel();
    // Leaves the panel with no stored recipe, the state in which all four commands must refuse.
    panel->Refresh(nullptr);
    TargetsHost host(*panel);
    for (const char* key :
         {"popRecipeDetailsWork_AddMenu", "popRecipeDetailsWork_AddShopList",
          "popRecipeDetailsWork_AddMealPlan", "popRecipeDetailsWork_AddCookbook"}) {
        SCOPED_TRACE(key);
        // A new recorder for each pass, so the count of one belongs to this command alone.
        TestSupport::MessageRecorder messages;
        panel->runCommand(QLatin1String(key));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, textOf(7104, *panel));
        EXPECT_EQ(messages.messages().first().icon, MessageRequest::Icon::Information);
    }
    // The refusal has to come before the pick: no form was asked for by any of the four commands.
    EXPECT_TRUE(host.asked.isEmpty());
}

// A cancelled pick, and a pick that answered nothing because its library is not installed,
// end quietly; a target that cannot be read or cannot take the recipe is a failed save.
TEST_F(RecipeTargetsTest, PickedTargetsThatCannotTakeTheRecipeAreReportedAndCancelsAreQuiet)
{
    RecipeDetails* panel = storedPanel();
    TargetsHost host(*panel);
    // Stat carries the success texts, so it must stay silent through every pass of the loop.
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    for (const TargetCommand& command : kTargetCommands) {
        SCOPED_TRACE(command.key);
        TestSupport::MessageRecorder messages;
        host.asked.clear();
        // First run: no answer function, so the host cancels. The second run accepts the pick but
        // leaves the bag empty. Both must end without a message.
        host.answer = nullptr;
        panel->runCommand(QLatin1String(command.key));
        host.answer = [](Parameters&) { return false; };
        panel->runCommand(QLatin1String(command.key));
        // One entry for each of the two runs, for example FormSelectBarMenu twice in the first
        // pass.
        EXPECT_EQ(host.asked, QStringList(2, QLatin1String(command.form)));
        EXPECT_TRUE(messages.messages().isEmpty());

        // No such record: the target does not come back.
        host.answer = [&command](Parameters& bag) {
            // An ID that no record is expected to have. The meal type and course go along for
            // every command, so that the missing record is the only thing wrong with the meal plan
            // pick.
            bag.Add(QLatin1String(command.idName), 999999);
            bag.Add(QStringLiteral("MealTypeID"), 1);
            bag.Add(QStringLiteral("CourseID"), 1);
            return false;
        };
        panel->runCommand(QLatin1String(command.key));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, textOf(command.failureText, *panel));
        EXPECT_EQ(messages.messages().first().icon, MessageRequest::Icon::Warning);
    }
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(m_recipe->ID(), panel->recipe()->ID());
}

TEST_F(RecipeTargetsTest, PendingEditsAreSavedOnlyWhenTheUserAgrees)
{
    RecipeDetails* panel = storedPanel();
    TargetsHost host(*panel);
    // Changing the field without saving gives the panel a pending edit, which each command must
    // ask about first.
    panel->form().txtName->setText(QStringLiteral("Mulled cider"));
    {
        // Answers No to both questions in this block, so neither command may go on to its pick.
        TestSupport::MessageRecorder messages(MessageAnswer::No);
        panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddMenu"));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, textOf(7586, *panel));
        EXPECT_TRUE(host.asked.isEmpty());
        panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddShopList"));
        // The recorder now holds the messages of both commands, hence last(). The shopping list
        // command asks with a text of its own.
        EXPECT_EQ(messages.messages().last().text, textOf(7296, *panel));
    }
    // The host still has no answer function, so this run saves on Yes and then has its pick
    // cancelled.
    TestSupport::MessageRecorder messages(MessageAnswer::Yes);
    panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddMealPlan"));
    // Saved, then the pick was cancelled: the recipe stays saved.
    EXPECT_EQ(host.asked, QStringList{QStringLiteral("FormSelectCourse")});
    EXPECT_FALSE(panel->hasChanged());
    // Looked up again by ID, so the new name is proved to be in the stored record and not just in
    // the panel.
    std::unique_ptr<QObject> stored(
        application().GetItem(TW3Lib::twItemType::Recipe, m_recipe->ID()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->property("Name").toString(), QStringLiteral("Mulled cider"));
}

TEST_F(RecipeTargetsTest, WithoutTheCookbookWizardTheCommandSaysSo)
{
    RecipeDetails* panel = storedPanel();
    TestSupport::MessageRecorder messages;
    // No host is connected here: the command must end in a warning without needing a pick.
    panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddCookbook"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, textOf(31515, *panel));
    EXPECT_EQ(messages.messages().first().icon, MessageRequest::Icon::Warning);
}

// The picked records take the recipe and keep it across a reload: a menu line (a second add
// keeps the line's price and servings), the list's recipe and one line per ingredient, and a
// meal plan item for the plan's servings in the picked meal type and course.
TEST_F(RecipeTargetsTest, PickedRecordsStoreTheRecipe)
{
    const qint32 milk = newIngredient(QStringLiteral("Whole milk"));
    const qint32 egg = newIngredient(QStringLiteral("Egg"));
    // Milk before egg: the shopping list checks below rely on this order.
    m_recipe = storedRecipe(QStringLiteral("Custard"), [&](TW3Lib::Recipe& recipe) {
        recipe.Items()->Add(TW3Lib::twRecipeIngredient, milk, QStringLiteral("2"), kTargetsCup);
        recipe.Items()->Add(TW3Lib::twRecipeIngredient, egg, QStringLiteral("1"), kTargetsEach);
    });
    RecipeDetails* panel = makePanel();
    show(*panel, *m_recipe);
    TargetsHost host(*panel);
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    TestSupport::MessageRecorder messages;

    auto menu = storedTarget<TW3Lib::BarMenu>(TW3Lib::twItemType::BarMenu, "Desserts");
    menu->Items()->Add(TW3Lib::twBarMenuHeader, QStringLiteral("Sweet things"));
    ASSERT_EQ(menu->Save(), TW3Lib::twRecordSuccess);
    // The menu is captured by reference and its ID read when the command runs. This answer also
    // serves the second add.
    host.answer = [&](Parameters& bag) {
        bag.Add(QStringLiteral("BarMenuID"), menu->ID());
        return false;
    };
    panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddMenu"));
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.last().first().toString(), textOf(7140, *panel));
    {
        auto stored = reloaded<TW3Lib::BarMenu>(TW3Lib::twItemType::BarMenu, menu->ID());
        ASSERT_EQ(stored->Items()->Count(), 2);
        TW3Lib::BarMenuItem* line = stored->Items()->item(2);
        EXPECT_EQ(line->ItemType(), TW3Lib::twBarMenuRecipe);
        EXPECT_EQ(line->ItemID(), m_recipe->ID());
        EXPECT_EQ(line->Text(), QStringLiteral("Custard"));
        EXPECT_EQ(line->Order(), 2);
        // Set on the reloaded copy and saved, so the second add meets a stored line with price 6.5
        // and servings 4. The menu object above does not have these changes.
        line->setPrice(6.5);
        line->setServings(4);
        ASSERT_EQ(stored->Save(), TW3Lib::twRecordSuccess);
    }
    panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddMenu"));
    EXPECT_EQ(status.last().first().toString(), textOf(7142, *panel));
    {
        auto stored = reloaded<TW3Lib::BarMenu>(TW3Lib::twItemType::BarMenu, menu->ID());
        // Still header and recipe: the second add reports text 7142 instead of 7140 and must not
        // append a third line.
        ASSERT_EQ(stored->Items()->Count(), 2);
        EXPECT_DOUBLE_EQ(stored->Items()->item(2)->Price(), 6.5);
        EXPECT_EQ(stored->Items()->item(2)->Servings(), 4);
    }

    auto list = storedTarget<TW3Lib::ShoppingList>(TW3Lib::twItemType::ShoppingList, "Saturday");
    // A list is stored with at least one line: the recipe's lines come after it.
    const qint32 salt = newIngredient(QStringLiteral("Salt"));
    auto saltLine = std::make_unique<TW3Lib::ShoppingListIngredient>();
    saltLine->Init(&application());
    saltLine->setIngredientID(salt);
    saltLine->setQuantity(1);
    // release() gives up the test's ownership as the line is handed to the list.
    list->Ingredients()->AddItem(saltLine.release(), QString());
    ASSERT_EQ(list->Save(), TW3Lib::twRecordSuccess);
    host.answer = [&](Parameters& bag) {
        bag.Add(QStringLiteral("ShoppingListID"), list->ID());
        return false;
    };
    panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddShopList"));
    EXPECT_EQ(status.last().first().toString(), textOf(7295, *panel));
    {
        auto stored = reloaded<TW3Lib::ShoppingList>(TW3Lib::twItemType::ShoppingList, list->ID());
        ASSERT_EQ(stored->Recipes()->Count(), 1);
        EXPECT_EQ(stored->Recipes()->item(1)->RecipeID(), m_recipe->ID());
        EXPECT_EQ(stored->Recipes()->item(1)->Quantity(), 1);
        // Salt, then milk and egg: one line already there plus two from the recipe.
        ASSERT_EQ(stored->Ingredients()->Count(), 3);
        EXPECT_EQ(stored->Ingredients()->item(1)->IngredientID(), salt);
        EXPECT_EQ(stored->Ingredients()->item(2)->IngredientID(), milk);
        // In the unit the recipe shows it in (the user's measure system).
        EXPECT_GT(stored->Ingredients()->item(2)->QuantityDecimal(), 0);
        EXPECT_GT(stored->Ingredients()->item(2)->UnitID(), 0);
        EXPECT_EQ(stored->Ingredients()->item(3)->IngredientID(), egg);
    }

    auto plan = storedTarget<TW3Lib::MealPlan>(TW3Lib::twItemType::MealPlan, "Sunday lunch");
    // The recipe's line must come back with these 6 servings, which the pick does not mention.
    plan->setServings(6);
    plan->setDatePlanned(QDateTime(QDate(2031, 1, 1), QTime(0, 0)));
    // A plan is first stored with a line; the next save takes the line away again.
    plan->Items()->Add(1, 1, TW3Lib::twMealPlanHeader, 0, QVariant(), 0, QString(),
                       QStringLiteral("Lunch"), 0);
    plan->Save();
    // Empties the plan again, so the single item found after the command can only be the recipe.
    plan->Items()->Remove(1);
    ASSERT_EQ(plan->Save(), TW3Lib::twRecordSuccess);
    host.answer = [&](Parameters& bag) {
        bag.Add(QStringLiteral("MealPlanID"), plan->ID());
        // Meal type and course get different numbers, so swapping them would fail the checks
        // below.
        bag.Add(QStringLiteral("MealTypeID"), 2);
        bag.Add(QStringLiteral("CourseID"), 3);
        return false;
    };
    panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddMealPlan"));
    EXPECT_EQ(status.last().first().toString(), textOf(7141, *panel));
    {
        auto stored = reloaded<TW3Lib::MealPlan>(TW3Lib::twItemType::MealPlan, plan->ID());
        ASSERT_EQ(stored->Items()->Count(), 1);
        TW3Lib::MealPlanItem* item = stored->Items()->item(1);
        EXPECT_EQ(item->ItemType(), TW3Lib::twMealPlanRecipe);
        EXPECT_EQ(item->ItemID(), m_recipe->ID());
        EXPECT_EQ(item->MealTypeID(), 2);
        EXPECT_EQ(item->CourseID(), 3);
        EXPECT_EQ(item->Servings().toInt(), 6);
    }
    // One recorder covers the whole test: all four adds report through Stat and none may raise a
    // message.
    EXPECT_TRUE(messages.messages().isEmpty());
}
