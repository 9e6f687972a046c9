/*
 * Tests the profit dialog, which makes a price from a cost and a markup in percent, or takes the
 * price as typed. show puts the cost in the shared bag, registers the test's steps for the moment
 * the window is up and then opens the dialog. Its result is true when the dialog was cancelled;
 * after OK the price is read from the bag under Profit.
 */
#include "Dialog.h"
#include "FlatButton.h"
#include "LocaleAmounts.h"
#include "Parameters.h"
#include "RecipeDetails.h"
#include "RecipePanelFixture.h"
#include "frmRecipeProfit.h"

#include <ModalDialogs.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

class RecipeProfit : public RecipePanelTest
{
protected:
    void SetUp() override
    {
        RecipePanelTest::SetUp();
        makePanel(); // binds the library's resource files as the host does
    }

    // Shows the dialog for the cost; `act` runs on the window once it is up.
    bool show(const QVariant& cost, const std::function<void(frmRecipeProfit*)>& act)
    {
        // A test may call show twice, so the Profit left by the first call must go before the
        // second.
        bag.Clear();
        // An invalid QVariant leaves the Cost entry out altogether, which is how a test asks for a
        // dialog without a cost.
        if (cost.isValid())
            bag.Add(QStringLiteral("Cost"), cost);
        // Registered before Show, because the steps have to run while Show is still waiting for
        // the window to close.
        TestSupport::whenModalShown<frmRecipeProfit>(act);
        return dialog.Show(QStringLiteral("RecipeProfit"), &bag);
    }

    double profit() const { return bag.Item(QStringLiteral("Profit")).Value().toDouble(); }

    pnlRecipes::Dialog dialog;
    Parameters bag;
};

} // namespace

TEST_F(RecipeProfit, aMarkupIsAddedToTheCostAsTheCurrencyRoundsIt)
{
    EXPECT_FALSE(show(12.346, [](frmRecipeProfit* window) {
        EXPECT_DOUBLE_EQ(window->cost(), 12.35);
        EXPECT_FALSE(window->okButton()->Enabled());
        window->markupBox()->setText(QStringLiteral("10"));
        savePicture(*window, QStringLiteral("frmRecipeProfit.png"));
        window->okButton()->Click();
    }));
    // OK leaves a single entry, Profit, in place of Cost. The cost is rounded before the markup:
    // 12.346 becomes 12.35, and 12.35 * 1.10 = 13.585, where the unrounded cost would give
    // 13.5806.
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_DOUBLE_EQ(profit(), 13.585);

    EXPECT_FALSE(show(10.0, [](frmRecipeProfit* window) {
        // Typed and confirmed with Enter instead of the button: 10.0 plus 50 percent is 15.0.
        QTest::keyClicks(window->markupBox(), QStringLiteral("50"));
        QTest::keyClick(window->markupBox(), Qt::Key_Return);
    }));
    EXPECT_DOUBLE_EQ(profit(), 15.0);
}

TEST_F(RecipeProfit, okStaysOffUntilTheNumberIsPositive)
{
    EXPECT_TRUE(show(10.0, [](frmRecipeProfit* window) {
        for (const char* text : {"", "0", "-5", "abc", "   "}) {
            window->markupBox()->setText(QString::fromLatin1(text));
            EXPECT_FALSE(window->okButton()->Enabled()) << text;
            QTest::keyClick(window->markupBox(), Qt::Key_Return); // Enter does nothing then
        }
        window->markupBox()->setText(QStringLiteral("5"));
        EXPECT_TRUE(window->okButton()->Enabled());
        // Escape cancels, so show returns true although a valid markup of 5 stands in the box.
        QTest::keyClick(window->markupBox(), Qt::Key_Escape);
    }));
    EXPECT_DOUBLE_EQ(bag.Item(QStringLiteral("Cost")).Value().toDouble(), 10.0); // bag untouched
}

TEST_F(RecipeProfit, theAmountIsThePriceItselfAndShowsAsCurrencyWhenLeft)
{
    EXPECT_FALSE(show(QVariant(), [](frmRecipeProfit* window) {
        window->amountOption()->click();
        EXPECT_FALSE(window->markupBox()->isEnabled());
        EXPECT_TRUE(window->amountBox()->isEnabled());
        EXPECT_FALSE(window->okButton()->Enabled()); // a missing cost starts at 0
        window->amountBox()->setText(QStringLiteral("20"));
        // The focus moves as the window sees it, whether or not it is the active one.
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(window->amountBox(), &leaving);
        EXPECT_EQ(window->amountBox()->text(), LocaleAmounts::currency(20));
        QFocusEvent entering(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(window->amountBox(), &entering);
        EXPECT_EQ(window->amountBox()->text(), LocaleAmounts::plain(20));
        // Waits for the selection, which need not be there yet when sendEvent returns.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->amountBox()->selectedText() == LocaleAmounts::plain(20); }));
        EXPECT_TRUE(window->okButton()->Enabled());
        window->okButton()->Click();
    }));
    // The typed 20 is the whole price; nothing is added to it.
    EXPECT_DOUBLE_EQ(profit(), 20.0);
}

TEST_F(RecipeProfit, theCloseBoxCancelsAndKeepsTheBag)
{
    // Closing the window counts as a cancel, so the one entry left in the bag is the Cost that
    // show put there.
    EXPECT_TRUE(show(3.0, [](frmRecipeProfit* window) { window->close(); }));
    EXPECT_EQ(bag.Count(), 1);
    EXPECT_FALSE(bag.contains(QStringLiteral("Profit")));
}
