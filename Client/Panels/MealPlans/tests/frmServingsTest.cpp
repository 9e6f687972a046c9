/*
 * Tests the dialog that sets the amount, unit, display text and cost of an ingredient, and the
 * amount alone of a wine. Mode 0 adds an item and mode 1 edits one; the "For" entry of the bag
 * names the kind of item, and editing() fills in the rest. The tests type as a user would, moving
 * the focus between boxes because leaving the item box is what confirms an ingredient. Accepted
 * values are read back from the bag, where the ingredient is an object that the test must delete.
 */
#include "frmServings.h"
#include "FlatButton.h"
#include "MealPlanDialogFixture.h"
#include "TypeAheadCombo.h"
#include "basMealPlans.h"

#include <Application.h>
#include <Ingredient.h>
#include <Options.h>
#include <Results.h>
#include <twEnums.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

using pnlMealPlans::frmServings;

namespace {

// The unit id stored with the measures of sugar and milk, and expected back in "Unit" once
// teaspoons are chosen.
constexpr qint32 kTeaspoon = 10;

// The servings dialog as the meal plan editor opens it for "FormServings", over ingredients
// of the test's own: sugar (solid, by the teaspoon), milk (fluid) and two flours.
class ServingsDialog : public MealPlanDialogTest
{
protected:
    void SetUp() override
    {
        MealPlanDialogTest::SetUp();
        // The drop-down list would take the keys the test types.
        application().Options()->setDropDown(false);
        // The names serve the typing tests: "s" and "m" each match one of them, "Flour" is the
        // start of "Flour, rye", and the last begins with an apostrophe.
        sugar = storedIngredient(QStringLiteral("Sugar"), false);
        milk = storedIngredient(QStringLiteral("Milk"), true);
        storedIngredient(QStringLiteral("Flour"), false);
        storedIngredient(QStringLiteral("Flour, rye"), false);
        storedIngredient(QStringLiteral("'Nduja"), false);
        // Only sugar and milk get a teaspoon measure, so their unit lists hold two entries: grams
        // or millilitres, and teaspoons.
        for (qint32 ingredient : {sugar, milk})
            execute(QStringLiteral("INSERT INTO ingredients_measures (ingredient_id, unit_id, "
                                   "weight) VALUES (?, ?, 4)"),
                    {ingredient, kTeaspoon});
    }

    // Saves through the business library and returns only the id; the object itself is deleted on
    // return. A result of 0 from Save means success.
    qint32 storedIngredient(const QString& name, bool fluid)
    {
        std::unique_ptr<QObject> made(application().CreateItem(TW3Lib::twItemType::Ingredient));
        auto* ingredient = qobject_cast<TW3Lib::Ingredient*>(made.get());
        ingredient->setName(name);
        ingredient->setIsFluid(fluid);
        EXPECT_EQ(ingredient->Save(), 0) << name.toStdString();
        return ingredient->ID();
    }

    // This name hides the template of the base class, so the call has to name that class. The
    // result is true when the dialog ended cancelled.
    bool show(int mode, const std::function<void(frmServings*)>& act)
    {
        return MealPlanDialogTest::show<frmServings>("Servings", mode, act);
    }

    // The kind is used twice, as the value of "For" and as the name of the entry that holds the
    // item's name: For=Wine, then Wine=Riesling. The bag therefore starts with two entries.
    void editing(const char* kind, const QString& name)
    {
        bag.Clear();
        bag.Add(QStringLiteral("For"), QLatin1String(kind));
        bag.Add(QLatin1String(kind), name);
    }

    // The entries as they read at this moment; their wording follows the amount, so "tsp" becomes
    // "teaspoons" at 2.
    static QStringList units(frmServings* window)
    {
        QStringList listed;
        for (int i = 0; i < window->unitList()->count(); ++i)
            listed << window->unitList()->itemText(i);
        return listed;
    }

    // Expected captions are fetched by the id of the text, so the tests do not depend on the
    // wording.
    static QString text(int id) { return basMealPlans::Services().text(id); }

    // The ingredient handed back, which the caller owns.
    std::unique_ptr<QObject> answeredIngredient()
    {
        // Wraps the pointer without taking it out of the bag, so a second call for the same answer
        // would delete the object twice. Without an object the result is null.
        return std::unique_ptr<QObject>(
            bag.Item(QStringLiteral("Ingredient")).Value().value<QObject*>());
    }

    qint32 sugar = 0;
    qint32 milk = 0;
};

} // namespace

