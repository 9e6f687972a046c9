// Adding the panel's recipe to a bar menu, shopping list, meal plan or cookbook: the panel's
// side, with its Form event answered as the pick dialogs of the other libraries answer it.
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"

#include <Helper.h>
#include <LibraryContext.h>
#include <Recipe.h>
#include <TestSupport.h>
#include <twEnums.h>

#include <QLineEdit>
#include <QSignalSpy>

using Platform::MessageAnswer;
using Platform::MessageRequest;

namespace {

struct TargetCommand
{
    const char* key;
    const char* form;
    const char* idName;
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
    explicit TargetsHost(RecipeDetails& panel)
    {
        QObject::connect(&panel, &Panels::PanelControl::Form, &panel,
                         [this](const QString& form, Parameters* bag, bool* cancel, QVariant*) {
                             asked << form;
                             *cancel = answer ? answer(*bag) : true;
                         });
    }

    std::function<bool(Parameters&)> answer;
    QStringList asked;
};

class RecipeTargetsTest : public RecipePanelTest
{
protected:
    RecipeDetails* storedPanel()
    {
        m_recipe = storedRecipe(QStringLiteral("Mulled wine"));
        RecipeDetails* panel = makePanel();
        show(*panel, *m_recipe);
        return panel;
    }

    static QString textOf(qint32 id, RecipeDetails& panel)
    {
        return panel.library().helper() ? panel.library().helper()->Translate(id) : QString();
    }

    std::unique_ptr<TW3Lib::Recipe> m_recipe;
};

} // namespace

TEST_F(RecipeTargetsTest, AnUnsavedRecipeIsOfferedNowhere)
{
    RecipeDetails* panel = makePanel();
    panel->Refresh(nullptr);
    TargetsHost host(*panel);
    for (const char* key :
         {"popRecipeDetailsWork_AddMenu", "popRecipeDetailsWork_AddShopList",
          "popRecipeDetailsWork_AddMealPlan", "popRecipeDetailsWork_AddCookbook"}) {
        SCOPED_TRACE(key);
        TestSupport::MessageRecorder messages;
        panel->runCommand(QLatin1String(key));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, textOf(7104, *panel));
        EXPECT_EQ(messages.messages().first().icon, MessageRequest::Icon::Information);
    }
    EXPECT_TRUE(host.asked.isEmpty());
}

// A cancelled pick, and a pick that answered nothing because its library is not installed,
// end quietly; a target that cannot be read or cannot take the recipe is a failed save.
TEST_F(RecipeTargetsTest, PickedTargetsThatCannotTakeTheRecipeAreReportedAndCancelsAreQuiet)
{
    RecipeDetails* panel = storedPanel();
    TargetsHost host(*panel);
    QSignalSpy status(panel, &Panels::PanelControl::Stat);
    for (const TargetCommand& command : kTargetCommands) {
        SCOPED_TRACE(command.key);
        TestSupport::MessageRecorder messages;
        host.asked.clear();
        host.answer = nullptr;
        panel->runCommand(QLatin1String(command.key));
        host.answer = [](Parameters&) { return false; };
        panel->runCommand(QLatin1String(command.key));
        EXPECT_EQ(host.asked, QStringList(2, QLatin1String(command.form)));
        EXPECT_TRUE(messages.messages().isEmpty());

        // No such record: the target does not come back.
        host.answer = [&command](Parameters& bag) {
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
    panel->form().txtName->setText(QStringLiteral("Mulled cider"));
    {
        TestSupport::MessageRecorder messages(MessageAnswer::No);
        panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddMenu"));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, textOf(7586, *panel));
        EXPECT_TRUE(host.asked.isEmpty());
        panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddShopList"));
        EXPECT_EQ(messages.messages().last().text, textOf(7296, *panel));
    }
    TestSupport::MessageRecorder messages(MessageAnswer::Yes);
    panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddMealPlan"));
    // Saved, then the pick was cancelled: the recipe stays saved.
    EXPECT_EQ(host.asked, QStringList{QStringLiteral("FormSelectCourse")});
    EXPECT_FALSE(panel->hasChanged());
    std::unique_ptr<QObject> stored(
        application().GetItem(TW3Lib::twItemType::Recipe, m_recipe->ID()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->property("Name").toString(), QStringLiteral("Mulled cider"));
}

TEST_F(RecipeTargetsTest, WithoutTheCookbookWizardTheCommandSaysSo)
{
    RecipeDetails* panel = storedPanel();
    TestSupport::MessageRecorder messages;
    panel->runCommand(QStringLiteral("popRecipeDetailsWork_AddCookbook"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, textOf(31515, *panel));
    EXPECT_EQ(messages.messages().first().icon, MessageRequest::Icon::Warning);
}
