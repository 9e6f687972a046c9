/*
 * Checks the picker from two sides: what its window shows while open, and what the parameter bag
 * holds once it has closed. A test fills `bag` and hands `show` a function that clicks and types
 * in the open window; `show` answers true when the dialog ended cancelled and false when something
 * was picked. The window moves between step 0, the options, and step 2, the results, where groups
 * are the tree's top-level nodes and foods or recipes are their children. The group counts
 * expected for recipes follow from the rows that `SetUp` inserts.
 */
#include "FlatButton.h"
#include "IngredientDialogFixture.h"
#include "LibraryContext.h"
#include "basIngredients.h"
#include "frmSelectUSDAIngredient.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

// The USDA food and recipe picker through the library's Dialog, searching the USDA foods the
// program ships (the nutrient database the build makes from Data/usda-sr21, linked by the
// session) and the recipes of the test's database.

namespace {

using Window = frmSelectUSDAIngredient;

// The helpers that read the tree are static and take the window, so the functions handed to `show`
// can call them without capturing the fixture.
class UsdaDialog : public IngredientDialogTest
{
protected:
    void SetUp() override
    {
        IngredientDialogTest::SetUp();
        // A failed ASSERT here also keeps the test body from running, so a missing food database
        // shows up as this one failure and not as many empty trees.
        ASSERT_TRUE(application().IsNutrientsInstalled());
        execute(QStringLiteral("INSERT INTO categories (id, name, type) VALUES (801, 'Desserts', "
                               "1), (802, 'Drinks', 1)"));
        // Five of the six names hold "nutmeg" in differing case, and one of those five is deleted,
        // so a search for it must list four. Two rows agree in name and category, one has no
        // category, and Lemonade must never match.
        execute(QStringLiteral(
            "INSERT INTO recipes (name, category_id, deleted_yn) VALUES ('Nutmeg Custard', 801, "
            "0), ('Eggnog with nutmeg', 802, 0), ('Eggnog with nutmeg', 802, 0), ('Nutmeg "
            "Biscuits', NULL, 0), ('Old nutmeg cake', 801, 1), ('Lemonade', 802, 0)"));
    }

    bool show(const std::function<void(Window*)>& act)
    {
        return IngredientDialogTest::show<Window>("SelectUSDAIngredient", act);
    }

    static QString textOf(Window* window, const QString& key)
    {
        // A missing key gives "(none)", so a comparison fails with a readable text instead of the
        // test crashing on a null node.
        QTreeWidgetItem* node = window->node(key);
        return node ? node->text(0) : QStringLiteral("(none)");
    }

    static int itemCount(Window* window)
    {
        // Counts only the children of the top-level nodes; the group rows themselves are left out.
        int items = 0;
        for (int top = 0; top < window->tree()->topLevelItemCount(); ++top)
            items += window->tree()->topLevelItem(top)->childCount();
        return items;
    }

    static QStringList groups(Window* window)
    {
        QStringList texts;
        for (int top = 0; top < window->tree()->topLevelItemCount(); ++top)
            texts << window->tree()->topLevelItem(top)->text(0);
        return texts;
    }

    static QStringList bagNames(const Parameters& parameters)
    {
        QStringList names;
        // Parameters are numbered from 1, so the loop includes Count() itself.
        for (int position = 1; position <= parameters.Count(); ++position)
            names << parameters.Item(position).Name();
        return names;
    }

    // The INSERT leaves recipe ids to the database, so a test has to read them back. Ask only for
    // a name that was inserted once; the eggnog name stands for two rows.
    qint32 recipeId(const char* name) { return idOf("recipes", QLatin1String(name)); }
};

} // namespace

