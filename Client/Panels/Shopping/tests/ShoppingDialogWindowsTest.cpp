/*
 * Drives two dialogs through tables of ways to leave them and checks the cancelled flag that show
 * returns and what the shared bag holds afterwards. Each case refills the bag first, because the
 * window before it may have changed or emptied it. The case's action runs in the callback while
 * the window is open, so the bag is checked only after show has returned.
 */
#include "ShoppingPanelFixture.h"
#include "frmShoplistAskPrint.h"
#include "frmViewRecipes.h"

#include <FlatButton.h>
#include <UnitsForm.h>
#include <Variant.h>
#include <vbalGrid.h>

#include <TypeAheadCombo.h>

#include <QCheckBox>
#include <QRadioButton>

using pnlShopping::frmShoplistAskPrint;
using pnlShopping::frmViewRecipes;

// The layout comes back with the supplier choice, which the box keeps while the list's own
// layout is chosen; the dialog opens on the list's own layout whatever the bag named, and
// Escape and the close box cancel.
TEST_F(ShoppingPanelTest, PrintChoiceAnswersTheLayoutAndTheSupplierChoice)
{
    // The expected type and save count only where cancelled is false; for Escape and the close box
    // the 0 and false are never compared.
    struct Case
    {
        const char* what;
        std::function<void(frmShoplistAskPrint*)> act;
        bool cancelled;
        qint32 type;
        bool save;
    };
    const std::vector<Case> cases = {
        {"OK untouched", [](frmShoplistAskPrint* w) { w->okButton()->Click(); }, false, 0, false},
        {"grouped and stored",
         [](frmShoplistAskPrint* w) {
             w->option(1)->click();
             w->saveBox()->click();
             w->okButton()->Click();
         },
         false, 1, true},
        {"ticked, then the own layout",
         [](frmShoplistAskPrint* w) {
             // Option 2 makes the box available for the tick, and going back to option 0 disables
             // it without clearing it. So OK answers type 0 with save true, where the untouched
             // case gives 0 and false.
             w->option(2)->click();
             w->saveBox()->click();
             w->option(0)->click();
             EXPECT_FALSE(w->saveBox()->isEnabled());
             EXPECT_TRUE(w->saveBox()->isChecked());
             w->okButton()->Click();
         },
         false, 0, true},
        {"Escape", [](frmShoplistAskPrint* w) { QTest::keyClick(w, Qt::Key_Escape); }, true, 0,
         false},
        {"close box", [](frmShoplistAskPrint* w) { w->close(); }, true, 0, false},
    };
    for (const Case& c : cases) {
        bag.Clear();
        // The 2 differs from option 0, which must be checked on opening, so a dialog that took its
        // choice from the bag would fail the first check below.
        bag.Add(QStringLiteral("PrintingType"), 2);
        const bool cancelled =
            show<frmShoplistAskPrint>("AskPrintType", [&c](frmShoplistAskPrint* w) {
                EXPECT_TRUE(w->option(0)->isChecked()) << c.what;
                EXPECT_FALSE(w->saveBox()->isEnabled()) << c.what;
                if (std::string(c.what) == "grouped and stored")
                    TestSupport::savePicture(*w, QStringLiteral("shopping_print_choice.png"));
                c.act(w);
            });
        EXPECT_EQ(cancelled, c.cancelled) << c.what;
        if (c.cancelled)
            continue;
        // PrintingType was there before the window opened, so a count of 2 means its value was
        // replaced and only Save was added.
        ASSERT_EQ(bag.Count(), 2) << c.what;
        EXPECT_EQ(Vb::CLng(bag.Item(QStringLiteral("PrintingType")).Value()), c.type) << c.what;
        EXPECT_EQ(Vb::CBool(bag.Item(QStringLiteral("Save")).Value()), c.save) << c.what;
    }
}

// One row per parameter by position; OK, Escape and a double click close with the bag
// emptied, not cancelled; only the close box cancels.
TEST_F(ShoppingPanelTest, LineRecipesListTheBagAndOnlyTheCloseBoxCancels)
{
    struct Case
    {
        const char* what;
        std::function<void(frmViewRecipes*)> act;
        bool cancelled;
    };
    const std::vector<Case> cases = {
        {"OK", [](frmViewRecipes* w) { w->okButton()->Click(); }, false},
        {"Escape", [](frmViewRecipes* w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
        {"double click", [](frmViewRecipes* w) { Q_EMIT w->grid()->DblClick(1, 1); }, false},
        {"close box", [](frmViewRecipes* w) { w->close(); }, true},
    };
    for (const Case& c : cases) {
        bag.Clear();
        // Recipe3 goes in before Recipe1, so Pancakes in row 1 shows that rows follow the bag's
        // order and not the number in the name.
        bag.Add(QStringLiteral("Recipe3"), QStringLiteral("Pancakes"));
        bag.Add(QStringLiteral("Recipe1"), QStringLiteral("Crêpes with a very long name indeed"));
        const bool cancelled = show<frmViewRecipes>("ViewRecipes", [&c](frmViewRecipes* w) {
            ASSERT_EQ(w->grid()->Rows(), 2) << c.what;
            EXPECT_EQ(w->grid()->CellText(1, 1).toString(), QStringLiteral("Pancakes"));
            // The signal carries pointers to these locals, so the window has to answer during the
            // emit; refused turns true only if a handler sets it.
            bool refused = false;
            int width = 10;
            Q_EMIT w->grid()->ColumnWidthChanging(1, &width, &refused);
            EXPECT_TRUE(refused);
            if (std::string(c.what) == "OK")
                TestSupport::savePicture(*w, QStringLiteral("shopping_line_recipes.png"));
            c.act(w);
        });
        EXPECT_EQ(cancelled, c.cancelled) << c.what;
        EXPECT_EQ(bag.Count(), c.cancelled ? 2 : 0) << c.what;
    }
    // With nothing in the bag the window still opens, without rows, and OK is still no cancel.
    bag.Clear();
    EXPECT_FALSE(show<frmViewRecipes>("ViewRecipes", [](frmViewRecipes* w) {
        EXPECT_EQ(w->grid()->Rows(), 0);
        w->okButton()->Click();
    }));
}