// Typing picks the ingredient, leaving the box confirms it and lists its units; the amount
// builds the display text, and OK hands everything back in the order the editor reads it.
TEST_F(ServingsDialog, AddingAnIngredientByTypingItsName)
{
    bag.Add(QStringLiteral("For"), QStringLiteral("Ingredient"));
    bag.Add(QStringLiteral("Caller"), QStringLiteral("MealPlan"));
    EXPECT_FALSE(show(0, [this](frmServings* window) {
        EXPECT_EQ(window->windowTitle(), text(9167));
        EXPECT_EQ(window->okButton()->Caption(), text(1029));
        EXPECT_TRUE(window->itemBox()->hasFocus());
        EXPECT_TRUE(window->quantityBox()->text().isEmpty());
        EXPECT_FALSE(window->okButton()->Enabled());
        // One letter is enough for the box to complete the name, but OK also needs an amount.
        QTest::keyClicks(window->itemBox(), QStringLiteral("s"));
        EXPECT_EQ(window->itemBox()->currentText(), QStringLiteral("Sugar"));
        EXPECT_FALSE(window->okButton()->Enabled()) << "no amount yet";
        // Leaving the box by Tab turns the text shown into a chosen ingredient, and only then are
        // its units listed.
        QTest::keyClick(window->itemBox(), Qt::Key_Tab);
        EXPECT_TRUE(window->quantityBox()->hasFocus());
        ASSERT_NE(window->chosenIngredient(), nullptr);
        EXPECT_EQ(units(window), (QStringList{QStringLiteral("g."), QStringLiteral("tsp")}));
        QTest::keyClicks(window->quantityBox(), QStringLiteral("2"));
        // With no unit chosen yet, the display text uses a general word after the amount.
        EXPECT_EQ(window->displayBox()->text(), QStringLiteral("2 ") + text(9213));
        EXPECT_EQ(units(window), (QStringList{QStringLiteral("g."), QStringLiteral("teaspoons")}));
        window->unitList()->setFocus();
        // Two presses reach the second entry, teaspoons, even when no entry was chosen before.
        QTest::keyClick(window->unitList(), Qt::Key_Down);
        QTest::keyClick(window->unitList(), Qt::Key_Down);
        EXPECT_EQ(window->displayBox()->text(), QStringLiteral("2 teaspoons"));
        EXPECT_TRUE(window->displayBox()->isVisible());
        window->costBox()->setFocus();
        QTest::keyClicks(window->costBox(), QStringLiteral("1.5"));
        ASSERT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmServings.png"));
        // Return in the cost box accepts the dialog in the same way as OK.
        QTest::keyClick(window->costBox(), Qt::Key_Return);
    }));
    ASSERT_EQ(bag.Count(), 5);
    const QStringList order{QStringLiteral("Ingredient"), QStringLiteral("Serves"),
                            QStringLiteral("Display"), QStringLiteral("Cost"),
                            QStringLiteral("Unit")};
    // Bag positions count from 1 and the list from 0. The order is part of the contract, not just
    // the names.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(bag.Item(i).Name(), order.at(i - 1));
    const std::unique_ptr<QObject> ingredient = answeredIngredient();
    ASSERT_NE(ingredient, nullptr);
    // Without a parent nothing else deletes the object, so the unique_ptr has to own it.
    EXPECT_EQ(ingredient->parent(), nullptr);
    EXPECT_EQ(ingredient->property("ID").toInt(), sugar);
    EXPECT_EQ(bag.Item(2).Value().toString(), QStringLiteral("2"));
    EXPECT_EQ(bag.Item(3).Value().toString(), QStringLiteral("2 teaspoons"));
    EXPECT_DOUBLE_EQ(bag.Item(4).Value().toDouble(), 1.5);
    EXPECT_EQ(bag.Item(5).Value().toInt(), kTeaspoon);
}

// Enter in the item box right after typing hands back the ingredient the box shows, never
// an empty one.
TEST_F(ServingsDialog, EnterRightAfterTypingConfirmsTheIngredientShown)
{
    bag.Add(QStringLiteral("For"), QStringLiteral("Ingredient"));
    EXPECT_FALSE(show(0, [](frmServings* window) {
        // The amount goes in first, so that OK can be offered as soon as the item box shows a
        // match.
        window->quantityBox()->setFocus();
        QTest::keyClicks(window->quantityBox(), QStringLiteral("3"));
        window->itemBox()->setFocus();
        QTest::keyClicks(window->itemBox(), QStringLiteral("m"));
        ASSERT_TRUE(window->okButton()->Enabled());
        // OK is already enabled although nothing is chosen yet, so accepting has to confirm the
        // text shown by itself; Return does not move the focus out of the box first.
        EXPECT_EQ(window->chosenIngredient(), nullptr) << "not confirmed yet";
        QTest::keyClick(window->itemBox(), Qt::Key_Return);
    }));
    const std::unique_ptr<QObject> ingredient = answeredIngredient();
    ASSERT_NE(ingredient, nullptr);
    EXPECT_EQ(ingredient->property("ID").toInt(), milk);
    EXPECT_EQ(bag.Item(QStringLiteral("Serves")).Value().toString(), QStringLiteral("3"));
}

