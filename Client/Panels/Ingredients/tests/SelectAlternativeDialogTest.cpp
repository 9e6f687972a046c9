/*
 * Opens the window for choosing alternative ingredients and checks which selected rows come back
 * in the bag. The fixture saves five ingredients, and each test adds a category to the bag,
 * selects rows by name in a callback and closes the window. The window has a full list and a
 * category list, and a check box decides which of them is on show and therefore counts. On success
 * the bag holds one entry per selected ingredient, with its name as the entry's name and its id as
 * the value.
 */
#include "Dialog.h"
#include "FlatButton.h"
#include "GridRows.h"
#include "IngredientDetails.h"
#include "IngredientPanelFixture.h"
#include "Parameters.h"
#include "frmSelectAlternative.h"

#include <Database.h>
#include <Ingredient.h>
#include <ModalDialogs.h>
#include <Namespace.h>
#include <TestSupport.h>
#include <twEnums.h>
#include <vbalGrid.h>

#include <QCheckBox>
#include <QTest>
#include <functional>

namespace {

// The select alternative dialog through the library's Dialog, on five ingredients of which
// two are herbs.
class SelectAlternativeDialog : public IngredientPanelTest
{
protected:
    void SetUp() override
    {
        IngredientPanelTest::SetUp();
        makePanel(); // binds the library's resource files as the host does
        execute(QStringLiteral("INSERT INTO categories (name, type) VALUES ('Herbs', 2)"));
        // Reads back the id of the category just inserted, relying on new rows getting the highest
        // id.
        herbs = scalar(application().Session()->Database(),
                       QStringLiteral("SELECT MAX(id) FROM categories"))
                    .toInt();
        // The names are in alphabetical order, so the position in ids matches the row order of the
        // full list: ids[0] is Basil and ids[4] is Lime.
        for (const char* name : {"Basil", "Chervil", "Dill", "Lemon", "Lime"}) {
            std::unique_ptr<TW3Lib::Ingredient> made(qobject_cast<TW3Lib::Ingredient*>(
                application().CreateItem(TW3Lib::twItemType::Ingredient)));
            made->setName(QLatin1String(name));
            // Basil and Chervil become herbs, Dill is explicitly given category 0, and the two L
            // names keep the category a new ingredient starts with.
            if (name[0] != 'L')
                made->setCategoryID(name[0] == 'D' ? 0 : herbs);
            // A fatal failure in SetUp keeps the test body from running, so the tests can index
            // ids without checking its size.
            ASSERT_EQ(made->Save(), TW3Lib::twRecordSuccess);
            ids << made->ID();
        }
        dialog.setServer(&application());
        bag.Add(QStringLiteral("Caller"), QStringLiteral("Ingredient"));
    }

    // The callback is registered first because Show does not return until the modal window has
    // closed.
    bool show(const std::function<void(frmSelectAlternative*)>& act)
    {
        TestSupport::whenModalShown<frmSelectAlternative>(
            [act](frmSelectAlternative* window) { act(window); });
        return dialog.Show(QStringLiteral("SelectAlternative"), &bag);
    }

    static int rowOf(vbalGrid* grid, const QString& name)
    {
        return GridRows::rowOf(grid, QStringLiteral("Ingredient"), name);
    }

    static void pick(vbalGrid* grid, const QStringList& names)
    {
        for (const QString& name : names)
            grid->setCellSelected(rowOf(grid, name), QStringLiteral("Ingredient"), true);
    }

    pnlIngredients::Dialog dialog;
    Parameters bag;
    qint32 herbs = 0;
    QList<qint32> ids;
};

} // namespace