TEST_F(UsdaDialog, SearchingTheFoodsGroupsThemAndFinishHandsBackTheFoodAndItsFactors)
{
    // Mixed case on purpose: the foods found below spell it "nutmeg".
    bag.Add(QStringLiteral("Criteria"), QStringLiteral("NutMeg"));
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    // Kept from before the dialog opens, because the dialog puts its own help file into the shared
    // library context while it is open and must put this one back on closing.
    const QString helpFile = basIngredients::Library().helpFile;
    EXPECT_FALSE(show([](Window* window) {
        EXPECT_EQ(basIngredients::Library().helpFile, QStringLiteral("Wizard_Zavazadiz_US.chm"));
        EXPECT_EQ(window->currentStep(), 0);
        EXPECT_TRUE(window->option(Window::SearchIngredients)->isChecked());
        EXPECT_EQ(window->ingredientsBox()->text(), QStringLiteral("NutMeg"));
        EXPECT_FALSE(window->recipesBox()->isEnabled());
        EXPECT_TRUE(window->button(Window::Next)->Enabled());
        EXPECT_FALSE(window->button(Window::Back)->Enabled());
        EXPECT_FALSE(window->button(Window::Finish)->Enabled());
        savePicture(*window, QStringLiteral("frmSelectUSDAIngredient-options.png"));
        // Return in the search box does the work of Next and leads straight from step 0 to step 2.
        QTest::keyClick(window->ingredientsBox(), Qt::Key_Return);

        ASSERT_EQ(window->currentStep(), 2);
        // The number in brackets is the count of foods under the group. The order of the groups is
        // checked too, and it is not alphabetical.
        EXPECT_EQ(groups(window), (QStringList{QStringLiteral("Spices and Herbs (1)"),
                                               QStringLiteral("Fats and Oils (1)")}));
        // An item's key is "I" followed by the food's number; the same number without the "I"
        // comes back as Link at the end.
        EXPECT_EQ(textOf(window, QStringLiteral("I02025")),
                  QStringLiteral("Spices, nutmeg, ground"));
        EXPECT_EQ(textOf(window, QStringLiteral("I04572")),
                  QStringLiteral("Oil, vegetable, nutmeg butter"));
        QTreeWidgetItem* spices = window->node(QStringLiteral("G0200"));
        ASSERT_TRUE(spices);
        EXPECT_TRUE(spices->font(0).bold());
        EXPECT_TRUE(spices->isExpanded());
        // An empty tag is what sets a group apart from an item, whose tag carries the values to
        // hand back.
        EXPECT_TRUE(Window::tagOf(spices).isEmpty());
        EXPECT_FALSE(window->button(Window::Next)->Enabled());
        EXPECT_TRUE(window->button(Window::Back)->Enabled());

        // A group neither finishes nor enables Finish; an item does.
        QTreeWidget* tree = window->tree();
        // visualItemRect is in viewport coordinates, so the mouse events go to the viewport and
        // not to the tree itself.
        const QRect groupPlace = tree->visualItemRect(spices);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, groupPlace.center());
        EXPECT_FALSE(window->button(Window::Finish)->Enabled());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, groupPlace.center());
        EXPECT_TRUE(window->isVisible());
        spices->setExpanded(true); // the double click folded it
        // The group has to be open at this point: an item inside a folded group has no visible
        // rectangle to click.
        QTreeWidgetItem* nutmeg = window->node(QStringLiteral("I02025"));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(nutmeg).center());
        EXPECT_TRUE(window->button(Window::Finish)->Enabled());
        savePicture(*window, QStringLiteral("frmSelectUSDAIngredient.png"));
        QTest::mouseClick(window->button(Window::Finish), Qt::LeftButton);
    }));
    // The names are compared in order and as a whole list, which also proves that the caller's
    // Criteria and Caller entries are gone.
    EXPECT_EQ(bagNames(bag), (QStringList{"Name", "Link", "FF", "PF", "CF", "Type"}));
    EXPECT_EQ(bag.Item("Name").Value().toString(), QStringLiteral("Spices, nutmeg, ground"));
    // Compared as text, since the leading zero belongs to the food's number and would be lost in a
    // numeric value.
    EXPECT_EQ(bag.Item("Link").Value().toString(), QStringLiteral("02025"));
    EXPECT_EQ(bag.Item("FF").Value().toString(), QStringLiteral("8.37"));
    EXPECT_EQ(bag.Item("PF").Value().toString(), QStringLiteral("3.47"));
    EXPECT_EQ(bag.Item("CF").Value().toString(), QStringLiteral("4.07"));
    EXPECT_EQ(bag.Item("Type").Value().toString(), QStringLiteral("USDA"));
    EXPECT_EQ(basIngredients::Library().helpFile, helpFile);
}

