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
        LineDialogTest::SetUp();
        soups = newCategory(QStringLiteral("Soups"), 11);
        cocktails = newCategory(QStringLiteral("Cocktails"), 1);
        desserts = newCategory(QStringLiteral("Desserts"), 11);
        newCategory(QStringLiteral("Dairy"), 2);
        newCategory(QStringLiteral("Weekdays"), 8);
    }

    static QStringList rows(vbalGrid* grid, bool selectedOnly = false)
    {
        QStringList names;
        for (int row = 1; row <= grid->Rows(); ++row) {
            if (!selectedOnly || grid->CellSelected(row, QStringLiteral("Category")))
                names << grid->CellText(row, QStringLiteral("Category")).toString();
        }
        return names;
    }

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
    const QStringList added{"Cocktails", "Dairy", "Desserts", "Soups", "Weekdays"};
    const struct
    {
        qint32 caller;
        bool mainIsSoups;
        QStringList offered;
    } cases[] = {
        {14, false, {"Cocktails", "Desserts", "Soups"}},
        {14, true, {"Cocktails", "Desserts"}},
        {12, false, {"Dairy"}},
        {61, false, {"Weekdays"}},
        {99, false, {}},
    };
    for (const auto& c : cases) {
        Parameters bag;
        fill(bag, c.caller, c.mainIsSoups ? soups : 0, QString::number(soups));
        QStringList offered;
        EXPECT_TRUE(show<frmSelectCategory>(kCategoryForm, bag, 0, [&](frmSelectCategory* window) {
            offered = rows(window->grid());
            window->cancelButton()->Click();
        }));
        QStringList offeredOfTest;
        for (const QString& name : offered) {
            if (added.contains(name))
                offeredOfTest << name;
        }
        EXPECT_EQ(offeredOfTest, c.offered) << c.caller;
        if (c.caller == 99) {
            EXPECT_TRUE(offered.isEmpty());
        }
        EXPECT_EQ(bag.Count(), 3);
    }
}

TEST_F(CategoryDialog, selectsTheGivenIdsAndAnswersTheChosenRowsInGridOrder)
{
    Parameters bag;
    fill(bag, 14, 0, QStringLiteral("%1, %2,%3").arg(soups).arg(cocktails).arg(desserts));
    QStringList selected;
    EXPECT_FALSE(show<frmSelectCategory>(kCategoryForm, bag, 0, [&](frmSelectCategory* window) {
        selected = rows(window->grid(), true);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Select Categories"));
        savePicture(*window, QStringLiteral("frmSelectCategory.png"));
        window->okButton()->Click();
    }));
    EXPECT_EQ(selected, QStringList({"Desserts", "Soups"})) << "an id after a blank is no match";
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(bag.Item(QStringLiteral("Categories")).Value().toString(),
              QStringLiteral("%1,%2").arg(desserts).arg(soups));
    EXPECT_EQ(bag.Item(QStringLiteral("Names")).Value().toString(),
              QStringLiteral("Desserts, Soups"));
}

TEST_F(CategoryDialog, aDoubleClickSelectsAndNothingChosenCountsAsACancel)
{
    Parameters bag;
    fill(bag, 14, 0, QString::number(cocktails));
    EXPECT_FALSE(show<frmSelectCategory>(kCategoryForm, bag, 0, [&](frmSelectCategory* window) {
        emit window->grid()->DblClick(1, 1);
    }));
    EXPECT_EQ(bag.Item(QStringLiteral("Names")).Value().toString(), QStringLiteral("Cocktails"));

    Parameters none;
    fill(none, 14, 0, QString::number(cocktails));
    EXPECT_TRUE(show<frmSelectCategory>(kCategoryForm, none, 0, [&](frmSelectCategory* window) {
        window->grid()->ClearSelection();
        window->okButton()->Click();
    }));
    EXPECT_TRUE(none.Item(QStringLiteral("Categories")).Value().toString().isEmpty());

    Parameters noCaller;
    noCaller.Add(QStringLiteral("Categories"), QString::number(cocktails));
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