// A longer name wins over its own start; an apostrophe is quoted; the shared ingredient list
// is never left narrowed for the other windows.
TEST_F(ServingsDialog, TypeAheadCompletesWithoutNarrowingTheSharedList)
{
    // Other windows use this same list, so its filter is noted here and compared after the dialog
    // has closed.
    TW3Lib::Results* shared = application().Ingredients();
    const QString before = shared->Filter();
    bag.Add(QStringLiteral("For"), QStringLiteral("Ingredient"));
    EXPECT_TRUE(show(0, [](frmServings* window) {
        QTest::keyClicks(window->itemBox(), QStringLiteral("F"));
        EXPECT_EQ(window->itemBox()->currentText(), QStringLiteral("Flour, rye"));
        // The completed part is selected, so the next key typed replaces it and the user can
        // simply go on typing.
        EXPECT_EQ(window->itemBox()->lineEdit()->selectedText(), QStringLiteral("lour, rye"));
        window->itemBox()->lineEdit()->clear();
        QTest::keyClicks(window->itemBox(), QStringLiteral("'"));
        EXPECT_EQ(window->itemBox()->currentText(), QStringLiteral("'Nduja"));
        window->itemBox()->lineEdit()->clear();
        QTest::keyClicks(window->itemBox(), QStringLiteral("Flou"));
        // After "Flou" the completed rest is selected, so Backspace removes only that rest. It
        // must not complete again, or the user could never shorten a name.
        QTest::keyClick(window->itemBox(), Qt::Key_Backspace); // "Flou" stays
        EXPECT_EQ(window->itemBox()->currentText(), QStringLiteral("Flou"));
        QTest::keyClick(window->itemBox(), Qt::Key_Tab);
        // The box takes the focus back because "Flou" names no ingredient. The wait allows for
        // this happening after the key press has returned.
        EXPECT_TRUE(QTest::qWaitFor([window] { return window->itemBox()->hasFocus(); }))
            << "no ingredient of that name";
        QTest::keyClick(window->itemBox(), Qt::Key_Escape);
    }));
    EXPECT_EQ(shared->Filter(), before);
}

// Editing an ingredient: the stored unit is chosen and the stored display text shown until
// the amount or the unit changes.
TEST_F(ServingsDialog, EditingAnIngredientKeepsItsUnitAndText)
{
    editing("Ingredient", QStringLiteral("Milk"));
    bag.Add(QStringLiteral("IngredientID"), milk);
    // Only the number reaches the amount box: "1 glass" shows as "1".
    bag.Add(QStringLiteral("Serves"), QStringLiteral("1 glass"));
    bag.Add(QStringLiteral("Unit"), 52);
    bag.Add(QStringLiteral("Display"), QStringLiteral("a glass"));
    bag.Add(QStringLiteral("Cost"), 0.4);
    EXPECT_FALSE(show(1, [this](frmServings* window) {
        EXPECT_EQ(window->windowTitle(), text(9169));
        EXPECT_EQ(window->titleLabel()->text(), text(9170));
        EXPECT_EQ(window->okButton()->Caption(), text(1037));
        EXPECT_FALSE(window->itemBox()->isEnabled());
        EXPECT_EQ(window->itemBox()->currentText(), QStringLiteral("Milk"));
        EXPECT_EQ(window->quantityBox()->text(), QStringLiteral("1"));
        // Milk is stored as fluid, hence millilitres where sugar had grams; at an amount of 1 the
        // other unit keeps its short form.
        EXPECT_EQ(units(window), (QStringList{QStringLiteral("ml."), QStringLiteral("tsp")}));
        EXPECT_EQ(window->unitList()->currentText(), QStringLiteral("ml."));
        EXPECT_EQ(window->displayBox()->text(), QStringLiteral("a glass"));
        EXPECT_TRUE(window->okButton()->Enabled());
        savePicture(*window, QStringLiteral("frmServings-edit.png"));
        // Accepts with nothing changed, so the unit and the display text must come back as they
        // went in.
        QTest::keyClick(window->quantityBox(), Qt::Key_Return);
    }));
    EXPECT_EQ(bag.Item(QStringLiteral("Unit")).Value().toInt(), 52);
    EXPECT_EQ(bag.Item(QStringLiteral("Display")).Value().toString(), QStringLiteral("a glass"));
    // The temporary owner deletes the ingredient at the end of this statement, so this is the one
    // call made for this answer.
    EXPECT_EQ(answeredIngredient()->property("ID").toInt(), milk);
}