TEST_F(UsdaDialog, TheSearchTextIsBoundAndTheOptionsDecideWhetherNextIsPossible)
{
    // The quote would close a text literal if the criteria were pasted into the SQL, and OR 1=1
    // would then match every food. An empty tree shows that the whole string was taken as search
    // text.
    bag.Add(QStringLiteral("Criteria"), QStringLiteral("zebra' OR 1=1 --"));
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    EXPECT_TRUE(show([](Window* window) {
        window->button(Window::Next)->Click();
        ASSERT_EQ(window->currentStep(), 2);
        EXPECT_EQ(window->tree()->topLevelItemCount(), 0); // no food holds that text
        EXPECT_FALSE(window->button(Window::Finish)->Enabled());

        window->button(Window::Back)->Click();
        ASSERT_EQ(window->currentStep(), 0);
        window->ingredientsBox()->selectAll();
        // Typing over the selection leaves three blanks in the box, which must count as no search
        // text at all.
        QTest::keyClicks(window->ingredientsBox(), QStringLiteral("   "));
        EXPECT_FALSE(window->button(Window::Next)->Enabled());
        QTest::keyClick(window->ingredientsBox(), Qt::Key_Return); // swallowed
        EXPECT_EQ(window->currentStep(), 0);
        window->option(Window::BrowseIngredients)->click();
        EXPECT_TRUE(window->button(Window::Next)->Enabled());
        EXPECT_FALSE(window->ingredientsBox()->isEnabled());
        window->option(Window::SearchRecipes)->click();
        EXPECT_FALSE(window->button(Window::Next)->Enabled()); // its box is empty
        EXPECT_TRUE(window->recipesBox()->hasFocus());
        window->option(Window::BrowseRecipes)->click();
        EXPECT_TRUE(window->button(Window::Next)->Enabled());

        // The box still holds the three blanks from above, so they are selected again for the
        // typed word to replace them.
        window->option(Window::SearchIngredients)->click();
        window->ingredientsBox()->selectAll();
        QTest::keyClicks(window->ingredientsBox(), QStringLiteral("buttermilk"));
        QTest::keyClick(window->ingredientsBox(), Qt::Key_Return);
        ASSERT_EQ(window->currentStep(), 2);
        EXPECT_EQ(groups(window), (QStringList{QStringLiteral("Dairy and Egg Products (3)"),
                                               QStringLiteral("Fats and Oils (4)"),
                                               QStringLiteral("Baked Products (21)")}));
        // Escape once the search is over cancels the whole dialog, which is why `show` answers
        // true.
        QTest::keyClick(window->tree(), Qt::Key_Escape); // Cancel on the results
    }));
    EXPECT_EQ(bag.Count(), 2); // the caller's own values
}

// A cook types the words of a food as they come: every word must occur, in any order and
// whatever stands between them; a search that finds nothing says so.
TEST_F(UsdaDialog, EveryWordOfTheSearchFindsTheFoodInAnyOrderAndNothingFoundSaysSo)
{
    struct Case
    {
        QString typed;
        QString food; // a key the tree must hold
    };
    // The pairs expect the same food for reordered words, for other letter case, for a comma after
    // a word, and for "all purpose" typed without the hyphen.
    const QList<Case> cases = {
        {QStringLiteral("egg whole raw"), QStringLiteral("I01123")},
        {QStringLiteral("raw, WHOLE egg"), QStringLiteral("I01123")},
        {QStringLiteral("wheat flour white all-purpose"), QStringLiteral("I20081")},
        {QStringLiteral("all purpose white wheat flour"), QStringLiteral("I20081")},
    };
    // No Criteria is given, so each search text comes from the typing below.
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    EXPECT_TRUE(show([&cases](Window* window) {
        auto* description = window->findChild<QLabel*>(QStringLiteral("lblTitleDesc"));
        ASSERT_TRUE(description);
        for (const Case& search : cases) {
            // Names the typed text in a failure message, as the same checks run for each case.
            SCOPED_TRACE(search.typed.toStdString());
            window->ingredientsBox()->selectAll();
            QTest::keyClicks(window->ingredientsBox(), search.typed);
            QTest::keyClick(window->ingredientsBox(), Qt::Key_Return);
            ASSERT_EQ(window->currentStep(), 2);
            EXPECT_TRUE(window->node(search.food));
            EXPECT_EQ(description->text(),
                      QStringLiteral("Choose the USDA food whose nutrient values to use and "
                                     "press OK."));
            // Back returns to the options, where the next round types into the search box again.
            QTest::mouseClick(window->button(Window::Back), Qt::LeftButton);
        }
        window->ingredientsBox()->selectAll();
        // "egg" alone does occur in foods, as the cases above show, so an empty tree proves that
        // one matching word is not enough.
        QTest::keyClicks(window->ingredientsBox(), QStringLiteral("egg zebra"));
        QTest::keyClick(window->ingredientsBox(), Qt::Key_Return);
        ASSERT_EQ(window->currentStep(), 2);
        EXPECT_EQ(window->tree()->topLevelItemCount(), 0);
        EXPECT_EQ(description->text(), QStringLiteral("No USDA food has every word of the "
                                                      "search. Press Back to try other words."));
        savePicture(*window, QStringLiteral("frmSelectUSDAIngredient-nothing-found.png"));
        QTest::keyClick(window->tree(), Qt::Key_Escape);
    }));
}

