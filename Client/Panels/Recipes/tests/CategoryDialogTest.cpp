/*
 * Checks which categories the dialog offers, which it selects at the start, and what the bag holds
 * after OK, a double click, Esc and the close box. The cases fill a bag, open the dialog through
 * show with a function that acts on the window, and then look at the bag. A true result means that
 * the dialog was cancelled or never shown. SetUp adds five categories, and the expected ids and
 * names come from these.
 */
#include "FlatButton.h"
#include "LineDialogFixture.h"
#include "RecipeDetails.h"
#include "frmSelectCategory.h"
#include "vbalGrid.h"

#include <Database.h>
#include <Namespace.h>

namespace {

class CategoryDialog : public LineDialogTest
{
protected:
    // The new id is read back as the largest one, which holds as long as ids rise and nothing else
    // inserts a category in between.
    qint32 newCategory(const QString& name, int type)
    {
        execute(QStringLiteral("INSERT INTO categories (name, \"type\") VALUES (?, ?)"),
                {name, type});
        return scalar(application().Session()->Database(),
                      QStringLiteral("SELECT MAX(id) FROM categories"))
            .toInt();
    }

    void SetUp() override
    {
        // The base class goes first, because newCategory works on the application's database.
        LineDialogTest::SetUp();
        // Types 11 and 1 belong to caller 14, type 2 to caller 12 and type 8 to caller 61. The
        // first three are not inserted in alphabetical order, so a grid left unsorted would fail
        // the comparisons. The last two are compared by name alone, so their ids are not kept.
        soups = newCategory(QStringLiteral("Chilled Soups"), 11);
        cocktails = newCategory(QStringLiteral("Tiki Cocktails"), 1);
        desserts = newCategory(QStringLiteral("Frozen Desserts"), 11);
        newCategory(QStringLiteral("Raw Dairy"), 2);
        newCategory(QStringLiteral("Weekday Suppers"), 8);
    }

    // Names come in the order of the grid's rows, counted from 1, so comparing the lists checks
    // the sorting as well.
    static QStringList rows(vbalGrid* grid, bool selectedOnly = false)
    {
        QStringList names;
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (!selectedOnly || grid->CellSelected(row, QStringLiteral("Category")))
                names << grid->CellText(row, QStringLiteral("Category")).toString();
        }
        return names;
    }

    // Puts in exactly three entries; a count of 3 afterwards shows that a cancelled dialog did not
    // replace them.
    static void fill(Parameters& bag, qint32 caller, qint32 mainCategory, const QString& chosen)
    {
        bag.Add(QStringLiteral("Category"), mainCategory);
        bag.Add(QStringLiteral("Categories"), chosen);
        bag.Add(QStringLiteral("Caller"), caller);
    }

    qint32 soups = 0, cocktails = 0, desserts = 0;
};

const QString kCategoryForm = QStringLiteral("SelectCategory");

} // namespace

// The shipped database has categories of its own; the cases look at those the test adds.
TEST_F(CategoryDialog, offersTheCallersKindsWithoutTheMainCategory)
{
    const QStringList added{"Tiki Cocktails", "Raw Dairy", "Frozen Desserts", "Chilled Soups",
                            "Weekday Suppers"};
    const struct
    {
        qint32 caller;
        bool mainIsSoups;
        QStringList offered;
    } cases[] = {
        {14, false, {"Chilled Soups", "Frozen Desserts", "Tiki Cocktails"}},
        {14, true, {"Frozen Desserts", "Tiki Cocktails"}},
        {12, false, {"Raw Dairy"}},
        {61, false, {"Weekday Suppers"}},
        {99, false, {}},
    };
    for (const auto& c : cases) {
        Parameters bag;
        // The soups are always passed as an earlier choice. In the second case they are the main
        // category too, and must be missing all the same.
        fill(bag, c.caller, c.mainIsSoups ? soups : 0, QString::number(soups));
        QStringList offered;
        EXPECT_TRUE(show<frmSelectCategory>(kCategoryForm, bag, 0, [&](frmSelectCategory* window) {
            offered = rows(window->grid());
            window->cancelButton()->Click();
        }));
        // Keeps the grid's order while dropping the categories that the database brought along.
        QStringList offeredOfTest;
        for (const QString& name : offered) {
            if (added.contains(name))
                offeredOfTest << name;
        }
        EXPECT_EQ(offeredOfTest, c.offered) << c.caller;
        // For an unknown caller the whole grid must be empty, not just free of the test's own
        // categories.
        if (c.caller == 99) {
            EXPECT_TRUE(offered.isEmpty());
        }
        EXPECT_EQ(bag.Count(), 3);
    }
}