// A wine has neither display text nor unit, and its window is lower; an amount of 0 shows 1.
TEST_F(ServingsDialog, EditingAWineShowsOnlyItsAmount)
{
    editing("Wine", QStringLiteral("Riesling"));
    bag.Add(QStringLiteral("Serves"), 0);
    EXPECT_FALSE(show(1, [this](frmServings* window) {
        EXPECT_EQ(window->titleLabel()->text(), text(9241));
        EXPECT_EQ(window->itemLabel()->text(), text(45019));
        EXPECT_EQ(window->height(), 206);
        EXPECT_FALSE(window->displayBox()->isVisible());
        EXPECT_FALSE(window->unitList()->isVisible());
        EXPECT_EQ(window->quantityBox()->text(), QStringLiteral("1"));
        // The box already shows 1, so it is selected first; otherwise the 3 would be added to it.
        window->quantityBox()->selectAll();
        QTest::keyClicks(window->quantityBox(), QStringLiteral("3"));
        window->okButton()->Click();
    }));
    EXPECT_EQ(bag.Item(QStringLiteral("Serves")).Value().toString(), QStringLiteral("3"));
    // A wine hands back no ingredient object, so there is nothing to delete here.
    EXPECT_EQ(bag.Item(QStringLiteral("Ingredient")).Value().value<QObject*>(), nullptr);
}

// OK is offered for an amount above 0 and below 1001 only, and Enter does nothing without it.
TEST_F(ServingsDialog, OkNeedsAnAmountBetweenZeroAndAThousand)
{
    editing("Recipe", QStringLiteral("Pancakes"));
    EXPECT_TRUE(show(1, [this](frmServings* window) {
        // Covers both sides of the upper limit, zero, a negative number and text. The valid "1"
        // comes last because the display check after the loop reads that amount.
        const std::pair<const char*, bool> amounts[] = {{"1000", true}, {"1001", false},
                                                        {"0", false},   {"-1", false},
                                                        {"abc", false}, {"1", true}};
        for (const auto& [amount, offered] : amounts) {
            window->quantityBox()->selectAll();
            QTest::keyClicks(window->quantityBox(), QLatin1String(amount));
            EXPECT_EQ(window->okButton()->Enabled(), offered) << amount;
        }
        EXPECT_EQ(window->displayBox()->text(), QStringLiteral("1 ") + text(9212));
        window->quantityBox()->selectAll();
        QTest::keyClicks(window->quantityBox(), QStringLiteral("abcdefg"));
        // The box takes five characters, so the last two keys are dropped.
        EXPECT_EQ(window->quantityBox()->text(), QStringLiteral("abcde"));
        // The display text follows the box even when it holds no number; the word after the amount
        // is then empty.
        EXPECT_EQ(window->displayBox()->text(), QStringLiteral("abcde "));
        QTest::keyClick(window->quantityBox(), Qt::Key_Return);
        EXPECT_TRUE(window->isVisible()) << "Enter is OK only while OK is offered";
        window->close(); // the close box
    }));
    // The two entries from editing() remain, as closing the window writes nothing back.
    EXPECT_EQ(bag.Count(), 2);
}

// Bags the dialog cannot serve end it unseen, as cancelled, with the bag as it was.
TEST_F(ServingsDialog, BagsItCannotServeCancelWithoutAWindow)
{
    // One request to refuse: the record mode, and the name and value of the only entry in the bag.
    struct Request
    {
        int mode;
        const char* first;
        const char* kind;
    };
    // In turn: adding a recipe, editing an unknown kind, adding without "For", and editing a wine
    // without the entry that names it.
    for (const Request& request : {Request{0, "For", "Recipe"}, Request{1, "For", "Pasta"},
                                   Request{0, "Caller", "Ingredient"}, Request{1, "For", "Wine"}}) {
        bag.Clear();
        bag.Add(QLatin1String(request.first), QLatin1String(request.kind));
        // The dialog is shown directly here and not through show(), so the mode has to be set by
        // hand.
        dialog.setRecordMode(request.mode);
        EXPECT_TRUE(dialog.Show(QStringLiteral("Servings"), &bag)) << request.kind;
        EXPECT_EQ(bag.Count(), 1);
    }
    bag.Clear();
    // An empty bag is refused as well, with the mode still at 1 from the last request.
    EXPECT_TRUE(dialog.Show(QStringLiteral("Servings"), &bag));
}