TEST_F(UsdaDialog, RecipesAreFoundByCategoryAndTwoOfOneNameAreBothListed)
{
    bag.Add(QStringLiteral("Criteria"), QStringLiteral("nutmeg"));
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Recipe"));
    // Read before the dialog opens, so that the function can capture the plain number and the
    // checks after `show` can use it too.
    const qint32 custard = recipeId("Nutmeg Custard");
    EXPECT_FALSE(show([custard](Window* window) {
        // The caller "Recipe" decides which option is preselected and which box receives the
        // criteria; the box for foods stays empty.
        EXPECT_TRUE(window->option(Window::SearchRecipes)->isChecked());
        EXPECT_EQ(window->recipesBox()->text(), QStringLiteral("nutmeg"));
        EXPECT_TRUE(window->ingredientsBox()->text().isEmpty());
        EXPECT_FALSE(window->ingredientsBox()->isEnabled());
        window->button(Window::Next)->Click();
        ASSERT_EQ(window->currentStep(), 2);
        // The deleted recipe stays out; the one without a category comes last.
        EXPECT_EQ(groups(window),
                  (QStringList{QStringLiteral("Desserts (1)"), QStringLiteral("Drinks (2)"),
                               QStringLiteral("Other Recipes (1)")}));
        // Recipe keys are built from the id and not from the name, so the two eggnogs get separate
        // nodes and Drinks counts 2.
        const QString key = QStringLiteral("I%1").arg(custard);
        EXPECT_EQ(Window::tagOf(window->node(key)),
                  QStringLiteral("Desserts|Nutmeg Custard|%1|9|4|4").arg(custard));
        QTreeWidget* tree = window->tree();
        const QPoint custardPlace = tree->visualItemRect(window->node(key)).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, custardPlace);
        EXPECT_TRUE(window->button(Window::Finish)->Enabled());
        // A double click on an item finishes the dialog without the button, while the one on a
        // group in the first test left it open.
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, custardPlace);
    }));
    EXPECT_EQ(bag.Item("Link").Value().toString(), QString::number(custard));
    EXPECT_EQ(bag.Item("Type").Value().toString(), QStringLiteral("Recipe"));
}

TEST_F(UsdaDialog, CancelDuringTheSearchShowsWhatWasFoundAndTheCloseBoxWaitsForIt)
{
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    EXPECT_TRUE(show([](Window* window) {
        window->option(Window::BrowseIngredients)->click();
        // Cancel while the tenth row is on its way: the nine before it are shown.
        auto stop = std::make_shared<QMetaObject::Connection>();
        *stop = QObject::connect(window->tree()->model(), &QAbstractItemModel::rowsInserted, window,
                                 [window, stop] {
                                     // The signal also comes for group rows, so the foods are
                                     // counted anew each time instead of counting signals.
                                     if (itemCount(window) == 9) {
                                         // Disconnected first, so that Escape is sent only once.
                                         // The connection sits behind a shared pointer because the
                                         // function is handed to connect before connect has
                                         // returned the handle it needs.
                                         QObject::disconnect(*stop);
                                         QTest::keyClick(window, Qt::Key_Escape);
                                     }
                                 });
        QTest::keyClick(window->button(Window::Next), Qt::Key_Return);
        // The search runs inside the key press, so it is already over here: Escape during a search
        // stops the search and leaves the window open.
        EXPECT_TRUE(window->isVisible());
        ASSERT_EQ(window->currentStep(), 2);
        EXPECT_EQ(itemCount(window), 9);
        EXPECT_EQ(groups(window), QStringList{QStringLiteral("Dairy and Egg Products (9)")});

        // An item chosen and then unselected: Finish ends the dialog cancelled, bag emptied.
        QTreeWidget* tree = window->tree();
        const QPoint butter = tree->visualItemRect(window->node(QStringLiteral("I01001"))).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, butter);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, butter);
        // Finish stays enabled although Ctrl and a click have just taken the selection away.
        EXPECT_TRUE(window->button(Window::Finish)->Enabled());
        QTest::mouseClick(window->button(Window::Finish), Qt::LeftButton);
    }));
    // Unlike Escape on the results, which leaves the caller's values in place, finishing with
    // nothing selected empties the bag.
    EXPECT_EQ(bag.Count(), 0);

    // The bag was emptied above, so the caller has to be named again for the second dialog.
    bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    EXPECT_TRUE(show([](Window* window) {
        window->option(Window::BrowseRecipes)->click();
        QObject::connect(window->tree()->model(), &QAbstractItemModel::rowsInserted, window,
                         [window] {
                             window->close();
                             EXPECT_TRUE(window->searching()); // it goes once the search ended
                         });
        // Click returns only after the search has ended. The close asked for during it then takes
        // effect, and `show` reports the dialog as cancelled.
        window->button(Window::Next)->Click();
        EXPECT_FALSE(window->searching());
    }));
    // Closing the window keeps the caller's entry, just as Escape does.
    EXPECT_EQ(bag.Count(), 1);
}