TEST_F(CategoryDialog, selectsTheGivenIdsAndAnswersTheChosenRowsInGridOrder)
{
    Parameters bag;
    // With ids 7, 8 and 9 this is "7, 8,9", which splits into "7", " 8" and "9", so the cocktails
    // stay unselected.
    fill(bag, 14, 0, QStringLiteral("%1, %2,%3").arg(soups).arg(cocktails).arg(desserts));
    QStringList selected;
    EXPECT_FALSE(show<frmSelectCategory>(kCategoryForm, bag, 0, [&](frmSelectCategory* window) {
        selected = rows(window->grid(), true);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Select Categories"));
        savePicture(*window, QStringLiteral("frmSelectCategory.png"));
        window->okButton()->Click();
    }));
    EXPECT_EQ(selected, QStringList({"Chilled Soups", "Frozen Desserts"}))
        << "an id after a blank is no match";
    // Two entries are left: "Category" and "Caller" are gone after OK.
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(QStringLiteral("Categories")).Value().toString(),
              QStringLiteral("%1,%2").arg(soups).arg(desserts));
    EXPECT_EQ(bag.Item(QStringLiteral("Names")).Value().toString(),
              QStringLiteral("Chilled Soups, Frozen Desserts"));
}

TEST_F(CategoryDialog, aDoubleClickSelectsAndNothingChosenCountsAsACancel)
{
    Parameters bag;
    fill(bag, 14, 0, QString::number(cocktails));
    EXPECT_FALSE(show<frmSelectCategory>(kCategoryForm, bag, 0, [&](frmSelectCategory* window) {
        // The signal is emitted directly, so no mouse click changes the selection. The answer is
        // therefore the preselected cocktails, whatever stands in row 1.
        emit window->grid()->DblClick(1, 1);
    }));
    EXPECT_EQ(bag.Item(QStringLiteral("Names")).Value().toString(),
              QStringLiteral("Tiki Cocktails"));

    Parameters none;
    fill(none, 14, 0, QString::number(cocktails));
    // OK is clicked, yet the result is true, because storeValues throws when no row is selected.
    EXPECT_TRUE(show<frmSelectCategory>(kCategoryForm, none, 0, [&](frmSelectCategory* window) {
        window->grid()->ClearSelection();
        window->okButton()->Click();
    }));
    // The empty answer has replaced the cocktails' id, since the bag is rewritten before that
    // throw.
    EXPECT_TRUE(none.Item(QStringLiteral("Categories")).Value().toString().isEmpty());

    Parameters noCaller;
    noCaller.Add(QStringLiteral("Categories"), QString::number(cocktails));
    // Called without a function for the window, as none is to appear. The bag keeps its one entry
    // because reading the caller fails before anything is written.
    EXPECT_TRUE(dialog.Show(kCategoryForm, &noCaller)) << "not shown without a caller";
    EXPECT_EQ(noCaller.Count(), 1);
}

TEST_F(CategoryDialog, escapeAndTheCloseBoxLeaveTheBag)
{
    for (const bool closeBox : {false, true}) {
        Parameters bag;
        fill(bag, 14, 0, QString::number(soups));
        EXPECT_TRUE(show<frmSelectCategory>(kCategoryForm, bag, 0, [&](frmSelectCategory* window) {
            if (closeBox)
                window->close();
            else
                QTest::keyClick(window->grid(), Qt::Key_Escape);
        }));
        EXPECT_EQ(bag.Item(QStringLiteral("Categories")).Value().toString(),
                  QString::number(soups));
        EXPECT_EQ(bag.Count(), 3);
    }
}