TEST_F(SelectAlternativeDialog, SelectedRowsComeBackTopToBottomByNameWithTheirIds)
{
    bag.Add(QStringLiteral("Category"), -1);
    EXPECT_FALSE(show([](frmSelectAlternative* window) {
        EXPECT_EQ(window->fullList()->Rows(), 5);
        EXPECT_EQ(window->categoryList()->Rows(), 0);
        EXPECT_EQ(window->shownList(), window->fullList());
        // Picked out of order on purpose: the result follows the rows from top to bottom, not the
        // order of selection.
        pick(window->fullList(),
             {QStringLiteral("Lime"), QStringLiteral("Basil"), QStringLiteral("Dill")});
        window->okButton()->Click();
    }));
    // "Caller" and "Category" are gone, and only the three picks remain.
    ASSERT_EQ(bag.Count(), 3);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Basil"));
    EXPECT_EQ(bag.Item(1).Value().toInt(), ids[0]);
    EXPECT_EQ(bag.Item(2).Name(), QStringLiteral("Dill"));
    EXPECT_EQ(bag.Item(3).Name(), QStringLiteral("Lime"));
    EXPECT_EQ(bag.Item(3).Value().toInt(), ids[4]);
}

TEST_F(SelectAlternativeDialog, OnlyTheSelectionOfTheListOnShowCounts)
{
    bag.Add(QStringLiteral("Category"), herbs);
    EXPECT_FALSE(show([this](frmSelectAlternative* window) {
        // Lemon stays selected in the list that is about to be hidden, and must not turn up in the
        // result.
        pick(window->fullList(), {QStringLiteral("Lemon")});
        window->categoryBox()->setChecked(true);
        ASSERT_EQ(window->shownList(), window->categoryList());
        EXPECT_TRUE(window->categoryList()->isVisible());
        EXPECT_FALSE(window->fullList()->isVisible());
        ASSERT_EQ(window->categoryList()->Rows(), 2);
        EXPECT_EQ(window->categoryList()->CellItemData(1, QStringLiteral("Category")), herbs);
        pick(window->categoryList(), {QStringLiteral("Chervil")});
        // A double click on the category's list does nothing.
        emit window->categoryList()->DblClick(1, 1);
        EXPECT_TRUE(window->isVisible());
        savePicture(*window, QStringLiteral("frmSelectAlternative.png"));
        window->okButton()->Click();
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Chervil"));
    EXPECT_EQ(bag.Item(1).Value().toInt(), ids[1]);
}

TEST_F(SelectAlternativeDialog, NothingSelectedOrACategoryWithoutIngredientsCountsAsCancel)
{
    bag.Add(QStringLiteral("Category"), 4242);
    EXPECT_TRUE(show([](frmSelectAlternative* window) {
        // Basil is selected only in the full list. Category 4242 matches no ingredient, so the
        // list on show has no rows and OK finds nothing to return.
        pick(window->fullList(), {QStringLiteral("Basil")});
        window->categoryBox()->setChecked(true);
        EXPECT_EQ(window->categoryList()->Rows(), 0);
        window->okButton()->Click();
    }));
    // Unlike Escape, OK without a selection empties the bag although Show reports a cancel, so
    // "Category" has to be added again below.
    EXPECT_EQ(bag.Count(), 0);

    // A double click on the full list acts as OK with the rows selected then.
    bag.Add(QStringLiteral("Category"), -1);
    EXPECT_FALSE(show([](frmSelectAlternative* window) {
        pick(window->fullList(), {QStringLiteral("Dill")});
        // Row 3 is Dill. The signal is emitted directly, with no real click to select the row, so
        // the pick before it is needed.
        emit window->fullList()->DblClick(3, 1);
    }));
    ASSERT_EQ(bag.Count(), 1);
    EXPECT_EQ(bag.Item(1).Name(), QStringLiteral("Dill"));

    // Escape keeps the caller's bag.
    EXPECT_TRUE(show([](frmSelectAlternative* window) {
        window->activateWindow();
        // The failure is recorded without returning, so that Escape is still sent and the window
        // does not stay open.
        if (!QTest::qWaitForWindowActive(window))
            ADD_FAILURE() << "the window did not become active";
        QTest::keyClick(window, Qt::Key_Escape);
    }));
    EXPECT_EQ(bag.Count(), 1);
}
